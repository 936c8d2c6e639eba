// The global performance record: its initial state, Clear and the frequency.
#include "services/diagnostics/WyPerformanceData.h"

namespace
{
TEST(WyPerformanceDataTest, GlobalRecordStartsZeroAtOneMegahertz)
{
  CWyPerformanceData* pData = GetPerformanceData();
  ASSERT_EQ(pData, &g_PerformanceData);
  EXPECT_EQ(pData->GetPerformanceFrequency(), 1000000);
  for (std::int64_t counter : pData->m_aCounters)
    EXPECT_EQ(counter, 0);
}

TEST(WyPerformanceDataTest, ClearZeroesTheCountersAndKeepsTheFrequency)
{
  CWyPerformanceData data;
  // The values 1 to 8 are all nonzero, so a counter that Clear skipped would show up.
  for (int i = 0; i < 8; ++i)
    data.m_aCounters[i] = i + 1;
  data.m_nApplicationCounter = 99;
  // GetPerformanceFrequency gives a reference, so this assignment lands in m_nFrequency itself,
  // and the last check finds 250 there after Clear.
  data.GetPerformanceFrequency() = 250;
  data.Clear();
  for (std::int64_t counter : data.m_aCounters)
    EXPECT_EQ(counter, 0);
  EXPECT_EQ(data.m_nApplicationCounter, 0);
  EXPECT_EQ(data.m_nFrequency, 250);
}
} // namespace
