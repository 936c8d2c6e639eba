#include "regions/curves/WyCurvesSplit.h"

#include <algorithm>
#include <cmath>

#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbLine.h"
#include "ge/GeInterval.h"
#include "regions/curves/WyCurvesBasics.h"
#include "regions/curves/WyCurvesPrivate.h"

namespace
{
typedef OdSmartPtr<OdDbCurve> CurvePtr;

CurvePtr lineOf(const OdGePoint3d& from, const OdGePoint3d& to)
{
  const OdDbLinePtr pLine = OdDbLine::createObject();
  pLine->setStartPoint(from);
  pLine->setEndPoint(to);
  return CurvePtr(pLine);
}

CurvePtr arcOf(const OdGePoint3d& center, double radius, const OdGeVector3d& normal, double from, double to)
{
  const OdDbArcPtr pArc = OdDbArc::createObject();
  pArc->setCenter(center);
  pArc->setRadius(radius);
  pArc->setStartAngle(from);
  pArc->setEndAngle(to);
  pArc->setNormal(normal);
  return CurvePtr(pArc);
}

CurvePtr ellipseOf(const OdDbEllipse& ellipse, double from, double to)
{
  const OdDbEllipsePtr pCopy = OdDbEllipse::cast(ellipse.clone().get());
  pCopy->setStartParam(from);
  pCopy->setEndParam(to);
  return CurvePtr(pCopy);
}

// The two pieces of the curve at the parameter t of the point; false when
// the curve's kind cannot give them.
bool piecesAt(const OdDbCurve& curve, const OdGePoint3d& point, double s, double t, double e, CurvePtr& first,
              CurvePtr& second)
{
  if (const OdDbLine* pLine = OdDbLine::cast(&curve).get())
  {
    first = lineOf(pLine->startPoint(), point);
    second = lineOf(point, pLine->endPoint());
    return true;
  }
  if (const OdDbCircle* pCircle = OdDbCircle::cast(&curve).get())
  {
    first = arcOf(pCircle->center(), pCircle->radius(), pCircle->normal(), s, t);
    second = arcOf(pCircle->center(), pCircle->radius(), pCircle->normal(), t, e);
    return true;
  }
  if (const OdDbArc* pArc = OdDbArc::cast(&curve).get())
  {
    first = arcOf(pArc->center(), pArc->radius(), pArc->normal(), s, t);
    second = arcOf(pArc->center(), pArc->radius(), pArc->normal(), t, e);
    return true;
  }
  if (const OdDbEllipse* pEllipse = OdDbEllipse::cast(&curve).get())
  {
    first = ellipseOf(*pEllipse, s, t);
    second = ellipseOf(*pEllipse, t, e);
    return true;
  }
  // A closed curve is cut at its start too, so that neither piece runs
  // across its seam.
  OdGeDoubleArray params;
  if (curve.isClosed())
    params.append(s);
  params.append(t);
  OdRxObjectPtrArray pieces;
  if (curve.getSplitCurves(params, pieces) != eOk)
    return false;
  if (pieces.size() != 2)
    return false;
  first = OdDbCurve::cast(pieces[0].get());
  second = OdDbCurve::cast(pieces[1].get());
  return !first.isNull() && !second.isNull();
}
} // namespace

bool WyCurves::splitCurve(OdSmartPtr<OdDbCurve>& curve, const OdGePoint3d& point, OdSmartPtr<OdDbCurve>& first,
                          OdSmartPtr<OdDbCurve>& second, double tol)
{
  if (curve.isNull() || !WyCurvesPrivate::isFinite(point))
    return false;
  double t = 0.0, s = 0.0, e = 0.0;
  curve->getParamAtPoint(point, t);
  curve->getStartParam(s);
  curve->getEndParam(e);
  if (std::fabs(t - s) <= tol || std::fabs(t - e) <= tol)
    return false;
  if (!OdGeInterval(std::min(s, e), std::max(s, e), tol).contains(t))
    return false;
  CurvePtr a, b;
  if (!piecesAt(*curve, point, s, t, e, a, b))
    return false;
  first = a;
  second = b;
  return true;
}

bool WyCurves::isClosedCircleEllipseSpline(OdSmartPtr<OdDbCurve> curve)
{
  if (curve.isNull() || !curve->isClosed())
    return false;
  const int kind = getType(curve);
  return kind == 1 || kind == 2 || kind == 4;
}

void WyCurves::splitClosedCircleEllipseSpline(OdSmartPtr<OdDbCurve> curve, WyContour& contour, double tol)
{
  if (!isClosedCircleEllipseSpline(curve))
    return;
  contour.curves.clear();
  double s = 0.0, e = 0.0;
  curve->getStartParam(s);
  curve->getEndParam(e);
  OdGePoint3d middle;
  curve->getPointAtParam((s + e) / 2.0, middle);
  CurvePtr first, second;
  if (!splitCurve(curve, middle, first, second, tol) || first.isNull() || second.isNull())
    return;
  contour.curves.push_back(first);
  contour.curves.push_back(second);
}
