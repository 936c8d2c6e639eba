// A body of any shape that is no solid, region or surface: kept by the
// modeler, or another modeler's data kept as read.
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "SdkExport.h"
#include "db/entities/DbEntity.h"

class OdBrBody;
class OdBrBrep;

class SDK_EXPORT OdDbBody : public OdDbEntity
{
  ODDB_DECLARE_MEMBERS(OdDbBody);

public:
  bool isNull() const;
  bool hasForeignBody() const;
  // The body's B-rep; eNotApplicable and a null B-rep without a body.
  OdResult brep(OdBrBrep& brep) const;

private:
  friend struct OdDbRegionDxf;
  std::shared_ptr<const OdBrBody> m_pBody;
  std::vector<std::pair<int, std::string>> m_foreignData;
};

typedef OdSmartPtr<OdDbBody> OdDbBodyPtr;
