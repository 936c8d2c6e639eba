// Boundary edges as database curves: a closed chain of lines and circular
// arcs becomes one closed polyline, anything else one curve an edge; the
// bulge of a counter-clockwise half circle is tan(pi / 4) = 1.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "db/entities/DbEllipse.h"
#include "db/entities/DbPolyline.h"
#include "db/entities/DbSpline.h"
#include "ge/GeCircArc2d.h"
#include "ge/GeEllipArc2d.h"
#include "ge/GeKnotVector.h"
#include "ge/GeLineSeg2d.h"
#include "ge/GeNurbCurve2d.h"
#include "ge/GeRay2d.h"
#include "regions/edges/WyCurvesEdges.h"
#include "support/GeConstants.h"

namespace
{
// Owns the edges of one case.
struct Edges
{
  // Stores a copy of the curve and returns the object itself, so that calls can be chained. The
  // raw pointers refer to the heap objects, not to the vector's slots, and stay valid while owned
  // grows or the whole struct is moved.
  template <class Curve>
  Edges& add(const Curve& curve)
  {
    owned.push_back(std::make_unique<Curve>(curve));
    pointers.push_back(owned.back().get());
    return *this;
  }
  std::vector<std::unique_ptr<OdGeCurve2d>> owned;
  std::vector<OdGeCurve2d*> pointers;
};

// The last edge ends at (0, gap) while the first starts at (0, 0), so the chain is closed only for
// a gap of 0.
Edges square(double gap)
{
  Edges edges;
  edges.add(OdGeLineSeg2d(OdGePoint2d(0, 0), OdGePoint2d(10, 0)))
    .add(OdGeLineSeg2d(OdGePoint2d(10, 0), OdGePoint2d(10, 10)))
    .add(OdGeLineSeg2d(OdGePoint2d(10, 10), OdGePoint2d(0, 10)))
    .add(OdGeLineSeg2d(OdGePoint2d(0, 10), OdGePoint2d(0, gap)));
  return edges;
}

// The cast gives null for another kind of curve, so callers test the result where the kind is in
// question.
OdDbPolylinePtr polylineAt(const OdArray<OdRxObjectPtr>& curves, unsigned int i)
{
  return OdDbPolyline::cast(curves[i]);
}
} // namespace

TEST(CurvesEdges, AClosedChainOfLinesIsOneClosedPolyline)
{
  OdArray<OdRxObjectPtr> curves;
  // The temporary Edges lives until the end of the full expression, so its pointers hold
  // throughout the call.
  ASSERT_TRUE(WyCurves::EdgesToCurvesegments(square(0).pointers, OdGeVector3d::kZAxis, curves));
  ASSERT_EQ(curves.length(), 1u);
  const OdDbPolylinePtr pPolyline = polylineAt(curves, 0);
  ASSERT_FALSE(pPolyline.isNull());
  EXPECT_TRUE(pPolyline->isClosed());
  ASSERT_EQ(pPolyline->numVerts(), 4u);
  // Each vertex is the start of one edge. The closing point is not repeated, so four edges give
  // four vertices.
  const OdGePoint2d corners[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  for (unsigned int i = 0; i < 4; ++i)
  {
    OdGePoint2d point;
    pPolyline->getPointAt(i, point);
    EXPECT_EQ(point, corners[i]);
    EXPECT_EQ(pPolyline->getBulgeAt(i), 0.0);
  }
}

TEST(CurvesEdges, AnOpenChainGivesOnePolylineAnEdge)
{
  OdArray<OdRxObjectPtr> curves;
  ASSERT_TRUE(WyCurves::EdgesToCurvesegments(square(0.1).pointers, OdGeVector3d::kZAxis, curves));
  ASSERT_EQ(curves.length(), 4u);
  for (unsigned int i = 0; i < 4; ++i)
  {
    const OdDbPolylinePtr pPiece = polylineAt(curves, i);
    ASSERT_FALSE(pPiece.isNull());
    EXPECT_FALSE(pPiece->isClosed());
    EXPECT_EQ(pPiece->numVerts(), 2u);
  }
}

TEST(CurvesEdges, ArcsCirclesEllipsesAndSplines)
{
  Edges half;
  // The arc runs from (1, 0) over (0, 1) to (-1, 0). Its sweep is pi, and the bulge is the tangent
  // of a quarter of that.
  half.add(OdGeCircArc2d(OdGePoint2d(0, 0), 1, 0, kPi));
  OdArray<OdRxObjectPtr> curves;
  ASSERT_TRUE(WyCurves::EdgesToCurvesegments(half.pointers, OdGeVector3d::kZAxis, curves));
  ASSERT_EQ(curves.length(), 1u);
  OdDbPolylinePtr pPiece = polylineAt(curves, 0);
  ASSERT_EQ(pPiece->numVerts(), 2u);
  OdGePoint2d point;
  pPiece->getPointAt(0, point);
  EXPECT_TRUE(point.isEqualTo(OdGePoint2d(1, 0), OdGeTol(1e-12)));
  EXPECT_NEAR(pPiece->getBulgeAt(0), 1.0, 1e-12);
  // The polyline is open, so no segment starts at its last vertex and the bulge there is 0.
  EXPECT_EQ(pPiece->getBulgeAt(1), 0.0);

  Edges full;
  full.add(OdGeCircArc2d(OdGePoint2d(2, 3), 1.5));
  // The array still holds the half circle; a length of 1 afterwards shows that the call replaces
  // its content.
  ASSERT_TRUE(WyCurves::EdgesToCurvesegments(full.pointers, OdGeVector3d::kZAxis, curves));
  ASSERT_EQ(curves.length(), 1u);
  pPiece = polylineAt(curves, 0);
  EXPECT_TRUE(pPiece->isClosed());
  // A full circle comes as two half circles of bulge 1 each, and the third vertex adds no arc. The
  // area confirms it: pi * 1.5 * 1.5 is about 7.069.
  ASSERT_EQ(pPiece->numVerts(), 3u);
  EXPECT_EQ(pPiece->getBulgeAt(0), 1.0);
  EXPECT_EQ(pPiece->getBulgeAt(1), 1.0);
  EXPECT_EQ(pPiece->getBulgeAt(2), 0.0);
  double area = 0.0;
  ASSERT_EQ(pPiece->getArea(area), eOk);
  EXPECT_NEAR(area, kPi * 1.5 * 1.5, 1e-9);

  // Two lines and half an ellipse closing the loop: three curves.
  Edges mixed;
  // The chain runs (-2, 0), (0, -1), (2, 0) and back over the upper half of the ellipse. It is
  // closed, but a polyline bulge can only describe a circular arc, so each edge stays its own
  // curve.
  mixed.add(OdGeLineSeg2d(OdGePoint2d(-2, 0), OdGePoint2d(0, -1)))
    .add(OdGeLineSeg2d(OdGePoint2d(0, -1), OdGePoint2d(2, 0)))
    .add(OdGeEllipArc2d(OdGePoint2d(0, 0), OdGeVector2d(1, 0), OdGeVector2d(0, 1), 2.0, 1.0, 0.0, kPi));
  ASSERT_TRUE(WyCurves::EdgesToCurvesegments(mixed.pointers, OdGeVector3d::kZAxis, curves));
  ASSERT_EQ(curves.length(), 3u);
  const OdDbEllipsePtr pEllipse = OdDbEllipse::cast(curves[2]);
  ASSERT_FALSE(pEllipse.isNull());
  // The major axis is the unit direction times the radius 2, and the ratio is 1 / 2. At angle pi
  // the arc ends at (-2, 0).
  EXPECT_TRUE(pEllipse->majorAxis().isEqualTo(OdGeVector3d(2, 0, 0)));
  EXPECT_DOUBLE_EQ(pEllipse->radiusRatio(), 0.5);
  OdGePoint3d end;
  pEllipse->getEndPoint(end);
  EXPECT_TRUE(end.isEqualTo(OdGePoint3d(-2, 0, 0), OdGeTol(1e-9)));

  Edges nurbs;
  OdGePoint2dArray points;
  for (const OdGePoint2d& p : {OdGePoint2d(0, 0), OdGePoint2d(1, 2), OdGePoint2d(3, 2), OdGePoint2d(4, 0)})
    points.append(p);
  // A cubic with four control points needs 4 + 3 + 1 = 8 knots. The fourfold knots at both ends
  // make the curve start and end on its outer control points, hence the end at (4, 0).
  const double knots[] = {0, 0, 0, 0, 1, 1, 1, 1};
  nurbs.add(OdGeNurbCurve2d(3, OdGeKnotVector(8, knots), points));
  ASSERT_TRUE(WyCurves::EdgesToCurvesegments(nurbs.pointers, OdGeVector3d::kZAxis, curves));
  ASSERT_EQ(curves.length(), 1u);
  const OdDbSplinePtr pSpline = OdDbSpline::cast(curves[0]);
  ASSERT_FALSE(pSpline.isNull());
  EXPECT_EQ(pSpline->numControlPoints(), 4);
  pSpline->getEndPoint(end);
  EXPECT_TRUE(end.isEqualTo(OdGePoint3d(4, 0, 0), OdGeTol(1e-12)));
}

TEST(CurvesEdges, NoEdgesIsTrueAndARayStopsTheConversion)
{
  OdArray<OdRxObjectPtr> curves;
  // A stale entry, to show that a call without edges still empties the array.
  curves.append(OdRxObjectPtr(OdDbPolyline::createObject()));
  EXPECT_TRUE(WyCurves::EdgesToCurvesegments({}, OdGeVector3d::kZAxis, curves));
  EXPECT_TRUE(curves.isEmpty());
  Edges withRay;
  withRay.add(OdGeLineSeg2d(OdGePoint2d(0, 0), OdGePoint2d(1, 0)))
    .add(OdGeRay2d(OdGePoint2d(1, 0), OdGeVector2d(0, 1)));
  // A false result does not mean an empty array: the line converted before the ray is still in it.
  EXPECT_FALSE(WyCurves::EdgesToCurvesegments(withRay.pointers, OdGeVector3d::kZAxis, curves));
  EXPECT_EQ(curves.length(), 1u) << "the curve of the edge before stays";
}
