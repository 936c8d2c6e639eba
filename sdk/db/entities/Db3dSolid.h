// A solid of the modeler. The stand-in keeps its body as a drawing gives it
// (Open CASCADE's BRep text, or another modeler's data kept unread, D-22);
// the modelling operations are not there yet (D-481).
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "SdkExport.h"
#include "db/entities/DbEntity.h"

class OdBrBody;

class SDK_EXPORT OdDb3dSolid : public OdDbEntity
{
  ODDB_DECLARE_MEMBERS(OdDb3dSolid);

public:
  // Without a body of this modeler (a new solid, or one of another modeler).
  bool isNull() const;
  // The body came from another modeler and is kept as read.
  bool hasForeignBody() const;

private:
  friend struct OdDbRegionDxf;
  // Shared by copies: a body never changes.
  std::shared_ptr<const OdBrBody> m_pBody;
  // Another modeler's data: the values of its groups 1 and 3.
  std::vector<std::pair<int, std::string>> m_foreignData;
};

typedef OdSmartPtr<OdDb3dSolid> OdDb3dSolidPtr;
