// The static factories of CWySelectionSet: a new set of the document that
// shows the selection's database, selected by one kind; and the selection
// around the view for hatching.
#include "selection/WySelectionSet.h"

#include <memory>

#include "db/entities/DbEntity.h"
#include "db/entities/DbRay.h"
#include "db/entities/DbXline.h"
#include "documents/WyDocument.h"
#include "ge/GeExtents3d.h"
#include "documents/WyDocumentManager.h"
#include "services/accessors/WySystemServices.h"
#include "views/WyVectorizeDevice.h"
#include "views/WyView.h"

namespace
{
// The database the view shows: its device's, or for a view without a device
// its viewport object's.
const OdDbDatabase* databaseOf(const CWyView* pView)
{
  // A null view gives a null database, documentOf turns that into a null document and selectIn
  // into a null set, so the factories need no null test of their own.
  if (!pView)
    return nullptr;
  const CWyVectorizeDevice* pDevice = pView->GetVectorizeDevice();
  return pDevice ? pDevice->GetDatabase() : pView->GetViewportObjectId().database();
}

CWyDocument* documentOf(const OdDbDatabase* pDb)
{
  // Any link missing from this chain, be it the database, the services or the manager, ends in
  // null rather than a call through a null pointer.
  CWySystemServices* pServices = pDb ? GetWySystemServices() : nullptr;
  CWyDocumentManager* pManager = pServices ? pServices->GetDocumentManager() : nullptr;
  return pManager ? pManager->GetDocumentOfDatabase(pDb) : nullptr;
}

// A new set of the document, handed to select; null, with no set made, when
// there is no document.
template <class Select>
CWySelectionSet* selectIn(CWyDocument* pDocument, Select select)
{
  // The selection runs only once a set exists and finishes before this returns, so the factories'
  // lambdas can capture their arguments by reference. The set leaves as a raw pointer that the
  // caller owns.
  CWySelectionSetImpl* pSet = pDocument ? ss_impl(pDocument->CreateSelectionSet(false, 0)) : nullptr;
  if (pSet)
    select(*pSet);
  return pSet;
}

// The same in the document that shows the view's database.
template <class Select>
CWySelectionSet* selectInView(CWyView* pView, Select select)
{
  return selectIn(documentOf(databaseOf(pView)), select);
}

// The world box of the view's outline and of the entities of the set, where
// unbounded lines would make it endless.
OdGeExtents3d extentsAround(const OdGePoint3dArray& outline, const CWySelectionSet& set)
{
  // The box starts out empty and takes the outline first, so the view's own area counts even when
  // the set has no entries.
  OdGeExtents3d box;
  for (const OdGePoint3d& point : outline)
    box.addPoint(point);
  for (OdUInt64 entry = 0; entry < set.GetEntityCount(); ++entry)
  {
    // The cast gives null for an object that is not an entity. Such an entry is merely left out of
    // the box, as are the unbounded lines; the later selection made from the box can still pick
    // them up.
    const OdDbEntityPtr pEntity = OdDbEntity::cast(set.GetObjectId(entry).openObject(OdDb::kForRead));
    if (pEntity.isNull() || pEntity->isKindOf(OdDbXline::desc()) || pEntity->isKindOf(OdDbRay::desc()))
      continue;
    // Fresh extents for each entity, so one that cannot give its extents adds nothing, not even
    // leftovers of the one before.
    OdGeExtents3d extents;
    if (pEntity->getGeomExtents(extents) == eOk)
      box.addExt(extents);
  }
  return box;
}

// The closed outline of a view-coordinate box at depth 0, in world points.
OdGePoint3dArray outlineOf(const OdGeExtents3d& viewBox, const CWyView& view)
{
  const OdGeMatrix3d toWorld = view.GetEyeToWorldTransform();
  const OdGePoint3d& lo = viewBox.minPoint();
  const OdGePoint3d& hi = viewBox.maxPoint();
  OdGePoint3dArray outline;
  // The first corner is repeated to close the outline: a box from (0, 0) to (4, 2) gives (0, 0),
  // (0, 2), (4, 2), (4, 0), (0, 0). The depths of the box are dropped.
  for (const OdGePoint3d& corner : {OdGePoint3d(lo.x, lo.y, 0.0), OdGePoint3d(lo.x, hi.y, 0.0),
                                    OdGePoint3d(hi.x, hi.y, 0.0), OdGePoint3d(hi.x, lo.y, 0.0),
                                    OdGePoint3d(lo.x, lo.y, 0.0)})
    outline.append(toWorld * corner);
  return outline;
}
} // namespace

CWySelectionSet* CWySelectionSet::SelectByPoint(const OdGePoint3d& point, double size, CWyView* pView)
{
  return selectInView(pView, [&](CWySelectionSetImpl& set) { set.DoSelectByPoint(point, pView, 0, 0, size); });
}

CWySelectionSet* CWySelectionSet::SelectByBox(const OdGePoint3d& corner1, const OdGePoint3d& corner2,
                                              CWyView* pView)
{
  return selectInView(pView, [&](CWySelectionSetImpl& set) { set.DoSelectByBox(corner1, corner2, pView, 0); });
}

CWySelectionSet* CWySelectionSet::SelectByWindow(const OdGePoint3d& corner1, const OdGePoint3d& corner2,
                                                 CWyView* pView)
{
  return selectInView(pView,
                      [&](CWySelectionSetImpl& set) { set.DoSelectByWindow(corner1, corner2, pView, 0); });
}

CWySelectionSet* CWySelectionSet::SelectByCrossingWindow(const OdGePoint3d& corner1, const OdGePoint3d& corner2,
                                                         CWyView* pView)
{
  return selectInView(
    pView, [&](CWySelectionSetImpl& set) { set.DoSelectByCrossingWindow(corner1, corner2, pView, 0); });
}

CWySelectionSet* CWySelectionSet::SelectByPolygon(const OdGePoint3dArray& points, CWyView* pView)
{
  return selectInView(pView, [&](CWySelectionSetImpl& set) { set.DoSelectByPolygon(points, pView, 0); });
}

CWySelectionSet* CWySelectionSet::SelectByCrossingPolygon(const OdGePoint3dArray& points, CWyView* pView)
{
  return selectInView(pView,
                      [&](CWySelectionSetImpl& set) { set.DoSelectByCrossingPolygon(points, pView, 0); });
}

CWySelectionSet* CWySelectionSet::SelectByFence(const OdGePoint3dArray& points, CWyView* pView)
{
  return selectInView(pView, [&](CWySelectionSetImpl& set) { set.DoSelectByFence(points, pView, 0); });
}

CWySelectionSet* CWySelectionSet::SelectByView(CWyView* pView)
{
  // The view is used without a test here because the lambda runs only when a document was found,
  // which a null view cannot lead to.
  return selectInView(pView, [&](CWySelectionSetImpl& set) {
    set.DoSelectByCrossingPolygon(pView->GetViewBoundary(), pView, 0);
  });
}

CWySelectionSet* CWySelectionSet::SelectAll(CWyDocument* pDocument)
{
  return selectIn(pDocument, [&](CWySelectionSetImpl& set) { set.DoSelectAll(0); });
}

CWySelectionSet* CWySelectionSet::SelectLast(CWyDocument* pDocument)
{
  return selectIn(pDocument, [&](CWySelectionSetImpl& set) { set.DoSelectLast(pDocument); });
}

CWySelectionSet* CWySelectionSet::SelectPrevious(CWyDocument* pDocument)
{
  return selectIn(pDocument, [&](CWySelectionSetImpl& set) { set.DoSelectPrevious(pDocument, 0); });
}

CWySelectionSet* CWySelectionSet::SelectGroup(const OdDbObjectId& group)
{
  return selectIn(documentOf(group.database()), [&](CWySelectionSetImpl& set) { set.DoSelectGroup(group, 0); });
}

CWySelectionSet* CWySelectionSet::SelectForHatch(CWyView* pView, const OdGePoint3d& point, OdGeExtents3d* pExtents)
{
  return CWySelectionSetImpl::SelectForHatch(pView, point, pExtents, false);
}

// Works in two passes. A temporary set finds what crosses the view, its entities and the view's
// outline give a box, and a second set, the one returned, selects by the outline of that box once
// grown. Objects just outside the view are thus included when they cross the larger area.
CWySelectionSet* CWySelectionSetImpl::SelectForHatch(CWyView* pView, const OdGePoint3d&, OdGeExtents3d* pExtents,
                                                     bool flag)
{
  CWyDocument* pDocument = documentOf(databaseOf(pView));
  if (!pDocument)
    return nullptr;
  const OdGePoint3dArray& boundary = pView->GetViewBoundary();
  OdGeExtents3d box;
  {
    // The temporary set is owned by this block, so it is deleted before the returned set is
    // created; just the box outlives it.
    const std::unique_ptr<CWySelectionSetImpl> pCrossing(ss_impl(pDocument->CreateSelectionSet(flag, 0)));
    pCrossing->SetSelectionOptions(41);
    pCrossing->DoSelectByCrossingPolygon(boundary, pView, 0);
    box = extentsAround(boundary, *pCrossing);
  }
  // The growth is along the world axes, before the change to view coordinates: a box of 100 by 50
  // from the origin gets a margin of (10, 5) and then reaches from (-10, -5) to (110, 55).
  const OdGeVector3d margin = 0.1 * (box.maxPoint() - box.minPoint());
  box.set(box.minPoint() - margin, box.maxPoint() + margin);

  CWySelectionSetImpl* pSet = ss_impl(pDocument->CreateSelectionSet(flag, 0));
  // From here on the box is in view coordinates, which both outlineOf and pExtents expect. It
  // encloses the turned world box, so it can become larger: a square of side 120 seen turned by 45
  // degrees needs about 170 each way.
  box.transformBy(pView->GetWorldToEyeTransform());
  pSet->DoSelectByCrossingPolygon(outlineOf(box, *pView), pView, 0);
  // Written only on this path; when there is no document the caller's extents stay as they were.
  if (pExtents)
    *pExtents = box;
  return pSet;
}
