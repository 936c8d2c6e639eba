// The forwarding functions: what each passes on and what it adds. Values
// come from the SDK edition's own functions called directly.
#include <gtest/gtest.h>

#include <cmath>

#include "curves/geometry/WyCurvesArcPoints.h"
#include "curves/geometry/WyCurvesTolerance.h"
#include "ext/GeExtension.h"
#include "ge/GeCircArc2d.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeLine2d.h"
#include "ge/GeLineSeg3d.h"
#include "support/GeConstants.h"

using namespace WyCurvesHelper;

TEST(WyCurvesUtilities, CompositionsOtherThanOneAndTwoWriteNothing)
{
  const OdGeVector3d vector(3, 0, 4);
  // The vector (3, 0, 4) has length 5 and unit vector (0.6, 0, 0.8). For compositions 0 and 3 the
  // markers 7, -1 and 99 must survive, so a caller may not read the outputs after a false result.
  for (const int composition : {0, 1, 2, 3})
  {
    const bool valid = composition == 1 || composition == 2;
    OdGeNormal3d normal(7, 7, 7);
    double length = -1.0;
    OdGe::ErrorCondition error = OdGe::ErrorCondition(99);
    EXPECT_EQ(IsNormalizable(vector, kTol, VectorComposition(composition), &normal, &length, &error), valid);
    EXPECT_TRUE(normal.isEqualTo(valid ? OdGeVector3d(0.6, 0, 0.8) : OdGeVector3d(7, 7, 7))) << composition;
    EXPECT_EQ(length, valid ? 5.0 : -1.0) << composition;
    EXPECT_EQ(error, valid ? OdGe::kOk : OdGe::ErrorCondition(99)) << composition;

    OdGeNormal3d unit(7, 7, 7);
    length = -1.0;
    EXPECT_EQ(Normalize(vector, unit, kTol, VectorComposition(composition), &length), valid);
    EXPECT_TRUE(unit.isEqualTo(valid ? OdGeVector3d(0.6, 0, 0.8) : OdGeVector3d(7, 7, 7))) << composition;
  }
  OdGeNormal2d normal;
  // The direction runs from the first point to the second: (1, 3) - (1, 1) = (0, 2), which
  // normalizes to (0, 1).
  EXPECT_TRUE(Normalize(OdGePoint2d(1, 1), OdGePoint2d(1, 3), normal, kTol));
  EXPECT_TRUE(normal.isEqualTo(OdGeVector2d(0, 1)));
  EXPECT_FALSE(IsNormalizable(OdGeVector2d(1e-11, 0), kTol));
  OdGeNormal3d cross;
  // The cross product of X and 2Y is 2Z, so the result shows that the product is computed and then
  // scaled to unit length.
  EXPECT_TRUE(Normalize(OdGeVectorCross3d(OdGeVector3d::kXAxis, OdGeVector3d::kYAxis * 2), cross, 1e-10));
  EXPECT_TRUE(cross.isEqualTo(OdGeVector3d::kZAxis));
}

TEST(WyCurvesUtilities, TolerancesScaledToASize)
{
  // Swapping the two bounds must not matter, because the size used is the distance between them.
  EXPECT_EQ(NormalizeParametricTolerance(1e-10, 2.0, 5.0), NormalizeParametricTolerance(1e-10, 5.0, 2.0));
  EXPECT_EQ(NormalizeParametricTolerance(1e-14, 2.0, 5e6), sislNormalizeTolerance(1e-14, 5e6 - 2.0, 1.0));
  // The size of a box is its diagonal, wherever its origin lies: sides of 3e5 and 4e5 give 5e5,
  // and the flat box below gives 1e6 from 6e5 and 8e5.
  const OdGeLcsExtents3d box(OdGePoint3d(1, 2, 3), OdGeVector3d(3e5, 4e5, 0));
  EXPECT_EQ(NormalizeGeometricTolerance(1e-14, box), sislNormalizeTolerance(1e-14, 5e5, 1.0));
  const OdGeLcsExtents2d flat(OdGePoint2d(1, 2), OdGeVector2d(6e5, 8e5));
  EXPECT_EQ(NormalizeGeometricTolerance(1e-14, flat), sislNormalizeTolerance(1e-14, 1e6, 1.0));
  EXPECT_EQ(NormalizeTolerance(1e-3, 10.0, 2.0), sislNormalizeTolerance(1e-3, 10.0, 2.0));
  const OdGeExtents3d world(OdGePoint3d(0, 0, 0), OdGePoint3d(30, 40, 0));
  EXPECT_EQ(NormalizeGeometricTolerance(1e-10, world), geNormalizeGeometricTolerance(1e-10, world));
  EXPECT_EQ(GetExtentsLength(world, true), 50.0);
  EXPECT_EQ(GetExtentsSquareLength(world, true), 2500.0);
}

TEST(WyCurvesUtilities, ArcBoundsAlwaysMoveTheStartIntoTheTurn)
{
  for (const int anchor : {-1, 0, 1})
  {
    double start = 7.0, end = 8.0;
    // The expected bounds come from a direct call with -1 as its last argument, so the anchor
    // passed here must have no effect. A start of 7 lies beyond one turn and moves to 7 - 2 pi,
    // about 0.717.
    NormalizeArcBounds(start, end, OdGeX::kArcRangeTypeTwoPi, OdGeX::kArcRangeOrderCounterClockwise, 0.0, nullptr,
                       nullptr, anchor);
    double expectedStart = 7.0, expectedEnd = 8.0;
    geNormalizeArcBounds(expectedStart, expectedEnd, OdGeX::kArcRangeTypeTwoPi,
                         OdGeX::kArcRangeOrderCounterClockwise, 0.0, nullptr, nullptr, -1);
    EXPECT_EQ(start, expectedStart) << anchor;
    EXPECT_EQ(end, expectedEnd) << anchor;
    EXPECT_NEAR(start, 7.0 - kTwoPi, 1e-15) << anchor;
  }
  EXPECT_EQ(GetOda2PIUnincluded(), geGetOda2PIUnincluded());
  EXPECT_LT(GetOda2PIUnincluded(), kTwoPi);
  // A bound below the range is raised by one turn: -1 becomes 2 pi - 1, about 5.283.
  EXPECT_NEAR(NormalizeArcBound(-1.0, OdGeX::kArcRangeTypeTwoPi, OdGeX::kArcRangeOrderCounterClockwise, 0.0),
              kTwoPi - 1.0, 1e-15);
}

TEST(WyCurvesUtilities, TangentsAreWrittenOnlyWhenFound)
{
  OdGeNormal2d tangent(7, 7);
  // A line with a zero direction has no tangent, so the call fails and keeps the marker.
  EXPECT_FALSE(GetTangent(OdGeLine2d(OdGePoint2d(1, 1), OdGeVector2d(0, 0)), tangent, false));
  EXPECT_TRUE(tangent.isEqualTo(OdGeVector2d(7, 7)));
  // The last argument reverses the tangent: the direction (0, 3) comes back as (0, -1).
  EXPECT_TRUE(GetTangent(OdGeLine2d(OdGePoint2d(1, 1), OdGeVector2d(0, 3)), tangent, true));
  EXPECT_TRUE(tangent.isEqualTo(OdGeVector2d(0, -1)));

  const OdGeCircArc2d arc(OdGePoint2d(0, 0), 2.0, 0.0, 3.0);
  int status = 7;
  // The marker is set again because the successful call above has overwritten it.
  tangent.set(7, 7);
  // At the centre no radius direction exists, so there is no tangent and the status becomes 1. The
  // point (2, 0) below lies on the arc, where the counter-clockwise tangent is (0, 1).
  EXPECT_FALSE(GetTangent(arc, OdGePoint2d(0, 0), tangent, false, -1.0, &status));
  EXPECT_EQ(status, 1);
  EXPECT_TRUE(tangent.isEqualTo(OdGeVector2d(7, 7)));
  EXPECT_TRUE(GetTangent(arc, OdGePoint2d(2, 0), tangent, false, -1.0, &status));
  EXPECT_TRUE(tangent.isEqualTo(OdGeVector2d(0, 1)));

  OdGeNormal3d tangent3d(7, 7, 7);
  const OdGeCircArc3d arc3d(OdGePoint3d(0, 0, 1), OdGeVector3d::kZAxis, 1.0);
  EXPECT_FALSE(GetTangent(arc3d, OdGePoint3d(0, 0, 1), tangent3d, false, -1.0, nullptr));
  EXPECT_TRUE(tangent3d.isEqualTo(OdGeVector3d(7, 7, 7)));
  EXPECT_TRUE(GetTangent(OdGeLineSeg3d(OdGePoint3d(0, 0, 0), OdGePoint3d(0, 0, 5)), tangent3d, false));
  EXPECT_TRUE(tangent3d.isEqualTo(OdGeVector3d::kZAxis));
}
