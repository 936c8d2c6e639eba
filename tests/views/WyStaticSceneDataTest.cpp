/*
 * Exercises extents cached in numbered slots, each with a stamp that is compared with the graphics
 * model's counter, and the scoped switching of bit 0 in the model's flag word. The view leads to
 * the model through its device and that device's database, so tests change m_model and read
 * through m_view. A slot is served while its stamp equals the counter and bit 0 is set.
 */
#include <gtest/gtest.h>

#include "host/FakeDatabase.h"
#include "host/FakeGsModel.h"
#include "host/FakeVectorizeDevice.h"
#include "host/FakeView.h"
#include "views/WyStaticSceneData.h"

namespace
{
class WyStaticSceneDataTest : public ::testing::Test
{
protected:
  WyStaticSceneDataTest()
  {
    m_pDb = CWyFakeDatabase::create();
    // Both model pointers of the database name the same fake, so a lookup through either sees the
    // flags and counter a test sets.
    m_pDb->m_pGsModel = &m_model;
    m_pDb->m_pCacheGsModel = &m_model;
    m_device.m_pWyDatabase = m_pDb.get();
    m_view.m_pDevice = &m_device;
  }

  OdSmartPtr<CWyFakeDatabase> m_pDb;
  CWyFakeGsModel m_model;
  CWyFakeVectorizeDevice m_device;
  CWyFakeView m_view;
  const OdGeBoundBlock3d m_box{OdGePoint3d(1, 2, 3), OdGePoint3d(4, 5, 6)};
};

TEST_F(WyStaticSceneDataTest, AStampedReadFollowsTheCounter)
{
  m_model.m_flags = 1;
  m_model.m_counter = 7;
  CWyStaticSceneData data;
  ASSERT_TRUE(data.UpdateExtents(2, &m_box, OdUInt64(7)));
  OdGeBoundBlock3d box;
  unsigned long stamp = 0;
  EXPECT_TRUE(data.HasCachedExtents(2, &box, &m_view, &stamp));
  EXPECT_TRUE(box == m_box);
  m_model.m_counter = 8;
  const CWyStaticSceneData& constData = data;
  // Stamp 7 no longer matches counter 8, so the read fails and hands back the current 8. A const
  // read leaves the stale slot in place, while the non-const read below also drops it, after which
  // GetExtents finds nothing.
  EXPECT_FALSE(constData.HasCachedExtents(2, &box, &m_view, &stamp));
  EXPECT_EQ(stamp, 8u);
  EXPECT_TRUE(constData.GetExtents(2, nullptr, nullptr));
  EXPECT_FALSE(data.HasCachedExtents(2, &box, &m_view, &stamp));
  EXPECT_FALSE(data.GetExtents(2, nullptr, nullptr));
}

TEST_F(WyStaticSceneDataTest, ACacheSwitchedOffAnswersNothing)
{
  m_model.m_counter = 3;
  CWyStaticSceneData data;
  // Storing works while bit 0 is clear; only reading is refused. The refused read still reports
  // the counter and leaves the caller's extents at 9, and setting the bit makes the stored box
  // readable again.
  data.UpdateExtents(0, &m_box, OdUInt64(3));
  unsigned long stamp = 0;
  OdGeExtents3d extents(OdGePoint3d(9, 9, 9), OdGePoint3d(9, 9, 9));
  EXPECT_FALSE(data.HasCachedExtents(0, &extents, &m_view, &stamp));
  EXPECT_EQ(stamp, 3u);
  EXPECT_FALSE(data.HasCachedExtents(0, &extents, &m_view));
  EXPECT_EQ(extents.minPoint(), OdGePoint3d(9, 9, 9));
  m_model.m_flags = 1;
  EXPECT_TRUE(data.HasCachedExtents(0, &extents, &m_view));
  EXPECT_EQ(extents.maxPoint(), OdGePoint3d(4, 5, 6));
}

TEST_F(WyStaticSceneDataTest, UpdatesCheckTheSlot)
{
  CWyStaticSceneData data;
  // A null box is accepted but leaves the slot without extents. Slot 3 is the last one, so 4 is
  // refused.
  EXPECT_TRUE(data.UpdateExtents(1, static_cast<const OdGeBoundBlock3d*>(nullptr), OdUInt64(5)));
  EXPECT_FALSE(data.GetExtents(1, nullptr, nullptr));
  EXPECT_FALSE(data.UpdateExtents(4, &m_box, OdUInt64(5)));
  m_model.m_counter = 11;
  m_model.m_flags = 1;
  // Given a view instead of a number, the update takes its stamp from the model's counter, 11
  // here, so the read through the model finds it current.
  EXPECT_TRUE(data.UpdateExtents(3, &m_box, &m_view));
  unsigned long stamp = 0;
  EXPECT_TRUE(data.HasCachedExtents(3, static_cast<OdGeBoundBlock3d*>(nullptr), &m_model, &stamp));
  EXPECT_FALSE(data.HasCachedExtents(4, static_cast<OdGeBoundBlock3d*>(nullptr), &m_model, &stamp));
}

TEST_F(WyStaticSceneDataTest, AssignmentMergesIntoEmptySlots)
{
  CWyStaticSceneData target, source;
  const OdGeBoundBlock3d other(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 1, 1));
  target.UpdateExtents(0, &m_box, OdUInt64(1));
  source.UpdateExtents(0, &other, OdUInt64(2));
  source.UpdateExtents(1, &other, OdUInt64(2));
  // Assignment does not overwrite: slot 0 keeps the target's own box, and just the empty slot 1 is
  // filled from the source.
  target = source;
  OdGeBoundBlock3d box;
  target.GetExtents(0, &box, nullptr);
  EXPECT_TRUE(box == m_box);
  ASSERT_TRUE(target.GetExtents(1, &box, nullptr));
  EXPECT_TRUE(box == other);
}

TEST_F(WyStaticSceneDataTest, ScopesRestoreTheExactFlagWord)
{
  struct Case
  {
    OdUInt32 flags;
    bool enable;
  };
  // For 0xF0 with enable true, bit 0 reads 1, then 0 in the inner scope, then 1 again, and the
  // word must end as 0xF0. The cases where the bit already has the wanted value check that
  // restoring does not flip it.
  for (const Case c : {Case{0x0, true}, Case{0x1, true}, Case{0xF0, true}, Case{0xF1, false},
                       Case{0xF0, false}, Case{0x1, false}, Case{0xFFFFFFFF, false}})
  {
    m_model.m_flags = c.flags;
    {
      CWyStaticSceneData::FlagResetter outer = CWyStaticSceneData::EnableStaticSceneCache(&m_model, c.enable);
      EXPECT_EQ((m_model.m_flags & 1) != 0, c.enable);
      {
        CWyStaticSceneData::FlagResetter inner =
          CWyStaticSceneData::EnableStaticSceneCache(&m_model, !c.enable);
        EXPECT_EQ((m_model.m_flags & 1) != 0, !c.enable);
      }
      EXPECT_EQ((m_model.m_flags & 1) != 0, c.enable);
    }
    EXPECT_EQ(m_model.m_flags, c.flags) << c.flags << " " << c.enable;
  }
}

TEST_F(WyStaticSceneDataTest, AMovedResetterCarriesItsDuty)
{
  m_model.m_flags = 0;
  CWyStaticSceneData::FlagResetter kept;
  {
    CWyStaticSceneData::FlagResetter made = CWyStaticSceneData::EnableStaticSceneCache(&m_model, true);
    // The duty to restore moves to kept, so the end of made's scope changes nothing. Assigning an
    // empty resetter then makes kept restore the flags at once.
    kept = std::move(made);
  }
  EXPECT_EQ(m_model.m_flags, 1u);
  kept = CWyStaticSceneData::FlagResetter();
  EXPECT_EQ(m_model.m_flags, 0u);
}
} // namespace
