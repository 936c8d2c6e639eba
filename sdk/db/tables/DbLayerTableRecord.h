// A layer. The database does not enforce the lock: editing code checks it.
#pragma once
#include "SdkExport.h"
#include "cm/CmColor.h"
#include "db/tables/DbSymbolTableRecord.h"

class SDK_EXPORT OdDbLayerTableRecord : public OdDbSymbolTableRecord
{
  ODDB_DECLARE_MEMBERS(OdDbLayerTableRecord);

public:
  bool isLocked() const;
  void setIsLocked(bool locked);
  bool isFrozen() const;
  void setIsFrozen(bool frozen);
  // The layer's colour; white (index 7) until set. Held in memory only: the
  // file's group 62 passes through the reader and writer as it came.
  OdCmColor color() const;
  void setColor(const OdCmColor& color);

private:
  bool m_locked = false;
  bool m_frozen = false;
  OdCmColor m_color = whiteColor();

  static OdCmColor whiteColor();
};

typedef OdSmartPtr<OdDbLayerTableRecord> OdDbLayerTableRecordPtr;
