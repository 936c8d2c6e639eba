// Region location, containment and the nesting tree. Locations are checked
// against GEOS's DE-9IM predicates on the same squares and densified discs;
// the areas around a point against the lens closed form (sympy, checked in).
#include "regions/nesting/WyRegionsNesting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ostrel_modeler/OstrelRegionModeler.h"
#include "support/OracleTable.h"
#include "RegionShapes.h"
#include "RegionsGeos.h"

using namespace RegionShapes;

namespace
{
// Tests how regions lie to one another: a location code for a pair, whether one holds a curve or
// another region, the smallest area around a point, and a tree of nested regions. One Shape value
// makes both the region under test and the GEOS polygon, so the two sides cannot drift apart. The
// fixture puts in a modeler that counts border fetches, which shows when the boxes alone gave the
// answer. A tree is handed out as a raw pointer, and the test that receives it destroys it.
class Geos : public GeosContext
{
public:
  // 1 apart or touching, 2 a within b, 3 b within a, 5 overlapping.
  int location(const Shape& a, const Shape& b) const
  {
    // The order of the questions matters: two equal shapes lie within each other and would answer
    // 2. The predicates return 1 for true, 0 for false and 2 for an error, so each result is
    // compared with 1.
    const Geometry ga = shapeOf(a), gb = shapeOf(b);
    if (GEOSWithin_r(m_context, ga.get(), gb.get()) == 1)
      return 2;
    if (GEOSContains_r(m_context, ga.get(), gb.get()) == 1)
      return 3;
    // Overlap in this sense needs shared area with neither shape inside the other, so a common
    // edge or corner ends up as 1.
    return GEOSOverlaps_r(m_context, ga.get(), gb.get()) == 1 ? 5 : 1;
  }

private:
  // A box is read as two opposite corners, a disc as a centre and a radius, the third number.
  Geometry shapeOf(const Shape& s) const
  {
    const auto n = [](double v) { return std::to_string(v); };
    if (!s.disc)
      return read("POLYGON((" + n(s.a) + " " + n(s.b) + "," + n(s.c) + " " + n(s.b) + "," + n(s.c) + " " + n(s.d) +
                  "," + n(s.a) + " " + n(s.d) + "," + n(s.a) + " " + n(s.b) + "))");
    const Geometry centre = read("POINT(" + n(s.a) + " " + n(s.b) + ")");
    return own(GEOSBuffer_r(m_context, centre.get(), s.c, 256));
  }
};

// The region modeler, counting the border fetches.
class CountingModeler : public CWyOstrelRegionModeler
{
public:
  bool GetBorderCurves(OdSmartPtr<OdDbEntity> entity, std::vector<OdSmartPtr<OdDbCurve>>& curves) override
  {
    // Counted before the real call, so a fetch that fails is counted as well.
    ++m_borders;
    return CWyOstrelRegionModeler::GetBorderCurves(entity, curves);
  }
  int m_borders = 0;
};

class RegionsNesting : public RegionsWithAcis
{
protected:
  // The base goes first, so that the counting modeler is the last one set and the one in use.
  void SetUp() override
  {
    RegionsWithAcis::SetUp();
    SetWyOstrelModelerExtension(&m_modeler);
  }

  CountingModeler m_modeler;
  Geos m_geos;
};

OdDbLinePtr lineOf(double x0, double y0, double x1, double y1)
{
  const OdDbLinePtr p = OdDbLine::createObject();
  p->setStartPoint(OdGePoint3d(x0, y0, 0));
  p->setEndPoint(OdGePoint3d(x1, y1, 0));
  return p;
}

// The tree's shape: each node's area and its children's, depth first.
std::string shapeOf(const WyRegions::CRegionTree* node)
{
  // Areas are rounded to whole numbers so that a whole tree can be compared as one string: a
  // square of 100 holding one of 4 reads (100 (4)). A root without a region shows as 0.
  std::string text = "(" + std::to_string(static_cast<int>(std::lround(areaOf(node->region))));
  for (const WyRegions::CRegionTree* child : node->children)
  {
    // Checks the links back to the parent on the way down, which the text alone would not show.
    EXPECT_EQ(child->parent, node);
    text += " " + shapeOf(child);
  }
  return text + ")";
}
} // namespace

TEST_F(RegionsNesting, LocationAsGeosRelatesTheShapes)
{
  // In the last case the box starts at (4, 4), which is 5.66 from the centre of a disc of radius
  // 5. It lies outside the disc though inside its bounding box, so the boxes cannot decide and the
  // answer must still be 1.
  const struct
  {
    const char* name;
    Shape a, b;
  } cases[] = {
    {"squares far apart", box(0, 0, 1, 1), box(10, 0, 11, 1)},
    {"squares sharing an edge", box(0, 0, 1, 1), box(1, 0, 2, 1)},
    {"squares sharing a corner", box(0, 0, 1, 1), box(1, 1, 2, 2)},
    {"squares overlapping by half", box(0, 0, 2, 2), box(1, 0, 3, 2)},
    {"big and small", box(0, 0, 10, 10), box(2, 2, 4, 4)},
    {"small and big", box(2, 2, 4, 4), box(0, 0, 10, 10)},
    {"disc inside a square", disc(5, 5, 2), box(0, 0, 10, 10)},
    {"square inside a disc", disc(0, 0, 5), box(-1, -1, 1, 1)},
    {"disc across a square's side", disc(0, 5, 2), box(0, 0, 10, 10)},
    {"discs apart", disc(0, 0, 1), disc(3, 0, 1)},
    {"discs overlapping", disc(0, 0, 1), disc(1, 0, 1)},
    {"disc in a disc's box only", disc(0, 0, 5), box(4, 4, 5, 5)},
  };
  for (const auto& c : cases)
  {
    const int expected = m_geos.location(c.a, c.b);
    EXPECT_EQ(WyRegions::CalcLocation(regionOf(c.a), regionOf(c.b), 1e-6, true), expected) << c.name;
    // Without boxes only regions whose borders do not cross are told apart.
    if (expected != 5)
    {
      EXPECT_EQ(WyRegions::CalcLocation(regionOf(c.a), regionOf(c.b), 1e-6, false), expected) << c.name;
    }
  }
  // A null region on either side gives 5, the code for overlapping, so callers cannot tell the two
  // apart by the result.
  EXPECT_EQ(WyRegions::CalcLocation(regionOf(box(0, 0, 1, 1)), OdDbRegionPtr(), 1e-6, true), 5);
  EXPECT_EQ(WyRegions::CalcLocation(OdDbRegionPtr(), regionOf(box(0, 0, 1, 1)), 1e-6, false), 5);
}

TEST_F(RegionsNesting, BoxesApartNeedNoBorder)
{
  // Set to 0 right before the call. The first query, with boxes, must leave it there; the second
  // gets the same answer for the same squares, but from the borders.
  m_modeler.m_borders = 0;
  EXPECT_EQ(WyRegions::CalcLocation(regionOf(box(0, 0, 1, 1)), regionOf(box(10, 0, 11, 1)), 1e-6, true), 1);
  EXPECT_EQ(m_modeler.m_borders, 0);
  EXPECT_EQ(WyRegions::CalcLocation(regionOf(box(0, 0, 1, 1)), regionOf(box(10, 0, 11, 1)), 1e-6, false), 1);
  EXPECT_GT(m_modeler.m_borders, 0);
}

TEST_F(RegionsNesting, CurvesAndRegionsInsideRegions)
{
  // The region that holds comes first in the calls below, the one held second.
  const OdDbRegionPtr big = regionOf(box(0, 0, 10, 10)), small = regionOf(box(2, 2, 4, 4));
  EXPECT_TRUE(WyRegions::regionInsideRegion(big, small, 1e-6));
  EXPECT_FALSE(WyRegions::regionInsideRegion(small, big, 1e-6));
  EXPECT_FALSE(WyRegions::regionInsideRegion(big, regionOf(box(8, 8, 12, 12)), 1e-6));
  EXPECT_FALSE(WyRegions::regionInsideRegion(big, OdDbRegionPtr(), 1e-6));
  // Touching the border is not inside: the line from (5, 5) to (10, 5) stays in the square but
  // ends on its side, and the answer is false.
  const struct
  {
    const char* name;
    OdDbCurvePtr curve;
    bool inside;
  } cases[] = {
    {"line inside", lineOf(1, 1, 9, 2), true},
    {"line from the centre to the border", lineOf(5, 5, 10, 5), false},
    {"line across", lineOf(5, 5, 15, 5), false},
    {"line outside", lineOf(11, 0, 12, 1), false},
    {"circle inside", circleOf(5, 5, 2), true},
    {"empty", OdDbCurvePtr(), false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WyRegions::curveInsideRegion(big, c.curve, 1e-6), c.inside) << c.name;
}

TEST_F(RegionsNesting, AreaAroundAPointOfOverlappingDiscs)
{
  // Each record has a label, the common radius, the distance of the centres and two expected
  // areas.
  for (const OracleRecord& r : oracleRecords("region_lens.txt"))
  {
    const double radius = r.number(1), d = r.number(2);
    std::vector<OdDbRegionPtr> regions{regionOf(disc(0, 0, radius)), regionOf(disc(d, 0, radius))};
    // Halfway between the centres lies in both discs. With radius 1 and distance 1 that is x =
    // 0.5; the second point, x = -0.5, lies in the first disc only, as the other begins at 0.
    const OdDbRegionPtr lens = WyRegions::smallestEnclosingRegion(regions, OdGePoint3d(d / 2, 0, 0), 1e-6);
    // The tolerance is relative to the expected area, so small lenses are held to the same number
    // of digits as large ones.
    EXPECT_NEAR(areaOf(lens), r.number(3), 1e-9 * r.number(3)) << r.text(0);
    const OdDbRegionPtr first = WyRegions::smallestEnclosingRegion(regions, OdGePoint3d(d / 2 - radius, 0, 0), 1e-6);
    EXPECT_NEAR(areaOf(first), r.number(4), 1e-9 * r.number(4)) << r.text(0);
    // This point is two radii above the first centre and no nearer to the second, so it is outside
    // both.
    EXPECT_TRUE(WyRegions::smallestEnclosingRegion(regions, OdGePoint3d(0, 2 * radius, 0), 1e-6).isNull());
  }
  std::vector<OdDbRegionPtr> none;
  EXPECT_TRUE(WyRegions::smallestEnclosingRegion(none, OdGePoint3d(), 1e-6).isNull());
}

TEST_F(RegionsNesting, TreeOfNestedRegions)
{
  const OdDbRegionPtr outer = regionOf(box(0, 0, 10, 10)), inner = regionOf(box(2, 2, 4, 4));
  // Both orders have to give the same tree, so nesting must come from the shapes and not from the
  // sequence.
  for (const auto& order : {std::vector<OdDbRegionPtr>{inner, outer}, std::vector<OdDbRegionPtr>{outer, inner}})
  {
    std::vector<OdDbRegionPtr> regions = order;
    WyRegions::CRegionTree* root = nullptr;
    ASSERT_TRUE(WyRegions::createRegionTree(regions, root, 1e-6, true));
    EXPECT_EQ(shapeOf(root), "(0 (100 (4)))");
    ASSERT_EQ(root->children.size(), 1u);
    // A node's result is its region less its children: 100 - 4 = 96. A node without children has
    // its own region as result.
    EXPECT_NEAR(areaOf(root->children[0]->result), 96.0, 1e-9);
    EXPECT_EQ(root->children[0]->children[0]->result.get(), inner.get());
    EXPECT_TRUE(root->result.isNull());
    WyRegions::CRegionTree::destroy(root);
  }
}

TEST_F(RegionsNesting, TreeFindsTheDeepestResult)
{
  // Given neither by size nor by depth: the innermost square comes first and one stands apart from
  // the rest.
  std::vector<OdDbRegionPtr> regions{regionOf(box(4, 4, 6, 6)), regionOf(box(0, 0, 10, 10)),
                                     regionOf(box(2, 2, 8, 8)), regionOf(box(20, 0, 21, 1))};
  WyRegions::CRegionTree* root = nullptr;
  ASSERT_TRUE(WyRegions::createRegionTree(regions, root, 1e-6, true));
  EXPECT_EQ(shapeOf(root), "(0 (100 (36 (4))) (1))");
  // The point (1, 1) is in the big square alone, 100 - 36 = 64, and (3, 3) in the middle one, 36 -
  // 4 = 32. The point (15, 5) is in none, so a null region of area 0 comes back.
  const struct
  {
    OdGePoint3d point;
    double area;
  } cases[] = {{{1, 1, 0}, 64}, {{3, 3, 0}, 32}, {{5, 5, 0}, 4}, {{20.5, 0.5, 0}, 1}, {{15, 5, 0}, 0}};
  for (const auto& c : cases)
    EXPECT_NEAR(areaOf(root->find(c.point, 1e-6)), c.area, 1e-9) << c.point.x;
  std::vector<OdDbRegionPtr> results;
  root->buildAllRegions(results);
  // Children come before their parent, giving 4, 32, 64 and then 1. The root has no result of its
  // own and adds no entry, so there are four and not five.
  ASSERT_EQ(results.size(), 4u);
  EXPECT_NEAR(areaOf(results[0]), 4, 1e-9);
  EXPECT_NEAR(areaOf(results[1]), 32, 1e-9);
  EXPECT_NEAR(areaOf(results[2]), 64, 1e-9);
  EXPECT_NEAR(areaOf(results[3]), 1, 1e-9);
  WyRegions::CRegionTree::destroy(root);
}

TEST_F(RegionsNesting, TreeLeavesOutOverlappingRegions)
{
  // The first two share the strip from x = 1 to 2, so one of them is left out. Both have area 4,
  // so the text does not say which.
  std::vector<OdDbRegionPtr> regions{regionOf(box(0, 0, 2, 2)), regionOf(box(1, 0, 3, 2)),
                                     regionOf(box(5, 0, 6, 1))};
  WyRegions::CRegionTree* root = nullptr;
  ASSERT_TRUE(WyRegions::createRegionTree(regions, root, 1e-6, true));
  EXPECT_EQ(shapeOf(root), "(0 (4) (1))");
  WyRegions::CRegionTree::destroy(root);

  // A single region needs no empty root above it: the root is that region, and its result too.
  std::vector<OdDbRegionPtr> one{regionOf(box(0, 0, 2, 2))};
  ASSERT_TRUE(WyRegions::createRegionTree(one, root, 1e-6, true));
  EXPECT_EQ(root->region.get(), one[0].get());
  EXPECT_EQ(root->result.get(), one[0].get());
  EXPECT_TRUE(root->children.empty());
  WyRegions::CRegionTree::destroy(root);

  std::vector<OdDbRegionPtr> none;
  // A marker that is never followed, just compared: with no regions the call must return false and
  // leave the pointer alone, so there is then no tree to destroy.
  WyRegions::CRegionTree* untouched = reinterpret_cast<WyRegions::CRegionTree*>(&none);
  EXPECT_FALSE(WyRegions::createRegionTree(none, untouched, 1e-6, true));
  EXPECT_EQ(untouched, reinterpret_cast<WyRegions::CRegionTree*>(&none));
}
