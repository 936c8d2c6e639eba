// The geometry harvester files what each appended path draws, flattened by
// the top view's plane, into a record of its own at the path's position;
// the records stay where they are while more are appended.
#include <gtest/gtest.h>

#include "db/entities/DbCircle.h"
#include "fm/FMProfile2D.h"
#include "host/FakeHost.h"
#include "host/FakeVectorizeDevice.h"
#include "host/FakeView.h"
#include "snap/WyGeometryHarvester.h"
#include "support/DbCurveBuilders.h"
#include "support/DbTestUtil.h"

namespace
{
// The sub-entity path classes are registered for this suite in
// WyOsnapPointNodeTest.cpp.
class WyGeometryHarvesterTest : public ::testing::Test
{
protected:
  WyGeometryHarvesterTest()
  {
    m_device.m_pDatabase = m_pDb.get();
    m_view.m_pDevice = &m_device;
    // The plane 3 units above the world's XY plane, shifted by (1, 2).
    m_worldToPlane.setToTranslation(OdGeVector3d(-1, -2, -3));
  }

  CWyDetailedSubentPath pathTo(const OdDbEntityPtr& pEntity) const
  {
    OdDbObjectIdArray chain;
    if (!pEntity.isNull())
      chain.append(DbTest::appendToModelSpace(m_pDb.get(), pEntity));
    CWySubentPathPtr pPath = OdRxObjectImpl<CWySubentPath>::createObject();
    pPath->set(OdDbFullSubentPath(chain, OdDbSubentId()), nullptr, nullptr, 0);
    return CWyDetailedSubentPath(pPath, CWySubentRxPathPtr());
  }

  CWyFakeHost m_host;
  CWyFakeView m_view;
  CWyFakeVectorizeDevice m_device;
  OdDbDatabasePtr m_pDb = DbTest::newDatabase();
  OdGeMatrix3d m_worldToPlane;
};

TEST_F(WyGeometryHarvesterTest, EachPathFillsItsOwnRecord)
{
  CWyGeometryHarvester harvester(&m_view, m_worldToPlane);
  harvester.Draw();
  EXPECT_TRUE(harvester.GetGeometries().empty());

  OdDbCirclePtr pCircle = OdDbCircle::createObject();
  pCircle->setCenter({5, 5, 0});
  pCircle->setRadius(1.0);
  harvester.Reserve(3);
  harvester.Append(pathTo(DbTest::line({0, 0, 0}, {4, 0, 0})));
  harvester.Append(pathTo(OdDbEntityPtr()));
  harvester.Append(pathTo(pCircle));
  const CWyObjectCtx::AecGeometry* pFirst = harvester.GetGeometries()[0].m_pGeometry;
  harvester.Draw();
  const std::vector<CWyObjectGeometryRef>& records = harvester.GetGeometries();
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].m_pGeometry, pFirst) << "records do not move";

  ASSERT_EQ(records[0].m_pGeometry->m_segments.size(), 1u);
  EXPECT_TRUE(records[0].m_pGeometry->m_contours.isEmpty());
  const FacetModeler::Segment2D& segment = records[0].m_pGeometry->m_segments[0];
  EXPECT_TRUE(segment.startPt().isEqualTo(OdGePoint2d(-1, -2)));
  EXPECT_TRUE(segment.endPt().isEqualTo(OdGePoint2d(3, -2)));

  EXPECT_TRUE(records[1].m_pGeometry->m_segments.isEmpty()) << "a path to nothing stays empty";
  EXPECT_TRUE(records[1].m_pGeometry->m_contours.isEmpty());

  ASSERT_EQ(records[2].m_pGeometry->m_contours.size(), 1u);
  EXPECT_NEAR(std::fabs(records[2].m_pGeometry->m_contours[0].signedArea()), 3.14159265358979323846, 1e-12);

  const OdGeMatrix3d toWorld = harvester.GetProjectionMatrix();
  EXPECT_TRUE((toWorld * OdGePoint3d(-1, -2, -3)).isEqualTo(OdGePoint3d::kOrigin));
}

TEST_F(WyGeometryHarvesterTest, ProfilesAndCapacity)
{
  CWyGeometryHarvester harvester(&m_view, m_worldToPlane);
  FacetModeler::Segment2D segment(OdGePoint2d(0, 0), OdGePoint2d(1, 0));
  harvester.processGeometry(segment);
  harvester.Reserve(4);
  EXPECT_EQ(harvester.Capacity(), 4u);
  harvester.Append(pathTo(OdDbEntityPtr()));
  FacetModeler::Profile2D profile;
  for (int k = 1; k <= 3; ++k)
  {
    FacetModeler::Contour2D contour;
    contour.appendVertex(OdGePoint2d(0, 0));
    contour.appendVertex(OdGePoint2d(k, 0));
    profile.push_back(contour);
  }
  harvester.processGeometry(profile);
  const CWyObjectCtx::AecGeometry& record = *harvester.GetGeometries()[0].m_pGeometry;
  ASSERT_EQ(record.m_contours.size(), 3u);
  for (unsigned k = 0; k < 3; ++k)
  {
    OdGePoint2d end;
    record.m_contours[k].getVertexAt(1, &end);
    EXPECT_EQ(end.x, k + 1.0) << "in the profile's order";
  }
  EXPECT_TRUE(record.m_segments.isEmpty()) << "with no record current nothing was kept";

  harvester.Clear();
  EXPECT_EQ(harvester.Size(), 0u);
  harvester.Append(pathTo(OdDbEntityPtr()));
  EXPECT_EQ(harvester.Capacity(), 4u);
  EXPECT_EQ(harvester.Size(), 1u);
  harvester.Reserve(2);
  EXPECT_EQ(harvester.Capacity(), 4u) << "room never shrinks";
}
} // namespace
