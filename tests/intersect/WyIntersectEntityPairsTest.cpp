// Pairs of lines and straight-edged polylines (lightweight open and closed,
// 2D, 3D) that ezdxf drew, met through the entity-level intersection and
// compared with what Shapely (GEOS) found for the same vertices.
#include <gtest/gtest.h>

#include <QtCore/QStringList>

#include <vector>

#include "db/entities/DbHatch.h"
#include "ge/GeCircArc2d.h"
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

// A hatch is no curve: it meets a line only through its decomposition, and
// then at its polyline loop's sides, the closing one among them; a hatch
// bounded by an edge loop is not decomposed and meets nothing. Neither raises
// an error.
TEST(WyIntersectEntityPairs, AHatchMeetsALineAtItsLoop)
{
  CWyObjectManagerHost host;
  OdDbHatchPtr pSquare = OdDbHatch::createObject();
  OdGePoint2dArray square;
  for (const OdGePoint2d& corner : {OdGePoint2d(4, -1), OdGePoint2d(6, -1), OdGePoint2d(6, 1), OdGePoint2d(4, 1)})
    square.append(corner);
  pSquare->appendLoop(OdDbHatch::kExternal, square, OdGeDoubleArray());
  const OdGeCircArc2d circle(OdGePoint2d(5, 0), 1.0);
  OdDbHatch::EdgeArray circleEdges;
  circleEdges.append(const_cast<OdGeCircArc2d*>(&circle));
  OdDbHatchPtr pRound = OdDbHatch::createObject();
  pRound->appendLoop(OdDbHatch::kExternal, circleEdges);
  const OdDbLinePtr pLine = DbTest::line({0, 0, 0}, {10, 0, 0});
  struct Case
  {
    const char* name;
    const OdDbHatchPtr& pHatch;
    bool decompose;
    std::vector<OdGePoint3d> expected;
  };
  const Case cases[] = {
    {"polyline loop, whole", pSquare, false, {}},
    {"polyline loop, decomposed", pSquare, true, {{4, 0, 0}, {6, 0, 0}}},
    {"edge loop, whole", pRound, false, {}},
    {"edge loop, decomposed", pRound, true, {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdGePoint3dArray points;
    int status = -1;
    const int answer = WyIntersect::intersectWith(pLine.get(), c.pHatch.get(), 0, OdDb::kOnBothOperands, points,
                                                  kLooseTol, false, c.decompose, &status);
    EXPECT_EQ(answer == WyIntersect::kNothingAdded, c.expected.empty()) << answer;
    ASSERT_EQ(points.size(), c.expected.size());
    for (const OdGePoint3d& e : c.expected)
      EXPECT_TRUE(std::any_of(points.begin(), points.end(), [&](const OdGePoint3d& p) { return p.isEqualTo(e); }))
        << e.x;
  }
}
