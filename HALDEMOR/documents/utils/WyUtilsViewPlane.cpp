/*
 * Measures a view: its axes, the extents of its boundary, its tolerance, and whether a point falls
 * inside it. GetViewCoords supplies unit axes, CWyViewFrame::Read builds a plane through the
 * camera from them, and GetViewportExtents measures the boundary in that frame.
 * IsPointInsideViewport joins these steps, projecting the point through the focus in a perspective
 * view and along the view direction otherwise. Tolerances start from the global one and grow with
 * the size of the view.
 */
#include "db/views/AbstractViewPE.h"
#include "documents/utils/WyUtilsDocuments.h"
#include "documents/utils/WyUtilsViewPlanePrivate.h"
#include "documents/utils/WyViewPlaneGeometry.h"
#include "ge/GeExtents2d.h"
#include "ge/GeExtents3d.h"
#include "ge/GeTol.h"
#include "views/WyView.h"

namespace
{
// Axes are made unit under the global vector tolerance for both values.
OdGeTol axisTolerance()
{
  const double tol = OdGeContext::gTol.equalVector();
  return OdGeTol(tol, tol);
}
} // namespace

// After false the members may be partly overwritten, as direction and camera are set before the
// axes can fail, so the frame must not be used then.
bool CWyViewFrame::Read(const CWyView* pView)
{
  if (!CWyUtilsDocuments::GetViewCoords(pView, m_direction, &m_camera, &m_right, &m_up))
    return false;
  m_plane.set(m_camera, m_right, m_up);
  return true;
}

// The pointers are optional outputs. Direction and camera are written before the axes are tried
// and keep their new values even if an axis fails.
bool CWyUtilsDocuments::GetViewCoords(const CWyView* pView, OdGeVector3d& direction, OdGePoint3d* pCamera,
                             OdGeVector3d* pRight, OdGeVector3d* pUp)
{
  if (!pView)
    return false;
  direction = -pView->GetViewDirection();
  if (pCamera)
    *pCamera = pView->position();
  if (!pRight && !pUp)
    return true;
  const OdGeVector3d up = pView->upVector();
  // Right is direction cross up: looking along (0, 0, -1) with up (0, 1, 0) gives (1, 0, 0). If up
  // runs along the view direction the product has no length and the call fails.
  if (pRight && !WyViewPlaneGeometry::Normalize(direction.crossProduct(up), *pRight, axisTolerance()))
    return false;
  return !pUp || WyViewPlaneGeometry::Normalize(up, *pUp, axisTolerance());
}

// Unlike GetViewCoords, this needs a view that is not null. A view without perspective returns
// false and leaves focus untouched.
bool CWyUtilsDocuments::GetViewFocus(const CWyView* pView, OdGePoint3d& focus)
{
  if (!pView->isPerspective())
    return false;
  const OdAbstractViewPEPtr pViewPE(pView);
  const OdGeVector3d toCamera = pViewPE->direction(pView);
  focus = pView->position() + toCamera * pView->GetFocalRatio();
  return true;
}

// Points are added to the extents passed in, so these have to be fresh unless a union is wanted.
// On false neither has been changed.
bool CWyUtilsDocuments::GetViewportExtents(const CWyView* pView, OdGeExtents2d* pPlaneExtents,
                                  OdGeExtents3d* pWorldExtents)
{
  CWyViewFrame frame;
  if (!frame.Read(pView))
    return false;
  const OdGePoint3dArray& boundary = pView->GetViewBoundary();
  if (boundary.isEmpty())
    return false;
  for (const OdGePoint3d& point : boundary)
  {
    if (pPlaneExtents)
      pPlaneExtents->addPoint(frame.ToPlane(point));
    if (pWorldExtents)
      pWorldExtents->addPoint(point);
  }
  return true;
}

bool CWyUtilsDocuments::ScaleViewportExtents(OdGeExtents2d& extents, double factor)
{
  if (factor == 1.0)
    return true;
  // Scaling keeps the centre: (0, 0) to (10, 4) with factor 0.5 has centre (5, 2) and half size
  // (2.5, 1), which gives (2.5, 1) to (7.5, 3).
  const OdGePoint2d center((extents.minPoint().x + extents.maxPoint().x) / 2,
                           (extents.minPoint().y + extents.maxPoint().y) / 2);
  const OdGeVector2d half = (extents.maxPoint() - center) * factor;
  extents.set(center - half, center + half);
  return true;
}

// Gives 1 for inside, 0 for outside and -1 if it cannot be measured, so the result must not be
// used as a bool. Points on the border count as inside.
int CWyUtilsDocuments::IsPointInsideViewport(const CWyView* pView, const OdGePoint3d& point, double scale)
{
  OdGeExtents2d planeExtents;
  OdGeExtents3d worldExtents;
  CWyViewFrame frame;
  if (!GetViewportExtents(pView, &planeExtents, &worldExtents) || !frame.Read(pView))
    return -1;
  ScaleViewportExtents(planeExtents, scale);
  OdGePoint3d focus;
  const bool perspective = pView->isPerspective();
  if (perspective)
  {
    if (!GetViewFocus(pView, focus))
      return -1;
    // The focus joins the box only to enlarge the tolerance below; the plane extents used for the
    // final comparison are not affected.
    worldExtents.addPoint(focus);
  }
  const OdGeTol tol = WyViewPlaneGeometry::ScaleTolerance(OdGeContext::gTol, worldExtents);
  OdGePoint3d projected;
  if (!WyViewPlaneGeometry::ProjectPoint(point, frame.m_plane, &frame.m_direction, perspective ? &focus : nullptr,
                                         projected, tol))
    return -1;
  const OdGePoint2d uv = frame.ToPlane(projected);
  const OdGePoint2d& low = planeExtents.minPoint();
  const OdGePoint2d& high = planeExtents.maxPoint();
  return low.x <= uv.x && uv.x <= high.x && low.y <= uv.y && uv.y <= high.y ? 1 : 0;
}

bool CWyUtilsDocuments::GetPixelModelSizeOnPlane(const CWyView* pView, const OdGsDCPoint& pixel, const OdGePlane& plane,
                                        OdGePoint3d (&corners)[4])
{
  const OdGsDCPoint devicePoints[4] = {pixel, OdGsDCPoint(pixel.x + 1, pixel.y),
                                       OdGsDCPoint(pixel.x + 1, pixel.y + 1), OdGsDCPoint(pixel.x, pixel.y + 1)};
  // A corner that fails ends the loop, with the corners before it already overwritten.
  for (int i = 0; i < 4; ++i)
    if (pView->DeviceToWorld(devicePoints[i], plane, corners[i]) != WyResult::kOk)
      return false;
  return true;
}

// The tolerance is set in both cases: on false it is the plain global one, so a caller can go on
// with it.
bool CWyUtilsDocuments::GetViewportTolerance(const CWyView* pView, OdGeTol& tol)
{
  OdGeExtents3d worldExtents;
  if (pView && GetViewportExtents(pView, nullptr, &worldExtents))
  {
    tol = WyViewPlaneGeometry::ScaleTolerance(OdGeContext::gTol, worldExtents);
    return true;
  }
  tol = OdGeContext::gTol;
  return false;
}
