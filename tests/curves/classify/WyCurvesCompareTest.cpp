// Expected relations are worked out by hand from the arcs' end and middle
// points; the arcs are built from centres, radii and angles.
#include <gtest/gtest.h>

#include <cmath>

#include "curves/classify/WyCurvesCompare.h"
#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbEllipse.h"
#include "ge/GeCircArc2d.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeEllipArc2d.h"
#include "ge/GeEllipArc3d.h"
#include "support/GeConstants.h"

using namespace WyCurvesHelper;

namespace
{
// Angles are measured from the x axis in the arc's own direction. A clockwise arc from 0 to 3π/2
// on the unit circle thus runs from (1, 0) through (0, -1) and (-1, 0) to (0, 1).
OdGeCircArc2d arc2d(double x, double y, double r, double s, double e, bool clockwise = false)
{
  return OdGeCircArc2d(OdGePoint2d(x, y), r, s, e, OdGeVector2d::kXAxis, clockwise);
}

// The normal is left at its default, so these arcs lie parallel to the xy plane. An end angle
// below the start angle means that the arc passes through 0.
OdDbArcPtr dbArc(const OdGePoint3d& centre, double r, double s, double e)
{
  OdDbArcPtr pArc = OdDbArc::createObject();
  pArc->setCenter(centre);
  pArc->setRadius(r);
  pArc->setStartAngle(s);
  pArc->setEndAngle(e);
  return pArc;
}

OdDbEllipsePtr dbEllipse(const OdGePoint3d& centre, const OdGeVector3d& major, double ratio, double s, double e)
{
  OdDbEllipsePtr pEllipse = OdDbEllipse::createObject();
  // A fatal assertion cannot be used in a function that returns a value, so a refused ellipse is
  // reported here and the test goes on with it.
  EXPECT_EQ(pEllipse->set(centre, OdGeVector3d::kZAxis, major, ratio, s, e), eOk);
  return pEllipse;
}
} // namespace

// Completing arcs continue each other round the whole circle, complementary ones join the same
// start to the same end by opposite ways, and same needs equal points and equal direction.
TEST(WyCurvesCompare, CircularArcsInThePlane)
{
  struct Case
  {
    const char* name;
    OdGeCircArc2d a, b;
    // No more than one of these is true in a row, and all three relations are asked for each pair,
    // so an answer that is too generous fails as well.
    bool completing, complementary, same;
  };
  const OdGeCircArc2d quarter = arc2d(0, 0, 1, 0, kPi / 2);
  // Angles one turn higher (2π to 5π/2) still describe the same arc. The closed arc and its
  // clockwise twin share start, end and even the middle point (-1, 0), so direction alone tells
  // them apart, and none of the relations holds.
  const Case cases[] = {
    {"an arc and itself", quarter, quarter, false, false, true},
    {"a quarter and the rest of its circle", quarter, arc2d(0, 0, 1, kPi / 2, 2 * kPi), true, false, false},
    {"a quarter and the clockwise arc between its ends", quarter, arc2d(0, 0, 1, 0, 3 * kPi / 2, true), false, true,
     false},
    {"the same arc as another arc would describe it", quarter, arc2d(0, 0, 1, 2 * kPi, 5 * kPi / 2), false, false,
     true},
    {"the same points clockwise from the other end", quarter, arc2d(0, 0, 1, -kPi / 2, 0, true), false, false,
     false},
    {"a moved copy", quarter, arc2d(3, 1, 1, 0, kPi / 2), false, false, false},
    {"a moved completion", quarter, arc2d(3, 1, 1, kPi / 2, 2 * kPi), false, false, false},
    {"a concentric arc of another radius", quarter, arc2d(0, 0, 2, 0, kPi / 2), false, false, false},
    {"a closed arc and its clockwise twin", arc2d(0, 0, 1, 0, 2 * kPi), arc2d(0, 0, 1, 0, 2 * kPi, true), false,
     false, false},
    {"a closed arc and itself", arc2d(0, 0, 1, 0, 2 * kPi), arc2d(0, 0, 1, 0, 2 * kPi), false, false, true},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(CompareArcs(c.a, c.b, OdGeX::kArcComparisonCompleting, kTol), c.completing) << c.name;
    EXPECT_EQ(CompareArcs(c.a, c.b, OdGeX::kArcComparisonComplementary, kTol), c.complementary) << c.name;
    EXPECT_EQ(CompareArcs(c.a, c.b, OdGeX::kArcComparisonSame, kTol), c.same) << c.name;
    // A type that is none of the three relations gives false, even for an arc and itself.
    for (const int type : {0, 4, -1})
      EXPECT_FALSE(CompareArcs(c.a, c.b, OdGeX::ArcComparisonType(type), kTol)) << c.name << " type " << type;
  }
}

TEST(WyCurvesCompare, ArcsInSpaceAndEllipses)
{
  const OdGePoint3d c(1, 2, 3);
  // Runs from (3, 2, 3) to (1, 4, 3).
  const OdGeCircArc3d quarter(c, OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, 2.0, 0.0, kPi / 2);
  // The same points about the opposite normal: from the y axis back to x.
  const OdGeCircArc3d reversed(c, -OdGeVector3d::kZAxis, OdGeVector3d::kYAxis, 2.0, 0.0, kPi / 2);
  // Runs from (1, 4, 3) the long way round to (3, 2, 3). It thus starts where the quarter ends,
  // and shares both start and end with the reversed arc, which takes the short way.
  const OdGeCircArc3d rest(c, OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, 2.0, kPi / 2, 2 * kPi);
  EXPECT_TRUE(CompareArcs(quarter, quarter, OdGeX::kArcComparisonSame, kTol));
  EXPECT_TRUE(CompareArcs(quarter, rest, OdGeX::kArcComparisonCompleting, kTol));
  EXPECT_FALSE(CompareArcs(quarter, reversed, OdGeX::kArcComparisonSame, kTol));
  EXPECT_TRUE(CompareArcs(reversed, rest, OdGeX::kArcComparisonComplementary, kTol));
  // Shifted along the normal, so the two arcs coincide when seen from above and differ in z alone.
  const OdGeCircArc3d moved(c + OdGeVector3d(0, 0, 1), OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, 2.0, 0.0, kPi / 2);
  EXPECT_FALSE(CompareArcs(quarter, moved, OdGeX::kArcComparisonSame, kTol));

  const OdGeEllipArc3d half(c, OdGeVector3d::kXAxis, OdGeVector3d::kYAxis, 3.0, 1.0, 0.0, kPi);
  const OdGeEllipArc3d other(c, OdGeVector3d::kXAxis, OdGeVector3d::kYAxis, 3.0, 1.0, kPi, 2 * kPi);
  // Negated axes and parameters shifted by π cancel out: at π this arc is at (4, 2, 3), just where
  // half is at 0. The points decide, not the axes or the angles.
  const OdGeEllipArc3d turned(c, -OdGeVector3d::kXAxis, -OdGeVector3d::kYAxis, 3.0, 1.0, kPi, 2 * kPi);
  EXPECT_TRUE(CompareArcs(half, other, OdGeX::kArcComparisonCompleting, kTol));
  EXPECT_FALSE(CompareArcs(half, other, OdGeX::kArcComparisonSame, kTol));
  EXPECT_TRUE(CompareArcs(half, turned, OdGeX::kArcComparisonSame, kTol));

  const OdGeEllipArc2d flat(OdGePoint2d(1, 2), OdGeVector2d::kXAxis, OdGeVector2d::kYAxis, 3.0, 1.0, 0.0, kPi);
  const OdGeEllipArc2d flatOther(OdGePoint2d(1, 2), OdGeVector2d::kXAxis, OdGeVector2d::kYAxis, 3.0, 1.0, kPi,
                                 2 * kPi);
  // One unit along x with shape and angles unchanged, so the position alone must rule out
  // sameness.
  const OdGeEllipArc2d flatMoved(OdGePoint2d(2, 2), OdGeVector2d::kXAxis, OdGeVector2d::kYAxis, 3.0, 1.0, 0.0, kPi);
  EXPECT_TRUE(CompareArcs(flat, flatOther, OdGeX::kArcComparisonCompleting, kTol));
  EXPECT_TRUE(CompareArcs(flat, flat, OdGeX::kArcComparisonSame, kTol));
  EXPECT_FALSE(CompareArcs(flat, flatMoved, OdGeX::kArcComparisonSame, kTol));
}

TEST(WyCurvesCompare, DatabaseArcsAndEllipses)
{
  const OdGePoint3d c(1, 2, 0);
  const OdDbArcPtr pQuarter = dbArc(c, 2.0, 0.0, kPi / 2);
  // The end angle 0 lies below the start angle, so this arc covers the three quarters from (1, 4,
  // 0) round to (3, 2, 0).
  const OdDbArcPtr pRest = dbArc(c, 2.0, kPi / 2, 0.0);
  EXPECT_TRUE(CompareArcs(pQuarter.get(), pQuarter.get(), OdGeX::kArcComparisonSame, kTol));
  EXPECT_FALSE(CompareArcs(pQuarter.get(), pQuarter.get(), OdGeX::kArcComparisonCompleting, kTol));
  EXPECT_TRUE(CompareArcs(pQuarter.get(), pRest.get(), OdGeX::kArcComparisonCompleting, kTol));
  // The temporary smart pointer lives until the whole expression has been evaluated, so the raw
  // pointer taken from it is valid during the call.
  EXPECT_FALSE(CompareArcs(pQuarter.get(), dbArc(c + OdGeVector3d(5, 0, 0), 2.0, 0.0, kPi / 2).get(),
                           OdGeX::kArcComparisonSame, kTol));
  // A null operand gives false. The cast is there because a bare nullptr has no type by which to
  // choose among the overloads.
  EXPECT_FALSE(CompareArcs(pQuarter.get(), static_cast<const OdDbArc*>(nullptr), OdGeX::kArcComparisonSame, kTol));

  // A circular ellipse over the same quarter, and the circle as a whole
  // ellipse.
  const OdDbEllipsePtr pRound = dbEllipse(c, OdGeVector3d(2, 0, 0), 1.0, 0.0, kPi / 2);
  // With a ratio of 1 the ellipse's parameter equals the angle on the circle, so the range 0 to
  // π/2 is this same quarter.
  EXPECT_TRUE(CompareArcs(pQuarter.get(), pRound.get(), OdGeX::kArcComparisonSame, kTol));
  const OdDbEllipsePtr pRoundRest = dbEllipse(c, OdGeVector3d(2, 0, 0), 1.0, kPi / 2, 2 * kPi);
  EXPECT_TRUE(CompareArcs(pQuarter.get(), pRoundRest.get(), OdGeX::kArcComparisonCompleting, kTol));
  const OdDbCirclePtr pCircle = OdDbCircle::createObject();
  pCircle->setCenter(c);
  pCircle->setRadius(2.0);
  // Both curves are closed and run counterclockwise from (3, 2, 0), so they count as the same
  // although one is a circle and the other an ellipse.
  EXPECT_TRUE(CompareArcs(pCircle.get(), dbEllipse(c, OdGeVector3d(2, 0, 0), 1.0, 0.0, 2 * kPi).get(),
                          OdGeX::kArcComparisonSame, kTol));

  const OdDbEllipsePtr pHalf = dbEllipse(c, OdGeVector3d(3, 0, 0), 0.5, 0.0, kPi);
  const OdDbEllipsePtr pOtherHalf = dbEllipse(c, OdGeVector3d(3, 0, 0), 0.5, kPi, 2 * kPi);
  EXPECT_TRUE(CompareArcs(pHalf.get(), pOtherHalf.get(), OdGeX::kArcComparisonCompleting, kTol));
  // Complementary halves would share their start; here each one starts where the other ends.
  EXPECT_FALSE(CompareArcs(pHalf.get(), pOtherHalf.get(), OdGeX::kArcComparisonComplementary, kTol));

  // Against geometry arcs: the extension's relation, and the same centre.
  const OdGeCircArc3d geQuarter(c, OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, 2.0, 0.0, kPi / 2);
  EXPECT_TRUE(CompareArcs(pQuarter.get(), geQuarter, OdGeX::kArcComparisonSame, kTol));
  const OdGeCircArc3d geMoved(c + OdGeVector3d(0, 3, 0), OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, 2.0, 0.0,
                              kPi / 2);
  EXPECT_FALSE(CompareArcs(pQuarter.get(), geMoved, OdGeX::kArcComparisonSame, kTol));
  // The minor radius 1.5 is the major radius 3 times the ratio 0.5 of the database ellipse, so
  // this is the geometry form of pOtherHalf.
  const OdGeEllipArc3d geHalf(c, OdGeVector3d::kXAxis, OdGeVector3d::kYAxis, 3.0, 1.5, kPi, 2 * kPi);
  EXPECT_TRUE(CompareArcs(pHalf.get(), geHalf, OdGeX::kArcComparisonCompleting, kTol));
  EXPECT_FALSE(CompareArcs(static_cast<const OdDbEllipse*>(nullptr), geHalf, OdGeX::kArcComparisonCompleting, kTol));
}
