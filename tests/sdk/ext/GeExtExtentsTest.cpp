// The SDK edition's extents functions: tolerances
// and measures of boxes by hand, boxes of arcs and ellipses against Open
// CASCADE's BndLib_Add3dCurve::AddOptimal and against dense sampling.
#include <BndLib_Add3dCurve.hxx>
#include <Bnd_Box.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <gp_Ax2.hxx>

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <random>

#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbPolyline.h"
#include "db/entities/DbRay.h"
#include "ext/GeExtArc.h"
#include "ext/GeExtExtents.h"
#include "ext/SislExtension.h"
#include "ge/GeCircArc2d.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeEllipArc2d.h"
#include "ge/GeEllipArc3d.h"
#include "ge/GeKnotVector.h"
#include "ge/GeLine3d.h"
#include "ge/GeLineSeg2d.h"
#include "ge/GeLineSeg3d.h"
#include "ge/GeNurbCurve3d.h"
#include "ge/GeRay2d.h"
#include "ge/GeSphere.h"
#include "sdk/ge/GeTestUtil.h"


namespace
{

// Compares corner by corner and keeps going after a mismatch, so a failure lists each axis that is
// off, numbered 0 to 2. A tolerance of 0.0 demands exact equality.
void expectBox(const OdGeExtents3d& box, const OdGePoint3d& low, const OdGePoint3d& high, double tol)
{
  for (int i = 0; i < 3; ++i)
  {
    EXPECT_NEAR(box.minPoint()[i], low[i], tol) << "axis " << i;
    EXPECT_NEAR(box.maxPoint()[i], high[i], tol) << "axis " << i;
  }
}

// The reference box from Open CASCADE for the part of the curve between two parameters, in radians
// for the circles and ellipses used here.
OdGeExtents3d occtBox(const Handle(Geom_Curve) & curve, double first, double last)
{
  Bnd_Box box;
  BndLib_Add3dCurve::AddOptimal(GeomAdaptor_Curve(curve), first, last, 0.0, box);
  // Bnd_Box::Get widens the corners it returns by the gap, so the gap is cleared first. Otherwise
  // the comparison at 1e-9 of the radius could see the margin instead of the curve.
  box.SetGap(0.0);
  double x0, y0, z0, x1, y1, z1;
  box.Get(x0, y0, z0, x1, y1, z1);
  return OdGeExtents3d(OdGePoint3d(x0, y0, z0), OdGePoint3d(x1, y1, z1));
}

// The box of many points of the curve: inside the tight box, and close.
template <class Curve>
OdGeExtents3d sampledBox(const Curve& curve, double start, double end)
{
  // Starts empty, so the first point added sets both corners.
  OdGeExtents3d box;
  // Both ends are included, 20001 points in all. A sweep of at most 7 radians gives steps of
  // 3.5e-4, so an extreme is missed by at most 1.75e-4 radians, or about 1.5e-8 of the radius.
  // That is well within the 1e-6 allowed below.
  for (int i = 0; i <= 20000; ++i)
    box.addPoint(curve.evalPoint(start + (end - start) * i / 20000.0));
  return box;
}

// Open CASCADE takes the main direction first and derives the Y axis as normal x xAxis. Parameter
// 0 therefore lies on xAxis and angles grow the same way as in the arcs under test, which lets
// both sides share start and end.
gp_Ax2 frameOf(const OdGePoint3d& c, const OdGeVector3d& normal, const OdGeVector3d& xAxis)
{
  return gp_Ax2(gp_Pnt(c.x, c.y, c.z), gp_Dir(normal.x, normal.y, normal.z), gp_Dir(xAxis.x, xAxis.y, xAxis.z));
}
} // namespace

// The tolerance is multiplied by the size of the box, but by no less than 1: a diagonal of 5 turns
// 1e-10 into 5e-10, while one of 0.1 leaves it as it was. An empty box also leaves it alone.
TEST(GeExtExtents, TolerancesScaledToTheSize)
{
  const OdGeExtents3d box(OdGePoint3d(-1, 2, 3), OdGePoint3d(2, 6, 3)); // diagonal 5
  EXPECT_DOUBLE_EQ(geNormalizeGeometricTolerance(1e-10, box), 5e-10);
  EXPECT_DOUBLE_EQ(geNormalizeGeometricTolerance(1e-10, box, 1), 6e-10); // the largest coordinate
  EXPECT_DOUBLE_EQ(geNormalizeGeometricTolerance(1e-10, OdGeExtents3d(OdGePoint3d(), OdGePoint3d(0.1, 0, 0))), 1e-10);
  EXPECT_DOUBLE_EQ(geNormalizeGeometricTolerance(1e-10, OdGeExtents3d()), 1e-10); // empty
  EXPECT_DOUBLE_EQ(geNormalizeGeometricTolerance(2e-9, OdGeExtents2d(OdGePoint2d(0, 0), OdGePoint2d(30, 40))), 1e-7);
  // With 1 as the last argument the largest coordinate counts by magnitude: -70 gives 70 * 2e-9 =
  // 1.4e-7, not the diagonal's value.
  EXPECT_DOUBLE_EQ(geNormalizeGeometricTolerance(2e-9, OdGeExtents2d(OdGePoint2d(0, -70), OdGePoint2d(30, 40)), 1),
                   1.4e-7);
  // Both parts of the tolerance grow by the same factor, here the diagonal 5.
  const OdGeTol scaled = geNormalizeGeometricTolerance(OdGeTol(1e-10, 2e-10), box);
  EXPECT_DOUBLE_EQ(scaled.equalVector(), 5e-10);
  EXPECT_DOUBLE_EQ(scaled.equalPoint(), 1e-9);
  const OdGeTol flat = geNormalizeGeometricTolerance(OdGeTol(1e-10, 2e-10), OdGeExtents2d());
  EXPECT_EQ(flat.equalVector(), 1e-10);
  EXPECT_EQ(flat.equalPoint(), 2e-10);

  EXPECT_EQ(sislNormalizeTolerance(1e-10, 1.0, 1.0), 1e-10);
  EXPECT_DOUBLE_EQ(sislNormalizeTolerance(1e-10, 1e6, 1.0), 1e-6);
  // The size counts by magnitude and the last argument multiplies the result: -1e6 with 2 gives
  // 2e-6, twice what 1e6 gives with 1. A size of 1 leaves 1e-10 unchanged.
  EXPECT_DOUBLE_EQ(sislNormalizeTolerance(1e-10, -1e6, 2.0), 2e-6);
  EXPECT_EQ(sislNormalizeTolerance(0.0, 0.0, 1.0), 0.0);
}

// Boxes with easily checked numbers: a diagonal from sides 3, 4 and 0, pieces of a cube of volume
// 8, and boxes mirrored about the origin.
TEST(GeExtExtents, MeasuresSplitsAndSymmetricBoxes)
{
  const OdGeExtents3d box(OdGePoint3d(-1, 2, 3), OdGePoint3d(2, 6, 3));
  EXPECT_DOUBLE_EQ(geGetExtentsLength(box), 5.0);
  EXPECT_DOUBLE_EQ(geGetExtentsSquareLength(box), 25.0);
  EXPECT_EQ(geGetExtentsLength(OdGeExtents3d()), 0.0);
  // Passing false measures the inverted corners of an empty box as they stand instead of answering
  // 0.
  EXPECT_DOUBLE_EQ(geGetExtentsSquareLength(OdGeExtents2d(), false), 8e40); // (-2e20)^2 twice
  EXPECT_DOUBLE_EQ(geGetExtentsLength(OdGeExtents2d(OdGePoint2d(1, 1), OdGePoint2d(4, 5))), 5.0);

  struct Split
  {
    OdGePoint3d point;
    unsigned int parts;
  };
  const OdGeExtents3d cube(OdGePoint3d(0, 0, 0), OdGePoint3d(2, 2, 2));
  // Each coordinate strictly inside the cube doubles the number of parts. In (0, 1, 2) the 0 and
  // the 2 lie on faces, so only y cuts and two parts result; (9, 9, 9) cuts nothing and leaves the
  // cube as the single part.
  const Split splits[] = {{{1, 1, 1}, 8}, {{1, 1, 5}, 4}, {{1, 5, 5}, 2}, {{0, 1, 2}, 2}, {{9, 9, 9}, 1}};
  for (const Split& s : splits)
  {
    OdArray<OdGeExtents3d> parts;
    // A leftover element shows that the split replaces the array's contents; were it to append,
    // the first case would end with 9 parts instead of 8.
    parts.append(OdGeExtents3d());
    geSplitExtentsByPoint(cube, s.point, parts);
    ASSERT_EQ(parts.size(), s.parts);
    // A gap or an overlap between the parts would move the sum of the volumes away from the cube's
    // 8.
    double volume = 0.0;
    for (const OdGeExtents3d& p : parts)
    {
      const OdGeVector3d d = p.maxPoint() - p.minPoint();
      volume += d.x * d.y * d.z;
      EXPECT_TRUE(p.isValidExtents());
    }
    EXPECT_DOUBLE_EQ(volume, 8.0);
  }
  OdArray<OdGeExtents2d> flatParts;
  geSplitExtentsByPoint(OdGeExtents2d(OdGePoint2d(0, 0), OdGePoint2d(4, 2)), OdGePoint2d(1, 1), flatParts);
  ASSERT_EQ(flatParts.size(), 4u);
  EXPECT_EQ(flatParts[0].maxPoint(), OdGePoint2d(1, 1));
  // The array still holds the four parts from the call above, so this also shows that an empty box
  // clears it.
  geSplitExtentsByPoint(OdGeExtents2d(), OdGePoint2d(1, 1), flatParts);
  EXPECT_TRUE(flatParts.isEmpty());

  OdGeWcsExtents3d symmetric;
  // Each axis takes the larger magnitude of its two ends, then uses it on both sides of zero: x
  // has max(1, 2) = 2, y has 6 and z has 3.
  ASSERT_TRUE(geConvertToSymmetricExtents(box, symmetric));
  EXPECT_EQ(symmetric.minPoint(), OdGePoint3d(-2, -6, -3));
  EXPECT_EQ(symmetric.maxPoint(), OdGePoint3d(2, 6, 3));
  // Filled with known values so that the refused call can be seen to leave its output untouched.
  OdGeWcsExtents2d symmetric2d(OdGePoint2d(7, 7), OdGePoint2d(8, 8));
  EXPECT_FALSE(geConvertToSymmetricExtents(OdGeExtents2d(), symmetric2d));
  EXPECT_EQ(symmetric2d.minPoint(), OdGePoint2d(7, 7));
  ASSERT_TRUE(geConvertToSymmetricExtents(OdGeExtents2d(OdGePoint2d(-5, 1), OdGePoint2d(-4, 3)), symmetric2d));
  EXPECT_EQ(symmetric2d.minPoint(), OdGePoint2d(-5, -3));
}

TEST(GeExtExtents, ArcAndEllipseBoxesMatchOpenCascade)
{
  // The fixed seed repeats the same draws from run to run with a given standard library, so a
  // failing case can be reproduced.
  std::mt19937 rng(166);
  std::uniform_real_distribution<double> c(-10.0, 10.0);
  // The range goes past a full turn on both sides, so negative starts and sweeps longer than 2 pi
  // come up as well.
  std::uniform_real_distribution<double> angle(-7.0, 7.0);
  for (int i = 0; i < 100; ++i)
  {
    const OdGePoint3d center(c(rng), c(rng), c(rng));
    const OdGeVector3d normal = OdGeVector3d(c(rng), c(rng), c(rng)).normal();
    const OdGeVector3d ref = normal.perpVector().normal();
    const double start = angle(rng);
    // The absolute value keeps the end at or after the start.
    const double end = start + std::fabs(angle(rng));
    const double radius = 0.5 + std::fabs(c(rng));
    const OdGeCircArc3d arc(center, normal, ref, radius, start, end);
    OdGeExtents3d box;
    ASSERT_TRUE(geGetObjectExtents(arc, box));
    const OdGeExtents3d occt = occtBox(new Geom_Circle(frameOf(center, normal, ref), radius), start, end);
    expectBox(box, occt.minPoint(), occt.maxPoint(), 1e-9 * radius);
    const OdGeExtents3d sampled = sampledBox(arc, start, end);
    expectBox(box, sampled.minPoint(), sampled.maxPoint(), 1e-6 * radius);

    // The ratio runs from 0.1 to 0.9, which keeps the minor radius below the major one;
    // Geom_Ellipse rejects the reverse.
    const double minor = radius * (0.1 + 0.8 * std::fabs(c(rng)) / 10.0);
    // The minor axis is normal x ref, the same Y axis that frameOf leads to, so start and end are
    // the same parameters on both ellipses.
    const OdGeEllipArc3d ellipse(center, ref, normal.crossProduct(ref), radius, minor, start, end);
    ASSERT_TRUE(geGetObjectExtents(ellipse, box));
    const OdGeExtents3d occtEllipse =
      occtBox(new Geom_Ellipse(frameOf(center, normal, ref), radius, minor), start, end);
    expectBox(box, occtEllipse.minPoint(), occtEllipse.maxPoint(), 1e-9 * radius);
  }
}

TEST(GeExtExtents, BoxesOfGeometryCurves)
{
  // Plane arcs in both senses: the sampled box, the extreme points exactly.
  const OdGeCircArc2d ccw(OdGePoint2d(1, 1), 2.0, 0.0, kPi / 2);
  // The same angles measured clockwise: the arc runs from (3, 1) down to (1, -1), so the box lies
  // below the centre instead of above it.
  const OdGeCircArc2d cw(OdGePoint2d(1, 1), 2.0, 0.0, kPi / 2, OdGeVector2d::kXAxis, true);
  OdGeExtents2d flat;
  ASSERT_TRUE(geGetObjectExtents(ccw, flat));
  EXPECT_EQ(flat.minPoint(), OdGePoint2d(1, 1));
  EXPECT_EQ(flat.maxPoint(), OdGePoint2d(3, 3));
  ASSERT_TRUE(geGetObjectExtents(cw, flat));
  EXPECT_NEAR(flat.minPoint().distanceTo(OdGePoint2d(1, -1)), 0.0, 1e-15);
  EXPECT_NEAR(flat.maxPoint().distanceTo(OdGePoint2d(3, 1)), 0.0, 1e-15);
  ASSERT_TRUE(geGetObjectExtents(OdGeEllipArc2d(OdGePoint2d(), OdGeVector2d(1, 1), OdGeVector2d(-1, 1), 2.0, 1.0),
                                 flat));
  const double half = std::sqrt((4.0 + 1.0) / 2.0); // sqrt(a^2 cos^2 + b^2 sin^2) at 45 degrees
  EXPECT_NEAR(flat.maxPoint().x, half, 1e-15);
  EXPECT_NEAR(flat.minPoint().y, -half, 1e-15);

  // Appending grows the box; replacing does not keep the old one.
  OdGeExtents3d box(OdGePoint3d(10, 10, 10), OdGePoint3d(11, 11, 11));
  const OdGeLineSeg3d segment(OdGePoint3d(0, 0, 0), OdGePoint3d(1, -1, 2));
  // The final true merges the segment into the existing box: the low corner comes from the
  // segment, the high one from the old box.
  ASSERT_TRUE(geGetObjectExtents(segment, box, true));
  EXPECT_EQ(box.minPoint(), OdGePoint3d(0, -1, 0));
  EXPECT_EQ(box.maxPoint(), OdGePoint3d(11, 11, 11));
  ASSERT_TRUE(geGetObjectExtents(segment, box));
  EXPECT_EQ(box.maxPoint(), OdGePoint3d(1, 0, 2));
  // Through the base class the curve's real type has to be found at run time, and the answer must
  // be the same.
  ASSERT_TRUE(geGetObjectExtents(static_cast<const OdGeCurve3d&>(segment), box));
  EXPECT_EQ(box.minPoint(), OdGePoint3d(0, -1, 0));

  // Unbounded curves have no box and leave the extents alone.
  EXPECT_FALSE(geGetObjectExtents(OdGeLine3d(OdGePoint3d(), OdGeVector3d::kXAxis), box));
  OdGeExtents2d untouched(OdGePoint2d(5, 5), OdGePoint2d(6, 6));
  EXPECT_FALSE(geGetObjectExtents(OdGeRay2d(OdGePoint2d(), OdGeVector2d::kXAxis), untouched));
  EXPECT_EQ(untouched.minPoint(), OdGePoint2d(5, 5));
  EXPECT_TRUE(geGetObjectExtents(OdGeLineSeg2d(OdGePoint2d(), OdGePoint2d(1, 2)), untouched));

  // A NURBS curve gives its control polygon's box, which holds it.
  OdGePoint3dArray points;
  for (const OdGePoint3d& p : {OdGePoint3d(0, 0, 0), OdGePoint3d(1, 3, 0), OdGePoint3d(3, -2, 1), OdGePoint3d(4, 0, 0)})
    points.append(p);
  const double knots[] = {0, 0, 0, 0, 1, 1, 1, 1};
  // Eight knots fit four control points of degree 3 (4 + 3 + 1), and the empty weight array makes
  // the curve non-rational.
  const OdGeNurbCurve3d nurb(3, OdGeKnotVector(8, knots), points, OdGeDoubleArray());
  ASSERT_TRUE(geGetObjectExtents(static_cast<const OdGeCurve3d&>(nurb), box));
  // The box reaches y = 3 although the curve does not: the second control point's weight peaks at
  // 4/9, so y stays at or below 4/3.
  expectBox(box, OdGePoint3d(0, -2, 0), OdGePoint3d(4, 3, 1), 0.0);

  ASSERT_TRUE(geGetObjectExtents(OdGeSphere(2.0, OdGePoint3d(1, 1, 1)), box));
  expectBox(box, OdGePoint3d(-1, -1, -1), OdGePoint3d(3, 3, 3), 0.0);
}

TEST(GeExtExtents, BoxesOfDatabaseCurves)
{
  const OdDbArcPtr pArc = OdDbArc::createObject();
  pArc->setCenter(OdGePoint3d(0, 0, 1));
  pArc->setRadius(2.0);
  pArc->setStartAngle(0.0);
  pArc->setEndAngle(kPi / 2);
  OdGeExtents3d box;
  ASSERT_TRUE(geGetObjectExtents(pArc, box));
  expectBox(box, OdGePoint3d(0, 0, 1), OdGePoint3d(2, 2, 1), 1e-15);
  // The last argument false ignores the start and end angles; the one before it still asks for
  // replacement.
  ASSERT_TRUE(geGetObjectExtents(pArc, box, false, false)); // the whole circle
  expectBox(box, OdGePoint3d(-2, -2, 1), OdGePoint3d(2, 2, 1), 1e-15);

  const OdDbCirclePtr pCircle = OdDbCircle::createObject();
  pCircle->setRadius(1.0);
  pCircle->setNormal(OdGeVector3d(1, 0, 1).normal());
  ASSERT_TRUE(geGetObjectExtents(pCircle, box));
  const double s = std::sqrt(0.5);
  // A circle reaches r * sqrt(1 - n^2) along an axis, n being the normal's component there:
  // sqrt(0.5) in x and z, and the full radius in y.
  expectBox(box, OdGePoint3d(-s, -1, -s), OdGePoint3d(s, 1, s), 1e-15);

  const OdDbEllipsePtr pEllipse = OdDbEllipse::createObject();
  ASSERT_EQ(pEllipse->set(OdGePoint3d(), OdGeVector3d::kZAxis, OdGeVector3d(4, 0, 0), 0.5, 0.0, kPi), eOk);
  ASSERT_TRUE(geGetObjectExtents(pEllipse, box));
  expectBox(box, OdGePoint3d(-4, 0, 0), OdGePoint3d(4, 2, 0), 1e-15);
  ASSERT_TRUE(geGetObjectExtents(pEllipse, box, false, false));
  expectBox(box, OdGePoint3d(-4, -2, 0), OdGePoint3d(4, 2, 0), 1e-15);

  // A polyline with a half circle bulging below its chord, at an elevation.
  const OdDbPolylinePtr pPline = OdDbPolyline::createObject();
  // A bulge is the tangent of a quarter of the sweep, so 1.0 is a half circle. Counter-clockwise
  // from (0, 0) to (2, 0) it has centre (1, 0) and radius 1, and dips to y = -1.
  pPline->addVertexAt(0, OdGePoint2d(0, 0), 1.0);
  pPline->addVertexAt(1, OdGePoint2d(2, 0));
  pPline->addVertexAt(2, OdGePoint2d(2, 3));
  pPline->setElevation(5.0);
  ASSERT_TRUE(geGetObjectExtents(pPline, box));
  expectBox(box, OdGePoint3d(0, -1, 5), OdGePoint3d(2, 3, 5), 1e-15);
  // The bulge of the last vertex belongs to the closing segment, so the polyline must be closed
  // for it to shape the box.
  pPline->setClosed(true);
  pPline->setBulgeAt(2, 1.0); // back from (2, 3) to the start round the far side
  ASSERT_TRUE(geGetObjectExtents(pPline, box));
  // The closing chord from (2, 3) to (0, 0) is the diameter, so the centre is (1, 1.5) and the
  // leftmost point is 1 - r, about -0.803.
  const double r = std::sqrt(13.0) / 2.0;
  EXPECT_NEAR(box.minPoint().x, 1.0 - r, 1e-14);

  box = OdGeExtents3d(OdGePoint3d(1, 1, 1), OdGePoint3d(2, 2, 2));
  const OdDbRayPtr pRay = OdDbRay::createObject();
  EXPECT_FALSE(geGetObjectExtents(pRay, box));
  EXPECT_EQ(box.minPoint(), OdGePoint3d(1, 1, 1));
  // The cast selects the entity overload; a null entity answers false.
  EXPECT_FALSE(geGetObjectExtents(static_cast<const OdDbEntity*>(nullptr), box));
  // A line has no box of its own here: it answers as the entity does.
  const OdDbLinePtr pLine = OdDbLine::createObject();
  OdGeExtents3d own;
  // Only success or failure is compared, not the boxes themselves.
  EXPECT_EQ(geGetObjectExtents(pLine, box), pLine->getGeomExtents(own) == eOk);
}
