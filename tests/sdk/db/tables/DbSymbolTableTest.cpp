#include <gtest/gtest.h>

#include <vector>

#include "db/entities/DbCircle.h"
#include "db/tables/DbDimStyleTableRecord.h"
#include "db/tables/DbLayerTableRecord.h"
#include "db/entities/DbLine.h"
#include "db/tables/DbLinetypeTableRecord.h"
#include "db/tables/DbRegAppTableRecord.h"
#include "db/tables/DbSymbolTable.h"
#include "db/tables/DbSymUtil.h"
#include "db/tables/DbTextStyleTableRecord.h"
#include "db/tables/DbUCSTableRecord.h"
#include "db/tables/DbViewTableRecord.h"
#include "db/tables/DbViewportTableRecord.h"
#include "support/DbTestUtil.h"

using DbTest::appendToModelSpace;
using DbTest::errorOf;
using DbTest::modelSpace;
using DbTest::newDatabase;

namespace
{
OdDbSymbolTablePtr layers(OdDbDatabase* pDb)
{
  return pDb->getLayerTableId().safeOpenObject(OdDb::kForWrite);
}

OdDbObjectId addLayer(OdDbDatabase* pDb, const OdChar* name, bool locked = false)
{
  const OdDbLayerTableRecordPtr pLayer = OdDbLayerTableRecord::createObject();
  pLayer->setName(name);
  pLayer->setIsLocked(locked);
  return layers(pDb)->add(pLayer);
}

template <class T>
OdDbSymbolTableRecordPtr newRecord()
{
  return T::createObject();
}

std::vector<OdString> layerNames(OdDbDatabase* pDb, bool atBeginning, bool skipDeleted)
{
  std::vector<OdString> names;
  for (OdDbSymbolTableIteratorPtr pIt = layers(pDb)->newIterator(atBeginning, skipDeleted);
       !pIt->done(); pIt->step(atBeginning, skipDeleted))
    names.push_back(pIt->getRecord(OdDb::kForRead, true)->getName());
  return names;
}
} // namespace

TEST(DbSymbolTableTest, RecordsAreFoundByNameAndIterated)
{
  const OdDbDatabasePtr pDb = newDatabase();
  const OdDbObjectId walls = addLayer(pDb, L"Walls");
  const OdDbObjectId doors = addLayer(pDb, L"Doors");
  const OdDbSymbolTablePtr pLayers = layers(pDb);
  // Without regard to case.
  EXPECT_EQ(pLayers->getAt(L"WALLS"), walls);
  EXPECT_TRUE(pLayers->has(L"doors"));
  EXPECT_TRUE(pLayers->has(doors));
  EXPECT_FALSE(pLayers->has(pDb->getModelSpaceId()));
  EXPECT_TRUE(pLayers->getAt(L"Windows").isNull());
  EXPECT_TRUE(pLayers->getAt(L"Windows", OdDb::kForRead).isNull());
  EXPECT_EQ(pLayers->getAt(L"Walls", OdDb::kForRead)->objectId(), walls);
  EXPECT_EQ(walls.safeOpenObject()->ownerId(), pDb->getLayerTableId());
  EXPECT_EQ(OdDbSymUtil::getSymbolName(doors), OdString(L"Doors"));
  EXPECT_TRUE(OdDbSymUtil::getSymbolName(pDb->getLayerTableId()).isEmpty());
  EXPECT_TRUE(OdDbSymUtil::getSymbolName(OdDbObjectId::kNull).isEmpty());

  EXPECT_EQ(layerNames(pDb, true, true), (std::vector<OdString>{L"0", L"Walls", L"Doors"}));
  EXPECT_EQ(layerNames(pDb, false, true), (std::vector<OdString>{L"Doors", L"Walls", L"0"}));
  walls.safeOpenObject(OdDb::kForWrite)->erase();
  EXPECT_EQ(layerNames(pDb, true, true), (std::vector<OdString>{L"0", L"Doors"}));
  EXPECT_EQ(layerNames(pDb, true, false), (std::vector<OdString>{L"0", L"Walls", L"Doors"}));
  EXPECT_FALSE(pLayers->has(L"Walls"));
  EXPECT_EQ(pLayers->getAt(L"Walls", true), walls);
}

TEST(DbSymbolTableTest, AddRefusesEmptyAndDuplicateNames)
{
  const OdDbDatabasePtr pDb = newDatabase();
  addLayer(pDb, L"Walls");
  EXPECT_EQ(errorOf([&] { addLayer(pDb, L"WALLS"); }), eDuplicateKey);
  EXPECT_EQ(errorOf([&] { addLayer(pDb, L""); }), eInvalidInput);
  const OdDbSymbolTablePtr pLoose = OdDbSymbolTable::createObject();
  EXPECT_EQ(errorOf([&] { pLoose->add(OdDbLayerTableRecord::createObject()); }), eNoDatabase);
}

// An entity appended without a layer gets layer "0".
TEST(DbSymbolTableTest, BlocksOwnTheirEntitiesInOrder)
{
  const OdDbDatabasePtr pDb = newDatabase();
  const OdDbObjectId walls = addLayer(pDb, L"Walls");
  const OdDbLinePtr pLine = OdDbLine::createObject();
  const OdDbCirclePtr pCircle = OdDbCircle::createObject();
  pCircle->setLayer(walls);
  const OdDbObjectId lineId = appendToModelSpace(pDb, pLine);
  const OdDbObjectId circleId = appendToModelSpace(pDb, pCircle);
  EXPECT_EQ(pLine->layerId(), pDb->getLayerZeroId());
  EXPECT_EQ(pLine->layer(), OdString(L"0"));
  EXPECT_EQ(pCircle->layer(), OdString(L"Walls"));
  EXPECT_EQ(pLine->ownerId(), pDb->getModelSpaceId());
  // Still open for write by its maker, then closed.
  EXPECT_TRUE(pLine->isWriteEnabled());

  std::vector<OdDbObjectId> ids;
  for (OdDbObjectIteratorPtr pIt = modelSpace(pDb, OdDb::kForRead)->newIterator(); !pIt->done();
       pIt->step())
  {
    ids.push_back(pIt->objectId());
    EXPECT_EQ(pIt->entity()->objectId(), pIt->objectId());
  }
  EXPECT_EQ(ids, (std::vector<OdDbObjectId>{lineId, circleId}));
  EXPECT_EQ(errorOf([&] { appendToModelSpace(pDb, pLine); }), eAlreadyInDb);
  EXPECT_EQ(errorOf([&] { OdDbBlockTableRecord::createObject()->appendOdDbEntity(pLine); }),
            eNoDatabase);
}

TEST(DbSymbolTableTest, EntitiesTakeLayersByName)
{
  const OdDbDatabasePtr pDb = newDatabase();
  const OdDbObjectId walls = addLayer(pDb, L"Walls");
  const OdDbLinePtr pLine = OdDbLine::createObject();
  EXPECT_EQ(errorOf([&] { pLine->setLayer(L"Walls"); }), eNoDatabase);
  appendToModelSpace(pDb, pLine);
  pLine->setLayer(L"walls");
  EXPECT_EQ(pLine->layerId(), walls);
  EXPECT_EQ(errorOf([&] { pLine->setLayer(L"Roof"); }), eKeyNotFound);
  EXPECT_EQ(pLine->layerId(), walls);
}

// The SDK opens an entity of a locked layer for write like any other:
// refusing it is the editing code's rule.
TEST(DbSymbolTableTest, AnEntityOfALockedLayerOpensForWrite)
{
  const OdDbDatabasePtr pDb = newDatabase();
  const OdDbObjectId locked = addLayer(pDb, L"Locked", true);
  OdDbLinePtr pNew = OdDbLine::createObject();
  pNew->setLayer(locked);
  const OdDbObjectId id = appendToModelSpace(pDb, pNew);
  pNew.release();

  const OdDbEntityPtr pEntity = id.openObject(OdDb::kForWrite);
  ASSERT_FALSE(pEntity.isNull());
  EXPECT_TRUE(pEntity->isWriteEnabled());
  const OdDbLayerTableRecordPtr pLayer = pEntity->layerId().safeOpenObject();
  EXPECT_TRUE(pLayer->isLocked());
}

// Each of the nine tables holds one kind of record and refuses the
// others; a table made outside a database takes any kind.
TEST(DbSymbolTableTest, EachTableHoldsItsOwnKindOfRecord)
{
  typedef OdDbObjectId (OdDbDatabase::*TableGetter)() const;
  const struct
  {
    TableGetter table;
    OdDbSymbolTableRecordPtr (*newRecord)();
  } tables[] = {
    {&OdDbDatabase::getBlockTableId, &newRecord<OdDbBlockTableRecord>},
    {&OdDbDatabase::getLayerTableId, &newRecord<OdDbLayerTableRecord>},
    {&OdDbDatabase::getTextStyleTableId, &newRecord<OdDbTextStyleTableRecord>},
    {&OdDbDatabase::getLinetypeTableId, &newRecord<OdDbLinetypeTableRecord>},
    {&OdDbDatabase::getViewTableId, &newRecord<OdDbViewTableRecord>},
    {&OdDbDatabase::getUCSTableId, &newRecord<OdDbUCSTableRecord>},
    {&OdDbDatabase::getViewportTableId, &newRecord<OdDbViewportTableRecord>},
    {&OdDbDatabase::getRegAppTableId, &newRecord<OdDbRegAppTableRecord>},
    {&OdDbDatabase::getDimStyleTableId, &newRecord<OdDbDimStyleTableRecord>}};
  const OdDbDatabasePtr pDb = newDatabase();
  const std::size_t count = sizeof(tables) / sizeof(tables[0]);
  for (std::size_t i = 0; i < count; ++i)
  {
    const OdDbSymbolTablePtr pTable =
      (pDb.get()->*tables[i].table)().safeOpenObject(OdDb::kForWrite);
    const OdDbSymbolTableRecordPtr pOwn = tables[i].newRecord();
    pOwn->setName(L"Own");
    EXPECT_EQ(pTable->recordClass(), pOwn->isA());
    const OdDbObjectId ownId = pTable->add(pOwn);
    EXPECT_EQ(pTable->getAt(L"own"), ownId);
    EXPECT_EQ(pOwn->ownerId(), pTable->objectId());
    // The next table's kind of record does not fit.
    const OdDbSymbolTableRecordPtr pOther = tables[(i + 1) % count].newRecord();
    pOther->setName(L"Other");
    EXPECT_EQ(errorOf([&] { pTable->add(pOther); }), eWrongObjectType) << i;
    EXPECT_FALSE(pOther->isDBRO());
    EXPECT_FALSE(pTable->has(L"Other"));
  }
  const OdDbSymbolTablePtr pLoose = OdDbSymbolTable::createObject();
  EXPECT_EQ(pLoose->recordClass(), nullptr);
}

TEST(DbSymbolTableTest, LookUpsFollowRenamesCopiesAndUndo)
{
  const OdDbDatabasePtr pDb = newDatabase();
  const OdDbObjectId walls = addLayer(pDb, L"Walls");
  const OdDbSymbolTablePtr pLayers = layers(pDb);
  ASSERT_EQ(pLayers->getAt(L"walls"), walls);
  // A name looked up before a rename is the record's no more.
  OdDbSymbolTableRecordPtr(walls.safeOpenObject(OdDb::kForWrite))->setName(L"Floors");
  EXPECT_TRUE(pLayers->getAt(L"Walls").isNull());
  EXPECT_EQ(pLayers->getAt(L"FLOORS"), walls);
  // A record renamed before it is added is found by its name then.
  const OdDbLayerTableRecordPtr pRoofs = OdDbLayerTableRecord::createObject();
  pRoofs->setName(L"Attic");
  pRoofs->setName(L"Roofs");
  const OdDbObjectId roofs = pLayers->add(pRoofs);
  EXPECT_EQ(pLayers->getAt(L"roofs"), roofs);
  EXPECT_TRUE(pLayers->getAt(L"Attic").isNull());
  // Undo gives a record its old name back by copy.
  pDb->startUndoRecord();
  OdDbSymbolTableRecordPtr(roofs.safeOpenObject(OdDb::kForWrite))->setName(L"Eaves");
  EXPECT_EQ(pLayers->getAt(L"Eaves"), roofs);
  pDb->undo();
  EXPECT_EQ(pLayers->getAt(L"Roofs"), roofs);
  EXPECT_TRUE(pLayers->getAt(L"Eaves").isNull());
  // An erased record and a new one of its name: the live one, or the first
  // when erased ones count.
  roofs.safeOpenObject(OdDb::kForWrite)->erase();
  const OdDbObjectId again = addLayer(pDb, L"ROOFS");
  EXPECT_EQ(pLayers->getAt(L"Roofs"), again);
  EXPECT_EQ(pLayers->getAt(L"Roofs", true), roofs);
  // Two records swapping names.
  OdDbSymbolTableRecordPtr(walls.safeOpenObject(OdDb::kForWrite))->setName(L"Swap");
  OdDbSymbolTableRecordPtr(again.safeOpenObject(OdDb::kForWrite))->setName(L"Floors");
  OdDbSymbolTableRecordPtr(walls.safeOpenObject(OdDb::kForWrite))->setName(L"Roofs");
  EXPECT_EQ(pLayers->getAt(L"Floors"), again);
  EXPECT_EQ(pLayers->getAt(L"Roofs"), walls);
  EXPECT_TRUE(pLayers->getAt(L"Swap").isNull());
}
