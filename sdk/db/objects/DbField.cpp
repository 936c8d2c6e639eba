/*
 * Keeps child fields as ids in the order they were appended and opens them on demand.
 */
#include "db/objects/DbField.h"

#include "db/core/DbDatabase.h"
#include "db/objects/DbDictionary.h"

ODDB_DEFINE_MEMBERS(OdDbField, OdDbObject, L"FIELD")

OdDbFieldPtr OdDbField::getChild(int index, OdDb::OpenMode openMode) const
{
  // Checked while still signed, since -1 would become a huge index after the cast.
  if (index < 0 || index >= childCount())
    return OdDbFieldPtr();
  return OdDbField::cast(m_childIds[unsigned(index)].openObject(openMode));
}

OdResult OdDbField::appendChild(OdDbField* pChild)
{
  OdDbDatabase* pDb = database();
  if (!pDb)
    return eNoDatabase;
  // The child joins this field's database with this field as its owner.
  m_childIds.append(pDb->addOdDbObject(pChild, objectId()));
  return eOk;
}

OdDbObjectId OdDbObject::getFieldDictionary() const
{
  // Without an extension dictionary the answer is the null id, the same as when the entry is
  // missing.
  const OdDbDictionaryPtr pDictionary = OdDbDictionary::cast(extensionDictionary().openObject());
  return pDictionary.isNull() ? OdDbObjectId() : pDictionary->getAt(L"ACAD_FIELD");
}
