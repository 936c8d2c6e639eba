// Nested regions become the disjoint faces they bound; areas are those of
// the squares' differences, side² less the inner side².
#include "regions/combine/WyRegionsCombine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ge/sisl/SislAbort.h"
#include "root/OdError.h"
#include "RegionShapes.h"
#include "RegionsGeos.h"

using namespace RegionShapes;

namespace
{
// Combines lists of squares and discs and checks the areas that come back, their order and which
// region objects are reused. The call rewrites the caller's vector in place, so the tests first
// copy its pointers and compare with them where nothing may change. The last test covers the two
// ways of not finishing, a refusal by return value and an abort by exception.
class RegionsCombine : public RegionsWithAcis
{
};

std::vector<double> areasOf(const std::vector<OdDbRegionPtr>& regions)
{
  std::vector<double> areas;
  for (const OdDbRegionPtr& r : regions)
    areas.push_back(areaOf(r));
  return areas;
}

// Matches face by face, so the order of the result counts too. The size check has to come first,
// because the loop indexes both vectors by the length of one.
void expectAreas(const std::vector<OdDbRegionPtr>& regions, const std::vector<double>& expected, const char* name)
{
  const std::vector<double> areas = areasOf(regions);
  ASSERT_EQ(areas.size(), expected.size()) << name;
  for (std::size_t i = 0; i < areas.size(); ++i)
    EXPECT_NEAR(areas[i], expected[i], 1e-9) << name << " face " << i;
}

int abortAlways()
{
  return 1;
}
} // namespace

// Centred squares of sides 10, 6 and 2: 100 - 36, 36 - 4 and 4, whatever the
// order they come in.
TEST_F(RegionsCombine, NestedSquaresInEveryOrder)
{
  // The same three regions serve all the passes, so the areas read after the loop show that the
  // cutting was not done on the inputs.
  const OdDbRegionPtr squares[3] = {regionOf(box(-5, -5, 5, 5)), regionOf(box(-3, -3, 3, 3)),
                                    regionOf(box(-1, -1, 1, 1))};
  // Must start sorted: next_permutation stops after the last order, so only from 0, 1, 2 does it
  // visit all six.
  int order[3] = {0, 1, 2};
  do
  {
    std::vector<OdDbRegionPtr> regions{squares[order[0]], squares[order[1]], squares[order[2]]};
    ASSERT_TRUE(WyRegions::combineRegions(regions, 1e-6, true));
    expectAreas(regions, {64, 32, 4}, "nested");
    // The innermost face is the input region itself.
    EXPECT_EQ(regions[2].get(), squares[2].get());
  } while (std::next_permutation(order, order + 3));
  EXPECT_NEAR(areaOf(squares[0]), 100, 1e-9);
  EXPECT_NEAR(areaOf(squares[1]), 36, 1e-9);
}

TEST_F(RegionsCombine, FacesOfSeveralLayouts)
{
  // A holder comes before what it holds, even if given later, and loses their areas: 100 - 4 - 1 =
  // 95. Regions apart keep the order given. An empty list succeeds.
  const struct
  {
    const char* name;
    std::vector<Shape> shapes;
    std::vector<double> areas;
  } cases[] = {
    {"apart", {box(0, 0, 1, 1), box(3, 0, 5, 1)}, {1, 2}},
    {"one holding two", {box(0, 0, 10, 10), box(1, 1, 3, 3), box(5, 5, 6, 6)}, {95, 4, 1}},
    {"inner first", {box(1, 1, 3, 3), box(0, 0, 10, 10)}, {96, 4}},
    {"disc in a square", {disc(5, 5, 2), box(0, 0, 10, 10)}, {100 - 4 * 3.141592653589793, 4 * 3.141592653589793}},
    {"one region", {box(0, 0, 1, 1)}, {1}},
    {"none", {}, {}},
  };
  for (const auto& c : cases)
  {
    std::vector<OdDbRegionPtr> regions;
    for (const Shape& s : c.shapes)
      regions.push_back(regionOf(s));
    const std::vector<OdDbRegionPtr> input = regions;
    ASSERT_TRUE(WyRegions::combineRegions(regions, 1e-6, true)) << c.name;
    expectAreas(regions, c.areas, c.name);
    if (c.name == std::string("apart"))
    {
      EXPECT_TRUE(regions == input);
    }
  }
}

TEST_F(RegionsCombine, OverlapOrAbortLeavesTheRegions)
{
  // The first two share the strip from x = 1 to 2; that one pair makes the call refuse the whole
  // list.
  std::vector<OdDbRegionPtr> regions{regionOf(box(0, 0, 2, 2)), regionOf(box(1, 0, 3, 2)),
                                     regionOf(box(10, 0, 11, 1))};
  const std::vector<OdDbRegionPtr> input = regions;
  EXPECT_FALSE(WyRegions::combineRegions(regions, 1e-6, true));
  EXPECT_TRUE(regions == input);

  // A pair that would combine if left alone, so the abort is the one thing that can stop it.
  std::vector<OdDbRegionPtr> nested{regionOf(box(0, 0, 10, 10)), regionOf(box(1, 1, 2, 2))};
  const std::vector<OdDbRegionPtr> before = nested;
  initRegenAbort(&abortAlways);
  try
  {
    WyRegions::combineRegions(nested, 1e-6, true);
    ADD_FAILURE() << "no abort";
  }
  catch (const OdError& error)
  {
    EXPECT_EQ(error.code(), eUserBreakTiling);
  }
  initRegenAbort(nullptr);
  EXPECT_TRUE(nested == before);
  expectAreas(nested, {100, 1}, "after the abort");
}
