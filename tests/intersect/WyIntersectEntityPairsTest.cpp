// Pairs of lines and straight-edged polylines (lightweight open and closed,
// 2D, 3D) that ezdxf drew, met through the entity-level intersection and
// compared with what Shapely (GEOS) found for the same vertices.
#include <gtest/gtest.h>

#include <QtCore/QStringList>

#include <vector>

#include "host/ObjectManagerHost.h"
#include "intersect/WyIntersectEntity.h"
#include "support/DxfTestUtil.h"
#include "support/ModelSpaceEntities.h"
#include "support/OracleLines.h"

namespace
{
const OdGeTol kLooseTol(1e-9, 1e-9);
} // namespace

TEST(WyIntersectEntityPairs, StraightEdgedPairsMeetWhereGeosFindsThem)
{
  // Polylines meet through their cached explosions.
  CWyObjectManagerHost host;
  const OdDbDatabasePtr pDb = DxfTest::load(DxfTest::fixtureBytes("entity_pairs_r2000.dxf"));
  const std::vector<OdDbEntityPtr> entities = modelSpaceEntities(*pDb);
  int pairs = 0;
  for (const QString& line : oracleLines("entity_pairs_shapely.txt"))
  {
    if (line.startsWith(QLatin1Char('#')))
      continue;
    const QStringList f = line.split(QLatin1Char(' '));
    const int k = f[0].toInt(), n = f[1].toInt();
    ASSERT_LT(std::size_t(2 * k + 1), entities.size());
    SCOPED_TRACE(k);
    OdGePoint3dArray points;
    int status = -1;
    const int result = WyIntersect::intersectWith(entities[2 * k].get(), entities[2 * k + 1].get(), 0,
                                                  OdDb::kOnBothOperands, points, kLooseTol, false, true, &status);
    EXPECT_EQ(result, n ? 0 : WyIntersect::kNothingAdded);
    ASSERT_EQ(int(points.size()), n);
    for (int i = 0; i < n; ++i)
    {
      const OdGePoint3d expected(f[2 + 2 * i].toDouble(), f[3 + 2 * i].toDouble(), 0.0);
      bool found = false;
      for (const OdGePoint3d& p : points)
        found = found || p.distanceTo(expected) <= 1e-9;
      EXPECT_TRUE(found) << expected.x << " " << expected.y;
    }
    ++pairs;
  }
  EXPECT_EQ(pairs, 120);
}
