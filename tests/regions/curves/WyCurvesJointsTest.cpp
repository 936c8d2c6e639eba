/*
 * Checks how two curves or two region edges join, and whether they run on smoothly there. A joint
 * code names the ends that touch: 1 for start and start, 2 for start and end, 3 for end and start,
 * 4 for end and end, and 0 for none. Geometry curves are tested with given codes or with -1, which
 * has the joint looked up, while edge codes are compared with a count made independently from the
 * vertices. Regions and a solid supply the edges, with totals that show the expected number of
 * joints was really visited.
 */
#include "regions/curves/WyCurvesJoints.h"

#include <gtest/gtest.h>

#include <memory>

#include "br/BrVertex.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeLine3d.h"
#include "ge/GeLineSeg3d.h"
#include "regions/curves/CurvesFixture.h"

using namespace CurvesTest;

namespace
{
OdGeLineSeg3d seg(double x0, double y0, double x1, double y1)
{
  return OdGeLineSeg3d(OdGePoint3d(x0, y0, 0), OdGePoint3d(x1, y1, 0));
}

// Uses EXPECT because the fatal ASSERT macros return without a value and cannot be used in a
// function that returns a point.
OdGePoint3d vertexPoint(const OdBrEdge& edge, bool first)
{
  OdBrVertex vertex;
  EXPECT_TRUE(first ? edge.getVertex1(vertex) : edge.getVertex2(vertex));
  return vertex.getPoint();
}

// The joint code counted here from the vertices: the first equal pair in
// the order 1, 2, 3, 4.
int expectedJoint(const OdBrEdge& a, const OdBrEdge& b)
{
  const OdGePoint3d pairs[4][2] = {{vertexPoint(a, true), vertexPoint(b, true)},
                                   {vertexPoint(a, true), vertexPoint(b, false)},
                                   {vertexPoint(a, false), vertexPoint(b, true)},
                                   {vertexPoint(a, false), vertexPoint(b, false)}};
  // The lowest code wins when two edges share both vertices. If only a's second vertex and b's
  // first coincide, the match comes at i = 2 and the code is 3.
  for (int i = 0; i < 4; ++i)
    if (pairs[i][0].distanceTo(pairs[i][1]) < 1e-9)
      return i + 1;
  return 0;
}
} // namespace

TEST(WyCurvesJoints, SmoothJointsOfGeometryCurves)
{
  // Heads along +X at both its start (0, 0) and its end (1, 0), and every second curve below is
  // judged against that direction.
  OdGeLineSeg3d a = seg(0, 0, 1, 0);
  // The quarter about (1, 1) from -90 degrees starts at (1, 0) heading along
  // +X; the quarter about (2, 0) from 90 to 180 degrees ends there heading
  // down.
  OdGeCircArc3d bend(OdGePoint3d(1, 1, 0), OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, 1.0, -kPi / 2, 0.0);
  OdGeCircArc3d kink(OdGePoint3d(2, 0, 0), OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, 1.0, kPi / 2, kPi);
  // Smooth means parallel tangents, whichever way they point, so a segment running straight back
  // counts. With -1 the ends must really touch, but a given code is taken at its word: the
  // segments at (5, 5) lie far away and are still smooth with code 3 when parallel. Codes 0, 5 and
  // -2, and a line without ends, give false.
  const struct
  {
    const char* name;
    OdGeCurve3d* second;
    int joint;
    bool smooth;
  } cases[] = {
    {"straight on", new OdGeLineSeg3d(seg(1, 0, 2, 0)), -1, true},
    {"a right angle", new OdGeLineSeg3d(seg(1, 0, 1, 1)), -1, false},
    {"back the same way", new OdGeLineSeg3d(seg(1, 0, 0, 0)), -1, true},
    {"end to end, parallel", new OdGeLineSeg3d(seg(3, 0, 1, 0)), -1, true},
    {"start to start, parallel", new OdGeLineSeg3d(seg(0, 0, -1, 0)), -1, true},
    {"start to start, at an angle", new OdGeLineSeg3d(seg(0, 0, -1, 1)), -1, false},
    {"apart, joint to be found", new OdGeLineSeg3d(seg(5, 5, 6, 5)), -1, false},
    {"apart, end with start given, parallel", new OdGeLineSeg3d(seg(5, 5, 6, 5)), 3, true},
    {"apart, end with start given, across", new OdGeLineSeg3d(seg(5, 5, 5, 6)), 3, false},
    {"start with start given, across", new OdGeLineSeg3d(seg(5, 5, 5, 6)), 1, false},
    {"a tangent arc", new OdGeCircArc3d(bend), -1, true},
    {"an arc at a kink", new OdGeCircArc3d(kink), -1, false},
    {"code 0", new OdGeLineSeg3d(seg(1, 0, 2, 0)), 0, false},
    {"code 5", new OdGeLineSeg3d(seg(1, 0, 2, 0)), 5, false},
    {"code -2", new OdGeLineSeg3d(seg(1, 0, 2, 0)), -2, false},
    {"an unbounded line", new OdGeLine3d(OdGePoint3d(1, 0, 0), OdGeVector3d(1, 0, 0)), -1, false},
  };
  for (const auto& c : cases)
  {
    // Takes over the raw pointer from the table, so each curve is freed after its own case. The
    // table can therefore be walked only once.
    const std::unique_ptr<OdGeCurve3d> owned(c.second);
    EXPECT_EQ(WyCurves::connectSmooth(&a, c.second, c.joint), c.smooth) << c.name;
  }
  OdGeLineSeg3d b = seg(1, 0, 2, 0);
  EXPECT_FALSE(WyCurves::connectSmooth(nullptr, &b, -1));
  EXPECT_FALSE(WyCurves::connectSmooth(&a, nullptr, -1));
}

TEST(WyCurvesJoints, EdgesOfARegion)
{
  // A stadium: two lines and two half circles, every joint tangent.
  const OdDbRegionPtr stadium = regionOf({line(0, 0, 4, 0), arc(4, 1, 1, -kPi / 2, kPi / 2), line(4, 2, 0, 2),
                                          arc(0, 1, 1, kPi / 2, 3 * kPi / 2)});
  const OdDbRegionPtr square = regionOf({line(0, 0, 4, 0), line(4, 0, 4, 4), line(4, 4, 0, 4), line(0, 4, 0, 0)});
  ASSERT_FALSE(stadium.isNull());
  ASSERT_FALSE(square.isNull());
  // Both regions have four edges joined in a ring and differ only in their corners, so the same
  // loop can expect every joint of the stadium to be smooth and none of the square's.
  for (const auto& [region, smooth] : {std::make_pair(stadium, true), std::make_pair(square, false)})
  {
    OdBrBrep brep;
    ASSERT_EQ(region->brep(brep), eOk);
    std::vector<OdBrEdge> edges = edgesOf(brep);
    ASSERT_EQ(edges.size(), 4u);
    int joints = 0;
    for (std::size_t i = 0; i < edges.size(); ++i)
    {
      for (std::size_t j = 0; j < edges.size(); ++j)
      {
        // Ordered pairs are visited, so each joint is seen from both sides; swapping the edges
        // turns code 2 into 3 and the other way round.
        if (i == j)
          continue;
        const int joint = WyCurves::edgesAreConnected(edges[i], edges[j]);
        EXPECT_EQ(joint, expectedJoint(edges[i], edges[j])) << i << " " << j;
        EXPECT_EQ(WyCurves::connectSmooth(edges[i], edges[j]), joint != 0 && smooth) << i << " " << j;
        joints += joint != 0;
      }
    }
    // Four edges with two neighbours each give 8 ordered pairs. Without this total, a function
    // that found no joints would be caught only by the comparison with expectedJoint.
    EXPECT_EQ(joints, 8) << "each edge meets its two neighbours";
  }
  // A default-constructed edge has no vertices to compare, and must give 0 and false instead of
  // failing.
  OdBrEdge none;
  OdBrBrep brep;
  ASSERT_EQ(square->brep(brep), eOk);
  std::vector<OdBrEdge> edges = edgesOf(brep);
  EXPECT_EQ(WyCurves::edgesAreConnected(none, edges[0]), 0);
  EXPECT_FALSE(WyCurves::connectSmooth(none, edges[0]));
}

TEST(WyCurvesJoints, EdgesSharingOnlyTheirSecondVertices)
{
  OdDb3dSolidPtr box = OdDb3dSolid::createObject();
  ASSERT_EQ(box->createBox(2, 3, 4), eOk);
  OdBrBrep brep;
  ASSERT_EQ(box->brep(brep), eOk);
  std::vector<OdBrEdge> edges = edgesOf(brep);
  ASSERT_EQ(edges.size(), 12u);
  int codes[5] = {};
  for (OdBrEdge& a : edges)
  {
    for (OdBrEdge& b : edges)
    {
      // Compares addresses, which works because both loops walk the same vector by reference.
      if (&a == &b)
        continue;
      const int joint = WyCurves::edgesAreConnected(a, b);
      EXPECT_EQ(joint, expectedJoint(a, b));
      ++codes[joint];
      // Edges of a box meet at right angles.
      EXPECT_FALSE(WyCurves::connectSmooth(a, b));
    }
  }
  // At each of its two ends a box edge meets two others, so 12 edges give 48 ordered pairs. The
  // pairs that lie apart are counted in codes[0] and left out.
  EXPECT_EQ(codes[1] + codes[2] + codes[3] + codes[4], 12 * 4) << "each edge meets four others";
  // Code 4 is tried last, so this makes sure that the box really contains pairs which reach it.
  EXPECT_GT(codes[4], 0) << "some pairs share only their second vertices";
}
