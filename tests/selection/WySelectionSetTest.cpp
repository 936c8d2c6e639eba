// The records of the selection-set interface that the library itself
// defines.
#include <gtest/gtest.h>

#include "host/FakeSelectionSet.h"
#include "selection/WySelectionSet.h"

namespace
{
TEST(WySelectionSet, RemoveInfoIsEmptyOnlyWithEveryCountZero)
{
  const CWySelectionSetImpl::RemoveInfo fresh;
  EXPECT_TRUE(fresh.IsEmpty());
  for (int i = 0; i < 6; ++i)
  {
    CWySelectionSetImpl::RemoveInfo info;
    info.m_counts[i] = 1;
    EXPECT_FALSE(info.IsEmpty()) << i;
  }
}

TEST(WySelectionSet, ImplementationOfASet)
{
  EXPECT_EQ(ss_impl(static_cast<CWySelectionSet*>(nullptr)), nullptr);
  EXPECT_EQ(ss_impl(static_cast<const CWySelectionSet*>(nullptr)), nullptr);
  CWyFakeSelectionSet set;
  CWySelectionSet* pSet = &set;
  EXPECT_EQ(ss_impl(pSet), &set);
  // Reference counting does nothing: the set lives until it is deleted.
  pSet->addRef();
  pSet->release();
  pSet->release();
  EXPECT_EQ(set.GetEntityCount(), 0u);
}
} // namespace
