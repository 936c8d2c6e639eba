// Spline areas through the spline library's area of a planar curve.
#include "curves/geometry/WyCurvesArea.h"

#include <sisl.h>

#include <cmath>

#include "core/WySislAutoPtr.h"
#include "curves/geometry/WyCurvesExtents.h"
#include "curves/closest/WyCurvesParamByPointPrivate.h"
#include "curves/closest/WyCurvesProject.h"
#include "curves/sample/WyCurvesSampleQueryPrivate.h"
#include "curves/geometry/WyCurvesSegments.h"
#include "curves/sisl/WyCurvesSisl.h"
#include "ext/GeExtExtents.h"
#include "curves/sample/WyCurvesSampleQuery.h"

namespace WyCurvesHelper
{
namespace
{
// Half the length of the summed fan cross products about the first point.
double polygonArea(const OdGePoint3dArray& points, bool closed)
{
  unsigned int m = points.size();
  // Only a repeated first point closes the polygon twice; a genuine last
  // sample is a vertex like any other.
  if (closed && m > 1 && points.last().isEqualTo(points.first()))
    --m;
  OdGeVector3d sum;
  for (unsigned int i = 2; i < m; ++i)
    sum += (points[i - 1] - points[0]).crossProduct(points[i] - points[0]);
  return sum.length() * 0.5;
}
} // namespace

bool QuerySplineAreaBySamplePoints(const OdDbSpline* pSpline, const OdGeTol& tol, double deviation,
                                   double angleDeviation, double& area)
{
  Privates::SplineGuard guard(pSpline);
  CWySplineCtx* pCtx = guard.GetCtx();
  if (pCtx == nullptr)
    return false;
  if (pCtx->GetObjFlags() & CWySplineCtx::kObjFlagOwnRecord)
  {
    area = *pCtx->GetCurveArea2d();
    return true;
  }
  const OdGePoint3dArray* pPoints = nullptr;
  if (!Privates::_QuerySamplePoints(pSpline, guard, pPoints, nullptr, tol, deviation, angleDeviation, nullptr))
    return false;
  *pCtx->GetCurveArea2d() = polygonArea(*pPoints, pSpline->isClosed());
  pCtx->SetObjFlags(pCtx->GetObjFlags() | CWySplineCtx::kObjFlagOwnRecord);
  area = *pCtx->GetCurveArea2d();
  return true;
}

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
  const SislSplineCopy spline(pSpline);
  SISLCurve* pRaw = spline.curve();
  if (!pRaw)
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
