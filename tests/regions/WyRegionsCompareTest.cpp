// Overlap removal and near-equality of regions against GEOS on the same
// outlines: the shared area of each pair of rectangles (GEOSIntersection,
// GEOSArea) and the Hausdorff distance of two borders (densified), which
// must stay within 100 tol for the regions to count as almost equal.
#include <gtest/gtest.h>

#include <geos_c.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "db/entities/DbCircle.h"
#include "db/entities/DbRegion.h"
#include "ge/sisl/SislAbort.h"
#include "host/FakeHost.h"
#include "host/FakeResources.h"
#include "regions/compare/WyRegionsCompare.h"
#include "root/OdError.h"
#include "services/modules/WyOstrelModelerExtension.h"
#include "support/DbCurveBuilders.h"
#include "RegionsGeos.h"
#include "curves/CurvesFixture.h"

namespace
{
// Runs overlap removal, near-equality and equality on small rectangles and discs with known
// answers. The same numbers feed both sides: they become regions for the calls under test and WKT
// text for GEOS, whose areas and distances either give the expected value or confirm one written
// by hand. Overlap removal edits the caller's vector, so the tests keep a copy of the pointers to
// tell which regions are left. Equality works through the modeler extension, and one test takes
// that away.
struct Box
{
  double x0, y0, x1, y1;
};

// Lists the corners counterclockwise and repeats the first, as a WKT ring must end where it
// starts. The text has six decimals, so box coordinates finer than 1e-6 would be lost on the GEOS
// side.
std::string wktOf(const Box& b)
{
  const auto c = [](double v) { return std::to_string(v); };
  return "POLYGON((" + c(b.x0) + " " + c(b.y0) + "," + c(b.x1) + " " + c(b.y0) + "," + c(b.x1) + " " + c(b.y1) +
         "," + c(b.x0) + " " + c(b.y1) + "," + c(b.x0) + " " + c(b.y0) + "))";
}

// Returns the first region made, or null if none was; a failed creation is reported, but the test
// goes on.
OdDbRegionPtr regionOf(const OdDbCurvePtr& pCurve)
{
  OdRxObjectPtrArray curves, regions;
  curves.append(pCurve);
  EXPECT_EQ(OdDbRegion::createFromCurves(curves, regions), eOk);
  return regions.isEmpty() ? OdDbRegionPtr() : OdDbRegion::cast(regions[0]);
}

OdDbRegionPtr regionOf(const Box& b)
{
  return regionOf(DbTest::lightweight({{b.x0, b.y0, 0}, {b.x1, b.y0, 0}, {b.x1, b.y1, 0}, {b.x0, b.y1, 0}}, true));
}

// The conversion to a curve pointer picks the overload above that takes a curve.
OdDbRegionPtr discOf(double x, double y, double r)
{
  const OdDbCirclePtr p = OdDbCircle::createObject();
  p->setCenter(OdGePoint3d(x, y, 0));
  p->setRadius(r);
  return regionOf(OdDbCurvePtr(p));
}

// Works on the context it inherits and puts each geometry into an owner that carries the same
// context, so nothing here frees a geometry by hand.
class Geos : public GeosContext
{
public:
  // Boxes that only touch meet in a line or a point, whose area is 0, so contact does not count as
  // overlap.
  double sharedArea(const Box& a, const Box& b) const
  {
    const Geometry ga = read(wktOf(a)), gb = read(wktOf(b));
    const Geometry common(GEOSIntersection_r(m_context, ga.get(), gb.get()), Deleter{m_context});
    double area = 0.0;
    GEOSArea_r(m_context, common.get(), &area);
    return area;
  }

  // Measures between the outlines, not the filled shapes. Each segment is also sampled at steps of
  // 1% of its length, because the farthest point of a border need not be one of its corners.
  double borderDistance(const std::string& a, const std::string& b) const
  {
    const Geometry ga = read(a), gb = read(b);
    const Geometry ba(GEOSBoundary_r(m_context, ga.get()), Deleter{m_context});
    const Geometry bb(GEOSBoundary_r(m_context, gb.get()), Deleter{m_context});
    double distance = 0.0;
    GEOSHausdorffDistanceDensify_r(m_context, ba.get(), bb.get(), 0.01, &distance);
    return distance;
  }

  // A circle as a buffer of its centre, 256 sides a quarter.
  std::string disc(double x, double y, double r) const
  {
    const Geometry centre = read("POINT(" + std::to_string(x) + " " + std::to_string(y) + ")");
    // That makes 1024 sides in all. At radius 5 the sides run at most about 2.4e-5 inside the true
    // circle, which is nothing against the limit of 1 used below.
    const Geometry shape(GEOSBuffer_r(m_context, centre.get(), r, 256), Deleter{m_context});
    GEOSWKTWriter* writer = GEOSWKTWriter_create_r(m_context);
    char* text = GEOSWKTWriter_write_r(m_context, writer, shape.get());
    // Copied into a string before the buffer is given back to GEOS, which allocated it.
    const std::string result(text);
    GEOSFree_r(m_context, text);
    GEOSWKTWriter_destroy_r(m_context, writer);
    return result;
  }
};

class RegionsCompare : public RegionsWithAcis
{
protected:
  Geos m_geos;
};

// Indices of the boxes whose regions are left, in order.
std::vector<int> survivors(const std::vector<Box>& boxes, const std::vector<OdDbRegionPtr>& left,
                           const std::vector<OdDbRegionPtr>& all)
{
  // Goes by pointer and not by shape, since stacked copies look the same and only their identity
  // tells which one was kept. The boxes and the full list must run in the same order.
  std::vector<int> indices;
  for (const OdDbRegionPtr& p : left)
    for (size_t i = 0; i < boxes.size(); ++i)
      if (all[i].get() == p.get())
        indices.push_back(static_cast<int>(i));
  return indices;
}
} // namespace

TEST_F(RegionsCompare, OverlapRemovalDropsTheEarlierOfEachOverlappingPair)
{
  struct Case
  {
    const char* name;
    std::vector<Box> boxes;
    std::vector<int> expected;
  };
  // In the chain, the first shares 1 * 2 = 2 with the second and the second 0.5 * 2 = 1 with the
  // third. Both go, although the first never meets the third: being dropped later does not undo
  // what a region did to the one before it.
  const Case kCases[] = {
    {"only second and third overlap", {{0, 0, 2, 2}, {10, 0, 14, 4}, {12, 2, 16, 6}}, {0, 2}},
    {"touching along an edge", {{0, 0, 2, 2}, {2, 0, 4, 2}}, {0, 1}},
    {"touching at a corner", {{0, 0, 2, 2}, {2, 2, 4, 4}}, {0, 1}},
    {"apart", {{0, 0, 1, 1}, {5, 5, 6, 6}}, {0, 1}},
    {"chain of three", {{0, 0, 2, 2}, {1, 0, 3, 2}, {2.5, 0, 4, 2}}, {2}},
    {"nested", {{0, 0, 10, 10}, {2, 2, 3, 3}}, {1}},
    {"three stacked copies", {{0, 0, 1, 1}, {0, 0, 1, 1}, {0, 0, 1, 1}}, {2}},
  };
  for (const Case& c : kCases)
  {
    // The fixture's claims: shared area above 1e-5 exactly where GEOS says.
    std::vector<OdDbRegionPtr> all;
    for (const Box& b : c.boxes)
      all.push_back(regionOf(b));
    // The full list keeps pointers to the regions that get removed, so the indices can still be
    // looked up afterwards.
    std::vector<OdDbRegionPtr> regions = all;
    WyRegions::treatIntersectingRegions(OdGePoint3d(1, 1, 0), regions, 1e-10);
    EXPECT_EQ(survivors(c.boxes, regions, all), c.expected) << c.name;
    // GEOS is asked about the regions expected to stay: no two of them may share more than 1e-5.
    for (size_t i = 0; i < c.expected.size(); ++i)
      for (size_t j = i + 1; j < c.expected.size(); ++j)
        EXPECT_LE(m_geos.sharedArea(c.boxes[c.expected[i]], c.boxes[c.expected[j]]), 1e-5) << c.name;
  }
}

TEST_F(RegionsCompare, OverlapRemovalNeedsTheAcisFeature)
{
  const Box a{0, 0, 2, 2}, b{1, 1, 3, 3};
  // The shared square is [1, 2] x [1, 2], so the pair really overlaps and its survival below can
  // come from the switched-off feature alone.
  ASSERT_NEAR(m_geos.sharedArea(a, b), 1.0, 1e-12);
  m_resources.m_acis = false;
  std::vector<OdDbRegionPtr> regions{regionOf(a), regionOf(b)};
  WyRegions::treatIntersectingRegions(OdGePoint3d(), regions, 1e-10);
  EXPECT_EQ(regions.size(), 2u);
  m_resources.m_acis = true;
  // The same vector again with just the flag changed; now the earlier of the pair goes.
  WyRegions::treatIntersectingRegions(OdGePoint3d(), regions, 1e-10);
  EXPECT_EQ(regions.size(), 1u);
  std::vector<OdDbRegionPtr> none;
  WyRegions::treatIntersectingRegions(OdGePoint3d(), none, 1e-10);
  EXPECT_TRUE(none.empty());
}

TEST_F(RegionsCompare, AlmostEqualWhenTheBorderStaysWithinAHundredTol)
{
  // tol 0.01: the border may move by 1. A square of half side h about the
  // same centre moves its corners by (h - 5) sqrt 2, its sides by h - 5.
  const double tol = 0.01;
  const Box square{-5, -5, 5, 5};
  struct Case
  {
    const char* name;
    Box other;
  };
  // With a limit of 100 * 0.01 = 1, growing by 0.6 moves the corners 0.85 and passes. Shrinking by
  // 0.7 moves them 0.99 and just passes. Growing by 0.8 keeps the sides within the limit but not
  // the corners, so a test of the sides alone would get it wrong.
  const Case kCases[] = {
    {"same", square},
    {"grown 0.6", {-5.6, -5.6, 5.6, 5.6}},
    {"grown 0.8: corners 1.13 away", {-5.8, -5.8, 5.8, 5.8}},
    {"grown 1.5", {-6.5, -6.5, 6.5, 6.5}},
    {"shrunk 0.7", {-4.3, -4.3, 4.3, 4.3}},
    {"shrunk 1.2", {-3.8, -3.8, 3.8, 3.8}},
    {"moved 0.5", {-4.5, -5, 5.5, 5}},
    {"moved 1.5", {-3.5, -5, 6.5, 5}},
  };
  const OdDbRegionPtr pSquare = regionOf(square);
  for (const Case& c : kCases)
  {
    // The expected answer is worked out by GEOS for each case, not written in the table.
    const bool near = m_geos.borderDistance(wktOf(square), wktOf(c.other)) < 100 * tol;
    EXPECT_EQ(WyRegions::areAlmostEqual(pSquare, regionOf(c.other), tol), near) << c.name;
  }
  // For discs about one centre the distance is the difference of the radii: 5.9 is 0.9 away and
  // passes, 6.3 is 1.3 away and fails.
  const std::vector<std::pair<double, bool>> kDiscs = {{5.0, true}, {5.9, true}, {4.2, true}, {6.3, false},
                                                       {3.5, false}};
  const OdDbRegionPtr pDisc = discOf(0, 0, 5);
  for (const auto& [r, expected] : kDiscs)
  {
    // Confirms the written answer with GEOS first, so a wrong table entry is not blamed on the
    // region code.
    ASSERT_EQ(m_geos.borderDistance(m_geos.disc(0, 0, 5), m_geos.disc(0, 0, r)) < 100 * tol, expected) << r;
    EXPECT_EQ(WyRegions::areAlmostEqual(pDisc, discOf(0, 0, r), tol), expected) << r;
  }
  // Two faces, the second moved: its border moves by the move.
  const auto twoSquares = [](double dx) {
    // The first face stays put and the second, 15 away from it, moves by dx. The union is done in
    // place on the first region, which then holds both faces.
    const OdDbRegionPtr pRegion = regionOf(Box{-5, -5, 5, 5});
    EXPECT_EQ(pRegion->booleanOper(OdDb::kBoolUnite, regionOf(Box{20 + dx, -5, 30 + dx, 5}).get()), eOk);
    return pRegion;
  };
  const OdDbRegionPtr pTwo = twoSquares(0);
  EXPECT_TRUE(WyRegions::areAlmostEqual(pTwo, twoSquares(0.5), tol));
  EXPECT_FALSE(WyRegions::areAlmostEqual(pTwo, twoSquares(1.5), tol));
}

TEST_F(RegionsCompare, AlmostEqualRefusesWhatItCannotCompare)
{
  const OdDbRegionPtr pSquare = regionOf(Box{-5, -5, 5, 5});
  // A null on either side is a plain false, not an error.
  EXPECT_FALSE(WyRegions::areAlmostEqual(OdDbRegionPtr(), pSquare, 0.01));
  EXPECT_FALSE(WyRegions::areAlmostEqual(pSquare, OdDbRegionPtr(), 0.01));
  // A shrink by 100 tol = 6 leaves nothing of a square of half side 5.
  EXPECT_FALSE(WyRegions::areAlmostEqual(pSquare, pSquare, 0.06));
}

namespace
{
int abortAlways()
{
  return 1;
}
} // namespace

// The scan over pairs stops between two queries when the abort hook asks;
// the regions stay as they were.
TEST_F(RegionsCompare, OverlapRemovalStopsOnAbort)
{
  // Without the abort the first of this pair would be dropped, so an unchanged vector means
  // something here.
  std::vector<OdDbRegionPtr> regions{regionOf(Box{0, 0, 2, 2}), regionOf(Box{1, 1, 3, 3})};
  const std::vector<OdDbRegionPtr> before = regions;
  initRegenAbort(&abortAlways);
  try
  {
    WyRegions::treatIntersectingRegions(OdGePoint3d(), regions, 1e-10);
    ADD_FAILURE() << "no abort";
  }
  catch (const OdError& error)
  {
    EXPECT_EQ(error.code(), eUserBreakTiling);
  }
  // The hook is global and has to be taken out again, or later calls that ask it would stop too.
  initRegenAbort(nullptr);
  EXPECT_TRUE(regions == before);
}

namespace
{
OdRxObjectPtr loopOf(const Box& b)
{
  return OdRxObjectPtr(DbTest::lightweight({{b.x0, b.y0, 0}, {b.x1, b.y0, 0}, {b.x1, b.y1, 0}, {b.x0, b.y1, 0}}, true));
}

OdRxObjectPtr circleOf(double x, double y, double r)
{
  const OdDbCirclePtr p = OdDbCircle::createObject();
  p->setCenter(OdGePoint3d(x, y, 0));
  p->setRadius(r);
  return OdRxObjectPtr(p);
}

// The modeler's region of the loops: nested ones are holes.
OdDbRegionPtr regionOfLoops(std::initializer_list<OdRxObjectPtr> loops)
{
  // Goes through the modeler extension, unlike the helpers that call the SDK directly, so one must
  // be in place whenever this is called.
  OdRxObjectPtrArray curves;
  for (const OdRxObjectPtr& loop : loops)
    curves.append(loop);
  OdDbRegionPtr region;
  EXPECT_TRUE(GetWyOstrelModelerExtension()->RegionFromCurves(curves, region));
  return region;
}
} // namespace

// Regions are equal when their boxes and their faces' loops are: a square
// drawn from another corner the other way round is the same square; a hole
// or a face more or less, or a hole moved, is not; faces and holes pair off
// in any order.
TEST_F(RegionsCompare, EqualRegionsPairTheirFaceRecords)
{
  const Box square{-5, -5, 5, 5};
  // The same four corners, but starting at (5, 5) and running clockwise, so equality cannot rest
  // on the order of the vertices.
  const OdRxObjectPtr clockwise =
      OdRxObjectPtr(DbTest::lightweight({{5, 5, 0}, {5, -5, 0}, {-5, -5, 0}, {-5, 5, 0}}, true));
  struct Case
  {
    const char* name;
    OdDbRegionPtr a, b;
    bool equal;
  };
  // Several pairs have equal boxes on purpose, so the box test cannot settle them. The small
  // circle at 2.5 lies between those at 0 and 5, whose box from x = -1 to 6 is the same without
  // it; a disc of radius 5 fills the same box as the square.
  const Case cases[] = {
    {"same square", regionOfLoops({loopOf(square)}), regionOfLoops({loopOf(square)}), true},
    {"drawn from another corner", regionOfLoops({loopOf(square)}), regionOfLoops({clockwise}), true},
    {"moved", regionOfLoops({loopOf(square)}), regionOfLoops({loopOf(Box{-4, -5, 6, 5})}), false},
    {"a hole more", regionOfLoops({loopOf(square), circleOf(0, 0, 2)}), regionOfLoops({loopOf(square)}), false},
    {"the hole moved", regionOfLoops({loopOf(square), circleOf(0, 0, 2)}),
     regionOfLoops({loopOf(square), circleOf(1, 0, 2)}), false},
    {"holes in the other order", regionOfLoops({loopOf(square), circleOf(-2.5, 0, 1), circleOf(2.5, 0, 1)}),
     regionOfLoops({loopOf(square), circleOf(2.5, 0, 1), circleOf(-2.5, 0, 1)}), true},
    {"faces in the other order", regionOfLoops({circleOf(0, 0, 1), circleOf(5, 0, 1)}),
     regionOfLoops({circleOf(5, 0, 1), circleOf(0, 0, 1)}), true},
    {"a face less, same box", regionOfLoops({circleOf(0, 0, 1), circleOf(5, 0, 1), circleOf(2.5, 0, 0.5)}),
     regionOfLoops({circleOf(0, 0, 1), circleOf(5, 0, 1)}), false},
    {"disc in the square's box", regionOfLoops({circleOf(0, 0, 5)}), regionOfLoops({loopOf(square)}), false},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(WyRegions::areEqual(c.a, c.b, false, 1e-6), c.equal) << c.name;
    // Asked both ways round, because a face or hole that is missing on one side must be noticed
    // from either.
    EXPECT_EQ(WyRegions::areEqual(c.b, c.a, false, 1e-6), c.equal) << c.name << ", swapped";
  }
  const OdDbRegionPtr pSquare = regionOfLoops({loopOf(square)});
  EXPECT_TRUE(WyRegions::areEqual(pSquare, regionOfLoops({loopOf(square)}), true, 1e-6));
  EXPECT_FALSE(WyRegions::areEqual(OdDbRegionPtr(), pSquare, false, 1e-6));
  EXPECT_FALSE(WyRegions::areEqual(pSquare, OdDbRegionPtr(), false, 1e-6));
}

// Records compare by their curve and hole counts first; a hole of b may
// answer for several of a's.
TEST_F(RegionsCompare, EqualRecords)
{
  CWyOstrelModelerExtension& modeler = *GetWyOstrelModelerExtension();
  // Gives back a copy of the first record, which is all there is to look at for an outline with
  // holes. The loops must yield at least one record, as the front of an empty vector may not be
  // read.
  const auto recordOf = [&](std::initializer_list<OdRxObjectPtr> loops) {
    std::vector<WyRegion> records;
    EXPECT_NE(modeler.RegionToWyRegions(regionOfLoops(loops), records), 0);
    return records.front();
  };
  const Box square{-5, -5, 5, 5};
  WyRegion oneHole = recordOf({loopOf(square), circleOf(0, 0, 2)});
  WyRegion sameHole = recordOf({loopOf(square), circleOf(0, 0, 2)});
  WyRegion noHole = recordOf({loopOf(square)});
  WyRegion disc = recordOf({circleOf(0, 0, 5)});
  EXPECT_TRUE(WyRegions::areEqual(oneHole, sameHole, false, 1e-6));
  EXPECT_FALSE(WyRegions::areEqual(oneHole, noHole, false, 1e-6));
  // Neither has a hole, so the outer curves have to tell the disc from the square.
  EXPECT_FALSE(WyRegions::areEqual(disc, noHole, false, 1e-6));
  // The same hole entered twice by hand, to get two holes that both match a single one on the
  // other side.
  WyRegion twice = oneHole;
  twice.holes.push_back(oneHole.holes[0]);
  // The hole at (3, 3) is 4.24 from the first one's centre, more than the radii's sum of 3, so the
  // two stay separate holes.
  WyRegion otherTwo = recordOf({loopOf(square), circleOf(0, 0, 2), circleOf(3, 3, 1)});
  EXPECT_TRUE(WyRegions::areEqual(twice, otherTwo, false, 1e-6)) << "one hole of b answers for both";
  // The other way round the hole at (3, 3) finds no partner, so for records the order of the
  // arguments matters.
  EXPECT_FALSE(WyRegions::areEqual(otherTwo, twice, false, 1e-6));
}

TEST(RegionsCompareNoModeler, EqualNeedsTheModeler)
{
  // Made through the SDK before the modeler is taken away. The same region stands on both sides,
  // and the answer is still false.
  const OdDbRegionPtr pSquare = regionOf(Box{-5, -5, 5, 5});
  const CurvesTest::NoModeler none;
  EXPECT_FALSE(WyRegions::areEqual(pSquare, pSquare, false, 1e-6));
}
