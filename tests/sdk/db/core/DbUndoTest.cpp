// Undo records of a database and the layer states that the
// layer-previous history keeps.
#include <gtest/gtest.h>

#include "db/objects/DbDictionary.h"
#include "db/objects/DbLayerState.h"
#include "db/tables/DbLayerTableRecord.h"
#include "db/entities/DbLine.h"
#include "db/tables/DbSymbolTable.h"
#include "support/DbTestUtil.h"

namespace
{
// Changes layers and lines of a new database and looks at them again by id after an undo or a
// restored layer state. Changes belong to the record begun last by startUndoRecord, so the undo
// tests build their starting state before the first record. addLayer gives the id of a new layer,
// and layerOf opens it anew for each change or check.
OdDbObjectId addLayer(OdDbDatabase* pDb, const wchar_t* name)
{
  const OdDbLayerTableRecordPtr pLayer = OdDbLayerTableRecord::createObject();
  pLayer->setName(name);
  return OdDbSymbolTablePtr(pDb->getLayerTableId().safeOpenObject(OdDb::kForWrite))->add(pLayer);
}

OdDbLayerTableRecordPtr layerOf(const OdDbObjectId& id, OdDb::OpenMode mode = OdDb::kForRead)
{
  return id.safeOpenObject(mode);
}
} // namespace

TEST(DbUndo, ARecordBringsBackWhatItsObjectsWere)
{
  const OdDbDatabasePtr pDb = DbTest::newDatabase();
  OdDbLinePtr pKept = OdDbLine::createObject();
  pKept->setEndPoint(OdGePoint3d(1, 0, 0));
  const OdDbObjectId keptId = DbTest::appendToModelSpace(pDb.get(), pKept);
  const OdDbObjectId erasedId = DbTest::appendToModelSpace(pDb.get(), OdDbLine::createObject());
  // Lets go of the test's pointer, so the line is reached through keptId from here on.
  pKept.release();
  EXPECT_FALSE(pDb->hasUndo());
  // With no record begun, undo refuses instead of quietly doing nothing.
  EXPECT_EQ(DbTest::errorOf([&] { pDb->undo(); }), eNotApplicable);

  pDb->startUndoRecord();
  {
    const OdDbLinePtr pLine = keptId.safeOpenObject(OdDb::kForWrite);
    // Two changes in one record: undo must go back to (1, 0, 0), from before the record, and not
    // to the (5, 5, 0) between them.
    pLine->setEndPoint(OdGePoint3d(5, 5, 0));
    pLine->setEndPoint(OdGePoint3d(7, 7, 0));
  }
  erasedId.safeOpenObject(OdDb::kForWrite)->erase();
  const OdDbObjectId addedId = DbTest::appendToModelSpace(pDb.get(), OdDbLine::createObject());
  // Opened for read, then for write: the state before the write counts.
  {
    const OdDbObjectPtr pModel = pDb->getModelSpaceId().safeOpenObject();
    pModel->upgradeOpen();
  }
  ASSERT_TRUE(pDb->hasUndo());
  pDb->undo();
  EXPECT_FALSE(pDb->hasUndo());

  DbTest::expectNear(OdDbLinePtr(keptId.safeOpenObject())->endPoint(), OdGePoint3d(1, 0, 0), 0.0);
  EXPECT_FALSE(erasedId.isErased());
  // The added line had no state before the record, so undoing leaves it erased.
  EXPECT_TRUE(addedId.isErased());
  // Three lines were appended in all; the kept one and the one no longer erased remain.
  int entities = 0;
  for (OdDbObjectIteratorPtr pIt = DbTest::modelSpace(pDb.get(), OdDb::kForRead)->newIterator(); !pIt->done();
       pIt->step())
    ++entities;
  EXPECT_EQ(entities, 2);
}

TEST(DbUndo, OnlyTheLastRecordIsUndone)
{
  const OdDbDatabasePtr pDb = DbTest::newDatabase();
  const OdDbObjectId layerId = addLayer(pDb.get(), L"walls");
  pDb->startUndoRecord();
  layerOf(layerId, OdDb::kForWrite)->setIsFrozen(true);
  // Freezing belongs to the first record and locking to the second, so one undo unlocks the layer
  // and leaves it frozen.
  pDb->startUndoRecord();
  layerOf(layerId, OdDb::kForWrite)->setIsLocked(true);
  pDb->undo();
  EXPECT_TRUE(layerOf(layerId)->isFrozen());
  EXPECT_FALSE(layerOf(layerId)->isLocked());
  pDb->undo();
  EXPECT_FALSE(layerOf(layerId)->isFrozen());
}

TEST(DbLayerStates, SaveRestoreAndRemove)
{
  const OdDbDatabasePtr pDb = DbTest::newDatabase();
  // The dictionary comes with the first save; until then the id is null and has answers false.
  EXPECT_TRUE(OdDbLayerState::dictionaryId(pDb.get()).isNull());
  EXPECT_FALSE(OdDbLayerState::has(pDb.get(), L"plan"));
  const OdDbObjectId walls = addLayer(pDb.get(), L"walls");
  const OdDbObjectId doors = addLayer(pDb.get(), L"doors");
  layerOf(walls, OdDb::kForWrite)->setIsFrozen(true);
  OdDbLayerState::save(pDb.get(), L"plan", OdDbLayerState::kAll | OdDbLayerState::kStateIsHidden);
  EXPECT_TRUE(OdDbLayerState::has(pDb.get(), L"PLAN"));
  EXPECT_EQ(OdDbLayerState::mask(pDb.get(), L"plan"), 0x87ff);
  EXPECT_FALSE(OdDbLayerState::dictionaryId(pDb.get()).isNull());

  // Both layers now differ from the saved state, in which walls was frozen and doors was neither
  // frozen nor locked.
  layerOf(walls, OdDb::kForWrite)->setIsFrozen(false);
  layerOf(doors, OdDb::kForWrite)->setIsFrozen(true);
  layerOf(doors, OdDb::kForWrite)->setIsLocked(true);
  // Only the frozen setting: the lock stays.
  OdDbLayerState::restore(pDb.get(), L"plan", OdDbLayerState::kUndefDoNothing, OdDbLayerState::kFrozen);
  EXPECT_TRUE(layerOf(walls)->isFrozen());
  EXPECT_FALSE(layerOf(doors)->isFrozen());
  EXPECT_TRUE(layerOf(doors)->isLocked());
  // Without a mask of its own the call brings back the lock setting too.
  OdDbLayerState::restore(pDb.get(), L"plan");
  EXPECT_FALSE(layerOf(doors)->isLocked());

  OdDbLayerState::remove(pDb.get(), L"plan");
  EXPECT_FALSE(OdDbLayerState::has(pDb.get(), L"plan"));
  // The plus turns each lambda into a plain function pointer, which gives the three one common
  // type for the list.
  for (auto call : {+[](OdDbDatabase* db) { OdDbLayerState::remove(db, L"plan"); },
                    +[](OdDbDatabase* db) { OdDbLayerState::restore(db, L"plan"); },
                    +[](OdDbDatabase* db) { OdDbLayerState::mask(db, L"plan"); }})
    EXPECT_EQ(DbTest::errorOf([&] { call(pDb.get()); }), eKeyNotFound);
  EXPECT_EQ(DbTest::errorOf([&] { OdDbLayerState::save(pDb.get(), L"", 1); }), eInvalidInput);
}
