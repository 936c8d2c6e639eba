// The planes of extents and the clip of database splines through their
// spline-library curves; the clip of those curves themselves finds its
// crossings through the intersection engine and lives with it
// (intersect/WyCurvesClipSisl.cpp).
#include "curves/edit/WyCurvesClip.h"

#include "core/WySislAutoPtr.h"
#include "curves/geometry/WyCurvesExtents.h"
#include "curves/closest/WyCurvesParamByPointPrivate.h"
#include "curves/geometry/WyCurvesSegments.h"
#include "curves/sisl/WyCurvesSisl.h"
#include "curves/classify/WyCurvesToDb.h"
#include "db/entities/DbSpline.h"
#include "ext/GeExtExtents.h"

namespace WyCurvesHelper
{
// Two planes pass through the low corner and two through the high one, each with a unit normal
// that points into the box. For a box from (0, 0) to (4, 3), the third plane goes through (4, 3)
// and faces -x. Old contents of the array are overwritten.
bool ExplodeObjectToWyPlanes(const OdGeExtents2d& extents, WyPlane2dArray& planes)
{
  const OdGePoint2d& lo = extents.minPoint();
  const OdGePoint2d& hi = extents.maxPoint();
  planes.resize(4);
  planes[0] = OdGePlane2d{lo, OdGeVector2d(1, 0)};
  planes[1] = OdGePlane2d{lo, OdGeVector2d(0, 1)};
  planes[2] = OdGePlane2d{hi, OdGeVector2d(-1, 0)};
  planes[3] = OdGePlane2d{hi, OdGeVector2d(0, -1)};
  return true;
}

// The three low faces come first and the three high faces follow in the same axis order, so planes
// i and i + 3 are opposite sides.
bool ExplodeObjectToWyPlanes(const OdGeExtents3d& extents, WyPlane3dArray& planes)
{
  const OdGePoint3d& lo = extents.minPoint();
  const OdGePoint3d& hi = extents.maxPoint();
  planes.resize(6);
  planes[0] = OdGePlane3d{lo, OdGeVector3d(1, 0, 0)};
  planes[1] = OdGePlane3d{lo, OdGeVector3d(0, 1, 0)};
  planes[2] = OdGePlane3d{lo, OdGeVector3d(0, 0, 1)};
  planes[3] = OdGePlane3d{hi, OdGeVector3d(-1, 0, 0)};
  planes[4] = OdGePlane3d{hi, OdGeVector3d(0, -1, 0)};
  planes[5] = OdGePlane3d{hi, OdGeVector3d(0, 0, -1)};
  return true;
}

int ClipDbObject(const OdDbSpline* pSpline, const WyPlane3dArray& planes, WySplineArray& splines, bool append)
{
  const unsigned int keep = append ? splines.size() : 0;
  // Each early exit goes through here: splines already made by this call are dropped, so a
  // conversion that fails on the third piece does not leave the first two behind. With append the
  // caller's earlier entries survive.
  auto restore = [&](int result) {
    splines.resize(keep);
    return result;
  };
  const SislSplineCopy spline(pSpline);
  if (!spline.curve())
    return restore(kClipFailed);
  CWySislCurveAutoPtrArray pieces;
  const int result = ClipSislObject(spline.curve(), planes, pieces, true);
  if (result != kClipInside)
    return restore(result);
  splines.reserve(splines.size() + pieces.size());
  for (int i = 0; i < pieces.size(); ++i)
  {
    // The conversion tolerance is scaled by the piece's own box, not by that of the whole spline.
    OdGeExtents3d box;
    if (!GetSislObjectExtents(pieces[i].get(), box))
      return restore(kClipFailed);
    OdSmartPtr<OdDbSpline> pPiece = OdDbSpline::createObject();
    if (!ConvertToDbObject(pieces[i].get(), pPiece, false,
                           geNormalizeGeometricTolerance(OdGeContext::gTol.equalPoint(), box, 0)))
      return restore(kClipFailed);
    splines.append(pPiece);
  }
  return kClipInside;
}

// The plane builder returns true for every box, so its result is not tested.
int ClipDbObject(const OdDbSpline* pSpline, const OdGeExtents3d& extents, WySplineArray& splines, bool append)
{
  WyPlane3dArray planes;
  ExplodeObjectToWyPlanes(extents, planes);
  return ClipDbObject(pSpline, planes, splines, append);
}
} // namespace WyCurvesHelper
