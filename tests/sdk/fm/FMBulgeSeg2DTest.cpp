// Bulge pieces against exact values: centres, radii, middle points,
// deviations, parallels and half pieces of arcs on chords of rational length
// (tests/sdk/oracles/bulge_seg_oracle.py with fractions), and the closed
// forms of a half circle (length pi, parameters of points on its circle,
// where lines cross or touch it).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "fm/FMBulgeSeg2D.h"
#include "fm/FMSegment2D.h"
#include "support/GeConstants.h"
#include "support/OracleTable.h"

using FacetModeler::Attributes2D;
using FacetModeler::BulgeSeg2D;
using FacetModeler::IBulgeSeg2D;

namespace
{
// One row of the oracle table. A NaN radius marks a straight piece, and a NaN halfBulge leaves the
// bulge of the half piece unchecked.
struct Expected
{
  std::string name;
  double start[2], end[2], bulge, center[2], radius, middle[2], deviation, distance, parallelStart[2],
    parallelEnd[2], halfBulge;
};

// Taking a reference to an array of exactly two lets the compiler refuse any other length, which a
// plain pointer would accept.
OdGePoint2d pointOf(const double (&xy)[2])
{
  return OdGePoint2d(xy[0], xy[1]);
}

// The tolerance applies to each coordinate on its own, not to the distance between the points.
void expectNear(const OdGePoint2d& actual, const double (&xy)[2], double tol = 1e-12)
{
  EXPECT_NEAR(actual.x, xy[0], tol);
  EXPECT_NEAR(actual.y, xy[1], tol);
}

// Lines and arcs share every check here except those on centre, circle and tangent, which split on
// the row's radius.
TEST(FMBulgeSeg2D, GeometryOfArcsAndLinesIsTheExactOne)
{
  const std::vector<Expected> rows =
    oracleTableOf<Expected>("bulge_segments.txt", &Expected::name, &Expected::start, &Expected::end,
                            &Expected::bulge, &Expected::center, &Expected::radius, &Expected::middle,
                            &Expected::deviation, &Expected::distance, &Expected::parallelStart,
                            &Expected::parallelEnd, &Expected::halfBulge);
  for (const Expected& e : rows)
  {
    SCOPED_TRACE(e.name);
    // These values differ from the 9s given to the parallel piece below, so a mix-up of the two
    // would show.
    const Attributes2D attributes{0x1234, 7};
    const BulgeSeg2D seg(pointOf(e.start), pointOf(e.end), e.bulge, attributes);
    const bool arc = !std::isnan(e.radius);
    EXPECT_EQ(seg.type(), arc ? IBulgeSeg2D::kArc : IBulgeSeg2D::kLinear);
    EXPECT_NEAR(seg.deviation(), e.deviation, 1e-12);
    EXPECT_NEAR(FacetModeler::Segment2D(seg.startPt(), seg.endPt(), seg.bulge()).deviation(), e.deviation, 1e-12);
    expectNear(seg.getPoint(0.5), e.middle);
    expectNear(seg.getPoint(0.0), e.start);
    expectNear(seg.getPoint(1.0), e.end);
    // A marker value: the straight branch checks that a refused arcCenter leaves it untouched,
    // while the arc branch overwrites it and then measures radii from it.
    OdGePoint2d center(-7, -7);
    OdGeCircArc2d circle;
    if (arc)
    {
      ASSERT_EQ(seg.arcCenter(center), FacetModeler::erOk);
      expectNear(center, e.center);
      ASSERT_EQ(seg.getArcSeg(circle), FacetModeler::erOk);
      EXPECT_NEAR(circle.radius(), e.radius, 1e-12);
      // The tangent is square to the radius and runs the arc's way.
      for (const double t : {0.0, 0.3, 1.0})
      {
        const OdGeVector2d tangent = seg.getTangent(t), radial = seg.getPoint(t) - center;
        EXPECT_NEAR(tangent.length(), 1.0, 1e-12);
        EXPECT_NEAR(tangent.dotProduct(radial), 0.0, 1e-12);
        // The cross product is positive for counter-clockwise travel, as is the bulge, so their
        // product is positive either way round. At the bottom of a unit circle run
        // counter-clockwise, radial (0, -1) and tangent (1, 0) give +1.
        EXPECT_GT(radial.crossProduct(tangent) * e.bulge, 0.0);
      }
    }
    else
    {
      EXPECT_EQ(seg.arcCenter(center), FacetModeler::erParamBounds);
      EXPECT_EQ(center, OdGePoint2d(-7, -7));
      EXPECT_EQ(seg.getArcSeg(circle), FacetModeler::erParamBounds);
      // A tolerance of 0 asks for exact equality: a line's length is its chord's.
      EXPECT_NEAR(seg.length(), seg.dirLength(), 0.0);
    }
    // Each point of the piece gives back its parameter.
    for (const double t : {0.0, 0.25, 0.5, 0.9, 1.0})
    {
      EXPECT_NEAR(seg.nearestParam(seg.getPoint(t)), t, 1e-12) << t;
      EXPECT_TRUE(seg.isOn(seg.getPoint(t)));
    }
    // Steps from the chord's middle through the piece's middle and as far again, then 1e-3 up. A
    // half circle with middle (1, -1) over chord middle (1, 0) gives (1, -1.999). On a line the
    // two middles coincide, so only the 1e-3 takes the point off.
    EXPECT_FALSE(seg.isOn(pointOf(e.middle) + (pointOf(e.middle) - (seg.startPt() + seg.getDir() * 0.5)) +
                          OdGeVector2d(0.0, 1e-3)));

    BulgeSeg2D parallel({}, {}, 0.0, Attributes2D{9, 9});
    ASSERT_EQ(seg.getParallelSegment(e.distance, parallel), FacetModeler::erOk);
    expectNear(parallel.startPt(), e.parallelStart);
    expectNear(parallel.endPt(), e.parallelEnd);
    // A parallel arc is concentric and keeps its sweep, and the bulge depends on the sweep alone,
    // so it stays the same while the radius changes.
    EXPECT_DOUBLE_EQ(parallel.bulge(), e.bulge);
    EXPECT_EQ(parallel.attributes().metadata, 9u) << "the out piece keeps its own";

    BulgeSeg2D half;
    ASSERT_EQ(seg.getSubSegment(0.0, 0.5, half), FacetModeler::erOk);
    expectNear(half.startPt(), e.start);
    expectNear(half.endPt(), e.middle);
    // Halving the sweep turns tan(sweep/4) into tan(sweep/8): a bulge of 1 becomes sqrt(2) - 1,
    // about 0.4142.
    if (!std::isnan(e.halfBulge))
    {
      EXPECT_NEAR(half.bulge(), e.halfBulge, 1e-12);
    }

    // Reversing swaps the ends and the sense of turn, so the bulge changes sign while the middle
    // point and the attributes stay.
    BulgeSeg2D reversed = seg;
    reversed.reverse();
    expectNear(reversed.startPt(), e.end);
    expectNear(reversed.getPoint(0.5), e.middle);
    EXPECT_DOUBLE_EQ(reversed.bulge(), -e.bulge);
    EXPECT_EQ(reversed.attributes().metadata, attributes.metadata);
  }
}

// The lower half of the unit circle about (1, 0), run from (0, 0) to (2, 0).
BulgeSeg2D halfCircle()
{
  // A positive bulge runs counter-clockwise, which puts the arc to the right of its chord, here
  // below it. The sweep is 4 atan 1 = pi, so t = 0.5 is (1, -1).
  return BulgeSeg2D(OdGePoint2d(0, 0), OdGePoint2d(2, 0), 1.0);
}

TEST(FMBulgeSeg2D, ParametersLengthsAndWhereTheyFail)
{
  const BulgeSeg2D seg = halfCircle();
  EXPECT_NEAR(seg.length(), kPi, 1e-12);
  EXPECT_NEAR(seg.dirLength(), 2.0, 0.0);
  // Beyond the end on the circle, by an eighth of a turn: t = 1.25; the
  // centre's side of the piece, half a turn from its middle, t = 1.5 or -0.5.
  const double h = std::sqrt(0.5);
  EXPECT_NEAR(seg.nearestParam(OdGePoint2d(1 + h, h)), 1.25, 1e-12);
  // The direction from the centre is 225 degrees and the piece starts at 180, so t = 45/180 = 0.25
  // although the point lies at radius 2.
  EXPECT_NEAR(seg.nearestParam(OdGePoint2d(1 - 2 * h, -2 * h)), 0.25, 1e-12) << "off the circle, same angle";
  EXPECT_NEAR(std::fabs(seg.nearestParam(OdGePoint2d(1, 1)) - 0.5), 1.0, 1e-12);
  // On a line the point is projected onto the chord and not clamped to its ends: 6/4 = 1.5.
  EXPECT_NEAR(BulgeSeg2D(OdGePoint2d(0, 0), OdGePoint2d(4, 0)).nearestParam(OdGePoint2d(6, 3)), 1.5, 0.0);

  // A recognisable piece that every failing call below must leave as it was.
  BulgeSeg2D out(OdGePoint2d(5, 5), OdGePoint2d(6, 6), 0.25);
  const BulgeSeg2D before = out;
  struct Failure
  {
    const char* name;
    FacetModeler::Result result;
    FacetModeler::Result expected;
  };
  // The calls run in list order while the array is initialised, so the loop's checks on the out
  // piece cover them all together. A distance of 1 shrinks the radius to 0, and a sub piece from 0
  // to 2 sweeps 2 pi, where tan(sweep/4) has no finite value. Values that are not finite give
  // erInvalidInput instead of erParamBounds.
  const Failure failures[] = {
    {"parallel onto the centre", seg.getParallelSegment(1.0, out), FacetModeler::erParamBounds},
    {"parallel past the centre", seg.getParallelSegment(1.5, out), FacetModeler::erParamBounds},
    {"parallel of no distance", seg.getParallelSegment(std::nan(""), out), FacetModeler::erInvalidInput},
    {"parallel of a point piece",
     BulgeSeg2D(OdGePoint2d(1, 1), OdGePoint2d(1, 1), 0.5).getParallelSegment(1.0, out), FacetModeler::erParamBounds},
    {"sub piece of a full turn", seg.getSubSegment(0.0, 2.0, out), FacetModeler::erParamBounds},
    {"sub piece of no end", seg.getSubSegment(0.0, HUGE_VAL, out), FacetModeler::erInvalidInput},
    {"set to a point not finite", out.set(OdGePoint2d(std::nan(""), 0), OdGePoint2d(1, 1), 0.0),
     FacetModeler::erInvalidInput},
    {"set to a bulge not finite", out.set(OdGePoint2d(0, 0), OdGePoint2d(1, 1), HUGE_VAL), FacetModeler::erInvalidInput},
  };
  for (const Failure& f : failures)
  {
    EXPECT_EQ(f.result, f.expected) << f.name;
    EXPECT_EQ(out.startPt(), before.startPt()) << f.name;
    EXPECT_EQ(out.bulge(), before.bulge()) << f.name;
  }
  // A negative distance moves away from the centre of a counter-clockwise arc: radius 1 + 1 = 2
  // over half a turn.
  ASSERT_EQ(seg.getParallelSegment(-1.0, out), FacetModeler::erOk);
  EXPECT_NEAR(out.length(), 2 * kPi, 1e-12) << "radius 2 outside";
  // Three quarters of the circle from t = -0.25 to 1.25: bulge tan(3 pi/8).
  ASSERT_EQ(seg.getSubSegment(-0.25, 1.25, out), FacetModeler::erOk);
  EXPECT_NEAR(out.bulge(), 1 + std::sqrt(2.0), 1e-12);
  // Coinciding ends decide the type even though the bulge is not zero.
  EXPECT_EQ(BulgeSeg2D(OdGePoint2d(1, 1), OdGePoint2d(1, 1), 0.5).type(), IBulgeSeg2D::kCoincident);
}

TEST(FMBulgeSeg2D, WhereLinesAndArcsMeetTheHalfCircle)
{
  const double h = std::sqrt(0.5), r3 = std::sqrt(3.0) / 2;
  struct Case
  {
    const char* name;
    BulgeSeg2D other;
    // The value intersect returns, not always a number of points: 3 stands for an overlap, whose
    // two ends are then the points.
    OdUInt32 count;
    std::vector<OdGePoint2d> points;  // in either order
  };
  // Only meetings on the lower half count. The line x = 1 from -2 to 2 cuts the full circle at (1,
  // -1) and (1, 1), but just the first lies on the piece. At y = -0.5 the crossings are sqrt(1 -
  // 0.25) = r3 either side of x = 1.
  const Case cases[] = {
    {"tangent at the bottom", BulgeSeg2D(OdGePoint2d(0, -1), OdGePoint2d(2, -1)), 1, {OdGePoint2d(1, -1)}},
    {"through the bottom", BulgeSeg2D(OdGePoint2d(1, -2), OdGePoint2d(1, 2)), 1, {OdGePoint2d(1, -1)}},
    {"across twice", BulgeSeg2D(OdGePoint2d(-1, -0.5), OdGePoint2d(3, -0.5)), 2,
     {OdGePoint2d(1 - r3, -0.5), OdGePoint2d(1 + r3, -0.5)}},
    {"above, on the other half of the circle", BulgeSeg2D(OdGePoint2d(1, 0.5), OdGePoint2d(1, 2)), 0, {}},
    {"its own middle half", BulgeSeg2D(OdGePoint2d(1 - h, -h), OdGePoint2d(1 + h, -h), std::tan(kPi / 8)), 3,
     {OdGePoint2d(1 - h, -h), OdGePoint2d(1 + h, -h)}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Far from every expected point, so an output that was not written cannot pass for a match.
    OdGePoint2d p1(-9, -9), p2(-9, -9);
    ASSERT_EQ(halfCircle().intersect(c.other, p1, p2), c.count);
    const OdGePoint2d found[2] = {p1, p2};
    for (std::size_t i = 0; i < c.points.size(); ++i)
    {
      const bool either = found[0].distanceTo(c.points[i]) < 1e-9 || found[1].distanceTo(c.points[i]) < 1e-9;
      EXPECT_TRUE(either) << i;
    }
  }
}
} // namespace
