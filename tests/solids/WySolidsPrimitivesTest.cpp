// The primitive solids, region extrusions, face offsets, the solids of a
// block and the region wall. Volumes come from the sympy closed forms of
// data/text/solid_primitives.txt (tests/solids/oracles/solid_primitives_oracle.py).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "br/BrBrep.h"
#include "br/BrTraversers.h"
#include "br/BrVertex.h"
#include "db/entities/DbLine.h"
#include "solids/SolidsTestUtil.h"
#include "solids/WySolidsPrimitives.h"
#include "solids/WySolidsTopology.h"
#include "solids/WySolidsWall.h"
#include "support/DbTestUtil.h"

using namespace SolidsTest;

namespace
{
// Checks the solid builders and the functions around them by measuring what they return: volumes
// against the oracle table or plain arithmetic, and extents, centroids and vertices against known
// positions. Refused input is expected to give a null solid or an error result, depending on the
// function. Several tests fill an output with a wrong value before the call, so that a result left
// unwritten cannot pass. The helpers up to the fixture turn a solid into the numbers and points
// being compared.
double primitiveVolume(const std::string& name)
{
  return oracleNamed("solid_primitives.txt", name).number(1);
}

// Uses EXPECT because googletest's fatal ASSERT macros work only in functions returning void. On
// failure the box comes back as it is and the caller's comparisons run on it.
OdGeExtents3d extentsOf(const OdDb3dSolidPtr& pSolid)
{
  OdGeExtents3d box;
  EXPECT_EQ(pSolid->getGeomExtents(box), eOk);
  return box;
}

// Lists the points as the traverser visits them without merging equal ones, so the size is the
// number of vertices visited.
std::vector<OdGePoint3d> vertexPoints(const OdDb3dSolidPtr& pSolid)
{
  OdBrBrep brep;
  pSolid->brep(brep);
  std::vector<OdGePoint3d> points;
  OdBrBrepVertexTraverser vertices;
  for (vertices.setBrep(brep); !vertices.done(); vertices.next())
    points.push_back(vertices.getVertex().getPoint());
  return points;
}

// Compares by distance with a tolerance of 1e-9, since computed corners need not match to the last
// bit.
bool hasPoint(const std::vector<OdGePoint3d>& points, const OdGePoint3d& p)
{
  for (const OdGePoint3d& q : points)
    if (q.distanceTo(p) < 1e-9)
      return true;
  return false;
}

class SolidsPrimitives : public ModelerTest
{
};
} // namespace

TEST_F(SolidsPrimitives, BoxesBetweenTheirCorners)
{
  struct Case
  {
    const char* name;
    OdGePoint3d minimum, maximum;
    // The extents the solid should have, which differ from the given corners when a side is too
    // thin.
    OdGePoint3d boxMin, boxMax;
  };
  const Case cases[] = {
    {"ordinary", {1, 2, 3}, {11, 7, 5}, {1, 2, 3}, {11, 7, 5}},
    // A flat box becomes 1e-4 thick about its middle.
    {"flat", {0, 0, 0}, {10, 5, 0}, {0, 0, -5e-5}, {10, 5, 5e-5}},
    // A maximum 5e-7 below the minimum is accepted: 1e-4 about -2.5e-7.
    {"slightly inverted", {0, 0, 0}, {-0.0000005, 1, 1}, {-2.5e-7 - 5e-5, 0, 0}, {-2.5e-7 + 5e-5, 1, 1}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const OdDb3dSolidPtr pBox = WySolids::MakeBox(c.minimum, c.maximum);
    ASSERT_FALSE(pBox.isNull());
    const OdGeExtents3d box = extentsOf(pBox);
    DbTest::expectNear(box.minPoint(), c.boxMin, 1e-9);
    DbTest::expectNear(box.maxPoint(), c.boxMax, 1e-9);
    // The expected volume comes from the adjusted corners: the flat box has 10 x 5 x 1e-4 = 0.005,
    // not 0.
    const OdGeVector3d sides = c.boxMax - c.boxMin;
    // The tolerance is absolute for small boxes and grows with large ones: about 1e-9 for the flat
    // box, about 1e-7 for the ordinary one of volume 100.
    EXPECT_NEAR(volumeOf(pBox), sides.x * sides.y * sides.z, 1e-9 * (1 + sides.x * sides.y * sides.z));
  }
  EXPECT_NEAR(volumeOf(WySolids::MakeBox({0, 0, 0}, {10, 5, 2})), primitiveVolume("box 10 5 2"), 1e-9);
  EXPECT_NEAR(volumeOf(WySolids::MakeBox({0, 0, 0}, {10, 5, 0})), primitiveVolume("flat box 10 5"), 1e-12);
}

TEST_F(SolidsPrimitives, BoxesRefused)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // The first two rows are inverted by 1e-5, twenty times the 5e-7 accepted above, so the limit
  // lies between the two. NaN needs its own row because every ordering comparison with it is
  // false.
  const OdGePoint3d refused[][2] = {
    {{0, 0, 0}, {-0.00001, 1, 1}},
    {{0, 0, 0}, {1, -0.00001, 1}},
    {{0, 0, 0}, {1, 1, -2}},
    {{nan, 0, 0}, {1, 1, 1}},
    {{0, 0, 0}, {1, inf, 1}},
  };
  for (const auto& corners : refused)
    EXPECT_TRUE(WySolids::MakeBox(corners[0], corners[1]).isNull()) << corners[1].x << " " << corners[1].y;
}

TEST_F(SolidsPrimitives, CylindersPipesSpheresAndPrisms)
{
  struct Case
  {
    const char* oracle;
    // Built while the table is initialised, so all the solids exist before the first check runs.
    OdDb3dSolidPtr solid;
    OdGePoint3d centroid;
  };
  // Of unit length, since 1 + 4 + 4 = 9, so multiplying it by a height gives a distance along the
  // axis.
  const OdGeVector3d slanted = OdGeVector3d(1, 2, 2) / 3.0;
  // The given point is the centre of the base, so the centroid lies half the height along the
  // axis: the first cylinder starts at z = 1 with height 5 and has its centroid at 1 + 2.5 = 3.5.
  // The sphere's point is its centre.
  const Case cases[] = {
    {"cylinder r2 h5", WySolids::MakeCylinder({1, 1, 1}, OdGeVector3d::kZAxis, 2, 5), {1, 1, 3.5}},
    {"cylinder r1/2 h3", WySolids::MakeCylinder({0, 0, 0}, slanted, 0.5, 3), OdGePoint3d::kOrigin + slanted * 1.5},
    {"pipe R3 r1 h4", WySolids::MakePipe({0, 0, 0}, OdGeVector3d::kXAxis, 3, 1, 4), {2, 0, 0}},
    {"pipe R2 r19/10 h1", WySolids::MakePipe({5, 0, 0}, slanted, 2, 1.9, 1), OdGePoint3d(5, 0, 0) + slanted * 0.5},
    {"sphere r3", WySolids::MakeSphere({-1, 2, 4}, 3), {-1, 2, 4}},
    {"ngon 3 R2 h1", WySolids::MakeNgon({0, 0, 0}, OdGeVector3d::kZAxis, 2, 1, 3), {0, 0, 0.5}},
    {"ngon 4 R1 h2", WySolids::MakeNgon({0, 0, 0}, OdGeVector3d::kZAxis, 1, 2, 4), {0, 0, 1}},
    {"ngon 6 R3 h1/2", WySolids::MakeNgon({2, 2, 2}, slanted, 3, 0.5, 6), OdGePoint3d(2, 2, 2) + slanted * 0.25},
    {"ngon 17 R1 h1", WySolids::MakeNgon({0, 0, 0}, OdGeVector3d::kYAxis, 1, 1, 17), {0, 0.5, 0}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.oracle);
    ASSERT_FALSE(c.solid.isNull());
    double volume = 0.0, moments[3], products[3], principal[3], radii[3];
    OdGePoint3d centroid;
    OdGeVector3d axes[3];
    OdGeExtents3d extents;
    // The call fills all these outputs together; the volume and the centroid are the ones checked.
    ASSERT_EQ(c.solid->getMassProp(volume, centroid, moments, products, principal, axes, radii, extents), eOk);
    // A relative tolerance, as the volumes range from below 1 to above 100.
    EXPECT_NEAR(volume, primitiveVolume(c.oracle), 1e-7 * primitiveVolume(c.oracle));
    // A regular prism's centroid lies on its axis only when the corners
    // stand evenly about it.
    DbTest::expectNear(centroid, c.centroid, 1e-6);
  }
}

TEST_F(SolidsPrimitives, TheSquarePrismHasItsCornersOnTheFrameAxes)
{
  // The radius reaches to the corners and not to the middle of the sides, so radius 1 puts a
  // corner at (1, 0).
  const OdDb3dSolidPtr pPrism = WySolids::MakeNgon({0, 0, 0}, OdGeVector3d::kZAxis, 1, 2, 4);
  ASSERT_FALSE(pPrism.isNull());
  const std::vector<OdGePoint3d> points = vertexPoints(pPrism);
  // Four corners on two levels. With the count fixed at 8, finding the eight different points
  // below leaves no room for an extra vertex.
  EXPECT_EQ(points.size(), 8u);
  for (const double z : {0.0, 2.0})
    for (const OdGePoint3d& corner :
         {OdGePoint3d(1, 0, z), OdGePoint3d(0, 1, z), OdGePoint3d(-1, 0, z), OdGePoint3d(0, -1, z)})
      EXPECT_TRUE(hasPoint(points, corner)) << corner.x << " " << corner.y << " " << corner.z;
}

TEST_F(SolidsPrimitives, PrimitivesRefused)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const OdGeVector3d z = OdGeVector3d::kZAxis;
  const OdGePoint3d o = OdGePoint3d::kOrigin;
  // Each row spoils one argument and keeps the others usable, so a solid that is built points to
  // the check concerned. An inner radius of 0 is refused too; it does not turn the pipe into a
  // cylinder.
  const std::pair<const char*, OdDb3dSolidPtr> refused[] = {
    {"two sides", WySolids::MakeNgon(o, z, 1, 1, 2)},
    {"prism radius 1e-6", WySolids::MakeNgon(o, z, 1e-6, 1, 5)},
    {"prism height 1e-6", WySolids::MakeNgon(o, z, 1, 1e-6, 5)},
    {"prism NaN radius", WySolids::MakeNgon(o, z, nan, 1, 5)},
    {"inner radius equal to the outer", WySolids::MakePipe(o, z, 2, 2, 1)},
    {"inner radius beyond the outer", WySolids::MakePipe(o, z, 2, 3, 1)},
    {"inner radius 0", WySolids::MakePipe(o, z, 2, 0, 1)},
    {"inner radius negative", WySolids::MakePipe(o, z, 2, -1, 1)},
    {"pipe height 0", WySolids::MakePipe(o, z, 2, 1, 0)},
    {"cylinder radius 0", WySolids::MakeCylinder(o, z, 0, 1)},
    {"cylinder zero axis", WySolids::MakeCylinder(o, OdGeVector3d(), 1, 1)},
    {"cylinder NaN base", WySolids::MakeCylinder({nan, 0, 0}, z, 1, 1)},
    {"sphere radius -1", WySolids::MakeSphere(o, -1)},
    {"sphere NaN centre", WySolids::MakeSphere({0, nan, 0}, 1)},
  };
  for (const auto& c : refused)
    EXPECT_TRUE(c.second.isNull()) << c.first;
}

TEST_F(SolidsPrimitives, RegionExtrusionFollowsTheRegionWhateverTheDirection)
{
  const OdDbRegionPtr pRegion = regionOf(OdRxObjectPtr(rectangle(0, 0, 10, 10)));
  // The direction changes nothing here: along +Z, -Z and even +X, which lies in the region's
  // plane, the solid has the same volume and reaches up to z = 5.
  for (const OdGeVector3d& direction : {OdGeVector3d::kZAxis, -OdGeVector3d::kZAxis, OdGeVector3d::kXAxis})
  {
    // Starts as an error so that eOk proves the function wrote it; the null region below starts
    // from eOk for the same reason.
    OdResult result = eNotApplicable;
    const OdDb3dSolidPtr pSolid = WySolids::extrudeRegion(pRegion, 5, direction, 0, result);
    EXPECT_EQ(result, eOk);
    ASSERT_FALSE(pSolid.isNull());
    EXPECT_NEAR(volumeOf(pSolid), expectedVolume("square 10 by 5"), 1e-9);
    const OdGeExtents3d box = extentsOf(pSolid);
    EXPECT_NEAR(box.maxPoint().z, 5, 1e-9);
  }
  OdResult result = eOk;
  const OdDb3dSolidPtr pEmpty = WySolids::extrudeRegion(OdDbRegionPtr(), 5, OdGeVector3d::kZAxis, 0, result);
  // A null region still gives a non-null pointer, so callers have to look at result and cannot
  // rely on isNull().
  EXPECT_FALSE(pEmpty.isNull());
  EXPECT_EQ(result, eNotApplicable);
}

TEST_F(SolidsPrimitives, FaceOffsets)
{
  OdDb3dSolidPtr pBox = WySolids::MakeBox({0, 0, 0}, {10, 5, 2});
  OdArray<OdDbSubentId> none;
  EXPECT_EQ(WySolids::offsetFaces(pBox, none, 1), eNotApplicable);
  EXPECT_EQ(WySolids::offsetFaces(OdDb3dSolidPtr(), none, 1), eNotApplicable);
  // The refused calls must leave the box at 10 x 5 x 2 = 100, because the offset below starts from
  // it.
  EXPECT_NEAR(volumeOf(pBox), 100, 1e-9);
  // The face whose normal is +Z, moved out by 1: 10 x 5 x 3.
  std::vector<OdDbSubentId> faces;
  WySolids::getFaces(pBox, faces);
  OdArray<OdDbSubentId> top;
  // The face is found by its normal, so the test does not depend on how the modeler numbers the
  // faces.
  for (const OdDbSubentId& face : faces)
  {
    int kind = 0;
    OdGePoint3d point;
    OdGeVector3d normal;
    // Codirectional and not merely parallel: the bottom face, with its normal along -Z, must stay
    // out, or the offset would move both faces.
    if (GetWyOstrelModelerExtension()->GetFacePointAndNormal(pBox, face, kind, point, normal) &&
        normal.isCodirectionalTo(OdGeVector3d::kZAxis))
      top.append(face);
  }
  ASSERT_EQ(top.size(), 1u);
  EXPECT_EQ(WySolids::offsetFaces(pBox, top, 1), eOk);
  EXPECT_NEAR(volumeOf(pBox), 150, 1e-7);
}

TEST_F(SolidsPrimitives, TheSolidsOfABlock)
{
  const OdDbDatabasePtr pDb = DbTest::newDatabase();
  const OdDbObjectId spaceId = pDb->getModelSpaceId();
  OdArray<OdDb3dSolidPtr> solids;
  // A leftover entry, to show that the list is emptied even when the block holds no solids.
  solids.append(OdDb3dSolidPtr());
  EXPECT_EQ(WySolids::getAllSolids(spaceId, solids), eOk);
  EXPECT_TRUE(solids.isEmpty());

  // An entity that is no solid, placed before the two solids, so that the search has something to
  // pass over.
  const OdDbLinePtr pLine = OdDbLine::createObject();
  const OdDbObjectId lineId = DbTest::appendToModelSpace(pDb.get(), pLine);
  const OdDbObjectId first = DbTest::appendToModelSpace(pDb.get(), WySolids::MakeBox({0, 0, 0}, {1, 1, 1}));
  const OdDbObjectId second = DbTest::appendToModelSpace(pDb.get(), WySolids::MakeSphere({5, 0, 0}, 1));
  EXPECT_EQ(WySolids::getAllSolids(spaceId, solids), eOk);
  // Two and not more: the list is refilled on each call, and the solids come in the order they
  // were appended.
  ASSERT_EQ(solids.size(), 2u);
  EXPECT_EQ(solids[0]->objectId(), first);
  EXPECT_EQ(solids[1]->objectId(), second);

  // An entity, a layer and a null id. The line comes first and meets the two solids found above,
  // so its refusal also shows the list being cleared.
  for (const OdDbObjectId& notABlock : {lineId, pDb->getLayerZeroId(), OdDbObjectId()})
  {
    EXPECT_EQ(WySolids::getAllSolids(notABlock, solids), eNotApplicable);
    EXPECT_TRUE(solids.isEmpty());
  }
}

TEST_F(SolidsPrimitives, TheRegionWallBuildsNothingAndSaysSo)
{
  const OdDbRegionPtr pRegion = regionOf(OdRxObjectPtr(rectangle(0, 0, 10, 10)));
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case
  {
    const char* name;
    OdDbRegionPtr region;
    double height, thickness;
    OdResult expected;
  };
  // The valid row gets eNotSupported and the bad ones eNotApplicable, so callers can tell wrong
  // arguments from a wall that is not built.
  const Case cases[] = {
    {"valid", pRegion, 3, 1, eNotSupported},
    {"null region", OdDbRegionPtr(), 3, 1, eNotApplicable},
    {"height 1e-11", pRegion, 1e-11, 1, eNotApplicable},
    {"thickness -1e-11", pRegion, 3, -1e-11, eNotApplicable},
    {"NaN height", pRegion, nan, 1, eNotApplicable},
  };
  for (const Case& c : cases)
  {
    // Starts with one box in the list, so an empty list afterwards shows that the function cleared
    // it, whichever result it returned.
    std::vector<OdDb3dSolidPtr> walls{WySolids::MakeBox({0, 0, 0}, {1, 1, 1})};
    EXPECT_EQ(WySolids::MakeWall(c.region, OdGePlane(), c.height, OdGeVector3d::kZAxis, c.thickness, 0, false, walls),
              c.expected)
      << c.name;
    EXPECT_TRUE(walls.empty()) << c.name;
  }
}
