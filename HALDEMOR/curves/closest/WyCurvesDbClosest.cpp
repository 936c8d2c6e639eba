/*
 * Answers nearest-point, parameter and first-derivative queries on database curves, and builds a
 * signed distance on top of them. Polylines are exploded into line and arc pieces, which the
 * nearest-point search and the derivative both walk; splines are copied into spline-library curves
 * and searched there. The signed distance chains the steps: find the curve's plane, project the
 * point, take the closest point, its parameter and the tangent there, then measure across that
 * tangent. Nothing is kept between calls, so each query makes its pieces or its copy afresh.
 */
#include "curves/closest/WyCurvesDbClosest.h"

#include <cmath>

#include <sisl.h>

#include "core/WySislAutoPtr.h"
#include "curves/explode/WyCurvesExplode.h"
#include "curves/closest/WyCurvesParamByPointPrivate.h"
#include "curves/closest/WyCurvesParamLength.h"
#include "curves/sisl/WyCurvesSisl.h"
#include "curves/sisl/WyCurvesSislEnds.h"
#include "db/entities/Db2dPolyline.h"
#include "db/entities/Db3dPolyline.h"
#include "db/core/DbDatabase.h"
#include "db/entities/DbPolyline.h"
#include "db/entities/DbSpline.h"
#include "ge/GePlane.h"
#include "root/OdAssert.h"
#include "root/OdError.h"

namespace WyCurvesHelper
{
namespace
{
typedef OdArray<GePolylineSegment3d> Pieces;

const double kTwoPi = 2.0 * M_PI;

// The nearest point of the pieces, the first of equally near ones; the
// start point when the vertices make no piece of any length.
void nearestOnPieces(const Pieces& pieces, const OdGePoint3d& point, const OdGePoint3d& start,
                     OdGePoint3d& closest, const OdGeTol& tol)
{
  closest = start;
  // Starting from the largest double lets the first piece replace the start point. The strict
  // comparison below then keeps the earlier piece where two meet at the nearest vertex.
  double best = 1.7976931348623157e308;
  for (const GePolylineSegment3d& piece : pieces)
  {
    const OdGePoint3d candidate = piece.m_kind == kSegmentArc ? piece.m_arc.closestPointTo(point, tol)
                                                              : piece.m_line.closestPointTo(point, tol);
    const double distance = candidate.distanceTo(point);
    if (distance < best)
    {
      best = distance;
      closest = candidate;
    }
  }
}

// The pieces in space as the closest-point and derivative queries walk
// them: degenerate ones dropped, each indexed by the vertex that starts it;
// empty when the explosion fails.
template <class Polyline>
Pieces piecesOf(const Polyline* pPolyline, const OdGeTol& tol)
{
  Pieces pieces;
  ExplodePolylineToGeCurves(pPolyline, pieces, tol, false, nullptr, kExplodeDefault | kExplodeDropDegenerate);
  return pieces;
}

// Spline fits run through their vertices on the straight frame, whatever
// the bulges say.
Pieces straightened(Pieces pieces)
{
  // The argument is a copy, so the arcs of the caller's pieces stay as they are. Index, bulge and
  // widths carry over to the chord, and only the shape changes.
  for (GePolylineSegment3d& piece : pieces)
    if (piece.m_kind == kSegmentArc)
      piece = GePolylineSegment3d(piece.m_index, OdGeLineSeg3d(piece.StartPoint(), piece.EndPoint()), piece.m_bulge,
                                  piece.m_startWidth, piece.m_endWidth);
  return pieces;
}

// The start point is fetched first because it is the answer when there are no pieces. If the curve
// cannot give it, the query fails and closest is left untouched.
bool nearestOnPolyline(const OdDbCurve* pPolyline, const Pieces& pieces, const OdGePoint3d& point,
                       OdGePoint3d& closest, const OdGeTol& tol)
{
  OdGePoint3d start;
  if (!pPolyline || pPolyline->getStartPoint(start) != eOk)
    return false;
  nearestOnPieces(pieces, point, start, closest, tol);
  return true;
}

// The pieces are made with the point tolerance only.
OdGeTol pieceTol(const OdGeTol& tol)
{
  return OdGeTol(tol.equalPoint(), tol.equalPoint());
}

// The nearest points; any status but 0 is a failure.
bool searchNearest(SISLCurve* pCurve, double* point, int dimension, const OdGeTol& tol, SislPointFinds& finds)
{
  int status = 0;
  // s1953 reports isolated nearest parameters and also whole stretches of the curve that are
  // equally near, so finds has to take both lists.
  s1953(pCurve, point, dimension, tol.equalPoint(), tol.equalPoint(), &finds.count, &finds.params.slot(),
        &finds.stretches.countSlot(), &finds.stretches.arraySlot(), &status);
  return status == 0;
}

// Hands searchNearest over as the search to run. The point must hold as many coordinates as
// dimension says.
bool sislClosestParams(SISLCurve* pCurve, const double* point, int dimension, OdGeDoubleArray& params,
                       const OdGeTol& tol)
{
  return FindSislPointParams(pCurve, point, dimension, tol, searchNearest, true, params);
}

// Looked up by m_index and not by array position, because dropped pieces leave gaps: if segment 1
// of three is degenerate, the array holds segments 0 and 2, and segment 2 sits at position 1. Null
// means the segment was dropped, or the index is out of range.
const GePolylineSegment3d* pieceOfSegment(const Pieces& pieces, int index)
{
  for (const GePolylineSegment3d& piece : pieces)
    if (piece.m_index == index)
      return &piece;
  return nullptr;
}

// d/df of the piece at the fraction f: by the angle on an arc.
OdGeVector3d pieceDeriv(const GePolylineSegment3d& piece, double fraction)
{
  // A line's derivative is the same at every fraction: the whole vector from start to end.
  if (piece.m_kind == kSegmentLine)
    return piece.m_line.endPoint() - piece.m_line.startPoint();
  OdGeVector3dArray derivs;
  // The fraction is scaled to the arc's own parameter: half way along an arc from 0 to pi/2
  // evaluates at pi/4. The result is the derivative by angle, so its length is not comparable with
  // that of a line piece.
  piece.m_arc.evalPoint(piece.m_arc.startAng() + fraction * GetGeObjectParamLen(piece.m_arc), 1, derivs);
  return derivs.isEmpty() ? OdGeVector3d() : derivs[0];
}

// Of the two segments meeting at a vertex, the previous one when the query
// point lies on its side, measured about the normal.
bool takesPreviousSegment(const OdGeVector3d& toPoint, const OdGeVector3d& previous, const OdGeVector3d& current,
                          const OdGeVector3d& normal)
{
  // Both angles run from the query direction, one to the arm back along the previous segment and
  // one to the arm along the current one. The tests pick the arm with the smaller unsigned angle,
  // and a tie goes to the current segment. Example about +Z: arriving along +X and leaving along
  // +Y, the arms point to 180 and 90 degrees. A query direction at 280 gives a1 = 260 and a2 =
  // 170; 360 - 260 = 100 is below 170, so the previous segment is taken.
  const double a1 = toPoint.angleTo(-previous, normal);
  const double a2 = toPoint.angleTo(current, normal);
  if (a1 < a2)
    return kTwoPi - a2 > a1;
  return kTwoPi - a1 < a2;
}

// Relies on the polyline parameter advancing by one per segment: the whole part names the segment
// and the rest is the fraction along it. Fails for a parameter outside the range and for a segment
// that was dropped as degenerate, leaving deriv untouched.
bool derivOnPieces(const Pieces& pieces, const OdGeVector3d& normal, double start, double end,
                   const OdGePoint3d& point, const OdGePoint3d& closest, double param, OdGeVector3d& deriv)
{
  if (param < start || param > end || pieces.isEmpty())
    return false;
  // The end parameter is the number of segments; at the last vertex the
  // last segment is taken at its end.
  const int segments = static_cast<int>(std::lround(end));
  // With four segments, 2.25 gives segment 2 at fraction 0.25, while 4.0 is held to segment 3 at
  // fraction 1.
  const int index = std::min(static_cast<int>(std::floor(param)), segments - 1);
  const GePolylineSegment3d* pPiece = pieceOfSegment(pieces, index);
  if (!pPiece)
    return false;
  OdGeVector3d current = pieceDeriv(*pPiece, param - index);
  const OdGePoint3d vertex = pPiece->StartPoint();
  const GePolylineSegment3d* pPrevious = index > 0 ? pieceOfSegment(pieces, index - 1) : nullptr;
  // At an inner vertex the tangent has two values, and the query point decides between them. That
  // needs a previous piece that was not dropped and a query point away from the vertex, since
  // otherwise there is no direction to compare.
  if (pPrevious && param != start && closest.isEqualTo(vertex) && point.distanceTo(vertex) > 1e-10)
  {
    const OdGeVector3d previous = pieceDeriv(*pPrevious, 1.0);
    if (takesPreviousSegment(point - vertex, previous, current, normal))
      current = previous;
  }
  deriv = current;
  return true;
}

template <class Polyline>
bool polylineDeriv(const Polyline* pPolyline, const Pieces& pieces, const OdGeVector3d& normal,
                   const OdGePoint3d& point, const OdGePoint3d& closest, double param, OdGeVector3d& deriv)
{
  // The range comes from the polyline itself, not from the pieces, whose count falls short when
  // degenerate ones are dropped.
  double start = 0.0;
  double end = 0.0;
  return pPolyline->getStartParam(start) == eOk && pPolyline->getEndParam(end) == eOk &&
         derivOnPieces(pieces, normal, start, end, point, closest, param, deriv);
}

// The normal of the plane the pieces span (Newell's sum); +Z for pieces on
// one line.
OdGeVector3d normalOf(const Pieces& pieces)
{
  OdGeVector3d normal;
  for (const GePolylineSegment3d& piece : pieces)
  {
    const OdGePoint3d a = piece.StartPoint();
    const OdGePoint3d b = piece.EndPoint();
    normal += OdGeVector3d((a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y));
  }
  return normal.isZeroLength() ? OdGeVector3d::kZAxis : normal.normal();
}
} // namespace

// Bulges count only for simple and curve-fitted polylines; the other types are searched along
// their chords. The unnamed last argument has no effect.
bool GetClosestPointTo(const OdDb2dPolyline* pPolyline, const OdGePoint3d& point, OdGePoint3d& closest,
                       const OdGeTol& tol, bool)
{
  if (!pPolyline)
    return false;
  const OdDb::Poly2dType type = pPolyline->polyType();
  const Pieces pieces = piecesOf(pPolyline, pieceTol(tol));
  const bool arcs = type == OdDb::k2dSimplePoly || type == OdDb::k2dFitCurvePoly;
  return nearestOnPolyline(pPolyline, arcs ? pieces : straightened(pieces), point, closest, tol);
}

bool GetClosestPointTo(const OdDb3dPolyline* pPolyline, const OdGePoint3d& point, OdGePoint3d& closest,
                       const OdGeTol& tol, bool)
{
  return pPolyline && nearestOnPolyline(pPolyline, piecesOf(pPolyline, pieceTol(tol)), point, closest, tol);
}

// The point has three coordinates, so a library curve of another dimension is refused before the
// search. The copy lives until the call returns.
bool GetClosestPointTo(const OdDbSpline* pSpline, const OdGePoint3d& point, double& param, const OdGeTol& tol,
                       OdGePoint3d* pClosest)
{
  const SislSplineCopy spline(pSpline);
  return spline.curve() && spline.curve()->idim == 3 &&
         GetClosestPointTo(spline.curve(), point, param, tol, false, pClosest);
}

bool GetClosestPointsTo(const OdDbSpline* pSpline, const OdGePoint3d& point, OdGeDoubleArray& params,
                        const OdGeTol& tol)
{
  const SislSplineCopy spline(pSpline);
  return spline.curve() && GetClosestPointsTo(spline.curve(), point, params, tol);
}

bool GetClosestPointsTo(SISLCurve* pCurve, const OdGePoint3d& point, OdGeDoubleArray& params, const OdGeTol& tol)
{
  const double coords[3] = {point.x, point.y, point.z};
  return sislClosestParams(pCurve, coords, 3, params, tol);
}

bool GetClosestPointsTo(SISLCurve* pCurve, const OdGePoint2d& point, OdGeDoubleArray& params, const OdGeTol& tol)
{
  const double coords[2] = {point.x, point.y};
  return sislClosestParams(pCurve, coords, 2, params, tol);
}

// Scans the whole list, which need not be sorted. On a tie the earlier entry wins: for {1, 3} and
// the value 2 the index is 0. An empty list throws and does not return false, so callers must
// check for it first.
bool GetNearestParam(const OdGeDoubleArray& params, double value, int& index)
{
  if (params.isEmpty())
  {
    ODA_FAIL();
    throw OdError_InvalidIndex();
  }
  index = 0;
  for (unsigned int i = 1; i < params.size(); ++i)
    if (std::abs(params[i] - value) < std::abs(params[index] - value))
      index = static_cast<int>(i);
  return true;
}

// Returns 0 with the signed distance, positive to the left of the curve's direction as seen with
// the plane's normal pointing at the viewer. It returns -1 on failure, and also when the distance
// is within 1e-10 of zero and so has no side; distance has been written in that last case.
int GetSignedDistance(const OdGePoint3d& point, const OdDbCurve* pCurve, const OdGeVector3d& direction,
                      double& distance)
{
  OdGePlane plane;
  OdDb::Planarity planarity = OdDb::kNonPlanar;
  if (!pCurve || pCurve->getPlane(plane, planarity) != eOk)
    return -1;
  if (planarity == OdDb::kLinear)
    if (const OdDbDatabase* pDb = pCurve->database())
    {
      // A line lies in many planes: take the one the user works in.
      const OdGePoint3d origin = plane.pointOnPlane();
      OdGeVector3d tangent;
      if (pCurve->getFirstDeriv(origin, tangent) != eOk)
        return -1;
      const OdGeVector3d ucsNormal = pDb->getUCSXDIR().crossProduct(pDb->getUCSYDIR());
      // The plane's normal becomes the part of the UCS normal perpendicular to the line: for a
      // line along +X and a UCS normal of +Z, the second axis is +Y and the normal +Z. This fixes
      // which side counts as positive.
      plane.set(origin, tangent, ucsNormal.crossProduct(tangent));
    }
  const OdGePoint3d projected = point.project(plane, direction);
  OdGePoint3d closest;
  if (pCurve->getClosestPointTo(projected, plane.normal(), closest, false) != eOk)
    return -1;
  double param = 0.0;
  // If the curve gives no parameter for the closest point, the tangent is taken at the start
  // parameter.
  if (pCurve->getParamAtPoint(closest, param) != eOk)
    pCurve->getStartParam(param);
  OdGeVector3d deriv;
  // The projected point is passed, not the original, so that the choice between two segments at a
  // vertex is made within the curve's plane.
  if (!GetFirstDeriv(pCurve, projected, closest, param, deriv))
    return -1;
  // The tangent must have unit length before the dot product, or the distance would scale with the
  // curve's parametrisation. For a line along +X with normal +Z it turns to +Y, so a point at (2,
  // -3) whose closest point is (2, 0) gives -3. Where the closest point is an end or a corner,
  // this is only the part across the tangent, not the full distance.
  deriv.normalize(OdGeContext::gTol);
  deriv.rotateBy(1.5707963267948966, plane.normal());
  distance = (projected - closest).dotProduct(deriv);
  return std::abs(distance) > 1e-10 ? 0 : -1;
}

// Polylines take the query point and its closest point as well, because at a vertex the parameter
// alone does not settle the tangent. Splines and all other curves go by the parameter alone. The
// raw pointers outlive the smart pointers that cast returns only through the caller's own hold on
// pCurve.
bool GetFirstDeriv(const OdDbCurve* pCurve, const OdGePoint3d& point, const OdGePoint3d& closest, double param,
                   OdGeVector3d& deriv)
{
  if (!pCurve)
    return false;
  if (const OdDbPolyline* pPolyline = OdDbPolyline::cast(pCurve).get())
    return GetFirstDeriv(pPolyline, point, closest, param, deriv);
  if (const OdDb2dPolyline* pPolyline = OdDb2dPolyline::cast(pCurve).get())
    return GetFirstDeriv(pPolyline, point, closest, param, deriv);
  if (const OdDb3dPolyline* pPolyline = OdDb3dPolyline::cast(pCurve).get())
    return GetFirstDeriv(pPolyline, point, closest, param, deriv);
  if (const OdDbSpline* pSpline = OdDbSpline::cast(pCurve).get())
    return GetFirstDeriv(pSpline, param, deriv);
  return pCurve->getFirstDeriv(param, deriv) == eOk;
}

bool GetFirstDeriv(const OdDbPolyline* pPolyline, const OdGePoint3d& point, const OdGePoint3d& closest,
                   double param, OdGeVector3d& deriv)
{
  return pPolyline && polylineDeriv(pPolyline, piecesOf(pPolyline, OdGeContext::gTol),
                                    pPolyline->normal(), point, closest, param, deriv);
}

bool GetFirstDeriv(const OdDb2dPolyline* pPolyline, const OdGePoint3d& point, const OdGePoint3d& closest,
                   double param, OdGeVector3d& deriv)
{
  return pPolyline && polylineDeriv(pPolyline, piecesOf(pPolyline, OdGeContext::gTol),
                                    pPolyline->normal(), point, closest, param, deriv);
}

bool GetFirstDeriv(const OdDb3dPolyline* pPolyline, const OdGePoint3d& point, const OdGePoint3d& closest,
                   double param, OdGeVector3d& deriv)
{
  if (!pPolyline)
    return false;
  // The pieces are made once and serve twice: the normal is worked out from them, and then the
  // derivative is taken on them.
  const Pieces pieces = piecesOf(pPolyline, OdGeContext::gTol);
  return polylineDeriv(pPolyline, pieces, normalOf(pieces), point, closest, param, deriv);
}
} // namespace WyCurvesHelper
