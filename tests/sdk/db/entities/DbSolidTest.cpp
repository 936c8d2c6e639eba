// 2D solids: the SOLIDs ezdxf 0.18.1 wrote into data/dxf/solids2d_r2000.dxf
// load with the world corners ezdxf's OCS gives them (data/text/solids2d.txt,
// tests/sdk/oracles/solid2d_oracle.py), and the file comes back group for
// group.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "db/entities/DbSolid.h"
#include "ge/GeMatrix3d.h"
#include "ge/GePlane.h"
#include "support/DbTestUtil.h"
#include "support/DxfTestUtil.h"
#include "support/ModelSpaceEntities.h"
#include "support/OracleTable.h"

namespace
{
const char kFixture[] = "solids2d_r2000.dxf";

std::vector<OdDbSolidPtr> solidsOf(OdDbDatabase* pDb)
{
  return modelSpaceEntitiesOf<OdDbSolid>(*pDb);
}

OdGePoint3d cornerOf(const OdDbSolid& solid, OdUInt16 index)
{
  OdGePoint3d corner;
  EXPECT_EQ(solid.getPointAt(index, corner), eOk);
  return corner;
}

TEST(DbSolid, LoadWithTheCornersEzdxfGives)
{
  const OdDbDatabasePtr pDb = DxfTest::load(DxfTest::fixtureBytes(kFixture));
  const std::vector<OdDbSolidPtr> solids = solidsOf(pDb.get());
  const std::vector<OracleRecord> rows = oracleRecords("solids2d.txt");
  ASSERT_EQ(solids.size(), rows.size());
  for (std::size_t k = 0; k < rows.size(); ++k)
  {
    const OracleRecord& row = rows[k];
    const OdDbSolid& solid = *solids[k];
    SCOPED_TRACE(row.text(0));
    EXPECT_EQ(solid.getDbHandle().ascii(), OdString(row.text(0).c_str(), CP_UTF_8));
    EXPECT_EQ(solid.thickness(), row.number(1));
    DbTest::expectNear(solid.normal(), OdGeVector3d(row.number(2), row.number(3), row.number(4)), 1e-15);
    for (OdUInt16 i = 0; i < 4; ++i)
      DbTest::expectNear(cornerOf(solid, i),
                         OdGePoint3d(row.number(5 + 3 * i), row.number(6 + 3 * i), row.number(7 + 3 * i)), 1e-12);
  }
  EXPECT_EQ(solids[1]->layer(), OdString(L"FILLS"));
  DxfTest::expectRoundTrip(kFixture);
}

// A record without the fourth corner is a triangle: its fourth corner is
// its third, and it is written with all four.
TEST(DbSolid, RecordWithoutFourthCornerIsATriangle)
{
  std::string text = DxfTest::fixtureBytes(kFixture);
  const std::string fourth = " 13\n0.0\n 23\n5.0\n 33\n0.0\n";
  const std::size_t at = text.find(fourth);
  ASSERT_NE(at, std::string::npos);
  text.erase(at, fourth.size());
  const OdDbDatabasePtr pDb = DxfTest::load(text);
  const OdDbSolidPtr pTriangle = solidsOf(pDb.get()).front();
  EXPECT_EQ(cornerOf(*pTriangle, 3), OdGePoint3d(0, 5, 0));
  EXPECT_EQ(cornerOf(*pTriangle, 2), OdGePoint3d(0, 5, 0));
  const std::string written = odDbWriteDxf(*pDb, pDb->originalFileVersion());
  EXPECT_NE(written.find(fourth), std::string::npos);
}

// Corners out of range or not finite are refused and change nothing; the
// matrix moves corners and extrusion, and scales the thickness with it.
TEST(DbSolid, CornersThicknessAndNormal)
{
  const OdDbSolidPtr pSolid = OdDbSolid::createObject();
  const OdGePoint3d corners[4] = {{0, 0, 0}, {10, 0, 0}, {0, 5, 0}, {10, 5, 0}};
  for (OdUInt16 i = 0; i < 4; ++i)
    ASSERT_EQ(pSolid->setPointAt(i, corners[i]), eOk);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(pSolid->setPointAt(4, OdGePoint3d(1, 1, 1)), eInvalidIndex);
  EXPECT_EQ(pSolid->setPointAt(1, OdGePoint3d(nan, 0, 0)), eInvalidInput);
  OdGePoint3d untouched(7, 7, 7);
  EXPECT_EQ(pSolid->getPointAt(4, untouched), eInvalidIndex);
  EXPECT_EQ(untouched, OdGePoint3d(7, 7, 7));
  EXPECT_EQ(cornerOf(*pSolid, 1), corners[1]);
  EXPECT_EQ(errorOf([&] { pSolid->setThickness(nan); }), eInvalidInput);
  EXPECT_THROW(pSolid->setNormal(OdGeVector3d()), OdError);
  EXPECT_EQ(pSolid->normal(), OdGeVector3d::kZAxis);
  pSolid->setThickness(2.0);

  // A quarter turn about X and a scale of 3: (x, y, z) -> (3x, -3z, 3y).
  ASSERT_EQ(pSolid->transformBy(OdGeMatrix3d::rotation(M_PI / 2, OdGeVector3d::kXAxis) * OdGeMatrix3d::scaling(3.0)),
            eOk);
  for (OdUInt16 i = 0; i < 4; ++i)
    DbTest::expectNear(cornerOf(*pSolid, i), OdGePoint3d(3 * corners[i].x, 0, 3 * corners[i].y), 1e-14);
  DbTest::expectNear(pSolid->normal(), OdGeVector3d(0, -1, 0), 1e-15);
  EXPECT_DOUBLE_EQ(pSolid->thickness(), 6.0);
  OdGePlane plane;
  OdDb::Planarity planarity = OdDb::kNonPlanar;
  ASSERT_EQ(pSolid->getPlane(plane, planarity), eOk);
  EXPECT_EQ(planarity, OdDb::kPlanar);
  EXPECT_NEAR(std::fabs(plane.normal().y), 1.0, 1e-15);
  EXPECT_EQ(pSolid->transformBy(OdGeMatrix3d::scaling(0.0)), eInvalidInput);
  EXPECT_DOUBLE_EQ(pSolid->thickness(), 6.0);
}
} // namespace
