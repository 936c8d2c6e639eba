// The solid toolkit's extrusions, sweeps, revolutions and Booleans: volumes
// against the sympy closed forms of data/text/solid_toolkit.txt (prisms,
// Pappus, swept circles), the operands left as they were, and the refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "db/entities/DbLine.h"
#include "ge/sisl/SislAbort.h"
#include "solids/SolidsTestUtil.h"
#include "solids/WySolidsBoolean.h"
#include "solids/WySolidsConstruct.h"
#include "solids/WySolidsTopology.h"
#include "support/GeConstants.h"

using namespace SolidsTest;

namespace
{
// Handed to the MakeSolidExtrude calls as the plane argument; the profiles built from these
// helpers lie in or parallel to z = 0.
const OdGePlane kXY;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

OdDbRegionPtr square10()
{
  return regionOf(OdRxObjectPtr(rectangle(0, 0, 10, 10)));
}

// The unit square about (2, 1) inside the 2 x 2 square x in [1, 3], y in [0, 2].
OdDbRegionPtr squareWithHole()
{
  // EXPECT is used in these helpers rather than ASSERT because an ASSERT returns without a value
  // and would not compile in a function that returns one.
  const OdDbRegionPtr pOuter = regionOf(OdRxObjectPtr(rectangle(1, 0, 3, 2)));
  const OdDbRegionPtr pHole = regionOf(OdRxObjectPtr(rectangle(1.5, 0.5, 2.5, 1.5)));
  // booleanOper changes the region it is called on, so the outer square itself becomes the region
  // with the hole and is what gets returned.
  EXPECT_EQ(pOuter->booleanOper(OdDb::kBoolSubtract, pHole), eOk);
  return pOuter;
}

// The squares are kept apart by the gap from x = 3 to x = 5, so the united region still has two
// separate pieces. Turned about the Y axis they give two rings that do not touch, which is the one
// case with two lumps.
OdDbRegionPtr twoSquares()
{
  const OdDbRegionPtr pFirst = regionOf(OdRxObjectPtr(rectangle(1, 0, 3, 2)));
  EXPECT_EQ(pFirst->booleanOper(OdDb::kBoolUnite, regionOf(OdRxObjectPtr(rectangle(5, 0, 7, 2)))), eOk);
  return pFirst;
}

// A full turn about the Y axis through the origin. The regions given to it start at x = 1, so none
// touches or crosses the axis and the solid keeps an open bore.
OdDb3dSolidPtr revolvedRegion(const OdDbRegionPtr& pRegion, OdResult& result)
{
  OdDbRevolveOptions options;
  return WySolids::MakeSolidRevolve(pRegion, OdGePoint3d::kOrigin, OdGeVector3d::kYAxis, kTwoPi, 0.0, options,
                                    result);
}

// The basic operand: area 100 times height 5 gives volume 500, with z from 0 to 5. Its signature
// fits Case::make, so the table can name it directly, and the Boolean tests reuse it.
OdDb3dSolidPtr prism(OdResult& result)
{
  return WySolids::MakeSolidExtrude(square10(), kXY, 5.0, OdGeVector3d::kZAxis, 0.0, result, false);
}

// The box's highest z: which way the extrusion went.
double topOf(const OdDb3dSolidPtr& pSolid)
{
  OdGeExtents3d extents;
  pSolid->getGeomExtents(extents);
  return extents.maxPoint().z;
}

struct Case
{
  // Also the key that expectedVolume looks up, so it has to match the data file's text. Rows that
  // build the same solid in two ways share one name and are held to the same volume.
  const char* name;
  // A callable and not a finished solid, because the table is filled before main runs, when no
  // fixture has been set up yet. The solid is built only inside the test body.
  std::function<OdDb3dSolidPtr(OdResult&)> make;
  // In the full turns each straight edge of the profile makes one face: the plain square gives 4,
  // the square with a hole 4 + 4 = 8, and the two squares 4 + 4 = 8.
  int faces;
};

const Case kCases[] = {
  {"square 10 by 5", prism, 6},
  {"square 10 by 5",
   [](OdResult& r) { return WySolids::MakeSolidExtrude(square10(), kXY, 5.0, OdGeVector3d::kZAxis, 0.0, r, true); },
   6},
  {"square 10 by 5 tapered",
   [](OdResult& r) {
     // The tangent of the taper is 0.5, so over the height of 5 each side shifts by 2.5. On a side
     // of 10 that cannot shrink the top to an edge or a point, and the solid keeps six faces.
     return WySolids::MakeSolidExtrude(square10(), kXY, 5.0, OdGeVector3d::kZAxis, std::atan(0.5), r, false);
   },
   6},
  {"circle r2 by 3",
   [](OdResult& r) {
     // The curve overload, chosen by the OdDbCurvePtr. The three faces are the wall and the two
     // caps; the next row builds the same cylinder with the last argument true.
     return WySolids::MakeSolidExtrude(OdDbCurvePtr(circle(OdGePoint3d::kOrigin, 2)), kXY, 3.0, OdGeVector3d::kZAxis,
                                       0.0, r, false);
   },
   3},
  {"circle r2 by 3",
   [](OdResult& r) {
     return WySolids::MakeSolidExtrude(OdDbCurvePtr(circle(OdGePoint3d::kOrigin, 2)), kXY, 3.0, OdGeVector3d::kZAxis,
                                       0.0, r, true);
   },
   3},
  {"square turned", [](OdResult& r) { return revolvedRegion(regionOf(OdRxObjectPtr(rectangle(1, 0, 3, 2))), r); },
   4},
  {"square with a hole turned", [](OdResult& r) { return revolvedRegion(squareWithHole(), r); }, 8},
  {"two squares turned", [](OdResult& r) { return revolvedRegion(twoSquares(), r); }, 8},
  {"circle turned",
   [](OdResult& r) {
     // A ring with centre distance 3 and tube radius 1. By Pappus its volume is 2 pi * 3 times pi,
     // or 6 pi squared, and the closed surface is a single face.
     OdDbRevolveOptions options;
     return WySolids::MakeSolidRevolve(OdDbCurvePtr(circle(OdGePoint3d(3, 0, 0), 1)), OdGePoint3d::kOrigin,
                                       OdGeVector3d::kYAxis, kTwoPi, 0.0, options, r);
   },
   1},
  {"circle swept 5",
   [](OdResult& r) {
     OdDbSweepOptions options;
     OdDbCurvePtr pPath = DbTest::line(OdGePoint3d::kOrigin, OdGePoint3d(0, 0, 5));
     return WySolids::MakeSolidSwept(OdDbEntityPtr(circle(OdGePoint3d::kOrigin, 1)), pPath, options, r);
   },
   3},
  {"box minus cylinder",
   [](OdResult& r) {
     // Takes the codes of the two operands, so that r carries only the result of the subtraction
     // under test.
     OdResult ignored = eOk;
     // The cylinder runs from z = -1 to z = 6 and so sticks out 1 beyond the box at both ends; no
     // cap coincides with a box face. What is left is 500 - 20 pi, with the hole's wall as the
     // seventh face.
     const OdDb3dSolidPtr pCylinder = WySolids::MakeSolidExtrude(
       OdDbCurvePtr(circle(OdGePoint3d(5, 5, -1), 2)), kXY, 7.0, OdGeVector3d::kZAxis, 0.0, ignored, false);
     return WySolids::subtractSolids(prism(ignored), pCylinder, r);
   },
   7},
};

using SolidsConstruct = ModelerTest;
} // namespace

TEST_F(SolidsConstruct, VolumesMatchTheClosedForms)
{
  for (const Case& c : kCases)
  {
    SCOPED_TRACE(c.name);
    // Starts as an error code, so eOk can only have been written by the call.
    OdResult result = eInvalidIndex;
    const OdDb3dSolidPtr pSolid = c.make(result);
    // An ASSERT, since the volume and the topology counts below need a solid to work on.
    ASSERT_FALSE(pSolid.isNull());
    EXPECT_EQ(result, eOk);
    // The tolerance is relative, as the volumes in the table differ in size.
    EXPECT_NEAR(volumeOf(pSolid), expectedVolume(c.name), 1e-6 * expectedVolume(c.name));
    EXPECT_EQ(WySolids::numFaces(pSolid), c.faces);
    EXPECT_EQ(WySolids::numLumbs(pSolid), std::string(c.name) == "two squares turned" ? 2 : 1);
  }
}

TEST_F(SolidsConstruct, TheDirectionOnlyChoosesTheSideOfTheRegionsNormal)
{
  // The direction does not skew the prism: X lies in the region's plane and still gives a straight
  // prism up to z = 5. The last row has a z of -1e-12, which must count as zero and not as
  // pointing down. Only the true -Z row goes the other way, filling z from -5 to 0, so its top is
  // 0.
  const struct
  {
    OdGeVector3d direction;
    double top;
  } kRows[] = {{OdGeVector3d::kZAxis, 5.0}, {-OdGeVector3d::kZAxis, 0.0}, {OdGeVector3d::kXAxis, 5.0},
               {OdGeVector3d(0, 1, -1e-12), 5.0}};
  // Both values of the last argument must agree in volume and in side.
  for (const auto& row : kRows)
    for (const bool sweep : {false, true})
    {
      OdResult result = eInvalidIndex;
      const OdDb3dSolidPtr pSolid = WySolids::MakeSolidExtrude(square10(), kXY, 5.0, row.direction, 0.0, result, sweep);
      EXPECT_EQ(result, eOk);
      EXPECT_NEAR(volumeOf(pSolid), 500.0, 1e-9);
      EXPECT_NEAR(topOf(pSolid), row.top, 1e-9) << row.direction.x << " " << row.direction.z << " " << sweep;
    }
}

TEST_F(SolidsConstruct, AClockwiseCurveIsExtrudedUpAndStaysAsTheCallerGaveIt)
{
  // Seen from +Z these corners run clockwise, so the curve's own sense would give a normal along
  // -Z, yet the prism must still rise to z = 5.
  const OdDbPolylinePtr pClockwise = DbTest::lightweight({{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}}, true);
  OdResult result = eInvalidIndex;
  const OdDb3dSolidPtr pSolid = WySolids::MakeSolidExtrude(OdDbCurvePtr(pClockwise), kXY, 5.0, OdGeVector3d::kZAxis,
                                                           0.0, result, false);
  EXPECT_EQ(result, eOk);
  EXPECT_NEAR(volumeOf(pSolid), 500.0, 1e-9);
  EXPECT_NEAR(topOf(pSolid), 5.0, 1e-9);
  OdGePoint3d second;
  // Vertex 1 tells the two orders apart: a reversed list would have (10, 10, 0) or (10, 0, 0)
  // there.
  pClockwise->getPointAt(1, second);
  EXPECT_EQ(second, OdGePoint3d(0, 10, 0)) << "the caller's curve is not reversed";
}

TEST_F(SolidsConstruct, NullOpenFlatAndNaNInputsAreRefused)
{
  const OdDbCurvePtr pOpen = DbTest::line(OdGePoint3d::kOrigin, OdGePoint3d(1, 1, 0));
  // Closed, but its three points are on one line, so it bounds no area.
  const OdDbCurvePtr pFlat = DbTest::lightweight({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}}, true);
  const OdDbCurvePtr pCircle = circle(OdGePoint3d::kOrigin, 1);
  OdDbRevolveOptions revolve;
  OdDbSweepOptions sweep;
  const OdGeVector3d z = OdGeVector3d::kZAxis;
  struct Row
  {
    const char* name;
    std::function<OdDb3dSolidPtr(OdResult&)> make;
    // Whether the returned pointer is null. False means that an object comes back which holds no
    // body, as for the flat curve; callers have to test for both forms.
    bool null;
    OdResult result;
  };
  const Row kRows[] = {
    {"null region", [&](OdResult& r) { return WySolids::MakeSolidExtrude(OdDbRegionPtr(), kXY, 1, z, 0, r, false); },
     true, eInvalidIndex},
    {"null curve", [&](OdResult& r) { return WySolids::MakeSolidExtrude(OdDbCurvePtr(), kXY, 1, z, 0, r, false); },
     true, eInvalidIndex},
    {"open curve", [&](OdResult& r) { return WySolids::MakeSolidExtrude(pOpen, kXY, 1, z, 0, r, false); }, true,
     eInvalidIndex},
    {"flat curve", [&](OdResult& r) { return WySolids::MakeSolidExtrude(pFlat, kXY, 1, z, 0, r, false); }, false,
     eNotApplicable},
    {"NaN height of a region",
     [&](OdResult& r) { return WySolids::MakeSolidExtrude(square10(), kXY, kNaN, z, 0, r, false); }, true,
     eNotApplicable},
    {"NaN taper of a curve",
     [&](OdResult& r) { return WySolids::MakeSolidExtrude(pCircle, kXY, 1, z, kNaN, r, false); }, true,
     eNotApplicable},
    {"open curve turned",
     [&](OdResult& r) {
       // The axis at x = 5 is clear of the line, which ends at x = 1, and of the circle of radius
       // 1 in the next row. The open curve and the NaN angle are thus the only reasons for
       // refusal.
       return WySolids::MakeSolidRevolve(pOpen, OdGePoint3d(5, 0, 0), OdGeVector3d::kYAxis, 1, 0, revolve, r);
     },
     true, eNotApplicable},
    {"NaN angle turned",
     [&](OdResult& r) {
       return WySolids::MakeSolidRevolve(pCircle, OdGePoint3d(5, 0, 0), OdGeVector3d::kYAxis, kNaN, 0, revolve, r);
     },
     true, eNotApplicable},
    {"null region turned",
     [&](OdResult& r) {
       return WySolids::MakeSolidRevolve(OdDbRegionPtr(), OdGePoint3d::kOrigin, OdGeVector3d::kYAxis, 1, 0, revolve,
                                         r);
     },
     true, eNotApplicable},
    {"sweep of no profile",
     [&](OdResult& r) {
       OdDbCurvePtr pPath = pOpen;
       return WySolids::MakeSolidSwept(OdDbEntityPtr(), pPath, sweep, r);
     },
     true, eNotApplicable},
    {"sweep without a path",
     [&](OdResult& r) {
       OdDbCurvePtr pPath;
       return WySolids::MakeSolidSwept(pCircle, pPath, sweep, r);
     },
     false, eNotApplicable},
    {"sweep of a solid",
     [&](OdResult& r) {
       OdDbCurvePtr pPath = pOpen;
       OdResult ignored = eOk;
       // A solid is an entity, so this compiles; it has to be refused at run time as a profile.
       return WySolids::MakeSolidSwept(prism(ignored), pPath, sweep, r);
     },
     false, eNotApplicable},
  };
  for (const Row& row : kRows)
  {
    SCOPED_TRACE(row.name);
    OdResult result = eInvalidIndex;
    const OdDb3dSolidPtr pSolid = row.make(result);
    EXPECT_EQ(pSolid.isNull(), row.null);
    EXPECT_EQ(result, row.result);
    if (!pSolid.isNull())
    {
      // The dot asks the smart pointer, the arrow asks the solid whether it has a body.
      EXPECT_TRUE(pSolid->isNull()) << "an empty solid";
    }
  }
}

TEST_F(SolidsConstruct, WithoutAModelerARegionIsNotTurned)
{
  // Called before the region is built, so squareWithHole also shows that making and subtracting
  // regions works without the modeler; only the turning is refused.
  removeModeler();
  OdResult result = eOk;
  EXPECT_TRUE(revolvedRegion(squareWithHole(), result).isNull());
  EXPECT_EQ(result, eInvalidInput);
}

TEST_F(SolidsConstruct, BooleansLeaveTheirOperandsAndRefuseANullOne)
{
  OdResult ignored = eOk;
  const OdDb3dSolidPtr pA = prism(ignored);
  const OdDb3dSolidPtr pB = OdDb3dSolid::createObject();
  // The prism fills x, y in [0, 10] and z in [0, 5], so the two share the cube [0, 5] on each
  // axis, 125 in volume. That gives 375 for the subtraction, 1375 for the union and 125 for the
  // intersection.
  ASSERT_EQ(pB->createBox(10, 10, 10), eOk); // about the origin: x, y, z in [-5, 5]
  const struct
  {
    const char* name;
    // The three operations share one signature, so a single loop can check them against the same
    // pair of operands.
    OdDb3dSolidPtr (*op)(OdDb3dSolidPtr, OdDb3dSolidPtr, OdResult&);
    double volume;
  } kRows[] = {{"subtract", WySolids::subtractSolids, 500 - 125},
               {"unite", WySolids::uniteSolids, 500 + 1000 - 125},
               {"intersect", WySolids::intersectSolids, 125}};
  for (const auto& row : kRows)
  {
    SCOPED_TRACE(row.name);
    OdResult result = eInvalidIndex;
    const OdDb3dSolidPtr pResult = row.op(pA, pB, result);
    EXPECT_EQ(result, eOk);
    EXPECT_NEAR(volumeOf(pResult), row.volume, 1e-6);
    // The result has to be a new object and not the first operand changed in place.
    EXPECT_NE(pResult.get(), pA.get());
    // Checked within the loop because the next operation uses the same pA and pB; a changed
    // operand would falsify its expected volume.
    EXPECT_NEAR(volumeOf(pA), 500.0, 1e-9);
    EXPECT_NEAR(volumeOf(pB), 1000.0, 1e-9);
    for (const auto& [a, b] : {std::make_pair(pA, OdDb3dSolidPtr()), std::make_pair(OdDb3dSolidPtr(), pB),
                               std::make_pair(OdDb3dSolidPtr(), OdDb3dSolidPtr())})
    {
      // Reset to eOk before each refusal, so that eNotApplicable must come from this call and not
      // from the previous pair.
      result = eOk;
      EXPECT_TRUE(row.op(a, b, result).isNull());
      EXPECT_EQ(result, eNotApplicable);
    }
  }
}

TEST_F(SolidsConstruct, AnAbortInsideABooleanOrASweepLeavesTheOperands)
{
  OdResult ignored = eOk;
  const OdDb3dSolidPtr pA = prism(ignored);
  const OdDb3dSolidPtr pB = OdDb3dSolid::createObject();
  ASSERT_EQ(pB->createBox(10, 10, 10), eOk);
  const OdDbCirclePtr pProfile = circle(OdGePoint3d::kOrigin, 1);
  OdDbCurvePtr pPath = DbTest::line(OdGePoint3d::kOrigin, OdGePoint3d(0, 0, 5));
  OdDbSweepOptions options;
  // From here on each poll of the hook asks for an abort. The operands, profile and path are made
  // before it, otherwise building them could be broken off too.
  initRegenAbort([] { return 1; });
  OdResult boolean = eOk, swept = eOk;
  const OdDb3dSolidPtr pResult = WySolids::subtractSolids(pA, pB, boolean);
  const OdDb3dSolidPtr pSwept = WySolids::MakeSolidSwept(OdDbEntityPtr(pProfile), pPath, options, swept);
  // The hook is removed before the first check, so the volumes below are computed without an
  // abort. No ASSERT stands between setting and clearing it, so the test cannot return early with
  // it still in place.
  initRegenAbort(nullptr);
  EXPECT_EQ(boolean, eUserBreakTiling);
  EXPECT_EQ(swept, eUserBreakTiling);
  EXPECT_FALSE(pResult.isNull()) << "the solid comes back whatever the code";
  EXPECT_NEAR(volumeOf(pA), 500.0, 1e-9);
  EXPECT_NEAR(volumeOf(pB), 1000.0, 1e-9);
  // The sweep must also hand back its inputs unchanged: the profile's radius and the end of the
  // path.
  EXPECT_DOUBLE_EQ(pProfile->radius(), 1.0);
  OdGePoint3d end;
  pPath->getEndPoint(end);
  EXPECT_EQ(end, OdGePoint3d(0, 0, 5));
}
