// Offsets of lines, arcs and circles: the closed forms (a line moved
// by d to the right of its direction about its normal, a circle or arc of
// radius r + d about the same centre), and for every case the points of the
// offset lie |d| from the source on the side its sign names.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbRay.h"
#include "support/GeConstants.h"
#include "support/GeExpect.h"

namespace
{
OdDbCurvePtr line(const OdGePoint3d& a, const OdGePoint3d& b, const OdGeVector3d& normal)
{
  const OdDbLinePtr p = OdDbLine::createObject();
  p->setStartPoint(a);
  p->setEndPoint(b);
  p->setNormal(normal);
  return OdDbCurvePtr(p);
}

// The angles are radians about the given normal. With -Z the arc runs clockwise when seen from
// above.
OdDbCurvePtr arc(double radius, const OdGeVector3d& normal, double start, double end)
{
  const OdDbArcPtr p = OdDbArc::createObject();
  p->setCenter(OdGePoint3d(1, 2, 0));
  p->setRadius(radius);
  p->setNormal(normal);
  p->setStartAngle(start);
  p->setEndAngle(end);
  return OdDbCurvePtr(p);
}

OdDbCurvePtr circle(double radius, const OdGeVector3d& normal)
{
  const OdDbCirclePtr p = OdDbCircle::createObject();
  p->setCenter(OdGePoint3d(1, 2, 3));
  p->setRadius(radius);
  p->setNormal(normal);
  return OdDbCurvePtr(p);
}

// The offset's points lie |d| from the source, to the right of its
// direction about the normal for d > 0.
void expectAtDistance(const OdDbCurve& source, const OdDbCurve& offset, double d, const OdGeVector3d& normal)
{
  // Five samples, both ends included, are taken on the offset and traced back to the source. This
  // direction also works when the two curves have different parameter ranges, as a circle's offset
  // and a line's may.
  double start = 0, end = 0;
  offset.getStartParam(start);
  offset.getEndParam(end);
  for (int i = 0; i <= 4; ++i)
  {
    OdGePoint3d p, foot;
    offset.getPointAtParam(start + (end - start) * i / 4.0, p);
    source.getClosestPointTo(p, foot, true);
    EXPECT_NEAR(p.distanceTo(foot), std::fabs(d), 1e-12);
    double param = 0;
    OdGeVector3d tangent;
    source.getParamAtPoint(foot, param);
    source.getFirstDeriv(param, tangent);
    // Only the sign counts, so the tangent need not be a unit vector. For a line along +X with
    // normal +Z and d = 2, the vector to the right is (0, -1, 0) and p - foot is (0, -2, 0),
    // giving side = 2 and a product of 4. A d of zero would fail here, so cases need a nonzero
    // one.
    const double side = tangent.crossProduct(normal).dotProduct(p - foot);
    EXPECT_GT(side * d, 0.0) << "on the side of the sign";
  }
}

TEST(DbCurveOffset, LinesArcsAndCirclesAreTheClosedForms)
{
  struct Case
  {
    const char* name;
    OdDbCurvePtr curve;
    OdGeVector3d normal;
    double d;
    // Checks the closed form of its own case. It runs before the general distance and side check,
    // which knows nothing of the curve's type.
    std::function<void(const OdDbCurve&)> expect;
  };
  const OdGeVector3d z = OdGeVector3d::kZAxis;
  // For a circle or arc, the right of the direction about its own normal points away from the
  // centre whichever way the normal faces. A positive d therefore grows the radius, 3 + 1.5 = 4.5,
  // and a negative one shrinks it, 3 - 1 = 2.
  const std::vector<Case> cases = {
    {"line along x goes down", line({0, 0, 0}, {1, 0, 0}, z), z, 2.0,
     [](const OdDbCurve& c) {
       OdGePoint3d a, b;
       c.getStartPoint(a);
       c.getEndPoint(b);
       EXPECT_TRUE(IsNear(a, OdGePoint3d(0, -2, 0), 1e-15));
       EXPECT_TRUE(IsNear(b, OdGePoint3d(1, -2, 0), 1e-15));
     }},
    {"line with the normal turned goes up", line({0, 0, 0}, {1, 0, 0}, -z), -z, 2.0,
     [](const OdDbCurve& c) {
       // Turning the normal turns the right side over: +X cross -Z is +Y, so the same d of 2 now
       // moves the line up.
       OdGePoint3d a;
       c.getStartPoint(a);
       EXPECT_TRUE(IsNear(a, OdGePoint3d(0, 2, 0), 1e-15));
     }},
    {"slanted line", line({1, 1, 0}, {4, 5, 0}, z), z, -0.5, [](const OdDbCurve& c) {
       // The direction is (3, 4) / 5 and its right is (0.8, -0.6). Times -0.5 that gives (-0.4,
       // 0.3), added to the start (1, 1).
       OdGePoint3d a;
       c.getStartPoint(a);
       EXPECT_TRUE(IsNear(a, OdGePoint3d(1 - 0.4, 1 + 0.3, 0), 1e-15));
     }},
    {"circle grows", circle(3, z), z, 1.5,
     [](const OdDbCurve& c) { EXPECT_DOUBLE_EQ(OdDbCircle::cast(&c)->radius(), 4.5); }},
    {"circle shrinks", circle(3, OdGeVector3d(0, 1, 1).normal()), OdGeVector3d(0, 1, 1).normal(), -1.0,
     [](const OdDbCurve& c) {
       EXPECT_DOUBLE_EQ(OdDbCircle::cast(&c)->radius(), 2.0);
       EXPECT_TRUE(IsNear(OdDbCircle::cast(&c)->center(), OdGePoint3d(1, 2, 3), 0.0));
     }},
    {"arc keeps its angles", arc(2, z, 0.5, 2.0), z, -0.5,
     [](const OdDbCurve& c) {
       const OdDbArc* p = OdDbArc::cast(&c);
       EXPECT_DOUBLE_EQ(p->radius(), 1.5);
       EXPECT_DOUBLE_EQ(p->startAngle(), 0.5);
       EXPECT_DOUBLE_EQ(p->endAngle(), 2.0);
     }},
    {"clockwise arc in the world grows too", arc(2, -z, 1.0, 4.0), -z, 1.0,
     [](const OdDbCurve& c) { EXPECT_DOUBLE_EQ(OdDbArc::cast(&c)->radius(), 3.0); }},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdRxObjectPtrArray offsets;
    // A null entry already in the array shows that results are appended: it stays at index 0 and
    // the offset lands at index 1.
    offsets.append(OdRxObjectPtr());
    ASSERT_EQ(c.curve->getOffsetCurves(c.d, offsets), eOk);
    ASSERT_EQ(offsets.size(), 2u) << "appended";
    const OdDbCurvePtr offset = OdDbCurve::cast(offsets[1].get());
    ASSERT_FALSE(offset.isNull());
    // The offset has to be a new object, not the source changed in place.
    EXPECT_NE(offset.get(), c.curve.get());
    c.expect(*offset);
    expectAtDistance(*c.curve, *offset, c.d, c.normal);
  }
}

TEST(DbCurveOffset, RefusalsAppendNothing)
{
  const OdDbRayPtr ray = OdDbRay::createObject();
  ray->setUnitDir(OdGeVector3d::kXAxis);
  struct Case
  {
    const char* name;
    OdDbCurvePtr curve;
    double d;
    OdResult result;
  };
  // A radius of exactly zero, 3 - 3, is refused like a negative one, 1 - 2. A line along its
  // normal has no right side, since the cross product of the two is zero. The ray differs in its
  // result: its distance is valid, but the curve type gives no offset.
  const Case cases[] = {
    {"circle shrunk to nothing", circle(3, OdGeVector3d::kZAxis), -3.0, eInvalidInput},
    {"arc shrunk past its centre", arc(1, OdGeVector3d::kZAxis, 0, 1), -2.0, eInvalidInput},
    {"distance not a number", line({0, 0, 0}, {1, 0, 0}, OdGeVector3d::kZAxis), std::nan(""), eInvalidInput},
    {"infinite distance", circle(1, OdGeVector3d::kZAxis), HUGE_VAL, eInvalidInput},
    {"line along its normal", line({0, 0, 0}, {0, 0, 1}, OdGeVector3d::kZAxis), 1.0, eInvalidInput},
    {"ray", OdDbCurvePtr(ray), 1.0, eNotApplicable},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdRxObjectPtrArray offsets;
    EXPECT_EQ(c.curve->getOffsetCurves(c.d, offsets), c.result);
    EXPECT_TRUE(offsets.isEmpty());
  }
}
} // namespace
