// Block nesting, dynamic blocks (their definitions mark the representations
// in the drawing), the custom-block services and generated block names.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <pthread.h>
#include <set>
#include <vector>

#include "core/WyString.h"
#include "db/entities/DbBlockReference.h"
#include "db/tables/DbBlockTableRecord.h"
#include "db/objects/DbDictionary.h"
#include "db/tables/DbLayerTableRecord.h"
#include "db/tables/DbSymbolTable.h"
#include "db/objects/DbXrecord.h"
#include "db/dynblocks/DbDynBlocksModule.h"
#include "documents/WyCustBlockUtils.h"
#include "snap/WyUtils.h"
#include "support/DbTestUtil.h"

using namespace DbTest;

namespace
{
// Custom-block services that call every block of their set custom, answer a
// definition of their own and remove with the answer set.
class FakeCustBlockUtils : public CWyCustBlockUtils
{
public:
  // Each call notes its flag, so a test can tell how often and with which flag the code under test
  // asked. The answer is plain membership in m_custom.
  bool IsCustomBlock(const OdDbObjectId& blockId, bool flag) override
  {
    m_flags.push_back(flag);
    return m_custom.count(blockId) != 0;
  }
  // The argument is ignored: whatever block is asked about, the answer is m_definition, a null id
  // until a test sets it.
  OdDbObjectId GetCustomBlockDefinition(OdDbObjectId) override { return m_definition; }
  // The call is noted before the answer is given, so a removal that reports failure is counted in
  // m_removed as well.
  bool RemoveCustomization(const OdDbObjectId& id, int arg2, int arg3) override
  {
    m_removed.push_back({id, arg2, arg3});
    return m_removes;
  }

  // One noted call to RemoveCustomization, with its two numbers kept as passed so that a test can
  // compare them.
  struct Removal
  {
    OdDbObjectId id;
    int arg2, arg3;
  };
  std::set<OdDbObjectId> m_custom;
  OdDbObjectId m_definition;
  // Removal succeeds unless a test turns this off, as the kFailing rows of the customization table
  // do.
  bool m_removes = true;
  std::vector<bool> m_flags;
  std::vector<Removal> m_removed;
};

// GoogleTest builds a new fixture for each test, so every test starts with its own database and
// block names may repeat from test to test. The helpers hand out ids, not open objects, which lets
// a test open a block again after the code under test has changed it.
class BlocksTest : public ::testing::Test
{
protected:
  OdDbObjectId addBlock(const wchar_t* name)
  {
    const OdDbSymbolTablePtr pBlocks = m_pDb->getBlockTableId().safeOpenObject(OdDb::kForWrite);
    const OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::createObject();
    // The record gets its name before it joins the table, since a symbol table finds its records
    // by name.
    pBlock->setName(name);
    return pBlocks->add(pBlock);
  }
  // The receiving block comes first: insert(frame, door) puts a reference to door inside frame.
  // The result is the id of the reference, not of either block. Model space is a block table
  // record too, so it can be passed as the receiver.
  OdDbObjectId insert(const OdDbObjectId& into, const OdDbObjectId& block)
  {
    const OdDbBlockReferencePtr pReference = OdDbBlockReference::createObject();
    pReference->setBlockTableRecord(block);
    return OdDbBlockTableRecordPtr(into.safeOpenObject(OdDb::kForWrite))->appendOdDbEntity(pReference);
  }
  // Writes the data of one application: a 1001 item with its name, then one item of content. Data
  // of other applications on the object stays, which is why makeDefinition can call this several
  // times for the same block.
  void setXData(const OdDbObjectId& id, const wchar_t* application, const wchar_t* text = nullptr)
  {
    const OdResBufPtr pChain = OdResBuf::newRb(1001);
    pChain->setString(application);
    // There is a second item in either case, because a chain holding only the application name is
    // the usual way to delete that application's data. Without a text the item is a 1070 with no
    // value set, so the mark exists but names nothing.
    if (text)
    {
      const OdResBufPtr pText = OdResBuf::newRb(1000);
      pText->setString(text);
      pChain->setNext(pText.get());
    }
    else
      pChain->setNext(OdResBuf::newRb(1070).get());
    id.safeOpenObject(OdDb::kForWrite)->setXData(pChain);
  }
  // Puts an entry into the object's extension dictionary, making the dictionary if need be.
  // makeDefinition calls it twice on one block, so the second call has to find the dictionary of
  // the first and keep its entry.
  void addEntry(const OdDbObjectId& id, const wchar_t* key, OdDbObject* pEntry)
  {
    const OdDbObjectPtr pObject = id.safeOpenObject(OdDb::kForWrite);
    pObject->createExtensionDictionary();
    OdDbDictionaryPtr(pObject->extensionDictionary().safeOpenObject(OdDb::kForWrite))->setAt(key, pEntry);
  }
  // A dynamic-block definition with the data a drawing gives it and its
  // representations listed.
  void makeDefinition(const OdDbObjectId& definition, const std::vector<OdDbObjectId>& representations)
  {
    const OdDbXrecordPtr pGraph = OdDbXrecord::createObject();
    // pHead keeps the start of the chain while pLast moves along it, so the items stay in the
    // order of the vector. With no representations both stay null and the record is filled from a
    // null chain, which is the case of the block LONE below.
    OdResBufPtr pHead, pLast;
    for (const OdDbObjectId& id : representations)
    {
      const OdResBufPtr pItem = OdResBuf::newRb(340);
      pItem->setObjectId(id);
      if (pLast.isNull())
        pHead = pItem;
      else
        pLast->setNext(pItem.get());
      pLast = pItem;
    }
    pGraph->setFromRbChain(pHead);
    addEntry(definition, L"ACAD_ENHANCEDBLOCK", pGraph);
    addEntry(definition, L"AcDbDynamicBlockRoundTripPurgePreventer", OdDbXrecord::createObject());
    // These applications get a mark without text; only AcDbDynamicBlockTrueName, set next, carries
    // a name.
    for (const wchar_t* application : {L"AcDbBlockRepETag", L"ACAD", L"AcDbDynamicBlockGUID", L"AcDbDynamicBlockTrueName2"})
      setXData(definition, application);
    // Definition and representations share the true name TABLE. The tests also add their main
    // definition under that name, so the mark on a representation leads to a block that exists;
    // compare the orphan marked GONE further down.
    setXData(definition, L"AcDbDynamicBlockTrueName", L"TABLE");
    for (const OdDbObjectId& id : representations)
      setXData(id, L"AcDbDynamicBlockTrueName", L"TABLE");
  }
  // openObject gives a null pointer for a null id where safeOpenObject would throw, so an object
  // without an extension dictionary answers false instead of ending the test.
  bool hasEntry(const OdDbObjectId& id, const wchar_t* key)
  {
    const OdDbDictionaryPtr pDictionary = OdDbDictionary::cast(id.safeOpenObject()->extensionDictionary().openObject());
    return !pDictionary.isNull() && pDictionary->has(key);
  }

  OdDbDatabasePtr m_pDb = newDatabase();
};
} // namespace

TEST_F(BlocksTest, ANameIsFoundAtAnyDepthWithoutRegardToCase)
{
  const OdDbObjectId door = addBlock(L"DOOR"), frame = addBlock(L"FRAME"), wall = addBlock(L"WALL"),
                     other = addBlock(L"OTHER");
  // The nesting is WALL > FRAME > DOOR, with OTHER beside FRAME in WALL. OTHER goes in first, so
  // finding DOOR from WALL means going on after a branch that holds nothing.
  insert(frame, door);
  insert(wall, other);
  insert(wall, frame);
  // A block's own name counts, as in the row door/"door", and WALL finds DOOR two levels down. The
  // layer row asks for the layer's own name and still expects false, because the id is not a
  // block; a null id is false as well.
  const struct
  {
    OdDbObjectId block;
    const wchar_t* name;
    bool found;
  } cases[] = {
    {door, L"door", true},  {frame, L"Door", true}, {wall, L"DOOR", true},  {other, L"door", false},
    {wall, L"window", false}, {m_pDb->getLayerZeroId(), L"0", false}, {OdDbObjectId(), L"", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CWyUtils::HasReferences(c.block, c.name), c.found) << QString::fromWCharArray(c.name).toStdString();
}

// Self-containing blocks, directly and through another, end the walks.
TEST_F(BlocksTest, BlocksThatContainThemselvesEndTheWalks)
{
  // LOOP holds itself, PING and PONG hold each other, and PLAIN with its LEAF is the control
  // without a cycle.
  const OdDbObjectId loop = addBlock(L"LOOP"), ping = addBlock(L"PING"), pong = addBlock(L"PONG"),
                     plain = addBlock(L"PLAIN");
  const OdDbObjectId inLoop = insert(loop, loop);
  insert(ping, pong);
  insert(pong, ping);
  insert(plain, addBlock(L"LEAF"));
  const OdDbObjectId toPing = insert(m_pDb->getModelSpaceId(), ping);
  const OdDbObjectId toPlain = insert(m_pDb->getModelSpaceId(), plain);
  // Returning at all is half of this check: a walk that forgot which blocks it had visited would
  // go round LOOP or PING and PONG forever.
  EXPECT_FALSE(CWyUtils::HasReferences(loop, L"NONE"));
  EXPECT_FALSE(CWyUtils::HasReferences(ping, L"NONE"));
  EXPECT_TRUE(CWyUtils::HasReferences(ping, L"pong"));
  // A reference inside its own definition, and blocks containing each other.
  EXPECT_TRUE(CWyUtils::HasSelfReferences(inLoop, L"NONE"));
  // No block is called NONE, so the cycle alone makes the answer true. The id may be a reference,
  // as here, or a block, as in the next line.
  EXPECT_TRUE(CWyUtils::HasSelfReferences(toPing, L"NONE"));
  EXPECT_TRUE(CWyUtils::HasSelfReferences(ping, L"NONE"));
  // Without a cycle the name decides: NONE is not found under PLAIN, while "leaf" is, again
  // without regard to case.
  EXPECT_FALSE(CWyUtils::HasSelfReferences(toPlain, L"NONE"));
  EXPECT_TRUE(CWyUtils::HasSelfReferences(toPlain, L"leaf"));
  EXPECT_TRUE(CWyUtils::HasSelfReferences(plain, L"PLAIN"));
}

// Runs f on a thread with a stack of 512 KiB, small enough that a walk
// taking stack per nesting level overflows it at the depths below.
template <class F>
void onSmallStack(F f)
{
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  // The size has to be set on the attributes before pthread_create reads them; a running thread
  // keeps the stack it was given.
  pthread_attr_setstacksize(&attributes, 512 * 1024);
  pthread_t thread;
  // The lambda captures nothing, so it converts to the plain function pointer pthread_create
  // wants. The callable travels through the void pointer instead and is cast back to its own type
  // inside.
  auto run = [](void* pF) -> void* {
    (*static_cast<F*>(pF))();
    return nullptr;
  };
  // A failed ASSERT leaves only this helper, and the calling test goes on. Callers therefore start
  // their results at values their own checks reject.
  ASSERT_EQ(pthread_create(&thread, &attributes, run, &f), 0);
  // f is passed by address and writes to locals of the test, so the thread must have ended before
  // this function returns and before the results are read.
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attributes);
}

// A chain of 10 000 blocks, each inserting the next, the last inserting the
// first again: every walk goes to the bottom and ends.
TEST_F(BlocksTest, DeepNestingTakesNoStackPerLevel)
{
  const int depth = 10000;
  // chain[i] is the block LEVELi, so the last one is LEVEL9999, which the first walk looks for in
  // lower case.
  std::vector<OdDbObjectId> chain;
  for (int i = 0; i < depth; ++i)
    chain.push_back(addBlock(QString("LEVEL%1").arg(i).toStdWString().c_str()));
  // Stops one short of the end: 9999 insertions link 10 000 blocks, and the last block stays empty
  // until the loop is closed further down.
  for (int i = 0; i + 1 < depth; ++i)
    insert(chain[i], chain[i + 1]);
  const OdDbObjectId toTop = insert(m_pDb->getModelSpaceId(), chain[0]);
  // Each value is the opposite of what is expected later, so a walk that never ran cannot pass.
  bool bottom = false, none = true, selfNone = true, loop = false;
  onSmallStack([&] {
    bottom = CWyUtils::HasReferences(chain[0], L"level9999");
    none = CWyUtils::HasReferences(chain[0], L"NONE");
    selfNone = CWyUtils::HasSelfReferences(toTop, L"NONE");
  });
  EXPECT_TRUE(bottom);
  EXPECT_FALSE(none);
  EXPECT_FALSE(selfNone);
  // The loop is closed only after the walks that expect no cycle. From here LEVEL9999 holds
  // LEVEL0, and the same question about toTop turns from false to true.
  insert(chain.back(), chain[0]);
  onSmallStack([&] { loop = CWyUtils::HasSelfReferences(toTop, L"NONE"); });
  EXPECT_TRUE(loop);
}

TEST_F(BlocksTest, SelfReferencesLookIntoTheDynamicDefinition)
{
  // LEG sits only in the definition; the representation *U1 stays empty. Whatever is found under
  // LEG must therefore come from the definition.
  const OdDbObjectId definition = addBlock(L"TABLE"), rep = addBlock(L"*U1"), leg = addBlock(L"LEG");
  insert(definition, leg);
  makeDefinition(definition, {rep});
  const OdDbObjectId toRep = insert(m_pDb->getModelSpaceId(), rep);
  EXPECT_EQ(CWyUtils::GetDynBlockId(OdDbBlockReference::cast(toRep.safeOpenObject())), definition);
  // The reference points to *U1, yet the walk starts in TABLE. That is why LEG and "table" are
  // found and *U1, the name of the block actually inserted, is not.
  EXPECT_TRUE(CWyUtils::HasSelfReferences(toRep, L"LEG"));
  EXPECT_TRUE(CWyUtils::HasSelfReferences(toRep, L"table"));
  EXPECT_FALSE(CWyUtils::HasSelfReferences(toRep, L"*U1"));
  EXPECT_FALSE(CWyUtils::HasSelfReferences(rep, L"LEG")); // a block id is looked into directly
}

TEST_F(BlocksTest, CustomBlocksGiveTheirDefinitionWhenNoDynamicBlockDoes)
{
  const OdDbObjectId plain = addBlock(L"PLAIN"), custom = addBlock(L"CUSTOM"), target = addBlock(L"TARGET");
  const OdDbBlockReferencePtr pPlain = insert(m_pDb->getModelSpaceId(), plain).safeOpenObject();
  const OdDbBlockReferencePtr pCustom = insert(m_pDb->getModelSpaceId(), custom).safeOpenObject();
  // Asked before any services exist: a plain reference and a null pointer both give a null id.
  EXPECT_TRUE(CWyUtils::GetDynBlockId(pPlain).isNull());
  EXPECT_TRUE(CWyUtils::GetDynBlockId(OdDbBlockReferencePtr()).isNull());
  // The object is never handed to CWyUtils; constructing it is enough to bring it into play. The
  // earlier calls ran without it and so left nothing in m_flags.
  FakeCustBlockUtils services;
  services.m_custom.insert(custom);
  services.m_definition = target;
  EXPECT_EQ(CWyUtils::GetDynBlockId(pCustom), target);
  EXPECT_TRUE(CWyUtils::GetDynBlockId(pPlain).isNull());
  // One question for each of the two calls made since the services exist, both with the flag
  // false. PLAIN was asked about too and turned down, so its null result is not for want of
  // asking.
  EXPECT_EQ(services.m_flags, (std::vector<bool>{false, false}));
}

TEST_F(BlocksTest, DynamicBlocksAreKnownByTheirTrueNames)
{
  const OdDbObjectId plain = addBlock(L"PLAIN"), named = addBlock(L"*U7"), second = addBlock(L"*U8"),
                     empty = addBlock(L"*U9");
  // Three kinds of mark: a true name with text, only the second application with text, and a true
  // name without text.
  setXData(named, L"AcDbDynamicBlockTrueName", L"DESK");
  setXData(second, L"AcDbDynamicBlockTrueName2", L"DESK2");
  setXData(empty, L"AcDbDynamicBlockTrueName");
  const OdDbObjectId reference = insert(m_pDb->getModelSpaceId(), plain);
  // Any of the marks makes a block dynamic, but only the text of AcDbDynamicBlockTrueName replaces
  // its name. *U8 keeps its own name although its mark says DESK2, and *U9 keeps its own because
  // its mark has no text.
  const struct
  {
    OdDbObjectId id;
    bool dynamic;
    const char* name;
  } cases[] = {{plain, false, "PLAIN"}, {named, true, "DESK"}, {second, true, "*U8"}, {empty, true, "*U9"},
               {reference, false, ""}, {OdDbObjectId(), false, ""}};
  for (const auto& c : cases)
  {
    EXPECT_EQ(CWyUtils::IsDynBlock(c.id), c.dynamic) << c.name;
    // For the block reference and for the null id the cast gives a null pointer, so these two rows
    // also check that GetDynBlockName answers a null block with an empty name.
    const OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::cast(c.id.openObject());
    EXPECT_EQ(static_cast<const QString&>(CWyUtils::GetDynBlockName(pBlock)), c.name);
  }
  EXPECT_TRUE(CWyUtils::IsDynBlockSupportEnabled());
}

TEST_F(BlocksTest, RemovingARepresentationRepointsItsReferencesAndErasesIt)
{
  const OdDbObjectId definition = addBlock(L"TABLE"), rep1 = addBlock(L"*U1"), rep2 = addBlock(L"*U2");
  makeDefinition(definition, {rep1, rep2});
  // One reference to each block: the first is to be moved, the other two must stay as they are.
  const OdDbObjectId toRep1 = insert(m_pDb->getModelSpaceId(), rep1), toRep2 = insert(m_pDb->getModelSpaceId(), rep2),
                     toDefinition = insert(m_pDb->getModelSpaceId(), definition);
  // Both references get the same entry, so the checks below can tell cleaning the moved reference
  // from cleaning every reference.
  addEntry(toRep1, L"AcDbBlockRepresentation", OdDbXrecord::createObject());
  addEntry(toDefinition, L"AcDbBlockRepresentation", OdDbXrecord::createObject());

  EXPECT_TRUE(CWyUtils::RemoveDynBlock(rep1));
  // Opened through its id after the call, and still there: the reference survives the erasing of
  // the block it used to show.
  const OdDbBlockReferencePtr pRepointed = toRep1.safeOpenObject();
  EXPECT_EQ(pRepointed->blockTableRecord(), definition);
  EXPECT_TRUE(pRepointed->extensionDictionary().isNull()); // released once empty
  EXPECT_TRUE(rep1.isErased());
  EXPECT_FALSE(rep2.isErased());
  // Only the given representation goes. *U2 keeps its reference, and the definition stays dynamic
  // on its behalf.
  EXPECT_EQ(OdDbBlockReferencePtr(toRep2.safeOpenObject())->blockTableRecord(), rep2);
  EXPECT_TRUE(CWyUtils::IsDynBlock(definition));
  EXPECT_TRUE(hasEntry(definition, L"ACAD_ENHANCEDBLOCK"));
  EXPECT_TRUE(hasEntry(toDefinition, L"AcDbBlockRepresentation")); // references to the definition stay
}

TEST_F(BlocksTest, RemovingADefinitionDissolvesEveryRepresentationAndStripsIt)
{
  const OdDbObjectId definition = addBlock(L"TABLE"), rep = addBlock(L"*U1"), lone = addBlock(L"LONE");
  makeDefinition(definition, {rep});
  // A definition without representations has to be stripped as well, though there is nothing to
  // dissolve. Its block name is LONE while its true name is TABLE.
  makeDefinition(lone, {});
  const OdDbObjectId toRep = insert(m_pDb->getModelSpaceId(), rep);
  for (const OdDbObjectId& id : {definition, lone})
  {
    EXPECT_TRUE(CWyUtils::RemoveDynBlock(id));
    EXPECT_FALSE(CWyUtils::IsDynBlock(id));
    const OdDbObjectPtr pBlock = id.safeOpenObject();
    // The same five applications makeDefinition writes. One left behind could keep the block
    // dynamic or leave stray data in the drawing.
    for (const wchar_t* application : {L"AcDbBlockRepETag", L"ACAD", L"AcDbDynamicBlockGUID",
                                       L"AcDbDynamicBlockTrueName", L"AcDbDynamicBlockTrueName2"})
      EXPECT_TRUE(pBlock->xData(application).isNull());
    // makeDefinition put two entries in this dictionary. A null id here means that both are gone
    // and the emptied dictionary was released with them.
    EXPECT_TRUE(pBlock->extensionDictionary().isNull());
  }
  EXPECT_TRUE(rep.isErased());
  // Removing the definition took *U1 along, so its reference had to be moved to TABLE first;
  // otherwise it would point to an erased block.
  EXPECT_EQ(OdDbBlockReferencePtr(toRep.safeOpenObject())->blockTableRecord(), definition);
  // An ordinary block: nothing to do.
  const OdDbObjectId plain = addBlock(L"PLAIN");
  // True means that the block is not dynamic afterwards, not that anything was changed.
  EXPECT_TRUE(CWyUtils::RemoveDynBlock(plain));
  EXPECT_FALSE(plain.isErased());
}

// Marks without a definition behind them: nothing can be dissolved.
TEST_F(BlocksTest, RemovingFailsWithoutADefinition)
{
  const OdDbObjectId orphan = addBlock(L"*U5");
  setXData(orphan, L"AcDbDynamicBlockTrueName", L"GONE");
  // GONE names no block in this drawing, so there is nothing to point references to. The failure
  // leaves the mark in place, as the next line checks.
  EXPECT_FALSE(CWyUtils::RemoveDynBlock(orphan));
  EXPECT_TRUE(CWyUtils::IsDynBlock(orphan));
}

TEST_F(BlocksTest, RemovingCustomizationFollowsTheTable)
{
  const OdDbObjectId plain = addBlock(L"PLAIN"), orphan = addBlock(L"*U5");
  setXData(orphan, L"AcDbDynamicBlockTrueName", L"GONE"); // RemoveDynBlock fails on it
  // The state of the custom-block services in a row: none constructed, constructed and succeeding,
  // or constructed and reporting failure.
  enum Services
  {
    kAbsent,
    kRemoving,
    kFailing
  };
  // Asking for nothing gives false. Missing services fail a request for custom removal alone, but
  // not one that also asks for dynamic removal, as {true, true, kAbsent, plain} shows. When both
  // are asked for and the services exist, both have to succeed. The rows can share two blocks
  // because neither is changed: PLAIN has nothing to remove and the orphan cannot be dissolved.
  const struct
  {
    bool removeDynamic, removeCustom;
    Services services;
    OdDbObjectId block;
    bool result;
  } cases[] = {
    {false, false, kRemoving, plain, false}, {true, false, kRemoving, plain, true},
    {true, false, kAbsent, orphan, false},   {false, true, kAbsent, plain, false},
    {false, true, kRemoving, plain, true},   {false, true, kFailing, plain, false},
    {true, true, kAbsent, plain, true},      {true, true, kAbsent, orphan, false},
    {true, true, kRemoving, plain, true},    {true, true, kRemoving, orphan, false},
    {true, true, kFailing, plain, false},
  };
  for (const auto& c : cases)
  {
    // The services live for one pass of the loop. Were they to outlast it, a later kAbsent row
    // would find them and m_removed would add up over the rows.
    std::optional<FakeCustBlockUtils> services;
    if (c.services != kAbsent)
    {
      services.emplace();
      services->m_removes = c.services == kRemoving;
    }
    EXPECT_EQ(CWyUtils::RemoveBlockCustomization(c.block, c.removeDynamic, c.removeCustom), c.result)
      << c.removeDynamic << c.removeCustom << c.services << (c.block == orphan);
    // Holds for the orphan too: a failed dynamic removal does not keep the custom removal from
    // being called.
    if (services && c.removeCustom)
    {
      // ASSERT, not EXPECT, since the lines below index the first element.
      ASSERT_EQ(services->m_removed.size(), 1u);
      EXPECT_EQ(services->m_removed[0].id, c.block);
      EXPECT_EQ(services->m_removed[0].arg2, 0);
      EXPECT_EQ(services->m_removed[0].arg3, 1);
    }
    else if (services)
    {
      // Without a request for custom removal the services must be left alone, even though they are
      // there.
      EXPECT_TRUE(services->m_removed.empty());
    }
  }
}

// A fault mended: names are drawn until the block table lacks them, from a
// generator of their own.
TEST_F(BlocksTest, GeneratedNamesAreNewToTheDrawingAndLeaveRandAlone)
{
  // The first value after this seed is kept and the seed set again. If generating names drew from
  // rand, the call after the loop would return a later value of the sequence.
  std::srand(1234);
  const int expected = std::rand();
  std::srand(1234);
  std::set<QString> names;
  for (int i = 0; i < 200; ++i)
  {
    const QString name = CWyUtils::GenerateUniqueBlockName(m_pDb.get());
    ASSERT_TRUE(name.startsWith("A$C"));
    bool number = false;
    // mid(3) skips the prefix A$C. toInt gives 0 on text that is no number, which would pass this
    // check, so the next line tests the flag set here.
    EXPECT_GE(name.mid(3).toInt(&number), 0);
    // The number has no leading zeros: A$C0 is allowed, A$C07 is not.
    EXPECT_TRUE(number && (!name.mid(3).startsWith('0') || name == "A$C0")) << name.toStdString();
    // Checked before the block is added; afterwards the name would of course be in the table.
    EXPECT_FALSE(OdDbSymbolTablePtr(m_pDb->getBlockTableId().safeOpenObject())->has(OdString(name.toStdWString().c_str())));
    // Adding the block takes the name, so each further round has one more name to avoid.
    addBlock(name.toStdWString().c_str());
    EXPECT_TRUE(names.insert(name).second);
  }
  EXPECT_EQ(std::rand(), expected);
  // Without a database there is no table to compare with, and a name with the usual prefix is
  // still given.
  EXPECT_TRUE(CWyUtils::GenerateUniqueBlockName(nullptr).startsWith(L"A$C"));
  EXPECT_GE(GenerateUniqueBlockID(), 0);
}
