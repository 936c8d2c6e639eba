// A field: text of an object computed from other data. Fields nest; only the
// children are modelled so far.
#pragma once
#include "SdkExport.h"
#include "db/core/DbObject.h"

class SDK_EXPORT OdDbField : public OdDbObject
{
  ODDB_DECLARE_MEMBERS(OdDbField);

public:
  int childCount() const { return int(m_childIds.size()); }
  // Null for an index out of range or a child that does not open.
  OdSmartPtr<OdDbField> getChild(int index, OdDb::OpenMode openMode = OdDb::kForRead) const;
  // The child joins this field's database, owned by it; eNoDatabase outside
  // a database.
  OdResult appendChild(OdDbField* pChild);

private:
  OdDbObjectIdArray m_childIds;
};

typedef OdSmartPtr<OdDbField> OdDbFieldPtr;
