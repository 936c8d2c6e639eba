#include "curves/explode/WyCurvesExplodeCtx.h"

#include "ext/GeExtArc.h"
#include "ext/GeExtVector.h"

namespace WyCurvesHelper
{
namespace
{
// The new state of a context; the rays are handled by the caller.
template <class Ctx>
void resetFields(Ctx& ctx)
{
  ctx.m_nParts = 0;
  ctx.m_nFirstSegment = -1;
  ctx.m_nLastSegment = -1;
  ctx.m_nSegments = 0;
  ctx.m_values.clear();
  ctx.m_dBulge = ctx.m_dStartWidth = ctx.m_dEndWidth = 0.0;
  ctx.m_tol = OdGeTol(0.0, 0.0);
  ctx.m_dValue1 = ctx.m_dValue2 = 0.0;
}

// The parts that the argument and the source have, the rays carried over by
// copyRay(targetRay, sourceRay), which answers whether it could.
template <class Target, class Source, class CopyRay>
void assignParts(Target& target, const Source& source, int parts, CopyRay copyRay)
{
  const int taken = parts & source.m_nParts;
  target.m_nParts = 0;
  if ((taken & kExplodeStartRay) && copyRay(target.m_startRay, source.m_startRay))
    target.m_nParts |= kExplodeStartRay;
  if ((taken & kExplodeEndRay) && copyRay(target.m_endRay, source.m_endRay))
    target.m_nParts |= kExplodeEndRay;
  if (taken & kExplodeSegments)
  {
    target.m_nFirstSegment = source.m_nFirstSegment;
    target.m_nLastSegment = source.m_nLastSegment;
    target.m_nSegments = source.m_nSegments;
    target.m_nParts |= kExplodeSegments;
  }
  // The list is the one part that is cleared when it is not taken.
  if (taken & kExplodeValues)
  {
    target.m_values = source.m_values;
    target.m_nParts |= kExplodeValues;
  }
  else
    target.m_values.clear();
  if (taken & kExplodeTolerance)
  {
    target.m_tol = source.m_tol;
    target.m_dValue1 = source.m_dValue1;
    target.m_dValue2 = source.m_dValue2;
    target.m_nParts |= kExplodeTolerance;
  }
  if (taken & kExplodeVertex)
  {
    target.m_dBulge = source.m_dBulge;
    target.m_dStartWidth = source.m_dStartWidth;
    target.m_dEndWidth = source.m_dEndWidth;
    target.m_nParts |= kExplodeVertex;
  }
  target.m_nParts |= source.m_nParts & kExplodeDropDegenerate;
}

template <class Ray>
bool copyGeRay(Ray& target, const Ray& source)
{
  target = source;
  return true;
}

// A ray entity that is not there (only a context that was never given one
// can lack it) carries nothing over.
bool copyDbRayToGe(OdGeRay3d& target, const OdDbRayPtr& source)
{
  if (source.isNull())
    return false;
  target.set(source->basePoint(), source->unitDir());
  return true;
}

bool copyGeRayToDb(OdDbRayPtr& target, const OdGeRay3d& source)
{
  if (target.isNull())
    target = OdDbRay::createObject();
  target->setBasePoint(source.pointOnLine());
  target->setUnitDir(source.direction());
  return true;
}

bool shareDbRay(OdDbRayPtr& target, const OdDbRayPtr& source)
{
  target = source;
  return true;
}

// The ray of a new context: no direction (kIdentity is the zero vector).
void resetRay(OdGeRay2d& ray)
{
  ray.set(OdGePoint2d::kOrigin, OdGeVector2d::kIdentity);
}

void resetRay(OdGeRay3d& ray)
{
  ray.set(OdGePoint3d::kOrigin, OdGeVector3d::kIdentity);
}

template <class Ctx>
void resetRays(Ctx& ctx)
{
  resetRay(ctx.m_startRay);
  resetRay(ctx.m_endRay);
}

// The tangent at the arc's end that points away from the chain.
bool arcTangent(const OdGeCircArc2d& arc, bool atStart, const OdGeTol& tol, OdGeVector2d& tangent)
{
  return geGetTangent(arc, atStart ? arc.startPoint() : arc.endPoint(), tangent, atStart, tol.equalPoint(),
                      nullptr);
}

bool arcTangent(const OdGeCircArc3d& arc, bool atStart, const OdGeTol& tol, OdGeVector3d& tangent)
{
  return geGetTangent(arc, atStart ? arc.startPoint() : arc.endPoint(), tangent, atStart, tol.equalVector(),
                      nullptr);
}

// The ray beyond one end of an arc or line record; false when no direction
// can be had.
template <class Record, class Ray>
bool endRay(const Record& record, bool atStart, const OdGeTol& tol, Ray& ray)
{
  using Vector = decltype(ray.direction());
  Vector direction;
  if (record.m_kind == kSegmentArc)
  {
    if (!arcTangent(record.m_arc, atStart, tol, direction))
      return false;
    ray.set(atStart ? record.m_arc.startPoint() : record.m_arc.endPoint(), direction);
    return true;
  }
  const auto start = record.m_line.startPoint();
  const auto end = record.m_line.endPoint();
  const OdGeTol pointTol(tol.equalPoint(), tol.equalPoint());
  if (!geNormalize(atStart ? start - end : end - start, direction, pointTol))
    return false;
  ray.set(atStart ? start : end, direction);
  return true;
}

template <class Ctx, class Record>
void initContext(Ctx& ctx, int parts, const Record* pRecords, int firstSegment, int lastSegment,
                 unsigned int segments, double bulge, double startWidth, double endWidth, const OdGeTol& tol,
                 double value1, double value2)
{
  resetFields(ctx);
  resetRays(ctx);
  using Ray = decltype(ctx.m_startRay);
  const Record* pFirst = pRecords && firstSegment != -1 ? pRecords + firstSegment : nullptr;
  const Record* pLast = pRecords && lastSegment != -1 ? pRecords + lastSegment : nullptr;
  Ray firstRay, lastRay;
  int rayParts = 0;
  // A record of another kind leaves the ray and its position alone.
  const auto fill = [&](const Record* pRecord, bool atStart, int bit, int& position, Ray& ray) {
    if (!(parts & bit) || !pRecord || (pRecord->m_kind != kSegmentArc && pRecord->m_kind != kSegmentLine))
      return;
    if (endRay(*pRecord, atStart, tol, ray))
      rayParts |= bit;
    else
      position = -1;
  };
  fill(pFirst, true, kExplodeStartRay, firstSegment, firstRay);
  fill(pLast, false, kExplodeEndRay, lastSegment, lastRay);
  // The parts found, taken into the context as an assignment takes them.
  const ExplodeCtxFields<Ray> found{rayParts | kExplodeSegments | kExplodeTolerance | kExplodeVertex,
                                    firstRay, lastRay, firstSegment, lastSegment, segments, OdGeDoubleArray(),
                                    bulge, startWidth, endWidth, tol, value1, value2};
  assignParts(ctx, found, parts, copyGeRay<Ray>);
}
} // namespace

GeExplodeCtx::GeExplodeCtx()
{
  resetRays(*this);
}

GeExplodeCtx3d::GeExplodeCtx3d()
{
  resetRays(*this);
}

void GeExplodeCtx::Assign(const GeExplodeCtx& source, int parts)
{
  assignParts(*this, source, parts, copyGeRay<OdGeRay2d>);
}

void GeExplodeCtx3d::Assign(const GeExplodeCtx3d& source, int parts)
{
  assignParts(*this, source, parts, copyGeRay<OdGeRay3d>);
}

void GeExplodeCtx3d::Assign(const DbExplodeCtx& source, int parts)
{
  assignParts(*this, source, parts, copyDbRayToGe);
}

void DbExplodeCtx::Assign(const GeExplodeCtx3d& source, int parts)
{
  assignParts(*this, source, parts, copyGeRayToDb);
}

void DbExplodeCtx::Assign(const DbExplodeCtx& source, int parts)
{
  assignParts(*this, source, parts, shareDbRay);
}

void _InitExplodeContext(GeExplodeCtx& ctx, int parts, const GePolylineSegment2d* pRecords, int firstSegment,
                         int lastSegment, unsigned int segments, double bulge, double startWidth, double endWidth,
                         const OdGeTol& tol, double value1, double value2)
{
  initContext(ctx, parts, pRecords, firstSegment, lastSegment, segments, bulge, startWidth, endWidth, tol, value1,
              value2);
}

void _InitExplodeContext(GeExplodeCtx3d& ctx, int parts, const GePolylineSegment3d* pRecords, int firstSegment,
                         int lastSegment, unsigned int segments, double bulge, double startWidth, double endWidth,
                         const OdGeTol& tol, double value1, double value2)
{
  initContext(ctx, parts, pRecords, firstSegment, lastSegment, segments, bulge, startWidth, endWidth, tol, value1,
              value2);
}
} // namespace WyCurvesHelper
