// The symbol tables of a DXF file's TABLES section, which the reader and the
// writer both know by name.
#pragma once
#include <string_view>

#include "db/core/DbDatabase.h"

// The table of a TABLE name, by the database's getter.
struct OdDbDxfTable
{
  const char* name;
  OdDbObjectId (OdDbDatabase::*tableId)() const;
};

// The order ezdxf and most programs write.
inline const OdDbDxfTable kOdDbDxfTables[] = {
  {"VPORT", &OdDbDatabase::getViewportTableId},   {"LTYPE", &OdDbDatabase::getLinetypeTableId},
  {"LAYER", &OdDbDatabase::getLayerTableId},      {"STYLE", &OdDbDatabase::getTextStyleTableId},
  {"VIEW", &OdDbDatabase::getViewTableId},        {"UCS", &OdDbDatabase::getUCSTableId},
  {"APPID", &OdDbDatabase::getRegAppTableId},     {"DIMSTYLE", &OdDbDatabase::getDimStyleTableId},
  {"BLOCK_RECORD", &OdDbDatabase::getBlockTableId}};

// The table of the name; null for a name no table has.
inline const OdDbDxfTable* odDbDxfTableNamed(std::string_view name)
{
  for (const OdDbDxfTable& table : kOdDbDxfTables)
    if (name == table.name)
      return &table;
  return nullptr;
}

// The name of a file's block as the database knows it: R12 names the spaces
// $MODEL_SPACE and $PAPER_SPACE.
inline OdString odDbDxfBlockName(const OdString& nameInFile)
{
  if (nameInFile.iCompare(L"$MODEL_SPACE") == 0)
    return L"*Model_Space";
  if (nameInFile.iCompare(L"$PAPER_SPACE") == 0)
    return L"*Paper_Space";
  return nameInFile;
}
