// Circles and arcs off the XY plane: DXF gives their centres in the normal's
// own plane (OCS), the database holds them in world coordinates. The
// drawing is data/dxf/curved_pairs_r2000.dxf; the world centres are ezdxf's
// OCS.to_wcs of the file's values.
#include <gtest/gtest.h>

#include "db/DbArc.h"
#include "db/DbCircle.h"
#include "db/DbDatabase.h"
#include "support/DbTestUtil.h"
#include "support/DxfTestUtil.h"

namespace
{
const char* const kDrawing = "curved_pairs_r2000.dxf";
const OdGeVector3d kNormal(0.2672612419124244, 0.5345224838248488, 0.8017837257372732);

struct Centre
{
  unsigned long long handle;
  OdGePoint3d world;
};

const Centre kCentres[] = {
  {0x20B, {-24.889399463026354, 31.17580613134967, -7.49852775085907}}, // ARC at OCS (36.204, -17.914, 4)
  {0x22E, {-33.52144551246259, 12.453797711147345, 7.860159879087886}}, // CIRCLE at OCS (35.552, 7.786, 4)
};

OdGePoint3d centreOf(const OdDbObjectPtr& pObject)
{
  if (const OdDbArcPtr pArc = OdDbArc::cast(pObject); !pArc.isNull())
    return pArc->center();
  const OdDbCirclePtr pCircle = OdDbCircle::cast(pObject);
  EXPECT_FALSE(pCircle.isNull());
  return pCircle.isNull() ? OdGePoint3d() : pCircle->center();
}
} // namespace

TEST(DxfCircleFrame, CentresReadIntoWorldCoordinates)
{
  const OdDbDatabasePtr pDb = DxfTest::load(DxfTest::fixtureBytes(kDrawing));
  for (const Centre& c : kCentres)
  {
    const OdDbObjectPtr pObject = pDb->getOdDbObjectId(OdDbHandle(c.handle)).openObject();
    ASSERT_FALSE(pObject.isNull()) << c.handle;
    DbTest::expectNear(centreOf(pObject), c.world, 1e-12);
    // The centre lies in the plane at the file's elevation of 4.
    EXPECT_NEAR(kNormal.dotProduct(centreOf(pObject).asVector()), 4.0, 1e-12) << c.handle;
  }
}

TEST(DxfCircleFrame, CentresWrittenInTheirOwnPlane)
{
  DxfTest::expectRoundTrip(kDrawing);
}
