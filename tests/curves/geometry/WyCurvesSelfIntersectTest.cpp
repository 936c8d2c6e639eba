// Self-intersection, crossings and overlaps. The generated polylines and
// segment pairs were judged by Shapely/GEOS
// (tests/curves/oracles/self_intersect_oracle.py); arcs and splines by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "curves/geometry/WyCurvesSelfIntersect.h"
#include "db/entities/Db2dPolyline.h"
#include "db/entities/Db3dPolyline.h"
#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbPolyline.h"
#include "db/entities/DbSpline.h"
#include "fm/FMContour2D.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeLineSeg3d.h"
#include "ge/GeMatrix3d.h"
#include "support/GeConstants.h"
#include "support/OracleLines.h"

using namespace WyCurvesHelper;

namespace
{
// The list of bulges may be shorter than that of the points; what is missing counts as 0, a
// straight piece. A bulge belongs to the piece that starts at its vertex, so in a closed polyline
// the last one shapes the closing piece.
OdDbPolylinePtr polyline(const std::vector<OdGePoint2d>& points, bool closed, const std::vector<double>& bulges = {})
{
  OdDbPolylinePtr pPolyline = OdDbPolyline::createObject();
  for (std::size_t i = 0; i < points.size(); ++i)
    pPolyline->addVertexAt(pPolyline->numVerts(), points[i], i < bulges.size() ? bulges[i] : 0.0);
  pPolyline->setClosed(closed);
  return pPolyline;
}

// "<closed> <n> x y ..." from the fields at the index; the index moves on.
OdDbPolylinePtr polylineFrom(const QStringList& fields, int& index)
{
  const bool closed = fields[index++].toInt() != 0;
  // A triangle takes eight fields, the flag, the count and three pairs, and leaves the index on
  // the field behind them, which the caller reads next. pointFrom moves the index in the same way,
  // so the calls must follow the order of the fields.
  const int count = fields[index++].toInt();
  std::vector<OdGePoint2d> points;
  for (int i = 0; i < count; ++i, index += 2)
    points.emplace_back(fields[index].toDouble(), fields[index + 1].toDouble());
  return polyline(points, closed);
}

OdGePoint3d pointFrom(const QStringList& fields, int& index)
{
  const OdGePoint3d point(fields[index].toDouble(), fields[index + 1].toDouble(), 0.0);
  index += 2;
  return point;
}

OdDbSplinePtr spline(int degree, const std::vector<OdGePoint3d>& points, const std::vector<double>& knots)
{
  OdGePoint3dArray controlPoints;
  for (const OdGePoint3d& p : points)
    controlPoints.append(p);
  OdGeDoubleArray knotArray;
  for (double k : knots)
    knotArray.append(k);
  OdDbSplinePtr pSpline = OdDbSpline::createObject();
  pSpline->setNurbsData(degree, false, false, false, controlPoints, knotArray, OdGeDoubleArray(), 0.0);
  return pSpline;
}

// Angles are measured from normal.perpVector(), so two arcs with the same normal share their zero
// direction and can be compared by angle. For +Z that is the X axis, on which the rounded polyline
// further down relies.
OdGeCircArc3d arc(double startAngle, double endAngle, double radius = 1.0,
                  const OdGeVector3d& normal = OdGeVector3d::kZAxis)
{
  return OdGeCircArc3d(OdGePoint3d(), normal, normal.perpVector(), radius, startAngle, endAngle);
}
} // namespace

TEST(WyCurvesSelfIntersect, ContourOfAPolyline)
{
  const OdDbPolylinePtr pPolyline = polyline({{1, 2}, {3, 2}, {3, 5}}, true, {0.0, 0.5});
  pPolyline->setElevation(4.0);
  FacetModeler::Contour2D contour;
  OdGeMatrix3d planeToWorld;
  // The last argument is where the numbering of the vertices' metadata starts, hence 11 for vertex
  // 1. The contour itself is flat; the matrix brings back the elevation, so (1, 2, 0) maps to (1,
  // 2, 4).
  ASSERT_EQ(WyPlineEx::convertToAECGe(pPolyline, contour, &planeToWorld, 10), WyPlineEx::kConverted);
  ASSERT_EQ(contour.numVerts(), 3u);
  EXPECT_TRUE(contour.isClosed());
  OdGePoint2d point;
  double bulge = 0.0;
  OdUInt64 metadata = 0;
  ASSERT_EQ(contour.getVertexAt(1, &point, &bulge, &metadata), FacetModeler::erOk);
  EXPECT_EQ(point, OdGePoint2d(3, 2));
  EXPECT_EQ(bulge, 0.5);
  EXPECT_EQ(metadata, 11u);
  EXPECT_EQ(planeToWorld * OdGePoint3d(1, 2, 0), OdGePoint3d(1, 2, 4));
  EXPECT_EQ(WyPlineEx::convertToAECGe(OdDbPolyline::createObject(), contour, nullptr, 0), WyPlineEx::kNoVertices);
  EXPECT_EQ(WyPlineEx::convertToAECGe(static_cast<const OdDbPolyline*>(nullptr), contour, nullptr, 0),
            WyPlineEx::kNullPolyline);
}

TEST(WyCurvesSelfIntersect, PolylinesByHand)
{
  const OdDbPolylinePtr pEight = polyline({{0, 0}, {2, 2}, {2, 0}, {0, 2}}, true);
  const OdDbPolylinePtr pRectangle = polyline({{0, 0}, {2, 0}, {2, 1}, {0, 1}}, true);
  EXPECT_TRUE(IsSelfIntersectingPolyline(pEight, kTol));
  EXPECT_FALSE(IsSelfIntersectingPolyline(pRectangle, kTol));
  EXPECT_TRUE(IsSelfIntersectingCurve(pEight, kTol));
  // Two half circles that bulge into each other's way.
  EXPECT_TRUE(IsSelfIntersectingPolyline(polyline({{0, 0}, {2, 0}, {1, -1}}, false, {1.0, 0.0}), kTol));

  // This polyline is left open, which does not matter, as the crossing at (1, 1) lies between its
  // first and third pieces and not on a closing one.
  OdDb2dPolylinePtr p2d = OdDb2dPolyline::createObject();
  for (const OdGePoint2d& p : {OdGePoint2d(0, 0), OdGePoint2d(2, 2), OdGePoint2d(2, 0), OdGePoint2d(0, 2)})
  {
    OdSmartPtr<OdDb2dVertex> pVertex = OdDb2dVertex::createObject();
    pVertex->setPosition(OdGePoint3d(p.x, p.y, 0.0));
    p2d->appendVertex(pVertex);
  }
  EXPECT_TRUE(IsSelfIntersecting2dPolyline(p2d, kTol));
  EXPECT_TRUE(IsSelfIntersectingCurve(p2d, kTol));

  // A figure eight tilted out of the XY plane, and one that leaves every
  // plane, which cannot become a lightweight polyline.
  OdDb3dPolylinePtr pTilted = OdDb3dPolyline::createObject(), pTwisted = OdDb3dPolyline::createObject();
  // The four points satisfy z = x, so the tilted eight lies in one plane and its diagonals cross
  // at (1, 1, 1).
  for (const OdGePoint3d& p : {OdGePoint3d(0, 0, 0), OdGePoint3d(2, 2, 2), OdGePoint3d(2, 0, 2), OdGePoint3d(0, 2, 0)})
  {
    OdSmartPtr<OdDb3dPolylineVertex> pVertex = OdDb3dPolylineVertex::createObject();
    pVertex->setPosition(p);
    pTilted->appendVertex(pVertex);
    OdSmartPtr<OdDb3dPolylineVertex> pOff = OdDb3dPolylineVertex::createObject();
    // This height lifts the corner (2, 2) to 4 and leaves the other three at 0, so no plane holds
    // all four. Over (1, 1) one diagonal is at height 2 and the other at 0, so the pieces do not
    // meet in space either.
    pOff->setPosition(OdGePoint3d(p.x, p.y, p.x * p.y));
    pTwisted->appendVertex(pOff);
  }
  pTilted->makeClosed();
  pTwisted->makeClosed();
  EXPECT_TRUE(IsSelfIntersecting3dPolyline(pTilted, kTol));
  EXPECT_FALSE(IsSelfIntersecting3dPolyline(pTwisted, kTol));

  OdGePoint3dArray points;
  // The marker point shows whether the array is touched. For the polylines a false from
  // GetSelfIntersectPoints does not mean that there is no crossing: pEight was found to cross
  // itself just above.
  points.append(OdGePoint3d(9, 9, 9));
  EXPECT_FALSE(GetSelfIntersectPoints(static_cast<const OdDbCurve*>(pEight.get()), points, kTol));
  EXPECT_FALSE(GetSelfIntersectPoints(pTilted.get(), points, kTol));
  EXPECT_FALSE(GetSelfIntersectPoints(p2d.get(), points, kTol));
  ASSERT_EQ(points.size(), 1u) << "polylines leave the array alone";

  OdDbCirclePtr pCircle = OdDbCircle::createObject();
  pCircle->setRadius(1.0);
  OdDbLinePtr pLine = OdDbLine::createObject();
  pLine->setEndPoint(OdGePoint3d(1, 0, 0));
  EXPECT_FALSE(IsSelfIntersectingCurve(pCircle, kTol));
  EXPECT_FALSE(IsSelfIntersectingCurve(pLine, kTol));
  EXPECT_FALSE(GetSelfIntersectPoints(static_cast<const OdDbCurve*>(pCircle.get()), points, kTol));
}

TEST(WyCurvesSelfIntersect, SplinesCrossingThemselves)
{
  // A cubic loop, mirror symmetric about x = 1: it crosses itself where
  // x(t) = 1 off the middle, 14t^3 - 21t^2 + 9t - 1 = (t - 1/2)(14t^2 - 14t
  // + 2) = 0, so t(1 - t) = 1/7 and y = 9t(1 - t) = 9/7.
  const OdDbSplinePtr pLoop =
    spline(3, {OdGePoint3d(0, 0, 0), OdGePoint3d(3, 3, 0), OdGePoint3d(-1, 3, 0), OdGePoint3d(2, 0, 0)},
           {0, 0, 0, 0, 1, 1, 1, 1});
  OdGePoint3dArray points;
  ASSERT_TRUE(GetSelfIntersectPoints(pLoop.get(), points, kTol));
  ASSERT_EQ(points.size(), 1u);
  EXPECT_NEAR(points[0].x, 1.0, 1e-9);
  EXPECT_NEAR(points[0].y, 9.0 / 7.0, 1e-9);
  EXPECT_TRUE(IsSelfIntersectingSpline(pLoop, kTol));
  EXPECT_TRUE(IsSelfIntersectingCurve(pLoop, kTol));

  const OdDbSplinePtr pArch =
    spline(3, {OdGePoint3d(0, 0, 0), OdGePoint3d(1, 2, 0), OdGePoint3d(3, 2, 0), OdGePoint3d(4, 0, 0)},
           {0, 0, 0, 0, 1, 1, 1, 1});
  // True here means that the spline was examined, not that it crosses itself; the crossings are
  // what the array holds. The array still has the loop's point when the call begins, so finding it
  // empty proves the clearing.
  EXPECT_TRUE(GetSelfIntersectPoints(pArch.get(), points, kTol));
  EXPECT_TRUE(points.isEmpty()) << "the array is cleared";
  EXPECT_FALSE(IsSelfIntersectingSpline(pArch, kTol));

  // A closed degree-1 spline meets itself only where it closes.
  const OdDbSplinePtr pTriangle = spline(
    1, {OdGePoint3d(0, 0, 0), OdGePoint3d(2, 0, 0), OdGePoint3d(1, 2, 0), OdGePoint3d(0, 0, 0)}, {0, 0, 1, 2, 3, 3});
  EXPECT_FALSE(IsSelfIntersectingSpline(pTriangle, kTol));
  // The bow crosses itself at (1, 1) and closes at (0, 0); the count of one shows that the closing
  // point is left out.
  const OdDbSplinePtr pBow = spline(
    1, {OdGePoint3d(0, 0, 0), OdGePoint3d(2, 2, 0), OdGePoint3d(2, 0, 0), OdGePoint3d(0, 2, 0), OdGePoint3d(0, 0, 0)},
    {0, 0, 1, 2, 3, 4, 4});
  ASSERT_TRUE(GetSelfIntersectPoints(pBow.get(), points, kTol));
  ASSERT_EQ(points.size(), 1u);
  EXPECT_TRUE(points[0].isEqualTo(OdGePoint3d(1, 1, 0), OdGeTol(1e-9, 1e-9)));
}

TEST(WyCurvesSelfIntersect, GeneratedPolylinesAgreeWithGeos)
{
  int simple = 0, counted = 0, overlaps = 0;
  for (const QString& line : oracleLines("polyline_shapely.txt"))
  {
    const QStringList fields = line.split(QLatin1Char(' '));
    SCOPED_TRACE(line.toStdString());
    // Field 0 names the kind of record and the expected answer comes after the geometry, so
    // reading starts at 1 and the helpers carry the index up to the answer.
    int index = 1;
    if (fields[0] == QLatin1String("simple"))
    {
      const OdDbPolylinePtr pPolyline = polylineFrom(fields, index);
      EXPECT_EQ(IsSelfIntersectingPolyline(pPolyline, kTol), fields[index].toInt() != 0);
      ++simple;
    }
    else if (fields[0] == QLatin1String("count"))
    {
      const OdDbPolylinePtr pPolyline = polylineFrom(fields, index);
      const OdGePoint3d start = pointFrom(fields, index), end = pointFrom(fields, index);
      EXPECT_EQ(getCountPolylineIntersections(pPolyline, OdGeLineSeg3d(start, end)), fields[index].toUInt());
      ++counted;
    }
    else if (fields[0] == QLatin1String("overlap"))
    {
      const OdGePoint3d f0 = pointFrom(fields, index), f1 = pointFrom(fields, index);
      const OdGePoint3d s0 = pointFrom(fields, index), s1 = pointFrom(fields, index);
      const int expected = fields[index].toInt();
      WyLocation location = kWyLocationUndecided;
      // The expected value is the number of a location, and 1 is the one that goes with no
      // overlap, so a single field gives both the truth value and the location.
      EXPECT_EQ(isOdGeLineSeg3dOverlaped(OdGeLineSeg3d(f0, f1), OdGeLineSeg3d(s0, s1), location, kTol), expected != 1);
      EXPECT_EQ(int(location), expected);
      // The polyline form sees the same pair with the polyline's piece first.
      const OdDbPolylinePtr pPiece = polyline({OdGePoint2d(f0.x, f0.y), OdGePoint2d(f1.x, f1.y)}, false);
      EXPECT_EQ(isPolylineOverlaped(pPiece, OdGeLineSeg3d(s0, s1), location), expected != 1);
      EXPECT_EQ(int(location), expected);
      ++overlaps;
    }
  }
  // A file that was empty or cut short would let the loop pass with little or nothing checked; the
  // counts rule that out.
  EXPECT_EQ(simple, 300);
  EXPECT_EQ(counted, 300);
  EXPECT_EQ(overlaps, 300);
}

TEST(WyCurvesSelfIntersect, SegmentOverlapsFromAllFourEnds)
{
  struct Case
  {
    const char* name;
    OdGePoint3d f0, f1, s0, s1;
    bool overlap;
    WyLocation location;
  };
  // In the first case neither start point lies on the other segment, just the ends 10 and 5 do, so
  // all four ends have to be tried. Equal segments lie within each other and are reported as the
  // second inside. A shared end point at 4 already counts as overlapping, but a first segment
  // without length does not, even though its point lies on the second.
  const Case cases[] = {
    {"ends inside each other, starts outside", {0, 0, 0}, {10, 0, 0}, {12, 0, 0}, {5, 0, 0}, true,
     kWyLocationOverlapping},
    {"the same segment reversed", {0, 0, 0}, {4, 0, 0}, {4, 0, 0}, {0, 0, 0}, true, kWyLocationSecondInside},
    {"a short one inside", {0, 0, 0}, {4, 0, 0}, {1, 0, 0}, {2, 0, 0}, true, kWyLocationSecondInside},
    {"inside the other", {1, 0, 0}, {2, 0, 0}, {4, 0, 0}, {0, 0, 0}, true, kWyLocationFirstInside},
    {"continuing it", {0, 0, 0}, {4, 0, 0}, {4, 0, 0}, {6, 0, 0}, true, kWyLocationOverlapping},
    {"apart on one line", {0, 0, 0}, {4, 0, 0}, {5, 0, 0}, {6, 0, 0}, false, kWyLocationOutside},
    {"parallel beside it", {0, 0, 0}, {4, 0, 0}, {0, 1, 0}, {4, 1, 0}, false, kWyLocationOutside},
    {"crossing it", {0, 0, 0}, {4, 0, 0}, {2, -1, 0}, {2, 1, 0}, false, kWyLocationOutside},
    {"no length", {1, 0, 0}, {1, 0, 0}, {0, 0, 0}, {4, 0, 0}, false, kWyLocationOutside},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    WyLocation location = kWyLocationUndecided;
    EXPECT_EQ(isOdGeLineSeg3dOverlaped(OdGeLineSeg3d(c.f0, c.f1), OdGeLineSeg3d(c.s0, c.s1), location, kTol),
              c.overlap);
    EXPECT_EQ(location, c.location);
  }
}

TEST(WyCurvesSelfIntersect, PolylinePiecesIncludeTheClosingOne)
{
  const OdDbPolylinePtr pSquare = polyline({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, true);
  WyLocation location = kWyLocationUndecided;
  // The segment lies on the side from (0, 4) to (0, 0), which exists only through the closed flag.
  EXPECT_TRUE(isPolylineOverlaped(pSquare, OdGeLineSeg3d(OdGePoint3d(0, 1, 0), OdGePoint3d(0, 3, 0)), location));
  EXPECT_EQ(location, kWyLocationSecondInside);
  EXPECT_FALSE(isPolylineOverlaped(pSquare, OdGeLineSeg3d(OdGePoint3d(1, 1, 0), OdGePoint3d(1, 1, 0)), location));
  EXPECT_EQ(location, kWyLocationOutside);
  EXPECT_EQ(getCountPolylineIntersections(pSquare, OdGeLineSeg3d(OdGePoint3d(-1, 2, 0), OdGePoint3d(5, 2, 0))), 2u);
  // Through two corners: each counted once.
  EXPECT_EQ(getCountPolylineIntersections(pSquare, OdGeLineSeg3d(OdGePoint3d(-1, -1, 0), OdGePoint3d(5, 5, 0))), 2u);
  EXPECT_EQ(getCountPolylineIntersections(OdDbPolyline::createObject(),
                                          OdGeLineSeg3d(OdGePoint3d(-1, -1, 0), OdGePoint3d(5, 5, 0))),
            0u);
  // A half circle bulging below the chord (0,0)-(2,0): the segment x = 1
  // crosses the true arc at (1, -1), not the chord.
  const OdDbPolylinePtr pBulged = polyline({{0, 0}, {2, 0}}, false, {1.0});
  EXPECT_EQ(getCountPolylineIntersections(pBulged, OdGeLineSeg3d(OdGePoint3d(1, -2, 0), OdGePoint3d(1, -0.5, 0))), 1u);
  // This segment passes through the chord at (1, 0), which is not part of the curve, so nothing is
  // counted.
  EXPECT_EQ(getCountPolylineIntersections(pBulged, OdGeLineSeg3d(OdGePoint3d(1, -0.5, 0), OdGePoint3d(1, 2, 0))), 0u);
}

TEST(WyCurvesSelfIntersect, ArcOverlapsOnOneCircle)
{
  struct Case
  {
    const char* name;
    OdGeCircArc3d first, second;
    bool overlap;
    WyLocation location;
  };
  const OdGeVector3d down = -OdGeVector3d::kZAxis;
  // The order of the two arcs matters when they merely touch: a second arc that starts at the
  // first one's end overlaps, one that ends at the first one's start does not. At the seam, -pi/4
  // to pi/4 and pi/8 to pi/2 share the stretch from pi/8 to pi/4 although the first runs through
  // 0. Radii that differ by 2e-10 make different circles under kTol.
  const Case cases[] = {
    {"the same arc", arc(0, kPi / 2), arc(0, kPi / 2), true, kWyLocationSecondInside},
    {"a smaller arc inside", arc(0, kPi), arc(kPi / 4, kPi / 2), true, kWyLocationSecondInside},
    {"inside a larger arc", arc(kPi / 4, kPi / 2), arc(0, kPi), true, kWyLocationFirstInside},
    {"half overlapping", arc(0, kPi / 2), arc(kPi / 4, kPi), true, kWyLocationOverlapping},
    {"overlapping across the seam", arc(-kPi / 4, kPi / 4), arc(kPi / 8, kPi / 2), true, kWyLocationOverlapping},
    {"apart on one circle", arc(0, kPi / 4), arc(kPi / 2, kPi), false, kWyLocationOutside},
    {"continuing end to start", arc(kPi / 2, kPi), arc(0, kPi / 2), false, kWyLocationOutside},
    {"starting where the other ends", arc(0, kPi / 2), arc(kPi / 2, kPi), true, kWyLocationOverlapping},
    {"radii 1 and 1 + 2e-10", arc(0, kPi), arc(0, kPi, 1.0 + 2e-10), false, kWyLocationOutside},
    {"another plane", arc(0, kPi), arc(0, kPi, 1.0, OdGeVector3d::kXAxis), false, kWyLocationOutside},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    WyLocation location = kWyLocationUndecided;
    EXPECT_EQ(isOdGeArcSeg3dOverlaped(c.first, c.second, location, kTol), c.overlap);
    EXPECT_EQ(location, c.location);
  }
  // The same quarter described about the opposite normal runs the other way.
  const OdGeCircArc3d quarter = arc(0, kPi / 2);
  // About the normal -Z a quarter turn from +Y leads to +X, so this arc covers the same points
  // from (0, 1) to (1, 0). The comparison must therefore go by places on the circle and not by raw
  // angles, which are 0 to pi/2 for both.
  const OdGeCircArc3d reversed(OdGePoint3d(), down, OdGeVector3d::kYAxis, 1.0, 0.0, kPi / 2);
  ASSERT_TRUE(reversed.startPoint().isEqualTo(quarter.endPoint()));
  WyLocation location = kWyLocationUndecided;
  EXPECT_TRUE(isOdGeArcSeg3dOverlaped(quarter, reversed, location, kTol));
  EXPECT_EQ(location, kWyLocationSecondInside);

  // The bulge of 1 makes the first piece the upper half of the unit circle. The arc from pi/4 to
  // pi/2 lies on it, while the last arc, between pi + 0.5 and pi + 1, is on the lower half of that
  // circle, where the polyline has no arc.
  const OdDbPolylinePtr pRounded = polyline({{1, 0}, {-1, 0}, {0, -2}}, false, {1.0});
  EXPECT_TRUE(isPolylineOverlaped(pRounded, arc(kPi / 4, kPi / 2), location));
  EXPECT_EQ(location, kWyLocationSecondInside);
  EXPECT_FALSE(isPolylineOverlaped(pRounded, arc(0, 2 * kPi), location)) << "a full circle is refused";
  EXPECT_FALSE(isPolylineOverlaped(pRounded, arc(kPi + 0.5, kPi + 1.0), location));
}
