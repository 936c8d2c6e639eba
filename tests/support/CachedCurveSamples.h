// A cached query in the way of the toolkit's own, for tests and benchmarks
// of the object cache: points at even parameter steps of a curve, kept in
// its context's sample-point record and computed on the first call only.
#pragma once
#include "curves/cache/WyObjectCtx.h"
#include "curves/cache/WyObjectManager.h"
#include "db/entities/DbCurve.h"

namespace CachedCurveSamples
{
// count + 1 points from the start to the end parameter.
inline void compute(const OdDbCurve* pCurve, int count, OdGePoint3dArray& points)
{
  double start = 0.0;
  double end = 0.0;
  pCurve->getStartParam(start);
  pCurve->getEndParam(end);
  points.clear();
  for (int i = 0; i <= count; ++i)
  {
    OdGePoint3d point;
    pCurve->getPointAtParam(start + (end - start) * i / count, point);
    points.append(point);
  }
}

// The points kept in the curve's context; null when the curve takes none.
inline const OdGePoint3dArray* query(const OdDbCurve* pCurve, int count)
{
  TTypeDeclare<CWyObjectManager>::TLocalTransactor<CWyObjectCtx> guard(pCurve);
  CWyObjectCtx* pCtx = guard.GetCtx();
  if (!pCtx)
    return nullptr;
  CWyObjectCtx::SamplePoints& samples = *pCtx->GetSamplePoints();
  if (!(pCtx->GetCtxFlags() & CWyObjectCtx::kResetSamplePoints))
  {
    compute(pCurve, count, samples.m_points);
    pCtx->SetCtxFlags(pCtx->GetCtxFlags() | CWyObjectCtx::kResetSamplePoints);
  }
  guard.Commit();
  return &samples.m_points;
}
} // namespace CachedCurveSamples
