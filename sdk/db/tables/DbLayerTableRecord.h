// A layer. The database does not enforce the lock: editing code checks it.
#pragma once
#include "SdkExport.h"
#include "db/tables/DbSymbolTableRecord.h"

class SDK_EXPORT OdDbLayerTableRecord : public OdDbSymbolTableRecord
{
  ODDB_DECLARE_MEMBERS(OdDbLayerTableRecord);

public:
  bool isLocked() const;
  void setIsLocked(bool locked);
  bool isFrozen() const;
  void setIsFrozen(bool frozen);

private:
  bool m_locked = false;
  bool m_frozen = false;
};

typedef OdSmartPtr<OdDbLayerTableRecord> OdDbLayerTableRecordPtr;
