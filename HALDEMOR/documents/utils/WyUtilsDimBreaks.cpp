// Dimension breaks: the "ACAD_BREAKDATA" records of dimensions and
// multileaders.
#include "db/tables/DbBlockTableRecord.h"
#include "db/objects/DbBreakData.h"
#include "db/objects/DbDictionary.h"
#include "db/entities/DbDimension.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbMLeader.h"
#include "db/entities/DbTable.h"
#include "documents/utils/WyUtilsDocuments.h"
#include "root/RxDictionary.h"

namespace
{
// Writes, finds and removes the breaks of a dimension or multileader, kept as one break-data
// object in the target's extension dictionary under this key. Both writers get that object from
// getDimBreakDict, which makes it when absent, and add break references to it. Persistent reactors
// tie the parties together: a manual break puts the id of the break data on the target, an
// automatic one on the breaking objects. removeDimBreak follows these links back before it erases
// the data. The three-argument automatic writer and the removal recompute the target; the other
// writers leave showing the new break to the caller.
const wchar_t* const kBreakDataKey = L"ACAD_BREAKDATA";

OdDbObjectId breakDataIdOf(const OdDbObject& object)
{
  const OdDbDictionaryPtr pDictionary = OdDbDictionary::cast(object.extensionDictionary().openObject());
  return pDictionary.isNull() ? OdDbObjectId() : pDictionary->getAt(kBreakDataKey);
}

void addReactorOnce(OdDbObject& object, const OdDbObjectId& reactorId)
{
  // Several breaks can share one break-data object, so the id may already be listed from an
  // earlier one.
  if (!object.getPersistentReactors().contains(reactorId))
    object.addPersistentReactor(reactorId);
}

// The block of the dimension, drawn first when it has none.
OdDbBlockTableRecordPtr blockOf(OdDbDimension& dimension)
{
  OdDbBlockTableRecordPtr pBlock = dimension.dimBlock();
  if (pBlock.isNull())
  {
    dimension.recomputeDimBlock(true);
    pBlock = dimension.dimBlock();
  }
  // May still be null after the recompute; lineIndexOf checks for that.
  return pBlock;
}

// The first line of the block nearest to the point, by the distance to its
// closest point; null when the block has no line.
OdDbLinePtr nearestLine(const OdDbBlockTableRecord& block, const OdGePoint3d& point)
{
  OdDbLinePtr pNearest;
  // Negative means that no line has been measured yet. Distances of 5, 2 and 2 choose the second
  // line, as the strict comparison keeps the earlier of equals.
  double best = -1.0;
  for (OdDbObjectIteratorPtr pIt = block.newIterator(true, true); !pIt->done(); pIt->step())
  {
    const OdDbLinePtr pLine = OdDbLine::cast(pIt->entity());
    OdGePoint3d closest;
    // The false keeps the closest point on the segment itself, so a distant line that merely
    // points towards the pick does not win.
    if (pLine.isNull() || pLine->getClosestPointTo(point, closest, false) != eOk)
      continue;
    const double distance = point.distanceTo(closest);
    if (best < 0.0 || distance < best)
    {
      best = distance;
      pNearest = pLine;
    }
  }
  return pNearest;
}

// Fills in the extension line origins of rotated and aligned dimensions; for any other kind x1 and
// x2 stay as the caller passed them.
void originsOf(const OdDbDimension& dimension, OdGePoint3d& x1, OdGePoint3d& x2)
{
  if (const OdDbRotatedDimension* pRotated = OdDbRotatedDimension::cast(&dimension).get())
  {
    x1 = pRotated->xLine1Point();
    x2 = pRotated->xLine2Point();
  }
  else if (const OdDbAlignedDimension* pAligned = OdDbAlignedDimension::cast(&dimension).get())
  {
    x1 = pAligned->xLine1Point();
    x2 = pAligned->xLine2Point();
  }
}

// 0 for the first extension line, 1 for the second, 3 for another line of
// the block, -1 without lines.
OdInt32 lineIndexOf(OdDbDimension& dimension, const OdGePoint3d& point)
{
  const OdDbBlockTableRecordPtr pBlock = blockOf(dimension);
  const OdDbLinePtr pLine = pBlock.isNull() ? OdDbLinePtr() : nearestLine(*pBlock, point);
  if (pLine.isNull())
    return -1;
  OdGePoint3d x1, x2;
  originsOf(dimension, x1, x2);
  const OdGePoint3d start = pLine->startPoint(), end = pLine->endPoint();
  OdGeVector3d away = start - end;
  // A line of no length keeps the zero vector, and the origin computed below is then its start
  // point.
  if (!away.isZeroLength())
    away.normalize();
  // An extension line starts DIMEXO away from the measured point, so stepping back by that much
  // from its start recovers the point. With DIMEXO 0.5, a line from (0, 0.5) to (0, 3) has away
  // (0, -1) and gives (0, 0).
  const OdGePoint3d origin = start + away * dimension.dimexo();
  const bool atFirst = origin == x1 || end == x1;
  if (!atFirst && !(origin == x2 || end == x2))
    return 3;
  return atFirst ? 0 : 1;
}

// The kinds that break a dimension, by class name, so that kinds this build
// lacks simply do not occur.
const wchar_t* const kBreakingKinds[] = {L"OdDbLeader", L"OdDbLine", L"OdDbCircle", L"OdDbArc", L"OdDbSpline",
                                         L"OdDbEllipse", L"OdDbPolyline", L"OdDbText", L"OdDbMText",
                                         L"OdDbBlockReference", L"OdDbXline", L"OdDbRay", L"OdDbMLeader",
                                         L"OdDb3dPolyline"};

// A dimension is decided by its first test alone and never reaches the table of kinds: it breaks
// unless it is a dynamic constraint.
bool breaks(const OdDbObject& object)
{
  if (const OdDbDimension* pDimension = OdDbDimension::cast(&object).get())
    return !pDimension->isConstraintDynamic();
  for (const wchar_t* kind : kBreakingKinds)
  {
    // Null for a kind that is not registered, hence the test below; isKindOf also accepts classes
    // derived from a listed one.
    const OdRxClass* pClass = static_cast<const OdRxClass*>(odrxClassDictionary()->getAt(kind).get());
    if (pClass && object.isKindOf(pClass))
      return true;
  }
  return false;
}

// Tables never break a dimension, nor a dimension whose own break data the
// target carries as reactor (the target breaks it already).
bool dropped(const OdDbObject& object, const OdDbObjectIdArray& targetReactors)
{
  if (object.isKindOf(OdDbTable::desc()))
    return true;
  const OdDbDimension* pDimension = OdDbDimension::cast(&object).get();
  // A dynamic constraint is kept here and skipped later by breaks().
  if (!pDimension || pDimension->isConstraintDynamic())
    return false;
  const OdDbObjectId breakDataId = breakDataIdOf(object);
  // Keeps two dimensions from breaking each other. If B already breaks A, A's break data is a
  // reactor of B; when B becomes the target and A is offered, that id is found and A is dropped.
  return !breakDataId.isNull() && targetReactors.contains(breakDataId);
}

// Dimensions rebuild their block and multileaders their break points; other targets are left
// alone.
void recompute(const OdDbObjectId& target)
{
  const OdDbObjectPtr pTarget = target.openObject(OdDb::kForWrite);
  if (OdDbDimension* pDimension = OdDbDimension::cast(pTarget).get())
    pDimension->recomputeDimBlock(true);
  else if (OdDbMLeader* pLeader = OdDbMLeader::cast(pTarget).get())
    pLeader->recomputeBreakPoints();
}
} // namespace

bool CWyUtilsDocuments::getDimBreakDict(OdDbObjectId target, OdSmartPtr<OdDbBreakData>& breakData, OdDbObjectId& breakDataId)
{
  if (target.isNull())
    return false;
  const OdDbObjectPtr pTarget = target.openObject(OdDb::kForWrite);
  if (pTarget.isNull())
    return false;
  if (!pTarget->extensionDictionary().isNull())
  {
    const OdDbDictionaryPtr pDictionary = pTarget->extensionDictionary().safeOpenObject(OdDb::kForWrite);
    const OdDbObjectId entry = pDictionary->getAt(kBreakDataKey);
    if (!entry.isNull())
    {
      breakData = entry.safeOpenObject(OdDb::kForWrite);
      breakDataId = entry;
      return true;
    }
  }
  // Reached without an extension dictionary as well as with one that lacks the entry.
  pTarget->createExtensionDictionary();
  const OdDbDictionaryPtr pDictionary = pTarget->extensionDictionary().safeOpenObject(OdDb::kForWrite);
  const OdDbBreakDataPtr pNew = OdDbBreakData::createObject();
  pNew->setDimObjId(target);
  // The new object gets its id by entering the dictionary, and callers need that id for the
  // reactor lists.
  breakDataId = pDictionary->setAt(kBreakDataKey, pNew);
  breakData = pNew;
  return true;
}

// The arguments are checked before getDimBreakDict runs, so a call refused for them leaves no
// empty break data behind.
bool CWyUtilsDocuments::writeDimBreakManual(OdDbObjectId target, std::vector<CWyDimensionCalculator::CAssocPointInfo> points,
                                   int& count)
{
  // Two picked points make a break; fewer are no break at all.
  if (target.isNull() || points.size() < 2)
    return false;
  const OdDbObjectPtr pTarget = target.openObject(OdDb::kForWrite);
  OdDbBreakDataPtr pBreakData;
  OdDbObjectId breakDataId;
  if (pTarget.isNull() || !getDimBreakDict(target, pBreakData, breakDataId))
    return false;
  OdDbDimension* pDimension = OdDbDimension::cast(pTarget).get();
  // The first point alone picks the line; a multileader gets -1.
  const OdInt32 lineIndex = pDimension ? lineIndexOf(*pDimension, points[0].m_point) : -1;
  const OdDbBreakPointRefPtr pRef = OdDbBreakPointRef::createObject();
  if (pRef->isWriteEnabled())
  {
    pRef->setPointType(OdDbBreakPointRef::kStatic2Point);
    pRef->setLineIndex(lineIndex);
    pRef->setBreakPoint(points[0].m_point);
    pRef->setBreakPoint2(points[1].m_point);
  }
  ++count;
  pBreakData->addBreakPointRef(pRef);
  // No other object causes this break, so the target itself carries the reactor.
  addReactorOnce(*pTarget, breakDataId);
  return true;
}

// Works in two passes: objects that must not break the target are filtered out, then each
// remaining one that qualifies gets a dynamic reference. The list is a copy, so the caller's array
// keeps its entries. True does not mean that a break was written: when no object qualifies, count
// and brokenIds stay unchanged.
bool CWyUtilsDocuments::writeDimBreakAuto(OdDbObjectId target, OdArray<OdDbObjectId> objects, int& count,
                                 OdArray<OdDbObjectId>& brokenIds)
{
  if (target.isNull())
    return false;
  const OdDbObjectPtr pTarget = target.openObject(OdDb::kForWrite);
  if (pTarget.isNull())
    return false;
  const OdDbObjectIdArray reactors = pTarget->getPersistentReactors();
  for (unsigned int i = 0; i < objects.size();)
  {
    const OdDbObjectPtr pObject = objects[i].openObject();
    // A removal moves the next id into slot i, so i advances only when the entry stays. Ids that
    // do not open are kept here and skipped in the second pass.
    if (!pObject.isNull() && dropped(*pObject, reactors))
      objects.removeAt(i);
    else
      ++i;
  }
  OdDbBreakDataPtr pBreakData;
  OdDbObjectId breakDataId;
  if (!getDimBreakDict(target, pBreakData, breakDataId))
    return false;
  bool counted = false;
  for (const OdDbObjectId& id : objects)
  {
    const OdDbObjectPtr pObject = id.openObject();
    if (pObject.isNull() || !breaks(*pObject))
      continue;
    const OdDbBreakPointRefPtr pRef = OdDbBreakPointRef::createObject();
    if (pRef->isWriteEnabled())
    {
      // count goes up once per target, not per reference: three breaking objects raise it by 1.
      if (!counted)
      {
        counted = true;
        ++count;
        // The caller may collect several targets in one array, so an id already there is not
        // repeated.
        if (!brokenIds.contains(target))
          brokenIds.append(target);
      }
      pRef->setPointType(OdDbBreakPointRef::kDynamic);
      pRef->setLineIndex(-1);
      OdDbXrefFullSubentPath path;
      // removeDimBreak reads this first id to find the breaking object again.
      path.objectIds().append(id);
      path.subentId() = OdDbSubentId(OdDb::kEdgeSubentType, 0);
      pRef->setBreakPointId(path);
    }
    pBreakData->addBreakPointRef(pRef);
    // Opened anew for write, since pObject was opened for reading. The reactor is also what
    // dropped() looks for when this object later becomes a target.
    addReactorOnce(*id.safeOpenObject(OdDb::kForWrite), breakDataId);
  }
  return true;
}

// Runs the four-argument form, discards its list of broken ids and redraws the target once all
// references are in place.
bool CWyUtilsDocuments::writeDimBreakAuto(OdDbObjectId target, OdArray<OdDbObjectId> objects, int& count)
{
  OdArray<OdDbObjectId> brokenIds;
  if (!writeDimBreakAuto(target, objects, count, brokenIds))
    return false;
  recompute(target);
  return true;
}

bool CWyUtilsDocuments::removeDimBreak(OdDbObjectId target)
{
  const OdDbObjectPtr pTarget = target.openObject(OdDb::kForWrite);
  if (pTarget.isNull())
    return false;
  // A target without an extension dictionary has no breaks to remove.
  if (pTarget->extensionDictionary().isNull())
    return true;
  const OdDbDictionaryPtr pDictionary = pTarget->extensionDictionary().safeOpenObject(OdDb::kForWrite);
  const OdDbObjectId breakDataId = pDictionary->getAt(kBreakDataKey);
  if (breakDataId.isNull())
    return true;
  const OdDbObjectPtr pEntry = breakDataId.openObject(OdDb::kForWrite);
  if (pEntry.isNull())
    return false;
  const OdDbBreakDataPtr pBreakData = pEntry;
  OdDbObjectIdArray refIds;
  pBreakData->getBreakPointRef(refIds);
  // Must come before the references are deleted, because their paths are the way to the objects
  // that carry the reactor.
  for (const OdDbObjectId& refId : refIds)
  {
    const OdDbBreakPointRefPtr pRef = OdDbBreakPointRef::cast(refId.openObject());
    if (pRef.isNull())
      continue;
    OdDbXrefFullSubentPath path;
    pRef->breakPointId(path);
    // Manual breaks store points and no path; their reactor sits on the target and is taken off
    // below.
    if (path.objectIds().isEmpty())
      continue;
    if (const OdDbObjectPtr pBreaking = path.objectIds()[0].openObject(OdDb::kForWrite); !pBreaking.isNull())
      OdDbEntityPtr(pBreaking)->removePersistentReactor(breakDataId);
  }
  pBreakData->deleteAllBreakPointRefs();
  pTarget->removePersistentReactor(breakDataId);
  pBreakData->erase();
  // The dictionary held nothing but the break data: it goes too.
  pDictionary->remove(kBreakDataKey);
  // Entries that others keep in the extension dictionary hold it in place.
  if (pDictionary->numEntries() == 0)
    pTarget->releaseExtensionDictionary();
  // Comes last, so that the graphics are rebuilt without the erased breaks.
  recompute(target);
  return true;
}
