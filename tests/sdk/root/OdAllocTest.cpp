/*
 * Checks that blocks keep their contents through growing, shrinking and same-size reallocation,
 * and that zero-byte requests still give usable pointers.
 */
#include "root/OdAlloc.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

TEST(OdAllocTest, ReallocKeepsTheOldBytes)
{
  struct Case
  {
    size_t from;
    size_t to;
  } cases[] = {{16, 1 << 20}, {1 << 20, 24}, {100, 100}, {0, 8}};
  for (const Case& c : cases)
  {
    std::vector<unsigned char> pattern(c.from + 1); // never empty: memcmp needs a real pointer
    // A byte pattern that varies with the index exposes shifted contents as well as lost ones.
    for (size_t i = 0; i < c.from; ++i)
      pattern[i] = static_cast<unsigned char>(i * 7 + 3);
    void* pBlock = odrxAlloc(c.from);
    ASSERT_NE(pBlock, nullptr);
    if (c.from)
      std::memcpy(pBlock, pattern.data(), c.from);
    // The new size comes before the old one; only the smaller of the two is compared afterwards,
    // 24 bytes for 1 << 20 -> 24.
    pBlock = odrxRealloc(pBlock, c.to, c.from);
    ASSERT_NE(pBlock, nullptr);
    const size_t kept = std::min(c.from, c.to);
    EXPECT_EQ(std::memcmp(pBlock, pattern.data(), kept), 0) << c.from << " -> " << c.to;
    std::memset(pBlock, 0, c.to); // the whole new size is usable
    odrxFree(pBlock);
  }
}

TEST(OdAllocTest, EmptyRequestsGiveDistinctBlocks)
{
  void* pFirst = odrxAlloc(0);
  void* pSecond = odrxAlloc(0);
  EXPECT_NE(pFirst, nullptr);
  EXPECT_NE(pFirst, pSecond);
  pSecond = odrxRealloc(pSecond, 0, 0);
  EXPECT_NE(pSecond, nullptr);
  odrxFree(pFirst);
  odrxFree(pSecond);
  // Freeing null must be accepted and do nothing.
  odrxFree(nullptr);
}
