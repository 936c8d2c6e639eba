/*
 * Turns curves and contours into lightweight polylines and edits such polylines: cleaning,
 * dividing, closing, moving the start vertex and testing the joints. A piece goes by the index of
 * its start vertex, which also holds its bulge, the tangent of a quarter of its sweep, positive
 * when counter-clockwise; edits must keep vertices and bulges paired. setStartPointPolyline
 * depends on the index that dividePolyline hands back. getNormalizedPolyline works through a 2D
 * contour and returns to world space before normalizing.
 */
#include "regions/polyline/WyCurvesPolyline.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <memory>

#include "curves/geometry/WyCurvesAngles.h"
#include "curves/geometry/WyCurvesNormalize.h"
#include "curves/geometry/WyPlineEx.h"
#include "db/entities/Db2dPolyline.h"
#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbLine.h"
#include "documents/utils/WyGeomUtils.h"
#include "fm/FMContour2D.h"
#include "fm/FMSegment2D.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeLineSeg2d.h"
#include "ge/GeLineSeg3d.h"
#include "ge/GeMatrix3d.h"
#include "regions/curves/WyCurvesBasics.h"
#include "regions/curves/WyCurvesJoints.h"
#include "regions/curves/WyCurvesSplit.h"

namespace
{
typedef OdSmartPtr<OdDbCurve> CurvePtr;

// Bulges up to this size count as straight; the centre formula divides by the bulge and cannot
// take 0.
constexpr double kStraight = 1e-10;
// Measured in the polyline's parameter, where one piece spans 1, not in length.
constexpr double kOnVertex = 1e-7;
constexpr double kTwoPi = 6.283185307179586;

bool straight(double bulge)
{
  return std::fabs(bulge) <= kStraight;
}

OdGePoint2d flat(const OdGePoint3d& p)
{
  return OdGePoint2d(p.x, p.y);
}

// The signed sweep of the arc from a to b of the bulge that runs through p,
// measured from a to p.
double sweepTo(const OdGePoint2d& a, const OdGePoint2d& b, double bulge, const OdGePoint2d& p)
{
  const OdGeVector2d chord = b - a;
  // The centre lies on the perpendicular through the chord's midpoint. For a (0, 0), b (2, 0) and
  // bulge 1 the factor is 0 and the centre is (1, 0).
  const OdGePoint2d centre = a + chord * 0.5 + OdGeVector2d(-chord.y, chord.x) * ((1.0 / bulge - bulge) / 4.0);
  const OdGeVector2d from = a - centre, to = p - centre;
  double angle = std::atan2(from.x * to.y - from.y * to.x, from.x * to.x + from.y * to.y);
  // atan2 reaches half a turn either way, so longer sweeps come out with the wrong sign. A point
  // 225 degrees along a counter-clockwise arc gives -135, and adding 360 restores it.
  if (bulge > 0 && angle < 0)
    angle += kTwoPi;
  else if (bulge < 0 && angle > 0)
    angle -= kTwoPi;
  return angle;
}

// Piece i's end vertex.
unsigned endOf(const OdDbPolyline& polyline, unsigned i)
{
  // The last vertex wraps to 0. An open polyline has no piece there, which hasPiece tells.
  return (i + 1) % polyline.numVerts();
}

bool pieceIsPoint(const OdDbPolyline& polyline, unsigned i, const OdGeTol& tol)
{
  OdGePoint2d a, b;
  polyline.getPointAt(i, a);
  polyline.getPointAt(endOf(polyline, i), b);
  // The bulge is ignored, so an arc whose ends coincide counts as a point too.
  return a.isEqualTo(b, tol);
}

bool hasPiece(const OdDbPolyline& polyline, unsigned j)
{
  // With 4 vertices, the last piece is 3 when closed and 2 when open.
  return j + (polyline.isClosed() ? 0 : 1) < polyline.numVerts();
}

OdGeVector2d directionOf(const OdDbPolyline& polyline, unsigned i)
{
  OdGePoint2d a, b;
  polyline.getPointAt(i, a);
  polyline.getPointAt(endOf(polyline, i), b);
  return b - a;
}

OdGePoint2d centreOf(const OdDbPolyline& polyline, unsigned i)
{
  OdGePoint2d a, b;
  polyline.getPointAt(i, a);
  polyline.getPointAt(endOf(polyline, i), b);
  const OdGeVector2d chord = b - a;
  const double bulge = polyline.getBulgeAt(i);
  return a + chord * 0.5 + OdGeVector2d(-chord.y, chord.x) * ((1.0 / bulge - bulge) / 4.0);
}

// One step of the pass at piece i; true when a vertex went.
bool cleanAt(OdDbPolyline& polyline, unsigned i, const OdGeTol& tol)
{
  if (pieceIsPoint(polyline, i, tol))
  {
    // The point piece's bulge goes with its start vertex; the next piece keeps its own, as its
    // vertex moves down to i.
    polyline.removeVertexAt(i);
    return true;
  }
  const unsigned j = i + 1;
  if (!hasPiece(polyline, j))
    return false;
  const double bi = polyline.getBulgeAt(i), bj = polyline.getBulgeAt(j);
  if (straight(bi))
  {
    if (!straight(bj))
      return false;
    if (!pieceIsPoint(polyline, j, tol) && !directionOf(polyline, i).isParallelTo(directionOf(polyline, j), tol))
      return false;
    // Without vertex j, piece i runs on to the end of piece j.
    polyline.removeVertexAt(j);
    return true;
  }
  if (std::fabs(bi - bj) > kStraight)
    return false;
  if (pieceIsPoint(polyline, j, tol))
  {
    polyline.removeVertexAt(j);
    return true;
  }
  // Two arcs of one circle become one, unless they make the whole circle.
  const double sweep = 4.0 * (std::atan(bi) + std::atan(bj));
  if (!centreOf(polyline, i).isEqualTo(centreOf(polyline, j), tol) || std::fabs(sweep) >= kTwoPi - 1e-9)
    return false;
  // Two quarter arcs of bulge 0.4142 sweep 90 + 90 = 180 degrees and become one of bulge tan(45) =
  // 1. Two halves would need tan(90), which has no finite value, hence the limit above.
  polyline.setBulgeAt(i, std::tan(sweep / 4.0));
  polyline.removeVertexAt(j);
  return true;
}

bool cleanPass(OdDbPolyline& polyline, const OdGeTol& tol)
{
  bool removed = false;
  // The count is read again each time because vertices go, and i + 1 avoids the unsigned wrap of
  // numVerts() - 1 at 0. cleanAt must stand before ||, or the first removal would keep it from
  // running for the rest of the pass.
  for (unsigned i = 0; i + 1 < polyline.numVerts(); ++i)
    removed = cleanAt(polyline, i, tol) || removed;
  return removed;
}

// The copy turned round: the contour's own curve is never changed.
CurvePtr reversedCopy(const CurvePtr& curve)
{
  const CurvePtr copy = OdDbCurve::cast(curve->clone().get());
  copy->reverseCurve();
  return copy;
}

// The contour's curves with each circle split into halves, the second
// halves at the end.
std::list<CurvePtr> openedCurves(const WyContour& contour)
{
  std::list<CurvePtr> curves(contour.curves.begin(), contour.curves.end());
  std::list<CurvePtr> seconds;
  for (CurvePtr& curve : curves)
  {
    // Null entries stay in the list; createPolylineFromWyContour removes them.
    if (curve.isNull() || !curve->isKindOf(OdDbCircle::desc()))
      continue;
    double start = 0.0, end = 0.0;
    OdGePoint3d middle;
    curve->getStartParam(start);
    curve->getEndParam(end);
    CurvePtr first, second;
    // No finite bulge expresses a full turn, so the circle is cut at its middle parameter. If that
    // fails, it stays whole.
    if (curve->getPointAtParam(0.5 * (start + end), middle) == eOk &&
        WyCurves::splitCurve(curve, middle, first, second, 1e-6))
    {
      curve = first;
      seconds.push_back(second);
    }
  }
  curves.splice(curves.end(), seconds);
  return curves;
}

double bulgeOf(const CurvePtr& curve, bool negate)
{
  // Other curves become straight pieces between their ends.
  if (!curve->isKindOf(OdDbArc::desc()))
    return 0.0;
  OdGeCurve3d* pGe = nullptr;
  if (curve->getOdGeCurve(pGe, OdGeContext::gTol) != eOk || !pGe)
    return 0.0;
  // The curve from getOdGeCurve belongs to the caller, so it is released here on return.
  const std::unique_ptr<OdGeCurve3d> owned(pGe);
  return pGe->type() == OdGe::kCircArc3d
           ? WyCurvesHelper::GetBulgeAngle(*static_cast<const OdGeCircArc3d*>(pGe), negate)
           : 0.0;
}

std::unique_ptr<OdGeCurve3d> geCurveOf(const OdRxObjectPtr& piece)
{
  const OdDbCurve* pCurve = OdDbCurve::cast(piece.get()).get();
  // Null marks a piece that isSmooth does not compare; otherwise the caller owns the result.
  if (!pCurve || !(pCurve->isKindOf(OdDbLine::desc()) || pCurve->isKindOf(OdDbArc::desc())))
    return nullptr;
  OdGeCurve3d* pGe = nullptr;
  if (pCurve->getOdGeCurve(pGe, OdGeContext::gTol) != eOk)
    return nullptr;
  return std::unique_ptr<OdGeCurve3d>(pGe);
}
typedef std::pair<OdSmartPtr<OdDbPolyline>, OdGeMatrix3d> Normalized;

constexpr unsigned kConversionFailed = 0x1000;

// The contour of a lightweight or 2D polyline; false for other curves.
bool contourOf(const CurvePtr& curve, FacetModeler::Contour2D& contour, OdGeMatrix3d& planeToWorld,
               unsigned& result)
{
  // The return value tells whether the curve's type is handled; whether the conversion worked is
  // left in result.
  if (const OdDbPolyline* pPolyline = OdDbPolyline::cast(curve.get()).get())
    result = WyPlineEx::convertToAECGe(pPolyline, contour, &planeToWorld, 0);
  else if (const OdDb2dPolyline* p2d = OdDb2dPolyline::cast(curve.get()).get())
    result = WyPlineEx::convertToAECGe(p2d, contour, &planeToWorld, 0);
  else
    return false;
  return true;
}

// Arcs of bulge at most 0.1 that stray at most 1e-6 from their chord become
// straight; true when one did.
bool straightenFlatArcs(FacetModeler::Contour2D& contour)
{
  bool changed = false;
  for (OdUInt32 i = 0; i < contour.numSegments(); ++i)
  {
    FacetModeler::Segment2D segment;
    double bulge = 0.0;
    // An arc rises bulge times half its chord: bulge 0.1 over a chord of 1e-5 gives 5e-7 and is
    // straightened, over a chord of 1 it gives 0.05 and stays.
    if (contour.getBulgeAt(i, bulge) != FacetModeler::erOk || bulge == 0.0 || std::fabs(bulge) > 0.1 ||
        contour.getSegmentAt(i, segment) != FacetModeler::erOk || std::fabs(segment.deviation()) > 1e-6)
      continue;
    contour.setBulgeAt(i, 0.0);
    changed = true;
  }
  return changed;
}

Normalized normalizedInPlace(const OdDbPolylinePtr& polyline)
{
  OdGeMatrix3d move;
  WyCurvesHelper::GetNormalizedEntity(OdDbObjectPtr(polyline), move);
  return {polyline, move};
}
} // namespace

std::pair<OdSmartPtr<OdDbPolyline>, OdGeMatrix3d> WyCurves::getNormalizedPolyline(OdSmartPtr<OdDbCurve> curve)
{
  const OdDbPolylinePtr lightweight = OdDbPolyline::cast(curve.get());
  FacetModeler::Contour2D contour;
  OdGeMatrix3d planeToWorld;
  unsigned result = 0;
  if (!contourOf(curve, contour, planeToWorld, result))
    return {OdDbPolylinePtr(), OdGeMatrix3d::kIdentity};
  // lightweight is null for a 2D polyline, so that case returns null; otherwise the caller's own
  // polyline comes back.
  if (result >= kConversionFailed)
    return {lightweight, OdGeMatrix3d::kIdentity};
  const OdUInt32 before = contour.numVerts();
  contour.deleteCoincident(OdGeTol(1e-6, 1e-6));
  const bool straightened = straightenFlatArcs(contour);
  // With nothing to clean, the caller's own polyline is passed on, not a copy. A 2D polyline is
  // rebuilt in any case.
  if (contour.numVerts() == before && !straightened && lightweight.get())
    return normalizedInPlace(lightweight);
  OdDbPolylinePtr rebuilt;
  if (WyPlineEx::convertToDb(contour, rebuilt, nullptr, 0) >= kConversionFailed || rebuilt.isNull())
  {
    // A 2D polyline has no lightweight copy to fall back on.
    if (lightweight.isNull())
      return {OdDbPolylinePtr(), OdGeMatrix3d::kIdentity};
    return {OdDbPolyline::cast(lightweight->clone().get()), OdGeMatrix3d::kIdentity};
  }
  // The contour is in plane coordinates, so the rebuilt polyline must return to world space before
  // it is normalized.
  rebuilt->transformBy(planeToWorld);
  return normalizedInPlace(rebuilt);
}

bool WyCurves::dividePolyline(OdSmartPtr<OdDbPolyline>& polyline, const OdGePoint3d& point, int& index)
{
  if (polyline.isNull())
    return false;
  // Stays -1 when the point has no parameter on the polyline.
  index = -1;
  double param = 0.0;
  if (polyline->getParamAtPoint(point, param) != eOk)
    return false;
  const unsigned n = polyline->numVerts();
  // The whole part of the parameter names the piece: 2.4 lies in piece 2.
  const unsigned i = static_cast<unsigned>(std::floor(param));
  index = static_cast<int>(i);
  if (param - i <= kOnVertex)
  {
    // Nothing is added on a vertex, and index names the piece before it, so index + 1 leads to the
    // point's vertex in both outcomes, wrapping at the end. With 4 vertices, parameter 2 gives 1
    // and parameter 0 gives 3; adding n keeps the unsigned value from wrapping below 0.
    index = static_cast<int>((i + n - 1) % n);
    return false;
  }
  OdGeCircArc3d arc;
  OdGeLineSeg3d line;
  bool isArc = false, isLine = false;
  CWyGeomUtils::GetSegmentAtPoint(CurvePtr(polyline), point, arc, line, isArc, isLine);
  // Bulge and ends are read before the insertion, which shifts the later indices.
  const double bulge = polyline->getBulgeAt(i);
  OdGePoint2d a, b;
  polyline->getPointAt(i, a);
  polyline->getPointAt(endOf(*polyline, i), b);
  polyline->addVertexAt(i + 1, flat(point));
  if (isArc && !straight(bulge))
  {
    // The sweep is shared between the two pieces so that both stay on the old arc. A half circle,
    // bulge 1, cut in its middle gives bulge 0.4142 twice.
    const double whole = 4.0 * std::atan(bulge);
    const double first = sweepTo(a, b, bulge, flat(point));
    polyline->setBulgeAt(i, std::tan(first / 4.0));
    polyline->setBulgeAt(i + 1, std::tan((whole - first) / 4.0));
  }
  return true;
}

bool WyCurves::setStartPointPolyline(OdSmartPtr<OdDbPolyline>& polyline, const OdGePoint3d& point)
{
  if (polyline.isNull() || !polyline->isClosed())
    return false;
  int k = -1;
  // The result is not tested, since false also means that the point is already a vertex. If k
  // stays -1, the order below starts at vertex 0 as before.
  dividePolyline(polyline, point, k);
  // Copied after the division, to include a new vertex, and before reset discards the vertices.
  const OdDbPolylinePtr copy = OdDbPolyline::cast(polyline->clone().get());
  const unsigned n = copy->numVerts();
  polyline->reset(false, n);
  for (unsigned j = 0; j < n; ++j)
  {
    // With 4 vertices and a point inside piece 1, k is 1 and n becomes 5, so the order is 2, 3, 4,
    // 0, 1.
    const unsigned from = (static_cast<unsigned>(k + 1) + j) % n;
    OdGePoint3d p;
    copy->getPointAt(from, p);
    polyline->addVertexAt(j, flat(p), 0.0);
    polyline->setBulgeAt(j, copy->getBulgeAt(from));
  }
  polyline->setClosed(true);
  return true;
}

bool WyCurves::removeEqualOrCoincidentelems(OdSmartPtr<OdDbPolyline>& polyline, const OdGeTol& tol)
{
  if (polyline.isNull())
    return false;
  // A removal can bring pieces together that merge in turn, so passes repeat. Each true result
  // means at least one vertex fewer, which ends the loop.
  while (cleanPass(*polyline, tol))
  {
  }
  return true;
}

bool WyCurves::closePolylineWithStartEqualEndpoint(OdSmartPtr<OdDbCurve> curve, OdGeTol tol)
{
  if (curve.isNull() || curve->isClosed())
    return false;
  OdGePoint3d start, end;
  if (curve->getStartPoint(start) != eOk || curve->getEndPoint(end) != eOk || !start.isEqualTo(end, tol))
    return false;
  if (OdDbPolyline* pPolyline = OdDbPolyline::cast(curve.get()).get())
  {
    // The end vertex is kept, so the closing piece joins two vertices that coincide within tol.
    pPolyline->setClosed(true);
    return true;
  }
  if (OdDb2dPolyline* pPolyline = OdDb2dPolyline::cast(curve.get()).get())
  {
    pPolyline->makeClosed();
    return true;
  }
  return false;
}

void WyCurves::removeDegenerateCurves(WyContour& contour, double tol)
{
  // An empty entry has length 0; one that cannot be measured the largest.
  auto degenerate = [tol](const OdSmartPtr<OdDbCurve>& curve) {
    const double length = getLength(curve);
    return length >= -tol && length <= tol;
  };
  // The remaining curves keep their order, on which createPolylineFromWyContour relies.
  contour.curves.erase(std::remove_if(contour.curves.begin(), contour.curves.end(), degenerate),
                       contour.curves.end());
}

void WyCurves::createPolylineFromWyContour(WyContour& contour, bool negate, OdSmartPtr<OdDbPolyline>& result)
{
  result = OdDbPolylinePtr();
  std::list<CurvePtr> curves = openedCurves(contour);
  // Must precede the loop, which dereferences each entry.
  curves.remove(CurvePtr());
  if (curves.empty())
    return;
  // A contour without a normal lies in the world XY plane.
  const OdGeVector3d normal = contour.normal.isZeroLength() ? OdGeVector3d::kZAxis : contour.normal;
  const OdGeMatrix3d toPlane = OdGeMatrix3d::worldToPlane(normal);
  result = OdDbPolyline::createObject();
  result->setNormal(normal);
  const OdGeTol joint(1e-5, 1e-5);
  OdGePoint3d previousEnd, firstStart;
  unsigned i = 0;
  for (CurvePtr curve : curves)
  {
    OdGePoint3d start;
    curve->getStartPoint(start);
    if (i > 0 && !start.isEqualTo(previousEnd, joint))
    {
      // After (0, 0)-(1, 0), a curve (1, 1)-(1, 0) does not start at the joint, so its copy is
      // turned to run (1, 0)-(1, 1). The vertex is taken from the previous end.
      curve = reversedCopy(curve);
      start = previousEnd;
    }
    if (i == 0)
      firstStart = start;
    curve->getEndPoint(previousEnd);
    // Each curve adds its start vertex and bulge; the last end is not added, because closing leads
    // back to vertex 0.
    result->addVertexAt(i++, flat(OdGePoint3d(start).transformBy(toPlane)), bulgeOf(curve, negate));
  }
  // flat drops the height along the normal, and the elevation restores it: normal (0, 0, 1) and
  // first start (1, 2, 5) give 5.
  result->setElevation(normal.dotProduct(firstStart.asVector()));
  result->setClosed(true);
}

bool WyCurves::isSmooth(const OdSmartPtr<OdDbPolyline>& polyline)
{
  if (polyline.isNull())
    return false;
  OdRxObjectPtrArray pieces;
  polyline->explodeGeometry(pieces);
  const unsigned n = pieces.size();
  if (n < 2)
    return true;
  // Closed polylines also compare the last piece with the first: 4 pieces make 4 joints, or 3 when
  // open.
  const unsigned pairs = polyline->isClosed() ? n : n - 1;
  for (unsigned k = 0; k < pairs; ++k)
  {
    const std::unique_ptr<OdGeCurve3d> first = geCurveOf(pieces[k]), second = geCurveOf(pieces[(k + 1) % n]);
    // A joint is passed over when geCurveOf has no curve for one of its pieces.
    if (first && second && !connectSmooth(first.get(), second.get(), -1))
      return false;
  }
  return true;
}
