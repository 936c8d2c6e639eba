#include "regions/curves/WyCurvesPoints.h"

#include <algorithm>
#include <memory>

#include "br/BrEdge.h"
#include "ge/GeInterval.h"
#include "regions/curves/WyCurvesPrivate.h"

namespace
{
bool acceptedFraction(double fraction)
{
  return fraction >= WyCurves::kSmallestFraction && fraction < 1.0;
}

bool finiteInto(const OdGePoint3d& found, OdGePoint3d& point)
{
  if (!WyCurvesPrivate::isFinite(found))
    return false;
  point = found;
  return true;
}
} // namespace

bool WyCurves::getMidpointparameters(OdSmartPtr<OdDbCurve> const& curve,
                                     OdArray<double, OdMemoryAllocator<double>>& params)
{
  params.clear();
  OdRxObjectPtrArray pieces;
  if (curve.isNull() || curve->explode(pieces) != eOk)
    return false;
  double param = 0.0;
  curve->getStartParam(param);
  for (const OdRxObjectPtr& piece : pieces)
  {
    if (!piece.isNull() && piece->isKindOf(OdDbCurve::desc()))
    {
      params.append(param + 0.5);
      param += 1.0;
    }
  }
  return true;
}

bool WyCurves::getMidpoint(OdGeCurve3d const& curve, OdGePoint3d& point)
{
  OdGePoint3d start, end;
  if (!curve.hasStartPoint(start) || !curve.hasEndPoint(end))
    return false;
  const double middle = (curve.paramOf(start, OdGeContext::gTol) + curve.paramOf(end, OdGeContext::gTol)) / 2.0;
  point = curve.evalPoint(middle);
  return true;
}

bool WyCurves::getIntermediatePoint(OdSmartPtr<OdDbCurve> const& curve, OdGePoint3d& point, double fraction)
{
  if (!acceptedFraction(fraction) || curve.isNull())
    return false;
  double start = 0.0, end = 0.0;
  curve->getStartParam(start);
  curve->getEndParam(end);
  OdGePoint3d found;
  return curve->getPointAtParam(start + (end - start) * fraction, found) == eOk && finiteInto(found, point);
}

bool WyCurves::getIntermediatePoint(OdGeCurve3d const& curve, OdGePoint3d& point, double fraction)
{
  if (!acceptedFraction(fraction))
    return false;
  OdGeInterval range(1e-12);
  curve.getInterval(range);
  if (!range.isBounded())
    return false;
  const double lo = range.lowerBound(), hi = range.upperBound();
  return finiteInto(curve.evalPoint(lo + (hi - lo) * fraction), point);
}

bool WyCurves::getIntermediatePoint(OdBrEdge const& edge, OdGePoint3d& point, double fraction)
{
  if (!acceptedFraction(fraction))
    return false;
  const std::unique_ptr<OdGeCurve3d> pCurve(edge.getCurve());
  return pCurve && getIntermediatePoint(*pCurve, point, fraction);
}

bool WyCurves::getFirstDeriv(OdSmartPtr<OdDbCurve> const& curve, OdGePoint3d const& point, OdGeVector3d& deriv,
                             double tol)
{
  double param = 0.0, start = 0.0, end = 0.0;
  if (curve.isNull() || curve->getParamAtPoint(point, param) != eOk)
    return false;
  curve->getStartParam(start);
  curve->getEndParam(end);
  if (!OdGeInterval(std::min(start, end), std::max(start, end), tol).contains(param))
    return false;
  return curve->getFirstDeriv(param, deriv) == eOk;
}
