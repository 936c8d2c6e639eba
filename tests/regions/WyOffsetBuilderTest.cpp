/*
 * Checks the steps of offsetting a contour one at a time, against coordinates that can be worked
 * out by hand. The contour's box and the distance go to initTolerances, initSegments turns the
 * contour into records, buildSides gives a record its left side 0 and right side 1, and
 * connectSides closes the gap between two neighbours by the gap type. That order matters, since
 * the later steps read the distance and tolerance kept in the builder and the sides kept in the
 * records. Results are numbers, 0 meaning done, and the tests pin the exact code of most refusals.
 * The helpers that extend, fillet and trim are also tried alone.
 */
#include "regions/offset/WyOffsetBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "regions/offset/WyOffsetGaps.h"

namespace
{
using WyOffset::BulgeSeg;
using WyOffset::OffsetBuilder;
typedef OffsetBuilder::Segment Record;

// Serves twice: as the bulge of a quarter circle, the tangent of a quarter of its 90° sweep, and
// as the length by which a chamfer at distance 1 extends each side of a right angle.
const double kRoot2m1 = std::sqrt(2.0) - 1.0; // tan(pi / 8)

FacetModeler::Contour2D contourOf(std::initializer_list<OdGePoint2d> points, bool closed = false,
                                  std::initializer_list<double> bulges = {})
{
  FacetModeler::Contour2D contour;
  std::vector<double> b(bulges);
  // Vertices are numbered from 1 so that a record can be traced back to the vertex it began at.
  // The same number less one finds the bulge, and vertices beyond the end of the list get 0: two
  // points with the list {1e-12} get 1e-12 and 0.
  OdUInt64 metadata = 1;
  for (const OdGePoint2d& p : points)
  {
    contour.appendVertex(p, metadata <= b.size() ? b[metadata - 1] : 0.0, metadata);
    ++metadata;
  }
  contour.setClosed(closed);
  return contour;
}

void expectPoint(const OdGePoint2d& actual, double x, double y, const char* label)
{
  EXPECT_NEAR(actual.x, x, 1e-9) << label;
  EXPECT_NEAR(actual.y, y, 1e-9) << label;
}

// The records of the contour with both sides built at distance d.
std::vector<Record> recordsOf(OffsetBuilder& builder, const FacetModeler::Contour2D& contour, double d,
                              OdGe::OffsetCrvExtType gap)
{
  OdGeExtents2d box;
  contour.addExtents(box);
  EXPECT_EQ(builder.initTolerances(box, d, OdGeTol(1e-10, 1e-10)), 0u);
  builder.gapType = gap;
  std::vector<Record> records;
  // No origin is passed, so the records stay in the contour's own coordinates.
  EXPECT_EQ(builder.initSegments(contour, records, nullptr), 0u);
  // The builder's distance is used rather than d, because initTolerances stores it without its
  // sign.
  for (Record& r : records)
    r.buildSides(builder.distance, builder.tol);
  return records;
}

// A counter-clockwise right angle at (10, 0) at distance 1: the outer side is
// side 1 (right of the path).
TEST(WyOffsetBuilder, RightAngleCornerByGapType)
{
  const FacetModeler::Contour2D path = contourOf({OdGePoint2d(0, 0), OdGePoint2d(10, 0), OdGePoint2d(10, 10)});
  {
    OffsetBuilder builder;
    std::vector<Record> r = recordsOf(builder, path, 1.0, OdGe::kFillet);
    ASSERT_EQ(r.size(), 2u);
    // Side 1 of the first piece ends at (10, -1) and that of the second starts at (11, 0). The
    // fillet is the quarter circle of radius 1 about the corner between them.
    EXPECT_EQ(builder.connectSides(r[0], r[1]), 0u);
    const BulgeSeg& arc = r[0].connectors[1];
    expectPoint(arc.startPt(), 10, -1, "fillet start");
    expectPoint(arc.endPt(), 11, 0, "fillet end");
    EXPECT_NEAR(std::fabs(arc.bulge()), kRoot2m1, 1e-12);
    OdGePoint2d center;
    ASSERT_EQ(arc.arcCenter(center), 0u);
    expectPoint(center, 10, 0, "fillet centre");
    // Bit 4 marks an end as joined and bit 8 says that a connector lies there, so the mask 12
    // reads both at once.
    EXPECT_EQ(r[0].flags[1] & 12u, 12u) << "joined, with a connector";
    // The inner sides cross at (9, 1), yet side 0 still runs to x = 10: connectSides fills the
    // outer gap and does not trim the overlap.
    expectPoint(r[0].sides[0].endPt(), 10, 1, "the inner side is left alone");
  }
  {
    OffsetBuilder builder;
    std::vector<Record> r = recordsOf(builder, path, 1.0, OdGe::kChamfer);
    EXPECT_EQ(builder.connectSides(r[0], r[1]), 0u);
    // The sides would meet at (11, -1). The chamfer cuts that tip off along the line that touches
    // the fillet circle halfway, at 45°, which leaves each side tan(22.5°) = 0.414 longer than
    // before.
    const BulgeSeg& chamfer = r[0].connectors[1];
    EXPECT_EQ(chamfer.bulge(), 0.0);
    expectPoint(chamfer.startPt(), 10 + kRoot2m1, -1, "chamfer start");
    expectPoint(chamfer.endPt(), 11, -kRoot2m1, "chamfer end");
    expectPoint(r[0].sides[1].endPt(), 10 + kRoot2m1, -1, "first side extended to the chamfer");
    expectPoint(r[1].sides[1].startPt(), 11, -kRoot2m1, "second side extended to the chamfer");
  }
  {
    OffsetBuilder builder;
    std::vector<Record> r = recordsOf(builder, path, 1.0, OdGe::kExtend);
    EXPECT_EQ(builder.connectSides(r[0], r[1]), 0u);
    // The lines y = -1 and x = 11 meet at (11, -1), so the sides close the gap themselves and the
    // connector stays empty.
    expectPoint(r[0].sides[1].endPt(), 11, -1, "extended first side");
    expectPoint(r[1].sides[1].startPt(), 11, -1, "extended second side");
    EXPECT_EQ(r[0].connectors[1].length(), 0.0);
    EXPECT_EQ(r[0].flags[1] & 12u, 4u) << "joined, no connector";
  }
}

TEST(WyOffsetBuilder, CornerRefusals)
{
  {
    OffsetBuilder builder;
    std::vector<Record> r = recordsOf(builder, contourOf({OdGePoint2d(0, 0), OdGePoint2d(5, 0), OdGePoint2d(12, 0)}),
                                      1.0, OdGe::kFillet);
    EXPECT_EQ(builder.connectSides(r[0], r[1]), 0u);
    // Where the path runs straight on there is no gap on either hand, so both sides count as
    // joined even though the gap type is a fillet.
    EXPECT_EQ(r[0].flags[0] & 12u, 4u) << "collinear: joined without a connector";
    EXPECT_EQ(r[0].flags[1] & 12u, 4u);
    expectPoint(r[0].sides[0].endPt(), 5, 1, "at the mean point");
    // A record cannot be its own successor; this has a code of its own, apart from the 7 for
    // pieces that do not meet.
    EXPECT_EQ(builder.connectSides(r[0], r[0]), 4106u);
  }
  {
    OffsetBuilder builder;
    std::vector<Record> r =
      recordsOf(builder, contourOf({OdGePoint2d(0, 0), OdGePoint2d(10, 0), OdGePoint2d(0, 0)}), 1.0, OdGe::kFillet);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(builder.connectSides(r[0], r[1]), 7u) << "a U-turn the probe cannot tell";
  }
  {
    OffsetBuilder builder;
    std::vector<Record> r = recordsOf(builder, contourOf({OdGePoint2d(0, 0), OdGePoint2d(10, 0)}), 1.0, OdGe::kFillet);
    Record apart;
    // The gap of 1e-6 is far above the limit of 5 × 1e-10.
    apart.init(BulgeSeg(OdGePoint2d(10, 1e-6), OdGePoint2d(10, 10)));
    apart.buildSides(1.0, builder.tol);
    EXPECT_EQ(builder.connectSides(r[0], apart), 7u) << "pieces more than 5 eps apart";
    // Set by hand after the records were made. At 1e-10 it lies below 2e-10, and the pieces do
    // meet at (10, 0), so the refusal is due to the distance and not to a gap.
    builder.distance = 1e-10;
    Record next;
    next.init(BulgeSeg(OdGePoint2d(10, 0), OdGePoint2d(10, 10)));
    EXPECT_EQ(builder.connectSides(r[0], next), 5u) << "a distance of at most 2 eps";
  }
}

TEST(WyOffsetGaps, ExtensionsAndArcsRefuseWhatTheyCannotDo)
{
  const OdGeTol tol(1e-10, 1e-10);
  BulgeSeg line(OdGePoint2d(0, 0), OdGePoint2d(10, 0));
  // Extending may only lengthen a piece along its own curve. The two refusals leave the line as it
  // was, so the third call still starts from an end at (10, 0).
  EXPECT_EQ(WyOffset::extendEnd(line, OdGePoint2d(5, 0), tol), 4100u) << "a shortening";
  EXPECT_EQ(WyOffset::extendEnd(line, OdGePoint2d(12, 1), tol), 4100u) << "off the line";
  EXPECT_EQ(WyOffset::extendEnd(line, OdGePoint2d(12, 0), tol), 0u);
  expectPoint(line.endPt(), 12, 0, "extended");
  EXPECT_EQ(WyOffset::extendStart(line, OdGePoint2d(-3, 0), tol), 0u);
  expectPoint(line.startPt(), -3, 0, "extended backwards");

  BulgeSeg arc(OdGePoint2d(1, 0), OdGePoint2d(0, 1), kRoot2m1); // a quarter of the unit circle
  // Reaching its own start would make the arc a full circle, whose equal end points leave a bulge
  // nothing to describe.
  EXPECT_EQ(WyOffset::extendEnd(arc, OdGePoint2d(1, 0), tol), 4104u) << "onto its own start";
  EXPECT_EQ(WyOffset::extendEnd(arc, OdGePoint2d(0, 2), tol), 4100u) << "off the circle";
  EXPECT_EQ(WyOffset::extendEnd(arc, OdGePoint2d(-1, 0), tol), 0u);
  // The sweep grows from 90° to 180°, and tan(180°/4) is 1.
  EXPECT_NEAR(arc.bulge(), 1.0, 1e-12) << "now a half circle";

  BulgeSeg out;
  // With both directions of zero length there is no tangent to bend the arc by.
  EXPECT_EQ(WyOffset::filletArc(OdGePoint2d(0, 0), OdGePoint2d(1, 1), OdGeVector2d(), OdGeVector2d(), out, tol),
            4106u);
  // The ends lie 1e-11 apart, under the tolerance of 1e-10, so they count as one point. The result
  // is left with a bulge of 0.
  EXPECT_EQ(WyOffset::filletArc(OdGePoint2d(0, 0), OdGePoint2d(0, 1e-11), OdGeVector2d(1, 0), OdGeVector2d(0, 1),
                                out, tol),
            5u);
  EXPECT_EQ(out.bulge(), 0.0);
  // One direction is enough. Leaving (0, 0) upwards for (2, 0), the arc goes over (1, 1), which is
  // clockwise and so gives a negative bulge.
  EXPECT_EQ(WyOffset::filletArc(OdGePoint2d(0, 0), OdGePoint2d(2, 0), OdGeVector2d(0, 1), OdGeVector2d(), out, tol),
            0u);
  EXPECT_NEAR(out.bulge(), -1.0, 1e-12) << "a half circle leaving upwards, clockwise";
}

TEST(WyOffsetGaps, TrimCutsOverlappingSidesBackToTheirCrossing)
{
  const OdGeTol tol(1e-10, 1e-10);
  BulgeSeg a(OdGePoint2d(0, 0), OdGePoint2d(10, 1));
  BulgeSeg b(OdGePoint2d(9, 0), OdGePoint2d(9, 10));
  // Line a follows y = x/10 and reaches 0.9 at x = 9, where b stands. a loses its part beyond the
  // crossing and b its part before it, so they meet end to start.
  EXPECT_EQ(WyOffset::trimGap(a, b, tol), 0u);
  expectPoint(a.endPt(), 9, 0.9, "a cut back");
  expectPoint(b.startPt(), 9, 0.9, "b cut back");
  BulgeSeg apart(OdGePoint2d(20, 0), OdGePoint2d(20, 10));
  EXPECT_EQ(WyOffset::trimGap(a, apart, tol), 4112u);
}

TEST(WyOffsetBuilder, TolerancesAndOrigins)
{
  OffsetBuilder builder;
  EXPECT_EQ(builder.initTolerances(OdGeExtents2d(), 3.0, OdGeTol(1e-10, 1e-10)), 0u);
  // The limit is 1000 times the size plus |d|: an empty box counts as size 1, so 1000 × (1 + 3).
  EXPECT_DOUBLE_EQ(builder.limit, 4000.0) << "an empty box counts 1 + |d|";
  EXPECT_EQ(builder.side, 0u);
  EXPECT_EQ(builder.initTolerances(OdGeExtents2d(OdGePoint2d(0, 0), OdGePoint2d(3, 4)), -2.0, OdGeTol(1e-10, 1e-10)),
            0u);
  // The sign of the distance is kept apart as the side, 1 for negative, and the distance itself is
  // stored positive.
  EXPECT_EQ(builder.side, 1u);
  EXPECT_EQ(builder.distance, 2.0);
  // The box of 3 by 4 has a diagonal of 5, so 1000 × (5 + 2).
  EXPECT_DOUBLE_EQ(builder.limit, 7000.0);
  EXPECT_EQ(builder.tol.equalPoint(), 1e-10);
  EXPECT_EQ(builder.initTolerances(OdGeExtents2d(OdGePoint2d(1, 1), OdGePoint2d(1, 1)), 0.0, OdGeTol(1e-10, 1e-10)),
            4107u)
    << "a point offset by 0";

  // Per axis the origin is the value of the box nearest to zero: 0 where the box spans zero, else
  // the nearer edge. In the first row x runs from -0.5 to 3 and gives 0, while y runs from 2 to 5
  // and gives 2.
  const struct
  {
    OdGeExtents2d box;
    double x, y;
  } cases[] = {
    {OdGeExtents2d(OdGePoint2d(-0.5, 2), OdGePoint2d(3, 5)), 0, 2},
    {OdGeExtents2d(OdGePoint2d(2, 3), OdGePoint2d(4, 6)), 2, 3},
    {OdGeExtents2d(OdGePoint2d(-6, -8), OdGePoint2d(-4, -2)), -4, -2},
    {OdGeExtents2d(OdGePoint2d(-1, -1), OdGePoint2d(1, 1)), 0, 0},
    {OdGeExtents2d(), 0, 0},
  };
  for (const auto& c : cases)
  {
    const OdGePoint2d origin = WyOffset::getNormalizedOrigin(c.box);
    EXPECT_EQ(origin, OdGePoint2d(c.x, c.y));
  }
  // angle is signed, a clockwise quarter turn being -pi/2; angleCCW gives the same turn as 3pi/2.
  // A zero vector has no direction and yields 0.
  EXPECT_NEAR(WyOffset::angle(OdGeVector2d(1, 0), OdGeVector2d(0, -1)), -1.5707963267948966, 1e-15);
  EXPECT_NEAR(WyOffset::angleCCW(OdGeVector2d(1, 0), OdGeVector2d(0, -1)), 4.71238898038469, 1e-14);
  EXPECT_EQ(WyOffset::angle(OdGeVector2d(), OdGeVector2d(1, 0)), 0.0);
}

TEST(WyOffsetBuilder, RecordsOfAContour)
{
  OffsetBuilder builder;
  builder.initTolerances(OdGeExtents2d(OdGePoint2d(0, 0), OdGePoint2d(10, 10)), 1.0, OdGeTol(1e-10, 1e-10));
  std::vector<Record> records;
  EXPECT_EQ(builder.initSegments(FacetModeler::Contour2D(), records, nullptr), 4u);
  // Two equal points leave no piece long enough to make a record, which is a different refusal
  // from that of a contour without vertices.
  EXPECT_EQ(builder.initSegments(contourOf({OdGePoint2d(3, 3), OdGePoint2d(3, 3)}), records, nullptr), 4107u);

  // A tiny last piece running on in its predecessor's direction is absorbed.
  // Longer than eps (1e-10), shorter than 10 eps.
  const double tiny = 5e-10;
  records.clear();
  ASSERT_EQ(builder.initSegments(contourOf({OdGePoint2d(0, 0), OdGePoint2d(5, 0), OdGePoint2d(5 + tiny, 0),
                                            OdGePoint2d(5 + tiny, 4)}),
                                 records, nullptr),
            0u);
  ASSERT_EQ(records.size(), 2u);
  expectPoint(records[0].seg.endPt(), 5 + tiny, 0, "absorbed");
  // The merged record keeps the number of the vertex it began at, not that of the absorbed piece.
  EXPECT_EQ(records[0].seg.attributes().metadata, 1u);

  // An open contour's first piece is no successor of its last, even where
  // the tiny first piece runs on in the last one's direction.
  records.clear();
  // The first and last pieces both run along +X, so treating the contour as a ring would merge
  // them and move the end away from (9, -2).
  ASSERT_EQ(builder.initSegments(contourOf({OdGePoint2d(0, 0), OdGePoint2d(tiny, 0), OdGePoint2d(5, 3),
                                            OdGePoint2d(5, -2), OdGePoint2d(9, -2)}),
                                 records, nullptr),
            0u);
  ASSERT_EQ(records.size(), 4u);
  expectPoint(records.back().seg.endPt(), 9, -2, "the last piece keeps its end");

  // A closed contour whose last piece takes over the first keeps its records
  // meeting end to start.
  records.clear();
  // The last piece runs from (-5, 0) to the origin along +X, the direction of the tiny first
  // piece. Once it takes that piece over it has to end at (tiny, 0), where the next record starts;
  // the modulo in the loop below checks this closing joint too.
  ASSERT_EQ(builder.initSegments(contourOf({OdGePoint2d(0, 0), OdGePoint2d(tiny, 0), OdGePoint2d(5, 5),
                                            OdGePoint2d(-5, 0)},
                                           true),
                                 records, nullptr),
            0u);
  for (std::size_t i = 0; i < records.size(); ++i)
    EXPECT_TRUE(records[i].seg.endPt().isEqualTo(records[(i + 1) % records.size()].seg.startPt())) << i;

  // A sweep too flat to matter makes a line.
  records.clear();
  // The arc would rise by its bulge times half its chord, 5e-12, which is below the tolerance of
  // 1e-10.
  ASSERT_EQ(builder.initSegments(contourOf({OdGePoint2d(0, 0), OdGePoint2d(10, 0)}, false, {1e-12}), records,
                                 nullptr),
            0u);
  EXPECT_EQ(records[0].seg.bulge(), 0.0);
  EXPECT_EQ(records[0].seg.attributes().metadata, 1u);

  const OdGeVector2d origin(2, 3);
  records.clear();
  // The origin is subtracted from the points, so (2, 3) becomes (0, 0).
  ASSERT_EQ(builder.initSegments(contourOf({OdGePoint2d(2, 3), OdGePoint2d(12, 3)}), records, &origin), 0u);
  expectPoint(records[0].seg.startPt(), 0, 0, "moved by the origin");
}

TEST(WyOffsetBuilder, SidesOfPieces)
{
  const OdGeTol tol(1e-10, 1e-10);
  Record line;
  line.init(BulgeSeg(OdGePoint2d(0, 0), OdGePoint2d(10, 0)));
  EXPECT_EQ(line.buildSides(2.0, tol), 0u);
  // Bit 1 marks a side as built.
  EXPECT_EQ(line.flags[0], 1u);
  expectPoint(line.sides[0].startPt(), 0, 2, "left");
  expectPoint(line.sides[1].startPt(), 0, -2, "right");

  // A counter-clockwise half circle of radius 1: its right side would need a
  // radius of −1.
  Record arc;
  arc.init(BulgeSeg(OdGePoint2d(1, 0), OdGePoint2d(-1, 0), 1.0, FacetModeler::Attributes2D{7, 0}));
  // The left of a counter-clockwise arc faces its centre, so side 0 would need a radius of 1 -
  // 1.5, while side 1 gets 2.5. The call reports the failure of one side and still builds the
  // other, so callers have to look at the flags and not only at the result.
  EXPECT_GE(arc.buildSides(1.5, tol), 4096u);
  EXPECT_EQ(arc.flags[0] & 1u, 0u) << "towards the centre beyond the radius";
  EXPECT_EQ(arc.flags[1], 1u);
  EXPECT_EQ(arc.sides[1].attributes().metadata, 7u);
  // At a distance equal to the radius the inner side has a radius of 0. Either outcome is
  // accepted: an error code, or bit 2 set on that side.
  EXPECT_EQ(arc.buildSides(1.0, tol) >= 4096u || (arc.flags[0] & 2u) != 0, true)
    << "a side that shrinks to a point collapses or is refused";
}
} // namespace

namespace
{
TEST(WyOffsetBuilder, DistancesAndBoxesThatAreNotFiniteAreRefused)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const OdGeExtents2d box(OdGePoint2d(0, 0), OdGePoint2d(1, 1));
  OffsetBuilder builder;
  // NaN compares false with everything, so it would slip through a plain range check and has to be
  // refused explicitly.
  EXPECT_EQ(builder.initTolerances(box, nan, OdGeTol(1e-10, 1e-10)), 4106u);
  EXPECT_EQ(builder.initTolerances(box, inf, OdGeTol(1e-10, 1e-10)), 4106u);
  EXPECT_EQ(builder.initTolerances(OdGeExtents2d(OdGePoint2d(0, 0), OdGePoint2d(inf, 1)), 1.0, OdGeTol(1e-10, 1e-10)),
            4106u);
  // The refusals come before anything is stored, so a builder keeps its earlier state after a bad
  // call.
  EXPECT_EQ(builder.distance, 0.0) << "nothing changed";
}
} // namespace
