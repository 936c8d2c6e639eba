#include "curves/geometry/WyCurvesSelfIntersect.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/WySislAutoPtr.h"
#include "curves/explode/WyCurvesExplode.h"
#include "curves/sisl/WyCurvesSisl.h"
#include "curves/closest/WyCurvesProjectVertices.h"
#include "documents/utils/WyCurvesPolylineConvert.h"
#include "db/entities/DbPolyline.h"
#include "db/entities/DbSpline.h"
#include "ext/GeExtAngle.h"
#include "ext/GeExtArc.h"
#include "fm/FMContour2D.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeLine3d.h"
#include "ge/GeLineSeg3d.h"
#include "ge/GeMatrix3d.h"
#include "ge/GePlane.h"

namespace WyCurvesHelper
{
namespace
{
constexpr double kStraightBulge = 1e-10;
constexpr double kRadiusTol = 1e-10;
constexpr double kTwoPi = 6.283185307179586;

bool isStraight(double bulge)
{
  return std::fabs(bulge) <= kStraightBulge;
}

// A piece of the explosion, straight when its bulge is next to nothing.
struct Piece
{
  bool arc;
  OdGeCircArc3d arcGeom;
  OdGeLineSeg3d line;
};

// The pieces of the polyline in space, the closing one included.
std::vector<Piece> piecesOf(const OdDbPolyline& polyline)
{
  GePolylineSegment3dArray segments;
  ExplodePolylineToGeCurves(&polyline, segments, OdGeContext::gTol);
  std::vector<Piece> pieces;
  pieces.reserve(segments.size());
  for (const GePolylineSegment3d& segment : segments)
  {
    const bool arc = segment.m_kind == kSegmentArc && !isStraight(segment.m_bulge);
    pieces.push_back(Piece{arc, segment.m_arc, OdGeLineSeg3d(segment.StartPoint(), segment.EndPoint())});
  }
  return pieces;
}

// A planar 3D polyline in the frame of its plane; null when it is not
// planar.
OdSmartPtr<OdDbPolyline> lightweightOf(const OdDb3dPolyline& source)
{
  OdGePlane plane;
  OdDb::Planarity planarity = OdDb::kNonPlanar;
  if (source.getPlane(plane, planarity) != eOk || planarity == OdDb::kNonPlanar)
    return OdSmartPtr<OdDbPolyline>();
  const OdGeMatrix3d toPlane = OdGeMatrix3d::worldToPlane(plane.normal());
  OdSmartPtr<OdDbPolyline> pResult = OdDbPolyline::createObject();
  pResult->setNormal(plane.normal());
  pResult->setElevation((toPlane * plane.pointOnPlane()).z);
  VisitShapeVertices<OdDb3dPolylineVertex>(source.vertexIterator(), [&](const OdDb3dPolylineVertex& v) {
    const OdGePoint3d p = toPlane * v.position();
    pResult->addVertexAt(pResult->numVerts(), OdGePoint2d(p.x, p.y));
    return true;
  });
  pResult->setClosed(source.isClosed());
  return pResult;
}

void addDistinct(OdGePoint3dArray& points, const OdGePoint3d& point)
{
  for (const OdGePoint3d& known : points)
    if (known.isEqualTo(point, OdGeContext::gTol))
      return;
  points.append(point);
}

// Whether the test answers true for some piece, tried in order.
template <class Test>
bool anyPiece(const OdDbPolyline& polyline, Test test)
{
  const std::vector<Piece> pieces = piecesOf(polyline);
  return std::any_of(pieces.begin(), pieces.end(), test);
}

double sweepOf(const OdGeCircArc3d& arc)
{
  double sweep = 0.0;
  geGetArcAngle(arc, sweep);
  return sweep;
}

// The angle of the point about the arc's centre, counter-clockwise from its
// start about its normal, in [0, 2pi).
double angleFromStart(const OdGeCircArc3d& arc, const OdGePoint3d& point)
{
  const OdGeVector3d x = arc.refVec().normal(), y = arc.normal().normal().crossProduct(x);
  const OdGeVector3d v = point - arc.center();
  double angle = std::atan2(v.dotProduct(y), v.dotProduct(x)) - arc.startAng();
  angle = std::fmod(angle, kTwoPi);
  return angle < 0.0 ? angle + kTwoPi : angle;
}

// An angle in [0, 2pi) that lies within eps below a full turn counts as 0.
double snapTurn(double angle, double eps)
{
  return angle > kTwoPi - eps ? angle - kTwoPi : angle;
}

// The relation of the interval [0, width] to [start, start + other] on the
// circle, both counter-clockwise.
struct CircularIntervals
{
  double width, start, other, eps;

  double overlap() const
  {
    const double direct = std::min(width, start + other) - std::max(0.0, start);
    const double wrapped = std::min(width, start + other - kTwoPi);
    return std::max(0.0, direct) + std::max(0.0, wrapped);
  }
  bool meet() const
  {
    return std::min(width, start + other) - std::max(0.0, start) >= -eps || start + other - kTwoPi >= -eps;
  }
  bool secondInFirst() const { return start >= -eps && start + other <= width + eps; }
  bool firstInSecond() const { return snapTurn(std::fmod(kTwoPi - start, kTwoPi), eps) + width <= other + eps; }
};

bool sameEnds(const OdGePoint3d& a0, const OdGePoint3d& a1, const OdGePoint3d& b0, const OdGePoint3d& b1)
{
  const OdGeTol& tol = OdGeContext::gTol;
  return (a0.isEqualTo(b0, tol) && a1.isEqualTo(b1, tol)) || (a0.isEqualTo(b1, tol) && a1.isEqualTo(b0, tol));
}

bool located(WyLocation value, WyLocation& location)
{
  location = value;
  return true;
}
} // namespace

bool IsSelfIntersectingPolyline(const OdDbPolyline* pPolyline, const OdGeTol&)
{
  FacetModeler::Contour2D contour;
  OdGeMatrix3d planeToWorld;
  if (WyPlineEx::convertToAECGe(pPolyline, contour, &planeToWorld, 0) != WyPlineEx::kConverted)
    return false;
  return contour.isSelfIntersecting(FacetModeler::FMGeGbl::gTol, false);
}

bool IsSelfIntersecting2dPolyline(const OdDb2dPolyline* pPolyline, const OdGeTol& tol)
{
  OdSmartPtr<OdDbPolyline> pLightweight;
  return pPolyline && Convert2dPolylineToPolyline(pPolyline, pLightweight, false) &&
         IsSelfIntersectingPolyline(pLightweight.get(), tol);
}

bool IsSelfIntersecting3dPolyline(const OdDb3dPolyline* pPolyline, const OdGeTol& tol)
{
  if (!pPolyline)
    return false;
  const OdSmartPtr<OdDbPolyline> pLightweight = lightweightOf(*pPolyline);
  return !pLightweight.isNull() && IsSelfIntersectingPolyline(pLightweight.get(), tol);
}

bool IsSelfIntersectingSpline(const OdDbSpline* pSpline, const OdGeTol& tol)
{
  OdGePoint3dArray points;
  return GetSelfIntersectPoints(pSpline, points, tol) && !points.isEmpty();
}

bool IsSelfIntersectingCurve(const OdDbCurve* pCurve, const OdGeTol& tol)
{
  if (pCurve->isKindOf(OdDbPolyline::desc()))
    return IsSelfIntersectingPolyline(static_cast<const OdDbPolyline*>(pCurve), tol);
  if (pCurve->isKindOf(OdDb2dPolyline::desc()))
    return IsSelfIntersecting2dPolyline(static_cast<const OdDb2dPolyline*>(pCurve), tol);
  if (pCurve->isKindOf(OdDb3dPolyline::desc()))
    return IsSelfIntersecting3dPolyline(static_cast<const OdDb3dPolyline*>(pCurve), tol);
  if (pCurve->isKindOf(OdDbSpline::desc()))
    return IsSelfIntersectingSpline(static_cast<const OdDbSpline*>(pCurve), tol);
  return false;
}

bool GetSelfIntersectPoints(const OdDbSpline* pSpline, OdGePoint3dArray& points, const OdGeTol& tol)
{
  points.clear();
  SISLCurve* pRaw = nullptr;
  const bool made = pSpline && CreateSislObjectFromDbObject(pSpline, pRaw, false);
  const CWySislCurveAutoPtr pCurve(pRaw);
  return made && GetSelfIntersectPoints(pCurve.get(), points, tol);
}

bool GetSelfIntersectPoints(const OdDbPolyline*, OdGePoint3dArray&, const OdGeTol&)
{
  return false;
}

bool GetSelfIntersectPoints(const OdDb2dPolyline*, OdGePoint3dArray&, const OdGeTol&)
{
  return false;
}

bool GetSelfIntersectPoints(const OdDb3dPolyline*, OdGePoint3dArray&, const OdGeTol&)
{
  return false;
}

bool GetSelfIntersectPoints(const OdDbCurve* pCurve, OdGePoint3dArray& points, const OdGeTol& tol)
{
  if (pCurve->isKindOf(OdDbSpline::desc()))
    return GetSelfIntersectPoints(static_cast<const OdDbSpline*>(pCurve), points, tol);
  return false;
}

unsigned int getCountPolylineIntersections(const OdSmartPtr<OdDbPolyline>& pPolyline, const OdGeLineSeg3d& segment)
{
  OdGePoint3dArray crossings;
  for (const Piece& piece : piecesOf(*pPolyline))
  {
    int found = 0;
    OdGePoint3d p1, p2;
    if (!piece.arc)
      found = piece.line.intersectWith(segment, p1, OdGeContext::gTol) ? 1 : 0;
    else if (!piece.arcGeom.intersectWith(segment, found, p1, p2, OdGeContext::gTol))
      found = 0;
    if (found > 0)
      addDistinct(crossings, p1);
    if (found > 1)
      addDistinct(crossings, p2);
  }
  return crossings.size();
}

bool isPolylineOverlaped(const OdSmartPtr<OdDbPolyline>& pPolyline, const OdGeLineSeg3d& segment,
                         WyLocation& location)
{
  location = kWyLocationOutside;
  if (segment.startPoint().isEqualTo(segment.endPoint(), OdGeContext::gTol))
    return false;
  return anyPiece(*pPolyline, [&](const Piece& piece) {
    return !piece.arc && isOdGeLineSeg3dOverlaped(piece.line, segment, location, OdGeContext::gTol);
  });
}

bool isPolylineOverlaped(const OdSmartPtr<OdDbPolyline>& pPolyline, const OdGeCircArc3d& arc, WyLocation& location)
{
  location = kWyLocationOutside;
  if (arc.startPoint().isEqualTo(arc.endPoint(), OdGeContext::gTol))
    return false;
  return anyPiece(*pPolyline, [&](const Piece& piece) {
    return piece.arc && isOdGeArcSeg3dOverlaped(piece.arcGeom, arc, location, OdGeContext::gTol);
  });
}

bool isOdGeLineSeg3dOverlaped(const OdGeLineSeg3d& first, const OdGeLineSeg3d& second, WyLocation& location,
                              const OdGeTol& tol)
{
  location = kWyLocationOutside;
  const OdGePoint3d f0 = first.startPoint(), f1 = first.endPoint(), s0 = second.startPoint(), s1 = second.endPoint();
  if (f0.isEqualTo(f1, tol) || !first.isParallelTo(second, tol))
    return false;
  OdGeLine3d carrier;
  first.getLine(carrier);
  if (!carrier.isOn(s0, tol))
    return false;
  if (sameEnds(f0, f1, s0, s1))
    return located(kWyLocationSecondInside, location);
  const double length = f0.distanceTo(f1), eps = tol.equalPoint();
  const OdGeVector3d u = (f1 - f0) / length;
  const double a = (s0 - f0).dotProduct(u), b = (s1 - f0).dotProduct(u);
  const double lo = std::min(a, b), hi = std::max(a, b);
  if (hi < -eps || lo > length + eps)
    return false;
  if (lo >= -eps && hi <= length + eps)
    return located(kWyLocationSecondInside, location);
  if (lo <= eps && hi >= length - eps)
    return located(kWyLocationFirstInside, location);
  return located(kWyLocationOverlapping, location);
}

bool isOdGeArcSeg3dOverlaped(const OdGeCircArc3d& first, const OdGeCircArc3d& second, WyLocation& location,
                             const OdGeTol& tol)
{
  location = kWyLocationOutside;
  if (!first.center().isEqualTo(second.center(), tol) || std::fabs(first.radius() - second.radius()) > kRadiusTol ||
      !first.normal().isParallelTo(second.normal(), tol))
    return false;
  if (sameEnds(first.startPoint(), first.endPoint(), second.startPoint(), second.endPoint()))
    return located(kWyLocationSecondInside, location);
  // The second arc as a counter-clockwise interval in the first one's frame.
  const bool sameSense = first.normal().dotProduct(second.normal()) > 0.0;
  const double eps = tol.equalPoint() / first.radius();
  const OdGePoint3d secondFrom = sameSense ? second.startPoint() : second.endPoint();
  const CircularIntervals intervals{sweepOf(first), snapTurn(angleFromStart(first, secondFrom), eps), sweepOf(second),
                                    eps};
  if (!intervals.meet())
    return false;
  if (intervals.overlap() <= eps)
  {
    // Arcs that continue one another, end to start, do not overlap.
    if (first.startPoint().isEqualTo(second.endPoint(), tol))
      return false;
    return located(kWyLocationOverlapping, location);
  }
  if (intervals.secondInFirst())
    return located(kWyLocationSecondInside, location);
  if (intervals.firstInSecond())
    return located(kWyLocationFirstInside, location);
  return located(kWyLocationOverlapping, location);
}
} // namespace WyCurvesHelper
