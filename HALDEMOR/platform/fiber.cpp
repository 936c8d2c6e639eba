#include "platform/fiber.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <list>

#include <sys/mman.h>
#include <unistd.h>

#include "platform/FiberContextPrivate.h"
#include "platform/FiberCurrentPrivate.h"

#if __has_include(<valgrind/valgrind.h>)
#include <valgrind/valgrind.h>
#define WY_FIBER_VALGRIND 1
#endif

__thread fiber_t* FIBER_KEY = nullptr;

namespace
{
using FiberList = std::list<fiber_t*>;

// The calling thread's live fibers in creation order; with the current fiber
// (FIBER_KEY) compiler thread-locals rather than pthread keys: a switch reads
// and writes the current fiber, and these cost one move each, with nothing to
// create that could fail. The list is made on the thread's first fiber and
// never freed.
__attribute__((tls_model("initial-exec"))) thread_local FiberList* LIST_KEY = nullptr;

// Where a thread that was never converted leaves its context when it
// switches to a fiber: nothing can continue it.
__attribute__((tls_model("initial-exec"))) thread_local fiber_context_t t_discarded;

// Finished fibers wait here until control has left their stacks.
FiberList finishedFibers;

[[noreturn]] void fail(const char* call)
{
  std::fprintf(stderr, "fiber: %s failed\n", call);
  std::abort();
}

FiberList& liveListCreated()
{
  if (!LIST_KEY)
    LIST_KEY = new FiberList;
  return *LIST_KEY;
}

bool contains(const FiberList& list, fiber_t* fiber)
{
  return std::find(list.begin(), list.end(), fiber) != list.end();
}

void setDefaultName(fiber_t* fiber)
{
  char name[64];
  std::snprintf(name, sizeof(name), "fiber_%x",
                static_cast<unsigned>(reinterpret_cast<uintptr_t>(fiber) & 0xffffffffu));
  fiber->name = strdup(name);
}

fiber_t* newRecord()
{
  auto* fiber = static_cast<fiber_t*>(std::calloc(1, sizeof(fiber_t)));
  if (!fiber)
    fail("calloc(1, sizeof(fiber_t))");
  setDefaultName(fiber);
  return fiber;
}

size_t pageSize()
{
  static const size_t size = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  return size;
}

size_t roundToPages(size_t bytes)
{
  return (bytes + pageSize() - 1) / pageSize() * pageSize();
}

// The mapping of a stack: a guard page below whole pages that end where the
// stack ends; the stack's own base lies in its lowest page when the size is
// not a multiple of the page size.
void* mappingOf(const fiber_context_t& context)
{
  const auto end = static_cast<char*>(context.stack.base) + context.stack.size;
  return end - roundToPages(context.stack.size) - pageSize();
}

// Reserves the stack without committing it: pages become resident when the
// fiber first touches them. An overflow stops at the guard page instead of
// running into other memory.
bool mapStack(fiber_context_t& context, size_t size)
{
  const size_t usable = roundToPages(size);
  void* mapping = mmap(nullptr, usable + pageSize(), PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK, -1, 0);
  if (mapping == MAP_FAILED)
    return false;
  char* bottom = static_cast<char*>(mapping) + pageSize();
  mprotect(mapping, pageSize(), PROT_NONE);
  // One touched page of a huge page would make the whole huge page resident.
  madvise(bottom, usable, MADV_NOHUGEPAGE);
  context.stack.base = bottom + usable - size;
  context.stack.size = size;
  context.sanitizerBottom = bottom;
  context.sanitizerSize = usable;
#if defined(WY_FIBER_VALGRIND)
  context.valgrindStackId = VALGRIND_STACK_REGISTER(bottom, bottom + usable - 1);
#endif
  return true;
}

void unmapStack(fiber_context_t& context)
{
  if (!context.stack.base)
    return;
  FiberContextForget(&context);
#if defined(WY_FIBER_VALGRIND)
  VALGRIND_STACK_DEREGISTER(context.valgrindStackId);
#endif
  munmap(mappingOf(context), roundToPages(context.stack.size) + pageSize());
}

void freeRecord(fiber_t* fiber)
{
  std::free(fiber->name);
  std::free(fiber);
}

void freeFiber(fiber_t* fiber)
{
  finishedFibers.remove(fiber);
  if (finishedFibers.empty())
    FiberContextSetAfterSwap(nullptr);
  if (LIST_KEY)
    LIST_KEY->remove(fiber);
  unmapStack(fiber->context);
  freeRecord(fiber);
}

void freeFinishedFibers()
{
  while (!finishedFibers.empty())
    freeFiber(finishedFibers.front());
}

bool traceWanted()
{
  const char* value = std::getenv(kFiberTraceVariable);
  return value && *value && std::strcmp(value, "0") != 0;
}

void printFibers(const FiberList& list)
{
  for (fiber_t* fiber : list)
    std::printf("Fiber: %s, starts at %p\n", GetFiberName(fiber),
                reinterpret_cast<void*>(fiber->start));
}

void traceFinish(const FiberList* live)
{
  if (!traceWanted())
    return;
  if (live)
  {
    std::printf("-- running --\n");
    printFibers(*live);
  }
  std::printf("-- finished --\n");
  printFibers(finishedFibers);
  std::fflush(stdout);
}

// Runs on the fiber's own stack. When the start routine returns, control goes
// to the newest live fiber of the thread; the finished one is freed once its
// stack has been left.
void fiberEntry(uint32_t hi, uint32_t lo)
{
  auto* fiber = reinterpret_cast<fiber_t*>((uint64_t(hi) << 32) | lo);
  fiber->start(fiber->parameter);

  FiberList* live = LIST_KEY;
  traceFinish(live);
  FIBER_KEY = nullptr;
  fiber_t* next = nullptr;
  if (live)
  {
    live->remove(fiber);
    if (!live->empty())
      next = live->back();
  }
  finishedFibers.push_back(fiber);
  // The fiber that resumes frees it as soon as it lands.
  FiberContextSetAfterSwap(&freeFinishedFibers);
  if (!next)
  {
    std::fputs("FATAL - no more fibers to switch to !\n", stderr);
    std::abort();
  }
  FIBER_KEY = next;
  FiberContextLeave(&t_discarded, &next->context);
  std::abort();
}
} // namespace

fiber_t* CreateFiber(uint32_t stackSize, void (*start)(void*), void* parameter)
{
  freeFinishedFibers();
  fiber_t* fiber = newRecord();
  if (!mapStack(fiber->context, stackSize ? stackSize : kDefaultFiberStackSize))
  {
    freeRecord(fiber);
    return nullptr;
  }
  fiber->parameter = parameter;
  fiber->start = start;
  const auto address = reinterpret_cast<uint64_t>(fiber);
  FiberContextMake(&fiber->context, &fiberEntry, static_cast<uint32_t>(address >> 32),
                   static_cast<uint32_t>(address));
  liveListCreated().push_back(fiber);
  return fiber;
}

fiber_t* ConvertThreadToFiber(void*)
{
  fiber_t* fiber = newRecord();
  FIBER_KEY = fiber;
  liveListCreated().push_back(fiber);
  return fiber;
}

fiber_t* GetCurrentFiber()
{
  return FIBER_KEY;
}

// Ends with the swap, so that it returns straight into the caller of the
// fiber that resumes; the swap frees the finished fibers when it lands.
void SwitchToFiber(fiber_t* fiber)
{
  fiber_t* previous = FIBER_KEY;
  FIBER_KEY = fiber;
  FiberContextSwap(previous ? &previous->context : &t_discarded, &fiber->context);
}

void DeleteFiber(fiber_t* fiber)
{
  if (!fiber)
    return;
  if (LIST_KEY && (contains(*LIST_KEY, fiber) || contains(finishedFibers, fiber)))
    freeFiber(fiber);
}

char* SetFiberName(fiber_t* fiber, const char* name)
{
  if (!fiber)
    return nullptr;
  std::free(fiber->name);
  if (name)
    fiber->name = strdup(name);
  else
    setDefaultName(fiber);
  return fiber->name;
}

char* GetFiberName(fiber_t* fiber)
{
  if (!fiber)
    return nullptr;
  if (!fiber->name)
    setDefaultName(fiber);
  return fiber->name;
}
