// The tiling's own search structures against brute force: the table of
// addresses against std::map, the point grid against the distances of all
// points.
#include "regions/tiling/WyTilingPrivate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <vector>

namespace
{
using WyTilingPrivate::AddressTable;
using WyTilingPrivate::PointGrid;

TEST(TilingPrivate, AddressTableAgreesWithAMap)
{
  std::mt19937 rng(83);
  std::vector<char> block(1 << 16);
  std::uniform_int_distribution<std::size_t> offset(0, block.size() - 1);
  // From no room at all, and from room for every address: the table grows
  // in the first case only, and answers the same.
  for (const std::size_t expected : {std::size_t(0), std::size_t(5000)})
  {
    AddressTable<int> table(expected);
    std::map<const void*, int> truth;
    for (int i = 0; i < 5000; ++i)
    {
      // Aligned addresses as the heap gives them, and any others.
      const std::size_t at = offset(rng);
      const void* p = &block[i % 2 ? at : at & ~std::size_t(15)];
      table[p] += i;
      truth[p] += i;
    }
    for (const auto& entry : truth)
    {
      const int* pFound = table.find(entry.first);
      ASSERT_NE(pFound, nullptr);
      EXPECT_EQ(*pFound, entry.second);
    }
    for (int i = 0; i < 2000; ++i)
    {
      const void* p = &block[offset(rng)];
      EXPECT_EQ(table.find(p) != nullptr, truth.count(p) != 0);
    }
    EXPECT_EQ(table.find(nullptr), nullptr);
  }
}

// Every filed point within the radius of a query is offered, and no item
// more often than it was filed: on clustered points, integer coordinates
// (where cells would otherwise begin), points far out of the cells' range,
// and with points filed after a query.
TEST(TilingPrivate, PointGridOffersEveryPointWithinTheRadius)
{
  std::mt19937 rng(8383);
  for (const double radius : {1e-6, 0.25})
  {
    std::vector<OdGePoint3d> points;
    // Jitters within half the radius on each axis: a jittered copy lies
    // within the radius of its point, and often in the next cell.
    std::uniform_real_distribution<double> u(-3.0, 3.0), jitter(-0.5 * radius, 0.5 * radius);
    std::uniform_int_distribution<int> grid(-3, 3);
    for (int i = 0; i < 800; ++i)
    {
      OdGePoint3d p;
      switch (i % 4)
      {
      case 0:
        p.set(u(rng), u(rng), 0.0);
        break;
      case 1:
        p.set(grid(rng), grid(rng), 0.0);
        break;
      case 2:
        p = points[std::size_t(i - 1 - i / 3 % 2)] + OdGeVector3d(jitter(rng), jitter(rng), jitter(rng));
        break;
      default:
        p.set(i % 8 == 3 ? 1e300 : points[std::size_t(i - 1)].x + jitter(rng), grid(rng) + 4 * jitter(rng),
              jitter(rng));
      }
      points.push_back(p);
    }
    PointGrid pointGrid(radius, 100);
    std::vector<int> filed(points.size());
    const auto check = [&](std::size_t count) {
      std::vector<int> near;
      for (std::size_t q = 0; q < points.size(); ++q)
      {
        near.clear();
        pointGrid.near(points[q], near);
        for (std::size_t i = 0; i < count; ++i)
        {
          const long offered = std::count(near.begin(), near.end(), int(i));
          EXPECT_LE(offered, filed[i]) << i;
          if (points[i].distanceTo(points[q]) <= radius)
          {
            EXPECT_GE(offered, 1) << "point " << i << " near " << q << " radius " << radius;
          }
        }
      }
    };
    // Half the points, a query, then the rest, each point of case 1 twice.
    for (std::size_t i = 0; i < points.size(); ++i)
    {
      if (i == points.size() / 2)
        check(i);
      for (int k = 0; k < (i % 4 == 1 ? 2 : 1); ++k)
      {
        pointGrid.add(points[i], int(i));
        ++filed[i];
      }
    }
    check(points.size());
  }
}
} // namespace
