// Box clipping of lines, segments and rays, and the coarse test of straight
// curves seen along a plane's normal. Chords by hand, and against a slab
// clipper on generated lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "db/entities/DbRay.h"
#include "db/entities/DbXline.h"
#include "intersect/WyIntersectBox.h"
#include "support/GeConstants.h"

using namespace WyIntersect;

namespace
{
// Every side is 10 long, so the expected chords can be worked out by hand.
const OdGeExtents3d kBox(OdGePoint3d(0, 0, 0), OdGePoint3d(10, 10, 10));

// Compares the ends in order, so a chord with the right ends but reversed fails. This is how the
// tests check that a chord runs in the line's own direction.
bool sameChord(const OdGeLineSeg3d& chord, const OdGePoint3d& start, const OdGePoint3d& end)
{
  return chord.startPoint().isEqualTo(start, OdGeTol(1e-9)) && chord.endPoint().isEqualTo(end, OdGeTol(1e-9));
}

// The slab clipper: the parameter interval of the line inside the box.
bool slab(const OdGeExtents3d& box, const OdGePoint3d& p, const OdGeVector3d& d, double& lo, double& hi)
{
  // Starts from a practically unbounded interval, which each axis then narrows.
  lo = -1e300;
  hi = 1e300;
  for (int axis = 0; axis < 3; ++axis)
  {
    // A line parallel to this axis's two faces lies between them everywhere or nowhere, so it
    // leaves the interval alone or ends the test. Dividing instead would give 0/0 for a point on a
    // face. Points on a face count as inside.
    if (d[axis] == 0.0)
    {
      if (p[axis] < box.minPoint()[axis] || p[axis] > box.maxPoint()[axis])
        return false;
      continue;
    }
    double a = (box.minPoint()[axis] - p[axis]) / d[axis], b = (box.maxPoint()[axis] - p[axis]) / d[axis];
    // A negative direction reaches the far face first. From x = -5 along -1 the faces at 0 and 10
    // give -5 and -15; swapped, the interval starts at -15, which is x = 10, the entry.
    if (a > b)
      std::swap(a, b);
    lo = std::max(lo, a);
    hi = std::min(hi, b);
  }
  // Equality counts, so a line that only touches an edge or a corner meets the box in a chord of
  // no length.
  return lo <= hi;
}
} // namespace

TEST(WyIntersectBox, LinesThroughTheBox)
{
  struct Row
  {
    const char* what;
    OdGePoint3d point;
    OdGeVector3d direction;
    // 1 when the line meets the box, a mere touch included.
    int result;
    // The slanted row leaves through the y faces: from (5, 5) along (1, 2), y is 0 at parameter
    // -2.5 and 10 at 2.5, so x is 2.5 and 7.5, well before the x faces.
    OdGePoint3d start, end;
  } rows[] = {
    {"along +X", {-5, 5, 5}, {1, 0, 0}, 1, {0, 5, 5}, {10, 5, 5}},
    {"along -X, entry first", {-5, 5, 5}, {-1, 0, 0}, 1, {10, 5, 5}, {0, 5, 5}},
    {"through two edges", {-5, -5, 5}, {1, 1, 0}, 1, {0, 0, 5}, {10, 10, 5}},
    {"through two corners", {-5, -5, -5}, {1, 1, 1}, 1, {0, 0, 0}, {10, 10, 10}},
    {"touching an edge", {0, 0, 5}, {1, -1, 0}, 1, {0, 0, 5}, {0, 0, 5}},
    {"along an edge", {0, 0, 5}, {0, 0, 1}, 1, {0, 0, 0}, {0, 0, 10}},
    {"from inside, slanted", {5, 5, 5}, {1, 2, 0}, 1, {2.5, 0, 5}, {7.5, 10, 5}},
  };
  for (const Row& row : rows)
  {
    OdGeLineSeg3d chord;
    EXPECT_EQ(row.result, intersectExtentsLine(kBox, OdGeLine3d(row.point, row.direction), chord, kTol, 1))
      << row.what;
    EXPECT_TRUE(sameChord(chord, row.start, row.end))
      << row.what << ": " << chord.startPoint().x << " " << chord.startPoint().y << " " << chord.startPoint().z
      << " / " << chord.endPoint().x << " " << chord.endPoint().y << " " << chord.endPoint().z;
  }
  // Missing lines leave the chord as it was.
  const OdGeLineSeg3d untouched(OdGePoint3d(1, 2, 3), OdGePoint3d(4, 5, 6));
  // The second line is a near miss: x + y stays 21 along it, while the box's corner at (10, 10)
  // reaches only 20.
  for (const OdGeLine3d& miss : {OdGeLine3d(OdGePoint3d(-5, 20, 5), OdGeVector3d(1, 0, 0)),
                                 OdGeLine3d(OdGePoint3d(-5, 26, 5), OdGeVector3d(1, -1, 0)),
                                 OdGeLine3d(OdGePoint3d(20, 20, 20), OdGeVector3d(1, -1, 0.5))})
  {
    OdGeLineSeg3d chord = untouched;
    EXPECT_EQ(0, intersectExtentsLine(kBox, miss, chord, kTol, 1));
    EXPECT_TRUE(sameChord(chord, untouched.startPoint(), untouched.endPoint()));
  }
  // The empty box meets nothing.
  OdGeLineSeg3d chord;
  EXPECT_EQ(0, intersectExtentsLine(OdGeExtents3d(), OdGeLine3d(OdGePoint3d(0, 0, 0), OdGeVector3d(1, 1, 1)), chord,
                                    kTol, 1));
}

TEST(WyIntersectBox, GrownAndPointBoxes)
{
  // Runs half a unit below the box's y = 0 face, so it meets the box only once that has grown.
  const OdGeLine3d low(OdGePoint3d(-5, -0.5, 5), OdGeVector3d(1, 0, 0));
  OdGeLineSeg3d chord;
  ASSERT_EQ(1, intersectExtentsLine(kBox, low, chord, kTol, 2));
  // The chord passes both x faces by 0.75, which shows how far a last argument of 2 moved them.
  EXPECT_TRUE(sameChord(chord, OdGePoint3d(-0.75, -0.5, 5), OdGePoint3d(10.75, -0.5, 5)));
  EXPECT_EQ(0, intersectExtentsLine(kBox, low, chord, kTol, 1));
  // A box of one point cannot grow; clipped as it is, a line through the
  // point touches it there.
  const OdGeExtents3d point(OdGePoint3d(1, 2, 3), OdGePoint3d(1, 2, 3));
  const OdGeLine3d through(OdGePoint3d(0, 1, 2), OdGeVector3d(1, 1, 1));
  // -1 tells a box that could not be grown from a miss, which is 0.
  EXPECT_EQ(-1, intersectExtentsLine(point, through, chord, kTol, 2));
  ASSERT_EQ(1, intersectExtentsLine(point, through, chord, kTol, 1));
  EXPECT_TRUE(sameChord(chord, OdGePoint3d(1, 2, 3), OdGePoint3d(1, 2, 3)));
  // All three coordinates are equal along this line, so it cannot pass through (1, 2, 3).
  EXPECT_EQ(0, intersectExtentsLine(point, OdGeLine3d(OdGePoint3d(0, 0, 0), OdGeVector3d(1, 1, 1)), chord, kTol, 1));
}

TEST(WyIntersectBox, PlanarForms)
{
  const OdGeExtents2d box(OdGePoint2d(0, 0), OdGePoint2d(10, 10));
  OdGeLineSeg2d chord;
  // The slope of 0.3 lifts the line by 1.5 over the 5 units to x = 0 and by 4.5 over the 15 units
  // to x = 10, hence 6.5 and 9.5.
  ASSERT_EQ(1, intersectExtentsLine(box, OdGeLine2d(OdGePoint2d(-5, 5), OdGeVector2d(1, 0.3)), chord, kTol, 1));
  EXPECT_TRUE(chord.startPoint().isEqualTo(OdGePoint2d(0, 6.5), OdGeTol(1e-9)));
  EXPECT_TRUE(chord.endPoint().isEqualTo(OdGePoint2d(10, 9.5), OdGeTol(1e-9)));
  // A miss leaves the caller's segment alone.
  const OdGeLineSeg2d before(OdGePoint2d(1, 1), OdGePoint2d(2, 2));
  chord = before;
  // The same slope started 10 higher enters the box's x range at y = 16.5 and only climbs from
  // there.
  EXPECT_EQ(0, intersectExtentsLine(box, OdGeLine2d(OdGePoint2d(-5, 15), OdGeVector2d(1, 0.3)), chord, kTol, 1));
  EXPECT_TRUE(chord.startPoint().isEqualTo(before.startPoint()));
  // Segments, rays and the linear-entity form in the plane.
  struct Row
  {
    OdGePoint2d a, b;
    // 2 for a segment wholly inside, 1 for one that reaches the border, 0 for a miss. A segment of
    // no length follows the same rule: 2 at (5, 5), 1 at (10, 5) on the border, 0 at (11, 5).
    int result;
  } segments[] = {{{2, 3}, {6, 5}, 2}, {{-5, 5}, {5, 5}, 1}, {{12, 5}, {20, 5}, 0}, {{5, 5}, {5, 5}, 2},
                  {{10, 5}, {10, 5}, 1}, {{11, 5}, {11, 5}, 0}, {{-1, -1}, {11, 11}, 1}};
  for (const Row& row : segments)
  {
    OdGeLineSeg2d out;
    const OdGeLineSeg2d segment(row.a, row.b);
    EXPECT_EQ(row.result, intersectExtentsLine(box, segment, out, kTol, 1)) << row.a.x << " " << row.b.x;
    // The base reference selects the linear-entity overload, which must still apply the segment's
    // limits: the line of (12, 5) to (20, 5) crosses the box, yet 0 is expected.
    const OdGeLinearEnt2d& asLinear = segment;
    EXPECT_EQ(row.result, intersectExtentsLine(box, asLinear, out, kTol, 1));
  }
  // 1 and not 2 although the ray starts inside, because it has to cross the border on its way out.
  EXPECT_EQ(1, intersectExtentsLine(box, OdGeRay2d(OdGePoint2d(5, 5), OdGeVector2d(0, 1)), chord, kTol, 1));
  // Only the part behind the ray's start would cross the box.
  EXPECT_EQ(0, intersectExtentsLine(box, OdGeRay2d(OdGePoint2d(5, 15), OdGeVector2d(0, 1)), chord, kTol, 1));
}

TEST(WyIntersectBox, SegmentsAndRaysInSpace)
{
  struct Row
  {
    OdGePoint3d a, b;
    // Codes as in the plane. The last two rows lie on a line through the box: the one ending at x
    // = -1 stops short of it, the one starting at x = 10 touches a face.
    int result;
  } segments[] = {{{2, 3, 4}, {6, 5, 4}, 2},   {{-5, 5, 5}, {5, 5, 5}, 1}, {{12, 5, 5}, {20, 5, 5}, 0},
                  {{5, 5, 5}, {5, 5, 5}, 2},   {{10, 5, 5}, {10, 5, 5}, 1}, {{11, 5, 5}, {11, 5, 5}, 0},
                  {{-5, 5, 5}, {-1, 5, 5}, 0}, {{10, 5, 5}, {12, 5, 5}, 1}};
  for (const Row& row : segments)
  {
    OdGeLineSeg3d out;
    EXPECT_EQ(row.result, intersectExtentsLine(kBox, OdGeLineSeg3d(row.a, row.b), out, kTol, 1))
      << row.a.x << " " << row.b.x;
  }
  // A degenerate segment is copied to the output.
  OdGeLineSeg3d out;
  intersectExtentsLine(kBox, OdGeLineSeg3d(OdGePoint3d(5, 5, 5), OdGePoint3d(5, 5, 5)), out, kTol, 1);
  EXPECT_TRUE(out.startPoint().isEqualTo(OdGePoint3d(5, 5, 5)));
  struct RayRow
  {
    OdGePoint3d base;
    // A ray that starts on the exit face, at x = 10, still meets the box; from x = 15 it has left
    // it behind.
    int result;
  } rays[] = {{{-5, 5, 5}, 1}, {{5, 5, 5}, 1}, {{10, 5, 5}, 1}, {{15, 5, 5}, 0}};
  for (const RayRow& row : rays)
  {
    // The chord is not cut to the ray: with its base at x = 5 it still starts at x = 0, behind the
    // base.
    OdGeLineSeg3d chord;
    EXPECT_EQ(row.result, intersectExtentsLine(kBox, OdGeRay3d(row.base, OdGeVector3d(1, 0, 0)), chord, kTol, 1))
      << row.base.x;
    if (row.result > 0)
    {
      // The whole line's chord, from the entry point.
      EXPECT_TRUE(sameChord(chord, OdGePoint3d(0, 5, 5), OdGePoint3d(10, 5, 5)));
    }
  }
  // A ray touching the box at a corner only, from before it and beyond it.
  OdGeLineSeg3d chord;
  // From (-5, 5, 0) the ray reaches the corner (0, 0, 0) after five steps of its direction; the
  // next one starts five steps past that corner on the same line.
  EXPECT_EQ(1, intersectExtentsLine(kBox, OdGeRay3d(OdGePoint3d(-5, 5, 0), OdGeVector3d(1, -1, 0)), chord, kTol, 1));
  EXPECT_EQ(0, intersectExtentsLine(kBox, OdGeRay3d(OdGePoint3d(5, -5, 0), OdGeVector3d(1, -1, 0)), chord, kTol, 1));
  // Another type of linear entity does not exist; a linear entity as a line.
  const OdGeLine3d line(OdGePoint3d(-5, 5, 5), OdGeVector3d(1, 0, 0));
  const OdGeLinearEnt3d& asLinear = line;
  EXPECT_EQ(1, intersectExtentsLine(kBox, asLinear, chord, kTol, 1));
}

TEST(WyIntersectBox, ChordsMatchTheSlabClipper)
{
  // The fixed seed repeats the same lines from run to run, so the index printed on a failure finds
  // its line again. The standard leaves the distributions' method to the library, so another
  // library may draw other lines.
  std::mt19937 rng(104);
  // Lines through points near the box, many of them meeting it.
  std::uniform_real_distribution<double> u(-3.0, 13.0), v(-1.0, 1.0);
  int met = 0;
  for (int i = 0; i < 3000; ++i)
  {
    const OdGePoint3d q(u(rng), u(rng), u(rng));
    // For i = 0, 3 and 6 the component cleared below is x, y and z in turn, and so on round. An
    // exact zero sends the slab clipper through its parallel branch.
    OdGeVector3d d(v(rng), v(rng), v(rng));
    // Every third line runs along an axis plane, as drawings' lines do.
    if (i % 3 == 0)
      d[i % 9 / 3] = 0.0;
    // A very short vector gives no dependable direction, so it is dropped before it is normalized.
    if (d.length() < 1e-3)
      continue;
    d.normalize();
    // With d of unit length, q lies at parameter 20, and lo and hi are distances from p.
    const OdGePoint3d p = q - d * 20.0;
    double lo = 0.0, hi = 0.0;
    const bool inside = slab(kBox, p, d, lo, hi);
    OdGeLineSeg3d chord;
    const int result = intersectExtentsLine(kBox, OdGeLine3d(p, d), chord, kTol, 1);
    // Fatal on the first disagreement, so the chords below are compared only where both sides
    // found one.
    ASSERT_EQ(inside ? 1 : 0, result) << i;
    if (!inside)
      continue;
    ++met;
    // lo is the entry along d, so this checks the chord's direction as well as its ends.
    EXPECT_TRUE(sameChord(chord, p + d * lo, p + d * hi)) << i;
  }
  // Keeps the test from passing on misses alone: more than 1000 lines must have had their chords
  // compared.
  EXPECT_GT(met, 1000);
}

TEST(WyIntersectBox, SeenAlongAPlane)
{
  const OdGePlane z0(OdGePoint3d(0, 0, 0), OdGeVector3d(0, 0, 1));
  const OdGeExtents3d box(OdGePoint3d(0, 0, 0), OdGePoint3d(2, 2, 2));
  // Lies at z = 5, above the box, but the height drops out when seen along z.
  const OdGeLineSeg3d inside(OdGePoint3d(1, 1, 5), OdGePoint3d(1.2, 1, 5));
  const OdGeLine3d away(OdGePoint3d(10, 10, 0), OdGeVector3d(1, 0, 0));
  // R = sqrt(3) about (1, 1): the line y = 2.5 passes at 1.5 from the centre.
  const OdGeLine3d near(OdGePoint3d(10, 2.5, 3), OdGeVector3d(1, 0, 0));
  // The line of this ray runs through the circle's centre, but the ray starts 4 away from it,
  // outside the radius of about 1.73, and heads outwards.
  const OdGeRay3d rayAway(OdGePoint3d(5, 1, 0), OdGeVector3d(1, 0, 0));
  const OdGeRay3d rayIn(OdGePoint3d(-5, 1, 0), OdGeVector3d(1, 0, 0));
  // Only the last argument differs from the next call: 1 is answered with -1 here, 0 with a real
  // result. The remaining calls of this test pass 0.
  EXPECT_EQ(-1, intersectExtentsLine(box, inside, z0, nullptr, kTol, 1));
  EXPECT_EQ(2, intersectExtentsLine(box, inside, z0, nullptr, kTol, 0));
  EXPECT_EQ(0, intersectExtentsLine(box, away, z0, nullptr, kTol, 0));
  // The line misses the box's square, which ends at y = 2, and still counts: 1 from this coarse
  // form does not prove a meeting.
  EXPECT_EQ(1, intersectExtentsLine(box, near, z0, nullptr, kTol, 0));
  EXPECT_EQ(0, intersectExtentsLine(box, rayAway, z0, nullptr, kTol, 0));
  EXPECT_EQ(1, intersectExtentsLine(box, rayIn, z0, nullptr, kTol, 0));
  const OdGeLinearEnt3d& asLinear = near;
  EXPECT_EQ(1, intersectExtentsLine(box, asLinear, z0, nullptr, kTol, 0));
  // Seen end-on, a segment is a failure of the projection.
  EXPECT_EQ(-1, intersectExtentsLine(box, OdGeLineSeg3d(OdGePoint3d(1, 1, 0), OdGePoint3d(1, 1, 4)), z0, nullptr,
                                     kTol, 0));
  // This line goes through the middle of the box, so -1 must not be taken for a miss.
  EXPECT_EQ(-1, intersectExtentsLine(box, OdGeLine3d(OdGePoint3d(1, 1, 0), OdGeVector3d(0, 0, 1)), z0, nullptr,
                                     kTol, 0));
  EXPECT_EQ(-1, intersectExtentsLine(box, OdGeRay3d(OdGePoint3d(1, 1, 0), OdGeVector3d(0, 0, -1)), z0, nullptr,
                                     kTol, 0));
  // A box of one point: on the projected entity or not.
  const OdGeExtents3d point(OdGePoint3d(3, 1, 9), OdGePoint3d(3, 1, 9));
  // Seen along z the point is (3, 1), which lies on the ray's y = 1; its height of 9 plays no
  // part.
  EXPECT_EQ(1, intersectExtentsLine(point, rayIn, z0, nullptr, kTol, 0));
  EXPECT_EQ(0, intersectExtentsLine(point, away, z0, nullptr, kTol, 0));
}

TEST(WyIntersectBox, ConstructionLinesAndRaysOfADrawing)
{
  const OdDbXlinePtr pXline = OdDbXline::createObject();
  pXline->setBasePoint(OdGePoint3d(-5, 5, 5));
  pXline->setUnitDir(OdGeVector3d(1, 0, 0));
  const OdDbRayPtr pRay = OdDbRay::createObject();
  pRay->setBasePoint(OdGePoint3d(15, 5, 5));
  pRay->setUnitDir(OdGeVector3d(1, 0, 0));
  // Along z the box becomes a circle about (5, 5) with radius 5 sqrt(3), about 8.66. The ray's
  // base at x = 15 is 10 from that centre, so outside it.
  const OdGePlane z0(OdGePoint3d(0, 0, 0), OdGeVector3d(0, 0, 1));
  EXPECT_EQ(1, intersectExtentsLine(pXline.get(), kBox, nullptr, kTol, 1));
  EXPECT_EQ(0, intersectExtentsLine(pRay.get(), kBox, nullptr, kTol, 1));
  EXPECT_EQ(1, intersectExtentsLine(pXline.get(), kBox, z0, nullptr, kTol, 0));
  // Seen from above, the ray starting beyond the box's circle runs away.
  EXPECT_EQ(0, intersectExtentsLine(pRay.get(), kBox, z0, nullptr, kTol, 0));
  // Turned round, the same ray runs into the box, so both forms must change from 0 to 1.
  pRay->setUnitDir(OdGeVector3d(-1, 0, 0));
  EXPECT_EQ(1, intersectExtentsLine(pRay.get(), kBox, nullptr, kTol, 1));
  EXPECT_EQ(1, intersectExtentsLine(pRay.get(), kBox, z0, nullptr, kTol, 0));
  // The cast names the overload, which a bare nullptr could not. A null entity gives the failure
  // code, not a miss.
  EXPECT_EQ(-1, intersectExtentsLine(static_cast<const OdDbRay*>(nullptr), kBox, nullptr, kTol, 1));
}
