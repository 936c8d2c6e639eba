// Duplicate removal of intersection points: of two points within the point
// tolerance the earlier one stays, the survivors keep their order. Random
// clusters far apart from each other (so that equality is transitive) must
// come out as the first point of each cluster, whichever path runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "intersect/WyRemoveDuplicates.h"

namespace
{
OdGePoint3dArray array(const std::vector<OdGePoint3d>& points)
{
  OdGePoint3dArray out;
  for (const OdGePoint3d& p : points)
    out.append(p);
  return out;
}

void expectPoints(const OdGePoint3dArray& found, const std::vector<OdGePoint3d>& expected, const char* what)
{
  ASSERT_EQ(found.size(), expected.size()) << what;
  for (unsigned int i = 0; i < found.size(); ++i)
    EXPECT_EQ(found[i].distanceTo(expected[i]), 0.0) << what << " at " << i;
}

std::vector<OdGePoint3d> line(int n, double step)
{
  std::vector<OdGePoint3d> points;
  for (int i = 0; i < n; ++i)
    points.push_back(OdGePoint3d(i * step, 0, 0));
  return points;
}
} // namespace

TEST(WyRemoveDuplicates, EdgeCasesOfBothPaths)
{
  const OdGeTol tol(0.5, 0.5);
  const OdGePoint3d p(1, 2, 3);
  std::vector<OdGePoint3d> nineWithTwoAndFive = line(9, 10.0);
  nineWithTwoAndFive[5] = nineWithTwoAndFive[2] + OdGeVector3d(0, 0.25, 0);
  std::vector<OdGePoint3d> eightLeft = nineWithTwoAndFive;
  eightLeft.erase(eightLeft.begin() + 5);
  // Sorted path: x = 4 and x = 4.5 are exactly the tolerance apart, and
  // their distances from the first point differ by exactly the tolerance.
  std::vector<OdGePoint3d> window = line(9, 10.0);
  window[3] = OdGePoint3d(4, 0, 0);
  window[7] = OdGePoint3d(4.5, 0, 0);
  std::vector<OdGePoint3d> windowLeft = window;
  windowLeft.erase(windowLeft.begin() + 7);
  const struct
  {
    const char* what;
    std::vector<OdGePoint3d> input, output;
  } cases[] = {
    {"no point", {}, {}},
    {"one point", {p}, {p}},
    {"eight equal points", std::vector<OdGePoint3d>(8, p), {p}},
    {"nine equal points", std::vector<OdGePoint3d>(9, p), {p}},
    {"0.6 and 1.2 tolerances along a line", {{0, 0, 0}, {0.3, 0, 0}, {0.6, 0, 0}}, {{0, 0, 0}, {0.6, 0, 0}}},
    {"nine points, the sixth equal to the third", nineWithTwoAndFive, eightLeft},
    {"sorted window up to the tolerance", window, windowLeft},
    {"the later of two equal points goes", {{5, 0, 0}, {0, 9, 0}, {5, 0.5, 0}}, {{5, 0, 0}, {0, 9, 0}}},
  };
  for (const auto& c : cases)
  {
    OdGePoint3dArray points = array(c.input);
    Wy::RemoveDuplicates(points, tol);
    expectPoints(points, c.output, c.what);
  }
}

TEST(WyRemoveDuplicates, DistinctPointsKeepTheirStorage)
{
  for (const int n : {5, 9, 40})
  {
    OdGePoint3dArray points = array(line(n, 1.0));
    const OdGePoint3d* pBefore = points.getPtr();
    Wy::RemoveDuplicates(points, OdGeTol(0.5, 0.5));
    EXPECT_EQ(points.size(), static_cast<unsigned int>(n));
    EXPECT_EQ(points.getPtr(), pBefore) << n;
  }
}

TEST(WyRemoveDuplicates, ClustersKeepTheirFirstPoint)
{
  const OdGeTol tol(1e-6, 1e-6);
  std::mt19937 random(58);
  std::uniform_real_distribution<double> coordinate(-100.0, 100.0), jitter(-1e-7, 1e-7);
  std::uniform_int_distribution<int> clusterCount(1, 30), copies(1, 5);
  for (int round = 0; round < 200; ++round)
  {
    // Cluster centres on a grid of spacing 1, shuffled: far apart from each other.
    std::vector<OdGePoint3d> centres;
    const int clusters = clusterCount(random);
    for (int k = 0; k < clusters; ++k)
      centres.push_back(OdGePoint3d(std::floor(coordinate(random)) + 0.5 * k / clusters, std::floor(coordinate(random)),
                                    k));
    std::vector<std::pair<int, OdGePoint3d>> input;
    for (int k = 0; k < clusters; ++k)
      for (int c = copies(random); c > 0; --c)
        input.push_back({k, centres[k] + OdGeVector3d(jitter(random), jitter(random), jitter(random))});
    std::shuffle(input.begin(), input.end(), random);
    std::vector<OdGePoint3d> points, firsts;
    std::vector<bool> seen(clusters, false);
    for (const auto& [cluster, point] : input)
    {
      points.push_back(point);
      if (!seen[cluster])
        firsts.push_back(point), seen[cluster] = true;
    }
    OdGePoint3dArray found = array(points);
    Wy::RemoveDuplicates(found, tol);
    expectPoints(found, firsts, "clusters");
  }
}
