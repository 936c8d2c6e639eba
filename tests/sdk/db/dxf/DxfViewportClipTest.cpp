// Viewports clipped by entities, as files keep them: the status flag 0x10000
// and the clip entity's handle (340), the clip entity naming the viewport
// among its reactors. data/dxf/viewport_clips_r2000.dxf is ezdxf's
// (tests/sdk/oracles/viewport_clip_oracle.py); the SDK's own file
// data/dxf/standin_viewport_clips_r2000.dxf is audited by ezdxf there.
#include <gtest/gtest.h>

#include <string>

#include "db/entities/Db2dPolyline.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbPolyline.h"
#include "db/entities/DbViewport.h"
#include "support/DbTestUtil.h"
#include "support/DxfTestUtil.h"

namespace
{
// Handles stay the same through a file while object ids belong to one database, so an id has to be
// looked up again in each database that is loaded.
OdDbObjectId idOf(OdDbDatabase& db, OdUInt64 handle)
{
  return db.getOdDbObjectId(OdDbHandle(handle));
}

bool isReactorOf(const OdDbObjectId& viewportId, const OdDbObjectId& entityId)
{
  const OdDbObjectPtr pEntity = entityId.safeOpenObject();
  return pEntity->getPersistentReactors().contains(viewportId);
}

// The viewports of ezdxf's file, by handle, with their clip entities.
struct ClipCase
{
  OdUInt64 viewport;
  OdInt16 number;
  OdUInt64 clip;
  // A pointer to desc, called only inside the test, so filling this static table asks for no class
  // descriptor during program start.
  OdRxClass* (*kind)();
  bool on;
};

// The polyline 0x31 clips both 0x38 and 0x3B, so it must hold two viewports as reactors. 0x3B has
// its clip switched off yet still names the entity.
const ClipCase kClips[] = {
  {0x38, 3, 0x31, &OdDbPolyline::desc, true},
  {0x39, 4, 0x32, &OdDbCircle::desc, true},
  {0x3A, 5, 0x33, &OdDb2dPolyline::desc, true},
  {0x3B, 6, 0x31, &OdDbPolyline::desc, false},
};

TEST(DxfViewportClip, ReadsTheClipsEzdxfWrote)
{
  const OdDbDatabasePtr pDb = DxfTest::load(DxfTest::fixtureBytes("viewport_clips_r2000.dxf"));
  for (const ClipCase& c : kClips)
  {
    const std::string what = "viewport " + std::to_string(c.number);
    const OdDbViewportPtr pViewport = OdDbViewport::cast(idOf(*pDb, c.viewport).openObject());
    // Stops the test here, since the lines below dereference the pointer; the cast gives null for
    // an object that is no viewport.
    ASSERT_FALSE(pViewport.isNull()) << what;
    EXPECT_EQ(pViewport->number(), c.number) << what;
    EXPECT_EQ(pViewport->isNonRectClipOn(), c.on) << what;
    // The switch and the raw status bit are read separately, so that neither can drift from the
    // other.
    EXPECT_EQ((pViewport->statusFlags() & 0x10000) != 0, c.on) << what;
    EXPECT_EQ(pViewport->nonRectClipEntityId(), idOf(*pDb, c.clip)) << what;
    const OdDbObjectPtr pClip = pViewport->nonRectClipEntityId().openObject();
    ASSERT_FALSE(pClip.isNull()) << what;
    EXPECT_EQ(pClip->isA(), c.kind()) << what;
    EXPECT_TRUE(isReactorOf(pViewport->objectId(), pClip->objectId())) << what;
  }
}

TEST(DxfViewportClip, FileComesBackGroupForGroup)
{
  DxfTest::expectRoundTrip("viewport_clips_r2000.dxf");
}

// The switch changes the flag alone; the entity stays named, in the file too.
TEST(DxfViewportClip, TheSwitchGoesThroughTheFile)
{
  const OdDbDatabasePtr pDb = DxfTest::load(DxfTest::fixtureBytes("viewport_clips_r2000.dxf"));
  const OdDbViewportPtr pOn = OdDbViewport::cast(idOf(*pDb, 0x38).openObject(OdDb::kForWrite));
  const OdDbViewportPtr pOff = OdDbViewport::cast(idOf(*pDb, 0x3B).openObject(OdDb::kForWrite));
  // Kept from before the switch, so that the comparison below shows bit 0x10000 cleared and the
  // other bits untouched.
  const OdInt32 before = pOn->statusFlags();
  pOn->setNonRectClipOff();
  EXPECT_FALSE(pOn->isNonRectClipOn());
  EXPECT_EQ(pOn->statusFlags(), before & ~0x10000);
  pOff->setNonRectClipOn();
  // Called twice on purpose: the call sets the state and does not toggle it, so the clip is still
  // on after the second one.
  pOff->setNonRectClipOn();
  EXPECT_TRUE(pOff->isNonRectClipOn());
  // Both viewports are still held open for write here, so the written text has to show their
  // changes without a close in between.
  const OdDbDatabasePtr pAgain = DxfTest::load(odDbWriteDxf(*pDb, pDb->originalFileVersion()));
  const OdDbViewportPtr pReadOn = OdDbViewport::cast(idOf(*pAgain, 0x38).openObject());
  const OdDbViewportPtr pReadOff = OdDbViewport::cast(idOf(*pAgain, 0x3B).openObject());
  EXPECT_FALSE(pReadOn->isNonRectClipOn());
  EXPECT_TRUE(pReadOff->isNonRectClipOn());
  // The expected ids come from pAgain, the database just read; ids of pDb would not compare equal.
  EXPECT_EQ(pReadOn->nonRectClipEntityId(), idOf(*pAgain, 0x31));
  EXPECT_EQ(pReadOff->nonRectClipEntityId(), idOf(*pAgain, 0x31));
}

// The paper space block is open for write only during this call; the id returned is what a clip or
// a lookup needs later.
OdDbObjectId appendToPaperSpace(OdDbDatabase& db, OdDbEntity* pEntity)
{
  const OdDbBlockTableRecordPtr pPaper = db.getPaperSpaceId().safeOpenObject(OdDb::kForWrite);
  return pPaper->appendOdDbEntity(pEntity);
}

// A clip set here writes the flag, the handle and the reactor, which the
// SDK and ezdxf read back.
TEST(DxfViewportClip, ClipsMadeHereEzdxfAudited)
{
  const OdDbDatabasePtr pDb = DbTest::newDatabase();
  const OdDbCirclePtr pCircle = OdDbCircle::createObject();
  pCircle->setCenter(OdGePoint3d(100, 50, 0));
  pCircle->setRadius(20);
  // The circle goes into the database first, because a viewport names its clip entity by object
  // id.
  const OdDbObjectId circleId = appendToPaperSpace(*pDb, pCircle);
  const OdDbViewportPtr pViewport = OdDbViewport::createObject();
  // The viewport spans x 80 to 120 and y 30 to 70, so the circle of radius 20 about the same
  // centre touches all four of its sides.
  pViewport->setCenterPoint(OdGePoint3d(100, 50, 0));
  pViewport->setWidth(40);
  pViewport->setHeight(40);
  const OdDbObjectId viewportId = appendToPaperSpace(*pDb, pViewport);
  // Set after the viewport has been appended, as the circle records the viewport's own id as its
  // reactor. Naming the entity and switching the clip on are two separate steps.
  pViewport->setNonRectClipEntityId(circleId);
  pViewport->setNonRectClipOn();
  const std::string text = odDbWriteDxf(*pDb, OdDb::vAC15);
  DxfTest::expectGolden("standin_viewport_clips_r2000.dxf", text);
  const OdDbDatabasePtr pAgain = DxfTest::load(text);
  const OdDbViewportPtr pRead = OdDbViewport::cast(idOf(*pAgain, OdUInt64(viewportId.getHandle())).openObject());
  ASSERT_FALSE(pRead.isNull());
  EXPECT_TRUE(pRead->isNonRectClipOn());
  // Handles are compared, not ids, because the two entities live in different databases.
  EXPECT_EQ(pRead->nonRectClipEntityId().getHandle(), circleId.getHandle());
  EXPECT_TRUE(isReactorOf(pRead->objectId(), pRead->nonRectClipEntityId()));
}
} // namespace
