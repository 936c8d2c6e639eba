// CWyClip::GetClippedSplines: declared with the view's clip, defined here
// beside the curve toolkit's clip of splines, which views do not reach.
#include "curves/clip/WyCurvesClip.h"
#include "curves/geometry/WyCurvesTolerance.h"
#include "db/entities/DbSpline.h"
#include "ge/GeNormal3d.h"
#include "ge/GePlane.h"
#include "views/WyClip.h"
#include "views/WyVectorizeDevice.h"
#include "views/WyView.h"

namespace
{
// The device's corners on the view plane, from the top left clockwise; a
// corner that cannot be mapped stays at the plane's origin.
void cornersOnViewPlane(const CWyView& view, double width, double height, const OdGePlane& plane,
                        const OdGePoint3d& origin, OdGePoint3d corners[4])
{
  const double W = double(long(width)), H = double(long(height));
  const OdGePoint2d device[4] = {{0, 0}, {W, 0}, {W, H}, {0, H}};
  for (int k = 0; k < 4; ++k)
  {
    corners[k] = origin;
    OdGePoint3d world;
    if (view.DeviceToWorld(device[k], plane, world) == WyResult::kOk)
      corners[k] = world;
  }
}

// The side planes' normals before normalisation, pointing into the view.
// With perspective each side plane holds the focus of the projection and
// its edge, turned towards the middle of the corners.
void sideNormals(const CWyView& view, const OdGeVector3d& xAxis, const OdGeVector3d& up,
                 const OdGePoint3d corners[4], const OdGePoint3d middles[4], OdGeVector3d normals[4])
{
  if (!view.isPerspective())
  {
    normals[0] = -up;
    normals[1] = -xAxis;
    normals[2] = up;
    normals[3] = xAxis;
    return;
  }
  const OdGePoint3d camera = view.position() + (view.position() - view.target()) * view.GetFocalRatio();
  OdGeVector3d centre;
  for (int k = 0; k < 4; ++k)
    centre += corners[k].asVector() * 0.25;
  for (int k = 0; k < 4; ++k)
  {
    OdGeVector3d n = (corners[k] - camera).crossProduct(corners[(k + 1) % 4] - camera);
    if (n.dotProduct(centre - middles[k].asVector()) < 0.0)
      n = -n;
    normals[k] = n;
  }
}
} // namespace

bool CWyClip::GetClippedSplines(const OdSmartPtr<OdDbSpline>& pSpline, const CWyView* pView,
                                OdArray<OdSmartPtr<OdDbSpline>>& out)
{
  const CWyVectorizeDevice* pDevice = pView->GetVectorizeDevice();
  const double width = pDevice ? pDevice->GetWidth() : 0.0, height = pDevice ? pDevice->GetHeight() : 0.0;
  if (width < 1.0 || height < 1.0)
    return false;
  const OdGeVector3d up = pView->upVector();
  const OdGeVector3d xAxis = (-pView->GetViewDirection()).crossProduct(up);
  const OdGePoint3d origin =
      pView->isPerspective() ? pView->GetEyeToWorldTransform() * OdGePoint3d::kOrigin : OdGePoint3d::kOrigin;
  const OdGePlane plane(origin, xAxis, up);
  OdGePoint3d corners[4], middles[4];
  cornersOnViewPlane(*pView, width, height, plane, origin, corners);
  for (int k = 0; k < 4; ++k)
    middles[k] = corners[k] + (corners[(k + 1) % 4] - corners[k]) * 0.5;
  OdGeVector3d normals[4];
  sideNormals(*pView, xAxis, up, corners, middles, normals);
  WyCurvesHelper::WyPlane3dArray planes;
  for (int k = 0; k < 4; ++k)
  {
    OdGeNormal3d unit;
    if (!WyCurvesHelper::Normalize(normals[k], unit, OdGeTol(0.0, 0.0)))
      return false;
    planes.append(OdGePlane3d{middles[k], unit});
  }
  const unsigned int before = out.size();
  const int result = WyCurvesHelper::ClipDbObject(pSpline.get(), planes, out, true);
  if (result != WyCurvesHelper::kClipInside)
    return false;
  // No piece: the spline lies wholly inside and is its own visible part.
  if (out.size() == before)
  {
    out.clear();
    out.append(pSpline);
  }
  return true;
}
