// Points, boxes, elliptic arcs and splines against axis-aligned boxes.
#include <gtest/gtest.h>

#include <sisl.h>

#include "core/WySislAutoPtr.h"
#include "intersect/WyIntersectExtents.h"
#include "support/GeConstants.h"

using namespace WyIntersect;

namespace
{
OdGeExtents3d box(double x0, double y0, double z0, double x1, double y1, double z1)
{
  return OdGeExtents3d(OdGePoint3d(x0, y0, z0), OdGePoint3d(x1, y1, z1));
}

OdGeExtents3d cube(double lo, double hi) { return box(lo, lo, lo, hi, hi, hi); }

// A box whose two corners coincide, which is how a point is handed to the box against box form.
OdGeExtents3d point(double x, double y, double z) { return box(x, y, z, x, y, z); }

OdGeEllipArc2d ellipse(double cx, double cy, double a, double b)
{
  return OdGeEllipArc2d(OdGePoint2d(cx, cy), OdGeVector2d(1, 0), OdGeVector2d(0, 1), a, b);
}
} // namespace

TEST(WyIntersectExtents, PointBandsAndCorner)
{
  const OdGeExtents2d b(OdGePoint2d(0, 0), OdGePoint2d(10, 10));
  struct Case
  {
    OdGePoint2d p;
    int code;
    OdGePoint2d corner;
  };
  // Lies outside the box and equals none of its corners, so a corner written when none is due
  // would show.
  const OdGePoint2d untouched(-7, -7);
  // Code 2 is inside, 1 on the boundary within tolerance, 0 outside, and the corner is written for
  // 1 only. Each coordinate takes the nearer bound, so 2 gives 0, and the midway 5 takes the upper
  // one, 10.
  const Case cases[] = {
    {{5, 5}, 2, untouched},
    {{10, 5}, 1, {10, 10}},
    {{2, 10}, 1, {0, 10}},
    {{10 + 1e-9, 5}, 0, untouched},
  };
  for (const Case& c : cases)
  {
    OdGePoint2d corner = untouched;
    EXPECT_EQ(intersectExtentsPoint(b, c.p, &corner, kTol, 0), c.code) << c.p.x << "," << c.p.y;
    EXPECT_EQ(corner, c.corner) << c.p.x << "," << c.p.y;
    EXPECT_EQ(intersectPointExtents(c.p, b, nullptr, kTol, 0), c.code);
  }
  OdGePoint3d corner;
  EXPECT_EQ(intersectExtentsPoint(cube(0, 10), OdGePoint3d(0, 3, 7), &corner, kTol, 0), 1);
  // The same rule on three axes: 0 stays 0, 3 is nearer to 0, and 7 is nearer to 10.
  EXPECT_EQ(corner, OdGePoint3d(0, 0, 10));
}

TEST(WyIntersectExtents, BoxAgainstBoxCodes)
{
  struct Case
  {
    const char* what;
    OdGeExtents3d a, b;
    int mode, code;
  };
  // Mode 0 compares the spheres around the boxes, 1 the boxes, 2 the grown boxes. For the crossing
  // spheres the centres are 2.60 apart and the radii add up to 3.46. One axis apart decides for 0
  // even if another touches, and equal boxes count as overlapping, not as one inside the other.
  const Case cases[] = {
    {"nested", cube(0, 10), cube(2, 4), 1, kSecondInside},
    {"nested, exchanged", cube(2, 4), cube(0, 10), 1, kFirstInside},
    {"shared face", cube(0, 1), box(1, 0, 0, 2, 1, 1), 1, 2},
    {"gap within tolerance", cube(0, 1), box(1 + 1e-11, 0, 0, 2, 1, 1), 1, 2},
    {"apart on x, aligned on y", cube(0, 1), box(5, 1, 0, 6, 2, 1), 1, 0},
    {"overlapping corners", cube(0, 2), cube(1, 3), 1, 1},
    {"equal boxes", cube(0, 2), cube(0, 2), 1, 1},
    {"spheres apart", cube(0, 2), cube(10, 12), 0, 0},
    {"sphere inside", cube(0, 2), cube(1, 1.2), 0, kSecondInside},
    {"spheres crossing", cube(0, 2), cube(1.5, 3.5), 0, 1},
    {"same point, mode 0", point(1, 2, 3), point(1, 2, 3), 0, 1},
    {"same point, mode 2", point(1, 2, 3), point(1, 2, 3), 2, 1},
    {"different points", point(1, 2, 3), point(1, 2, 4), 1, 0},
    {"point second at the centre", cube(0, 10), point(5, 5, 5), 1, kSecondInside},
    {"point first at the centre", point(5, 5, 5), cube(0, 10), 1, kFirstInside},
    {"point outside, grown box", cube(0, 10), point(10.5, 5, 5), 2, kSecondInside},
    {"point outside", cube(0, 10), point(10.5, 5, 5), 1, 0},
    // The grown boxes overlap: 0.15 of the half diagonal reaches past the gap.
    {"near boxes, grown", cube(0, 10), box(10.5, 0, 0, 20.5, 10, 10), 2, 1},
    {"crossing boxes, grown", cube(0, 2), cube(1, 3), 2, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(intersectExtentsExtents(c.a, c.b, nullptr, kTol, c.mode), c.code) << c.what;
}

TEST(WyIntersectExtents, OverlapIsWrittenForTheBoxesAsPassed)
{
  OdGeExtents3d overlap;
  // Mode 2 grows the boxes for the code only. Growing the small one by 0.15 of its half diagonal
  // of 1.73 would give about 1.74 to 4.26, but the overlap must stay 2 to 4.
  intersectExtentsExtents(cube(0, 10), cube(2, 4), &overlap, kTol, 2);
  EXPECT_EQ(overlap.minPoint(), OdGePoint3d(2, 2, 2));
  EXPECT_EQ(overlap.maxPoint(), OdGePoint3d(4, 4, 4));
  intersectExtentsExtents(cube(0, 1), box(1, 0, 0, 2, 1, 1), &overlap, kTol, 1);
  // Boxes that share a face overlap in a flat box, with no extent on x.
  EXPECT_EQ(overlap.minPoint(), OdGePoint3d(1, 0, 0));
  EXPECT_EQ(overlap.maxPoint(), OdGePoint3d(1, 1, 1));
  // Apart on x: inverted there.
  intersectExtentsExtents(cube(0, 1), box(5, 0, 0, 6, 1, 1), &overlap, kTol, 1);
  // The overlap takes the larger minimum, 5, and the smaller maximum, 1. Callers must check the
  // code or the order of the corners before using it as a box.
  EXPECT_GT(overlap.minPoint().x, overlap.maxPoint().x);
}

TEST(WyIntersectExtents, PlaneFormOnlyInSphereMode)
{
  // Only the mode differs between these two calls: -1 says that the plane form does not take the
  // mode, 0 that the boxes are apart.
  EXPECT_EQ(intersectExtentsExtents(cube(0, 2), cube(10, 12), OdGePlane::kXYPlane, nullptr, kTol, 1, false), -1);
  EXPECT_EQ(intersectExtentsExtents(cube(0, 2), cube(10, 12), OdGePlane::kXYPlane, nullptr, kTol, 0, false), 0);
}

TEST(WyIntersectExtents, ArcMeetsTheBoxRegion)
{
  const OdGeExtents2d b(OdGePoint2d(0, 0), OdGePoint2d(10, 10));
  struct Case
  {
    const char* what;
    OdGeEllipArc2d arc;
    bool meets;
  };
  // The box counts as a filled region but the arc only as a curve. A circle wholly inside
  // therefore meets it without touching an edge, while one of radius 20 does not, as the box
  // corners are only 7.07 from its centre.
  const Case cases[] = {
    {"ellipse across the left edge", ellipse(0, 5, 3, 1), true},
    {"small circle inside", ellipse(5, 5, 1, 1), true},
    {"circle outside", ellipse(20, 5, 1, 1), false},
    {"circle around the box", ellipse(5, 5, 20, 20), false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(intersectExtentsArc(b, c.arc, kTol), c.meets) << c.what;
}

TEST(WyIntersectExtents, SplineInPartWholeOrNotAtAll)
{
  // The hump y = 6t(1 - t) over x = 3t peaks at 1.5 while its control
  // points reach 2: a box above the peak meets the control polygon only.
  double knots[] = {0, 0, 0, 0, 1, 1, 1, 1};
  double planar[] = {0, 0, 1, 2, 2, 2, 3, 0};
  // The same control points with z = 0, so both curves should get the same answers from boxes that
  // contain that plane.
  double spatial[] = {0, 0, 0, 1, 2, 0, 2, 2, 0, 3, 0, 0};
  CWySislCurveAutoPtr hump(newCurve(4, 4, knots, planar, 1, 2, 1));
  CWySislCurveAutoPtr hump3d(newCurve(4, 4, knots, spatial, 1, 3, 1));
  const auto flat = [](double x0, double y0, double x1, double y1) {
    return OdGeExtents2d(OdGePoint2d(x0, y0), OdGePoint2d(x1, y1));
  };
  const struct
  {
    const char* name;
    OdGeExtents2d box;
    // 1 for meeting and 0 for not meeting. The box above the peak has the control points (1,2) and
    // (2,2) on its corners, yet the curve stays 0.1 below it, so testing control points alone
    // would answer wrongly.
    int expected;
  } cases[] = {
    {"around it", flat(-1, -1, 4, 2), 1},
    {"over its top", flat(1, 1, 2, 2), 1},
    {"above the peak", flat(1, 1.6, 2, 2), 0},
    {"far away", flat(5, 5, 6, 6), 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(intersectExtentsSpline(c.box, hump.get(), kTol), c.expected) << c.name;
  EXPECT_EQ(intersectExtentsSpline(box(-1, -1, -1, 4, 2, 1), hump3d.get(), kTol), 1);
  EXPECT_EQ(intersectExtentsSpline(box(1, 1.6, -1, 2, 2, 1), hump3d.get(), kTol), 0);
  // A planar box cannot be compared with a curve in space, and -1 keeps that apart from a plain
  // miss.
  EXPECT_EQ(intersectExtentsSpline(flat(-1, -1, 4, 2), hump3d.get(), kTol), -1) << "another dimension";
}
