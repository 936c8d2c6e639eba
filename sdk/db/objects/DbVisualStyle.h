// A named visual style of a drawing. The SDK keeps only its type: the
// number of the preset it follows, 0 until set.
#pragma once
#include "SdkExport.h"
#include "db/core/DbObject.h"

class SDK_EXPORT OdDbVisualStyle : public OdDbObject
{
  ODDB_DECLARE_MEMBERS(OdDbVisualStyle);

public:
  OdInt32 type() const { return m_nType; }
  void setType(OdInt32 type) { m_nType = type; }

private:
  OdInt32 m_nType = 0;
};

typedef OdSmartPtr<OdDbVisualStyle> OdDbVisualStylePtr;
