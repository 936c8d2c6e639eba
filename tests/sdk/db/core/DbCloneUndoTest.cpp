// Cloning entities into another database with what they refer to,
// undo marks and transactions: the copies, the undone and
// the aborted changes are checked against the entities of the drawing as
// the DXF writer writes them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/core/DbIdMapping.h"
#include "db/entities/DbBlockReference.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbLine.h"
#include "db/tables/DbLayerTableRecord.h"
#include "db/tables/DbSymbolTable.h"
#include "support/DbCurveBuilders.h"
#include "support/DbTestUtil.h"
#include "support/DxfTestUtil.h"

namespace
{
// The groups of the ENTITIES section without handles and owners, which
// differ between databases.
std::vector<std::string> entityGroups(OdDbDatabase& db)
{
  // A fixed version is written for whichever database is given, so two lists differ only where the
  // entities do.
  const std::vector<DxfTest::Group> groups = DxfTest::groupsOf(odDbWriteDxf(db, OdDb::vAC15));
  std::vector<std::string> out;
  bool inEntities = false;
  for (std::size_t i = 0; i < groups.size(); ++i)
  {
    // A group 2 right after "SECTION" names the section and switches collecting on or off. After
    // "0 SECTION", "2 ENTITIES" turns it on, and the name of the next section turns it off. The
    // name itself is not collected.
    if (groups[i].code == 2 && i > 0 && groups[i - 1].value == "SECTION")
      inEntities = groups[i].value == "ENTITIES";
    else if (inEntities && groups[i].code != 5 && groups[i].code != 330)
      out.push_back(std::to_string(groups[i].code) + " " + groups[i].value);
  }
  return out;
}

// Adds a layer record to the database's layer table and returns its new id. The table has to be
// open for writing to take the record.
OdDbObjectId addLayer(OdDbDatabase* pDb, const OdChar* name, bool locked)
{
  const OdDbLayerTableRecordPtr pLayer = OdDbLayerTableRecord::createObject();
  pLayer->setName(name);
  pLayer->setIsLocked(locked);
  return OdDbSymbolTable::cast(pDb->getLayerTableId().safeOpenObject(OdDb::kForWrite))->add(pLayer);
}

OdDbCirclePtr circle(const OdGePoint3d& center, double radius)
{
  const OdDbCirclePtr p = OdDbCircle::createObject();
  p->setCenter(center);
  p->setRadius(radius);
  return p;
}

// A line on layer "Walls", a circle on "0", a 2D polyline with its vertices
// and two references of block "B", which holds a line.
struct Source
{
  OdDbDatabasePtr pDb = DbTest::newDatabase();
  // The tests pick entities by position: 0 is the line, 1 the circle, 2 the polyline, 3 and 4 the
  // block references. A new entity belongs at the end, or those indices shift.
  OdDbObjectIdArray ids;
  // These are deliberately not in ids: they have to be found through the line's layer and the
  // references' block.
  OdDbObjectId walls, block, blockLine;

  Source()
  {
    walls = addLayer(pDb.get(), L"Walls", false);
    const OdDbLinePtr pLine = DbTest::line({0, 0, 0}, {5, 5, 0});
    pLine->setLayer(walls);
    ids.append(DbTest::appendToModelSpace(pDb.get(), pLine));
    ids.append(DbTest::appendToModelSpace(pDb.get(), circle({1, 2, 0}, 3)));
    ids.append(DbTest::appendToModelSpace(pDb.get(), DbTest::polyline2d({{0, 0, 0}, {3, 0, 1}, {3, 3, 0}})));
    const OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::createObject();
    pBlock->setName(L"B");
    block = OdDbSymbolTable::cast(pDb->getBlockTableId().safeOpenObject(OdDb::kForWrite))->add(pBlock);
    blockLine = pBlock->appendOdDbEntity(DbTest::line({0, 0, 0}, {1, 0, 0}));
    // Two references to one block let the tests tell a shared copy from a block copied once per
    // reference.
    for (double x : {10.0, 20.0})
    {
      const OdDbBlockReferencePtr pReference = OdDbBlockReference::createObject();
      pReference->setBlockTableRecord(block);
      pReference->setPosition({x, 0, 0});
      ids.append(DbTest::appendToModelSpace(pDb.get(), pReference));
    }
  }
};

// Looks up a source id in the mapping. compute() takes the pair with its key set and fills in the
// rest; an id that was not mapped is recorded as a failure.
OdDbIdPair pairOf(const OdDbIdMapping& map, const OdDbObjectId& key)
{
  OdDbIdPair pair(key);
  EXPECT_TRUE(map.compute(pair));
  return pair;
}

// Clones the whole source into an empty database, then checks the result from two sides: the
// written entities must be equal, and the mapping must lead from each source object to its copy.
TEST(DbWblockClone, ClonesEachReferencedObjectOnceAndMapsThemAll)
{
  Source source;
  const OdDbDatabasePtr pDest = DbTest::newDatabase();
  const OdDbIdMappingPtr pMap = OdDbIdMapping::createObject();
  source.pDb->wblockCloneObjects(source.ids, pDest->getModelSpaceId(), *pMap);

  EXPECT_EQ(pMap->origDb(), source.pDb.get());
  EXPECT_EQ(pMap->destDb(), pDest.get());
  const std::vector<std::string> entities = entityGroups(*source.pDb);
  // Two empty lists would also be equal, so this makes sure that there is something to compare.
  EXPECT_GT(entities.size(), 30u);
  EXPECT_EQ(entityGroups(*pDest), entities);

  // Five primary entities, layers "Walls" and "0", block "B" and its line;
  // the polyline's vertices have no ids of their own.
  int pairs = 0;
  for (OdDbIdMappingIterPtr pIt = pMap->newIterator(); !pIt->done(); pIt->next())
  {
    OdDbIdPair pair;
    ASSERT_TRUE(pIt->getMap(pair));
    EXPECT_EQ(pair.key().database(), source.pDb.get());
    EXPECT_EQ(pair.value().database(), pDest.get());
    EXPECT_TRUE(pair.isCloned());
    ++pairs;
  }
  EXPECT_EQ(pairs, 9);
  for (const OdDbObjectId& id : source.ids)
    EXPECT_TRUE(pairOf(*pMap, id).isPrimary());
  // The block's line was not in the list passed in. It came along with its block, so it is mapped
  // but not primary.
  EXPECT_FALSE(pairOf(*pMap, source.blockLine).isPrimary());
  // Layer "0" exists in both databases, and its pair leads to the destination's own record.
  EXPECT_EQ(pairOf(*pMap, source.pDb->getLayerZeroId()).value(), pDest->getLayerZeroId());

  // Both references share the one copy of the block, which holds its line.
  const OdDbObjectId block = pairOf(*pMap, source.block).value();
  for (int i : {3, 4})
    EXPECT_EQ(OdDbBlockReference::cast(pairOf(*pMap, source.ids[i]).value().openObject())->blockTableRecord(), block);
  const OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::cast(block.openObject());
  OdDbObjectIteratorPtr pIt = pBlock->newIterator();
  ASSERT_FALSE(pIt->done());
  // The block's first entity must be the very copy that the mapping names for the source's line.
  EXPECT_EQ(pIt->objectId(), pairOf(*pMap, source.blockLine).value());
}

// Both databases have a layer "Walls", unlocked in the source and locked in the destination. The
// lock therefore tells whose properties survived: locked after ignoring, unlocked after replacing.
TEST(DbWblockClone, KeepsOrReplacesARecordOfTheSameName)
{
  for (OdDb::DuplicateRecordCloning drc : {OdDb::kDrcIgnore, OdDb::kDrcReplace})
  {
    Source source;
    const OdDbDatabasePtr pDest = DbTest::newDatabase();
    const OdDbObjectId walls = addLayer(pDest.get(), L"Walls", true);
    const OdDbIdMappingPtr pMap = OdDbIdMapping::createObject();
    source.pDb->wblockCloneObjects(source.ids, pDest->getModelSpaceId(), *pMap, drc);
    const OdDbIdPair pair = pairOf(*pMap, source.walls);
    // The destination's id stays valid in both modes; replacing changes the record behind it, not
    // its identity.
    EXPECT_EQ(pair.value(), walls);
    EXPECT_EQ(pair.isCloned(), drc == OdDb::kDrcReplace);
    EXPECT_EQ(OdDbLayerTableRecord::cast(walls.openObject())->isLocked(), drc == OdDb::kDrcIgnore);
  }
}

TEST(DbWblockClone, RefusesBadListsWithBothDatabasesUnchanged)
{
  Source source;
  // A second database of the same make supplies an id that is valid but foreign to the first.
  Source other;
  const OdDbDatabasePtr pDest = DbTest::newDatabase();
  const OdDbObjectId erased = DbTest::appendToModelSpace(source.pDb.get(), circle({0, 0, 0}, 1));
  erased.safeOpenObject(OdDb::kForWrite)->erase();
  // Taken after the circle was added and erased, so that preparation does not count as a change.
  const std::vector<std::string> sourceBefore = entityGroups(*source.pDb), destBefore = entityGroups(*pDest);
  // The compared groups leave out handles. A handle used up by an abandoned clone would show in
  // the seed alone.
  const OdDbHandle seed = pDest->handseed();

  struct Case
  {
    const char* name;
    OdDbObjectIdArray ids;
    OdDbObjectId owner;
    OdResult error;
  };
  // Each bad id goes after five good ones, so a clone that checked as it went would already have
  // copied something before it failed.
  OdDbObjectIdArray withErased = source.ids, withForeign = source.ids, withLayer = source.ids, withNull = source.ids;
  withErased.append(erased);
  withForeign.append(other.ids[0]);
  withLayer.append(source.walls);
  withNull.append(OdDbObjectId::kNull);
  // The cases run one after another on the same two databases, and the comparison after the loop
  // covers them together.
  for (const Case& c : {Case{"empty", OdDbObjectIdArray(), pDest->getModelSpaceId(), eInvalidInput},
                        Case{"erased", withErased, pDest->getModelSpaceId(), eWasErased},
                        Case{"foreign", withForeign, pDest->getModelSpaceId(), eInvalidInput},
                        Case{"no entity", withLayer, pDest->getModelSpaceId(), eWrongObjectType},
                        Case{"null", withNull, pDest->getModelSpaceId(), eNullObjectId},
                        Case{"owner no block", source.ids, pDest->getLayerZeroId(), eWrongObjectType},
                        Case{"no owner", source.ids, OdDbObjectId::kNull, eInvalidInput}})
  {
    SCOPED_TRACE(c.name);
    const OdDbIdMappingPtr pMap = OdDbIdMapping::createObject();
    try
    {
      source.pDb->wblockCloneObjects(c.ids, c.owner, *pMap);
      ADD_FAILURE() << "no error";
    }
    catch (const OdError& e)
    {
      EXPECT_EQ(e.code(), c.error);
    }
    // A refused call must leave the mapping empty and without a destination database.
    EXPECT_TRUE(pMap->newIterator()->done());
    EXPECT_EQ(pMap->destDb(), nullptr);
  }
  EXPECT_EQ(entityGroups(*source.pDb), sourceBefore);
  EXPECT_EQ(entityGroups(*pDest), destBefore);
  EXPECT_EQ(pDest->handseed(), seed);
}

// Changes a line, erases the circle and adds a circle.
void edit(Source& source)
{
  // Relies on the order of ids in Source: 0 is the line and 1 the circle.
  OdDbLine::cast(source.ids[0].safeOpenObject(OdDb::kForWrite))->setEndPoint({9, 9, 9});
  source.ids[1].safeOpenObject(OdDb::kForWrite)->erase();
  DbTest::appendToModelSpace(source.pDb.get(), circle({7, 7, 0}, 2));
}

TEST(DbUndo, UndoBackReturnsToTheMarkAndRecordsNothingWhileDisabled)
{
  Source source;
  OdDbDatabase& db = *source.pDb;
  const std::vector<std::string> original = entityGroups(db);
  // The mark has to be set before the edit, as undoBack() returns to it and reverts the change,
  // the erasure and the addition together.
  db.startUndoRecord();
  edit(source);
  EXPECT_NE(entityGroups(db), original);
  db.undoBack();
  EXPECT_EQ(entityGroups(db), original);

  db.disableUndoRecording(true);
  EXPECT_FALSE(db.undoRecording());
  // With recording off, the mark and the edit leave nothing to go back to, so undoBack() must keep
  // the edited state and not throw.
  db.startUndoRecord();
  edit(source);
  const std::vector<std::string> edited = entityGroups(db);
  db.undoBack();
  EXPECT_EQ(entityGroups(db), edited);
  db.disableUndoRecording(false);

  db.startUndoRecord();
  // Clearing drops the mark just set. With recording on and nothing left to undo, undoBack()
  // throws.
  db.clearUndo();
  EXPECT_FALSE(db.hasUndo());
  EXPECT_THROW(db.undoBack(), OdError);
}

TEST(DbTransaction, AbortLeavesTheDatabaseAsItWasAndEndHandsOn)
{
  Source source;
  OdDbDatabase& db = *source.pDb;
  const std::vector<std::string> original = entityGroups(db);
  // Undo recording is switched off to show that aborting a transaction does not depend on it.
  db.disableUndoRecording(true);

  db.startTransaction();
  EXPECT_EQ(db.numActiveTransactions(), 1);
  OdDbLine::cast(source.ids[0].safeOpenObject(OdDb::kForWrite))->setStartPoint({-1, -1, 0});
  db.startTransaction();
  edit(source);
  EXPECT_EQ(db.numActiveTransactions(), 2);
  // Ending the inner transaction hands its changes to the outer one instead of making them final,
  // so the abort that follows reverts the edit as well as the new start point.
  db.endTransaction();
  EXPECT_EQ(db.numActiveTransactions(), 1);
  db.abortTransaction();
  EXPECT_EQ(db.numActiveTransactions(), 0);
  EXPECT_EQ(entityGroups(db), original);

  db.startTransaction();
  // The same edit runs again on the restored drawing, this time in a single transaction whose end
  // keeps it.
  edit(source);
  const std::vector<std::string> edited = entityGroups(db);
  db.endTransaction();
  EXPECT_EQ(entityGroups(db), edited);
  // No transaction is open any more, so aborting and ending both have to throw.
  EXPECT_THROW(db.abortTransaction(), OdError);
  EXPECT_THROW(db.endTransaction(), OdError);
}

// The line never joins a database, so both dragging and the graphics mark have to work on a free
// object. The mark starts unset and follows the last value recorded.
TEST(DbEntityDragging, ClonesForDraggingAndKeepsTheGraphicsMark)
{
  const OdDbLinePtr pLine = DbTest::line({0, 0, 0}, {1, 0, 0});
  EXPECT_TRUE(pLine->cloneMeForDragging());
  EXPECT_FALSE(pLine->isGraphicsModified());
  pLine->recordGraphicsModified(true);
  EXPECT_TRUE(pLine->isGraphicsModified());
  pLine->recordGraphicsModified(false);
  EXPECT_FALSE(pLine->isGraphicsModified());
}
} // namespace
