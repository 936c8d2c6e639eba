/*
 * Shrinks, divides and measures boxes and clips lines against them. The three entity clippers
 * reduce their input to a base point and a direction, let clipRange find the parameter range
 * inside the box, and build a new line from its ends. clipRange narrows that range axis by axis
 * with intersectIntervals. The helpers write their outputs only on success, and the callers rely
 * on this to leave a result untouched on a miss or to fall back to another way of measuring.
 */
#include "solids/WyBBoxClip.h"

#include <cmath>
#include <limits>

#include "db/entities/DbCurve.h"
#include "db/entities/Db3dSolid.h"
#include "db/entities/DbRegion.h"
#include "db/entities/DbSurface.h"
#include "services/modules/WyOstrelModelerExtension.h"
#include "services/resources/WyResources.h"
#include "solids/WyBBox.h"

namespace WyBBox
{
namespace
{
// Compared with the raw component, not with an angle, so the length of the direction matters:
// (1e-6, 0, 0) counts as parallel to every axis.
constexpr double kParallel = 1e-5;

bool isFinite(const OdGePoint3d& p)
{
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

bool isFinite(const OdGeVector3d& v)
{
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The slab method: the parameter range of p + t v inside the box, unbounded
// (infinite ends) when no axis bounds it.
bool clipRange(const OdGePoint3d& p, const OdGeVector3d& v, const OdGeExtents3d& box, double& t0, double& t1)
{
  // Checked up front because comparisons with NaN are false: a NaN coordinate would pass the slab
  // test for a parallel axis below as if it were inside.
  if (!isFinite(p) || !isFinite(v) || !isFinite(box.minPoint()) || !isFinite(box.maxPoint()) ||
      !box.isValidExtents())
    return false;
  double lo = -std::numeric_limits<double>::infinity();
  double hi = std::numeric_limits<double>::infinity();
  for (unsigned i = 0; i < 3; ++i)
  {
    const double low = box.minPoint()[i];
    const double high = box.maxPoint()[i];
    if (std::fabs(v[i]) <= kParallel)
    {
      if (p[i] < low || p[i] > high)
        return false;
      continue;
    }
    // The division is sound because the test above has removed components near zero. A negative
    // component swaps the two ends: for p 15, v -1 and a slab from 0 to 10, a is 15 and b is 5,
    // hence the fmin and fmax below.
    const double a = (low - p[i]) / v[i];
    const double b = (high - p[i]) / v[i];
    if (!intersectIntervals(lo, hi, std::fmin(a, b), std::fmax(a, b)))
      return false;
  }
  t0 = lo;
  t1 = hi;
  return true;
}

OdSmartPtr<OdDbLine> newLine(const OdGePoint3d& start, const OdGePoint3d& end)
{
  OdSmartPtr<OdDbLine> pLine = OdDbLine::createObject();
  pLine->setStartPoint(start);
  pLine->setEndPoint(end);
  return pLine;
}

// The piece of the unbounded line from base along dir that lies in the box;
// a ray keeps what lies after its base point, and nothing when that is
// no longer than the point itself.
void clipUnbounded(const OdGePoint3d& base, const OdGeVector3d& dir, bool ray, const OdGeExtents3d& box,
                   OdSmartPtr<OdDbLine>& out)
{
  double t0 = 0.0;
  double t1 = 0.0;
  if (!clipInfiniteLineAgainstBox(base, dir, box, t0, t1))
    return;
  if (ray)
  {
    // With base x 5, direction +x and a box from 0 to 10, the range is -5 to 5 and is cut to 0 to
    // 5, giving the piece from x 5 to 10. A box wholly behind the base has t1 below zero and gives
    // nothing.
    if (!(t1 > 0.0))
      return;
    t0 = std::fmax(t0, 0.0);
  }
  out = newLine(base + dir * t0, base + dir * t1);
}

bool geomExtents(const OdDbEntity& entity, OdGeExtents3d& box)
{
  OdGeExtents3d extents;
  if (entity.getGeomExtents(extents) != eOk || !extents.isValidExtents())
    return false;
  box = extents;
  return true;
}

// The modeler's box of the entity; false when it has none for it.
bool modelerExtents(CWyOstrelModelerExtension& extension, const OdSmartPtr<OdDbEntity>& entity, OdGeExtents3d& box)
{
  // Starts invalid, so a call that reports success without filling the box is still turned down
  // below.
  OdGeExtents3d extents(OdGePoint3d(1, 1, 1), OdGePoint3d(-1, -1, -1));
  bool done = false;
  // Curves are tried first and have their own measuring call. The entity must not be null here, as
  // the other branches call through it; minmaxBox tests that beforehand.
  if (const OdDbCurvePtr pCurve = OdDbCurve::cast(entity); !pCurve.isNull())
    done = extension.GetCurveExtents(pCurve, extents);
  else if (entity->isKindOf(OdDb3dSolid::desc()) || entity->isKindOf(OdDbSurface::desc()) ||
           entity->isKindOf(OdDbRegion::desc()))
    done = extension.GetEntityExtents(entity, extents);
  else
    return false;
  if (!done || !extents.isValidExtents())
    return false;
  box = extents;
  return true;
}
} // namespace

void deflateBox(OdGeExtents3d& box, double amount)
{
  if (!(amount > 1e-8))
    return;
  const OdGeVector3d shrink(amount, amount, amount);
  box.set(box.minPoint() + shrink, box.maxPoint() - shrink);
}

// Expects c <= d. With [0, 10], the interval [4, 20] gives [4, 10] and [-3, 7] gives [0, 7].
// Intervals that only touch still meet: [10, 20] leaves the single point [10, 10].
bool intersectIntervals(double& lo, double& hi, double c, double d)
{
  if (lo <= c && c <= hi)
  {
    lo = c;
    if (hi >= d)
      hi = d;
    return true;
  }
  if (c <= lo && lo <= d)
  {
    if (hi >= d)
      hi = d;
    return true;
  }
  return false;
}

bool clipInfiniteLineAgainstBox(const OdGePoint3d& p, const OdGeVector3d& v, const OdGeExtents3d& box, double& t0,
                                double& t1)
{
  double lo = 0.0;
  double hi = 0.0;
  // A direction without length bounds no axis: it is no line.
  if (!clipRange(p, v, box, lo, hi) || !std::isfinite(lo) || !std::isfinite(hi))
    return false;
  t0 = lo;
  t1 = hi;
  return true;
}

void clipXlineAgainstBox(OdSmartPtr<OdDbXline> xline, const OdGeExtents3d& box, OdSmartPtr<OdDbLine>& out)
{
  if (!xline.isNull())
    clipUnbounded(xline->basePoint(), xline->unitDir(), false, box, out);
}

void clipRayAgainstBox(OdSmartPtr<OdDbRay> ray, const OdGeExtents3d& box, OdSmartPtr<OdDbLine>& out)
{
  if (!ray.isNull())
    clipUnbounded(ray->basePoint(), ray->unitDir(), true, box, out);
}

void clipLineAgainstBox(OdSmartPtr<OdDbLine> line, const OdGeExtents3d& box, OdSmartPtr<OdDbLine>& out)
{
  if (line.isNull())
    return;
  // s and e are the line's own parameters, which need not start at zero; the clipping below works
  // on 0 to e - s.
  double s = 0.0;
  double e = 0.0;
  OdGePoint3d p;
  OdGeVector3d v;
  if (line->getStartParam(s) != eOk || line->getEndParam(e) != eOk || line->getStartPoint(p) != eOk)
    return;
  // A line without length is its start point.
  if (e > s && line->getFirstDeriv(s, v) != eOk)
    return;
  // Parameters count from the start point: the point at u is p + (u - s) v.
  double t0 = 0.0;
  // Starting at x -5 with unit direction +x and length 20, a box from 0 to 10 gives t0 5 and t1
  // 15, so the piece runs from x 0 to 10. For a line without length inside the box the range is
  // infinite, and meeting it with [0, 0] leaves a line of zero length.
  double t1 = 0.0;
  double lo = 0.0;
  double hi = e - s;
  if (!clipRange(p, v, box, t0, t1) || !intersectIntervals(lo, hi, t0, t1))
    return;
  out = newLine(p + v * lo, p + v * hi);
}

void minmaxBox(OdSmartPtr<OdDbEntity> entity, OdGeExtents3d& box)
{
  // Set before any return, so every path without extents ends with the invalid box. A failed
  // modeler call does not write to it either, and the entity's own extents are tried next.
  box.set(OdGePoint3d(1, 1, 1), OdGePoint3d(-1, -1, -1));
  if (entity.isNull())
    return;
  CWyOstrelModelerExtension* pExtension = WyFeatureAcis() ? GetWyOstrelModelerExtension() : nullptr;
  if (pExtension && modelerExtents(*pExtension, entity, box))
    return;
  geomExtents(*entity, box);
}

void minmaxBox(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& subentity, OdGeExtents3d& box)
{
  CWyOstrelModelerExtension* pExtension = entity.isNull() ? nullptr : GetWyOstrelModelerExtension();
  if (!pExtension)
    return;
  if (subentity.type() == OdDb::kFaceSubentType)
    pExtension->GetFaceExtents(entity, subentity, box);
  else if (subentity.type() == OdDb::kEdgeSubentType)
    pExtension->GetEdgeExtents(entity, subentity, box);
}

// For a side from 0 to 10 and tol 0.1, the low half runs from 0.1 to 4.9 and the high half from
// 5.1 to 9.9. With shift the division point moves to 6, giving 0.1 to 5.9 and 6.1 to 9.9. The
// corners are added to what out already holds, so pass eight empty boxes to get the octants alone.
void divideBox(const OdGeExtents3d& box, OdGeExtents3d* out, bool shift, double tol)
{
  const OdGePoint3d& lo = box.minPoint();
  const OdGePoint3d& hi = box.maxPoint();
  OdGePoint3d centre = lo + (hi - lo) * 0.5;
  if (shift)
    centre += OdGeVector3d(10 * tol, 10 * tol, 10 * tol);
  // Per octant, whether x, y, z take the high side.
  static const bool kHigh[8][3] = {{false, false, false}, {true, false, false}, {true, true, false},
                                   {false, true, false},  {false, false, true}, {true, false, true},
                                   {true, true, true},    {false, true, true}};
  for (int k = 0; k < 8; ++k)
  {
    OdGePoint3d outer;
    OdGePoint3d inner;
    for (unsigned i = 0; i < 3; ++i)
    {
      outer[i] = kHigh[k][i] ? hi[i] - tol : lo[i] + tol;
      inner[i] = kHigh[k][i] ? centre[i] + tol : centre[i] - tol;
    }
    out[k].addPoint(outer);
    out[k].addPoint(inner);
  }
}
} // namespace WyBBox
