/*
 * Answers yes-or-no questions about database curves and vector lengths, keeping nothing between
 * calls.
 */
#include "curves/WyCurvesTolerance.h"

#include "db/DbLeader.h"
#include "db/DbPolyline.h"

namespace WyCurvesHelper
{
bool IsDbCurveClosed(const OdDbCurve* pCurve, const OdGeTol& tol)
{
  // The curve must not be null here, while IsDbCurveCompound takes null and answers false.
  if (pCurve->isClosed())
    return true;
  OdGePoint3d start, end;
  if (pCurve->getStartPoint(start) != eOk || pCurve->getEndPoint(end) != eOk || !start.isEqualTo(end, tol))
    return false;
  double area = 0.0;
  if (pCurve->getArea(area) != eOk)
    return false;
  // With a vector tolerance of 0.001 the area must reach 0.000001.
  return area >= tol.equalVector() * tol.equalVector();
}

bool IsDbCurveCompound(const OdDbCurve* pCurve)
{
  return pCurve && (pCurve->isKindOf(OdDbPolyline::desc()) || pCurve->isKindOf(OdDbLeader::desc()));
}

bool IsVectorTooLongByTolerance(const OdGeVector2d& vector, double limit, double factor)
{
  // A length that just meets the limit counts as too long: 3 * 2 >= 6 is true.
  return vector.length() * factor >= limit;
}

bool IsVectorTooLongByTolerance(const OdGeVector3d& vector, double limit, double factor)
{
  return vector.length() * factor >= limit;
}
} // namespace WyCurvesHelper
