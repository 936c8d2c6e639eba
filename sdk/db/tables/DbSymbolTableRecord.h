// A named record of one of the nine symbol tables.
#pragma once
#include "SdkExport.h"
#include "db/core/DbObject.h"
#include "root/OdString.h"

class SDK_EXPORT OdDbSymbolTableRecord : public OdDbObject
{
  ODDB_DECLARE_ABSTRACT_MEMBERS(OdDbSymbolTableRecord);

public:
  OdString getName() const;
  // The table does not check a new name against its other records.
  void setName(const OdString& name);

protected:
  OdDbSymbolTableRecord() = default;
  OdDbSymbolTableRecord(const OdDbSymbolTableRecord&) = default;
  // A copy's name, told to the table as a rename.
  OdDbSymbolTableRecord& operator=(const OdDbSymbolTableRecord& other);

private:
  void rename(const OdString& name);

  OdString m_name;
};

typedef OdSmartPtr<OdDbSymbolTableRecord> OdDbSymbolTableRecordPtr;
