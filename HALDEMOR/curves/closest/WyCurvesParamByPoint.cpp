/*
 * Finds the parameters at which a point lies on a curve, and the polyline piece that holds it.
 * Polylines are walked piece by piece over their cached explosion, a cheap reject coming before
 * the exact test; lines, arcs and the like answer for themselves; splines go through a SISL point
 * search on a temporary curve. The form taking a general curve picks the route by class and hands
 * over to the typed forms.
 */
#include "curves/closest/WyCurvesParamByPoint.h"
#include "curves/closest/WyCurvesParamByPointPrivate.h"

#include <algorithm>
#include <cmath>

#include <sisl.h>

#include "core/WySislAutoPtr.h"
#include "curves/closest/WyCurvesClosest.h"
#include "curves/explode/WyCurvesExplodeQuery.h"
#include "curves/closest/WyCurvesParamLength.h"
#include "curves/geometry/WyCurvesQueries.h"
#include "db/entities/Db2dPolyline.h"
#include "db/entities/Db3dPolyline.h"
#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbPolyline.h"
#include "db/entities/DbRay.h"
#include "db/entities/DbSpline.h"
#include "db/entities/DbXline.h"

namespace WyCurvesHelper
{
namespace
{
typedef OdArray<GePolylineSegment3d> Pieces;

// The polyline's pieces as its cache context keeps them, exploded with the
// default flags on the first query; null when the explosion fails.
template <class Polyline>
const Pieces* cachedPieces(const Polyline* pPolyline, const OdGeTol& tol)
{
  const Pieces* pPieces = nullptr;
  return QueryExplodePolylineToGeCurves(pPolyline, nullptr, &pPieces, tol) ? pPieces : nullptr;
}

// Rules out at little cost the pieces the point is plainly far from (off
// an arc's sphere, outside a line's box), which are nearly all of them.
bool mayBeOn(const GePolylineSegment3d& piece, const OdGePoint3d& point, double slack)
{
  // Only the distance to the centre counts, so a point off the arc's plane or outside its sweep
  // can pass; isOn settles those. With radius 5 and slack 0.002, a point 5.3 from the centre is
  // dropped and one at 5.001 goes on.
  if (piece.m_kind == kSegmentArc)
    return std::abs(point.distanceTo(piece.m_arc.center()) - piece.m_arc.radius()) <= slack;
  const OdGePoint3d a = piece.m_line.startPoint();
  const OdGePoint3d b = piece.m_line.endPoint();
  auto within = [slack](double v, double p, double q) {
    return v >= std::min(p, q) - slack && v <= std::max(p, q) + slack;
  };
  return within(point.x, a.x, b.x) && within(point.y, a.y, b.y) && within(point.z, a.z, b.z);
}

bool isOn(const GePolylineSegment3d& piece, const OdGePoint3d& point, const OdGeTol& tol)
{
  // Twice the tolerance keeps this test looser than the exact one, which then decides the
  // borderline points.
  if (!mayBeOn(piece, point, 2.0 * tol.equalPoint()))
    return false;
  return piece.m_kind == kSegmentArc ? piece.m_arc.isOn(point, tol) : piece.m_line.isOn(point, tol);
}

// The fraction of the way along the piece, clamped to it: a point just
// outside is put at the nearer end (an arc's offset wraps, so a point just
// before its start comes out near a whole turn).
double fractionOn(const GePolylineSegment3d& piece, const OdGePoint3d& point, const OdGeTol& tol)
{
  double offset = 0.0;
  double length = 0.0;
  double turn = 0.0;
  if (piece.m_kind == kSegmentLine)
  {
    GetGeObjectParamOffsetByPoint(piece.m_line, point, offset, false, false, tol);
    length = GetGeObjectParamLen(piece.m_line);
  }
  else
  {
    GetGeObjectParamOffsetByPoint(piece.m_arc, point, offset, true, false, false, true, tol);
    length = GetGeObjectParamLen(piece.m_arc);
    turn = 2.0 * M_PI;
  }
  // A quarter arc has length about 1.571. An offset of 6.27 is 0.013 short of a whole turn but
  // 4.70 past the end, so it becomes 0; an offset of 1.58 is 0.009 past the end and becomes the
  // length. A line has turn 0 and goes to its end.
  if (offset > length)
    offset = turn > 0.0 && turn - offset < offset - length ? 0.0 : length;
  offset = std::max(offset, 0.0);
  return length > 0.0 ? offset / length : 0.0;
}

bool paramsOnPieces(const Pieces& pieces, const OdGePoint3d& point, OdGeDoubleArray& params, const OdGeTol& tol)
{
  params.reserve(pieces.size() / 4 + 1);
  // At the vertex between pieces 0 and 1 the first yields 0 + 1.0 and the second would yield 1 +
  // 0.0, the same parameter twice. The flag starts false, so on a closed polyline the first piece
  // still reports its start.
  bool atLastEnd = false;
  for (const GePolylineSegment3d& piece : pieces)
  {
    if (piece.m_kind != kSegmentArc && piece.m_kind != kSegmentLine)
    {
      // Such a piece reports nothing, so the next piece has to report a shared vertex itself.
      atLastEnd = false;
      continue;
    }
    if (!isOn(piece, point, tol))
      continue;
    // The vertex shared with the piece before was reported as its end.
    if (!atLastEnd || !point.isEqualTo(piece.StartPoint(), tol))
      params.append(piece.m_index + fractionOn(piece, point, tol));
    // Updated even when the start was left out: a piece of no length at the vertex keeps the flag
    // set, and the piece after it does not report the vertex again.
    atLastEnd = point.isEqualTo(piece.EndPoint(), tol);
  }
  return !params.isEmpty();
}

template <class Polyline>
bool polylineParams(const Polyline* pPolyline, const OdGePoint3d& point, OdGeDoubleArray& params,
                    const OdGeTol& tol)
{
  params.clear();
  const Pieces* pPieces = pPolyline ? cachedPieces(pPolyline, tol) : nullptr;
  return pPieces && paramsOnPieces(*pPieces, point, params, tol);
}

template <class Polyline>
bool polylineSegment(const Polyline* pPolyline, const OdGePoint3d& point, GePolylineSegment3d& segment, int* pIndex,
                     const OdGeTol& tol)
{
  if (pIndex)
    *pIndex = -1;
  const Pieces* pPieces = pPolyline ? cachedPieces(pPolyline, tol) : nullptr;
  if (!pPieces)
    return false;
  // Pieces are tried in order, so at a shared vertex the earlier one wins. When none holds the
  // point, segment keeps its old value.
  for (unsigned int i = 0; i < pPieces->size(); ++i)
  {
    const GePolylineSegment3d& piece = (*pPieces)[i];
    OdGePoint3d closest;
    // With kExtendNone the closest point stays within the piece, so a point farther out on a
    // line's prolongation comes back as the line's end and fails the comparison below.
    const bool found =
        (piece.m_kind == kSegmentArc &&
         GetClosestPointTo(piece.m_arc, WyIntersect::kExtendNone, point, closest, tol)) ||
        (piece.m_kind == kSegmentLine &&
         GetClosestPointTo(piece.m_line, WyIntersect::kExtendNone, point, closest, tol));
    if (!found || !closest.isEqualTo(point, tol))
      continue;
    segment = piece;
    // The position in the explosion, not the piece's m_index, on which the parameter queries
    // build.
    if (pIndex)
      *pIndex = static_cast<int>(i);
    return true;
  }
  return false;
}

// The points on the curve within the point tolerance, in the spline
// library's order; only a negative status is a failure.
bool searchOnCurve(SISLCurve* pCurve, double* point, int dimension, const OdGeTol& tol, SislPointFinds& finds)
{
  int status = 0;
  // SISL allocates the parameters and the stretches through these slots; finds owns them, so they
  // are released after a failed search as well.
  s1871(pCurve, point, dimension, tol.equalPoint(), &finds.count, &finds.params.slot(),
        &finds.stretches.countSlot(), &finds.stretches.arraySlot(), &status);
  return status >= 0;
}

bool sislPointParams(SISLCurve* pCurve, const double* point, int dimension, OdGeDoubleArray& params,
                     const OdGeTol& tol)
{
  // FindSislPointParams leaves params alone when it fails, so clearing here keeps an old answer
  // from surviving.
  params.clear();
  // Stretches are switched off: where the curve rests on the point over a span of parameters, that
  // span adds nothing, and a search that finds only such spans gives false.
  return FindSislPointParams(pCurve, point, dimension, tol, searchOnCurve, false, params);
}

// Classes that answer their own parameters.
bool asksItself(const OdDbCurve* pCurve)
{
  return pCurve->isKindOf(OdDbLine::desc()) || pCurve->isKindOf(OdDbXline::desc()) ||
         pCurve->isKindOf(OdDbRay::desc()) || pCurve->isKindOf(OdDbArc::desc()) ||
         pCurve->isKindOf(OdDbCircle::desc()) || pCurve->isKindOf(OdDbEllipse::desc());
}

// The curve's own parameter of the point, through its closest point when
// it refuses a point that lies on it within tol.
bool ownParam(const OdDbCurve* pCurve, const OdGePoint3d& point, double& param, const OdGeTol& tol)
{
  if (pCurve->getParamAtPoint(point, param) == eOk)
    return true;
  OdGePoint3d closest;
  // The distance test comes before the second request, so a point off the curve is refused instead
  // of getting the parameter of its closest point.
  return pCurve->getClosestPointTo(point, closest, false) == eOk && point.isEqualTo(closest, tol) &&
         pCurve->getParamAtPoint(closest, param) == eOk;
}
} // namespace

bool GetDbObjectParamsByPoint(const OdDbPolyline* pPolyline, const OdGePoint3d& point, OdGeDoubleArray& params,
                              const OdGeTol& tol)
{
  return polylineParams(pPolyline, point, params, tol);
}

bool GetDbObjectParamsByPoint(const OdDb2dPolyline* pPolyline, const OdGePoint3d& point, OdGeDoubleArray& params,
                              const OdGeTol& tol)
{
  // The result is ignored because the spline-fit case below may still fill params.
  polylineParams(pPolyline, point, params, tol);
  const OdDb::Poly2dType type = pPolyline ? pPolyline->polyType() : OdDb::k2dSimplePoly;
  double param = 0.0;
  // Two or more parameters from the pieces stand. A single one is replaced by the curve's answer,
  // say 1.5 by 1.2, and stays if the curve refuses the point. A null polyline counts as
  // k2dSimplePoly and so is not dereferenced here.
  if (params.size() <= 1 && (type == OdDb::k2dQuadSplinePoly || type == OdDb::k2dCubicSplinePoly) &&
      pPolyline->getParamAtPoint(point, param) == eOk)
  {
    if (params.isEmpty())
      params.append(param);
    else
      params[0] = param;
  }
  return !params.isEmpty();
}

bool GetDbObjectParamsByPoint(const OdDb3dPolyline* pPolyline, const OdGePoint3d& point, OdGeDoubleArray& params,
                              const OdGeTol& tol)
{
  return polylineParams(pPolyline, point, params, tol);
}

bool GetDbObjectParamsByPoint(const OdDbSpline* pSpline, const OdGePoint3d& point, OdGeDoubleArray& params,
                              const OdGeTol& tol)
{
  params.clear();
  // The copy lives until the return value is computed, so its curve stays valid through the
  // search; a null spline gives a null curve.
  const SislSplineCopy spline(pSpline);
  return spline.curve() && GetSislObjectParamsByPoint(spline.curve(), point, params, tol);
}

bool GetDbObjectParamsByPoint(const OdDbCurve* pCurve, const OdGePoint3d& point, OdGeDoubleArray& params,
                              const OdGeTol& tol)
{
  params.clear();
  if (!pCurve)
    return false;
  if (asksItself(pCurve))
  {
    double param = 0.0;
    if (!ownParam(pCurve, point, param, tol))
      return false;
    params.append(param);
    return true;
  }
  // A cast to another class gives null and falls through to the next test. The typed pointer
  // selects the typed overload; passing pCurve itself would call this function again without end.
  if (const OdDbPolyline* pPolyline = OdDbPolyline::cast(pCurve).get())
    return GetDbObjectParamsByPoint(pPolyline, point, params, tol);
  if (const OdDb2dPolyline* pPolyline = OdDb2dPolyline::cast(pCurve).get())
    return GetDbObjectParamsByPoint(pPolyline, point, params, tol);
  if (const OdDb3dPolyline* pPolyline = OdDb3dPolyline::cast(pCurve).get())
    return GetDbObjectParamsByPoint(pPolyline, point, params, tol);
  if (const OdDbSpline* pSpline = OdDbSpline::cast(pCurve).get())
    return GetDbObjectParamsByPoint(pSpline, point, params, tol);
  return false;
}

bool GetSislObjectParamsByPoint(SISLCurve* pCurve, const OdGePoint3d& point, OdGeDoubleArray& params,
                                const OdGeTol& tol)
{
  const double coords[3] = {point.x, point.y, point.z};
  return sislPointParams(pCurve, coords, 3, params, tol);
}

bool GetSislObjectParamsByPoint(SISLCurve* pCurve, const OdGePoint2d& point, OdGeDoubleArray& params,
                                const OdGeTol& tol)
{
  const double coords[2] = {point.x, point.y};
  return sislPointParams(pCurve, coords, 2, params, tol);
}

bool GetPolylineSegmentByClosestPoint(const OdDbPolyline* pPolyline, const OdGePoint3d& point,
                                      GePolylineSegment3d& segment, int* pIndex, const OdGeTol& tol)
{
  return polylineSegment(pPolyline, point, segment, pIndex, tol);
}

bool GetPolylineSegmentByClosestPoint(const OdDb2dPolyline* pPolyline, const OdGePoint3d& point,
                                      GePolylineSegment3d& segment, int* pIndex, const OdGeTol& tol)
{
  return polylineSegment(pPolyline, point, segment, pIndex, tol);
}

bool GetPolylineSegmentByClosestPoint(const OdDb3dPolyline* pPolyline, const OdGePoint3d& point,
                                      GePolylineSegment3d& segment, int* pIndex, const OdGeTol& tol)
{
  return polylineSegment(pPolyline, point, segment, pIndex, tol);
}
} // namespace WyCurvesHelper
