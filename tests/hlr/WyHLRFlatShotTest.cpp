/*
 * Checks what FlatShotHL does to its output array in each outcome: left alone when the modeler
 * extension is absent, emptied when the shot fails, replaced when it succeeds. The array is filled
 * beforehand with dummies whose destructor raises a shared counter, so the tests can see when old
 * entries are released. The successful case asks the extension directly for the same cube and
 * compares its records with the results one by one. The last test builds result objects from a
 * hand-made record, without any shot.
 */
#include "hlr/WyHLRFlatShot.h"

#include <gtest/gtest.h>

#include "db/entities/DbCurve.h"
#include "db/entities/DbLine.h"
#include "support/DbTestUtil.h"
#include "HlrScenes.h"

namespace
{
using WyHLR::IHLData;

// An earlier answer that counts how many of its kind are released.
int s_released = 0;

// Has no entity and no sources; its destructor is what the tests watch.
class Earlier : public IHLData
{
public:
  ~Earlier() override { ++s_released; }
  OdSmartPtr<OdDbEntity> GetEntity() const override { return OdSmartPtr<OdDbEntity>(); }
  OdInt32 GetFlags() const override { return -1; }
  const OdArray<OdSharedPtr<IHLOriginal>>& GetOriginalEntities() const override { return m_none; }

private:
  OdArray<OdSharedPtr<IHLOriginal>> m_none;
};

// Every element is an object of its own. Copying the shared pointers adds nothing to the count, as
// the destructor runs only when the last owner lets go.
OdArray<OdSharedPtr<IHLData>> earlierAnswer(int count)
{
  OdArray<OdSharedPtr<IHLData>> results;
  for (int i = 0; i < count; ++i)
    results.append(OdSharedPtr<IHLData>(new Earlier));
  return results;
}

// Switches the extension off for one scope. The setter hands back the previous setting, which the
// destructor restores even when an ASSERT leaves the test early, so later tests are not affected.
class ExtensionAbsent
{
public:
  ExtensionAbsent() : m_previous(odSdkSetModelerExtensionAvailable(false)) {}
  ~ExtensionAbsent() { odSdkSetModelerExtensionAvailable(m_previous); }

private:
  bool m_previous;
};

class WyHLRFlatShot : public ::testing::Test
{
protected:
  // The counter is shared by the tests in this process, so releases at the end of an earlier test
  // would otherwise be counted here.
  void SetUp() override { s_released = 0; }
  OdDbDatabasePtr m_pDb = DbTest::newDatabase();
  // Must stay declared after m_pDb: members are initialised in this order, and the reverse order
  // on destruction lets go of the entities before the database.
  OdArray<OdDbEntityPtr> m_cube = cube(m_pDb.get());

private:
  static OdArray<OdDbEntityPtr> cube(OdDbDatabase* pDb)
  {
    OdArray<OdDbEntityPtr> entities;
    const OdDbObjectId id = HlrTest::addBox(pDb, OdGePoint3d::kOrigin, OdGeVector3d(1, 1, 1));
    entities.append(OdDbEntity::cast(id.openObject(OdDb::kForRead).get()));
    return entities;
  }
};

TEST_F(WyHLRFlatShot, WithoutTheExtensionTheOutputIsUntouched)
{
  const ExtensionAbsent absent;
  OdArray<OdSharedPtr<IHLData>> results = earlierAnswer(2);
  // Kept to prove identity: the first entry must be the same object afterwards, not merely an
  // equal one.
  const IHLData* pFirst = results[0].get();
  EXPECT_EQ(WyHLR::FlatShotHL(m_cube, OdGePoint3d::kOrigin, OdGePoint3d(1, 1, 1), true, results),
            WyHLR::kFlatShotNoExtension);
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[0].get(), pFirst);
  EXPECT_EQ(s_released, 0);
}

// A failed shot must not pass off the earlier answer as its own.
TEST_F(WyHLRFlatShot, FailureEmptiesTheOutputAndSaysSo)
{
  OdArray<OdSharedPtr<IHLData>> results = earlierAnswer(3);
  // Both points coincide, so they give no direction to look along, unlike the pair used in the
  // other tests.
  EXPECT_EQ(WyHLR::FlatShotHL(m_cube, OdGePoint3d(1, 1, 1), OdGePoint3d(1, 1, 1), true, results),
            WyHLR::kFlatShotFailed);
  EXPECT_TRUE(results.isEmpty());
  EXPECT_EQ(s_released, 3);
}

// The answer is the extension's own records, in order, each in a new result
// object; the two surplus earlier ones are released.
TEST_F(WyHLRFlatShot, ResultsWrapTheExtensionsRecords)
{
  for (const bool withHidden : {false, true})
  {
    SCOPED_TRACE(withHidden);
    OdArray<CWyModelerExtension::HLData> records;
    ASSERT_EQ(GetWyModelerExtension()->ComputeFlatShot(m_cube, OdGePoint3d::kOrigin, OdGePoint3d(1, 1, 1),
                                                       withHidden, records),
              0);
    // With no records the loop below would compare nothing and still pass.
    ASSERT_FALSE(records.isEmpty());
    // SetUp runs once per test, not per pass, so the second pass would otherwise add to the
    // releases of the first.
    s_released = 0;
    // Two more than needed, so that overwriting only the front of the array would be noticed: for
    // 12 records, 14 entries go in, 12 results come out and 14 releases are counted.
    OdArray<OdSharedPtr<IHLData>> results = earlierAnswer(int(records.size()) + 2);
    EXPECT_EQ(WyHLR::FlatShotHL(m_cube, OdGePoint3d::kOrigin, OdGePoint3d(1, 1, 1), withHidden, results),
              WyHLR::kFlatShotDone);
    EXPECT_EQ(s_released, int(records.size()) + 2);
    ASSERT_EQ(results.size(), records.size());
    for (unsigned i = 0; i < records.size(); ++i)
    {
      SCOPED_TRACE(i);
      const IHLData& result = *results[i];
      EXPECT_EQ(result.GetFlags(), records[i].flags);
      ASSERT_EQ(result.GetOriginalEntities().size(), records[i].sources.size());
      for (unsigned k = 0; k < records[i].sources.size(); ++k)
      {
        // The cube is the only entity in the shot, so each source has to be that very object.
        EXPECT_EQ(result.GetOriginalEntities()[k]->GetEntity().get(), m_cube[0].get());
        EXPECT_EQ(result.GetOriginalEntities()[k]->GetSubEntity(), records[i].sources[k].subEntity);
      }
      // The two curves come from separate computations and cannot be the same object, so their
      // class and start point are compared instead.
      const OdDbCurvePtr pOurs = OdDbCurve::cast(result.GetEntity().get());
      const OdDbCurvePtr pTheirs = OdDbCurve::cast(records[i].entity.get());
      ASSERT_FALSE(pOurs.isNull());
      ASSERT_FALSE(pTheirs.isNull());
      EXPECT_EQ(pOurs->isA(), pTheirs->isA());
      OdGePoint3d a, b;
      ASSERT_EQ(pOurs->getStartPoint(a), eOk);
      ASSERT_EQ(pTheirs->getStartPoint(b), eOk);
      EXPECT_TRUE(a.isEqualTo(b, OdGeTol(1e-12)));
    }
  }
}

TEST_F(WyHLRFlatShot, ResultKeepsItsSourcesInOrder)
{
  CWyModelerExtension::HLData record;
  record.entity = OdDbLine::createObject();
  // The two flags together are the 3 expected below, so a result must pass on the combination
  // unchanged.
  record.flags = CWyModelerExtension::kHidden | CWyModelerExtension::kOutline;
  const WyHLR::IHLDataImpl none(record);
  EXPECT_TRUE(none.GetOriginalEntities().isEmpty());
  EXPECT_EQ(none.GetEntity().get(), record.entity.get());
  EXPECT_EQ(none.GetFlags(), 3);

  const OdDbEntityPtr pOther = OdDbLine::createObject();
  record.sources.append({m_cube[0], OdDbSubentId(OdDb::kEdgeSubentType, 7)});
  // This source differs from the first in entity, subentity type and index, so a swapped order or
  // a mixed-up pair is noticed.
  record.sources.append({pOther, OdDbSubentId(OdDb::kFaceSubentType, 2)});
  const WyHLR::IHLDataImpl two(record);
  ASSERT_EQ(two.GetOriginalEntities().size(), 2u);
  EXPECT_EQ(two.GetOriginalEntities()[0]->GetEntity().get(), m_cube[0].get());
  EXPECT_EQ(two.GetOriginalEntities()[0]->GetSubEntity(), OdDbSubentId(OdDb::kEdgeSubentType, 7));
  EXPECT_EQ(two.GetOriginalEntities()[1]->GetEntity().get(), pOther.get());
  EXPECT_EQ(two.GetOriginalEntities()[1]->GetSubEntity(), OdDbSubentId(OdDb::kFaceSubentType, 2));
}
} // namespace
