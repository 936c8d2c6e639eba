/*
 * Checks the lookups, entry order, ownership and error results of dictionaries in fresh databases.
 * The tests hang new dictionaries under the named objects dictionary, the root of the tree, and
 * read them back by name, by id or through an iterator. setAt is the step that ties things
 * together: it makes a new object resident, gives it the parent as owner and returns its id. So
 * parents have to be placed before their children.
 */
#include <gtest/gtest.h>

#include <vector>

#include "db/objects/DbDictionary.h"
#include "db/tables/DbLayerTableRecord.h"
#include "support/DbTestUtil.h"

using DbTest::errorOf;
using DbTest::newDatabase;

namespace
{
// Opened for write because the tests add entries through it. A failed open throws, so callers get
// no null pointer to check.
OdDbDictionaryPtr namedObjects(OdDbDatabase* pDb)
{
  return pDb->getNamedObjectsDictionaryId().safeOpenObject(OdDb::kForWrite);
}

// A new dictionary as an entry of the parent.
OdDbDictionaryPtr addDictionary(OdDbDictionary* pParent, const OdChar* name)
{
  const OdDbDictionaryPtr pChild = OdDbDictionary::createObject();
  pParent->setAt(name, pChild);
  return pChild;
}

// A dictionary without entries, under the named objects (which hold the
// layouts of a new drawing).
OdDbDictionaryPtr emptyDictionary(OdDbDatabase* pDb)
{
  return addDictionary(namedObjects(pDb), L"HALDEMOR_TEST");
}

std::vector<OdString> namesOf(const OdDbDictionary* pDictionary, OdRx::DictIterType type)
{
  std::vector<OdString> names;
  // A new iterator already stands on the first entry, so its name is read before next() is called,
  // and an empty dictionary is done at once.
  for (OdDbDictionaryIteratorPtr pIt = pDictionary->newIterator(type); !pIt->done(); pIt->next())
  {
    // Checks the way back for the entry as well: its id must lead to the same name, and the opened
    // object must carry that id.
    EXPECT_EQ(pDictionary->nameAt(pIt->objectId()), pIt->name());
    EXPECT_EQ(pIt->getObject()->objectId(), pIt->objectId());
    names.push_back(pIt->name());
  }
  return names;
}

// Walks the names down from the root; null when a step is missing or no
// dictionary.
OdDbObjectId resolve(const OdDbObjectId& rootId, const std::vector<const OdChar*>& path)
{
  OdDbObjectId id = rootId;
  for (const OdChar* name : path)
  {
    const OdDbDictionaryPtr pDictionary = OdDbDictionary::cast(id.openObject());
    if (pDictionary.isNull() || !pDictionary->has(name))
      return OdDbObjectId::kNull;
    // This id is opened in the next round, so the last name may lead to an object of any kind.
    // TOP, MIDDLE, LEAF ends on a layer record and succeeds, while a further BELOW fails on the
    // cast above.
    id = pDictionary->getAt(name);
  }
  return id;
}
} // namespace

// Kind 0 iterates sorted by name without regard to case, kind 1 in
// the order the entries were made.
TEST(DbDictionaryTest, IteratorKindsGiveSortedOrInsertionOrder)
{
  const OdDbDatabasePtr pDb = newDatabase();
  const OdDbDictionaryPtr pDictionary = emptyDictionary(pDb);
  for (const OdChar* name : {L"delta", L"Alpha", L"charlie", L"Bravo"})
    addDictionary(pDictionary, name);
  EXPECT_EQ(namesOf(pDictionary, OdRx::DictIterType(0)),
            (std::vector<OdString>{L"Alpha", L"Bravo", L"charlie", L"delta"}));
  EXPECT_EQ(namesOf(pDictionary, OdRx::DictIterType(1)),
            (std::vector<OdString>{L"delta", L"Alpha", L"charlie", L"Bravo"}));
  // The named constant has to select the same order as kind 0.
  EXPECT_EQ(namesOf(pDictionary, OdRx::kDictSorted), namesOf(pDictionary, OdRx::DictIterType(0)));
}

TEST(DbDictionaryTest, ADictionaryTwoLevelsDeepIsFoundFromTheRoot)
{
  const OdDbDatabasePtr pDb = newDatabase();
  const OdDbDictionaryPtr pNod = namedObjects(pDb);
  addDictionary(pNod, L"SIBLING");
  const OdDbDictionaryPtr pTop = addDictionary(pNod, L"TOP");
  const OdDbDictionaryPtr pMiddle = addDictionary(pTop, L"MIDDLE");
  // A layer record serves as an entry that is no dictionary, so a walk that tries to go through it
  // has to end in null.
  const OdDbLayerTableRecordPtr pLeaf = OdDbLayerTableRecord::createObject();
  const OdDbObjectId leafId = pMiddle->setAt(L"LEAF", pLeaf);

  const OdDbObjectId rootId = pDb->getNamedObjectsDictionaryId();
  EXPECT_EQ(resolve(rootId, {L"TOP", L"MIDDLE"}), pMiddle->objectId());
  EXPECT_EQ(resolve(rootId, {L"TOP", L"MIDDLE", L"LEAF"}), leafId);
  // SIBLING exists but has no entry MIDDLE, so the walk must not pick up the one under TOP.
  EXPECT_TRUE(resolve(rootId, {L"SIBLING", L"MIDDLE"}).isNull());
  EXPECT_TRUE(resolve(rootId, {L"TOP", L"MIDDLE", L"LEAF", L"BELOW"}).isNull());

  // Owners chain back up to the root.
  EXPECT_EQ(pLeaf->ownerId(), pMiddle->objectId());
  EXPECT_EQ(pMiddle->ownerId(), pTop->objectId());
  EXPECT_EQ(pTop->ownerId(), rootId);
  EXPECT_EQ(pTop->nameAt(pMiddle->objectId()), OdString(L"MIDDLE"));
  EXPECT_TRUE(pTop->has(pMiddle->objectId()));
  // has and nameAt know direct entries, not deeper ones. The root finds neither MIDDLE nor LEAF,
  // and nameAt reports that with an empty string.
  EXPECT_FALSE(pNod->has(pMiddle->objectId()));
  EXPECT_TRUE(pNod->nameAt(leafId).isEmpty());
}

// Names match without regard to case and keep their spelling.
TEST(DbDictionaryTest, LookupsIgnoreCase)
{
  const OdDbDatabasePtr pDb = newDatabase();
  const OdDbDictionaryPtr pNod = namedObjects(pDb);
  const OdDbDictionaryPtr pEntry = addDictionary(pNod, L"MixedCase");
  EXPECT_TRUE(pNod->has(L"MIXEDCASE"));
  EXPECT_EQ(pNod->getAt(L"mixedcase"), pEntry->objectId());
  EXPECT_EQ(pNod->nameAt(pEntry->objectId()), OdString(L"MixedCase"));
}

TEST(DbDictionaryTest, GetAtReportsMissingNamesAndOpens)
{
  const OdDbDatabasePtr pDb = newDatabase();
  const OdDbDictionaryPtr pNod = namedObjects(pDb);
  const OdDbDictionaryPtr pEntry = addDictionary(pNod, L"X");
  OdResult status = eOk;
  // The status starts as eOk, so the error has to come from this call, and the successful lookup
  // after it has to set eOk again.
  EXPECT_TRUE(pNod->getAt(L"Y", &status).isNull());
  EXPECT_EQ(status, eKeyNotFound);
  EXPECT_EQ(pNod->getAt(L"X", &status), pEntry->objectId());
  EXPECT_EQ(status, eOk);
  // Given an open mode, getAt returns the object and not its id. A missing name then gives a null
  // pointer and does not throw.
  EXPECT_EQ(pNod->getAt(L"X", OdDb::kForRead).get(), pEntry.get());
  EXPECT_TRUE(pNod->getAt(L"Y", OdDb::kForRead).isNull());
}

// A name in use keeps its place for the new object, whose
// predecessor loses its owner; removing clears the owner; erased entries
// count as missing.
TEST(DbDictionaryTest, ReplaceRemoveAndErasedEntries)
{
  const OdDbDatabasePtr pDb = newDatabase();
  const OdDbDictionaryPtr pDictionary = emptyDictionary(pDb);
  const OdDbDictionaryPtr pA = addDictionary(pDictionary, L"A");
  addDictionary(pDictionary, L"B");
  const OdDbDictionaryPtr pC = addDictionary(pDictionary, L"C");
  const OdDbDictionaryPtr pNewA = OdDbDictionary::createObject();
  // The name a matches the entry A, so this is a replacement: the count stays 3, the entry stays
  // first and the spelling stays A.
  pDictionary->setAt(L"a", pNewA);
  EXPECT_EQ(pDictionary->numEntries(), 3u);
  EXPECT_EQ(namesOf(pDictionary, OdRx::kDictCollated), (std::vector<OdString>{L"A", L"B", L"C"}));
  EXPECT_EQ(pDictionary->getAt(L"A"), pNewA->objectId());
  EXPECT_TRUE(pA->ownerId().isNull());

  EXPECT_EQ(pDictionary->remove(L"B").isNull(), false);
  // Removing a name that is already gone gives a null result, not an error.
  EXPECT_TRUE(pDictionary->remove(L"B").isNull());
  EXPECT_EQ(pDictionary->numEntries(), 2u);

  // C is erased without a call on the dictionary, which must still leave it out of lookups by name
  // and id, out of iteration and out of the count, which goes from 2 to 1.
  pC->erase();
  EXPECT_FALSE(pDictionary->has(L"C"));
  EXPECT_FALSE(pDictionary->has(pC->objectId()));
  EXPECT_EQ(pDictionary->numEntries(), 1u);
  EXPECT_EQ(namesOf(pDictionary, OdRx::kDictSorted), (std::vector<OdString>{L"A"}));
}

TEST(DbDictionaryTest, SetAtRefusesEmptyNamesAndObjectsWithoutADatabase)
{
  const OdDbDatabasePtr pDb = newDatabase();
  const OdDbDictionaryPtr pNod = namedObjects(pDb);
  EXPECT_EQ(errorOf([&] { pNod->setAt(L"", OdDbDictionary::createObject()); }), eInvalidKey);
  const OdDbDictionaryPtr pLoose = OdDbDictionary::createObject();
  // A new object gets its database from the dictionary that takes it in, and pLoose has none to
  // give.
  EXPECT_EQ(errorOf([&] { pLoose->setAt(L"K", OdDbDictionary::createObject()); }), eNoDatabase);
  // A loose dictionary takes objects of a database.
  pLoose->setAt(L"NOD", pNod);
  EXPECT_EQ(pLoose->getAt(L"NOD"), pNod->objectId());
}

TEST(DbDictionaryTest, IteratorsKeepTheirSnapshot)
{
  const OdDbDatabasePtr pDb = newDatabase();
  const OdDbDictionaryPtr pDictionary = emptyDictionary(pDb);
  addDictionary(pDictionary, L"first");
  // Made while the dictionary holds one entry. The iterator ends after first, although second is
  // there before it moves.
  const OdDbDictionaryIteratorPtr pIt = pDictionary->newIterator(OdRx::kDictCollated);
  addDictionary(pDictionary, L"second");
  EXPECT_EQ(pIt->name(), OdString(L"first"));
  // next() returns false on stepping past the last entry. From then on the name is empty and the
  // id null, and reading them does not fail.
  EXPECT_FALSE(pIt->next());
  EXPECT_TRUE(pIt->done());
  EXPECT_TRUE(pIt->name().isEmpty());
  EXPECT_TRUE(pIt->objectId().isNull());
}
