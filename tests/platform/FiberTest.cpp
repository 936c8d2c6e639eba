#include "platform/fiber.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include "support/ScopedEnvironment.h"
#include "support/Sanitizers.h"

namespace
{
// What the fibers of one case did, in order, and the fibers they switch to.
struct Script
{
  std::vector<std::string> steps;
  fiber_t* main = nullptr;
  fiber_t* a = nullptr;
  fiber_t* b = nullptr;
  void* bStack = nullptr;
};

Script* g_pScript = nullptr;

void step(const char* name)
{
  g_pScript->steps.push_back(name);
}

size_t pageSize()
{
  return static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

char* pageOf(const void* address)
{
  return reinterpret_cast<char*>(reinterpret_cast<uintptr_t>(address) & ~(pageSize() - 1));
}

// mincore answers ENOMEM for an address that no mapping holds: the kernel's
// word on whether a stack has been unmapped.
bool isMapped(const void* address)
{
  unsigned char resident = 0;
  return mincore(pageOf(address), pageSize(), &resident) == 0 || errno != ENOMEM;
}

size_t residentPages(const void* base, size_t size)
{
  char* first = pageOf(base);
  const size_t pages = (static_cast<char*>(const_cast<void*>(base)) + size - first +
                        pageSize() - 1) / pageSize();
  std::vector<unsigned char> vector(pages);
  if (mincore(first, pages * pageSize(), vector.data()) != 0)
    return SIZE_MAX;
  size_t count = 0;
  for (unsigned char page : vector)
    count += page & 1;
  return count;
}

std::string fiberLine(const char* name, void (*start)(void*))
{
  char line[256];
  std::snprintf(line, sizeof(line), "Fiber: %s, starts at %p\n", name,
                reinterpret_cast<void*>(start));
  return line;
}

// Address and thread sanitizers catch a stack overflow with a report of
// their own.
bool sanitizedBuild()
{
  return addressSanitized() || threadSanitized();
}

void doNothing(void*) {}

// The fibers of a case live as long as the case: a case ends on the main
// fiber with the others deleted or finished and freed.
class FiberTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    g_pScript = &m_script;
  }
  void TearDown() override
  {
    for (fiber_t* fiber : m_created)
      DeleteFiber(fiber);
    DeleteFiber(m_script.main);
    g_pScript = nullptr;
  }

  fiber_t* create(uint32_t size, void (*start)(void*), const char* name)
  {
    fiber_t* fiber = CreateFiber(size, start, &m_script);
    SetFiberName(fiber, name);
    m_created.push_back(fiber);
    return fiber;
  }

  void convertMain()
  {
    m_script.main = ConvertThreadToFiber(nullptr);
    SetFiberName(m_script.main, "main");
  }

  Script m_script;
  std::vector<fiber_t*> m_created;
};

TEST_F(FiberTest, StackSizeZeroGivesEightMiBOtherSizesAreKept)
{
  const struct
  {
    uint32_t requested;
    size_t expected;
  } cases[] = {{0, 8388608}, {65536, 65536}, {12345, 12345}, {1, 1}};
  for (const auto& c : cases)
  {
    fiber_t* fiber = create(c.requested, &doNothing, "sized");
    ASSERT_NE(fiber, nullptr);
    EXPECT_EQ(fiber->context.stack.size, c.expected) << c.requested;
    EXPECT_EQ(fiber->context.link, nullptr);
    // The whole stack can be written, its first and its last byte alike.
    auto* base = static_cast<volatile char*>(fiber->context.stack.base);
    base[0] = 1;
    base[c.expected - 1] = 1;
  }
}

TEST_F(FiberTest, UntouchedStackIsNotResident)
{
  fiber_t* fiber = create(0, &doNothing, "lazy");
  // Only the top page holds the first frame.
  EXPECT_LE(residentPages(fiber->context.stack.base, fiber->context.stack.size), 1u);
}

TEST_F(FiberTest, NamesDefaultToTheLowAddressBitsInHex)
{
  fiber_t* fiber = CreateFiber(0, &doNothing, nullptr);
  m_created.push_back(fiber);
  char expected[32];
  std::snprintf(expected, sizeof(expected), "fiber_%lx",
                static_cast<unsigned long>(reinterpret_cast<uintptr_t>(fiber) & 0xffffffffu));
  EXPECT_STREQ(GetFiberName(fiber), expected);

  EXPECT_STREQ(SetFiberName(fiber, "evaluation"), "evaluation");
  EXPECT_STREQ(GetFiberName(fiber), "evaluation");
  SetFiberName(fiber, nullptr);
  EXPECT_STREQ(GetFiberName(fiber), expected);

  EXPECT_EQ(SetFiberName(nullptr, "x"), nullptr);
  EXPECT_EQ(GetFiberName(nullptr), nullptr);

  fiber_t* main = ConvertThreadToFiber(nullptr);
  m_script.main = main;
  std::snprintf(expected, sizeof(expected), "fiber_%lx",
                static_cast<unsigned long>(reinterpret_cast<uintptr_t>(main) & 0xffffffffu));
  EXPECT_STREQ(GetFiberName(main), expected);
}

TEST_F(FiberTest, ConvertedThreadHasNoStackAndIsCurrent)
{
  int parameter = 0;
  fiber_t* main = ConvertThreadToFiber(&parameter);
  m_script.main = main;
  EXPECT_EQ(GetCurrentFiber(), main);
  EXPECT_EQ(main->context.stack.base, nullptr);
  EXPECT_EQ(main->context.stack.size, 0u);
  EXPECT_EQ(main->parameter, nullptr);
  EXPECT_EQ(main->start, nullptr);
}

TEST(FiberThreadTest, ThreadWithoutFibersHasNoCurrentFiber)
{
  fiber_t* seen = reinterpret_cast<fiber_t*>(1);
  std::thread([&] { seen = GetCurrentFiber(); }).join();
  EXPECT_EQ(seen, nullptr);
}

// main -> a -> b -> main -> a -> main -> b, which returns: the newest live
// fiber is a, not main, which switched to b. a frees b when its switch
// returns, and returns in turn to main.
void pingA(void*)
{
  step("a1");
  EXPECT_EQ(GetCurrentFiber(), g_pScript->a);
  SwitchToFiber(g_pScript->b);
  step("a2");
  SwitchToFiber(g_pScript->main);
  step(isMapped(g_pScript->bStack) ? "a3: b still mapped" : "a3");
}

void pingB(void*)
{
  step("b1");
  SwitchToFiber(g_pScript->main);
  step("b2");
}

TEST_F(FiberTest, PingPongAndFinishedFiberGoesToNewestLiveFiber)
{
  ScopedEnvironment trace(kFiberTraceVariable, "1");
  convertMain();
  m_script.a = create(0, &pingA, "A");
  m_script.b = create(0, &pingB, "B");
  m_script.bStack = m_script.b->context.stack.base;
  fiber_t* a = m_script.a;
  void* aStack = a->context.stack.base;
  m_created.clear();

  testing::internal::CaptureStdout();
  SwitchToFiber(m_script.a);
  step("m1");
  SwitchToFiber(m_script.a);
  step("m2");
  SwitchToFiber(m_script.b);
  step("m3");
  const std::string out = testing::internal::GetCapturedStdout();

  EXPECT_EQ(m_script.steps, (std::vector<std::string>{"a1", "b1", "m1", "a2", "m2", "b2", "a3",
                                                      "m3"}));
  EXPECT_EQ(GetCurrentFiber(), m_script.main);
  EXPECT_FALSE(isMapped(aStack));
  EXPECT_EQ(out, "-- running --\n" + fiberLine("main", nullptr) + fiberLine("A", &pingA) +
                   fiberLine("B", &pingB) + "-- finished --\n" + "-- running --\n" +
                   fiberLine("main", nullptr) + fiberLine("A", &pingA) + "-- finished --\n");
  // Both are freed: deleting them again does nothing.
  DeleteFiber(a);
  DeleteFiber(m_script.b);
}

// b finishes into c, which has never run and so frees nothing: c still sees b
// among the finished fibers when it finishes itself.
void finishIntoNew(void*)
{
  step("b");
}

void finishSecond(void*)
{
  step("c");
}

TEST_F(FiberTest, FinishedFiberStaysListedUntilSomethingFreesIt)
{
  ScopedEnvironment trace(kFiberTraceVariable, "1");
  convertMain();
  fiber_t* c = create(0, &finishSecond, "C");
  fiber_t* b = create(0, &finishIntoNew, "B");
  void* bStack = b->context.stack.base;
  void* cStack = c->context.stack.base;
  m_created.clear();

  testing::internal::CaptureStdout();
  SwitchToFiber(b);
  const std::string out = testing::internal::GetCapturedStdout();

  EXPECT_EQ(m_script.steps, (std::vector<std::string>{"b", "c"}));
  EXPECT_EQ(out, "-- running --\n" + fiberLine("main", nullptr) + fiberLine("C", &finishSecond) +
                   fiberLine("B", &finishIntoNew) + "-- finished --\n" + "-- running --\n" +
                   fiberLine("main", nullptr) + fiberLine("C", &finishSecond) +
                   "-- finished --\n" + fiberLine("B", &finishIntoNew));
  EXPECT_FALSE(isMapped(bStack));
  EXPECT_FALSE(isMapped(cStack));
}

TEST_F(FiberTest, NoTraceUnlessAskedFor)
{
  convertMain();
  fiber_t* b = create(0, &finishIntoNew, "B");
  m_created.clear();
  testing::internal::CaptureStdout();
  SwitchToFiber(b);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(m_script.steps, (std::vector<std::string>{"b"}));
}

// b finishes into the newest live fiber, c, which has never run: the first
// thing to free b is the CreateFiber that c calls.
void createInside(void*)
{
  step(isMapped(g_pScript->bStack) ? "b mapped" : "b unmapped");
  DeleteFiber(CreateFiber(0, &doNothing, nullptr));
  step(isMapped(g_pScript->bStack) ? "b mapped" : "b unmapped");
  SwitchToFiber(g_pScript->main);
}

TEST_F(FiberTest, CreateFiberFreesFinishedFibers)
{
  convertMain();
  create(0, &createInside, "C");
  fiber_t* b = CreateFiber(0, &finishIntoNew, nullptr);
  m_script.bStack = b->context.stack.base;
  SwitchToFiber(b);
  EXPECT_EQ(m_script.steps, (std::vector<std::string>{"b", "b mapped", "b unmapped"}));
}

TEST_F(FiberTest, SwitchToRunningFiberReturnsAtOnce)
{
  convertMain();
  SwitchToFiber(m_script.main);
  EXPECT_EQ(GetCurrentFiber(), m_script.main);
}

TEST_F(FiberTest, DeleteFiberFreesLiveFibersAndIgnoresUnknownOnes)
{
  DeleteFiber(nullptr);
  convertMain();
  fiber_t* fiber = CreateFiber(0, &doNothing, nullptr);
  void* stack = fiber->context.stack.base;
  EXPECT_TRUE(isMapped(stack));
  DeleteFiber(fiber);
  EXPECT_FALSE(isMapped(stack));
  // Not in either list any more: nothing happens.
  DeleteFiber(fiber);
}

// A stack frame aligned as the ABI wants: the frame pointer sits 16 bytes
// below a 16-byte boundary at the start of a function called normally.
void recordAlignment(void* parameter)
{
  *static_cast<uintptr_t*>(parameter) = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
  SwitchToFiber(g_pScript->main);
}

TEST_F(FiberTest, StartRoutineRunsOnAnAlignedStack)
{
  convertMain();
  uintptr_t frame = 1;
  for (uint32_t size : {0u, 65536u, 65541u, 65544u, 65550u})
  {
    fiber_t* fiber = CreateFiber(size, &recordAlignment, &frame);
    SwitchToFiber(fiber);
    EXPECT_EQ(frame % 16, 0u) << size;
    const auto base = reinterpret_cast<uintptr_t>(fiber->context.stack.base);
    EXPECT_GT(frame, base) << size;
    EXPECT_LT(frame, base + fiber->context.stack.size) << size;
    DeleteFiber(fiber);
  }
}

// Deep recursion runs into the guard page below the stack and stops the
// process, instead of writing over whatever lies below.
int recurse(int depth)
{
  volatile char frame[512];
  frame[0] = static_cast<char>(depth);
  return depth > 0 ? recurse(depth + 1) + frame[0] : 0;
}

void overflow(void*)
{
  std::exit(recurse(1) == 0 ? 3 : 4);
}

TEST_F(FiberTest, StackOverflowHitsTheGuardPage)
{
  const auto run = [] {
    ConvertThreadToFiber(nullptr);
    SwitchToFiber(CreateFiber(65536, &overflow, nullptr));
  };
  if (sanitizedBuild())
    EXPECT_DEATH(run(), "stack-overflow");
  else
    EXPECT_EXIT(run(), ::testing::KilledBySignal(SIGSEGV), "");
}

void finishLast(void*) {}

TEST_F(FiberTest, LastFiberFinishingAborts)
{
  EXPECT_DEATH(SwitchToFiber(CreateFiber(0, &finishLast, nullptr)),
               "FATAL - no more fibers to switch to !");
}

// A thread that was never converted cannot be resumed, but the fiber it
// started can switch to the others; the child ends from the last one.
void unconvertedA(void*)
{
  SwitchToFiber(g_pScript->b);
}

void unconvertedB(void*)
{
  // The thread's own stack is gone for good: end without running exit handlers.
  std::_Exit(GetCurrentFiber() == g_pScript->b ? 7 : 1);
}

TEST_F(FiberTest, UnconvertedThreadStartsFibersThatSwitchOn)
{
  EXPECT_EXIT(
    {
      m_script.a = CreateFiber(0, &unconvertedA, nullptr);
      m_script.b = CreateFiber(0, &unconvertedB, nullptr);
      SwitchToFiber(m_script.a);
    },
    ::testing::ExitedWithCode(7), "");
}

// Leaves room for small allocations and none for a stack of 4 GiB; 0 when
// CreateFiber then answers null.
int createWithoutAddressSpace()
{
  long pages = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r"))
  {
    if (std::fscanf(statm, "%ld", &pages) != 1)
      pages = 0;
    std::fclose(statm);
  }
  const rlim_t bytes = static_cast<rlim_t>(pages) * pageSize() + (64u << 20);
  const rlimit limit{bytes, bytes};
  setrlimit(RLIMIT_AS, &limit);
  return CreateFiber(0xffffffffu, &doNothing, nullptr) == nullptr ? 0 : 1;
}

TEST_F(FiberTest, CreateFiberWithoutAddressSpaceGivesNull)
{
  if (sanitizedBuild())
    GTEST_SKIP() << "the sanitizers need their address space";
  EXPECT_EXIT(std::exit(createWithoutAddressSpace()), ::testing::ExitedWithCode(0), "");
}
} // namespace
