// 3D solids as a class and through DXF: the solids ezdxf wrote
// (tests/sdk/oracles/solid_oracle.py, data/dxf/solids_r2000.dxf) keep another
// modeler's body as read and come back group for group, and a body of this
// modeler's BRep text is read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/entities/Db3dSolid.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbCurve.h"
#include "db/entities/DbRegion.h"
#include "support/DbTestUtil.h"
#include "support/DxfTestUtil.h"

namespace
{
// Walks model space in its own order and skips what does not cast to a solid. The tests index the
// result, so they rely on that order.
std::vector<OdDb3dSolidPtr> solidsOf(OdDbDatabase* pDb)
{
  std::vector<OdDb3dSolidPtr> solids;
  for (OdDbObjectIteratorPtr pIt = DbTest::modelSpace(pDb, OdDb::kForRead)->newIterator(); !pIt->done();
       pIt->step())
    if (const OdDb3dSolidPtr pSolid = OdDb3dSolid::cast(pIt->entity().get()))
      solids.push_back(pSolid);
  return solids;
}

TEST(Db3dSolid, IsAnEntityOfItsOwnClass)
{
  const OdDb3dSolidPtr pSolid = OdDb3dSolid::createObject();
  EXPECT_EQ(OdDb3dSolid::desc()->name(), OdString(L"OdDb3dSolid"));
  EXPECT_EQ(OdDb3dSolid::desc()->dxfName(), OdString(L"3DSOLID"));
  EXPECT_EQ(OdDb3dSolid::desc()->myParent(), OdDbEntity::desc());
  EXPECT_TRUE(pSolid->isKindOf(OdDbEntity::desc()));
  EXPECT_FALSE(pSolid->isKindOf(OdDbCurve::desc()));
  EXPECT_FALSE(pSolid->isKindOf(OdDbRegion::desc()));
  // A new solid has no body of either kind, and its clone is just as empty.
  EXPECT_TRUE(pSolid->isNull());
  EXPECT_FALSE(pSolid->hasForeignBody());
  EXPECT_TRUE(OdDb3dSolid::cast(pSolid->clone())->isNull());
}

TEST(Db3dSolid, KeepsTheBodyOfAnotherModelerThroughDxf)
{
  const OdDbDatabasePtr pDb = DxfTest::load(DxfTest::fixtureBytes("solids_r2000.dxf"));
  const std::vector<OdDb3dSolidPtr> solids = solidsOf(pDb.get());
  // Must hold before the elements are indexed below.
  ASSERT_EQ(solids.size(), 2u);
  EXPECT_EQ(solids[0]->layer(), OdString(L"SOLIDS"));
  EXPECT_EQ(solids[0]->colorIndex(), 3);
  EXPECT_TRUE(solids[0]->hasForeignBody());
  // isNull() is true even with a foreign body present, so it does not prove that a solid carries
  // no data; hasForeignBody() tells this solid from the second one, which has neither.
  EXPECT_TRUE(solids[0]->isNull());
  EXPECT_FALSE(solids[1]->hasForeignBody());
  EXPECT_TRUE(solids[1]->isNull());
  DxfTest::expectRoundTrip("solids_r2000.dxf");
}

TEST(Db3dSolid, ReadsABodyOfThisModeler)
{
  // A region's record with this modeler's body, renamed to a solid.
  const OdDbDatabasePtr pSource = DbTest::newDatabase();
  const OdDbCirclePtr pCircle = OdDbCircle::createObject();
  pCircle->setRadius(2.0);
  OdRxObjectPtrArray curves, regions;
  // A circle is closed by itself, so this one curve is enough to bound a region.
  curves.append(OdRxObjectPtr(pCircle));
  ASSERT_EQ(OdDbRegion::createFromCurves(curves, regions), eOk);
  DbTest::appendToModelSpace(pSource.get(), OdDbRegionPtr(regions[0]));
  std::string dxf = odDbWriteDxf(*pSource, OdDb::vAC15);
  // The line feeds on both sides make this match a whole line, not a part of a longer word.
  const std::size_t at = dxf.find("\nREGION\n");
  ASSERT_NE(at, std::string::npos);
  // Starts one past the line feed and replaces the six letters of REGION; the line feed after them
  // stays, so the group structure is unchanged.
  dxf.replace(at + 1, 6, "3DSOLID");

  const OdDbDatabasePtr pDb = DxfTest::load(dxf);
  const std::vector<OdDb3dSolidPtr> solids = solidsOf(pDb.get());
  ASSERT_EQ(solids.size(), 1u);
  // The opposite of the foreign case: the body was read into this modeler, so the solid is not
  // null and holds nothing foreign.
  EXPECT_FALSE(solids[0]->isNull());
  EXPECT_FALSE(solids[0]->hasForeignBody());
  // Compared with the edited text, so the writer has to give the solid the same groups it gave the
  // region, apart from the name.
  DxfTest::expectSameGroups(dxf, odDbWriteDxf(*pDb, OdDb::vAC15), "solid of this modeler");
}
} // namespace
