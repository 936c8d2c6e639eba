/*
 * Pins down how object ids, handles and smart-pointer references work together in a database.
 * Tests that need a resident object build a fresh database, append lines to its model space and go
 * from the returned id back to the object, through openObject, through safeOpenObject, which
 * throws an error code on failure, or through the handle. Where a test has to look at an object
 * without opening it, it casts the id to its OdDbStub and takes the raw pointer, since a smart
 * pointer would itself count as an open. The tests share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "db/tables/DbLayerTableRecord.h"
#include "db/entities/DbLine.h"
#include "db/ids/DbStub.h"
#include "support/DbTestUtil.h"

using DbTest::appendToModelSpace;
using DbTest::errorOf;
using DbTest::newDatabase;

namespace
{
// The line belongs to no database yet, so its setters work without an open. It has neither id nor
// handle until the caller adds it to a database.
OdDbLinePtr newLine(const OdGePoint3d& start, const OdGePoint3d& end)
{
  OdDbLinePtr pLine = OdDbLine::createObject();
  pLine->setStartPoint(start);
  pLine->setEndPoint(end);
  return pLine;
}
} // namespace

TEST(DbObjectIdTest, HandleTextIsUpperCaseHexWithoutLeadingZeros)
{
  // Zero must still give one digit, 0x100 must keep the zeros that are not leading, and the
  // largest 64-bit value must fill all sixteen digits.
  const struct
  {
    OdUInt64 value;
    const OdChar* text;
  } cases[] = {{0, L"0"},
               {0x1F, L"1F"},
               {0xABCDEF, L"ABCDEF"},
               {0x100, L"100"},
               {0xFFFFFFFFFFFFFFFFull, L"FFFFFFFFFFFFFFFF"}};
  for (const auto& c : cases)
    EXPECT_EQ(OdDbHandle(c.value).ascii(), OdString(c.text)) << c.value;
  EXPECT_TRUE(OdDbHandle().isNull());
}

TEST(DbObjectIdTest, HandlesAreUniqueAndFindTheirObjects)
{
  const OdDbDatabasePtr pDb = newDatabase();
  // The set does two jobs: the bool from insert reveals a repeated handle, and the sorted order
  // makes *rbegin() the largest handle, which the seed is compared with below.
  std::set<OdUInt64> handles;
  std::vector<OdDbObjectId> ids;
  // The y of 1 keeps even the line for i = 0 from having zero length: it ends at (0, 1, 0).
  for (int i = 0; i < 50; ++i)
    ids.push_back(appendToModelSpace(pDb, newLine({0, 0, 0}, {double(i), 1, 0})));
  for (const OdDbObjectId& id : ids)
  {
    EXPECT_FALSE(id.getHandle().isNull());
    EXPECT_TRUE(handles.insert(id.getHandle()).second) << "duplicate " << id.getHandle();
    EXPECT_EQ(pDb->getOdDbObjectId(id.getHandle()), id);
    EXPECT_EQ(id.database(), pDb.get());
  }
  // The seed is the next handle to be given out, so it has to lie above the fifty in use and must
  // not lead to an object yet.
  EXPECT_GT(OdUInt64(pDb->handseed()), *handles.rbegin());
  EXPECT_TRUE(pDb->getOdDbObjectId(pDb->handseed()).isNull());
}

TEST(DbObjectIdTest, AGivenHandleIsKeptAndRaisesTheSeed)
{
  const OdDbDatabasePtr pDb = newDatabase();
  // The seed moves to one past the given handle, 0x4000 + 1 = 0x4001. The exact match also depends
  // on a new database not having used handles that high by itself.
  const OdDbObjectId id = pDb->addOdDbObject(newLine({0, 0, 0}, {1, 0, 0}), OdDbObjectId::kNull,
                                             OdDbHandle(0x4000));
  EXPECT_EQ(OdUInt64(id.getHandle()), 0x4000u);
  EXPECT_EQ(OdUInt64(pDb->handseed()), 0x4001u);
  // A handle in use is refused with an error; the second line is not quietly given another one.
  EXPECT_EQ(errorOf([&] {
              pDb->addOdDbObject(newLine({0, 0, 0}, {1, 0, 0}), OdDbObjectId::kNull,
                                 OdDbHandle(0x4000));
            }),
            eDuplicateKey);
  const OdDbLinePtr pResident = id.safeOpenObject();
  // No handle is asked for here, so the refusal comes from the object being resident already, not
  // from a clash of handles.
  EXPECT_EQ(errorOf([&] { pDb->addOdDbObject(pResident); }), eAlreadyInDb);
}

TEST(DbObjectIdTest, IdsSurviveCloseAndReopen)
{
  const OdDbDatabasePtr pDb = newDatabase();
  OdDbObjectId id;
  {
    // The block drops the last outside reference to the line. From its end on the database alone
    // keeps the line alive, which is what closed means in the checks below.
    const OdDbLinePtr pLine = newLine({1, 2, 3}, {4, 5, 6});
    pLine->setThickness(2.5);
    id = appendToModelSpace(pDb, pLine);
  }
  // A raw pointer, because a smart pointer would hold the line open past the next block. The
  // address stays good there, as the database still owns a reference.
  const OdDbObject* pFirst = nullptr;
  {
    const OdDbLinePtr pLine = id.safeOpenObject(OdDb::kForWrite);
    pFirst = pLine.get();
    pLine->setEndPoint({7, 8, 9});
  }
  // Closed: no reference beyond the database's own.
  EXPECT_FALSE(static_cast<OdDbStub*>(id)->object()->isReadEnabled());
  const OdDbLinePtr pAgain = id.safeOpenObject();
  // The same address shows that a reopen finds the resident object and does not build a new one.
  // Values set before the append, such as the thickness, and the end point changed by the later
  // write open must both be there.
  EXPECT_EQ(pAgain.get(), pFirst);
  EXPECT_EQ(pAgain->objectId(), id);
  EXPECT_EQ(pAgain->startPoint(), OdGePoint3d(1, 2, 3));
  EXPECT_EQ(pAgain->endPoint(), OdGePoint3d(7, 8, 9));
  EXPECT_EQ(pAgain->thickness(), 2.5);
  EXPECT_EQ(pAgain->ownerId(), pDb->getModelSpaceId());
  EXPECT_EQ(pAgain->database(), pDb.get());
}

TEST(DbObjectIdTest, NullAndValidIdsAndTheirOrder)
{
  const OdDbDatabasePtr pDb = newDatabase();
  const OdDbObjectId null;
  EXPECT_TRUE(null.isNull());
  EXPECT_FALSE(null.isValid());
  EXPECT_FALSE(null.isErased());
  EXPECT_EQ(null, OdDbObjectId::kNull);
  EXPECT_EQ(null.database(), nullptr);
  EXPECT_TRUE(null.getHandle().isNull());
  // The two ways to open part here: openObject answers a null id with a null pointer that the
  // caller has to check, while safeOpenObject throws.
  EXPECT_TRUE(null.openObject().isNull());
  EXPECT_EQ(errorOf([&] { null.safeOpenObject(); }), eNullObjectId);

  const OdDbObjectId a = pDb->getLayerZeroId();
  const OdDbObjectId b = pDb->getModelSpaceId();
  EXPECT_TRUE(a.isValid());
  EXPECT_NE(a, b);
  // A strict order, and the stub address as a 64-bit key round-trips.
  EXPECT_NE(a < b, b < a);
  // An id must not sort before itself, or ordered containers keyed by ids would break.
  EXPECT_FALSE(a < a);
  const OdUInt64 key = reinterpret_cast<OdUInt64>(static_cast<OdDbStub*>(a));
  EXPECT_EQ(OdDbObjectId(reinterpret_cast<OdDbStub*>(key)), a);
}

// T21: an object outside a database has a null id, so opening it by id
// gives null for any mode.
TEST(DbObjectIdTest, ObjectsOutsideADatabaseHaveNullIds)
{
  const OdDbLinePtr pLine = newLine({0, 0, 0}, {1, 0, 0});
  EXPECT_TRUE(pLine->objectId().isNull());
  EXPECT_FALSE(pLine->isDBRO());
  EXPECT_EQ(pLine->database(), nullptr);
  EXPECT_TRUE(pLine->getDbHandle().isNull());
  EXPECT_TRUE(pLine->objectId().openObject(OdDb::kForWrite).isNull());
  // With no database there is nothing to open, yet the object counts as readable and writable.
  // This is what lets newLine set its points right after creation.
  EXPECT_TRUE(pLine->isReadEnabled());
  EXPECT_TRUE(pLine->isWriteEnabled());
}

// Opens never conflict; an object is open while references beyond the
// database's own are held, write-enabled from its first write open on.
TEST(DbObjectIdTest, OpenModesFollowTheHeldReferences)
{
  const OdDbDatabasePtr pDb = newDatabase();
  const OdDbObjectId id = appendToModelSpace(pDb, newLine({0, 0, 0}, {1, 0, 0}));
  const auto probe = [&] {
    // A raw look that takes no open of its own.
    return static_cast<OdDbStub*>(id)->object();
  };
  EXPECT_FALSE(probe()->isReadEnabled());
  {
    const OdDbObjectPtr pRead = id.openObject();
    EXPECT_TRUE(pRead->isReadEnabled());
    EXPECT_FALSE(pRead->isWriteEnabled());
    {
      const OdDbObjectPtr pWrite = id.openObject(OdDb::kForWrite);
      // Both opens lead to one object, and the access mode belongs to that object, not to the
      // pointer. So pRead, opened for reading, becomes write-enabled as well.
      EXPECT_EQ(pWrite.get(), pRead.get());
      EXPECT_TRUE(pRead->isWriteEnabled());
    }
    // Dropping the write open does not take write access back as long as pRead still holds the
    // object.
    EXPECT_TRUE(pRead->isWriteEnabled());
  }
  EXPECT_FALSE(probe()->isReadEnabled());
  EXPECT_FALSE(probe()->isWriteEnabled());
  // The one reference left is the database's own. Reaching that count is what closes the object
  // and ends its write access.
  EXPECT_EQ(probe()->numRefs(), 1);
}

// A helper that reads an object a command is editing must not take the
// command's write access, whichever comes first and however the reader opens
// it; letting go of the reader leaves the writer open for write.
TEST(DbObjectIdTest, AReaderLeavesTheWriterItsWriteAccess)
{
  using Open = std::function<OdDbObjectPtr(OdDbDatabase*, const OdDbObjectId&)>;
  // Each entry opens the line for reading by another route. The database parameter serves the
  // lookup by handle; the other routes ignore it.
  const std::pair<const char*, Open> readers[] = {
    {"openObject", [](OdDbDatabase*, const OdDbObjectId& id) { return id.openObject(); }},
    {"safeOpenObject", [](OdDbDatabase*, const OdDbObjectId& id) { return id.safeOpenObject(); }},
    {"for notify",
     [](OdDbDatabase*, const OdDbObjectId& id) { return id.openObject(OdDb::kForNotify); }},
    {"by handle",
     [](OdDbDatabase* pDb, const OdDbObjectId& id) {
       return pDb->getOdDbObjectId(id.getHandle()).openObject();
     }},
  };
  for (const auto& reader : readers)
    for (const bool writerFirst : {true, false})
    {
      SCOPED_TRACE(std::string(reader.first) + (writerFirst ? ", writer first" : ", reader first"));
      const OdDbDatabasePtr pDb = newDatabase();
      const OdDbObjectId id = appendToModelSpace(pDb, newLine({0, 0, 0}, {1, 0, 0}));
      // With the reader first, the later write open has to raise an object that is already open
      // for reading. With the writer first, pRead stays null until the write open is done.
      OdDbObjectPtr pRead = writerFirst ? OdDbObjectPtr() : reader.second(pDb, id);
      const OdDbLinePtr pWrite = id.safeOpenObject(OdDb::kForWrite);
      if (writerFirst)
        pRead = reader.second(pDb, id);
      // The end point is set through pWrite and read back through pRead, which proves something
      // just when both are one object, so a mismatch ends the test here.
      ASSERT_EQ(pRead.get(), pWrite.get());
      EXPECT_TRUE(pWrite->isWriteEnabled());
      pWrite->setEndPoint({2, 0, 0});
      EXPECT_EQ(OdDbLine::cast(pRead)->endPoint(), OdGePoint3d(2, 0, 0));

      // Lets go of the reader's reference while pWrite keeps the object open.
      pRead.release();
      EXPECT_TRUE(pWrite->isReadEnabled());
      EXPECT_TRUE(pWrite->isWriteEnabled());
      // One reference is the database's and one is pWrite's; a third would mean that the reader
      // left something behind.
      EXPECT_EQ(pWrite->numRefs(), 2);
    }
}

// Erase marks the object, which stays in its database; opening it
// needs openErased, and erase(false) brings it back.
TEST(DbObjectIdTest, ErasedObjectsOpenOnlyOnRequest)
{
  const OdDbDatabasePtr pDb = newDatabase();
  const OdDbObjectId id = appendToModelSpace(pDb, newLine({0, 0, 0}, {1, 0, 0}));
  // The temporary pointer goes at the end of the statement, so the checks that follow meet an
  // object that is both erased and closed.
  EXPECT_EQ(id.safeOpenObject(OdDb::kForWrite)->erase(), eOk);
  EXPECT_TRUE(id.isErased());
  // Validity does not depend on erasure, so isValid() alone does not tell whether openObject will
  // return an object.
  EXPECT_TRUE(id.isValid());
  EXPECT_TRUE(id.openObject().isNull());
  EXPECT_EQ(errorOf([&] { id.safeOpenObject(); }), eWasErased);
  const OdDbObjectPtr pErased = id.openObject(OdDb::kForWrite, true);
  ASSERT_FALSE(pErased.isNull());
  EXPECT_TRUE(pErased->isErased());
  EXPECT_EQ(pErased->erase(false), eOk);
  EXPECT_FALSE(id.isErased());
  EXPECT_FALSE(id.openObject().isNull());
}

// T22: worker threads open the same objects for reading at once.
TEST(DbObjectIdTest, ConcurrentReadOpensAreSafe)
{
  const OdDbDatabasePtr pDb = newDatabase();
  std::vector<OdDbObjectId> ids;
  // Line i runs along x from the origin to i + 1, so its length tells it from the others: 1 for
  // the first line, 64 for the last.
  for (int i = 0; i < 64; ++i)
    ids.push_back(appendToModelSpace(pDb, newLine({0, 0, 0}, {double(i + 1), 0, 0})));
  // Atomic because eight threads may add to it at once. The workers just count, and the gtest
  // check runs on the main thread after the join.
  std::atomic<int> wrong{0};
  std::vector<std::thread> workers;
  for (int t = 0; t < 8; ++t)
    workers.emplace_back([&] {
      // Eight workers, 200 rounds and 64 lines make 102400 opens, with a lookup by handle beside
      // each one that yields the right line.
      for (int round = 0; round < 200; ++round)
        for (std::size_t i = 0; i < ids.size(); ++i)
        {
          const OdDbLinePtr pLine = ids[i].openObject();
          double end = 0.0;
          // The end parameter of a line is its length here, so it must equal i + 1. These are
          // small whole numbers, which a double holds exactly, so the plain comparison needs no
          // tolerance.
          if (pLine.isNull() || pLine->getEndParam(end) != eOk || end != double(i + 1) ||
              pDb->getOdDbObjectId(ids[i].getHandle()) != ids[i])
            ++wrong;
        }
    });
  for (std::thread& worker : workers)
    worker.join();
  EXPECT_EQ(wrong.load(), 0);
  // A lost update of a reference count would show up here: once the workers have dropped their
  // pointers, just the database's reference may remain on a line.
  for (const OdDbObjectId& id : ids)
  {
    const OdDbObject* pObject = static_cast<OdDbStub*>(id)->object();
    EXPECT_EQ(pObject->numRefs(), 1);
    EXPECT_FALSE(pObject->isReadEnabled());
  }
}

TEST(DbObjectIdTest, ObjectsHeldPastTheirDatabaseLeaveIt)
{
  // Declared outside the block, so that the line outlives pDb, which goes at the closing brace.
  OdDbLinePtr pKept;
  {
    const OdDbDatabasePtr pDb = newDatabase();
    const OdDbObjectId id = appendToModelSpace(pDb, newLine({0, 0, 0}, {1, 0, 0}));
    pKept = id.safeOpenObject();
  }
  // Membership, id and owner are cleared when the database goes, so the line refers to nothing
  // that no longer exists. Its own geometry stays readable.
  EXPECT_FALSE(pKept->isDBRO());
  EXPECT_TRUE(pKept->objectId().isNull());
  EXPECT_TRUE(pKept->ownerId().isNull());
  EXPECT_EQ(pKept->endPoint(), OdGePoint3d(1, 0, 0));
}

// UpgradeOpen and downgradeOpen change what every holder of an open
// object may do; outside a database they change nothing.
TEST(DbObjectIdTest, UpgradeAndDowngradeOpen)
{
  const OdDbDatabasePtr pDb = newDatabase();
  const OdDbObjectId id = appendToModelSpace(pDb, newLine({0, 0, 0}, {1, 0, 0}));
  {
    const OdDbObjectPtr pRead = id.openObject();
    const OdDbObjectPtr pOther = id.openObject();
    ASSERT_FALSE(pRead->isWriteEnabled());
    pRead->upgradeOpen();
    EXPECT_TRUE(pOther->isWriteEnabled());
    // Upgrades are not counted: after two of them, the single downgradeOpen below ends write
    // access for both holders.
    pRead->upgradeOpen();
    EXPECT_TRUE(pRead->isWriteEnabled());
    pRead->downgradeOpen();
    EXPECT_FALSE(pOther->isWriteEnabled());
    EXPECT_TRUE(pOther->isReadEnabled());
    // A later write open enables writing again.
    const OdDbObjectPtr pWrite = id.openObject(OdDb::kForWrite);
    EXPECT_TRUE(pRead->isWriteEnabled());
  }
  // Taken from the stub, because opening by id would make the object open and the two calls below
  // would then apply to it.
  OdDbObject* pClosed = static_cast<OdDbStub*>(id)->object();
  EXPECT_EQ(errorOf([&] { pClosed->upgradeOpen(); }), eNotApplicable);
  EXPECT_EQ(errorOf([&] { pClosed->downgradeOpen(); }), eNotApplicable);
  EXPECT_FALSE(pClosed->isReadEnabled());

  const OdDbLinePtr pLoose = newLine({0, 0, 0}, {1, 0, 0});
  pLoose->downgradeOpen();
  EXPECT_TRUE(pLoose->isWriteEnabled());
  pLoose->upgradeOpen();
  EXPECT_TRUE(pLoose->isWriteEnabled());
}

// Persistent reactors are ids kept once each, in the order added; they are
// not part of an object's properties, so a copy has none.
TEST(DbObjectIdTest, PersistentReactorsAreKeptOnceInOrder)
{
  const OdDbDatabasePtr pDb = newDatabase();
  const OdDbLinePtr pLine = newLine({0, 0, 0}, {1, 0, 0});
  appendToModelSpace(pDb, pLine);
  const OdDbObjectId a = pDb->getLayerZeroId(), b = pDb->getModelSpaceId();
  pLine->addPersistentReactor(b);
  pLine->addPersistentReactor(a);
  // Adding b, a, b gives the list b, a: the repeat is ignored without an error and does not move b
  // to the end.
  pLine->addPersistentReactor(b);
  OdDbObjectIdArray reactors = pLine->getPersistentReactors();
  ASSERT_EQ(reactors.size(), 2u);
  EXPECT_EQ(reactors[0], b);
  EXPECT_EQ(reactors[1], a);
  pLine->removePersistentReactor(b);
  // Paper space was never added, and removing an absent id changes nothing.
  pLine->removePersistentReactor(pDb->getPaperSpaceId());
  reactors = pLine->getPersistentReactors();
  ASSERT_EQ(reactors.size(), 1u);
  EXPECT_EQ(reactors[0], a);
  const OdDbLinePtr pCopy = newLine({5, 5, 5}, {6, 6, 6});
  // The copy takes over the geometry, so its end goes from (6, 6, 6) to (1, 0, 0), but not the
  // reactor a that pLine still holds.
  pCopy->copyFrom(pLine);
  EXPECT_TRUE(pCopy->getPersistentReactors().isEmpty());
  EXPECT_EQ(pCopy->endPoint(), OdGePoint3d(1, 0, 0));
}
