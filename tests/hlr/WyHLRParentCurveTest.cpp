/*
 * Builds parent curves over known geometry, gives them child curves with hand-made visible point
 * pairs, and checks the joined parameter intervals and the visible and hidden pieces that come
 * out. The usual path is to construct the curve, call AppendCurve, and then either Join and read
 * the joiner, or ask for the result curves and draw them into a recorder. Other cases check what
 * the constructor makes of special curves, how two curves compare, how references add pieces, how
 * an elevation is stamped, and the facet-resolution angle. The parent curves share one traits
 * object, which the tests pass by address and never read.
 */
#include "hlr/WyHLRParentCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "curves/classify/WyCurvesConvert.h"
#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbLine.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeEllipArc3d.h"
#include "ge/GeLine3d.h"
#include "ge/GeLineSeg3d.h"
#include "ge/GeNurbCurve3d.h"
#include "hlr/WyHLRCurve.h"
#include "hlr/WyHLRParentEntity.h"
#include "support/DbTestUtil.h"
#include "support/OracleTable.h"
#include "WyHLRRecordingGeometry.h"

namespace
{
constexpr double kPi = 3.141592653589793;
constexpr double kDeg = kPi / 180.0;

// Takes three consecutive number columns, so first = 12 reads columns 12, 13 and 14.
OdGePoint3d pointAt(const OracleRecord& r, std::size_t first)
{
  return OdGePoint3d(r.number(first), r.number(first + 1), r.number(first + 2));
}

// A child whose visible pieces are the given pairs.
WyHLR::Curve* visibleChild(std::initializer_list<OdGePoint3d> points)
{
  // The raw pointer ends up in AppendCurve at every call, and no test deletes it. The
  // projected-curve test still reads its child after Join, so the child must stay alive as long as
  // its parent curve.
  auto* pChild = new WyHLR::Curve(nullptr);
  for (const OdGePoint3d& p : points)
    pChild->data().visible.append(p);
  return pChild;
}

// Counts counter-clockwise from the x axis about the origin, so 90 degrees gives about (0, 1, 0).
// The unit circles below have their parameter 0 on the same axis, which lets the angle double as
// the expected parameter.
OdGePoint3d onCircle(double degrees, double radius = 1.0)
{
  return OdGePoint3d(radius * std::cos(degrees * kDeg), radius * std::sin(degrees * kDeg), 0.0);
}

// The parameter intervals of the joiner, in degrees.
std::vector<std::pair<double, double>> joinedDegrees(const WyHLR::ParentCurve& curve, bool complement = false)
{
  std::vector<std::pair<double, double>> out;
  // The division is plain scaling, right for circles because their parameter is an angle in
  // radians. For a line the caller has to multiply by kDeg again to get its own parameter back.
  for (const OdGeInterval& i : curve.GetJoiner().GetResult(complement))
    out.emplace_back(i.lowerBound() / kDeg, i.upperBound() / kDeg);
  return out;
}

// Turns the result pieces of one visibility into recorded primitives, so that tests can compare
// kinds, end points and sweeps instead of curve objects. Join need not be called first: one test
// below finds the state at kJoined after nothing but calls to this helper.
std::vector<HlrTest::Drawn> drawnResults(const WyHLR::ParentCurve& curve, OdDbDatabase* pDb, bool visible)
{
  WyHLR::GeCurvePtrArray results;
  curve.GetResultCurves(pDb, results, visible);
  HlrTest::RecordingGeometry geometry;
  // The node has no parent, id or entity. It is needed only because DrawCurve is a member of
  // ParentEntity.
  WyHLR::ParentEntity node(nullptr, OdDbObjectId(), OdDbEntityPtr());
  for (const OdSharedPtr<OdGeCurve3d>& pResult : results)
    node.DrawCurve(geometry, pResult.get());
  return geometry.drawn;
}

OdGiHlrResults::Traits s_traits;

// A database arc of the record's extrusion, world centre, radius and
// angles; its pieces through the parent curve must start and end where the
// arbitrary-axis algorithm puts the angles.
TEST(WyHLRParentCurve, ArcPiecesStartAtTheirStartAngle)
{
  // The arc's own angles are in columns 8 and 9, those of its visible part in 10 and 11. The
  // points starting at columns 15 and 18 are the arc's two ends, and those at 21 and 24 the ends
  // of the visible part.
  for (const OracleRecord& r : oracleRecords("hlr_arc_ocs.txt"))
  {
    SCOPED_TRACE(r.text(0));
    const OdSmartPtr<OdDbArc> pArc = OdDbArc::createObject();
    pArc->setNormal(OdGeVector3d(r.number(1), r.number(2), r.number(3)));
    pArc->setCenter(pointAt(r, 12));
    pArc->setRadius(r.number(7));
    pArc->setStartAngle(r.number(8) * kDeg);
    pArc->setEndAngle(r.number(9) * kDeg);
    OdGeCircArc3d geArc;
    // Asserted, because everything after it works on geArc.
    ASSERT_TRUE(WyCurvesHelper::ConvertToGeObject(pArc.get(), geArc));

    WyHLR::ParentCurve curve(&s_traits, &geArc);
    curve.AppendCurve(visibleChild({pointAt(r, 21), pointAt(r, 24)}));
    const auto visible = drawnResults(curve, nullptr, true);
    ASSERT_EQ(visible.size(), 1u);
    EXPECT_EQ(visible[0].kind, HlrTest::Drawn::kArc);
    DbTest::expectNear(visible[0].start, pointAt(r, 21), 1e-9);
    DbTest::expectNear(visible[0].end, pointAt(r, 24), 1e-9);
    // Adding 360 before the remainder keeps a sweep over the zero angle positive: from 350 to 20
    // degrees it is fmod(30, 360) = 30, and from 100 to 140 it is fmod(400, 360) = 40.
    const double sweep = std::fmod(r.number(11) - r.number(10) + 360.0, 360.0);
    EXPECT_NEAR(visible[0].sweep, sweep * kDeg, 1e-9);

    // Exact comparison is fine here because both numbers come straight from the table. Equal
    // angles mean that the visible part begins where the arc does, so no hidden piece is expected
    // in front of it.
    const bool hiddenBefore = r.number(10) != r.number(8);
    const bool hiddenAfter = r.number(11) != r.number(9);
    const auto hidden = drawnResults(curve, nullptr, false);
    // Each flag counts as 0 or 1, so the expected number of hidden pieces is 0, 1 or 2. It is
    // asserted because front() and back() need a piece to exist.
    ASSERT_EQ(hidden.size(), std::size_t(hiddenBefore) + std::size_t(hiddenAfter));
    // Pieces come in the direction of the arc: with two of them, front() is the one before the
    // visible part and back() the one after it. With a single piece both calls return that piece,
    // so either check works alone.
    if (hiddenBefore)
    {
      DbTest::expectNear(hidden.front().start, pointAt(r, 15), 1e-9);
      DbTest::expectNear(hidden.front().end, pointAt(r, 21), 1e-9);
    }
    if (hiddenAfter)
    {
      DbTest::expectNear(hidden.back().start, pointAt(r, 24), 1e-9);
      DbTest::expectNear(hidden.back().end, pointAt(r, 18), 1e-9);
    }
  }
}

// A full circle's visible pairs, in degrees, against its joined intervals
// and visible pieces; without a drawing the minimum piece is about 1.1
// degrees, with one the angle of its facet resolution (0.5 when the drawing
// does not say: about 15 degrees). Across the seam the two sides of a piece
// count as one for the minimum.
TEST(WyHLRParentCurve, CircleJoinsAcrossTheSeam)
{
  const OdDbDatabasePtr pDb = DbTest::newDatabase();
  // The expected intervals are listed in ascending order. A piece over the seam counts as two,
  // both here and in the number of arcs: 300 to 60 degrees becomes 0 to 60 and 300 to 360.
  struct Case
  {
    const char* name;
    // The two points carry no direction, and the shorter way round is taken. From 10 to 160 is 150
    // degrees and stays inside; from 10 to 200 would be 190, so the piece takes the 170 degrees
    // over the seam instead.
    double from, to;
    // Selects the minimum piece. The 10 degrees from 100 to 110 are under the 15 used with a
    // drawing but over the 1.1 used without one, so the same pair goes in one case and stays in
    // the other. From 350 to 10 survives with a drawing because its two halves of 10 degrees are
    // measured together as 20.
    bool withDrawing;
    std::vector<std::pair<double, double>> joined;
    std::size_t arcs;
  } cases[] = {
      {"short way across the seam", 300.0, 60.0, false, {{0.0, 60.0}, {300.0, 360.0}}, 2},
      {"20 degrees across the seam stay", 350.0, 10.0, true, {{0.0, 10.0}, {350.0, 360.0}}, 2},
      {"10 degrees across the seam go", 355.0, 5.0, true, {}, 0},
      {"10 degrees inside go", 100.0, 110.0, true, {}, 0},
      {"10 degrees inside stay without a drawing", 100.0, 110.0, false, {{100.0, 110.0}}, 1},
      {"inside when that way is shorter", 10.0, 160.0, false, {{10.0, 160.0}}, 1},
      {"across the seam when that way is shorter", 10.0, 200.0, false, {{0.0, 10.0}, {200.0, 360.0}}, 2},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const OdGeCircArc3d circle(OdGePoint3d::kOrigin, OdGeVector3d::kZAxis, 1.0);
    WyHLR::ParentCurve curve(&s_traits, &circle);
    curve.AppendCurve(visibleChild({onCircle(c.from), onCircle(c.to)}));
    // The same choice goes to Join and to the result call below, so both work with the same
    // minimum piece.
    OdDbDatabase* pUsed = c.withDrawing ? pDb.get() : nullptr;
    curve.Join(pUsed);
    const auto joined = joinedDegrees(curve);
    // Asserted, because the loop indexes the expected list by the size of the actual one.
    ASSERT_EQ(joined.size(), c.joined.size());
    for (std::size_t i = 0; i < joined.size(); ++i)
    {
      EXPECT_NEAR(joined[i].first, c.joined[i].first, 1e-7);
      EXPECT_NEAR(joined[i].second, c.joined[i].second, 1e-7);
    }
    const auto visible = drawnResults(curve, pUsed, true);
    EXPECT_EQ(visible.size(), c.arcs);
    for (const HlrTest::Drawn& d : visible)
      EXPECT_EQ(d.kind, HlrTest::Drawn::kArc);
  }
}

// A child without points still makes the curve joinable. The complement of nothing is the full
// range, and it comes out as one whole circle, not as an arc of 360 degrees.
TEST(WyHLRParentCurve, NothingVisibleHidesTheWholeCurve)
{
  const OdGeCircArc3d circle(OdGePoint3d(1.0, 2.0, 3.0), OdGeVector3d::kZAxis, 2.0);
  WyHLR::ParentCurve curve(&s_traits, &circle);
  curve.AppendCurve(visibleChild({}));
  EXPECT_TRUE(drawnResults(curve, nullptr, true).empty());
  const auto hidden = drawnResults(curve, nullptr, false);
  ASSERT_EQ(hidden.size(), 1u);
  EXPECT_EQ(hidden[0].kind, HlrTest::Drawn::kCircle);
  EXPECT_EQ(curve.GetState(), WyHLR::ParentCurve::kJoined);
}

// A pair with a point that is no number, or far off the curve, loses
// itself only.
TEST(WyHLRParentCurve, PairsThatCannotBePlacedAreSkipped)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const OdGeCircArc3d circle(OdGePoint3d::kOrigin, OdGeVector3d::kZAxis, 1.0);
  WyHLR::ParentCurve curve(&s_traits, &circle);
  // Points pair up by position: the one that is no number with 30 degrees, then 100 with 140. The
  // whole first pair has to go; dropping only its bad point would shift the pairing to 30 with 100
  // and leave 140 alone.
  curve.AppendCurve(visibleChild({OdGePoint3d(nan, 0.0, 0.0), onCircle(30.0), onCircle(100.0), onCircle(140.0)}));
  curve.Join(nullptr);
  const auto joined = joinedDegrees(curve);
  ASSERT_EQ(joined.size(), 1u);
  EXPECT_NEAR(joined[0].first, 100.0, 1e-7);
  EXPECT_NEAR(joined[0].second, 140.0, 1e-7);
}

// When the visible interval covers the full range, the visible result is a line with the same ends
// and the hidden result is empty, without pieces of zero length at either end.
TEST(WyHLRParentCurve, LineVisibleEndToEndIsTheLine)
{
  const OdGeLineSeg3d line(OdGePoint3d(0.0, 0.0, 0.0), OdGePoint3d(4.0, 3.0, 1.0));
  WyHLR::ParentCurve curve(&s_traits, &line);
  curve.AppendCurve(visibleChild({OdGePoint3d(0.0, 0.0, 0.0), OdGePoint3d(4.0, 3.0, 1.0)}));
  const auto visible = drawnResults(curve, nullptr, true);
  ASSERT_EQ(visible.size(), 1u);
  EXPECT_EQ(visible[0].kind, HlrTest::Drawn::kLine);
  DbTest::expectNear(visible[0].start, OdGePoint3d(0.0, 0.0, 0.0), 1e-12);
  DbTest::expectNear(visible[0].end, OdGePoint3d(4.0, 3.0, 1.0), 1e-12);
  EXPECT_TRUE(drawnResults(curve, nullptr, false).empty());
}

TEST(WyHLRParentCurve, LinePartsAreCutFromTheLine)
{
  const OdGeLineSeg3d line(OdGePoint3d(0.0, 0.0, 0.0), OdGePoint3d(10.0, 0.0, 0.0));
  WyHLR::ParentCurve curve(&s_traits, &line);
  // The second pair is given backwards, from 7 to 6, and must come back in rising order as 6 to 7.
  // The hidden rest is then 0 to 2, 4 to 6 and 7 to 10, of which the middle piece is compared.
  curve.AppendCurve(visibleChild({OdGePoint3d(2.0, 0.0, 0.0), OdGePoint3d(4.0, 0.0, 0.0), OdGePoint3d(7.0, 0.0, 0.0),
                                  OdGePoint3d(6.0, 0.0, 0.0)}));
  const auto visible = drawnResults(curve, nullptr, true);
  ASSERT_EQ(visible.size(), 2u);
  DbTest::expectNear(visible[0].start, OdGePoint3d(2.0, 0.0, 0.0), 1e-12);
  DbTest::expectNear(visible[0].end, OdGePoint3d(4.0, 0.0, 0.0), 1e-12);
  DbTest::expectNear(visible[1].start, OdGePoint3d(6.0, 0.0, 0.0), 1e-12);
  DbTest::expectNear(visible[1].end, OdGePoint3d(7.0, 0.0, 0.0), 1e-12);
  const auto hidden = drawnResults(curve, nullptr, false);
  ASSERT_EQ(hidden.size(), 3u);
  DbTest::expectNear(hidden[1].start, OdGePoint3d(4.0, 0.0, 0.0), 1e-12);
  DbTest::expectNear(hidden[1].end, OdGePoint3d(6.0, 0.0, 0.0), 1e-12);
}

// A null source and an unbounded line both leave the parent curve without geometry and without a
// database curve. Nothing is joined against a parameter range then: the child's own pairs come out
// unchanged, hence the tolerance of 0, and the hidden result is empty because the child has no
// hidden points.
TEST(WyHLRParentCurve, WithoutGeometryTheChildrenGiveSegments)
{
  const OdGeLine3d unbounded(OdGePoint3d::kOrigin, OdGeVector3d::kXAxis);
  // The casts give the braced list one common element type, which a bare nullptr next to a pointer
  // to the derived class would not.
  for (const OdGeCurve3d* pSource : {static_cast<const OdGeCurve3d*>(nullptr),
                                     static_cast<const OdGeCurve3d*>(&unbounded)})
  {
    WyHLR::ParentCurve curve(&s_traits, pSource);
    EXPECT_EQ(curve.GetCurve(), nullptr);
    EXPECT_TRUE(curve.GetDbCurve().isNull());
    curve.AppendCurve(visibleChild({OdGePoint3d(0.0, 0.0, 0.0), OdGePoint3d(1.0, 0.0, 0.0), OdGePoint3d(2.0, 0.0, 0.0),
                                    OdGePoint3d(3.0, 1.0, 0.0), OdGePoint3d(9.0, 9.0, 9.0)}));
    const auto visible = drawnResults(curve, nullptr, true);
    ASSERT_EQ(visible.size(), 2u) << "the odd last point is ignored";
    DbTest::expectNear(visible[1].start, OdGePoint3d(2.0, 0.0, 0.0), 0.0);
    DbTest::expectNear(visible[1].end, OdGePoint3d(3.0, 1.0, 0.0), 0.0);
    EXPECT_TRUE(drawnResults(curve, nullptr, false).empty());
  }
}

// Circular elliptical arcs become circular arcs from angle 0 at the
// ellipse's start point over the ellipse's sweep; others stay ellipses.
TEST(WyHLRParentCurve, EllipsesOfOneRadiusBecomeArcs)
{
  struct Case
  {
    const char* name;
    // The major radius is 2 in each case, so a minor radius of 2 makes the ellipse circular and 1
    // does not.
    double minorRadius, start, end;
    OdGe::EntityId kind;
    // In degrees, going forward from start to end: 300 to 60 passes zero and gives 60 - 300 + 360
    // = 120.
    double sweep;
    // A closed circular ellipse must give a database circle and not an arc of 360 degrees. With
    // both flags false the database curve is expected to be an ellipse.
    bool isDbArc, isDbCircle;
  } cases[] = {
      {"30 to 90 degrees", 2.0, 30.0, 90.0, OdGe::kCircArc3d, 60.0, true, false},
      {"300 to 60 degrees", 2.0, 300.0, 60.0, OdGe::kCircArc3d, 120.0, true, false},
      {"closed", 2.0, 0.0, 360.0, OdGe::kCircArc3d, 360.0, false, true},
      {"not circular", 1.0, 30.0, 90.0, OdGe::kEllipArc3d, 60.0, false, false},
  };
  const OdGePoint3d center(1.0, -1.0, 2.0);
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const OdGeEllipArc3d ellipse(center, OdGeVector3d::kXAxis, OdGeVector3d::kYAxis, 2.0, c.minorRadius,
                                 c.start * kDeg, c.end * kDeg);
    WyHLR::ParentCurve curve(&s_traits, &ellipse);
    ASSERT_NE(curve.GetCurve(), nullptr);
    EXPECT_EQ(curve.GetCurve()->type(), c.kind);
    if (c.kind == OdGe::kCircArc3d)
    {
      const auto& arc = static_cast<const OdGeCircArc3d&>(*curve.GetCurve());
      // The start angle moves into the arc's reference direction: an ellipse from 30 to 90 degrees
      // becomes an arc from 0 to 60 that still begins at the same point in space.
      EXPECT_NEAR(arc.startAng(), 0.0, 1e-12);
      EXPECT_NEAR(arc.endAng(), c.sweep * kDeg, 1e-12);
      DbTest::expectNear(arc.startPoint(), ellipse.startPoint(), 1e-12);
      DbTest::expectNear(arc.endPoint(), ellipse.endPoint(), 1e-12);
    }
    const OdDbCurvePtr pDbCurve = curve.GetDbCurve();
    ASSERT_FALSE(pDbCurve.isNull());
    EXPECT_EQ(pDbCurve->isKindOf(OdDbArc::desc()), c.isDbArc);
    EXPECT_EQ(pDbCurve->isKindOf(OdDbCircle::desc()), c.isDbCircle);
    EXPECT_EQ(pDbCurve->isKindOf(OdDbEllipse::desc()), c.kind == OdGe::kEllipArc3d);
    EXPECT_TRUE(curve.GetExtents().isValidExtents());
    // Neither Join nor a result call has run, so the state stops at kDbCurveMade.
    EXPECT_EQ(curve.GetState(), WyHLR::ParentCurve::kDbCurveMade);
  }
}

// For circles and ellipses the comparison looks at the carrier and not at the range or, for
// circles, the reference direction: arcs from 0 to 1 and from 2 to 3 with different reference
// vectors are equal. Splines are not matched at all, not even one with itself.
TEST(WyHLRParentCurve, CarriersCompareAsCirclesAndEllipses)
{
  const OdGeTol tol(1e-6, 1e-6);
  const OdGePoint3d c(10.0, 20.0, 0.0);
  const OdGeVector3d z = OdGeVector3d::kZAxis;
  // A unit vector leaning 5 degrees from z towards x, since the squares of sine and cosine add up
  // to 1.
  const OdGeVector3d tilted(std::sin(5.0 * kDeg), 0.0, std::cos(5.0 * kDeg));
  const OdGeCircArc3d arcA(c, z, OdGeVector3d::kXAxis, 1000.0, 0.0, 1.0);
  const OdGeCircArc3d arcB(c, z, OdGeVector3d::kYAxis, 1000.0, 2.0, 3.0);
  const OdGeCircArc3d apart(c + OdGeVector3d(10.0, 0.0, 0.0), z, 1000.0);
  // Centre and radius are each off by 1e-7, a tenth of the tolerance of 1e-6.
  const OdGeCircArc3d nearly(c + OdGeVector3d(1e-7, 0.0, 0.0), z, 1000.0 + 1e-7);
  const OdGeCircArc3d otherRadius(c, z, 1001.0);
  const OdGeCircArc3d otherNormal(c, tilted, 1000.0);
  // Both radii are 1000, so the parent curve turns it into a circular arc, which is why it can
  // equal arcA.
  const OdGeEllipArc3d round(c, OdGeVector3d::kXAxis, OdGeVector3d::kYAxis, 1000.0, 1000.0, 0.5, 1.5);
  const OdGeEllipArc3d flatA(c, OdGeVector3d::kXAxis, OdGeVector3d::kYAxis, 1000.0, 500.0, 0.0, 1.0);
  const OdGeEllipArc3d flatB(c, OdGeVector3d::kXAxis, OdGeVector3d::kYAxis, 1000.0, 500.0, 2.0, 4.0);
  // Centre, radii and normal are those of flatA, because y cross -x is z again. Only the direction
  // of the major axis differs, and that alone must make the two unequal.
  const OdGeEllipArc3d flatTurned(c, OdGeVector3d::kYAxis, -OdGeVector3d::kXAxis, 1000.0, 500.0, 0.0, 1.0);
  OdGePoint3dArray poles;
  poles.append(OdGePoint3d(0, 0, 0));
  poles.append(OdGePoint3d(1, 1, 0));
  poles.append(OdGePoint3d(2, 0, 0));
  OdGeDoubleArray knots;
  // Three poles of degree 2 need 3 + 2 + 1 = 6 knots. The triple knots at the ends clamp the
  // spline to its first and last pole.
  for (double k : {0.0, 0.0, 0.0, 1.0, 1.0, 1.0})
    knots.append(k);
  const OdGeNurbCurve3d spline(2, OdGeKnotVector(knots), poles, OdGeDoubleArray(), false);
  const OdGeLineSeg3d segment(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0));
  const OdGeLineSeg3d sameSegment(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0));

  struct Case
  {
    const char* name;
    const OdGeCurve3d& a;
    const OdGeCurve3d& b;
    bool equal;
  } cases[] = {
      {"two arcs of one circle", arcA, arcB, true},
      {"centres 1 % of the radius apart", arcA, apart, false},
      {"centres and radii within the tolerance", arcA, nearly, true},
      {"another radius", arcA, otherRadius, false},
      {"normals 5 degrees apart", arcA, otherNormal, false},
      {"a circle and a circular ellipse", arcA, round, true},
      {"a circular ellipse and a circle", round, arcB, true},
      {"two arcs of one ellipse", flatA, flatB, true},
      {"ellipses with turned axes", flatA, flatTurned, false},
      {"a circle and a flat ellipse", arcA, flatA, false},
      {"two splines", spline, spline, false},
      {"two equal segments", segment, sameSegment, true},
      {"a segment and an arc", segment, arcA, false},
  };
  for (const Case& k : cases)
  {
    SCOPED_TRACE(k.name);
    const WyHLR::ParentCurve a(&s_traits, &k.a);
    const WyHLR::ParentCurve b(&s_traits, &k.b);
    EXPECT_EQ(a.IsEqualTo(&b, tol), k.equal);
  }
  // A curve without geometry equals no curve that has some, whichever side it is on, and neither
  // order may fail on the missing geometry.
  const WyHLR::ParentCurve none(&s_traits, nullptr);
  const WyHLR::ParentCurve some(&s_traits, &segment);
  EXPECT_FALSE(none.IsEqualTo(&some, tol));
  EXPECT_FALSE(some.IsEqualTo(&none, tol));
}

// A reference adds its visible pairs, except one over the whole range.
TEST(WyHLRParentCurve, ReferencesShareTheirVisiblePieces)
{
  const OdGeLineSeg3d line(OdGePoint3d(0.0, 0.0, 0.0), OdGePoint3d(10.0, 0.0, 0.0));
  WyHLR::ParentCurve curve(&s_traits, &line);
  WyHLR::ParentCurve partial(&s_traits, &line);
  WyHLR::ParentCurve whole(&s_traits, &line);
  curve.AppendCurve(visibleChild({OdGePoint3d(1.0, 0.0, 0.0), OdGePoint3d(2.0, 0.0, 0.0)}));
  partial.AppendCurve(visibleChild({OdGePoint3d(5.0, 0.0, 0.0), OdGePoint3d(6.0, 0.0, 0.0)}));
  // If this pair over 0 to 10 were added like the others, the join would give a single interval
  // and the pieces 1 to 2 and 5 to 6 would vanish into it.
  whole.AppendCurve(visibleChild({OdGePoint3d(0.0, 0.0, 0.0), OdGePoint3d(10.0, 0.0, 0.0)}));
  curve.AppendReference(&partial);
  // Null is ignored when adding and when removing. The curve "whole" is stored twice, and one
  // removal takes out one entry, so "partial" and one "whole" remain.
  curve.AppendReference(nullptr);
  curve.AppendReference(&whole);
  curve.AppendReference(&whole);
  curve.RemoveReference(&whole);
  curve.RemoveReference(nullptr);
  ASSERT_EQ(curve.GetReferences().size(), 2u);
  EXPECT_EQ(curve.GetReferences()[1], &whole);
  curve.Join(nullptr);
  const auto joined = joinedDegrees(curve);
  ASSERT_EQ(joined.size(), 2u);
  EXPECT_NEAR(joined[0].first * kDeg, 1.0, 1e-12);
  EXPECT_NEAR(joined[1].second * kDeg, 6.0, 1e-12);
  curve.ClearReferences();
  EXPECT_TRUE(curve.GetReferences().isEmpty());
}

TEST(WyHLRParentCurve, ProjectedCurveStampsItsElevation)
{
  const OdGeLineSeg3d line(OdGePoint3d(0.0, 0.0, 5.0), OdGePoint3d(10.0, 0.0, 5.0));
  WyHLR::ProjectedParentCurve curve(&s_traits, 5.0, &line);
  // The points lie 1 below and 1 above the line at z = 5. Join writes the elevation into the child
  // itself, after which both lie on the line and can be placed at 2 and 3.
  WyHLR::Curve* pChild = visibleChild({OdGePoint3d(2.0, 0.0, 4.0), OdGePoint3d(3.0, 0.0, 6.0)});
  // One hidden point makes no pair, yet it must be stamped as well.
  pChild->data().hidden.append(OdGePoint3d(4.0, 0.0, -1.0));
  curve.AppendCurve(pChild);
  // Calling Join through the base type checks that the stamping is reached by code that knows only
  // ParentCurve.
  WyHLR::ParentCurve& base = curve;
  EXPECT_TRUE(base.Join(nullptr));
  EXPECT_EQ(pChild->data().visible[0].z, 5.0);
  EXPECT_EQ(pChild->data().visible[1].z, 5.0);
  EXPECT_EQ(pChild->data().hidden[0].z, 5.0);
  const auto visible = drawnResults(curve, nullptr, true);
  ASSERT_EQ(visible.size(), 1u);
  DbTest::expectNear(visible[0].start, OdGePoint3d(2.0, 0.0, 5.0), 1e-12);
}

// Degrees of the facet-resolution angle, from its closed form and the
// values it is known by.
TEST(WyHLRParentCurve, AngleToleranceOfTheFacetResolution)
{
  // The angle shrinks as the resolution grows and levels off at both ends: 0.001 and 0.01 give the
  // same value, and so do 10 and 100. The tolerance differs per row because the expected numbers
  // are rounded differently.
  const struct
  {
    double facetRes, degrees, tol;
  } cases[] = {{0.001, 29.9998, 1e-4}, {0.01, 29.9998, 1e-4}, {0.5, 15.0, 0.02}, {1.0, 12.342, 1e-12},
               {10.0, 3.5131, 1e-4},   {100.0, 3.5131, 1e-4}};
  for (const auto& c : cases)
    EXPECT_NEAR(WyHLR::GetAngleToleranceFromFacetRes(c.facetRes) / kDeg, c.degrees, c.tol) << c.facetRes;
}
} // namespace
