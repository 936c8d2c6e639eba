#include "curves/sample/WyCurvesSampleQueryPrivate.h"

#include "curves/classify/WyCurvesConvert.h"
#include "curves/sample/WyCurvesFit.h"
#include "curves/sample/WyCurvesSample.h"
#include "db/entities/DbEllipse.h"
#include "ext/GeExtArc.h"
#include "curves/sample/WyCurvesSampleQuery.h"

namespace WyCurvesHelper
{
namespace
{
// A stored value is coarser than the one asked for; 0 is the coarsest.
bool isCoarser(double stored, double requested)
{
  if (stored != 0.0 && requested != 0.0)
    return stored > requested;
  return stored == 0.0 && requested != 0.0;
}

bool isStale(const CWyObjectCtx::SamplePoints& record, bool wantParams, double lo, double hi, double deviation,
             double angleDeviation)
{
  return isCoarser(record.m_dist1, deviation) || isCoarser(record.m_dist2, angleDeviation) ||
         (wantParams && record.m_params.isEmpty()) || record.m_interval.lowerBound() != lo ||
         record.m_interval.upperBound() != hi;
}

bool convert(const OdDbEllipse* pEllipse, CWyEllipseCtx& ctx)
{
  return geConvertToGeObject(pEllipse, *ctx.GetConvertedGeObj3d(), true);
}

bool convert(const OdDbSpline* pSpline, CWySplineCtx& ctx)
{
  ConvertToGeObject(pSpline, *ctx.GetConvertedGeObj3d());
  return true;
}

// The body shared by ellipses and splines.
template <class Object, class Guard>
bool querySamples(const Object* pObject, Guard& guard, const OdGePoint3dArray*& pPoints,
                  const OdGeDoubleArray** ppParams, const OdGeTol& tol, double deviation, double angleDeviation,
                  const OdGeInterval* pInterval)
{
  auto* pCtx = guard.GetCtx();
  if (!pCtx)
    return false;
  double lo = 0.0, hi = 0.0;
  if (pInterval)
    pInterval->getBounds(lo, hi);
  else
  {
    pObject->getStartParam(lo);
    pObject->getEndParam(hi);
  }
  CWyObjectCtx::SamplePoints& record = *pCtx->GetSamplePoints();
  const bool wantParams = ppParams != nullptr;
  const bool valid = (pCtx->GetCtxFlags() & CWyObjectCtx::kResetSamplePoints) != 0;
  if (!valid || isStale(record, wantParams, lo, hi, deviation, angleDeviation))
  {
    if (valid)
    {
      record.Reset();
      pCtx->ResetCtxFlags(CWyObjectCtx::kResetSamplePoints);
    }
    // The sampling of the SDK has no bound below a positive deviation.
    if (!IsSampleDeviation(deviation) || !convert(pObject, *pCtx))
      return false;
    record.m_points.clear();
    record.m_params.clear();
    pCtx->GetConvertedGeObj3d()->getSamplePoints(OdGeInterval(lo, hi, 1e-12), deviation, record.m_points,
                                                 wantParams ? &record.m_params : nullptr);
    if (record.m_points.size() < 2)
      return false;
    record.m_interval.set(lo, hi);
    record.m_tol = tol;
    record.m_dist1 = deviation;
    record.m_dist2 = angleDeviation;
    pCtx->SetCtxFlags(pCtx->GetCtxFlags() | CWyObjectCtx::kResetSamplePoints);
  }
  guard.Commit();
  pPoints = &record.m_points;
  if (ppParams)
    *ppParams = &record.m_params;
  return !record.m_points.isEmpty();
}

template <class Guard, class Object>
bool queryPublic(const Object* pObject, const OdGePoint3dArray*& pPoints, const OdGeDoubleArray** ppParams,
                 const OdGeTol& tol, double deviation, double angleDeviation, const OdGeInterval* pInterval)
{
  Guard guard(pObject);
  return Privates::_QuerySamplePoints(pObject, guard, pPoints, ppParams, tol, deviation, angleDeviation, pInterval);
}
} // namespace

namespace Privates
{
bool _QuerySamplePoints(const OdDbEllipse* pEllipse, EllipseGuard& guard, const OdGePoint3dArray*& pPoints,
                        const OdGeDoubleArray** ppParams, const OdGeTol& tol, double deviation,
                        double angleDeviation, const OdGeInterval* pInterval)
{
  return querySamples(pEllipse, guard, pPoints, ppParams, tol, deviation, angleDeviation, pInterval);
}

bool _QuerySamplePoints(const OdDbSpline* pSpline, SplineGuard& guard, const OdGePoint3dArray*& pPoints,
                        const OdGeDoubleArray** ppParams, const OdGeTol& tol, double deviation,
                        double angleDeviation, const OdGeInterval* pInterval)
{
  return querySamples(pSpline, guard, pPoints, ppParams, tol, deviation, angleDeviation, pInterval);
}

bool _QuerySamplePoints(const OdDbObject* pObject, const OdGePoint3dArray*& pPoints,
                        const OdGeDoubleArray** ppParams, const OdGeTol& tol, double deviation,
                        double angleDeviation, const OdGeInterval* pInterval)
{
  if (const OdDbEllipse* pEllipse = OdDbEllipse::cast(pObject).get())
    return queryPublic<EllipseGuard>(pEllipse, pPoints, ppParams, tol, deviation, angleDeviation, pInterval);
  if (const OdDbSpline* pSpline = OdDbSpline::cast(pObject).get())
    return queryPublic<SplineGuard>(pSpline, pPoints, ppParams, tol, deviation, angleDeviation, pInterval);
  return false;
}
} // namespace Privates

bool QuerySamplePoints(const OdDbEllipse* pEllipse, const OdGePoint3dArray*& pPoints,
                       const OdGeDoubleArray** ppParams, const OdGeTol& tol, double deviation, double angleDeviation,
                       const OdGeInterval* pInterval)
{
  return queryPublic<Privates::EllipseGuard>(pEllipse, pPoints, ppParams, tol, deviation, angleDeviation,
                                             pInterval);
}

bool QuerySamplePoints(const OdDbSpline* pSpline, const OdGePoint3dArray*& pPoints, const OdGeDoubleArray** ppParams,
                       const OdGeTol& tol, double deviation, double angleDeviation, const OdGeInterval* pInterval)
{
  return queryPublic<Privates::SplineGuard>(pSpline, pPoints, ppParams, tol, deviation, angleDeviation, pInterval);
}

bool QuerySamplePoints(const OdDbObject* pObject, const OdGePoint3dArray*& pPoints, const OdGeDoubleArray** ppParams,
                       const OdGeTol& tol, double deviation, double angleDeviation, const OdGeInterval* pInterval)
{
  return Privates::_QuerySamplePoints(pObject, pPoints, ppParams, tol, deviation, angleDeviation, pInterval);
}

bool QuerySplineApproximation(const OdDbObject* pObject, OdDbSplinePtr& pSpline, const OdGeTol& tol,
                              double deviation, double angleDeviation, const OdGeInterval* pInterval)
{
  const OdGePoint3dArray* pPoints = nullptr;
  const OdGeDoubleArray* pParams = nullptr;
  if (!QuerySamplePoints(pObject, pPoints, &pParams, tol, deviation, angleDeviation, pInterval))
    return false;
  return CreateDbSplineByFitPoints(*pPoints, pSpline, tol);
}
} // namespace WyCurvesHelper
