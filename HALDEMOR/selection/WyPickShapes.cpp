// The pick square, the rectangles of two corners and the crossing rule of a
// drag, in the view's coordinates.
#include "selection/WySelectionSet.h"

#include <QtCore/QPointF>
#include <QtCore/QRectF>

#include "ge/GePlane.h"
#include "views/WyView.h"

namespace
{
// The plane through the camera (with perspective through the eye origin) that
// the screen shows.
OdGePlane screenPlane(const CWyView& view)
{
  // View direction cross up points right on the screen: looking along (0, 0, -1) with up (0, 1, 0)
  // gives (1, 0, 0), so the plane's axes run right and up.
  const OdGePoint3d origin =
    view.isPerspective() ? view.GetEyeToWorldTransform() * OdGePoint3d::kOrigin : view.position();
  const OdGeVector3d up = view.upVector();
  const OdGeVector3d eye = view.target() - view.position();
  return OdGePlane(origin, eye.crossProduct(up), up);
}
} // namespace

bool CWySelectionSetImpl::IsCrossingMode(const OdGePoint3d& corner1, const OdGePoint3d& corner2,
                                         const CWyView* pView)
{
  const OdGeMatrix3d toView = pView->GetWorldToEyeTransform();
  // Only x decides, whatever the vertical movement: from x 8 to x 3 crosses, 3 to 8 does not, and
  // equal x crosses too.
  return (toView * corner2).x <= (toView * corner1).x;
}

void CWySelectionSetImpl::MakeRect(OdGePoint3dArray& points, const OdGePoint3d& centre, double halfSize,
                                   const CWyView* pView)
{
  const OdGePoint3d m = pView->GetWorldToEyeTransform() * centre;
  const OdGeMatrix3d toWorld = pView->GetEyeToWorldTransform();
  const double s = halfSize;
  points.clear();
  // A centre at (5, 5) with half size 2 gives (3, 3), (3, 7), (7, 7), (7, 3), all at the centre's
  // depth.
  for (const OdGeVector3d& offset : {OdGeVector3d(-s, -s, 0.0), OdGeVector3d(-s, s, 0.0), OdGeVector3d(s, s, 0.0),
                                     OdGeVector3d(s, -s, 0.0)})
    points.append(toWorld * (m + offset));
}

void CWySelectionSetImpl::MakeRect(OdGePoint3dArray& points, const OdGePoint3d& corner1, const OdGePoint3d& corner2,
                                   const CWyView* pView)
{
  const OdGeMatrix3d toView = pView->GetWorldToEyeTransform();
  const OdGeMatrix3d toWorld = pView->GetEyeToWorldTransform();
  const OdGePoint3d c1 = toView * corner1, c2 = toView * corner2;
  points.clear();
  points.append(corner1);
  // Each added corner takes its depth from the given corner whose y it shares. Corners (0, 0) and
  // (4, 3) in the view add (0, 3) here and (4, 0) last, so the points run round the rectangle.
  points.append(toWorld * OdGePoint3d(c1.x, c2.y, c2.z));
  points.append(corner2);
  points.append(toWorld * OdGePoint3d(c2.x, c1.y, c1.z));
}

void CWySelectionSetImpl::MakeNormalizedRect(OdGePoint3dArray& points, const OdGePoint3d& corner1,
                                             const OdGePoint3d& corner2, const CWyView* pView)
{
  QPointF q1, q2;
  pView->WorldToPixel(corner1, q1);
  pView->WorldToPixel(corner2, q2);
  // Half a pixel beyond the centres of the outermost pixels.
  const QRectF r = QRectF(q1, QSizeF(q2.x() - q1.x(), q2.y() - q1.y())).normalized().adjusted(-0.5, -0.5, 0.5, 0.5);
  const OdGePlane plane = screenPlane(*pView);
  const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
  for (const QPointF& pixel : {QPointF(x, y + h), QPointF(x + w, y + h), QPointF(x + w, y), QPointF(x, y)})
  {
    OdGePoint3d world;
    pView->PixelToWorld(pixel, plane, world);
    points.append(world);
  }
}
