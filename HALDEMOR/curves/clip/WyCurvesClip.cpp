// The planes of extents and the clip of database splines through their
// spline-library curves; the clip of those curves themselves finds its
// crossings through the intersection engine and lives with it
// (intersect/WyCurvesClipSisl.cpp).
#include "curves/clip/WyCurvesClip.h"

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
// Clips a spline-library copy of the spline and appends each piece, converted back, to splines.
// kClipInside with nothing appended tells the caller that the spline lies wholly inside, which
// CWyClip::GetClippedSplines relies on.
int ClipDbObject(const OdDbSpline* pSpline, const WyPlane3dArray& planes, WySplineArray& splines, bool append)
{
  // Every way out but success goes through restore. With append set and two splines already held,
  // a failure on the third piece cuts the array back to those two, so no half-finished set of
  // pieces is left.
  const unsigned int keep = append ? splines.size() : 0;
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
    // The piece's own box goes into the conversion tolerance, so a piece without extents fails the
    // whole clip.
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

// The box becomes a set of planes and takes the same path, with the same results and roll-back.
int ClipDbObject(const OdDbSpline* pSpline, const OdGeExtents3d& extents, WySplineArray& splines, bool append)
{
  WyPlane3dArray planes;
  ExplodeObjectToWyPlanes(extents, planes);
  return ClipDbObject(pSpline, planes, splines, append);
}
} // namespace WyCurvesHelper
