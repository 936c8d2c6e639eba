// Drawing curves against a spline-library curve of the caller's.
#include <gtest/gtest.h>

#include <cmath>
#include <sisl.h>
#include <vector>

#include "core/WySislAutoPtr.h"
#include "host/ObjectManagerHost.h"
#include "intersect/WyIntersectDbSplinePrivate.h"
#include "intersect/WyIntersectSpline.h"
#include "support/DbCurveBuilders.h"
#include "support/GeConstants.h"

using namespace WyIntersect;
using DbTest::lightweight;

namespace
{
// The hump y = 6 t (1 - t) over x = 3 t, a Bezier cubic in space.
SISLCurve* hump()
{
  // The ends carry four equal knots, as many as the order, so the cubic is clamped: it starts on
  // the first control point, ends on the last, and its parameter runs from 0 to 1.
  double knots[] = {0, 0, 0, 0, 1, 1, 1, 1};
  // Control points (0,0), (1,2), (2,2), (3,0) at z = 0. Their even x spacing makes x exactly 3t,
  // and the two inner heights of 2 add up to y = 6t(1 - t).
  double coefs[] = {0, 0, 0, 1, 2, 0, 2, 2, 0, 3, 0, 0};
  // The closing 1 has SISL copy both arrays, which are locals and gone once this returns.
  return newCurve(4, 4, knots, coefs, 1, 3, 1);
}

OdGePoint3d humpAt(double t)
{
  return OdGePoint3d(3 * t, 6 * t * (1 - t), 0);
}

// The hump's parameters at height h.
std::vector<double> humpAtHeight(double h)
{
  // Solves 6t(1 - t) = h. At h = 1 the root is 0.5774, halved 0.2887, giving t = 0.2113 and
  // 0.7887. The height must not exceed the peak of 1.5, or the square root is taken of a negative
  // number.
  const double r = std::sqrt(1 - 4 * h / 6) / 2;
  return {0.5 - r, 0.5 + r};
}

struct Found
{
  OdGePoint3dArray points;
  OdGeDoubleArray params1, params2;
  int count = 0;
  bool any = false;
};

bool near(double a, const std::vector<double>& among)
{
  for (const double b : among)
    if (std::fabs(a - b) < 1e-8)
      return true;
  return false;
}
} // namespace

TEST(WyIntersectDbSpline, LineEitherOrder)
{
  CWySislCurveAutoPtr s(hump());
  OdDbLinePtr l = OdDbLine::createObject();
  // The line overshoots the hump's x range of 0 to 3 on both sides, so both crossings lie inside
  // the segment and are found with no extension.
  l->setStartPoint(OdGePoint3d(-1, 1, 0));
  l->setEndPoint(OdGePoint3d(4, 1, 0));
  const OdGeLineSeg3d seg(l->startPoint(), l->endPoint());
  const std::vector<double> ts = humpAtHeight(1.0);
  for (const bool lineFirst : {true, false})
  {
    Found f;
    f.any = lineFirst ? intersectLineSpline(l, s.get(), kExtendNone, kExtendNone, &f.count, &f.points, &f.params1,
                                            &f.params2, nullptr, kTol, false, false, true)
                      : intersectSplineLine(s.get(), l, kExtendNone, kExtendNone, &f.count, &f.points, &f.params1,
                                            &f.params2, nullptr, kTol, false, false, true);
    ASSERT_TRUE(f.any) << lineFirst;
    ASSERT_EQ(f.points.size(), 2u) << lineFirst;
    EXPECT_EQ(f.count, 2);
    // Parameters follow the order of the operands, so the array that belongs to the line changes
    // with the order of the call.
    const OdGeDoubleArray& onLine = lineFirst ? f.params1 : f.params2;
    const OdGeDoubleArray& onSpline = lineFirst ? f.params2 : f.params1;
    for (unsigned int i = 0; i < 2; ++i)
    {
      // The order of the two meetings is left open, so each parameter may match either root.
      // Evaluating both curves at index i then ties point and parameters to the same meeting.
      EXPECT_TRUE(near(onSpline[i], ts)) << onSpline[i];
      EXPECT_TRUE(f.points[i].isEqualTo(humpAt(onSpline[i]), OdGeTol(1e-8)));
      EXPECT_TRUE(f.points[i].isEqualTo(seg.evalPoint(onLine[i]), OdGeTol(1e-8))) << onLine[i];
    }
  }
}

TEST(WyIntersectDbSpline, ClosedPolylineEitherOrder)
{
  CWyObjectManagerHost host;
  CWySislCurveAutoPtr s(hump());
  // The hump enters through the left side, leaves through the top, comes
  // back and leaves through the right side.
  const OdDbPolylinePtr p = lightweight({{0.5, 0.5, 0}, {2.5, 0.5, 0}, {2.5, 1.2, 0}, {0.5, 1.2, 0}}, true);
  // Height 1.2 gives t = 0.2764 and 0.7236, x = 0.83 and 2.17, both on the top side. The sides x =
  // 0.5 and 2.5 are met at t = 1/6 and 5/6, at height 0.83. The hump passes height 0.5 at x = 0.28
  // and 2.72, beyond the bottom side.
  std::vector<double> ts = humpAtHeight(1.2);
  ts.push_back(1.0 / 6), ts.push_back(5.0 / 6);
  for (const bool polylineFirst : {true, false})
  {
    Found f;
    f.any = polylineFirst
              ? intersectPolylineSpline(p, s.get(), kExtendNone, kExtendNone, nullptr, &f.points, &f.params1,
                                        &f.params2, nullptr, kTol, false, false, true)
              : intersectSplinePolyline(s.get(), p, kExtendNone, kExtendNone, nullptr, &f.points, &f.params1,
                                        &f.params2, nullptr, kTol, false, false, true);
    ASSERT_TRUE(f.any);
    ASSERT_EQ(f.points.size(), 4u) << polylineFirst;
    for (unsigned int i = 0; i < 4; ++i)
      EXPECT_TRUE(near((polylineFirst ? f.params2 : f.params1)[i], ts)) << i;
  }
}

TEST(WyIntersectDbSpline, CircleGoesToTheArcLeaf)
{
  CWySislCurveAutoPtr s(hump());
  OdDbCirclePtr c = OdDbCircle::createObject();
  c->setCenter(OdGePoint3d(1.5, 0, 0));
  // The hump's ends and its peak are all 1.5 from the centre, just outside the circle, while its
  // flanks dip inside, so each flank crosses the circle twice.
  c->setRadius(1.4);
  Found f, leaf;
  for (const bool circleFirst : {true, false})
  {
    // The exchanged call also exchanges the two parameter outputs, so params1 holds the circle's
    // parameters and params2 the hump's in both passes.
    f.any = circleFirst ? intersectArcSpline(c, s.get(), kExtendNone, kExtendNone, nullptr, &f.points, &f.params1,
                                             &f.params2, nullptr, kTol, false, false, true)
                        : intersectSplineArc(s.get(), c, kExtendNone, kExtendNone, nullptr, &f.points, &f.params2,
                                             &f.params1, nullptr, kTol, false, false, true);
    leaf.any = intersectArcSpline(OdGeCircArc3d(OdGePoint3d(1.5, 0, 0), OdGeVector3d::kZAxis, 1.4), s.get(),
                                  kExtendNone, kExtendNone, nullptr, &leaf.points, &leaf.params1, &leaf.params2,
                                  nullptr, kTol, false, false, true);
    ASSERT_TRUE(f.any);
    ASSERT_EQ(f.points.size(), leaf.points.size());
    ASSERT_GT(f.points.size(), 0u);
    for (unsigned int i = 0; i < f.points.size(); ++i)
    {
      EXPECT_NEAR(f.points[i].distanceTo(OdGePoint3d(1.5, 0, 0)), 1.4, 1e-8);
      EXPECT_TRUE(f.points[i].isEqualTo(humpAt(f.params2[i]), OdGeTol(1e-8)));
      // Compared exactly, not within a tolerance: the entity form must give the same numbers in
      // the same order as the form that takes the bare arc.
      EXPECT_EQ(f.params1[i], leaf.params1[i]) << circleFirst;
    }
  }
}

TEST(WyIntersectDbSpline, NothingWrittenWithoutACurve)
{
  OdDbLinePtr l = OdDbLine::createObject();
  l->setEndPoint(OdGePoint3d(1, 1, 0));
  Found f;
  // A point and a count set beforehand reveal whether a refused call clears, appends or resets
  // anything.
  f.points.append(OdGePoint3d(9, 9, 9));
  f.count = 5;
  EXPECT_FALSE(intersectLineSpline(l, nullptr, kExtendNone, kExtendNone, &f.count, &f.points, nullptr, nullptr,
                                   nullptr, kTol, false, false, true));
  EXPECT_FALSE(intersectSplineLine(nullptr, l, kExtendNone, kExtendNone, &f.count, &f.points, nullptr, nullptr,
                                   nullptr, kTol, false, false, true));
  EXPECT_EQ(f.points.size(), 1u);
  EXPECT_EQ(f.count, 5);
}
