// Ellipse angles are checked against the closed form tan(angle) =
// (b/a) tan(param) and against ezdxf's param_to_angle and angle_to_param
// (data/text/ellipse_ezdxf.txt, tests/curves/oracles/curves_oracle.py).
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "curves/geometry/WyCurvesAngles.h"
#include "ge/GePlane.h"
#include "ge/GePoint2d.h"
#include "support/GeConstants.h"
#include "support/GeExpect.h"
#include "support/OracleLines.h"

using namespace WyCurvesHelper;

namespace
{
// The difference of two angles brought into (-pi, pi].
double angleGap(double a, double b)
{
  // The quotient is rounded to the nearest integer, so whole turns drop out in both directions:
  // 0.001 against kTwoPi - 0.001 gives 0.002, not nearly -kTwoPi.
  return std::remainder(a - b, kTwoPi);
}

} // namespace

// Inputs within 1e-10 of 0 or of a full turn must give the end itself, and the two ends stay
// distinct: a full turn must not fold back to 0.
TEST(WyCurvesAngles, EllipseTurnEndsAreExact)
{
  struct Case
  {
    const char* name;
    double input;
    double expected;
  };
  const Case cases[] = {
    {"zero", 0.0, 0.0},
    {"just above zero", 1e-11, 0.0},
    {"just below zero", -1e-10, 0.0},
    {"a full turn", kTwoPi, kTwoPi},
    {"just below a full turn", kTwoPi - 1e-11, kTwoPi},
    {"just above a full turn", kTwoPi + 9e-11, kTwoPi},
  };
  for (const Case& c : cases)
  {
    // The comparison is exact, and the 3:1 axes matter: by the closed form alone, the parameter
    // 1e-11 would give an angle of about 3.3e-12 instead of 0.
    EXPECT_EQ(GetEllipseAngleFromParam(c.input, 3.0, 1.0), c.expected) << c.name;
    EXPECT_EQ(GetEllipseParamFromAngle(c.input, 3.0, 1.0), c.expected) << c.name;
  }
}

TEST(WyCurvesAngles, CircleKeepsTheAngleInItsTurn)
{
  // The inputs reach below 0 and past a full turn. With equal radii each must come back as it is,
  // so 7.0 stays 7.0 and is not reduced to about 0.717.
  const double inputs[] = {-kPi + 1e-3, -1.0, 0.5, kPi / 2, kPi, 3 * kPi / 2, 5 * kPi / 2, -3 * kPi / 2, 7.0};
  for (const double t : inputs)
  {
    EXPECT_NEAR(GetEllipseAngleFromParam(t, 2.0, 2.0), t, 1e-14) << t;
    EXPECT_NEAR(GetEllipseParamFromAngle(t, 2.0, 2.0), t, 1e-14) << t;
  }
}

TEST(WyCurvesAngles, EllipseAngleFollowsTheClosedForm)
{
  // The fixed seed repeats the same cases on each run with one standard library; the distributions
  // may map the generator's output differently in another.
  std::mt19937_64 random(34);
  std::uniform_real_distribution<double> turn(0.0, kTwoPi);
  std::uniform_real_distribution<double> radius(0.1, 10.0);
  // The ratio never exceeds 1, so b stays the minor radius, down to an ellipse fifty times as long
  // as it is wide.
  std::uniform_real_distribution<double> ratio(0.02, 1.0);
  for (int i = 0; i < 1000; ++i)
  {
    const double t = turn(random);
    const double a = radius(random);
    const double b = a * ratio(random);
    const double angle = GetEllipseAngleFromParam(t, a, b);
    // The point at the parameter is seen under the angle, in the same turn.
    EXPECT_NEAR(angleGap(angle, std::atan2(b * std::sin(t), a * std::cos(t))), 0.0, 1e-12) << t;
    // angleGap can't see whole turns, so this bound does. The true angle lies in the quadrant of
    // t, less than pi/2 away; a result one turn off would pass the check above and fail here.
    EXPECT_LT(std::fabs(angle - t), kPi) << t;
    // Inverse to each other within the turn.
    EXPECT_NEAR(GetEllipseParamFromAngle(angle, a, b), t, 1e-12) << t << " " << a << " " << b;
    EXPECT_NEAR(GetEllipseAngleFromParam(GetEllipseParamFromAngle(t, a, b), a, b), t, 1e-12) << t;
  }
}

TEST(WyCurvesAngles, EllipseAnglesMatchEzdxf)
{
  const QStringList lines = oracleLines("ellipse_ezdxf.txt");
  int checked = 0;
  for (const QString& line : lines)
  {
    const QStringList f = line.split(QLatin1Char(' '));
    // value(0) gives an empty string when there is no such field, while the indexing below needs
    // all six fields of an ellipse record.
    if (f.value(0) != QLatin1String("ellipse"))
      continue;
    // The same t is used twice, once as a parameter and once as an angle; fields 4 and 5 hold the
    // two expected answers.
    const double t = f[1].toDouble(), a = f[2].toDouble(), b = f[3].toDouble();
    const double angle = GetEllipseAngleFromParam(t, a, b);
    const double param = GetEllipseParamFromAngle(t, a, b);
    // The expected value may lie in another turn than ours, so only the gap modulo a turn is
    // compared here, and the bounds on the distance to t check the turn.
    EXPECT_NEAR(angleGap(angle, f[4].toDouble()), 0.0, 1e-12) << line.toStdString();
    EXPECT_NEAR(angleGap(param, f[5].toDouble()), 0.0, 1e-12) << line.toStdString();
    EXPECT_LT(std::fabs(angle - t), kPi + 1e-12) << line.toStdString();
    EXPECT_LT(std::fabs(param - t), kPi + 1e-12) << line.toStdString();
    ++checked;
  }
  // Without the count, a file with no ellipse records would pass with nothing compared.
  EXPECT_EQ(checked, 40);
}

TEST(WyCurvesAngles, RightAngleTurns)
{
  // Equal flags ask for the positive turn and different flags for the negative one. Planes 0, 1
  // and 2 turn about z, y and x; the other numbers tried, 3 and -1, leave the vector alone.
  struct Case
  {
    int plane;
    bool first, second;
    OdGeVector3d expected;
  };
  // Three different components make a swapped axis or a wrong sign visible: about z, (1, 2, 3)
  // becomes (-2, 1, 3).
  const OdGeVector3d v(1.0, 2.0, 3.0);
  const Case cases[] = {
    {0, true, true, {-2, 1, 3}},  {0, false, false, {-2, 1, 3}}, {0, true, false, {2, -1, 3}},
    {1, true, true, {3, 2, -1}},  {1, false, true, {-3, 2, 1}},  {2, false, false, {1, -3, 2}},
    {2, true, false, {1, 3, -2}}, {3, true, true, {1, 2, 3}},    {-1, true, false, {1, 2, 3}},
  };
  for (const Case& c : cases)
  {
    const OdGeVector3d turned = RotateVector90(v, c.plane, c.first, c.second);
    EXPECT_TRUE(turned.isEqualTo(c.expected)) << c.plane << c.first << c.second;
    // The normal overload is held to the same components, so the length must survive the turn as
    // well.
    const OdGeNormal3d normal = RotateVector90(OdGeNormal3d(v), c.plane, c.first, c.second);
    EXPECT_TRUE(normal.isEqualTo(c.expected)) << c.plane << c.first << c.second;
  }
  // A positive turn about an axis is the right-hand rotation by pi/2.
  const OdGeVector3d axes[] = {OdGeVector3d::kZAxis, OdGeVector3d::kYAxis, OdGeVector3d::kXAxis};
  // The axes are listed in the order of the plane numbers, z first, so that the index serves for
  // both.
  for (int plane = 0; plane < 3; ++plane)
  {
    OdGeMatrix3d rotation;
    const OdGeVector3d rotated = rotation.setToRotation(kPi / 2, axes[plane]) * v;
    EXPECT_TRUE(RotateVector90(v, plane, true, true).isEqualTo(rotated)) << plane;
  }
  EXPECT_TRUE(RotateVector90(OdGeVector2d(1, 0), true, true).isEqualTo(OdGeVector2d(0, 1)));
  EXPECT_TRUE(RotateVector90(OdGeVector2d(1, 0), true, false).isEqualTo(OdGeVector2d(0, -1)));
  EXPECT_TRUE(RotateVector90(OdGeNormal2d(0, 1), false, false).isEqualTo(OdGeVector2d(-1, 0)));
}

TEST(WyCurvesAngles, PlaneMatricesMapThePlanesCoordinates)
{
  // The planes cover a shifted origin, a tilted normal not given at unit length, and spanning
  // vectors that are neither unit nor perpendicular (their dot product is 1).
  const OdGePlane planes[] = {
    OdGePlane(OdGePoint3d(1, 2, 3), OdGeVector3d(0, 0, 1)),
    OdGePlane(OdGePoint3d(-2, 0.5, 4), OdGeVector3d(1, 1, 1)),
    OdGePlane(OdGePoint3d(0, 0, 0), OdGeVector3d(2, 0, 0), OdGeVector3d(0.5, 1, 1)),
  };
  for (const OdGePlane& plane : planes)
  {
    OdGePoint3d origin;
    OdGeVector3d u, v;
    // The expected points are built from the origin and axes the plane itself reports, so the
    // matrix must agree with its choice of u and v, not just with its normal.
    plane.getCoordSystem(origin, u, v);
    const OdGeMatrix3d toWorld = GetPlane2WorldMatrix(plane);
    EXPECT_TRUE(IsNear(toWorld * OdGePoint3d(0.25, -1.5, 0.0), origin + u * 0.25 - v * 1.5, 1e-12));
    EXPECT_TRUE(IsNear(toWorld * OdGePoint3d(0.0, 0.0, 2.0), origin + plane.normal() * 2.0, 1e-12));
    // For the first plane this point lies 2.5 below the origin's height, so the round trip carries
    // a local z other than 0.
    const OdGePoint3d world(3.0, -1.0, 0.5);
    const OdGePoint3d local = GetWorld2PlaneMatrix(plane) * world;
    EXPECT_TRUE(IsNear(toWorld * local, world, 1e-12));
    // In the plane, the coordinates are those convert2d gives.
    const OdGePoint3d onPlane = plane.closestPointTo(world);
    const OdGePoint2d flat = onPlane.convert2d(plane);
    EXPECT_TRUE(IsNear(GetWorld2PlaneMatrix(plane) * onPlane, OdGePoint3d(flat.x, flat.y, 0.0), 1e-12));
  }
}
