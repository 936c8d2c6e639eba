#include "platform/FiberContextPrivate.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// What the started function saw, and the context to go back to.
struct Start
{
  fiber_context_t back{};
  fiber_context_t context{};
  uint32_t hi = 0;
  uint32_t lo = 0;
  uintptr_t frame = 0;
  void* returnAddress = reinterpret_cast<void*>(1);
};

Start g_start;

void entry(uint32_t hi, uint32_t lo)
{
  g_start.hi = hi;
  g_start.lo = lo;
  g_start.frame = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
  g_start.returnAddress = __builtin_return_address(0);
  FiberContextLeave(&g_start.context, &g_start.back);
}

// The starting stack pointer, worked out by hand for a stack on a 16-byte
// boundary: the end brought down to 8, two argument words off, down to 16,
// then the zero return address. With a frame pointer, the started function's
// frame lies two words below the aligned top.
TEST(FiberContextTest, StartsEntryWithBothHalvesOnTheAlignedTop)
{
  const struct
  {
    size_t size;
    size_t top;
  } cases[] = {{4096, 4080}, {4100, 4080}, {4104, 4080}, {4110, 4080},
               {4112, 4096}, {4120, 4096}, {4127, 4096}, {4128, 4112}};
  alignas(16) static char stack[8192];
  for (const auto& c : cases)
  {
    g_start = Start{};
    g_start.context.stack.base = stack;
    g_start.context.stack.size = c.size;
    g_start.context.sanitizerBottom = stack;
    g_start.context.sanitizerSize = sizeof(stack);
    FiberContextMake(&g_start.context, &entry, 0x89abcdefu, 0x01234567u);
    EXPECT_EQ(g_start.context.link, nullptr);
    FiberContextSwap(&g_start.back, &g_start.context);
    EXPECT_EQ(g_start.hi, 0x89abcdefu);
    EXPECT_EQ(g_start.lo, 0x01234567u);
    EXPECT_EQ(g_start.frame + 16, reinterpret_cast<uintptr_t>(stack) + c.top) << c.size;
    EXPECT_EQ(g_start.returnAddress, nullptr) << c.size;
  }
}

// Callee-saved registers survive a swap: values the compiler keeps in them
// across the call come back unchanged after another context has run.
void clobber(uint32_t, uint32_t)
{
  volatile uint64_t noise[6] = {~0ull, ~0ull, ~0ull, ~0ull, ~0ull, ~0ull};
  uint64_t sum = 0;
  for (int i = 0; i < 1000; ++i)
    sum += noise[i % 6] * static_cast<uint64_t>(i);
  g_start.hi = static_cast<uint32_t>(sum);
  FiberContextLeave(&g_start.context, &g_start.back);
}

TEST(FiberContextTest, CalleeSavedRegistersSurviveASwap)
{
  alignas(16) static char stack[65536];
  std::vector<uint64_t> values(8);
  for (size_t i = 0; i < values.size(); ++i)
    values[i] = 0x1111111111111111ull * (i + 1);
  uint64_t a = values[0], b = values[1], c = values[2], d = values[3], e = values[4],
           f = values[5];
  g_start = Start{};
  g_start.context.stack.base = stack;
  g_start.context.stack.size = sizeof(stack);
  g_start.context.sanitizerBottom = stack;
  g_start.context.sanitizerSize = sizeof(stack);
  FiberContextMake(&g_start.context, &clobber, 0, 0);
  FiberContextSwap(&g_start.back, &g_start.context);
  EXPECT_EQ(a + b + c + d + e + f, 0x1111111111111111ull * 21);
  EXPECT_EQ((std::vector<uint64_t>{a, b, c, d, e, f}),
            (std::vector<uint64_t>(values.begin(), values.begin() + 6)));
}
} // namespace
