// A layer. The database does not enforce the lock: editing code checks it.
#pragma once
#include "db/DbSymbolTableRecord.h"

class OdDbLayerTableRecord : public OdDbSymbolTableRecord
{
  ODDB_DECLARE_MEMBERS(OdDbLayerTableRecord);

public:
  bool isLocked() const;
  void setIsLocked(bool locked);

private:
  bool m_locked = false;
};

typedef OdSmartPtr<OdDbLayerTableRecord> OdDbLayerTableRecordPtr;
