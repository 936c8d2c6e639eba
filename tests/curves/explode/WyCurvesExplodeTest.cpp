// Expected pieces are hand computed: a bulge b from A to B sweeps 4 atan b
// (counter-clockwise for b > 0), so bulge 1 from (0,0) to (2,0) is the half
// circle about (1,0) of radius 1 through (1,-1), and bulge -1 the one
// through (1,1). Rays run out of the chain along the end pieces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "support/AbortingDocument.h"
#include "curves/explode/WyCurvesExplode.h"
#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbLine.h"
#include "ext/GeExtArc.h"
#include "ge/GeInterval.h"
#include "ge/GePlane.h"
#include "support/DbCurveBuilders.h"
#include "support/GeConstants.h"

using namespace WyCurvesHelper;
using namespace ExplodeFixtures;
using DbTest::lightweight;
using DbTest::polyline2d;
using DbTest::polyline3d;
using DbTest::Vertex2d;

namespace
{
// One hundred times tighter than the point tolerance 1e-10 that the explosion works with, so a
// result that is merely within the explosion's own tolerance still fails here.
const OdGeTol kExact(1e-12, 1e-12);

// A template, so the same check serves 2D and 3D points. The label is streamed into the failure
// message, because the table-driven tests share one assertion between several cases.
template <class Point>
void expectPoint(const Point& actual, const Point& expected, const char* what)
{
  EXPECT_TRUE(actual.isEqualTo(expected, kExact)) << what;
}

// Evaluates the arc halfway along its parameter interval. Bulges 1 and -1 over the same chord
// share centre, radius and ends, so the middle point is what tells the two half circles apart.
OdGePoint3d arcMiddle(const OdGeCircArc3d& arc)
{
  OdGeInterval interval(1e-12);
  arc.getInterval(interval);
  return arc.evalPoint(0.5 * (interval.lowerBound() + interval.upperBound()));
}

OdGePoint2d arcMiddle(const OdGeCircArc2d& arc)
{
  OdGeInterval interval(1e-12);
  arc.getInterval(interval);
  return arc.evalPoint(0.5 * (interval.lowerBound() + interval.upperBound()));
}

// Reduces the records to their m_index values, the positions of the vertices where the pieces
// start. Dropped pieces show up as gaps: {0, 2} means that the piece starting at vertex 1 left no
// record.
std::vector<int> indexes(const GePolylineSegment3dArray& segments)
{
  std::vector<int> out;
  for (const GePolylineSegment3d& s : segments)
    out.push_back(s.m_index);
  return out;
}

std::vector<int> indexes(const GePolylineSegment2dArray& segments)
{
  std::vector<int> out;
  for (const GePolylineSegment2d& s : segments)
    out.push_back(s.m_index);
  return out;
}

// A context of recognisable content, to see whether an explosion touched it.
template <class Ctx>
Ctx staleContext()
{
  // Only these two members are marked, the rest keep what the default constructor gives them. A
  // test that later reads 99 or 77 therefore knows that the explosion did not write that member.
  Ctx ctx;
  ctx.m_nParts = 99;
  ctx.m_nSegments = 77;
  return ctx;
}
} // namespace

TEST(WyCurvesExplodeLightweight, TooFewVerticesFail)
{
  // No vertex and one vertex both leave no pair to join, so both must take the failure path with
  // the plane, the context and the array supplied.
  for (const OdDbPolylinePtr& p : {lightweight({}), lightweight({{1, 2, 0}})})
  {
    GePolylineSegment3dArray segments;
    // Puts one record in beforehand. Without it the emptiness check below would also pass if the
    // failing call never cleared the array.
    segments.append(GePolylineSegment3d());
    // A plane away from the origin and not facing Z marks the argument as unwritten. With fewer
    // than two vertices the call must give up before it stores the polyline's plane.
    OdGePlane plane(OdGePoint3d(5, 5, 5), OdGeVector3d::kXAxis);
    GeExplodeCtx3d ctx = staleContext<GeExplodeCtx3d>();
    EXPECT_EQ(ExplodePolylineToGeCurves(p.get(), segments, kTol, false, &ctx, 55, &plane), kExplodeFailed);
    EXPECT_TRUE(segments.isEmpty());
    EXPECT_EQ(plane.pointOnPlane(), OdGePoint3d(5, 5, 5));
    EXPECT_EQ(ctx.m_nParts, 99);
  }
}

TEST(WyCurvesExplodeLightweight, OpenAndClosedLines)
{
  struct Case
  {
    const char* name;
    bool closed;
    std::vector<int> indexes;
    unsigned int pieces;
    int last;
    OdGePoint2d endRayBase;
    OdGeVector2d endRayDir;
    double vertexStartWidth;
  };
  // Component of the unit vector along the diagonal: the closing piece runs from (1,1) to (0,0),
  // so its direction is (-r, -r) with r = 0.7071.
  const double r = std::sqrt(0.5);
  // The open chain ends with the piece (1,0) to (1,1), so its end ray starts at (1,1) and points
  // along +Y. The closed one ends with (1,1) to (0,0), so its ray starts at the origin. The last
  // column is the start width of the vertex reached there: 3 from vertex 2 or 1 from vertex 0.
  const Case cases[] = {
    {"open", false, {0, 1}, 2, 1, {1, 1}, {0, 1}, 3.0},
    {"closed", true, {0, 1, 2}, 3, 2, {0, 0}, {-r, -r}, 1.0},
  };
  for (const Case& k : cases)
  {
    OdDbPolylinePtr p = lightweight({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, k.closed);
    // The vertex after the last piece is vertex 2 (open) or vertex 0; an
    // open polyline's last bulge starts no piece.
    p->setWidthsAt(0, 1.0, 2.0);
    p->setWidthsAt(2, 3.0, 4.0);
    // Set on the open polyline only. On the closed one vertex 2 starts the closing piece, so a
    // bulge there would turn that piece into an arc and break the line checks below.
    if (!k.closed)
      p->setBulgeAt(2, 0.25);
    GePolylineSegment2dArray planar;
    GeExplodeCtx ctx;
    ASSERT_EQ(ExplodePolylineToGeCurves(p.get(), planar, kTol, false, &ctx, kExplodeDefault), kExplodeDone)
      << k.name;
    EXPECT_EQ(indexes(planar), k.indexes) << k.name;
    for (const GePolylineSegment2d& s : planar)
      EXPECT_EQ(s.m_kind, kSegmentLine) << k.name;
    EXPECT_EQ(ctx.m_nParts, kExplodeDefault) << k.name;
    EXPECT_EQ(ctx.m_nFirstSegment, 0) << k.name;
    EXPECT_EQ(ctx.m_nLastSegment, k.last) << k.name;
    EXPECT_EQ(ctx.m_nSegments, k.pieces) << k.name;
    // The first piece runs along +X from the origin, so the start ray leaves the same point along
    // -X, away from the chain.
    expectPoint(ctx.m_startRay.pointOnLine(), OdGePoint2d(0, 0), k.name);
    // Directions are vectors, so they are added to the origin to be compared as points by
    // expectPoint.
    expectPoint(OdGePoint2d::kOrigin + ctx.m_startRay.direction(), OdGePoint2d(-1, 0), k.name);
    expectPoint(ctx.m_endRay.pointOnLine(), k.endRayBase, k.name);
    expectPoint(OdGePoint2d::kOrigin + ctx.m_endRay.direction(), OdGePoint2d::kOrigin + k.endRayDir, k.name);
    // The context takes the bulge of the vertex after the last piece. That is the 0.25 of vertex 2
    // when open, although it shapes no piece, and the 0 of vertex 0 when closed.
    EXPECT_EQ(ctx.m_dBulge, k.closed ? 0.0 : 0.25) << k.name;
    EXPECT_EQ(ctx.m_dStartWidth, k.vertexStartWidth) << k.name;
    EXPECT_EQ(ctx.m_tol.equalPoint(), 1e-10) << k.name;

    // The same polyline goes through the overload for space, which must agree with the planar one
    // on the indexes and on the piece count.
    GePolylineSegment3dArray space;
    GeExplodeCtx3d ctx3d;
    ASSERT_EQ(ExplodePolylineToGeCurves(p.get(), space, kTol, false, &ctx3d, kExplodeDefault), kExplodeDone);
    EXPECT_EQ(indexes(space), k.indexes) << k.name;
    EXPECT_EQ(ctx3d.m_nSegments, k.pieces) << k.name;
    if (k.closed)
    {
      // The closing piece has to run from the last vertex back to the first. A reversed piece
      // would have the same index and length, so both ends are compared.
      expectPoint(space[2].m_line.startPoint(), OdGePoint3d(1, 1, 0), k.name);
      expectPoint(space[2].m_line.endPoint(), OdGePoint3d(0, 0, 0), k.name);
    }
  }
}

TEST(WyCurvesExplodeLightweight, DegeneratePieces)
{
  struct Case
  {
    const char* name;
    OdDbPolylinePtr polyline;
    int flags;
    std::vector<int> indexes;
    int first, last;
  };
  // Flag 64 drops pieces of no length. The expected first and last values are positions in the
  // record array of usable pieces, not vertex indexes: with the repeated vertex dropped the
  // records are {0, 2} and the last usable one is at position 1. When a degenerate piece is kept
  // at an end, first or last skips it, as in {0, 1} with first = 1.
  const Case cases[] = {
    {"repeated vertex kept", lightweight({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}}), 55, {0, 1, 2}, 0, 2},
    {"repeated vertex dropped", lightweight({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}}), 55 | 64, {0, 2}, 0, 1},
    {"degenerate first piece kept", lightweight({{0, 0, 0}, {0, 0, 0}, {2, 0, 0}}), 55, {0, 1}, 1, 1},
    {"closing piece at the first vertex kept", lightweight({{0, 0, 0}, {1, 0, 0}, {0, 0, 0}}, true), 55,
     {0, 1, 2}, 0, 1},
    {"closing piece at the first vertex dropped", lightweight({{0, 0, 0}, {1, 0, 0}, {0, 0, 0}}, true), 55 | 64,
     {0, 1}, 0, 1},
  };
  for (const Case& k : cases)
  {
    GePolylineSegment3dArray segments;
    GeExplodeCtx3d ctx;
    ASSERT_EQ(ExplodePolylineToGeCurves(k.polyline.get(), segments, kTol, false, &ctx, k.flags), kExplodeDone)
      << k.name;
    EXPECT_EQ(indexes(segments), k.indexes) << k.name;
    EXPECT_EQ(ctx.m_nFirstSegment, k.first) << k.name;
    EXPECT_EQ(ctx.m_nLastSegment, k.last) << k.name;
    // The count comes from the vertices, not from the records. Four open vertices give 3 even when
    // the drop leaves two records.
    EXPECT_EQ(ctx.m_nSegments, k.polyline->isClosed() ? k.polyline->numVerts() : k.polyline->numVerts() - 1)
      << k.name;
    for (const GePolylineSegment3d& s : segments)
      EXPECT_FALSE((k.flags & 64) && s.m_line.startPoint().isEqualTo(s.m_line.endPoint()))
        << k.name << ": a zero-length piece survived the drop";
  }
}

// A bulged piece whose chord is within the point tolerance (1e-10) is a
// line of no length and not usable, one just longer is a usable arc in
// space; the tolerance itself counts as within. The planar arc also needs
// the middle of the arc (bulge 0.5: c sqrt(1.25) / 2 from the ends) further
// than the tolerance from the ends, or it is the chord.
TEST(WyCurvesExplodeLightweight, PiecesAtThePointTolerance)
{
  struct Case
  {
    const char* name;
    double chord;
    bool apart;
    bool planarArc;
  };
  // For bulge 0.5 the middle of the arc lies 0.559 chords from either end. A chord of 1e-10 plus
  // one unit gives 0.559e-10, so the plane keeps the chord while space already has an arc; a chord
  // of 2e-10 gives 1.118e-10 and both are arcs.
  const Case cases[] = {
    {"half the tolerance", 0.5e-10, false, false},
    {"the tolerance", 1e-10, false, false},
    {"one unit in the last place more", 1.0000000000000003e-10, true, false},
    {"twice the tolerance", 2e-10, true, true},
  };
  for (const Case& k : cases)
  {
    // The chord starts at the origin and runs along one axis, so the coordinate difference is the
    // tabled value itself. A chord between other points would be rounded, and the case one unit
    // above the tolerance would lose its meaning.
    OdDbPolylinePtr p = lightweight({{0, 0, 0.5}, {0, k.chord, 0}});
    GePolylineSegment3dArray space;
    GePolylineSegment2dArray planar;
    ASSERT_EQ(ExplodePolylineToGeCurves(p.get(), space, kTol), kExplodeDone) << k.name;
    ASSERT_EQ(ExplodePolylineToGeCurves(p.get(), planar, kTol), kExplodeDone) << k.name;
    EXPECT_EQ(space[0].m_kind, k.apart ? kSegmentArc : kSegmentLine) << k.name;
    EXPECT_EQ(planar[0].m_kind, k.planarArc ? kSegmentArc : kSegmentLine) << k.name;
    // With flag 64 a single unusable piece is dropped and nothing remains, which is reported as a
    // failure. The drop works here without a context.
    EXPECT_EQ(ExplodePolylineToGeCurves(p.get(), space, kTol, false, nullptr, 64),
              k.apart ? kExplodeDone : kExplodeFailed)
      << k.name;
  }
}

TEST(WyCurvesExplodeLightweight, ContextPartsFollowTheFlags)
{
  // Flags 0 still give the positions once a piece is usable; with nothing
  // usable and nothing asked, the context stays as it was.
  GePolylineSegment3dArray segments;
  // The marked context must be overwritten in this call: one usable piece is enough for the
  // segment positions to be filled in, even with flags 0.
  GeExplodeCtx3d ctx = staleContext<GeExplodeCtx3d>();
  ASSERT_EQ(ExplodePolylineToGeCurves(lightweight({{0, 0, 0}, {3, 0, 0}}).get(), segments, kTol, false, &ctx, 0),
            kExplodeDone);
  EXPECT_EQ(ctx.m_nParts, kExplodeSegments);
  EXPECT_EQ(ctx.m_nSegments, 1u);

  // Marked again, because the previous call has written to the context and its values would hide
  // whether this one did.
  ctx = staleContext<GeExplodeCtx3d>();
  ASSERT_EQ(ExplodePolylineToGeCurves(lightweight({{1, 1, 0}, {1, 1, 0}}).get(), segments, kTol, false, &ctx, 0),
            kExplodeDone);
  // The piece of no length is still recorded, as flag 64 is not given, and the call counts as done
  // although no piece is usable.
  EXPECT_EQ(segments.size(), 1u);
  EXPECT_EQ(ctx.m_nParts, 99);
  EXPECT_EQ(ctx.m_nSegments, 77u);

  // Everything dropped: no record, and the context untouched.
  EXPECT_EQ(ExplodePolylineToGeCurves(lightweight({{1, 1, 0}, {1, 1, 0}}).get(), segments, kTol, false, &ctx, 64),
            kExplodeFailed);
  // The array held one record from the call before, so being empty shows that the failing call
  // cleared it.
  EXPECT_TRUE(segments.isEmpty());
  EXPECT_EQ(ctx.m_nParts, 99);
}

TEST(WyCurvesExplodeLightweight, WidthsAndBulges)
{
  // Vertex 0 carries the bulge and no widths, vertex 1 the widths 1 and 2. Each piece must take
  // both from its start vertex, so a mix-up of the two vertices shows in either record.
  OdDbPolylinePtr p = lightweight({{0, 0, 0.5}, {4, 0, 0}, {4, 3, 0}});
  p->setWidthsAt(1, 1.0, 2.0);
  struct Case
  {
    const char* name;
    double constantWidth;
    double start1, end1;
  };
  // The order matters, since both cases use the same polyline: once the second case has set the
  // constant width nothing restores the widths of vertex 1. The vertex width case therefore has to
  // stay first.
  const Case cases[] = {{"vertex widths", 0.0, 1.0, 2.0}, {"constant width", 2.5, 2.5, 2.5}};
  for (const Case& k : cases)
  {
    if (k.constantWidth > 0.0)
      p->setConstantWidth(k.constantWidth);
    GePolylineSegment3dArray segments;
    ASSERT_EQ(ExplodePolylineToGeCurves(p.get(), segments, kTol), kExplodeDone) << k.name;
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(segments[0].m_bulge, 0.5) << k.name;
    EXPECT_EQ(segments[0].m_kind, kSegmentArc) << k.name;
    EXPECT_EQ(segments[1].m_bulge, 0.0) << k.name;
    EXPECT_EQ(segments[1].m_startWidth, k.start1) << k.name;
    EXPECT_EQ(segments[1].m_endWidth, k.end1) << k.name;
    // Vertex 0 has no widths of its own, so the end width is 0 in the first case and the constant
    // 2.5 in the second, which is the table's constantWidth both times.
    EXPECT_EQ(segments[0].m_endWidth, k.constantWidth) << k.name;
  }
}

TEST(WyCurvesExplodeLightweight, ArcPiecesInBothForms)
{
  struct Case
  {
    const char* name;
    double bulge;
    OdGePoint2d middle;
    bool clockwise;
  };
  // The two cases share chord, centre (1,0) and radius 1 and differ in the side of the arc: the
  // middle is (1,-1) or (1,1).
  const Case cases[] = {
    {"counter-clockwise", 1.0, {1, -1}, false},
    {"clockwise", -1.0, {1, 1}, true},
  };
  for (const Case& k : cases)
  {
    OdDbPolylinePtr p = lightweight({{0, 0, k.bulge}, {2, 0, 0}});
    GePolylineSegment2dArray planar;
    ASSERT_EQ(ExplodePolylineToGeCurves(p.get(), planar, kTol), kExplodeDone) << k.name;
    ASSERT_EQ(planar.size(), 1u);
    const GePolylineSegment2d& s = planar[0];
    EXPECT_EQ(s.m_kind, kSegmentArc) << k.name;
    EXPECT_EQ(s.m_bulge, k.bulge) << k.name;
    expectPoint(s.m_arc.center(), OdGePoint2d(1, 0), k.name);
    EXPECT_NEAR(s.m_arc.radius(), 1.0, 1e-12) << k.name;
    // The planar arc keeps its direction in a flag, so it starts at vertex 0 and ends at vertex 1
    // for either sign of the bulge.
    EXPECT_EQ(s.m_arc.isClockWise(), k.clockwise) << k.name;
    expectPoint(s.m_arc.startPoint(), OdGePoint2d(0, 0), k.name);
    expectPoint(s.m_arc.endPoint(), OdGePoint2d(2, 0), k.name);
    expectPoint(arcMiddle(s.m_arc), k.middle, k.name);

    GePolylineSegment3dArray space;
    ASSERT_EQ(ExplodePolylineToGeCurves(p.get(), space, kTol), kExplodeDone) << k.name;
    const GePolylineSegment3d& t = space[0];
    EXPECT_EQ(t.m_kind, kSegmentArc) << k.name;
    expectPoint(t.m_arc.center(), OdGePoint3d(1, 0, 0), k.name);
    expectPoint(t.m_arc.startPoint(), OdGePoint3d(0, 0, 0), k.name);
    expectPoint(t.m_arc.endPoint(), OdGePoint3d(2, 0, 0), k.name);
    // The arc in space is checked for its sense through the middle point alone: with equal ends
    // and centre, only the right turning direction passes through the expected side.
    expectPoint(arcMiddle(t.m_arc), OdGePoint3d(k.middle.x, k.middle.y, 0), k.name);
  }
}

// A planar arc starts at angle 0 with its reference towards the start
// vertex and sweeps 4 atan |b|, the centre (1 - b^2) / (4 b) chords to the
// left of the chord's midpoint and the radius c (1 + b^2) / (4 |b|). A
// bulge too flat for an arc through the ends and middle (the sine at the
// start not above 1e-10) leaves the chord, however long the chord and its
// sagitta; an arc whose sagitta b c / 2 is within 1e-10 is still an arc.
TEST(WyCurvesExplodeLightweight, PlanarArcsFromTheBulge)
{
  struct Case
  {
    const char* name;
    OdGePoint2d start, end;
    double bulge;
    bool arc;
  };
  // The slanted case by hand: the chord is (-3,4) with length 5, and f = (1 - 6.25) / 10 = -0.525.
  // The centre is (-0.5 + 2.1, 4 + 1.575) = (1.6, 5.575) and the radius 5 * 7.25 / 10 = 3.625. The
  // fourth case has a sagitta of only 5e-12 but its sine is near 1e-7, so it is an arc; the last
  // has a sagitta of 5e-9 but a sine near 1e-11, so it is the chord.
  const Case cases[] = {
    {"counter-clockwise", {0, 0}, {4, 0}, 0.5, true},
    {"clockwise", {0, 0}, {4, 0}, -0.5, true},
    {"major arc, slanted chord", {1, 2}, {-2, 6}, 2.5, true},
    {"sagitta within the tolerance", {0, 0}, {1e-4, 0}, 1e-7, true},
    {"too flat for an arc", {0, 0}, {1, 0}, 1e-12, false},
    {"long and too flat for an arc", {0, 0}, {1000, 0}, 1e-11, false},
  };
  for (const Case& k : cases)
  {
    OdDbPolylinePtr p = lightweight({{k.start.x, k.start.y, k.bulge}, {k.end.x, k.end.y, 0}});
    GePolylineSegment2dArray planar;
    ASSERT_EQ(ExplodePolylineToGeCurves(p.get(), planar, kTol), kExplodeDone) << k.name;
    ASSERT_EQ(planar.size(), 1u) << k.name;
    const GePolylineSegment2d& s = planar[0];
    // The record keeps the bulge as given even when the geometry falls back to the chord, so a
    // nonzero m_bulge does not imply m_kind is an arc.
    EXPECT_EQ(s.m_bulge, k.bulge) << k.name;
    if (!k.arc)
    {
      EXPECT_EQ(s.m_kind, kSegmentLine) << k.name;
      expectPoint(s.m_line.startPoint(), k.start, k.name);
      expectPoint(s.m_line.endPoint(), k.end, k.name);
      continue;
    }
    ASSERT_EQ(s.m_kind, kSegmentArc) << k.name;
    const OdGeVector2d chord = k.end - k.start;
    // The sign of f picks the side of the centre. It is positive for a minor counter-clockwise arc
    // and flips once for b < 0 and once more when |b| exceeds 1, where the arc is larger than a
    // half circle.
    const double b = k.bulge, f = (1.0 - b * b) / (4.0 * b);
    // Adds f times the chord turned left by 90 degrees, (-y, x), to the midpoint. For the chord
    // (4,0) and b = 0.5, f is 0.375 and the centre (2, 1.5); for b = -0.5 it is (2, -1.5).
    const OdGePoint2d centre(0.5 * (k.start.x + k.end.x) - f * chord.y, 0.5 * (k.start.y + k.end.y) + f * chord.x);
    const double radius = chord.length() * (1.0 + b * b) / (4.0 * std::fabs(b));
    // Rounding errors grow with the radius, so the bound grows with it but does not fall below
    // 1e-12. The nearly flat arc of bulge 1e-7 has a radius of 250 and is compared within 2.5e-10.
    const double scale = std::max(1.0, radius);
    EXPECT_NEAR(s.m_arc.center().x, centre.x, 1e-12 * scale) << k.name;
    EXPECT_NEAR(s.m_arc.center().y, centre.y, 1e-12 * scale) << k.name;
    EXPECT_NEAR(s.m_arc.radius(), radius, 1e-12 * scale) << k.name;
    EXPECT_EQ(s.m_arc.startAng(), 0.0) << k.name;
    // The absolute value keeps the sweep positive for clockwise arcs too, since the direction is
    // held by the flag. A bulge of 0.5 or -0.5 gives 4 atan 0.5 = 1.8546.
    EXPECT_NEAR(s.m_arc.endAng(), 4.0 * std::atan(std::fabs(b)), 1e-12) << k.name;
    EXPECT_EQ(s.m_arc.isClockWise(), b < 0.0) << k.name;
    // Dividing by the radius makes this the unit vector from the centre to the start vertex.
    // Together with the start angle 0 it fixes where the arc begins.
    const OdGeVector2d toStart = (k.start - centre) / radius;
    EXPECT_NEAR(s.m_arc.refVec().x, toStart.x, 1e-12) << k.name;
    EXPECT_NEAR(s.m_arc.refVec().y, toStart.y, 1e-12) << k.name;
    expectPoint(s.m_arc.startPoint(), k.start, k.name);
    expectPoint(s.m_arc.endPoint(), k.end, k.name);
  }
}

TEST(WyCurvesExplodeLightweight, PlaneAndPlanarity)
{
  OdDbPolylinePtr p = lightweight({{0, 0, 0}, {1, 0, 0.5}, {1, 1, 0}});
  const OdGeVector3d normal = OdGeVector3d(0, -1, 1).normal();
  p->setNormal(normal);
  p->setElevation(3.0);
  OdGePlane plane;
  // Starts at a value other than the expected one, so the planar answer must really have been
  // written.
  OdDb::Planarity planarity = OdDb::kNonPlanar;
  GePolylineSegment2dArray planar;
  // Neither a context nor any flag is given: the plane and the planarity are answered on their
  // own.
  ASSERT_EQ(ExplodePolylineToGeCurves(p.get(), planar, kTol, false, nullptr, 0, &plane, &planarity), kExplodeDone);
  EXPECT_EQ(planarity, OdDb::kPlanar);
  EXPECT_TRUE(plane.normal().isEqualTo(normal, kExact));
  // The planar records are the vertices themselves, in the plane's frame.
  expectPoint(planar[0].m_line.startPoint(), OdGePoint2d(0, 0), "start");
  expectPoint(planar[0].m_line.endPoint(), OdGePoint2d(1, 0), "end of the line");
  expectPoint(planar[1].m_arc.endPoint(), OdGePoint2d(1, 1), "end of the arc");
  GePolylineSegment3dArray space;
  ASSERT_EQ(ExplodePolylineToGeCurves(p.get(), space, kTol), kExplodeDone);
  // The polyline's own world point serves as the reference, so the expectation includes the tilted
  // normal and the elevation without repeating that transformation here.
  OdGePoint3d world;
  p->getPointAt(2, world);
  expectPoint(space[1].m_arc.endPoint(), world, "world end of the arc");
  EXPECT_TRUE(space[1].m_arc.normal().isEqualTo(normal, kExact));
}

namespace
{
// The members of a piece's geometry, to compare bit for bit (the points'
// and vectors' own equality allows a tolerance).
std::vector<double> members(const OdGeLineSeg3d& l)
{
  // The lists are compared with the equality of double, which has no tolerance but treats 0.0 and
  // -0.0 as equal. That is the source of the exception for the sign of a zero.
  const OdGePoint3d p = l.pointOnLine();
  const OdGeVector3d d = l.direction();
  return {p.x, p.y, p.z, d.x, d.y, d.z};
}

std::vector<double> members(const OdGeLineSeg2d& l)
{
  const OdGePoint2d p = l.pointOnLine();
  const OdGeVector2d d = l.direction();
  return {p.x, p.y, d.x, d.y};
}

std::vector<double> members(const OdGeCircArc3d& a)
{
  const OdGePoint3d& c = a.center();
  const OdGeVector3d &n = a.normal(), &r = a.refVec();
  return {c.x, c.y, c.z, n.x, n.y, n.z, r.x, r.y, r.z, a.radius(), a.startAng(), a.endAng()};
}

std::vector<double> members(const OdGeCircArc2d& a)
{
  const OdGePoint2d& c = a.center();
  const OdGeVector2d& r = a.refVec();
  // The direction flag goes in as a number, so two arcs that differ only in their sense do not
  // compare equal.
  return {c.x, c.y, r.x, r.y, a.radius(), a.startAng(), a.endAng(), a.isClockWise() ? 1.0 : 0.0};
}
} // namespace

// The explosion computes its pieces itself rather than through a query per
// piece; they stay what the queries give, to the bit (but for the sign of a
// zero): in space the polyline's own line and arc of each segment, in
// the plane its lines and the bulge arc of geCreateGeObject. Normals off Z,
// an elevation, clockwise and major arcs and a coincident vertex with a
// bulge, open and closed.
TEST(WyCurvesExplodeLightweight, PiecesAreTheSegmentQueriesToTheBit)
{
  struct Case
  {
    const char* name;
    OdGeVector3d normal;
    double elevation;
    bool closed;
  };
  // The slanted normal is not of unit length, and the last one is close to Z without being Z. An
  // implementation that treats exact Z as a special case must still agree with the queries for
  // these.
  const Case cases[] = {
    {"normal Z, open", OdGeVector3d::kZAxis, 0.0, false},
    {"normal -Z, closed", -OdGeVector3d::kZAxis, 0.0, true},
    {"slanted normal, elevation", OdGeVector3d(0.3, -1, 2), 2.5, true},
    {"normal near Z", OdGeVector3d(1e-3, 2e-3, 1), -7.0, false},
  };
  for (const Case& k : cases)
  {
    // Piece 0 is a minor arc, piece 1 a line, piece 2 joins coincident vertices despite its bulge
    // of -0.7, piece 3 is another minor arc and piece 4 a major one. The bulge -0.05 of the last
    // vertex makes a clockwise closing arc in the closed cases and starts no piece in the open
    // ones.
    OdDbPolylinePtr p = lightweight(
      {{0.1, 0.2, 0.4}, {3.7, -1.3, 0}, {5.2, 4.9, -0.7}, {5.2, 4.9, 0.3}, {-2.6, 6.1, 2.5}, {-4.1, 0.4, -0.05}},
      k.closed);
    p->setNormal(k.normal);
    p->setElevation(k.elevation);
    GePolylineSegment3dArray space;
    GePolylineSegment2dArray planar;
    ASSERT_EQ(ExplodePolylineToGeCurves(p.get(), space, kTol), kExplodeDone) << k.name;
    ASSERT_EQ(ExplodePolylineToGeCurves(p.get(), planar, kTol), kExplodeDone) << k.name;
    const unsigned int pieces = k.closed ? 6u : 5u;
    ASSERT_EQ(space.size(), pieces) << k.name;
    ASSERT_EQ(planar.size(), pieces) << k.name;
    for (unsigned int i = 0; i < pieces; ++i)
    {
      // The comparisons below carry no label of their own, so the trace adds the case and the
      // piece number to whatever fails in this pass.
      SCOPED_TRACE(testing::Message() << k.name << ", piece " << i);
      // The polyline's own classification decides which query to compare with. The coincident pair
      // with a bulge does not count as kArc, so it is checked as a line in both forms.
      const bool isArc = p->segType(i) == OdDbPolyline::kArc;
      ASSERT_EQ(space[i].m_kind, isArc ? kSegmentArc : kSegmentLine);
      ASSERT_EQ(planar[i].m_kind, space[i].m_kind);
      if (!isArc)
      {
        OdGeLineSeg3d line;
        p->getLineSegAt(i, line);
        EXPECT_EQ(members(space[i].m_line), members(line));
        OdGeLineSeg2d flat;
        p->getLineSegAt(i, flat);
        EXPECT_EQ(members(planar[i].m_line), members(flat));
        continue;
      }
      OdGeCircArc3d arc;
      p->getArcSegAt(i, arc);
      EXPECT_EQ(members(space[i].m_arc), members(arc));
      OdGePoint2d start, end;
      p->getPointAt(i, start);
      // The remainder leads the closing piece back to the first vertex: for piece 5 of 6 vertices
      // (5 + 1) % 6 is 0.
      p->getPointAt((i + 1) % p->numVerts(), end);
      OdGeCircArc2d flat;
      ASSERT_TRUE(geCreateGeObject(start, end, p->getBulgeAt(i), OdGeContext::gTol, flat));
      EXPECT_EQ(members(planar[i].m_arc), members(flat));
    }
  }
}

TEST(WyCurvesExplodeLightweight, AbortPolling)
{
  OdDbPolylinePtr p = lightweight({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
  struct Case
  {
    const char* name;
    int allowedPolls;
    int result;
    unsigned int records;
  };
  // Three pieces mean three polls, one before each. With two polls allowed the third one aborts,
  // after two pieces have been recorded; with three allowed the explosion runs to its end.
  const Case cases[] = {
    {"pending abort", 0, kExplodeAborted, 0},
    {"abort before the third piece", 2, kExplodeAborted, 2},
    {"no abort", 3, kExplodeDone, 3},
  };
  for (const Case& k : cases)
  {
    // The document is not passed to the explosion. It takes effect by existing, so it has to be
    // constructed before the call and stay alive until it returns.
    AbortingDocument document(k.allowedPolls);
    GePolylineSegment3dArray segments;
    GeExplodeCtx3d ctx = staleContext<GeExplodeCtx3d>();
    OdGePlane plane(OdGePoint3d(5, 5, 5), OdGeVector3d::kXAxis);
    OdDb::Planarity planarity = OdDb::kLinear;
    EXPECT_EQ(ExplodePolylineToGeCurves(p.get(), segments, kTol, true, &ctx, 55, &plane, &planarity), k.result)
      << k.name;
    // An abort does not clear the array: the pieces found so far stay in it, and the return code
    // alone tells that the chain is incomplete.
    EXPECT_EQ(segments.size(), k.records) << k.name;
    // The plane and the planarity are written before the first poll, so even an abort with no
    // records leaves the polyline's plane through the origin here. The context is filled in only
    // when the explosion is done.
    EXPECT_EQ(plane.pointOnPlane(), OdGePoint3d::kOrigin) << k.name;
    EXPECT_EQ(planarity, OdDb::kPlanar) << k.name;
    EXPECT_EQ(ctx.m_nParts, k.result == kExplodeDone ? 55 : 99) << k.name;
    // Without polling nothing is asked.
    AbortingDocument quiet(0);
    // This document would abort at its first poll. A finished explosion and a poll count of 0
    // together show that the false argument switches the polling off.
    EXPECT_EQ(ExplodePolylineToGeCurves(p.get(), segments, kTol, false), kExplodeDone) << k.name;
    EXPECT_EQ(quiet.polls(), 0) << k.name;
  }
}

TEST(WyCurvesExplodeVertices, OpenAndClosed2dPolylines)
{
  struct Case
  {
    const char* name;
    bool closed;
    std::vector<int> indexes;
    unsigned int pieces;
  };
  // The piece count counts the closing piece, as the lightweight explosion
  // of the same shape does.
  const Case cases[] = {{"open", false, {0, 1}, 2}, {"closed", true, {0, 1, 2}, 3}};
  for (const Case& k : cases)
  {
    // After the bulge come the vertex type and the two widths. Vertices 0 and 2 have different
    // start widths, 0.5 and 1, so the width in the context reveals which vertex the explosion
    // ended on.
    OdDb2dPolylinePtr p = polyline2d({{0, 0, 0, OdDb::k2dVertex, 0.5, 0.75}, {1, 0, 0}, {1, 1, 0, OdDb::k2dVertex, 1, 2}},
                                     k.closed);
    GePolylineSegment2dArray planar;
    GeExplodeCtx ctx;
    ASSERT_EQ(ExplodePolylineToGeCurves(p.get(), planar, kTol, false, &ctx, 55), kExplodeDone) << k.name;
    EXPECT_EQ(indexes(planar), k.indexes) << k.name;
    EXPECT_EQ(ctx.m_nParts, 55) << k.name;
    EXPECT_EQ(ctx.m_nSegments, k.pieces) << k.name;
    EXPECT_EQ(ctx.m_nFirstSegment, 0) << k.name;
    // No piece is dropped or degenerate in this shape, so the last usable position is simply the
    // last record: 1 when open, 2 when closed.
    EXPECT_EQ(ctx.m_nLastSegment, int(k.indexes.size()) - 1) << k.name;
    // The values of the last piece's end vertex: vertex 2, or vertex 0.
    EXPECT_EQ(ctx.m_dStartWidth, k.closed ? 0.5 : 1.0) << k.name;
    if (k.closed)
    {
      expectPoint(planar[2].m_line.startPoint(), OdGePoint2d(1, 1), k.name);
      expectPoint(planar[2].m_line.endPoint(), OdGePoint2d(0, 0), k.name);
      expectPoint(ctx.m_endRay.pointOnLine(), OdGePoint2d(0, 0), k.name);
    }
    // The lightweight twin gives the same pieces and the same count.
    OdDbPolylinePtr twin = lightweight({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, k.closed);
    GePolylineSegment2dArray twinPieces;
    GeExplodeCtx twinCtx;
    ASSERT_EQ(ExplodePolylineToGeCurves(twin.get(), twinPieces, kTol, false, &twinCtx, 55), kExplodeDone);
    EXPECT_EQ(indexes(twinPieces), indexes(planar)) << k.name;
    EXPECT_EQ(twinCtx.m_nSegments, ctx.m_nSegments) << k.name;
  }
}

TEST(WyCurvesExplodeVertices, FlagsZeroLeaveTheContext)
{
  // The pieces are usable here, yet flags 0 leave the context as it was. The lightweight explosion
  // differs: with a usable piece it sets m_nParts to kExplodeSegments.
  OdDb2dPolylinePtr p = polyline2d({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
  GePolylineSegment3dArray segments;
  GeExplodeCtx3d ctx = staleContext<GeExplodeCtx3d>();
  ASSERT_EQ(ExplodePolylineToGeCurves(p.get(), segments, kTol, false, &ctx, 0), kExplodeDone);
  EXPECT_EQ(ctx.m_nParts, 99);
}

TEST(WyCurvesExplodeVertices, RepeatedVertices)
{
  // A, B, B, C; the first B has its own widths, which the piece after a
  // dropped one keeps.
  OdDb2dPolylinePtr p =
    polyline2d({{0, 0, 0}, {2, 0, 0, OdDb::k2dVertex, 1, 2}, {2, 0, 0, OdDb::k2dVertex, 3, 4}, {2, 2, 0}});
  struct Case
  {
    const char* name;
    int flags;
    std::vector<int> indexes;
    int last;
    double secondStartWidth;
  };
  // When B-B is dropped, the record after it has index 2, for the second B, but the start width 1
  // of the first B, not 3. When it is kept, record 1 is the zero-length piece itself and has the
  // width 1 as its own, so both rows expect 1.0.
  const Case cases[] = {{"dropped", 55 | 64, {0, 2}, 1, 1.0}, {"kept", 55, {0, 1, 2}, 2, 1.0}};
  for (const Case& k : cases)
  {
    GePolylineSegment3dArray segments;
    GeExplodeCtx3d ctx;
    ASSERT_EQ(ExplodePolylineToGeCurves(p.get(), segments, kTol, false, &ctx, k.flags), kExplodeDone) << k.name;
    EXPECT_EQ(indexes(segments), k.indexes) << k.name;
    EXPECT_EQ(segments[1].m_startWidth, k.secondStartWidth) << k.name;
    EXPECT_EQ(ctx.m_nLastSegment, k.last) << k.name;
    // The dropped piece still counts: four vertices give three pieces in both rows, although one
    // row has two records.
    EXPECT_EQ(ctx.m_nSegments, 3u) << k.name;
    expectPoint(segments.last().m_line.startPoint(), OdGePoint3d(2, 0, 0), k.name);
    expectPoint(segments.last().m_line.endPoint(), OdGePoint3d(2, 2, 0), k.name);
    if (k.indexes.size() == 3)
    {
      EXPECT_TRUE(segments[1].m_line.startPoint().isEqualTo(segments[1].m_line.endPoint())) << k.name;
      // With the repeated piece kept, the last piece takes its width from the second B, unlike in
      // the dropped row.
      EXPECT_EQ(segments.last().m_startWidth, 3.0) << k.name;
    }
  }
}

TEST(WyCurvesExplodeVertices, FitVerticesOnly)
{
  using V = Vertex2d;
  struct Case
  {
    const char* name;
    OdDb2dPolylinePtr polyline;
    std::vector<int> indexes;
  };
  // The indexes count skipped vertices as well. After three control vertices the fit vertices are
  // numbers 3, 4 and 5, so their pieces are 3 and 4. The vertex types of the second polyline are
  // all accepted, so its numbering has no gap.
  const Case cases[] = {
    {"control frame first",
     polyline2d({V{0, 0, 0, OdDb::k2dSplineCtlVertex}, V{1, 3, 0, OdDb::k2dSplineCtlVertex},
                 V{3, 3, 0, OdDb::k2dSplineCtlVertex}, V{0, 0, 0, OdDb::k2dSplineFitVertex},
                 V{1, 2, 0, OdDb::k2dSplineFitVertex}, V{3, 3, 0, OdDb::k2dSplineFitVertex}}),
     {3, 4}},
    {"curve-fit vertices between the own ones",
     polyline2d({V{0, 0, 0.1}, V{1, 1, 0.1, OdDb::k2dCurveFitVertex}, V{2, 0, 0}}), {0, 1}},
  };
  for (const Case& k : cases)
  {
    GePolylineSegment3dArray segments;
    ASSERT_EQ(ExplodePolylineToGeCurves(k.polyline.get(), segments, kTol), kExplodeDone) << k.name;
    EXPECT_EQ(indexes(segments), k.indexes) << k.name;
  }
  GePolylineSegment3dArray segments;
  // Control vertices alone leave nothing to join, so two of them fail just like an empty polyline.
  EXPECT_EQ(ExplodePolylineToGeCurves(polyline2d({V{0, 0, 0, OdDb::k2dSplineCtlVertex},
                                                  V{1, 3, 0, OdDb::k2dSplineCtlVertex}})
                                        .get(),
                                      segments, kTol),
            kExplodeFailed);
  // The same rule for the 3D class: vertices 0 and 1 belong to the control frame, and the two fit
  // vertices appended below are numbers 2 and 3. The single piece therefore has the index 2.
  OdDb3dPolylinePtr p3 = polyline3d({{0, 0, 0}, {1, 1, 1}}, false, OdDb::k3dControlVertex);
  OdDb3dPolylineVertexPtr pFit = OdDb3dPolylineVertex::createObject();
  pFit->setVertexType(OdDb::k3dFitVertex);
  pFit->setPosition(OdGePoint3d(2, 0, 0));
  p3->appendVertex(pFit);
  pFit = OdDb3dPolylineVertex::createObject();
  pFit->setVertexType(OdDb::k3dFitVertex);
  pFit->setPosition(OdGePoint3d(3, 0, 0));
  p3->appendVertex(pFit);
  ASSERT_EQ(ExplodePolylineToGeCurves(p3.get(), segments, kTol), kExplodeDone);
  EXPECT_EQ(indexes(segments), std::vector<int>({2}));
}

TEST(WyCurvesExplodeVertices, BulgeArcInBothForms)
{
  struct Case
  {
    const char* name;
    OdGeVector3d normal;
    double elevation;
  };
  // The planar results must be the same for the three planes, since those records are in the
  // plane's own coordinates. The normal and the elevation show up only in the results in space.
  const Case cases[] = {
    {"world plane", OdGeVector3d::kZAxis, 0.0},
    {"mirrored plane", -OdGeVector3d::kZAxis, 2.0},
    {"tilted plane", OdGeVector3d(1, 2, 2).normal(), -1.0},
  };
  for (const Case& k : cases)
  {
    OdDb2dPolylinePtr p = polyline2d({{0, 0, 1.0, OdDb::k2dVertex, 0.5, 0.25}, {2, 0, 0}});
    p->setNormal(k.normal);
    p->setElevation(k.elevation);
    GePolylineSegment2dArray planar;
    OdGePlane plane;
    OdDb::Planarity planarity = OdDb::kNonPlanar;
    ASSERT_EQ(ExplodePolylineToGeCurves(p.get(), planar, kTol, false, nullptr, 0, &plane, &planarity),
              kExplodeDone)
      << k.name;
    EXPECT_EQ(planarity, OdDb::kPlanar) << k.name;
    EXPECT_TRUE(plane.normal().isEqualTo(k.normal, kExact)) << k.name;
    ASSERT_EQ(planar.size(), 1u);
    EXPECT_EQ(planar[0].m_kind, kSegmentArc) << k.name;
    EXPECT_EQ(planar[0].m_bulge, 1.0) << k.name;
    EXPECT_EQ(planar[0].m_startWidth, 0.5) << k.name;
    expectPoint(planar[0].m_arc.center(), OdGePoint2d(1, 0), k.name);
    EXPECT_NEAR(planar[0].m_arc.radius(), 1.0, 1e-12) << k.name;
    expectPoint(arcMiddle(planar[0].m_arc), OdGePoint2d(1, -1), k.name);

    GePolylineSegment3dArray space;
    ASSERT_EQ(ExplodePolylineToGeCurves(p.get(), space, kTol), kExplodeDone) << k.name;
    // Converts from the polyline's own frame to world coordinates. The elevation is the z value in
    // that frame, which is why the expected points below carry it before the transformation.
    const OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(k.normal);
    EXPECT_EQ(space[0].m_kind, kSegmentArc) << k.name;
    expectPoint(space[0].m_arc.center(), toWorld * OdGePoint3d(1, 0, k.elevation), k.name);
    expectPoint(space[0].m_arc.startPoint(), toWorld * OdGePoint3d(0, 0, k.elevation), k.name);
    expectPoint(space[0].m_arc.endPoint(), toWorld * OdGePoint3d(2, 0, k.elevation), k.name);
    // The bulge turns about the polyline's own normal, so the middle is (1,-1) in the local frame
    // for each plane. For the normal -Z this arc runs clockwise when seen from +Z.
    expectPoint(arcMiddle(space[0].m_arc), toWorld * OdGePoint3d(1, -1, k.elevation), k.name);
  }
}

TEST(WyCurvesExplodeVertices, ThreeDimensionalLines)
{
  // Closed, and with different z values, so the pieces cannot come from a flat copy of the points.
  // Three points not on a line still share a plane, hence the planar answer below.
  OdDb3dPolylinePtr p = polyline3d({{0, 0, 0}, {1, 0, 1}, {1, 2, 3}}, true);
  GePolylineSegment3dArray segments;
  OdDb::Planarity planarity = OdDb::kLinear;
  GeExplodeCtx3d ctx;
  // The plane argument is null while the planarity is requested, so the two outputs have to be
  // handled independently.
  ASSERT_EQ(ExplodePolylineToGeCurves(p.get(), segments, kTol, false, &ctx, 55, nullptr, &planarity),
            kExplodeDone);
  EXPECT_EQ(indexes(segments), std::vector<int>({0, 1, 2}));
  for (const GePolylineSegment3d& s : segments)
  {
    EXPECT_EQ(s.m_kind, kSegmentLine);
    EXPECT_EQ(s.m_bulge, 0.0);
    EXPECT_EQ(s.m_startWidth, 0.0);
    EXPECT_EQ(s.m_endWidth, 0.0);
  }
  expectPoint(segments[2].m_line.endPoint(), OdGePoint3d(0, 0, 0), "closing piece");
  EXPECT_EQ(ctx.m_nSegments, 3u);
  // A planarity asked for alone is answered, not left unwritten.
  EXPECT_EQ(planarity, OdDb::kPlanar);

  struct Case
  {
    const char* name;
    OdDb3dPolylinePtr polyline;
    OdDb::Planarity planarity;
  };
  // The first three points are multiples of (1,1,1), the second set lies in z = 1, and the fourth
  // point of the last set leaves the plane z = 0 of the other three.
  const Case cases[] = {
    {"on a line", polyline3d({{0, 0, 0}, {1, 1, 1}, {3, 3, 3}}), OdDb::kLinear},
    {"in a plane", polyline3d({{0, 0, 1}, {1, 0, 1}, {1, 1, 1}}), OdDb::kPlanar},
    {"in space", polyline3d({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 1, 1}}), OdDb::kNonPlanar},
  };
  for (const Case& k : cases)
  {
    OdGePlane plane;
    // The value 7 is none of the three answers in the table, so a planarity left unwritten, or
    // carried over from the previous case, cannot pass.
    planarity = OdDb::Planarity(7);
    ASSERT_EQ(ExplodePolylineToGeCurves(k.polyline.get(), segments, kTol, false, nullptr, 0, &plane, &planarity),
              kExplodeDone)
      << k.name;
    EXPECT_EQ(planarity, k.planarity) << k.name;
  }
}

TEST(WyCurvesExplodeVertices, Failures)
{
  GePolylineSegment3dArray segments;
  OdGePlane plane(OdGePoint3d(5, 5, 5), OdGeVector3d::kXAxis);
  OdDb::Planarity planarity = OdDb::kLinear;
  // Checks one failing source and returns the number of records left, so that the caller can tell
  // a cleared array (0) from an untouched one (1). The plane and the planarity keep their marks
  // because no failing call may write them.
  const auto fails = [&](const OdDbObject* pObject, const char* name) {
    // Each check starts from exactly one record, whatever the previous one left behind.
    segments.clear();
    segments.append(GePolylineSegment3d());
    EXPECT_EQ(ExplodePolylineToGeCurves(pObject, segments, kTol, false, nullptr, 0, &plane, &planarity),
              kExplodeFailed)
      << name;
    EXPECT_EQ(plane.pointOnPlane(), OdGePoint3d(5, 5, 5)) << name;
    EXPECT_EQ(planarity, OdDb::kLinear) << name;
    return segments.size();
  };
  OdDb2dPolylinePtr unknownType = polyline2d({{0, 0, 0}, {1, 0, 0}});
  // The cast gives a type beyond the named ones. The two vertices would otherwise make a valid
  // piece, so the type is the only reason for the failure.
  unknownType->setPolyType(OdDb::Poly2dType(4));
  EXPECT_EQ(fails(polyline2d({{0, 0, 0}}).get(), "one 2D vertex"), 0u);
  EXPECT_EQ(fails(polyline2d({}).get(), "no 2D vertex"), 0u);
  EXPECT_EQ(fails(unknownType.get(), "unknown 2D type"), 0u);
  // The dispatcher leaves the array of another class alone.
  EXPECT_EQ(fails(OdDbLine::createObject().get(), "a line"), 1u);

  OdDb3dPolylinePtr unknown3d = polyline3d({{0, 0, 0}, {1, 0, 0}});
  unknown3d->setPolyType(OdDb::Poly3dType(3));
  // These go straight to the 3D polyline explosion, which is expected to clear the array for a
  // single vertex as well as for an unknown type.
  for (const OdDb3dPolylinePtr& p : {polyline3d({{1, 1, 1}}), unknown3d})
  {
    // One record is added before each call, since the array is empty again after the first pass.
    segments.append(GePolylineSegment3d());
    EXPECT_EQ(ExplodePolylineToGeCurves(p.get(), segments, kTol), kExplodeFailed);
    EXPECT_TRUE(segments.isEmpty());
  }
}

TEST(WyCurvesExplodeVertices, AbortPolling)
{
  OdDb2dPolylinePtr p = polyline2d({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, true);
  // Polls: one for the first vertex, then one before each of the three
  // passes (two vertices and the closing piece).
  struct Case
  {
    const char* name;
    int allowedPolls;
    int result;
    unsigned int records;
  };
  // The closed triangle needs 1 + 3 = 4 polls. Three allowed polls cover the search and the first
  // two passes, so two records exist when the closing piece is refused.
  const Case cases[] = {
    {"while the first vertex is sought", 0, kExplodeAborted, 0},
    {"before the first piece", 1, kExplodeAborted, 0},
    {"before the closing piece", 3, kExplodeAborted, 2},
    {"no abort", 4, kExplodeDone, 3},
  };
  for (const Case& k : cases)
  {
    AbortingDocument document(k.allowedPolls);
    GePolylineSegment3dArray segments;
    GeExplodeCtx3d ctx = staleContext<GeExplodeCtx3d>();
    OdDb::Planarity planarity = OdDb::kLinear;
    EXPECT_EQ(ExplodePolylineToGeCurves(p.get(), segments, kTol, true, &ctx, 55, nullptr, &planarity), k.result)
      << k.name;
    EXPECT_EQ(segments.size(), k.records) << k.name;
    // The planarity is written only at a successful end here, whereas the lightweight explosion
    // sets it before its first poll. A caller must not read it after an abort.
    EXPECT_EQ(planarity, k.result == kExplodeDone ? OdDb::kPlanar : OdDb::kLinear) << k.name;
    EXPECT_EQ(ctx.m_nParts, k.result == kExplodeDone ? 55 : 99) << k.name;
  }
}

TEST(WyCurvesExplodeDb, PiecesBecomeLinesAndArcs)
{
  struct Case
  {
    const char* name;
    OdDbObjectPtr source;
    bool arc;
    OdGePoint3d start, end;
  };
  // One piece from each source class, with both kinds where the class has bulges. The bulge 1
  // gives the half circle about (1,0), and the 3D line rises to z = 1 so that a lost height would
  // show.
  const Case cases[] = {
    {"lightweight line", lightweight({{0, 0, 0}, {2, 0, 0}}), false, {0, 0, 0}, {2, 0, 0}},
    {"lightweight arc", lightweight({{0, 0, 1}, {2, 0, 0}}), true, {0, 0, 0}, {2, 0, 0}},
    {"2D polyline arc", polyline2d({{0, 0, 1}, {2, 0, 0}}), true, {0, 0, 0}, {2, 0, 0}},
    {"3D polyline line", polyline3d({{0, 0, 0}, {2, 0, 1}}), false, {0, 0, 0}, {2, 0, 1}},
  };
  for (const Case& k : cases)
  {
    DbPolylineSegmentArray segments;
    ASSERT_EQ(ExplodePolylineToDbCurves(k.source.get(), segments, kTol), kExplodeDone) << k.name;
    ASSERT_EQ(segments.size(), 1u) << k.name;
    EXPECT_EQ(segments[0].m_index, 0) << k.name;
    EXPECT_EQ(segments[0].m_bulge, k.arc ? 1.0 : 0.0) << k.name;
    OdDbCurve* pCurve = segments[0].m_pCurve.get();
    ASSERT_NE(pCurve, nullptr);
    // The new curves do not belong to a database; the record's pointer holds them.
    EXPECT_TRUE(pCurve->database() == nullptr) << k.name;
    expectPoint(segments[0].StartPoint(), k.start, k.name);
    expectPoint(segments[0].EndPoint(), k.end, k.name);
    if (k.arc)
    {
      ASSERT_TRUE(pCurve->isKindOf(OdDbArc::desc())) << k.name;
      const OdDbArc* pArc = static_cast<const OdDbArc*>(pCurve);
      expectPoint(pArc->center(), OdGePoint3d(1, 0, 0), k.name);
      EXPECT_NEAR(pArc->radius(), 1.0, 1e-12) << k.name;
      // The middle is taken between the arc's own parameters. For the half circle it must be
      // (1,-1), which separates it from the arc on the other side of the chord.
      OdGePoint3d middle;
      double end = 0.0;
      pArc->getEndParam(end);
      double start = 0.0;
      pArc->getStartParam(start);
      pArc->getPointAtParam(0.5 * (start + end), middle);
      expectPoint(middle, OdGePoint3d(1, -1, 0), k.name);
    }
    else
    {
      ASSERT_TRUE(pCurve->isKindOf(OdDbLine::desc())) << k.name;
      // Holds for the sloping 3D line too: the normal is Z and not derived from the piece.
      EXPECT_EQ(static_cast<const OdDbLine*>(pCurve)->normal(), OdGeVector3d::kZAxis) << k.name;
    }
  }
}

TEST(WyCurvesExplodeDb, NormalsAndProperties)
{
  // In the plane x = 0: lines still get the normal Z, arcs their own.
  OdDb2dPolylinePtr p = polyline2d({{0, 0, 0}, {2, 0, 0.5}, {2, 2, 0}});
  p->setNormal(OdGeVector3d::kXAxis);
  // A colour set on the source, to show further down that the pieces do not inherit it.
  p->setColorIndex(3);
  DbPolylineSegmentArray segments;
  ASSERT_EQ(ExplodePolylineToDbCurves(p.get(), segments, kTol), kExplodeDone);
  ASSERT_EQ(segments.size(), 2u);
  ASSERT_TRUE(segments[0].m_pCurve->isKindOf(OdDbLine::desc()));
  EXPECT_EQ(static_cast<const OdDbLine*>(segments[0].m_pCurve.get())->normal(), OdGeVector3d::kZAxis);
  ASSERT_TRUE(segments[1].m_pCurve->isKindOf(OdDbArc::desc()));
  // The arc needs the polyline's normal to lie in the plane x = 0. A normal Z as on the lines
  // would put it in another plane.
  EXPECT_TRUE(static_cast<const OdDbArc*>(segments[1].m_pCurve.get())->normal().isEqualTo(OdGeVector3d::kXAxis));
  for (const DbPolylineSegment& s : segments)
    EXPECT_NE(OdDbEntity::cast(s.m_pCurve.get())->colorIndex(), 3);
}

TEST(WyCurvesExplodeDb, FlagsAndContext)
{
  OdDbPolylinePtr p = lightweight({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 0}});
  struct Case
  {
    const char* name;
    bool context;
    int flags;
    unsigned int records;
    int mask;
  };
  // Without a context the flags have no effect, so 64 drops nothing and three records remain. With
  // one, the repeated vertex is dropped, and the mask stored in the context is 55 without the 64.
  // Flags 0 store 0, which differs from the mark 99 and shows that the context was written.
  const Case cases[] = {
    {"no context: nothing dropped", false, 64, 3, 0},
    {"context and flags 0", true, 0, 3, 0},
    {"context drops the repeated vertex", true, 55 | 64, 2, 55 | 0},
    {"default parts", true, 55, 3, 55},
  };
  for (const Case& k : cases)
  {
    DbPolylineSegmentArray segments;
    DbExplodeCtx ctx = staleContext<DbExplodeCtx>();
    ASSERT_EQ(ExplodePolylineToDbCurves(p.get(), segments, kTol, false, k.context ? &ctx : nullptr, k.flags),
              kExplodeDone)
      << k.name;
    EXPECT_EQ(segments.size(), k.records) << k.name;
    // In the first case the local context is not passed, so it must still hold the mark.
    EXPECT_EQ(ctx.m_nParts, k.context ? k.mask : 99) << k.name;
    // The rays are looked at only where the mask asks for them; elsewhere m_startRay need not be
    // set, and using it would not be valid.
    if (k.mask & kExplodeStartRay)
    {
      ASSERT_FALSE(ctx.m_startRay.isNull()) << k.name;
      expectPoint(ctx.m_startRay->basePoint(), OdGePoint3d(0, 0, 0), k.name);
      EXPECT_TRUE(ctx.m_startRay->unitDir().isEqualTo(-OdGeVector3d::kXAxis)) << k.name;
      expectPoint(ctx.m_endRay->basePoint(), OdGePoint3d(1, 1, 0), k.name);
      // A position among the records: 1 after the drop and 2 without it.
      EXPECT_EQ(ctx.m_nLastSegment, int(k.records) - 1) << k.name;
    }
  }
}

TEST(WyCurvesExplodeDb, Failures)
{
  DbPolylineSegmentArray segments;
  segments.append(DbPolylineSegment());
  // A class that is no polyline fails and also clears the array. This differs from the explosion
  // into geometry, which leaves the array untouched for such an object.
  EXPECT_EQ(ExplodePolylineToDbCurves(OdDbCircle::createObject().get(), segments, kTol), kExplodeFailed);
  EXPECT_TRUE(segments.isEmpty());
  DbExplodeCtx ctx = staleContext<DbExplodeCtx>();
  EXPECT_EQ(ExplodePolylineToDbCurves(lightweight({{0, 0, 0}}).get(), segments, kTol, false, &ctx, 55),
            kExplodeFailed);
  EXPECT_EQ(ctx.m_nParts, 99);
}

TEST(WyCurvesExplodeDb, AbortPolling)
{
  OdDbPolylinePtr p = lightweight({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
  // Two polls in the explosion, then one before each conversion.
  struct Case
  {
    const char* name;
    int allowedPolls;
    int result;
    unsigned int records;
  };
  const Case cases[] = {
    {"during the explosion", 1, kExplodeAborted, 0},
    {"after the first conversion", 3, kExplodeAborted, 1},
    {"no abort", 4, kExplodeDone, 2},
  };
  for (const Case& k : cases)
  {
    AbortingDocument document(k.allowedPolls);
    DbPolylineSegmentArray segments;
    DbExplodeCtx ctx = staleContext<DbExplodeCtx>();
    EXPECT_EQ(ExplodePolylineToDbCurves(p.get(), segments, kTol, true, &ctx, 55), k.result) << k.name;
    EXPECT_EQ(segments.size(), k.records) << k.name;
    // The context is filled in only when the conversions have finished too. An abort after the
    // first one leaves a record in the array but the context unchanged.
    EXPECT_EQ(ctx.m_nParts, k.result == kExplodeDone ? 55 : 99) << k.name;
  }
}
