/*
 * Checks which of two depth-sorted shells covers the other in view space, where x and y lie in the
 * view plane and z is the depth. Two helpers build the shells by hand, one with a single triangle
 * and one with bare vertices, and the tests ask overlap and intersects about them. ShellZInv runs
 * through the same questions with the depth turned round, so its answers mirror those of Shell.
 * The last tests cover the depth shift and the state that new shells and curves start in.
 */
#include "hlr/WyHLRShell.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "hlr/WyHLRCurve.h"

namespace
{
using WyHLR::Shell;
using WyHLR::ShellZInv;

// A shell of one triangle (0,0)-(10,0)-(0,10) at depth z.
template <class S = Shell>
std::unique_ptr<S> triangleShell(double z)
{
  // The vertices are set before their addresses are taken, since the triangle holds pointers to
  // the shell's own vertices and not coordinates. The extents are handed over separately, from the
  // triangle's box.
  auto pShell = std::make_unique<S>(nullptr);
  const OdGePoint3d points[] = {OdGePoint3d(0, 0, z), OdGePoint3d(10, 0, z), OdGePoint3d(0, 10, z)};
  pShell->set(3, points);
  const OdGePoint3d* v = pShell->vertices();
  pShell->triangles().resize(1);
  pShell->triangles()[0].set(v, v + 1, v + 2);
  pShell->setExtents(pShell->triangles()[0].extents());
  return pShell;
}

std::unique_ptr<Shell> pointsShell(std::vector<OdGePoint3d> points)
{
  // Without triangles such a shell can be covered but covers nothing, so it serves as the argument
  // of overlap.
  auto pShell = std::make_unique<Shell>(nullptr);
  pShell->set(int(points.size()), points.data());
  return pShell;
}

TEST(WyHLRShell, OverlapTestsEveryVertexAgainstTheTriangles)
{
  // The covering triangle lies at z = 5 and a larger z is nearer, so vertices at 0 or -4 are
  // behind it and one at 9 is in front. A single vertex that fails in depth or in plan makes the
  // answer false. In plan the sloping side is x + y = 10: (5, 5) lies on it and still counts,
  // while (11, 1) is past it.
  const auto pFront = triangleShell(5.0);
  const OdGeTol tol(1e-6, 1e-6);
  const struct
  {
    const char* label;
    std::vector<OdGePoint3d> vertices;
    double tol;
    bool overlapped;
  } cases[] = {
    {"behind, inside", {OdGePoint3d(1, 1, 0), OdGePoint3d(2, 3, -4)}, 1e-6, true},
    {"one in front", {OdGePoint3d(1, 1, 0), OdGePoint3d(2, 2, 9)}, 1e-6, false},
    {"one outside in plan", {OdGePoint3d(1, 1, 0), OdGePoint3d(11, 1, 0)}, 1e-6, false},
    {"on the plane, positive tolerance", {OdGePoint3d(1, 1, 5)}, 1e-6, true},
    {"on the plane, zero tolerance", {OdGePoint3d(1, 1, 5)}, 0.0, false},
    {"on an edge in plan", {OdGePoint3d(5, 0, 0), OdGePoint3d(0, 5, 0), OdGePoint3d(5, 5, 0)}, 1e-6, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(pFront->overlap(pointsShell(c.vertices).get(), OdGeTol(c.tol, c.tol)), c.overlapped) << c.label;

  // The triangle's own corners are on its plane and on its edges, which the cases above count as
  // covered at this tolerance, so the shell has to be told apart from itself.
  EXPECT_FALSE(pFront->overlap(pFront.get(), tol)) << "never itself";
  EXPECT_TRUE(pFront->overlap(pointsShell({}).get(), tol)) << "no vertices: overlapped";
  EXPECT_FALSE(pointsShell({OdGePoint3d(0, 0, 0)})->overlap(pointsShell({OdGePoint3d(1, 1, 1)}).get(), tol))
    << "no triangles: overlaps nothing";

  const auto pInverted = triangleShell<ShellZInv>(5.0);
  EXPECT_FALSE(pInverted->overlap(pointsShell({OdGePoint3d(1, 1, 0)}).get(), tol)) << "a smaller z is nearer";
  EXPECT_TRUE(pInverted->overlap(pointsShell({OdGePoint3d(1, 1, 9)}).get(), tol));
}

// A clockwise triangle in plan: a point on its edge is outside unless the
// other two values are not negative either.
TEST(WyHLRShell, EdgePointsOfAClockwiseTriangle)
{
  auto pShell = std::make_unique<Shell>(nullptr);
  const OdGePoint3d points[] = {OdGePoint3d(0, 0, 5), OdGePoint3d(0, 10, 5), OdGePoint3d(10, 0, 5)};
  pShell->set(3, points);
  const OdGePoint3d* v = pShell->vertices();
  pShell->triangles().resize(1);
  // The cross products of each edge with the point, in vertex order, are -20, -60 and -20 for (2,
  // 2), which share one sign. For (0, 5) they are 0, -50 and -50, a zero among negatives, and the
  // point is outside.
  pShell->triangles()[0].set(v, v + 1, v + 2);
  const OdGeTol tol(1e-6, 1e-6);
  EXPECT_TRUE(pShell->overlap(pointsShell({OdGePoint3d(2, 2, 0)}).get(), tol)) << "inside";
  EXPECT_FALSE(pShell->overlap(pointsShell({OdGePoint3d(0, 5, 0)}).get(), tol)) << "on the edge";
}

TEST(WyHLRShell, IntersectsBoxesItCanCover)
{
  const auto pShell = triangleShell(5.0);
  const auto pInverted = triangleShell<ShellZInv>(5.0);
  const OdGeTol tol;
  const struct
  {
    const char* label;
    OdGeExtents3d box;
    bool normal;
    bool inverted;
  } cases[] = {
    {"behind, overlapping in plan", OdGeExtents3d(OdGePoint3d(1, 1, -3), OdGePoint3d(2, 2, -1)), true, false},
    {"nearer, overlapping in plan", OdGeExtents3d(OdGePoint3d(1, 1, 6), OdGePoint3d(2, 2, 8)), false, true},
    {"apart in plan", OdGeExtents3d(OdGePoint3d(20, 20, -3), OdGePoint3d(21, 21, 9)), false, false},
    {"through the depth", OdGeExtents3d(OdGePoint3d(1, 1, 0), OdGePoint3d(2, 2, 9)), true, true},
  };
  // A box counts when it overlaps in plan and some of its depth lies behind the triangle. The box
  // from z = 0 to 9 reaches both sides of 5, so both kinds of shell accept it.
  for (const auto& c : cases)
  {
    EXPECT_EQ(pShell->intersects(c.box, false, tol), c.normal) << c.label;
    EXPECT_EQ(pInverted->intersects(c.box, false, tol), c.inverted) << c.label;
    EXPECT_FALSE(pShell->contains(c.box, false, tol));
  }
  Shell empty(nullptr);
  EXPECT_FALSE(empty.intersects(OdGeExtents3d(OdGePoint3d(-1e9, -1e9, -1e9), OdGePoint3d(1e9, 1e9, 1e9)), false, tol));
}

TEST(WyHLRShell, DepthAdjustmentMovesVerticesNotBoxes)
{
  const auto pShell = triangleShell(5.0);
  // The shift goes away from the eye in both kinds: 5 - 2 = 3 where a larger z is nearer, and 5 +
  // 2 = 7 where a smaller one is.
  pShell->AdjustTrianglesByZCoordinate(2.0);
  EXPECT_EQ(pShell->vertices()[0].z, 3.0);
  EXPECT_EQ(pShell->triangles()[0].a()->z, 3.0) << "the triangle sees the vertex";
  EXPECT_EQ(pShell->triangles()[0].extents().maxPoint().z, 5.0) << "its box keeps the old depth";
  const auto pInverted = triangleShell<ShellZInv>(5.0);
  pInverted->AdjustTrianglesByZCoordinate(2.0);
  EXPECT_EQ(pInverted->vertices()[0].z, 7.0);
}

TEST(WyHLRShell, NewShellsAndCurves)
{
  Shell shell(nullptr);
  EXPECT_EQ(shell.verticesCount(), 0u);
  EXPECT_EQ(shell.vertices(), nullptr);
  EXPECT_TRUE(shell.IsEmpty());
  EXPECT_FALSE(shell.extents().isValidExtents());
  // The start value is the lowest finite double, so the first diagonal raised replaces it.
  EXPECT_EQ(shell.largestFaceDiagonal(), -1.7976931348623157e308);
  shell.raiseLargestFaceDiagonal(3.0);
  shell.raiseLargestFaceDiagonal(2.0);
  EXPECT_EQ(shell.largestFaceDiagonal(), 3.0);

  const OdGePoint3d points[] = {OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0), OdGePoint3d(2, 0, 0)};
  const int indices[] = {2, 0};
  auto* pCurve = new WyHLR::Curve(nullptr);
  OdGiHlrResults::Traits traits;
  // The indices choose the points and their order: {2, 0} puts points[2] first. The points start
  // out in the hidden list and the visible list stays empty.
  pCurve->set(7, 2, indices, points, &traits);
  EXPECT_EQ(pCurve->data().hidden.size(), 2u);
  EXPECT_EQ(pCurve->data().hidden[0], OdGePoint3d(2, 0, 0));
  EXPECT_TRUE(pCurve->data().visible.isEmpty());
  EXPECT_EQ(pCurve->data().number, 7u);
  EXPECT_EQ(pCurve->data().pTraits, &traits);
  // A curve is enough to make the shell non-empty, although it still has no vertices.
  shell.AppendCurve(pCurve);
  EXPECT_FALSE(shell.IsEmpty());

  WyHLR::Curve direct(nullptr);
  direct.set(1, 3, points, nullptr);
  EXPECT_EQ(direct.data().hidden.size(), 3u);
  EXPECT_EQ(direct.data().hidden[2], OdGePoint3d(2, 0, 0));
}
} // namespace
