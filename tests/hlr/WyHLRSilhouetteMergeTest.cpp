/*
 * Checks how the short pieces of a silhouette drawing are joined into longer curves and fitted
 * with a line, a circle, an arc or a spline. Outline feeds two-point pieces into a solid, closes
 * the silhouette and merges it, and the tests then look at the parent curves that result. Pieces
 * that touch in plan form a group, the longest walk through the group is kept, and sharp turns cut
 * it into runs. The later tests go below the solid and call LinkPair and LinkSegments on plain 2D
 * segments, where linking writes into both segments.
 */
#include <cmath>
#include <random>

#include <gtest/gtest.h>

#include "ge/GeCircArc3d.h"
#include "ge/GeLineSeg3d.h"
#include "ge/GeNurbCurve3d.h"
#include "hlr/WyHLRCurve.h"
#include "hlr/WyHLRParentSolid.h"
#include "hlr/WyHLRSilhouetteParentCurve.h"
#include "hlr/WyHLRSilhouetteSegmentPrivate.h"
#include "support/DbTestUtil.h"

namespace
{
using WyHLR::Silhouette::Segment;
constexpr double kPi = 3.141592653589793;

// The tests use its address alone: each piece carries the pointer, and the merged curve is
// expected to carry the same one.
OdGiHlrResults::Traits s_traits;

// A solid whose one silhouette drawing made the pieces.
class Outline
{
public:
  // The constructor opens the silhouette and merge closes it with Pop, so pieces have to be added
  // before merge, and merge is called once for an Outline.
  Outline() : m_solid(nullptr, OdDbObjectId(), OdDbEntityPtr()), m_pSilhouette(m_solid.PushSilhouettes(&s_traits))
  {
  }

  void piece(const std::vector<OdGePoint3d>& points)
  {
    auto* pCurve = new WyHLR::Curve(&m_solid);
    // The points go into the hidden list, which is also where walkOf reads them back after the
    // merge.
    for (const OdGePoint3d& p : points)
      pCurve->data().hidden.append(p);
    pCurve->data().pTraits = &s_traits;
    m_pSilhouette->AppendCurve(pCurve);
  }
  // Pieces between consecutive points.
  void chain(const std::vector<OdGePoint3d>& points)
  {
    for (std::size_t k = 0; k + 1 < points.size(); ++k)
      piece({points[k], points[k + 1]});
  }
  const OdArray<WyHLR::ParentCurve*>& merge(OdDbDatabase* pDb = nullptr)
  {
    // Pop ends the drawing that PushSilhouettes began, before the merge runs. The merge has to use
    // up the silhouettes in each case, even when it makes no curve. The array returned belongs to
    // the solid, so it must not be used after the Outline is gone.
    m_solid.Pop();
    m_solid.MergeSilhouttesToEdges(pDb);
    EXPECT_TRUE(m_solid.GetSilhouettes().isEmpty());
    return m_solid.GetParentCurves();
  }
  WyHLR::ParentSolid& solid() { return m_solid; }

private:
  // Declared before m_pSilhouette, because members are initialised in this order and the pointer
  // comes from a call on the solid.
  WyHLR::ParentSolid m_solid;
  WyHLR::SilhouetteParentCurve* m_pSilhouette;
};

std::vector<OdGePoint3d> onCircle(const OdGePoint3d& center, double radius, int count, double from, double sweep,
                                  double rx = 1.0)
{
  // Gives count + 1 points and so count pieces in chain. The factor rx scales x alone: with radius
  // 10 and rx = 0.95 the half axes are 9.5 in x and 10 in y.
  std::vector<OdGePoint3d> points;
  for (int k = 0; k <= count; ++k)
  {
    const double a = from + sweep * k / count;
    points.emplace_back(center.x + radius * rx * std::cos(a), center.y + radius * std::sin(a), center.z);
  }
  // The cosine and sine of from + 2 pi differ from those of from by rounding, so the first point
  // is copied to close the loop exactly.
  if (std::fabs(sweep) >= 2 * kPi)
    points.back() = points.front();
  return points;
}

std::vector<OdGePoint3d> alongLine(const OdGePoint3d& from, const OdGeVector3d& step, int count)
{
  // Both ends are included: six steps give seven points, which chain turns into six pieces.
  std::vector<OdGePoint3d> points;
  for (int k = 0; k <= count; ++k)
    points.push_back(from + step * k);
  return points;
}

// The points a parent curve's pieces hold, consecutive duplicates once.
std::vector<OdGePoint3d> walkOf(const WyHLR::ParentCurve& curve)
{
  // The pieces are read in their stored order and orientation, so the joint of two pieces appears
  // once when the end of one is the start of the next.
  std::vector<OdGePoint3d> points;
  for (const WyHLR::Curve* pPiece : curve.GetChildren())
    for (const OdGePoint3d& p : pPiece->data().hidden)
      if (points.empty() || !points.back().isEqualTo(p))
        points.push_back(p);
  return points;
}

TEST(WyHLRSilhouetteMerge, TwoPiecesBecomeOneCurveWithoutGeometry)
{
  // Joining and fitting are separate steps: the pieces still end up under one parent curve with
  // their traits when no geometry can be fitted, and that curve is then not of the projected kind.
  Outline outline;
  outline.piece({OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0)});
  outline.piece({OdGePoint3d(1, 0, 0), OdGePoint3d(2, 0, 0)});
  const OdArray<WyHLR::ParentCurve*>& curves = outline.merge();
  ASSERT_EQ(curves.size(), 1u);
  EXPECT_EQ(curves[0]->GetCurve(), nullptr) << "three points are too few to fit";
  EXPECT_EQ(curves[0]->GetChildren().size(), 2u);
  EXPECT_EQ(curves[0]->GetTraits(), &s_traits);
  EXPECT_EQ(dynamic_cast<WyHLR::ProjectedParentCurve*>(curves[0]), nullptr);
}

// Six collinear pieces in any order and orientation are one walk: the line
// from x = 0 to x = 6, never a walk that turns back on itself.
TEST(WyHLRSilhouetteMerge, ChainsInAnyOrderAndOrientation)
{
  struct Case
  {
    const char* name;
    int order[6];
    bool flipped[6];
  };
  const Case cases[] = {
      {"in order", {0, 1, 2, 3, 4, 5}, {}},
      {"backwards", {5, 4, 3, 2, 1, 0}, {}},
      {"all flipped", {0, 1, 2, 3, 4, 5}, {true, true, true, true, true, true}},
      {"backwards and flipped", {5, 4, 3, 2, 1, 0}, {true, true, true, true, true, true}},
      {"every other flipped", {0, 1, 2, 3, 4, 5}, {false, true, false, true, false, true}},
      {"shuffled", {3, 0, 5, 1, 4, 2}, {true, false, false, true, true, false}},
      {"from the middle", {2, 3, 1, 4, 0, 5}, {}},
  };
  for (const Case& c : cases)
  {
    Outline outline;
    for (int k = 0; k < 6; ++k)
    {
      // The number in order names a unit interval on the x axis, and flipped swaps its ends. In
      // the shuffled case the first piece is 3 and flipped, so it runs from x = 4 to x = 3.
      OdGePoint3d a(c.order[k], 0, 0), b(c.order[k] + 1, 0, 0);
      if (c.flipped[k])
        std::swap(a, b);
      outline.piece({a, b});
    }
    const OdArray<WyHLR::ParentCurve*>& curves = outline.merge();
    ASSERT_EQ(curves.size(), 1u) << c.name;
    EXPECT_EQ(curves[0]->GetChildren().size(), 6u) << c.name;
    ASSERT_NE(curves[0]->GetCurve(), nullptr) << c.name;
    ASSERT_EQ(curves[0]->GetCurve()->type(), OdGe::kLineSeg3d) << c.name;
    const auto& line = static_cast<const OdGeLineSeg3d&>(*curves[0]->GetCurve());
    // The walk may start at either end, so the ends are compared by their smaller and larger x.
    EXPECT_NEAR(std::min(line.startPoint().x, line.endPoint().x), 0.0, 1e-12) << c.name;
    EXPECT_NEAR(std::max(line.startPoint().x, line.endPoint().x), 6.0, 1e-12) << c.name;
  }
}

// Fitted geometry against closed forms: a line, a sphere's outline (a full
// circle of its radius about its centre, at its centre's depth), an open
// arc, a cylinder's two generators.
TEST(WyHLRSilhouetteMerge, FitsLinesCirclesAndArcs)
{
  const OdDbDatabasePtr pDb = DbTest::newDatabase();
  {
    Outline outline;
    std::vector<OdGePoint3d> points = alongLine(OdGePoint3d(0, 0, 1), OdGeVector3d(1, 0, 0), 6);
    // One of the seven points leaves the common depth, while in plan the chain stays straight. The
    // line is still fitted, and it lies at the mean depth: (6 * 1 + 3) / 7 = 9/7.
    points[3].z = 3.0;
    outline.chain(points);
    const OdArray<WyHLR::ParentCurve*>& curves = outline.merge();
    ASSERT_EQ(curves.size(), 1u);
    const auto* pProjected = dynamic_cast<const WyHLR::ProjectedParentCurve*>(curves[0]);
    ASSERT_NE(pProjected, nullptr);
    EXPECT_NEAR(pProjected->GetElevation(), (6.0 + 3.0) / 7.0, 1e-12);
    ASSERT_EQ(curves[0]->GetCurve()->type(), OdGe::kLineSeg3d);
    const auto& line = static_cast<const OdGeLineSeg3d&>(*curves[0]->GetCurve());
    DbTest::expectNear(line.startPoint(), OdGePoint3d(0, 0, 9.0 / 7.0), 1e-12);
    DbTest::expectNear(line.endPoint(), OdGePoint3d(6, 0, 9.0 / 7.0), 1e-12);
    EXPECT_EQ(curves[0]->GetChildren().size(), 6u);
  }
  // The cast gives both list elements the type OdDbDatabase*, without which the element type of
  // the braced list could not be deduced.
  for (OdDbDatabase* pDrawing : {static_cast<OdDbDatabase*>(nullptr), pDb.get()})
  {
    Outline sphere;
    const OdGePoint3d center(3, -2, 5);
    // 36 pieces turn by 10 degrees at each joint, which stays below the 12 degrees where chains
    // are cut, so the circle remains one run. Starting at 0.3 puts the seam away from the axes.
    sphere.chain(onCircle(center, 10.0, 36, 0.3, 2 * kPi));
    const OdArray<WyHLR::ParentCurve*>& curves = sphere.merge(pDrawing);
    ASSERT_EQ(curves.size(), 1u);
    ASSERT_EQ(curves[0]->GetCurve()->type(), OdGe::kCircArc3d);
    const auto& circle = static_cast<const OdGeCircArc3d&>(*curves[0]->GetCurve());
    DbTest::expectNear(circle.center(), center, 1e-9);
    EXPECT_NEAR(circle.radius(), 10.0, 1e-9);
    EXPECT_TRUE(circle.isClosed());
    EXPECT_EQ(curves[0]->GetChildren().size(), 36u);
  }
  {
    Outline halfSphere;
    halfSphere.chain(onCircle(OdGePoint3d(0, 0, 0), 4.0, 18, 0.0, kPi));
    const OdArray<WyHLR::ParentCurve*>& curves = halfSphere.merge(pDb.get());
    ASSERT_EQ(curves.size(), 1u);
    ASSERT_EQ(curves[0]->GetCurve()->type(), OdGe::kCircArc3d);
    const auto& arc = static_cast<const OdGeCircArc3d&>(*curves[0]->GetCurve());
    EXPECT_NEAR(arc.radius(), 4.0, 1e-9);
    EXPECT_NEAR(arc.endAng() - arc.startAng(), kPi, 1e-9);
    // The arc may be fitted in either direction, so its ends are ordered by x before they are
    // compared: (4, 0) first, then (-4, 0).
    OdGePoint3d ends[2] = {arc.startPoint(), arc.endPoint()};
    if (ends[0].x < ends[1].x)
      std::swap(ends[0], ends[1]);
    DbTest::expectNear(ends[0], OdGePoint3d(4, 0, 0), 1e-9);
    DbTest::expectNear(ends[1], OdGePoint3d(-4, 0, 0), 1e-9);
  }
  {
    // A cylinder of radius 2 along y seen along z: generators at x = -2, 2.
    Outline cylinder;
    cylinder.chain(alongLine(OdGePoint3d(-2, 0, 0), OdGeVector3d(0, 1, 0), 8));
    cylinder.chain(alongLine(OdGePoint3d(2, 0, 0), OdGeVector3d(0, 1, 0), 8));
    const OdArray<WyHLR::ParentCurve*>& curves = cylinder.merge(pDb.get());
    ASSERT_EQ(curves.size(), 2u);
    for (int k = 0; k < 2; ++k)
    {
      ASSERT_EQ(curves[k]->GetCurve()->type(), OdGe::kLineSeg3d);
      const auto& line = static_cast<const OdGeLineSeg3d&>(*curves[k]->GetCurve());
      // The order of the two curves is left open, so the absolute value accepts x = -2 as well as
      // x = 2.
      EXPECT_NEAR(std::fabs(line.startPoint().x), 2.0, 1e-12);
      EXPECT_NEAR(line.length(), 8.0, 1e-12);
    }
  }
}

// A closed outline that is not a circle keeps its shape: an ellipse 5 %
// flatter than its circle is a spline, with or without a drawing.
TEST(WyHLRSilhouetteMerge, AFlatOutlineIsNoCircle)
{
  const OdDbDatabasePtr pDb = DbTest::newDatabase();
  for (OdDbDatabase* pDrawing : {static_cast<OdDbDatabase*>(nullptr), pDb.get()})
  {
    Outline outline;
    // The sharpest turn between neighbouring pieces is about 10.5 degrees, at the ends of the
    // longer axis, so no corner cuts the loop and the whole outline reaches the fitting as one
    // run.
    const std::vector<OdGePoint3d> points = onCircle(OdGePoint3d(0, 0, 0), 10.0, 36, 0.0, 2 * kPi, 0.95);
    outline.chain(points);
    const OdArray<WyHLR::ParentCurve*>& curves = outline.merge(pDrawing);
    ASSERT_EQ(curves.size(), 1u);
    ASSERT_NE(curves[0]->GetCurve(), nullptr);
    ASSERT_EQ(curves[0]->GetCurve()->type(), OdGe::kNurbCurve3d);
    const OdGeCurve3d& spline = *curves[0]->GetCurve();
    // The spline has to pass through the drawn points to within 1e-6, whereas a circle of radius
    // 10 would miss the flat sides by 0.5.
    for (const OdGePoint3d& p : points)
      EXPECT_TRUE(spline.isOn(p, OdGeTol(1e-6, 1e-6))) << p.x << " " << p.y;
  }
}

// Chains are cut at turns over 12 degrees and the runs share the corner.
TEST(WyHLRSilhouetteMerge, CornersCutTheChain)
{
  struct Case
  {
    double turnDegrees;
    unsigned runs;
  };
  // The angles 11.5 and 12.5 enclose the limit from both sides, and 90 is a plain corner.
  const Case cases[] = {{90.0, 2}, {12.5, 2}, {11.5, 1}};
  for (const Case& c : cases)
  {
    Outline outline;
    // Five unit pieces lead to the corner at (5, 0) and five more leave it at the given angle, so
    // the corner is the sixth of eleven points.
    std::vector<OdGePoint3d> points = alongLine(OdGePoint3d(0, 0, 0), OdGeVector3d(1, 0, 0), 5);
    const double a = c.turnDegrees * kPi / 180.0;
    for (int k = 1; k <= 5; ++k)
      points.push_back(OdGePoint3d(5 + k * std::cos(a), k * std::sin(a), 0));
    outline.chain(points);
    const OdArray<WyHLR::ParentCurve*>& curves = outline.merge();
    ASSERT_EQ(curves.size(), c.runs) << c.turnDegrees;
    if (c.runs != 2)
      continue;
    const std::vector<OdGePoint3d> first = walkOf(*curves[0]);
    const std::vector<OdGePoint3d> second = walkOf(*curves[1]);
    // The cut shares a point and not a piece: the ten pieces are spread over the two runs with
    // none lost or counted twice.
    EXPECT_EQ(curves[0]->GetChildren().size() + curves[1]->GetChildren().size(), 10u);
    EXPECT_TRUE(first.back().isEqualTo(OdGePoint3d(5, 0, 0)) || second.back().isEqualTo(OdGePoint3d(5, 0, 0)) ||
                first.front().isEqualTo(OdGePoint3d(5, 0, 0)))
        << "the corner ends a run";
    ASSERT_NE(curves[0]->GetCurve(), nullptr);
    ASSERT_NE(curves[1]->GetCurve(), nullptr);
    EXPECT_EQ(curves[0]->GetCurve()->type(), OdGe::kLineSeg3d);
    EXPECT_EQ(curves[1]->GetCurve()->type(), OdGe::kLineSeg3d);
  }
}

// Shapes of groups: only the longest walk of a group survives.
TEST(WyHLRSilhouetteMerge, TheLongestWalkOfEachGroup)
{
  {
    // A Y: a trunk of 4, a long branch of 3 and a short one of 1.
    Outline outline;
    // Through the fork at (4, 0) the trunk and the long branch make 4 + 3 = 7 pieces, the trunk
    // and the short branch 5, and the two branches together 4.
    outline.chain(alongLine(OdGePoint3d(0, 0, 0), OdGeVector3d(1, 0, 0), 4));
    outline.chain(alongLine(OdGePoint3d(4, 0, 0), OdGeVector3d(1, 1, 0), 3));
    outline.chain(alongLine(OdGePoint3d(4, 0, 0), OdGeVector3d(1, -1, 0), 1));
    const OdArray<WyHLR::ParentCurve*>& curves = outline.merge();
    // The pieces are summed over the curves because the walk bends by 45 degrees at the fork,
    // which cuts it into more than one run.
    unsigned pieces = 0;
    for (const WyHLR::ParentCurve* pCurve : curves)
      pieces += pCurve->GetChildren().size();
    EXPECT_EQ(pieces, 7u) << "the short branch is dropped";
    // The short branch is the part of the Y that goes below the x axis, so a negative y would show
    // that it was kept.
    for (const WyHLR::ParentCurve* pCurve : curves)
      for (const OdGePoint3d& p : walkOf(*pCurve))
        EXPECT_GE(p.y, 0.0);
  }
  {
    Outline triangle;
    // The sides are 4, 5 and 3 long and form a closed loop, which has no free end to start a walk
    // from. All three corners turn by 90 degrees or more, so each side becomes a run of its own.
    triangle.chain({OdGePoint3d(0, 0, 0), OdGePoint3d(4, 0, 0), OdGePoint3d(0, 3, 0), OdGePoint3d(0, 0, 0)});
    const OdArray<WyHLR::ParentCurve*>& curves = triangle.merge();
    unsigned pieces = 0;
    for (const WyHLR::ParentCurve* pCurve : curves)
      pieces += pCurve->GetChildren().size();
    EXPECT_EQ(pieces, 3u) << "cut open once, every side walked";
    EXPECT_EQ(curves.size(), 3u) << "three corners";
  }
  {
    // Two groups far apart, and one of a single piece.
    Outline outline;
    outline.chain(alongLine(OdGePoint3d(0, 0, 0), OdGeVector3d(1, 0, 0), 6));
    outline.chain(alongLine(OdGePoint3d(0, 50, 0), OdGeVector3d(0, 1, 0), 6));
    // A group needs no second piece: this one stays as a curve of its own beside the two chains.
    outline.piece({OdGePoint3d(100, 100, 0), OdGePoint3d(101, 100, 0)});
    EXPECT_EQ(outline.merge().size(), 3u);
  }
}

// What takes no part: pieces of other sizes, and groups without length.
TEST(WyHLRSilhouetteMerge, WhatIsDropped)
{
  struct Case
  {
    const char* name;
    std::vector<std::vector<OdGePoint3d>> pieces;
    unsigned curves;
  };
  // The case with this value also holds a good piece, and its count of 1 shows that a bad piece is
  // left out without taking the rest of the outline along. The pieces along the view have length
  // in z but none in plan, where the walks are measured.
  const double nan = std::nan("");
  const double inf = HUGE_VAL;
  const Case cases[] = {
      {"three points", {{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}}, 0},
      {"one point", {{{0, 0, 0}}}, 0},
      {"no points", {{}}, 0},
      {"along the view", {{{0, 0, 0}, {0, 0, 5}}, {{0, 0, 5}, {0, 0, 9}}}, 0},
      {"not a number", {{{0, 0, 0}, {nan, 0, 0}}, {{0, 1, 0}, {1, 1, 0}}}, 1},
      {"infinite", {{{inf, 0, 0}, {1, 0, 0}}}, 0},
  };
  for (const Case& c : cases)
  {
    Outline outline;
    for (const std::vector<OdGePoint3d>& points : c.pieces)
      outline.piece(points);
    EXPECT_EQ(outline.merge().size(), c.curves) << c.name;
  }
}

// The link table, one row per rule, in its order of precedence.
TEST(WyHLRSilhouetteMerge, LinkPairTable)
{
  struct Case
  {
    const char* name;
    OdGePoint2d a0, a1, b0, b1;
    bool linked;
    // In these codes 1 is the segment's start, 2 its end and 3 a point inside it. The rows without
    // a link hold 0, which is not compared.
    int own, other;
    OdGePoint2d junction;
  };
  const Case cases[] = {
      {"starts meet", {0, 0}, {1, 0}, {1e-12, 0}, {0, 1}, true, 1, 1, {1e-12, 0}},
      {"start on end", {0, 0}, {1, 0}, {0, 1}, {0, 0}, true, 1, 2, {0, 0}},
      {"end on start", {0, 0}, {1, 0}, {1, 0}, {2, 1}, true, 2, 1, {1, 0}},
      {"ends meet", {0, 0}, {1, 0}, {2, 1}, {1, 0}, true, 2, 2, {1, 0}},
      {"other start inside", {0, 0}, {2, 0}, {1, 0}, {1, 1}, true, 3, 1, {1, 0}},
      {"other end inside", {0, 0}, {2, 0}, {1, 1}, {1, 0}, true, 3, 2, {1, 0}},
      {"own start inside the other", {1, 0}, {1, 1}, {0, 0}, {2, 0}, true, 1, 3, {1, 0}},
      {"own end inside the other", {1, 1}, {1, 0}, {0, 0}, {2, 0}, true, 2, 3, {1, 0}},
      {"crossing", {0, 0}, {2, 2}, {0, 2}, {2, 0}, true, 3, 3, {1, 1}},
      {"apart", {0, 0}, {1, 0}, {0, 1}, {1, 1}, false, 0, 0, {0, 0}},
      {"on one line, apart", {0, 0}, {1, 0}, {2, 0}, {3, 0}, false, 0, 0, {0, 0}},
  };
  for (const Case& c : cases)
  {
    Segment a, b;
    a.start = c.a0, a.end = c.a1, b.start = c.b0, b.end = c.b1;
    EXPECT_EQ(WyHLR::Silhouette::LinkPair(a, b, OdGeContext::gTol), c.linked) << c.name;
    if (!c.linked)
    {
      // A failed test must leave nothing behind in either segment, as callers would otherwise walk
      // along a link that one side does not know.
      EXPECT_TRUE(a.links.empty() && b.links.empty()) << c.name;
      continue;
    }
    ASSERT_EQ(a.links.size(), 1u);
    ASSERT_EQ(b.links.size(), 1u);
    EXPECT_EQ(a.links[0].ownEnd, c.own) << c.name;
    EXPECT_EQ(a.links[0].otherEnd, c.other) << c.name;
    // A link is stored twice, once in each segment, with the two codes swapped: the start on end
    // row gives 1, 2 in a and 2, 1 in b.
    EXPECT_EQ(b.links[0].ownEnd, c.other) << c.name;
    EXPECT_EQ(b.links[0].otherEnd, c.own) << c.name;
    EXPECT_EQ(a.links[0].pNeighbour, &b);
    EXPECT_EQ(b.links[0].pNeighbour, &a);
    EXPECT_TRUE(a.links[0].junction.isEqualTo(c.junction, OdGeTol(1e-12, 1e-12))) << c.name;
    EXPECT_TRUE(b.links[0].junction.isEqualTo(c.junction, OdGeTol(1e-12, 1e-12))) << c.name;
  }
  Segment a, b;
  // The starts differ by 1e-12, within the tolerance, and linking makes them equal by changing a.
  // LinkPair therefore alters coordinates as well as links, and later tests of the same segment
  // see the moved end.
  a.start.set(0, 0), a.end.set(1, 0), b.start.set(1e-12, 0), b.end.set(0, 1);
  WyHLR::Silhouette::LinkPair(a, b, OdGeContext::gTol);
  EXPECT_EQ(a.start.x, 1e-12) << "the first segment's end moves onto the second's";
  EXPECT_EQ(b.start.x, 1e-12);
}

// The grid finds the same links, in the same order, as testing every pair:
// random segments with many shared ends, crossings and near misses.
TEST(WyHLRSilhouetteMerge, LinksEqualTestingEveryPair)
{
  for (unsigned seed : {1u, 2u, 3u, 4u})
  {
    std::mt19937 random(seed);
    // Lattice points repeat often, so many segments share ends. The jitter keeps those ends from
    // being exactly equal, so they meet through the tolerance and get moved, which makes the order
    // of the tests matter.
    std::uniform_int_distribution<int> lattice(0, 30);
    std::uniform_real_distribution<double> jitter(-1e-11, 1e-11);
    std::uniform_real_distribution<double> anywhere(0.0, 30.0);
    // The last seed uses 2000 segments, which is 1,999,000 pairs against 179,700 for 600.
    std::vector<Segment> grid(seed == 4 ? 2000 : 600);
    for (std::size_t i = 0; i < grid.size(); ++i)
    {
      const bool onLattice = i % 3 != 0;
      const auto point = [&] {
        return onLattice ? OdGePoint2d(lattice(random) + jitter(random), lattice(random) * 0.5 + jitter(random))
                         : OdGePoint2d(anywhere(random), anywhere(random) * 0.5);
      };
      grid[i].start = point();
      // Each seventh segment is horizontal and 15 long, half the width of the field, so it passes
      // near many others on its way.
      grid[i].end = i % 7 == 0 ? grid[i].start + OdGeVector2d(15.0, 0.0) : point();
    }
    // The copy is taken before any linking, as links hold the addresses of their neighbours and
    // copied ones would point into the other vector.
    std::vector<Segment> pairs = grid;
    for (Segment& s : pairs)
      s.links.clear();
    // Pairs are taken in rising order of i and then j. Since LinkPair can move an end, this order
    // is part of the result the grid has to reproduce.
    for (std::size_t i = 0; i < pairs.size(); ++i)
      for (std::size_t j = i + 1; j < pairs.size(); ++j)
        WyHLR::Silhouette::LinkPair(pairs[i], pairs[j], OdGeContext::gTol);
    ASSERT_TRUE(WyHLR::Silhouette::LinkSegments(grid, OdGeContext::gTol, nullptr));
    std::size_t links = 0;
    for (std::size_t i = 0; i < grid.size(); ++i)
    {
      ASSERT_EQ(grid[i].links.size(), pairs[i].links.size()) << "seed " << seed << " segment " << i;
      // Coordinates are compared exactly, because the same moves in the same order leave the same
      // bits.
      EXPECT_EQ(grid[i].start.x, pairs[i].start.x);
      EXPECT_EQ(grid[i].end.y, pairs[i].end.y);
      for (std::size_t k = 0; k < grid[i].links.size(); ++k)
      {
        const auto& g = grid[i].links[k];
        const auto& p = pairs[i].links[k];
        // The neighbours are in different vectors, so their addresses are turned into indices
        // before they are compared. Neither vector may be resized once it is linked.
        EXPECT_EQ(g.pNeighbour - grid.data(), p.pNeighbour - pairs.data());
        EXPECT_EQ(g.ownEnd, p.ownEnd);
        EXPECT_EQ(g.otherEnd, p.otherEnd);
        EXPECT_EQ(g.junction.x, p.junction.x);
        EXPECT_EQ(g.junction.y, p.junction.y);
      }
      links += grid[i].links.size();
    }
    // Each link counts twice here, once from either side. The bound guards against data so sparse
    // that two nearly empty results would agree.
    EXPECT_GT(links, grid.size()) << "the data must link";
  }
}

// The linking stops when asked; the pieces go and no curve is made.
TEST(WyHLRSilhouetteMerge, StopsWhenAborted)
{
  std::vector<Segment> segments(3000);
  for (std::size_t i = 0; i < segments.size(); ++i)
  {
    // All segments start at the origin, so each pair links and there is work for about 4.5 million
    // pairs, enough for the check to be asked repeatedly.
    segments[i].start.set(0, 0);
    segments[i].end.set(1, double(i) * 1e-3);
  }
  int asked = 0;
  // The first three questions get no and the fourth gets yes. A count of exactly 4 shows that
  // nothing is asked after the yes.
  EXPECT_FALSE(WyHLR::Silhouette::LinkSegments(segments, OdGeContext::gTol, [&] { return ++asked > 3; }));
  EXPECT_EQ(asked, 4);

  Outline outline;
  outline.chain(alongLine(OdGePoint3d(0, 0, 0), OdGeVector3d(1, 0, 0), 10));
  // The check is set before merge and says stop at once. The silhouettes are still emptied, which
  // Outline::merge verifies itself.
  outline.solid().SetAbortCheck([] { return true; });
  EXPECT_TRUE(outline.merge().isEmpty());
}

// A long outline finishes: the walks keep their own stacks, the links come
// from the grid.
TEST(WyHLRSilhouetteMerge, ALongOutline)
{
  Outline outline;
  // Testing each pair would take about 5 billion tests, and a walk that called itself for each
  // piece would go 100000 calls deep. The joints turn by only 0.0036 degrees, so no corner cuts
  // the loop and a single circle is expected.
  const int count = 100000;
  outline.chain(onCircle(OdGePoint3d(0, 0, 0), 1000.0, count, 0.0, 2 * kPi));
  const OdArray<WyHLR::ParentCurve*>& curves = outline.merge();
  ASSERT_EQ(curves.size(), 1u);
  EXPECT_EQ(curves[0]->GetChildren().size(), unsigned(count));
  ASSERT_NE(curves[0]->GetCurve(), nullptr);
  EXPECT_EQ(curves[0]->GetCurve()->type(), OdGe::kCircArc3d);
}
} // namespace
