// The geometry extension functions against what the curve editing that calls
// them relies on: one table per function, each row a caller's rule, with the
// expected values from closed forms.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbEllipse.h"
#include "ext/GeEditExtension.h"
#include "ext/GeExtension.h"
#include "ge/GeCircArc2d.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeEllipArc3d.h"
#include "ge/GeExtents2d.h"
#include "ge/GeExtents3d.h"
#include "ge/GeMatrix3d.h"
#include "support/GeConstants.h"

namespace
{
void expectNear(const OdGePoint3d& actual, const OdGePoint3d& expected, double tol, const std::string& what)
{
  EXPECT_LT(actual.distanceTo(expected), tol) << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z
                                              << ")";
}

void expectNear(const OdGeVector3d& actual, const OdGeVector3d& expected, double tol, const std::string& what)
{
  EXPECT_LT((actual - expected).length(), tol) << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z
                                               << ")";
}

OdGePoint3d lifted(const OdGePoint2d& p)
{
  return OdGePoint3d(p.x, p.y, 0.0);
}

OdGeVector3d lifted(const OdGeVector2d& v)
{
  return OdGeVector3d(v.x, v.y, 0.0);
}

// A frame of a plane that is none of the world's.
const OdGeMatrix3d& tilted()
{
  static const OdGeMatrix3d m = OdGeMatrix3d::planeToWorld(OdGeVector3d(1, -2, 2)) *
                                OdGeMatrix3d::translation(OdGeVector3d(3, 1, -2));
  return m;
}
} // namespace

// Pieces whose ends coincide under the caller's point tolerance are
// degenerate; the vector tolerance plays no part between two points.
TEST(GeExtCallerRules, IsNormalizableTellsPointsThatGiveADirection)
{
  struct Case
  {
    OdGePoint3d a, b;
    OdGeTol tol;
    bool normalizable;
  };
  const Case cases[] = {
    {{1, 2, 3}, {1, 2, 3}, OdGeTol(1e-10), false},
    {{0, 0, 0}, {1e-10, 0, 0}, OdGeTol(1e-10), false},
    {{0, 0, 0}, {3e-10, 0, 0}, OdGeTol(1e-10), true},
    // The point tolerance decides, whatever the vector tolerance says.
    {{0, 0, 0}, {0, 1e-3, 0}, OdGeTol(1.0, 1e-6), true},
    {{0, 0, 0}, {0, 1e-3, 0}, OdGeTol(1e-12, 1e-2), false},
    {{5, 5, 5}, {5, 5, 6}, OdGeTol(), true},
  };
  for (const Case& c : cases)
  {
    OdGeVector3d direction;
    EXPECT_EQ(geIsNormalizable(c.a, c.b, c.tol, &direction, nullptr, nullptr), c.normalizable)
      << c.b.x << " " << c.b.y << " " << c.b.z;
    if (c.normalizable)
      expectNear(direction, (c.b - c.a) / c.a.distanceTo(c.b), 1e-15, "direction");
  }
}

// The rays of a chain's line ends: S - E at the start and E - S at the end,
// normalised under the point tolerance in both values; a vector too short
// leaves the output as it was.
TEST(GeExtCallerRules, NormalizeGivesTheUnitVectorOrFails)
{
  const OdGeVector3d kUntouched(7, 7, 7);
  struct Case
  {
    OdGeVector3d vector;
    double tol;
    bool ok;
  };
  const Case cases[] = {
    {{3, 4, 0}, 1e-10, true},       {{0, 0, -2}, 1e-10, true},  {{1e-11, 0, 0}, 1e-10, false},
    {{0, 0, 0}, 1e-10, false},      {{1e-3, 1e-3, 0}, 1e-3, true}, {{6e-4, 8e-4, 0}, 1e-3, false},
    {{-1e8, 1e8, 0}, 1e-10, true},
  };
  for (const Case& c : cases)
  {
    const OdGeTol tol(c.tol, c.tol);
    OdGeVector3d unit = kUntouched;
    EXPECT_EQ(geNormalize(c.vector, unit, tol, nullptr, nullptr), c.ok) << c.vector.x << " " << c.vector.y;
    const double length = std::sqrt(c.vector.x * c.vector.x + c.vector.y * c.vector.y + c.vector.z * c.vector.z);
    expectNear(unit, c.ok ? c.vector / length : kUntouched, 1e-15, "unit vector");
    OdGeVector2d unit2d(7, 7);
    EXPECT_EQ(geNormalize(OdGeVector2d(c.vector.x, c.vector.y), unit2d, tol, nullptr, nullptr),
              c.ok && c.vector.z == 0.0);
    // From the first point to the second, as the toolkit's Normalize forwards it.
    OdGeVector3d between = kUntouched;
    EXPECT_EQ(geNormalize(OdGePoint3d(1, 1, 1), OdGePoint3d(1, 1, 1) + c.vector, between, tol), c.ok);
    if (c.ok)
      expectNear(between, unit, 1e-15, "between points");
  }
}

// The arc from A through M to B: it starts at A, ends at B and passes M
// inside its sweep, on the circumcircle; collinear or coincident points give
// no arc. In the plane and in a tilted frame, turning either way.
TEST(GeExtCallerRules, CreateGeObjectRunsFromTheFirstPointThroughTheSecondToTheThird)
{
  struct Case
  {
    OdGePoint2d a, m, b;
    bool ok;
    OdGePoint2d center;
    double radius;
  };
  const double r2 = std::sqrt(2.0);
  const Case cases[] = {
    {{1, 0}, {0, 1}, {-1, 0}, true, {0, 0}, 1.0},
    {{-1, 0}, {0, 1}, {1, 0}, true, {0, 0}, 1.0},
    // Past the half turn: M beyond the diameter of A.
    {{2, 0}, {0, -2}, {r2, r2}, true, {0, 0}, 2.0},
    {{0, 0}, {1, 1}, {2, 0}, true, {1, 0}, 1.0},
    {{0, 0}, {1, 0}, {2, 0}, false, {}, 0.0},
    {{0, 0}, {3, 0}, {2, 0}, false, {}, 0.0},
    {{0, 0}, {0, 0}, {2, 0}, false, {}, 0.0},
    {{0, 0}, {1, 1}, {0, 0}, false, {}, 0.0},
  };
  for (const Case& c : cases)
    for (const bool inSpace : {false, true})
    {
      const OdGeMatrix3d frame = inSpace ? tilted() : OdGeMatrix3d();
      const OdGePoint3d a = frame * lifted(c.a), m = frame * lifted(c.m), b = frame * lifted(c.b);
      const std::string what = std::to_string(c.a.x) + "," + std::to_string(c.m.x) + (inSpace ? " space" : "");
      OdGeCircArc3d arc;
      ASSERT_EQ(geCreateGeObject(a, m, b, OdGeTol(), arc, false, nullptr, nullptr), c.ok) << what;
      if (!c.ok)
        continue;
      expectNear(arc.center(), frame * lifted(c.center), 1e-13, what + " centre");
      EXPECT_NEAR(arc.radius(), c.radius, 1e-13) << what;
      expectNear(arc.startPoint(), a, 1e-13, what + " start");
      expectNear(arc.endPoint(), b, 1e-13, what + " end");
      double param = 0.0;
      ASSERT_TRUE(arc.isOn(m, param, OdGeTol(1e-9))) << what;
      EXPECT_TRUE(param > arc.startAng() && param < arc.endAng()) << what;
    }
}

// The middle of a bulge's arc, in the coordinates of its end points and at
// their elevation: positive bulges turn counter-clockwise, so the middle lies
// to the right of the chord.
TEST(GeExtCallerRules, CalculateArcMiddlePointIsHalfwayAlongTheBulge)
{
  struct Case
  {
    OdGePoint2d start, end;
    double bulge;
  };
  const Case cases[] = {
    {{0, 0}, {2, 0}, 1.0},           {{0, 0}, {2, 0}, -1.0},         {{1, 1}, {1, 3}, std::tan(kPi / 8)},
    {{-2, 5}, {4, -1}, -0.25},       {{0, 0}, {0, -1}, 3.0},         {{10, 10}, {11, 10}, 1e-3},
  };
  for (const Case& c : cases)
    for (const double elevation : {0.0, 2.5})
    {
      // Independently: centre and radius from the sweep 4 atan(b), then the
      // point of the middle angle.
      const double sweep = 4.0 * std::atan(c.bulge);
      const OdGeVector2d chord = c.end - c.start;
      const double half = chord.length() / 2.0;
      const double radius = half / std::sin(std::fabs(sweep) / 2.0);
      const OdGePoint2d mid = c.start + chord * 0.5;
      // The centre lies left of the chord for counter-clockwise arcs below a half turn.
      const OdGeVector2d left(-chord.y / chord.length(), chord.x / chord.length());
      const double offset = radius * std::cos(sweep / 2.0) * (sweep > 0 ? 1.0 : -1.0);
      const OdGePoint2d center = mid + left * offset;
      const double startAngle = std::atan2(c.start.y - center.y, c.start.x - center.x);
      const double middleAngle = startAngle + sweep / 2.0;
      const OdGePoint3d expected(center.x + radius * std::cos(middleAngle), center.y + radius * std::sin(middleAngle),
                                 elevation);
      OdGeLcsPoint3d middle;
      ASSERT_TRUE(geCalculateArcMiddlePoint(OdGeLcsPoint3d(c.start.x, c.start.y, elevation),
                                            OdGeLcsPoint3d(c.end.x, c.end.y, elevation), elevation, c.bulge, OdGeTol(),
                                            middle, false, nullptr))
        << c.bulge;
      expectNear(middle, expected, 1e-12 * std::max(1.0, radius), "bulge " + std::to_string(c.bulge));
    }
  OdGeLcsPoint3d untouched(9, 9, 9);
  EXPECT_FALSE(geCalculateArcMiddlePoint(OdGeLcsPoint3d(1, 1, 0), OdGeLcsPoint3d(1, 1, 0), 0.0, 1.0, OdGeTol(),
                                         untouched, false, nullptr));
}

// Database arcs, circles and ellipses become the same curve; an arc in space
// parallel to the XY plane comes into the plane, clockwise exactly when its
// normal opposes +Z, with the same end points; one across the plane does not.
TEST(GeExtCallerRules, ConvertToGeObjectKeepsThePointsAndTheSense)
{
  const OdDbArcPtr pArc = OdDbArc::createObject();
  pArc->setCenter(OdGePoint3d(1, 2, 3));
  pArc->setRadius(2.0);
  pArc->setNormal(OdGeVector3d(0, 1, 1));
  pArc->setStartAngle(5.5);
  pArc->setEndAngle(1.0);
  const OdDbCirclePtr pCircle = OdDbCircle::createObject();
  pCircle->setCenter(OdGePoint3d(-1, 0, 4));
  pCircle->setRadius(3.0);
  const OdDbEllipsePtr pEllipse = OdDbEllipse::createObject();
  ASSERT_EQ(pEllipse->set(OdGePoint3d(0, 0, 1), OdGeVector3d::kZAxis, OdGeVector3d(4, 0, 0), 0.5, 0.5, 2.0), eOk);
  struct DbCase
  {
    const OdDbCurve* pCurve;
    double sweep;
  };
  for (const DbCase& c : {DbCase{pArc.get(), 1.0 + kTwoPi - 5.5}, DbCase{pCircle.get(), kTwoPi},
                          DbCase{pEllipse.get(), -1.0}})
  {
    const std::string what = c.pCurve->isA() == OdDbArc::desc() ? "arc" : c.pCurve->isA() == OdDbCircle::desc()
                                                                         ? "circle"
                                                                         : "ellipse";
    OdGePoint3d start, end;
    c.pCurve->getStartPoint(start);
    c.pCurve->getEndPoint(end);
    if (const OdDbEllipse* pDbEllipse = OdDbEllipse::cast(c.pCurve).get())
    {
      OdGeEllipArc3d ellipse;
      ASSERT_TRUE(geConvertToGeObject(pDbEllipse, ellipse, true));
      expectNear(ellipse.startPoint(), start, 1e-14, what);
      expectNear(ellipse.endPoint(), end, 1e-14, what);
      continue;
    }
    OdGeCircArc3d arc;
    ASSERT_TRUE(OdDbArc::cast(c.pCurve).isNull() ? geConvertToGeObject(OdDbCircle::cast(c.pCurve).get(), arc)
                                                 : geConvertToGeObject(OdDbArc::cast(c.pCurve).get(), arc, true));
    expectNear(arc.startPoint(), start, 1e-14, what);
    expectNear(arc.endPoint(), end, 1e-14, what);
    EXPECT_NEAR(arc.endAng() - arc.startAng(), c.sweep, 1e-14) << what;
  }

  struct PlaneCase
  {
    OdGeVector3d normal;
    double z;
    bool ok, clockwise;
  };
  const PlaneCase planeCases[] = {
    {OdGeVector3d::kZAxis, 0.0, true, false},
    {-OdGeVector3d::kZAxis, 0.0, true, true},
    // Parallel is enough; where the arc lies along the normal is no matter.
    {OdGeVector3d(0, 0, -2), 4.0, true, true},
    {OdGeVector3d(0, 1, 1), 0.0, false, false},
  };
  for (const PlaneCase& c : planeCases)
  {
    const OdGeCircArc3d arc(OdGePoint3d(1, 1, c.z), c.normal, OdGeMatrix3d::planeToWorld(c.normal) * OdGeVector3d::kXAxis,
                            2.0, 0.5, 2.5);
    OdGeCircArc2d planar;
    ASSERT_EQ(geConvertToGeObject(arc, nullptr, planar), c.ok) << c.normal.z;
    if (!c.ok)
      continue;
    EXPECT_EQ(planar.isClockWise(), c.clockwise) << c.normal.z;
    const OdGePoint3d s = arc.startPoint(), e = arc.endPoint();
    expectNear(lifted(planar.startPoint()), OdGePoint3d(s.x, s.y, 0), 1e-14, "planar start");
    expectNear(lifted(planar.endPoint()), OdGePoint3d(e.x, e.y, 0), 1e-14, "planar end");
    EXPECT_NEAR(planar.radius(), 2.0, 1e-15);
  }
}

// The swept angle of the converted arc or ellipse, which sizes the samples:
// the end below the start wraps, equal angles make a full turn.
TEST(GeExtCallerRules, GetArcAngleIsTheSweepFromStartToEnd)
{
  struct Case
  {
    double start, end, sweep;
  };
  const Case cases[] = {
    {0.0, kPi / 2, kPi / 2}, {3 * kPi / 2, kPi / 2, kPi}, {-kPi / 2, kPi / 2, kPi}, {0.0, kTwoPi, kTwoPi},
    {1.0, 1.0, kTwoPi},      {5.0, 12.0, 7.0 - kTwoPi},
  };
  for (const Case& c : cases)
  {
    double sweep = -1.0;
    const OdGeCircArc3d arc(OdGePoint3d(1, 2, 3), OdGeVector3d(1, 1, 0), OdGeVector3d(0, 0, 1), 2.0, c.start, c.end);
    ASSERT_TRUE(geGetArcAngle(arc, sweep)) << c.start << " " << c.end;
    EXPECT_NEAR(sweep, c.sweep, 1e-14) << c.start << " " << c.end;
    const OdGeEllipArc3d ellipse(OdGePoint3d(0, 0, 0), OdGeVector3d(3, 0, 0), OdGeVector3d(0, 1, 0), 3.0, 1.0,
                                 c.start, c.end);
    sweep = -1.0;
    ASSERT_TRUE(geGetArcAngle(ellipse, sweep));
    EXPECT_NEAR(sweep, c.sweep, 1e-14) << "ellipse " << c.start << " " << c.end;
  }
  double sweep = -1.0;
  EXPECT_FALSE(geGetArcAngle(OdGeCircArc3d(OdGePoint3d(), OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, 0.0, 0, 1),
                             sweep));
  EXPECT_EQ(sweep, -1.0);
}

// The rays of an arc at a chain's ends point away from the chain: the flag
// true at the start gives the tangent against the arc's run, false at the
// end the tangent along it. Arcs of either sense, in the plane and in space.
TEST(GeExtCallerRules, GetTangentPointsAwayFromTheChain)
{
  struct Case
  {
    double startAng, endAng;
    bool clockwise;
  };
  const Case cases[] = {{0.0, kPi / 2, false}, {kPi / 4, 3.0, false}, {0.0, kPi / 2, true}, {1.0, 5.0, true}};
  for (const Case& c : cases)
  {
    const double sense = c.clockwise ? -1.0 : 1.0;
    // Along the run at angle t of a circle about the origin: counter-clockwise
    // (-sin t, cos t), clockwise its opposite; the angle of the 2D arc's point
    // is measured in its own sense.
    const auto along = [&](double t) { return OdGeVector3d(-std::sin(sense * t), std::cos(sense * t), 0) * sense; };
    const OdGeCircArc2d arc(OdGePoint2d(0, 0), 3.0, c.startAng, c.endAng, OdGeVector2d::kXAxis, c.clockwise);
    const OdGeCircArc3d arc3d = arc.to3d();
    for (const bool atStart : {true, false})
    {
      const std::string what = std::to_string(c.startAng) + (c.clockwise ? " cw" : " ccw") +
                               (atStart ? " start" : " end");
      const OdGeVector3d away = atStart ? -along(c.startAng) : along(c.endAng);
      OdGeVector2d tangent;
      ASSERT_TRUE(geGetTangent(arc, atStart ? arc.startPoint() : arc.endPoint(), tangent, atStart, 1e-10, nullptr))
        << what;
      expectNear(lifted(tangent), away, 1e-14, what);
      for (const bool tiltedFrame : {false, true})
      {
        const OdGeMatrix3d frame = tiltedFrame ? tilted() : OdGeMatrix3d();
        OdGeCircArc3d placed = arc3d;
        placed.transformBy(frame);
        OdGeVector3d tangent3d;
        ASSERT_TRUE(geGetTangent(placed, atStart ? placed.startPoint() : placed.endPoint(), tangent3d, atStart,
                                 1e-10, nullptr))
          << what;
        expectNear(tangent3d, frame * away, 1e-14, what + (tiltedFrame ? " tilted" : " space"));
      }
    }
  }
}

// Both bounds in place: the start in [0, 2pi), the end above it by the sweep,
// so that tan((e - s) / 4) is the bulge of the arc run counter-clockwise.
TEST(GeExtCallerRules, NormalizeArcBoundsLeavesTheSweepBetweenThem)
{
  struct Case
  {
    double start, end, normalStart, normalEnd;
  };
  const Case cases[] = {
    {0.0, kPi / 2, 0.0, kPi / 2},
    {-kPi / 2, kPi / 2, 3 * kPi / 2, 5 * kPi / 2},
    {kPi / 2, -kPi / 2, kPi / 2, 3 * kPi / 2},
    {5 * kPi, 5 * kPi + 1.0, kPi, kPi + 1.0},
    {1.0, 1.0, 1.0, 1.0 + kTwoPi},
    {0.0, kTwoPi, 0.0, kTwoPi},
    {-kTwoPi, 0.0, 0.0, kTwoPi},
  };
  for (const Case& c : cases)
  {
    double s = c.start, e = c.end;
    geNormalizeArcBounds(s, e, OdGeX::kArcRangeTypeTwoPi, OdGeX::kArcRangeOrderCounterClockwise, 0.0, nullptr,
                         nullptr, -1);
    EXPECT_NEAR(s, c.normalStart, 1e-14) << c.start << " " << c.end;
    EXPECT_NEAR(e, c.normalEnd, 1e-14) << c.start << " " << c.end;
    EXPECT_TRUE(s >= 0.0 && s < kTwoPi && e > s && e - s <= kTwoPi) << c.start << " " << c.end;
    // The bulge of the three-point arc through the ends comes out of the sweep.
    const OdGeCircArc3d arc(OdGePoint3d(), OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, 1.0, c.start, c.end);
    if (e - s < kPi)
    {
      const double chord = arc.startPoint().distanceTo(arc.endPoint());
      const double sagitta = 1.0 - std::cos((e - s) / 2);
      EXPECT_NEAR(std::tan((e - s) / 4), 2 * sagitta / chord, 1e-13) << c.start << " " << c.end;
    }
  }
}

// One parameter into the range of normalised bounds: inside the arc exactly
// when at most the end; the first parameter of a closed ellipse opened at it
// comes out at the start of its range, so that the ordered split is taken.
TEST(GeExtCallerRules, NormalizeArcBoundToMakesParametersComparable)
{
  struct Case
  {
    double start, end, value, expected;
    bool inside;
  };
  const double p0 = 2.0;
  const Case cases[] = {
    {kPi / 2, 3 * kPi / 2, kPi, kPi, true},
    {kPi / 2, 3 * kPi / 2, kPi + 4 * kPi, kPi, true},
    {kPi / 2, 3 * kPi / 2, 3 * kPi / 2, 3 * kPi / 2, true},
    {kPi / 2, 3 * kPi / 2, kPi / 2 - kTwoPi, kPi / 2, true},
    {kPi / 2, 3 * kPi / 2, 0.1, 0.1 + kTwoPi, false},
    {3 * kPi / 2, 5 * kPi / 2, 0.25, 0.25 + kTwoPi, true},
    {p0, p0 + kTwoPi, p0, p0, true},
    {p0, p0 + kTwoPi, p0 + kTwoPi, p0, true},
    {p0, p0 + kTwoPi, p0 - 1.0, p0 - 1.0 + kTwoPi, true},
  };
  for (const Case& c : cases)
  {
    double a = c.start, b = c.end;
    geNormalizeArcBounds(a, b, OdGeX::kArcRangeTypeTwoPi, OdGeX::kArcRangeOrderCounterClockwise, 0.0, nullptr,
                         nullptr, -1);
    const double t = geNormalizeArcBoundTo(a, b, c.value, OdGeX::kArcRangeTypeTwoPi,
                                           OdGeX::kArcRangeOrderCounterClockwise, 0.0, nullptr);
    EXPECT_NEAR(t, c.expected, 1e-13) << c.start << " " << c.value;
    EXPECT_EQ(t <= b + 1e-13, c.inside) << c.start << " " << c.value;
    EXPECT_TRUE(t >= a && t < a + kTwoPi) << c.start << " " << c.value;
  }
}

// The step of arc sampling keeps the sagitta r (1 - cos(step / 2)) at the
// deviation; a failure (another id, nothing to keep) fails the sampling.
TEST(GeExtCallerRules, CalculateArcMaxStepAngleKeepsTheDeviation)
{
  struct Case
  {
    OdGe::EntityId id;
    double lower, upper, deviation, radius;
    bool ok;
    double step;
  };
  const Case cases[] = {
    {OdGe::kCircArc3d, 0.0, kTwoPi, 0.01, 10.0, true, 2 * std::acos(1 - 0.001)},
    {OdGe::kEllipArc3d, 0.0, kTwoPi, 0.5, 4.0, true, 2 * std::acos(1 - 0.125)},
    {OdGe::kCircArc3d, 1.0, 1.2, 0.1, 1.0, true, 0.2},
    {OdGe::kCircArc3d, 0.0, kTwoPi, 30.0, 10.0, true, kPi},
    {OdGe::kCircArc3d, 0.0, kTwoPi, 0.0, 10.0, false, 0.0},
    {OdGe::kCircArc3d, 0.0, kTwoPi, -1.0, 10.0, false, 0.0},
    {OdGe::kCircArc3d, 0.0, kTwoPi, 0.1, 0.0, false, 0.0},
    {OdGe::kLineSeg3d, 0.0, 1.0, 0.1, 1.0, false, 0.0},
  };
  for (const Case& c : cases)
  {
    double step = -1.0;
    ASSERT_EQ(geCalculateArcMaxStepAngle(c.id, c.lower, c.upper, c.deviation, c.radius, step), c.ok)
      << c.deviation << " " << c.radius;
    if (!c.ok)
      continue;
    EXPECT_NEAR(step, c.step, 1e-14) << c.deviation << " " << c.radius;
    EXPECT_LE(c.radius * (1 - std::cos(step / 2)), c.deviation * (1 + 1e-12));
  }
}

// A segment count that leaves room for every step the sweep takes.
TEST(GeExtCallerRules, CalculateArcMaxSegmentsCountsTheSteps)
{
  struct Case
  {
    double sweep, step;
    int segments;
  };
  const Case cases[] = {
    {kTwoPi, kPi / 2, 4}, {kTwoPi, kTwoPi / 6, 6}, {kTwoPi, kTwoPi / 6 * (1 - 1e-12), 7}, {1.0, 0.3, 4},
    {0.0, 0.1, 1},        {1e-9, 0.1, 1},          {1.0, 0.0, 0},
  };
  for (const Case& c : cases)
  {
    const int n = geCalculateArcMaxSegments(OdGe::kCircArc3d, c.sweep, c.step);
    EXPECT_EQ(n, c.segments) << c.sweep << " " << c.step;
    if (c.step > 0.0)
    {
      EXPECT_GE(n * c.step, c.sweep * (1 - 1e-12)) << c.sweep << " " << c.step;
    }
  }
}

// The size of a box that sizes the room for samples: its diagonal. With the
// flag false an empty box measures its corners as they stand, a size the
// sampling's logarithm keeps finite.
TEST(GeExtCallerRules, GetExtentsLengthIsTheDiagonal)
{
  struct Case
  {
    OdGeExtents3d extents;
    bool validOnly;
    double length;
  };
  const Case cases[] = {
    {OdGeExtents3d(OdGePoint3d(0, 0, 0), OdGePoint3d(3, 4, 12)), false, 13.0},
    {OdGeExtents3d(OdGePoint3d(-1, -1, -1), OdGePoint3d(1, 1, 1)), true, 2 * std::sqrt(3.0)},
    {OdGeExtents3d(OdGePoint3d(5, 5, 5), OdGePoint3d(5, 5, 5)), false, 0.0},
    {OdGeExtents3d(), true, 0.0},
    {OdGeExtents3d(), false, 2e20 * std::sqrt(3.0)},
  };
  for (const Case& c : cases)
  {
    const double length = geGetExtentsLength(c.extents, c.validOnly);
    EXPECT_NEAR(length, c.length, 1e-15 * std::max(1.0, c.length)) << c.length;
    EXPECT_TRUE(std::isfinite(std::log(std::max(length, 1e-300))));
  }
}

// Tolerances grown with the size of the box: two splines of that size count
// as equal within tol * max(1, diagonal); a box below unit size keeps it.
TEST(GeExtCallerRules, NormalizeGeometricToleranceScalesToTheBox)
{
  struct Case
  {
    OdGePoint3d min, max;
    double factor;
  };
  const Case cases[] = {
    {{0, 0, 0}, {3, 4, 12}, 13.0},
    {{0, 0, 0}, {0.3, 0.4, 0}, 1.0},
    {{-100, 0, 0}, {100, 0, 0}, 200.0},
    {{1, 1, 1}, {1, 1, 1}, 1.0},
  };
  const OdGeTol tol(1e-6, 2e-6);
  for (const Case& c : cases)
  {
    const OdGeExtents3d box(c.min, c.max);
    const OdGeTol scaled = geNormalizeGeometricTolerance(tol, box);
    EXPECT_NEAR(scaled.equalVector(), 1e-6 * c.factor, 1e-18 * c.factor) << c.factor;
    EXPECT_NEAR(scaled.equalPoint(), 2e-6 * c.factor, 1e-18 * c.factor) << c.factor;
    EXPECT_NEAR(geNormalizeGeometricTolerance(1e-10, box, 0), 1e-10 * c.factor, 1e-22 * c.factor) << c.factor;
    const OdGeExtents2d flat(OdGePoint2d(c.min.x, c.min.y), OdGePoint2d(c.max.x, c.max.y));
    const double flatFactor = std::max(1.0, OdGePoint2d(c.min.x, c.min.y).distanceTo(OdGePoint2d(c.max.x, c.max.y)));
    EXPECT_NEAR(geNormalizeGeometricTolerance(tol, flat).equalPoint(), 2e-6 * flatFactor, 1e-18 * flatFactor);
  }
  const OdGeTol kept = geNormalizeGeometricTolerance(tol, OdGeExtents3d());
  EXPECT_EQ(kept.equalPoint(), 2e-6);
  EXPECT_EQ(kept.equalVector(), 1e-6);
}
