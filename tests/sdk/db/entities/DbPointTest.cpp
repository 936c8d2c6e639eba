// Point entities: the POINTs ezdxf 0.18.1 wrote into data/dxf/points_r2000.dxf
// (tests/sdk/oracles/point_oracle.py prints what ezdxf reads back) load with
// that geometry and extended data, and the file comes back group for group.
#include <gtest/gtest.h>

#include <vector>

#include "db/entities/DbPoint.h"
#include "db/filer/ResBuf.h"
#include "ge/GeExtents3d.h"
#include "ge/GeMatrix3d.h"
#include "support/DbTestUtil.h"
#include "support/DxfTestUtil.h"

namespace
{
// Casts each model space entity and keeps those that are points. The result follows the iterator's
// order, so the test's indexes 0, 1 and 2 count points only and other entities do not shift them.
std::vector<OdDbPointPtr> pointsOf(OdDbDatabase* pDb)
{
  std::vector<OdDbPointPtr> points;
  for (OdDbObjectIteratorPtr pIter = DbTest::modelSpace(pDb, OdDb::kForRead)->newIterator(); !pIter->done();
       pIter->step())
    if (const OdDbPointPtr pPoint = OdDbPoint::cast(pIter->entity().get()))
      points.push_back(pPoint);
  return points;
}

TEST(DbPoints, LoadWhatEzdxfWrote)
{
  const OdDbDatabasePtr pDb = DxfTest::load(DxfTest::fixtureBytes("points_r2000.dxf"));
  const std::vector<OdDbPointPtr> points = pointsOf(pDb.get());
  ASSERT_EQ(points.size(), 3u);

  EXPECT_EQ(points[0]->layer(), OdString(L"DEFPOINTS"));
  EXPECT_EQ(points[0]->position(), OdGePoint3d(1, 2, 3));
  EXPECT_EQ(points[0]->normal(), OdGeVector3d::kZAxis);
  // The chain opens with the buffer for the application name, so the stored string is read from
  // the one after it.
  const OdResBufPtr pXData = points[0]->xData(L"WY_RP_XDATA");
  ASSERT_FALSE(pXData.isNull());
  ASSERT_FALSE(pXData->next().isNull());
  EXPECT_EQ(pXData->next()->getString(), OdString(L"inference"));

  EXPECT_EQ(points[1]->position(), OdGePoint3d(4, 5, 6));
  EXPECT_EQ(points[1]->thickness(), 2.5);
  EXPECT_EQ(points[1]->normal(), OdGeVector3d::kYAxis);
  // A point without data for this application gives a null pointer, not an empty chain.
  EXPECT_TRUE(points[1]->xData(L"WY_RP_XDATA").isNull());

  EXPECT_EQ(points[2]->layer(), OdString(L"defpts"));
  EXPECT_EQ(points[2]->position(), OdGePoint3d(-7, 0.5, 0));

  DxfTest::expectRoundTrip("points_r2000.dxf");
}

TEST(DbPoints, MoveWithTheMatrixAndBoxThemselves)
{
  const OdDbPointPtr pPoint = OdDbPoint::createObject();
  pPoint->setPosition(OdGePoint3d(1, 0, 0));
  pPoint->setThickness(2.0);
  // The scaling acts first: (1, 0, 0) becomes (3, 0, 0), which lies on the rotation axis and stays
  // there. The quarter turn takes the Z normal to (0, -1, 0), and the thickness grows with the
  // scale from 2 to 6.
  ASSERT_EQ(pPoint->transformBy(OdGeMatrix3d::rotation(M_PI / 2, OdGeVector3d::kXAxis) *
                                OdGeMatrix3d::scaling(3.0)),
            eOk);
  DbTest::expectNear(pPoint->position(), OdGePoint3d(3, 0, 0), 1e-15);
  DbTest::expectNear(pPoint->normal(), OdGeVector3d(0, -1, 0), 1e-15);
  EXPECT_DOUBLE_EQ(pPoint->thickness(), 6.0);
  OdGeExtents3d box;
  // The thickness of 6 adds nothing to the box, which is the position alone.
  ASSERT_EQ(pPoint->getGeomExtents(box), eOk);
  EXPECT_EQ(box.minPoint(), pPoint->position());
  EXPECT_EQ(box.maxPoint(), pPoint->position());
  // A zero vector has no direction, so it is refused by an exception.
  EXPECT_THROW(pPoint->setNormal(OdGeVector3d()), OdError);
}
} // namespace
