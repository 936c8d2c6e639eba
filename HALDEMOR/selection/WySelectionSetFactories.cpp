// The static factories of CWySelectionSet: a new set of the document that
// shows the selection's database, selected by one kind.
#include "selection/WySelectionSet.h"

#include "documents/WyDocument.h"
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
  if (!pView)
    return nullptr;
  const CWyVectorizeDevice* pDevice = pView->GetVectorizeDevice();
  return pDevice ? pDevice->GetDatabase() : pView->GetViewportObjectId().database();
}

CWyDocument* documentOf(const OdDbDatabase* pDb)
{
  CWySystemServices* pServices = pDb ? GetWySystemServices() : nullptr;
  CWyDocumentManager* pManager = pServices ? pServices->GetDocumentManager() : nullptr;
  return pManager ? pManager->GetDocumentOfDatabase(pDb) : nullptr;
}

// A new set of the document, handed to select; null, with no set made, when
// there is no document.
template <class Select>
CWySelectionSet* selectIn(CWyDocument* pDocument, Select select)
{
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
