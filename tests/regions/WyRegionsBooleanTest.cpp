// The region Booleans leave their operands alone and report what failed;
// the crossing tests of regions and their borders.
#include "regions/booleans/WyRegionsBoolean.h"

#include <gtest/gtest.h>

#include "ge/sisl/SislAbort.h"
#include "root/OdError.h"
#include "RegionShapes.h"
#include "RegionsGeos.h"

using namespace RegionShapes;

namespace
{
// The three Booleans share this signature, so one table lets each test run the same checks on all
// of them.
typedef OdDbRegionPtr (*Boolean)(OdDbRegionPtr, OdDbRegionPtr, OdResult&);

const struct
{
  const char* name;
  Boolean run;
} kBooleans[] = {
  {"subtract", &WyRegions::subtractRegions},
  {"intersect", &WyRegions::intersectRegions},
  {"unite", &WyRegions::uniteRegions},
};

// A nonzero answer asks the running operation to stop.
int abortAlways()
{
  return 1;
}

// The thread's abort hook while it lives.
class AbortHook
{
public:
  explicit AbortHook(int (*hook)()) { initRegenAbort(hook); }
  // Sets the hook to null instead of restoring an earlier one, so these objects must not be
  // nested. As a destructor it also runs when a test leaves its scope early.
  ~AbortHook() { initRegenAbort(nullptr); }
};

// An inner shape that reaches past the outer border cuts a notch instead of a hole: box(0, 0, 10,
// 10) less box(5, 5, 11, 11) is an L. The result code is dropped, so a failure would show only in
// the tests that use the region.
OdDbRegionPtr ringOf(const Shape& outer, const Shape& inner)
{
  OdResult code = eOk;
  return WyRegions::subtractRegions(regionOf(outer), regionOf(inner), code);
}

OdGeExtents3d boxOf(const OdDbRegionPtr& region)
{
  OdGeExtents3d box;
  region->getGeomExtents(box);
  return box;
}

class RegionsBoolean : public RegionsWithAcis
{
};
} // namespace

TEST_F(RegionsBoolean, EmptyOperandGivesFiveAndNothing)
{
  const OdDbRegionPtr a = regionOf(box(0, 0, 2, 2));
  for (const auto& op : kBooleans)
  {
    const struct
    {
      OdDbRegionPtr first, second;
    } operands[] = {{a, OdDbRegionPtr()}, {OdDbRegionPtr(), a}, {OdDbRegionPtr(), OdDbRegionPtr()}};
    for (const auto& o : operands)
    {
      // Reset to success before each call, so that the eNotApplicable checked below comes from
      // this call and not from the one before.
      OdResult code = eOk;
      EXPECT_TRUE(op.run(o.first, o.second, code).isNull()) << op.name;
      EXPECT_EQ(code, eNotApplicable) << op.name;
    }
    EXPECT_DOUBLE_EQ(areaOf(a), 4.0) << op.name;
  }
}

TEST_F(RegionsBoolean, OperandsStayAsTheyWere)
{
  for (const auto& op : kBooleans)
  {
    // New operands for each operation, so that a change made by one cannot disturb the next. The
    // disc is centred on the square's corner and all three operations have real work to do.
    const OdDbRegionPtr a = regionOf(box(0, 0, 2, 2)), b = regionOf(disc(2, 2, 1));
    const double areaA = areaOf(a), areaB = areaOf(b);
    OdResult code = eNotApplicable;
    const OdDbRegionPtr result = op.run(a, b, code);
    EXPECT_EQ(code, eOk) << op.name;
    EXPECT_NE(result.get(), a.get()) << op.name;
    EXPECT_DOUBLE_EQ(areaOf(a), areaA) << op.name;
    EXPECT_DOUBLE_EQ(areaOf(b), areaB) << op.name;
    EXPECT_FALSE(b->isErased()) << op.name;
  }
}

// Regions in planes at right angles cannot be combined: the copy of the
// first comes back as it was, with the SDK's code, never as a success.
TEST_F(RegionsBoolean, FailedBooleanKeepsItsCode)
{
  const OdDbRegionPtr a = regionOf(box(0, 0, 2, 2));
  const OdDbCirclePtr upright = OdDbCircle::createObject();
  upright->setCenter(OdGePoint3d(1, 1, 0));
  upright->setRadius(1);
  // The circle lies in the plane x = 1, upright on the square's XY plane.
  upright->setNormal(OdGeVector3d::kXAxis);
  const OdDbRegionPtr b = regionOfCurve(OdDbCurvePtr(upright));
  for (const auto& op : kBooleans)
  {
    OdResult code = eOk;
    const OdDbRegionPtr result = op.run(a, b, code);
    EXPECT_NE(code, eOk) << op.name;
    ASSERT_TRUE(result.get()) << op.name;
    // 4 is the area of the untouched 2 by 2 square. A result that is not null is therefore no sign
    // of success; the caller has to look at the code.
    EXPECT_DOUBLE_EQ(areaOf(result), 4.0) << op.name;
  }
}

TEST_F(RegionsBoolean, AbortReachesTheCallerWithOperandsUnchanged)
{
  const OdDbRegionPtr a = regionOf(box(0, 0, 2, 2)), b = regionOf(box(1, 1, 3, 3));
  for (const auto& op : kBooleans)
  {
    // Set inside the loop, after the regions are built, and gone again before the next pass and
    // before the areas are measured below. Only the Boolean itself runs under the hook.
    const AbortHook hook(&abortAlways);
    OdResult code = eOk;
    try
    {
      op.run(a, b, code);
      // Reached only if the call returns. It records the failure without leaving the test, so the
      // remaining operations still run.
      ADD_FAILURE() << op.name << ": no abort";
    }
    catch (const OdError& error)
    {
      EXPECT_EQ(error.code(), eUserBreakTiling) << op.name;
    }
  }
  EXPECT_DOUBLE_EQ(areaOf(a), 4.0);
  EXPECT_DOUBLE_EQ(areaOf(b), 4.0);
}

TEST_F(RegionsBoolean, RegionsMeetWhereTheirBordersDo)
{
  // The ring's hole runs from 3 to 7 and the L's notch from 5 to 10, each in both x and y.
  const OdDbRegionPtr ring = ringOf(box(0, 0, 10, 10), box(3, 3, 7, 7));
  const OdDbRegionPtr ell = ringOf(box(0, 0, 10, 10), box(5, 5, 11, 11));
  // What counts is that borders meet, not that areas overlap: a square wholly inside another does
  // not meet it, while a shared edge does. The disc about (3, 5) spans x from 2 to 4 and crosses
  // the ring's inner border at x = 3. The square in the notch has a box inside the L's box, so
  // there only the borders themselves can give the answer.
  const struct
  {
    const char* name;
    OdDbRegionPtr a, b;
    bool meets;
  } cases[] = {
    {"squares overlapping", regionOf(box(0, 0, 2, 2)), regionOf(box(1, 1, 3, 3)), true},
    {"squares sharing an edge", regionOf(box(0, 0, 2, 2)), regionOf(box(2, 0, 4, 2)), true},
    {"squares apart", regionOf(box(0, 0, 2, 2)), regionOf(box(5, 0, 7, 2)), false},
    {"square inside a square", regionOf(box(0, 0, 10, 10)), regionOf(box(2, 2, 3, 3)), false},
    {"ring and a disc across its inner border", ring, regionOf(disc(3, 5, 1)), true},
    {"ring and a disc in its hole", ring, regionOf(disc(5, 5, 1)), false},
    {"L and a square in its notch", ell, regionOf(box(6, 6, 9, 9)), false},
    {"L and a square over its inner corner", ell, regionOf(box(4, 4, 6, 6)), true},
  };
  for (const auto& c : cases)
  {
    // One form takes the boxes from the caller and the other just the regions; both must give the
    // same answer. A null region meets nothing in either.
    EXPECT_EQ(WyRegions::doIntersect(c.a, boxOf(c.a), c.b, boxOf(c.b), 1e-6), c.meets) << c.name;
    EXPECT_EQ(WyRegions::intersect(c.a, c.b, 1e-6), c.meets) << c.name;
  }
  EXPECT_FALSE(WyRegions::intersect(ring, OdDbRegionPtr(), 1e-6));
  EXPECT_FALSE(WyRegions::doIntersect(OdDbRegionPtr(), OdGeExtents3d(), ring, boxOf(ring), 1e-6));
}

// Boxes apart by more than the point tolerance on one axis keep the borders
// from being compared at all.
TEST_F(RegionsBoolean, BoxesOverlapWithinThePointTolerance)
{
  // Read from the global tolerance, so the gaps of e / 2 and 2 * e stay on either side of the
  // limit whatever its value is.
  const double e = OdGeContext::gTol.equalPoint();
  const OdGeExtents3d unit(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 1, 0));
  const struct
  {
    const char* name;
    OdGeExtents3d other;
    bool overlap;
  } cases[] = {
    {"same", unit, true},
    {"touching", OdGeExtents3d(OdGePoint3d(1, 0, 0), OdGePoint3d(2, 1, 0)), true},
    {"within the tolerance", OdGeExtents3d(OdGePoint3d(1 + e / 2, 0, 0), OdGePoint3d(2, 1, 0)), true},
    {"beyond the tolerance", OdGeExtents3d(OdGePoint3d(1 + 2 * e, 0, 0), OdGePoint3d(2, 1, 0)), false},
    {"apart in z", OdGeExtents3d(OdGePoint3d(0, 0, 1), OdGePoint3d(1, 1, 1)), false},
    {"empty", OdGeExtents3d(), false},
  };
  for (const auto& c : cases)
  {
    // Tested both ways round, since the order of the boxes must not matter.
    EXPECT_EQ(WyRegions::boxesOverlap(unit, c.other), c.overlap) << c.name;
    EXPECT_EQ(WyRegions::boxesOverlap(c.other, unit), c.overlap) << c.name;
  }
}
