// Tables (D-19, D-546): a block reference of their own kind whose placement
// gives the outline p0, p0 + h·v, p0 + h·v + w·d, p0 + w·d with v = d × n
// for rows from the top down and n × d from the bottom up.
#include <gtest/gtest.h>

#include <limits>

#include "db/entities/DbTable.h"
#include "support/DbTestUtil.h"

namespace
{
TEST(DbTable, PlacementGivesTheOutlineBothFlows)
{
  const OdDbTablePtr pTable = OdDbTable::createObject();
  EXPECT_TRUE(pTable->isKindOf(OdDbBlockReference::desc()));
  EXPECT_EQ(pTable->direction(), OdGeVector3d::kXAxis);
  EXPECT_EQ(pTable->flowDirection(), OdDbTable::kTtoB);
  EXPECT_EQ(pTable->height(), 0.0);
  pTable->setPosition(OdGePoint3d(1, 2, 0));
  pTable->setDirection(OdGeVector3d(3, 0, 0));
  pTable->setHeight(4.0);
  pTable->setWidth(10.0);
  struct Case
  {
    OdDbTable::FlowDirection flow;
    OdGePoint3d corners[4];
  };
  const Case cases[] = {
    {OdDbTable::kTtoB, {{1, 2, 0}, {1, -2, 0}, {11, -2, 0}, {11, 2, 0}}},
    {OdDbTable::kBtoT, {{1, 2, 0}, {1, 6, 0}, {11, 6, 0}, {11, 2, 0}}},
  };
  for (const Case& c : cases)
  {
    pTable->setFlowDirection(c.flow);
    const OdGeVector3d d = pTable->direction(), n = pTable->normal();
    const OdGeVector3d v = pTable->flowDirection() == OdDbTable::kTtoB ? d.crossProduct(n) : n.crossProduct(d);
    const OdGePoint3d p0 = pTable->position();
    const OdGePoint3d corners[4] = {p0, p0 + v * pTable->height(), p0 + v * pTable->height() + d * pTable->width(),
                                    p0 + d * pTable->width()};
    for (int i = 0; i < 4; ++i)
      DbTest::expectNear(corners[i], c.corners[i], 1e-15);
  }
}

TEST(DbTable, RefusedValuesChangeNothing)
{
  const OdDbTablePtr pTable = OdDbTable::createObject();
  pTable->setWidth(2.0);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(DbTest::errorOf([&] { pTable->setWidth(-1.0); }), eInvalidInput);
  EXPECT_EQ(DbTest::errorOf([&] { pTable->setHeight(nan); }), eInvalidInput);
  EXPECT_EQ(DbTest::errorOf([&] { pTable->setDirection(OdGeVector3d()); }), eInvalidInput);
  EXPECT_EQ(pTable->width(), 2.0);
  EXPECT_EQ(pTable->height(), 0.0);
  EXPECT_EQ(pTable->direction(), OdGeVector3d::kXAxis);
  const OdDbTablePtr pCopy = OdDbTable::createObject();
  pTable->setFlowDirection(OdDbTable::kBtoT);
  pCopy->copyFrom(pTable.get());
  EXPECT_EQ(pCopy->flowDirection(), OdDbTable::kBtoT);
  EXPECT_EQ(pCopy->width(), 2.0);
}
} // namespace
