#include "documents/WyDatabase.h"

#include "db/DbSymbolTable.h"

OD_RX_DEFINE_ABSTRACT_MEMBERS(CWyDatabase, OdDbDatabase)

CWyDatabase::CWyDatabase(bool defaultDrawing) : OdDbDatabase(defaultDrawing) {}

CWyDatabase::~CWyDatabase() = default;

OdDbObjectId CWyDatabase::GetActiveViewportId(OdDbObjectId layoutId) const
{
  if (!layoutId.isNull())
    return OdDbObjectId::kNull;
  const OdDbSymbolTablePtr pTable = OdDbSymbolTable::cast(getViewportTableId().openObject());
  return pTable.isNull() ? OdDbObjectId::kNull : pTable->getAt(L"*Active");
}

bool CWyDatabase::IsModelLayoutActive() const
{
  return true;
}

void CWyDatabase::OnDialogClosed(bool) {}
