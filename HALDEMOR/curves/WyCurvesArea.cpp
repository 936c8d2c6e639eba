// Spline areas through the spline library's area of a planar curve.
#include "curves/WyCurvesArea.h"

#include <sisl.h>

#include <cmath>

#include "core/WySislAutoPtr.h"
#include "curves/WyCurvesExtents.h"
#include "curves/WyCurvesProject.h"
#include "curves/WyCurvesSegments.h"
#include "curves/WyCurvesSisl.h"
#include "ext/GeExtExtents.h"

namespace WyCurvesHelper
{
bool CalculateSplineArea(SISLCurve* pCurve, const OdGePlane& plane, double& area, double tol,
                         const OdGePlane* pPlaneOf2dCurve, double)
{
  area = 0.0;
  SISLCurve* pRaw = nullptr;
  const bool projected =
      ProjectSislObject(pCurve, plane, plane.normal(), 2, pRaw, OdGeTol(tol, tol), pPlaneOf2dCurve, 0.0);
  CWySislCurveAutoPtr flat(pRaw);
  if (!projected || pRaw == nullptr)
    return false;
  // The Euclidean coefficients: for a rational curve the weighted ones
  // would put the reference point elsewhere.
  double reference[2] = {pRaw->ecoef[0], pRaw->ecoef[1]};
  double result = 0.0;
  int stat = 0;
  s1241(pRaw, reference, 2, tol, &result, &stat);
  if (stat != 0)
    return false;
  area = std::fabs(result);
  return true;
}

bool CalculateSplineArea(const OdDbSpline* pSpline, const OdGePlane& plane, double& area, double)
{
  SplineNurbsData1 nurbs = GetSplineNurbsData(*pSpline);
  const SplineNurbsData view{SplineNurbsData::kData1, &nurbs};
  SISLCurve* pRaw = nullptr;
  const bool made = CreateSislObjectFromDbObject(view, pRaw, false, 0);
  CWySislCurveAutoPtr curve(pRaw);
  if (!made || pRaw == nullptr)
    return false;
  // A tolerance of 0 would refuse every rational spline: the library
  // approximates those by polynomial ones within it.
  OdGeExtents3d box;
  const double tol = GetSislObjectExtents(pRaw, box)
                         ? geNormalizeGeometricTolerance(OdGeContext::gTol.equalPoint(), box, 0)
                         : OdGeContext::gTol.equalPoint();
  return CalculateSplineArea(pRaw, plane, area, tol, nullptr);
}
} // namespace WyCurvesHelper
