/*
 * Finds the drawing's single raster settings object, or creates it with defaults on first request.
 * Even a call for reading can therefore modify the database.
 */
#include "db/objects/DbRasterVariables.h"

#include "db/core/DbDatabase.h"
#include "db/objects/DbDictionary.h"

ODDB_DEFINE_MEMBERS(OdDbRasterVariables, OdDbObject, L"RASTERVARIABLES")

OdDbRasterVariablesPtr OdDbRasterVariables::openRasterVariables(OdDbDatabase* pDb, OdDb::OpenMode openMode)
{
  const OdDbDictionaryPtr pNamed = pDb->getNamedObjectsDictionaryId().safeOpenObject();
  OdDbObjectId id = pNamed->getAt(L"ACAD_IMAGE_VARS");
  if (id.isNull())
  {
    pNamed->upgradeOpen();
    id = pNamed->setAt(L"ACAD_IMAGE_VARS", createObject());
  }
  // Null if the entry is an object of another class.
  return OdDbRasterVariables::cast(id.openObject(openMode));
}
