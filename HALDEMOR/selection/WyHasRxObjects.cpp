/*
 * Tells whether some object named by picked paths carries an extension of a given run-time class.
 * HasRxObjects goes path by path, opening the database objects first and then looking at the
 * run-time pieces, and stops at the first hit.
 */
#include "db/core/DbObject.h"
#include "selection/WySelectionSetHelper.h"

namespace
{
bool hasExtension(const OdRxObject& object, const OdRxClass* pClass)
{
  // queryX returns a reference already counted for the caller; attaching takes it over, so it is
  // released when the statement ends.
  return !OdRxObjectPtr(object.queryX(pClass), kOdRxObjAttach).isNull();
}

bool databasePathHas(const CWySubentPath& path, const OdRxClass* pClass)
{
  const OdDbObjectIdArray& ids = path.path().objectIds();
  // With level 2 and four ids, ids 2 and 3 are examined; a level at or past the size examines
  // none.
  const OdUInt32 start = path.level() == CWySubentPath::kNoLevel ? 0 : path.level();
  for (OdUInt32 i = start; i < ids.size(); ++i)
  {
    if (!ids[i].isValid())
      continue;
    const OdDbObjectPtr pObject = ids[i].openObject(OdDb::kForRead, false);
    if (!pObject.isNull() && hasExtension(*pObject, pClass))
      return true;
  }
  return false;
}

bool piecesHave(const CWySubentRxPath& detail, const OdRxClass* pClass)
{
  for (const OdRxObjectPtr& pObject : detail.objects())
    if (!pObject.isNull() && pObject->isKindOf(OdDbObject::desc()) && hasExtension(*pObject, pClass))
      return true;
  return false;
}
} // namespace

bool WySelectionSetHelper::HasRxObjects(const OdArray<CWyDetailedSubentPath>& paths, const OdRxClass* pClass)
{
  if (!pClass)
    return false;
  for (const CWyDetailedSubentPath& path : paths)
  {
    if (!path.m_pPath.isNull() && databasePathHas(*path.m_pPath, pClass))
      return true;
    if (!path.m_pDetail.isNull() && piecesHave(*path.m_pDetail, pClass))
      return true;
  }
  return false;
}
