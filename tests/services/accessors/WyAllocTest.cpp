#include <gtest/gtest.h>

#include <vector>

#include "services/accessors/WyAlloc.h"

namespace
{
class RecordingAlloc : public CWyAlloc
{
public:
  int ShrinkAllPools() override
  {
    calls.push_back("shrink");
    return 7;
  }
  void Init() override { calls.push_back("init"); }
  void Uninit() override { calls.push_back("uninit"); }
  void* AllocFixed(size_t size) override
  {
    calls.push_back("alloc");
    lastSize = size;
    return block;
  }
  void FreeFixed(void* pBlock) override
  {
    calls.push_back("free");
    freed = pBlock;
  }

  std::vector<std::string> calls;
  size_t lastSize = 0;
  char block[16] = {};
  void* freed = nullptr;
};

TEST(WyAlloc, HooksDoNothingWithoutAnAllocator)
{
  ASSERT_EQ(GetWyAlloc(), nullptr);
  EXPECT_EQ(wyShrinkAllPools(), 0);
  EXPECT_EQ(wyAllocFixed(32), nullptr);
  wyInit();
  wyUninit();
  char block = 0;
  wyFreeFixed(&block);
}

TEST(WyAlloc, HooksForwardToTheInstalledAllocator)
{
  RecordingAlloc alloc;
  SetWyAlloc(&alloc);
  EXPECT_EQ(GetWyAlloc(), &alloc);
  wyInit();
  EXPECT_EQ(wyAllocFixed(24), alloc.block);
  EXPECT_EQ(alloc.lastSize, 24u);
  wyFreeFixed(alloc.block);
  EXPECT_EQ(alloc.freed, alloc.block);
  EXPECT_EQ(wyShrinkAllPools(), 7);
  wyUninit();
  SetWyAlloc(nullptr);
  EXPECT_EQ(alloc.calls, (std::vector<std::string>{"init", "alloc", "free", "shrink", "uninit"}));
}
} // namespace
