// Pairs of lines and straight-edged polylines (lightweight open and closed,
// 2D, 3D) that ezdxf drew, met through the entity-level intersection and
// compared with what Shapely (GEOS) found for the same vertices.
#include <gtest/gtest.h>

#include <QtCore/QStringList>

#include <vector>

#include "db/entities/DbHatch.h"
#include "host/ObjectManagerHost.h"
#include "intersect/WyIntersectEntity.h"
#include "support/DbCurveBuilders.h"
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

// An entity that is no curve and that nothing decomposes, a hatch, meets a
// line in neither form and raises no error.
TEST(WyIntersectEntityPairs, AHatchAndALineAddNothing)
{
  CWyObjectManagerHost host;
  OdDbHatchPtr pHatch = OdDbHatch::createObject();
  OdGePoint2dArray square;
  for (const OdGePoint2d& corner : {OdGePoint2d(4, -1), OdGePoint2d(6, -1), OdGePoint2d(6, 1), OdGePoint2d(4, 1)})
    square.append(corner);
  pHatch->appendLoop(OdDbHatch::kExternal, square, OdGeDoubleArray());
  const OdDbLinePtr pLine = DbTest::line({0, 0, 0}, {10, 0, 0});
  for (bool decompose : {false, true})
  {
    SCOPED_TRACE(decompose);
    OdGePoint3dArray points;
    int status = -1;
    EXPECT_EQ(WyIntersect::intersectWith(pLine.get(), pHatch.get(), 0, OdDb::kOnBothOperands, points, kLooseTol,
                                         false, decompose, &status),
              WyIntersect::kNothingAdded);
    EXPECT_TRUE(points.isEmpty());
  }
}
