// The loop walk on small hand-made graphs whose pieces are joined at every
// end they share. Turning angles and the leftmost choice are checked
// against sympy's exact angles (checked in); near points and the sampled
// directions against the closed forms of lines and arcs.
#include "regions/tiling/WyTilingWalk.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "db/entities/DbArc.h"
#include "ge/sisl/SislAbort.h"
#include "regions/curves/WyCurvesBasics.h"
#include "regions/tiling/WyTiling.h"
#include "root/OdError.h"
#include "support/DbCurveBuilders.h"
#include "support/OracleTable.h"
#include "regions/tiling/TilingGraph.h"

namespace
{
constexpr double kPi = 3.141592653589793;
const OdGeVector3d kUp(0, 0, 1);

OdGePoint3d at(double x, double y)
{
  return OdGePoint3d(x, y, 0);
}

OdDbCurvePtr lineOf(double x0, double y0, double x1, double y1)
{
  return DbTest::line(at(x0, y0), at(x1, y1));
}

// The counter-clockwise arc about (x, y) from angle a to angle b.
OdDbCurvePtr arcOf(double x, double y, double r, double a, double b)
{
  const OdDbArcPtr p = OdDbArc::createObject();
  p->setCenter(at(x, y));
  p->setRadius(r);
  p->setStartAngle(a);
  p->setEndAngle(b);
  return p;
}

OdGeVector3d direction(double degrees)
{
  const double a = degrees * kPi / 180.0;
  return OdGeVector3d(std::cos(a), std::sin(a), 0);
}

template <class T>
std::vector<T> listOf(const std::string& text)
{
  std::istringstream in(text);
  std::vector<T> out;
  for (T v; in >> v;)
    out.push_back(v);
  return out;
}

int abortAlways()
{
  return 1;
}

class TilingWalk : public TilingGraph
{
protected:
  // The choice at the end of the arriving piece, walked forward.
  CCurveEx* chooseAfter(CCurveEx* arriving, CCurveExList& candidates, const OdGeVector3d& normal = kUp)
  {
    OdGePoint3d point;
    OdGeVector3d tangent;
    WyTiling::setCurrentPointNTangent(arriving, point, tangent);
    CCurveExList loop;
    loop.push_back(arriving);
    WyTiling::getCurvesConnectingInP(arriving, point, false, loop, candidates);
    return WyTiling::getCurveWithBiggestAngle(arriving, false, point, tangent, candidates, normal);
  }

  // The choice at the origin, arriving along +x from (-1, 0).
  CCurveEx* chooseAlongX(const std::vector<OdDbCurvePtr>& leaving, std::vector<CCurveEx*>& pieces,
                         CCurveExList& candidates)
  {
    CCurveEx* arriving = add(lineOf(-1, 0, 0, 0));
    for (const OdDbCurvePtr& curve : leaving)
      pieces.push_back(add(curve));
    linkAll();
    return chooseAfter(arriving, candidates);
  }
};

// Arriving along phi at the junction (2, 3), each piece one unit (and a
// little more, so that no two coincide) long at theta from the arrival.
TEST_F(TilingWalk, TurningAnglesAndTheLeftmostTurn)
{
  for (const OracleRecord& r : oracleRecords("turning_angles.txt"))
  {
    const std::string name = r.text(0);
    const double phi = r.number(1);
    const OdGeVector3d normal(0, 0, r.number(2));
    const std::vector<double> thetas = listOf<double>(r.text(3));
    const std::vector<int> reversed = listOf<int>(r.text(4));
    const std::vector<double> angles = listOf<double>(r.text(5));
    const OdGePoint3d junction = at(2, 3);
    CCurveEx* arriving = add(DbTest::line(junction - direction(phi), junction));
    std::vector<CCurveEx*> pieces;
    for (std::size_t i = 0; i < thetas.size(); ++i)
    {
      const OdGePoint3d tip = junction + direction(phi + thetas[i]) * (1.0 + 0.1 * i);
      pieces.push_back(add(reversed[i] ? DbTest::line(tip, junction) : DbTest::line(junction, tip)));
    }
    linkAll();
    CCurveExList candidates;
    CCurveEx* chosen = chooseAfter(arriving, candidates, normal);
    ASSERT_EQ(chosen, pieces[r.integer(6)]) << name;
    for (std::size_t i = 0; i < pieces.size(); ++i)
    {
      EXPECT_EQ((pieces[i]->m_nFlags & CCurveEx::kReversed) != 0, reversed[i] != 0) << name << " piece " << i;
      if (angles.empty())
      {
        EXPECT_EQ(pieces[i]->m_dAngle, -DBL_MAX) << name << ": a single piece is taken without an angle";
      }
      else
      {
        EXPECT_NEAR(pieces[i]->m_dAngle, angles[i], 1e-12) << name << " piece " << i;
      }
    }
    EXPECT_EQ(chosen->m_nFlags & (CCurveEx::kWalkedForward | CCurveEx::kWalkedBackward),
              reversed[r.integer(6)] ? CCurveEx::kWalkedBackward : CCurveEx::kWalkedForward)
      << name;
    m_graph.removeAll();
  }
}

// Pieces that leave along the arrival's tangent are told apart by the chord
// to a point one parameter step (an angle for arcs) into each: an arc's
// chord leans step / 2 off its tangent whatever its radius, a line's not.
TEST_F(TilingWalk, EqualAnglesRankedBySampledPoints)
{
  const struct
  {
    const char* name;
    std::vector<OdDbCurvePtr> leaving;
    int winner;
    std::size_t candidatesLeft;
  } cases[] = {
    // Curving left (centre above) against curving right, the latter ending
    // at the junction.
    {"left arc first", {arcOf(0, 1, 1, 1.5 * kPi, 2 * kPi), arcOf(0, -1, 1, 0, 0.5 * kPi)}, 0, 1},
    {"right arc first", {arcOf(0, -1, 1, 0, 0.5 * kPi), arcOf(0, 1, 1, 1.5 * kPi, 2 * kPi)}, 1, 2},
    {"line against a left arc", {lineOf(0, 0, 1, 0), arcOf(0, 2, 2, 1.5 * kPi, 2 * kPi)}, 1, 2},
    {"line against a right arc", {lineOf(0, 0, 1, 0), arcOf(0, -2, 2, 0, 0.5 * kPi)}, 0, 1},
    // Arcs of one circle share the sampled point: the first stays, the
    // later one leaves the candidates.
    {"long arc first", {arcOf(0, 1, 1, 1.5 * kPi, 2 * kPi), arcOf(0, 1, 1, 1.5 * kPi, 1.75 * kPi)}, 0, 1},
    {"short arc first", {arcOf(0, 1, 1, 1.5 * kPi, 1.75 * kPi), arcOf(0, 1, 1, 1.5 * kPi, 2 * kPi)}, 0, 1},
  };
  for (const auto& c : cases)
  {
    std::vector<CCurveEx*> pieces;
    CCurveExList candidates;
    CCurveEx* chosen = chooseAlongX(c.leaving, pieces, candidates);
    EXPECT_EQ(chosen, pieces[c.winner]) << c.name;
    EXPECT_EQ(candidates.size(), c.candidatesLeft) << c.name;
    for (const CCurveEx* piece : pieces)
      EXPECT_NEAR(piece->m_dAngle, 0.0, 1e-9) << c.name;
    m_graph.removeAll();
  }
}

// Pieces that leave backwards along the arrival: the one whose sampled
// chord turns left past pi wins at once; one that bends back to the right
// loses to any piece turning less far right than its chord.
TEST_F(TilingWalk, BackwardPiecesRankedBySampledPoints)
{
  // Back along -x: bending up (to the left of the arrival, ending at the
  // junction) or down (to its right, starting there).
  const auto backLeft = [](double r) { return arcOf(0, r, r, kPi, 1.5 * kPi); };
  const auto backRight = [](double r) { return arcOf(0, -r, r, 0.5 * kPi, kPi); };
  const struct
  {
    const char* name;
    std::vector<OdDbCurvePtr> leaving;
    int winner;
    std::vector<double> angles;
  } cases[] = {
    {"back left against a left turn", {lineOf(0, 0, 0, 1), backLeft(1)}, 1, {kPi / 2, kPi}},
    {"back left against straight on", {backLeft(2), lineOf(0, 0, 1, 0)}, 0, {kPi, 0}},
    {"back right against a right turn", {backRight(1), lineOf(0, 0, 0, -1)}, 1, {-kPi, -kPi / 2}},
    {"back right against a sharp right turn", {backRight(1), lineOf(0, 0, -1, -0.05)}, 1,
     {-kPi, -kPi + std::atan(0.05)}},
    // Two arcs of one circle bending right share their chord: the first is
    // the best, and the second must not win the maximum search with its
    // tangent's pi.
    {"two back right", {backRight(1), arcOf(0, -1, 1, 0.5 * kPi, 0.75 * kPi)}, 0, {-kPi, -kPi}},
    // A line leaving a hair below the arrival's reverse turns further right
    // than the arc's chord: the arc stays the choice.
    {"back right against a line further right", {backRight(1), lineOf(0, 0, -1, -1e-7)}, 0, {-kPi, -kPi}},
  };
  for (const auto& c : cases)
  {
    std::vector<CCurveEx*> pieces;
    CCurveExList candidates;
    CCurveEx* chosen = chooseAlongX(c.leaving, pieces, candidates);
    EXPECT_EQ(chosen, pieces[c.winner]) << c.name;
    for (std::size_t i = 0; i < pieces.size(); ++i)
      EXPECT_NEAR(pieces[i]->m_dAngle, c.angles[i], 1e-9) << c.name << " piece " << i;
    m_graph.removeAll();
  }
}

// The U-turn rule's own answers: the best sampled angle, and whether it
// turned left past pi.
TEST_F(TilingWalk, BackwardRuleReportsTheSampledAngle)
{
  CCurveEx* arriving = add(lineOf(-1, 0, 0, 0));
  CCurveEx* right = add(arcOf(0, -1, 1, 0.5 * kPi, kPi));
  CCurveEx* left = add(lineOf(0, 0, 0, 1));
  linkAll();
  OdGePoint3d point = at(0, 0);
  const OdGeVector3d tangent(1, 0, 0);
  right->m_dAngle = kPi;
  left->m_dAngle = kPi / 2;
  CCurveExList candidates;
  candidates.push_back(right);
  candidates.push_back(left);
  double best = 0;
  CCurveEx* node = nullptr;
  EXPECT_FALSE(WyTiling::treatAnglePI(point, tangent, kUp, arriving->m_pCurve, arriving->m_dLength, false, candidates,
                                      best, node));
  EXPECT_EQ(node, right);
  // The chord from the junction to the point at angle step along the arc.
  EXPECT_NEAR(best, -kPi + 0.005, 1e-12);
  EXPECT_EQ(right->m_dAngle, -kPi);
  EXPECT_EQ(left->m_dAngle, kPi / 2);
  // Without a backward piece nothing changes.
  right->m_dAngle = 0.5;
  best = 7;
  node = nullptr;
  EXPECT_FALSE(WyTiling::treatAnglePI(point, tangent, kUp, arriving->m_pCurve, arriving->m_dLength, false, candidates,
                                      best, node));
  EXPECT_EQ(best, 7);
  EXPECT_EQ(node, nullptr);
}

TEST_F(TilingWalk, NearPointsOfLinesAndArcs)
{
  const double c = std::cos(0.01), s = std::sin(0.01);
  const struct
  {
    const char* name;
    OdDbCurvePtr curve;
    OdGePoint3d from;
    bool none;
    OdGePoint3d expected;
  } cases[] = {
    {"line at its start", lineOf(0, 0, 10, 0), at(0, 0), false, at(0.01, 0)},
    {"line at its end", lineOf(0, 0, 10, 0), at(10, 0), false, at(9.99, 0)},
    {"line away from its ends", lineOf(0, 0, 10, 0), at(4, 0), false, at(4, 0)},
    // The step is halved until it fits: 0.0025 from either end.
    {"short line at its start", lineOf(0, 0, 0.004, 0), at(0, 0), false, at(0.0025, 0)},
    {"short line at its end", lineOf(0, 0, 0.004, 0), at(0.004, 0), false, at(0.0015, 0)},
    {"line shorter than the last step", lineOf(0, 0, 0.001, 0), at(0, 0), true, at(0, 0)},
    // An arc steps by an angle.
    {"arc at its start", arcOf(0, 0, 2, 0, kPi / 2), at(2, 0), false, at(2 * c, 2 * s)},
    {"arc at its end", arcOf(0, 0, 2, 0, kPi / 2), at(0, 2), false, at(2 * s, 2 * c)},
    {"arc of a small sweep", arcOf(0, 0, 1, 0, 0.004), at(1, 0), false, at(std::cos(0.0025), std::sin(0.0025))},
    {"no curve", OdDbCurvePtr(), at(0, 0), true, at(0, 0)},
  };
  for (const auto& k : cases)
  {
    OdGePoint3d near = at(-99, -99);
    const double length = k.curve.isNull() ? 0.0 : WyCurves::getLength(k.curve);
    EXPECT_EQ(WyTiling::getNearPoint(k.from, k.curve, length, 0.01, near), k.none) << k.name;
    if (!k.none)
    {
      EXPECT_LT(near.distanceTo(k.expected), 1e-12) << k.name;
    }
  }
}

TEST_F(TilingWalk, WalksOfSmallGraphs)
{
  // A square of four lines running counter-clockwise, walked both ways.
  const auto square = [this]() {
    std::vector<CCurveEx*> sides{add(lineOf(0, 0, 10, 0)), add(lineOf(10, 0, 10, 10)), add(lineOf(10, 10, 0, 10)),
                                 add(lineOf(0, 10, 0, 0))};
    return sides;
  };
  {
    const std::vector<CCurveEx*> sides = square();
    linkAll();
    CCurveExList loop;
    CCurveExList::iterator it = m_graph.begin();
    EXPECT_TRUE(WyTiling::createClosedCurve(it, m_graph, kUp, loop, 1));
    EXPECT_EQ(std::vector<CCurveEx*>(loop.begin(), loop.end()), sides);
    EXPECT_EQ(*it, sides[3]);
    for (const CCurveEx* side : sides)
      EXPECT_EQ(side->m_nFlags, CCurveEx::kWalkedForward);
    it = m_graph.begin();
    EXPECT_TRUE(WyTiling::createClosedCurve(it, m_graph, kUp, loop, 2));
    EXPECT_EQ(std::vector<CCurveEx*>(loop.begin(), loop.end()),
              (std::vector<CCurveEx*>{sides[0], sides[3], sides[2], sides[1]}));
    for (const CCurveEx* side : {sides[1], sides[2], sides[3]})
      EXPECT_EQ(side->m_nFlags, CCurveEx::kWalkedForward | CCurveEx::kWalkedBackward | CCurveEx::kReversed);
    m_graph.removeAll();
  }
  {
    // An open chain: the walk stops at its free end.
    add(lineOf(0, 0, 1, 0));
    add(lineOf(1, 0, 1, 1));
    add(lineOf(1, 1, 2, 1));
    linkAll();
    CCurveExList loop;
    CCurveExList::iterator it = m_graph.begin();
    EXPECT_FALSE(WyTiling::createClosedCurve(it, m_graph, kUp, loop, 1));
    EXPECT_EQ(loop.size(), 3u);
    m_graph.removeAll();
  }
  {
    // A dangling piece inside the square at its second corner turns further
    // left than the side, so the walk enters it and ends there.
    const std::vector<CCurveEx*> sides = square();
    CCurveEx* dangling = add(lineOf(10, 0, 5, 5));
    linkAll();
    CCurveExList loop;
    CCurveExList::iterator it = m_graph.begin();
    EXPECT_FALSE(WyTiling::createClosedCurve(it, m_graph, kUp, loop, 1));
    EXPECT_EQ(std::vector<CCurveEx*>(loop.begin(), loop.end()), (std::vector<CCurveEx*>{sides[0], dangling}));
    m_graph.removeAll();
  }
  {
    // A side from an input of negative number is dropped where it is met.
    const std::vector<CCurveEx*> sides = square();
    sides[1]->m_nSourceIndex = -1;
    linkAll();
    CCurveExList loop;
    CCurveExList::iterator it = m_graph.begin();
    EXPECT_FALSE(WyTiling::createClosedCurve(it, m_graph, kUp, loop, 1));
    EXPECT_EQ(loop.size(), 1u);
    EXPECT_EQ(sides[1]->m_nFlags, CCurveEx::kReplaced);
    m_graph.removeAll();
  }
  {
    // A closed circle alone is its own loop.
    add(DbTest::circle(at(0, 0), 3));
    CCurveExList loop;
    CCurveExList::iterator it = m_graph.begin();
    EXPECT_TRUE(WyTiling::createClosedCurve(it, m_graph, kUp, loop, 1));
    EXPECT_EQ(loop.size(), 1u);
  }
}

// A square with an inner square joined to its right side by a bridge: the
// walk around the face between them runs along the bridge there and back
// and closes on its start, whether it starts on the border or on the
// bridge (which it then leaves for the outer square, not closing on the
// inner one alone).
TEST_F(TilingWalk, AWalkRunsAlongABridgeThereAndBack)
{
  for (const bool onBridge : {false, true})
  {
    SCOPED_TRACE(onBridge);
    CCurveEx* bridge = add(lineOf(10, 5, 6, 5));
    const std::vector<CCurveEx*> below{add(lineOf(0, 0, 10, 0)), add(lineOf(10, 0, 10, 5))};
    const std::vector<CCurveEx*> inner{add(lineOf(6, 5, 6, 4)), add(lineOf(6, 4, 4, 4)), add(lineOf(4, 4, 4, 6)),
                                       add(lineOf(4, 6, 6, 6)), add(lineOf(6, 6, 6, 5))};
    const std::vector<CCurveEx*> above{add(lineOf(10, 5, 10, 10)), add(lineOf(10, 10, 0, 10)),
                                       add(lineOf(0, 10, 0, 0))};
    linkAll();
    std::vector<CCurveEx*> expected;
    if (!onBridge)
      expected = below;
    expected.push_back(bridge);
    expected.insert(expected.end(), inner.begin(), inner.end());
    expected.push_back(bridge);
    expected.insert(expected.end(), above.begin(), above.end());
    if (onBridge)
      expected.insert(expected.end(), below.begin(), below.end());
    CCurveExList loop;
    CCurveExList::iterator it = std::find(m_graph.begin(), m_graph.end(), onBridge ? bridge : below[0]);
    EXPECT_TRUE(WyTiling::createClosedCurve(it, m_graph, kUp, loop, 1));
    EXPECT_EQ(std::vector<CCurveEx*>(loop.begin(), loop.end()), expected);
    EXPECT_TRUE(bridge->isFullyWalked());
    m_graph.removeAll();
  }
}

TEST_F(TilingWalk, ClosedLoops)
{
  CCurveEx* a = add(lineOf(0, 0, 1, 0));
  CCurveEx* b = add(lineOf(1, 0, 0, 1));
  CCurveEx* c = add(lineOf(0, 0, 0, 1));
  CCurveEx* circle = add(DbTest::circle(at(5, 5), 1));
  const OdGePoint3d origin = at(0, 0);
  const struct
  {
    const char* name;
    std::vector<CCurveEx*> nodes;
    bool closed;
  } cases[] = {
    {"empty", {}, false},
    {"one line", {a}, false},
    {"one circle", {circle}, true},
    {"last not back", {a, b}, false},
    // The last piece may reach the start with either end.
    {"last reaches it with its start", {a, b, c}, true},
  };
  for (const auto& k : cases)
  {
    CCurveExList loop;
    loop.insert(loop.end(), k.nodes.begin(), k.nodes.end());
    EXPECT_EQ(WyTiling::isClosed(loop, origin), k.closed) << k.name;
  }
}

TEST_F(TilingWalk, UnusedPiecesAndTheFarEnd)
{
  CCurveEx* dead = add(lineOf(0, 0, 1, 0));
  CCurveEx* done = add(lineOf(1, 0, 2, 0));
  CCurveEx* half = add(lineOf(2, 0, 4, 2));
  dead->m_nFlags = CCurveEx::kRemoved;
  done->m_nFlags = CCurveEx::kWalkedForward | CCurveEx::kWalkedBackward;
  half->m_nFlags = CCurveEx::kWalkedForward | CCurveEx::kReversed;
  CCurveEx* found = nullptr;
  CCurveExList::iterator it;
  ASSERT_TRUE(WyTiling::findUnusedCurve(m_graph, found, it));
  EXPECT_EQ(found, half);
  EXPECT_EQ(*it, half);
  // A reversed piece leads to its start, against its own direction.
  OdGePoint3d point;
  OdGeVector3d tangent;
  EXPECT_EQ(WyTiling::setCurrentPointNTangent(half, point, tangent), half);
  EXPECT_EQ(point, at(2, 0));
  EXPECT_TRUE(tangent.isCodirectionalTo(OdGeVector3d(-1, -1, 0)));
  EXPECT_EQ(half->m_nFlags & CCurveEx::kWalkedBackward, CCurveEx::kWalkedBackward);
  EXPECT_EQ(WyTiling::setCurrentPointNTangent(nullptr, point, tangent), nullptr);
  half->m_nFlags |= CCurveEx::kWalkedBackward;
  EXPECT_FALSE(WyTiling::findUnusedCurve(m_graph, found, it));
}

TEST_F(TilingWalk, AbortEndsTheWalk)
{
  add(lineOf(0, 0, 1, 0));
  add(lineOf(1, 0, 0, 1));
  add(lineOf(0, 1, 0, 0));
  linkAll();
  initRegenAbort(abortAlways);
  CCurveExList loop;
  CCurveExList::iterator it = m_graph.begin();
  try
  {
    WyTiling::createClosedCurve(it, m_graph, kUp, loop, 1);
    ADD_FAILURE() << "no abort";
  }
  catch (const OdError& error)
  {
    EXPECT_EQ(error.code(), eUserBreakTiling);
  }
  initRegenAbort(nullptr);
  it = m_graph.begin();
  EXPECT_TRUE(WyTiling::createClosedCurve(it, m_graph, kUp, loop, 1));
}
} // namespace
