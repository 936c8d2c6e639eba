/*
 * Keeps the break references as a list of ids in the order they were added; the objects themselves
 * live in the database.
 */
#include "db/objects/DbBreakData.h"

#include "db/core/DbDatabase.h"

ODDB_DEFINE_MEMBERS(OdDbBreakPointRef, OdDbObject, L"BREAKPOINTREF")
ODDB_DEFINE_MEMBERS(OdDbBreakData, OdDbObject, L"BREAKDATA")

OdResult OdDbBreakData::addBreakPointRef(OdDbBreakPointRef* pRef)
{
  if (!pRef)
    return eNullObjectPointer;
  OdDbDatabase* pDb = database();
  if (!pDb)
    return eNoDatabase;
  // A reference that already has an id is only listed; a new one must join the database first to
  // get one.
  m_refIds.append(pRef->isDBRO() ? pRef->objectId() : pDb->addOdDbObject(pRef, objectId()));
  return eOk;
}

OdResult OdDbBreakData::getBreakPointRef(OdDbObjectIdArray& refIds) const
{
  refIds = m_refIds;
  return eOk;
}

OdResult OdDbBreakData::deleteAllBreakPointRefs()
{
  // References already erased open as null and are skipped.
  for (const OdDbObjectId& id : m_refIds)
    if (const OdDbObjectPtr pRef = id.openObject(OdDb::kForWrite); !pRef.isNull())
      pRef->erase();
  m_refIds.clear();
  return eOk;
}
