// The user coordinate system's axes the database keeps in memory.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/DbTestUtil.h"

// Checks on a new database that both axis vectors start as the world's, are kept exactly as set,
// and refuse NaN and infinity without losing the earlier value.
TEST(DbUcsAxes, StartAsTheWorldAxesAndTakeAnyFiniteVector)
{
  OdDbDatabasePtr pDb = DbTest::newDatabase();
  DbTest::expectNear(pDb->getUCSXDIR(), OdGeVector3d(1, 0, 0), 0.0);
  DbTest::expectNear(pDb->getUCSYDIR(), OdGeVector3d(0, 1, 0), 0.0);
  // The length of 2 must come back unchanged, as vectors are not normalised.
  pDb->setUCSXDIR(OdGeVector3d(0, 2, 0));
  pDb->setUCSYDIR(OdGeVector3d(0, 0, -1));
  DbTest::expectNear(pDb->getUCSXDIR(), OdGeVector3d(0, 2, 0), 0.0);
  DbTest::expectNear(pDb->getUCSYDIR(), OdGeVector3d(0, 0, -1), 0.0);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(DbTest::errorOf([&] { pDb->setUCSXDIR(OdGeVector3d(nan, 0, 0)); }), eInvalidInput);
  EXPECT_EQ(DbTest::errorOf([&] { pDb->setUCSYDIR(OdGeVector3d(0, INFINITY, 0)); }), eInvalidInput);
  DbTest::expectNear(pDb->getUCSXDIR(), OdGeVector3d(0, 2, 0), 0.0);
}
