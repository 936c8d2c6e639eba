// 3D faces: corners, hidden edges, the plane they lie in, and DXF.
#include <gtest/gtest.h>

#include <string>

#include "db/dxf/DbDxfIo.h"
#include "db/entities/DbFace.h"
#include "ge/GeMatrix3d.h"
#include "ge/GePlane.h"
#include "support/DbTestUtil.h"

namespace
{
// Builds faces from four corners and checks access by index, the plane found for them and what DXF
// keeps. faceOf sets corners 0 to 3 in order; a refused corner is reported but the face is still
// returned. The table of corner sets drives the plane test, and its twisted row also supplies the
// face that is written, read and written again.
OdDbFacePtr faceOf(const OdGePoint3d (&corners)[4])
{
  const OdDbFacePtr pFace = OdDbFace::createObject();
  for (OdUInt16 i = 0; i < 4; ++i)
    EXPECT_EQ(pFace->setVertexAt(i, corners[i]), eOk);
  return pFace;
}

struct PlaneCase
{
  const char* name;
  OdGePoint3d corners[4];
  OdDb::Planarity planarity;
  OdGeVector3d normal; // up to its sign; zero when not checked
};

// The DXF test picks the twisted face as kPlanes[3], so a row inserted before it changes what that
// test writes. Its corner (1, 1, 1) stands 1 above the plane z = 0 that holds the other three.
const PlaneCase kPlanes[] = {
  {"square", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, OdDb::kPlanar, OdGeVector3d::kZAxis},
  {"triangle", {{0, 0, 1}, {1, 0, 1}, {0, 0, 2}, {0, 0, 2}}, OdDb::kPlanar, OdGeVector3d::kYAxis},
  // The diagonals run parallel, the corners still span a plane.
  {"parallel diagonals", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {2, 1, 0}}, OdDb::kPlanar, OdGeVector3d::kZAxis},
  {"twisted", {{0, 0, 0}, {1, 0, 0}, {1, 1, 1}, {0, 1, 0}}, OdDb::kNonPlanar, OdGeVector3d()},
  {"on a line", {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}}, OdDb::kLinear, OdGeVector3d()},
  {"a point", {{1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}}, OdDb::kLinear, OdGeVector3d::kZAxis},
};
} // namespace

TEST(DbFaceTest, CornersAndEdgesAreKeptByIndex)
{
  const OdDbFacePtr pFace = OdDbFace::createObject();
  OdGePoint3d corner(7, 7, 7);
  EXPECT_EQ(pFace->getVertexAt(4, corner), eInvalidIndex);
  // A refused index leaves the output argument alone; 7 is used because a new face's corners are
  // at the origin.
  EXPECT_EQ(corner, OdGePoint3d(7, 7, 7));
  EXPECT_EQ(pFace->getVertexAt(3, corner), eOk);
  EXPECT_EQ(corner, OdGePoint3d::kOrigin);
  bool visible = false;
  EXPECT_EQ(pFace->isEdgeVisibleAt(2, visible), eOk);
  EXPECT_TRUE(visible);
  EXPECT_EQ(pFace->makeEdgeInvisibleAt(2), eOk);
  pFace->isEdgeVisibleAt(2, visible);
  EXPECT_FALSE(visible);
  EXPECT_EQ(pFace->makeEdgeInvisibleAt(4), eInvalidIndex);
  EXPECT_EQ(pFace->setVertexAt(1, OdGePoint3d(1, 0, 0)), eOk);
  // The shift of 5 along z takes corner 1 from (1, 0, 0) to (1, 0, 5).
  EXPECT_EQ(pFace->transformBy(OdGeMatrix3d::translation(OdGeVector3d(0, 0, 5))), eOk);
  pFace->getVertexAt(1, corner);
  EXPECT_EQ(corner, OdGePoint3d(1, 0, 5));
}

TEST(DbFaceTest, ThePlaneSaysHowTheCornersLie)
{
  for (const PlaneCase& c : kPlanes)
  {
    SCOPED_TRACE(c.name);
    OdGePlane plane;
    OdDb::Planarity planarity = OdDb::kNonPlanar;
    // The call succeeds for twisted and collinear corners too, so a caller has to read the
    // planarity before relying on the plane.
    ASSERT_EQ(faceOf(c.corners)->getPlane(plane, planarity), eOk);
    EXPECT_EQ(planarity, c.planarity);
    if (!c.normal.isZeroLength())
    {
      // isParallelTo also accepts the opposite direction, so the order of the corners does not
      // matter here.
      EXPECT_TRUE(plane.normal().isParallelTo(c.normal));
    }
    // Even for corners on a line or in one point the plane must pass through them; only a twisted
    // face has no such plane.
    for (const OdGePoint3d& corner : c.corners)
      if (planarity != OdDb::kNonPlanar)
      {
        EXPECT_NEAR(plane.signedDistanceTo(corner), 0.0, 1e-12);
      }
  }
}

TEST(DbFaceTest, DxfKeepsCornersAndHiddenEdges)
{
  const OdDbDatabasePtr pDb = DbTest::newDatabase();
  const OdDbFacePtr pFace = faceOf(kPlanes[3].corners);
  pFace->makeEdgeInvisibleAt(0);
  pFace->makeEdgeInvisibleAt(3);
  DbTest::appendToModelSpace(pDb.get(), pFace);
  const std::string dxf = odDbWriteDxf(*pDb, OdDb::vAC15);
  EXPECT_NE(dxf.find("3DFACE\n"), std::string::npos);
  EXPECT_NE(dxf.find("AcDbFace\n 10\n0.0\n"), std::string::npos);
  // Group 70 has one bit for each hidden edge: edge 0 gives 1 and edge 3 gives 8, together 9.
  EXPECT_NE(dxf.find(" 70\n9\n"), std::string::npos);
  const OdDbDatabasePtr pAgain = odDbReadDxf(dxf.data(), dxf.size());
  OdDbFacePtr pRead;
  for (OdDbObjectIteratorPtr pIt = DbTest::modelSpace(pAgain.get(), OdDb::kForRead)->newIterator(); !pIt->done();
       pIt->step())
    if (pRead.isNull())
      pRead = OdDbFace::cast(pIt->entity());
  ASSERT_FALSE(pRead.isNull());
  for (OdUInt16 i = 0; i < 4; ++i)
  {
    OdGePoint3d corner;
    // Starting from true means that edges 0 and 3 read as hidden only if the call says so.
    bool visible = true;
    pRead->getVertexAt(i, corner);
    pRead->isEdgeVisibleAt(i, visible);
    EXPECT_EQ(corner, kPlanes[3].corners[i]);
    EXPECT_EQ(visible, i == 1 || i == 2);
  }
  // The second write must match the first character for character, which also covers everything
  // outside the face.
  EXPECT_EQ(odDbWriteDxf(*pAgain, OdDb::vAC15), dxf);
}
