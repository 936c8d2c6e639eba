#include "platform/fiber.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <list>

#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

#include "platform/FiberContextPrivate.h"

#if __has_include(<valgrind/valgrind.h>)
#include <valgrind/valgrind.h>
#define WY_FIBER_VALGRIND 1
#endif

namespace
{
using FiberList = std::list<fiber_t*>;

pthread_key_t FIBER_KEY;
pthread_key_t LIST_KEY;
pthread_once_t g_keysOnce = PTHREAD_ONCE_INIT;

// Finished fibers wait here until control has left their stacks.
FiberList finishedFibers;

[[noreturn]] void fail(const char* call)
{
  std::fprintf(stderr, "fiber: %s failed\n", call);
  std::abort();
}

void createKeys()
{
  if (pthread_key_create(&FIBER_KEY, nullptr) != 0)
    fail("pthread_key_create(&FIBER_KEY, nullptr)");
  if (pthread_key_create(&LIST_KEY, nullptr) != 0)
    fail("pthread_key_create(&LIST_KEY, nullptr)");
}

void ensureKeys()
{
  if (pthread_once(&g_keysOnce, createKeys) != 0)
    fail("pthread_once(&g_keysOnce, createKeys)");
}

fiber_t* currentFiber()
{
  ensureKeys();
  return static_cast<fiber_t*>(pthread_getspecific(FIBER_KEY));
}

// The keys exist: the caller has asked for the current fiber or the list.
void setCurrentFiber(fiber_t* fiber)
{
  pthread_setspecific(FIBER_KEY, fiber);
}

FiberList* liveList()
{
  ensureKeys();
  return static_cast<FiberList*>(pthread_getspecific(LIST_KEY));
}

FiberList& liveListCreated()
{
  FiberList* list = liveList();
  if (!list)
  {
    list = new FiberList;
    pthread_setspecific(LIST_KEY, list);
  }
  return *list;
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
#if defined(WY_FIBER_VALGRIND)
  VALGRIND_STACK_DEREGISTER(context.valgrindStackId);
#endif
  munmap(mappingOf(context), roundToPages(context.stack.size) + pageSize());
}

void freeFiber(fiber_t* fiber)
{
  finishedFibers.remove(fiber);
  if (FiberList* list = liveList())
    list->remove(fiber);
  unmapStack(fiber->context);
  std::free(fiber->name);
  std::free(fiber);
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

  FiberList* live = liveList();
  traceFinish(live);
  setCurrentFiber(nullptr);
  fiber_t* next = nullptr;
  if (live)
  {
    live->remove(fiber);
    if (!live->empty())
      next = live->back();
  }
  finishedFibers.push_back(fiber);
  if (!next)
  {
    std::fputs("FATAL - no more fibers to switch to !\n", stderr);
    std::abort();
  }
  setCurrentFiber(next);
  fiber_context_t discarded{};
  FiberContextLeave(&discarded, &next->context);
  std::abort();
}
} // namespace

fiber_t* CreateFiber(uint32_t stackSize, void (*start)(void*), void* parameter)
{
  freeFinishedFibers();
  fiber_t* fiber = newRecord();
  if (!mapStack(fiber->context, stackSize ? stackSize : kDefaultFiberStackSize))
  {
    std::free(fiber->name);
    std::free(fiber);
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
  ensureKeys();
  fiber_t* fiber = newRecord();
  setCurrentFiber(fiber);
  liveListCreated().push_back(fiber);
  return fiber;
}

fiber_t* GetCurrentFiber()
{
  return currentFiber();
}

void SwitchToFiber(fiber_t* fiber)
{
  fiber_t* previous = currentFiber();
  setCurrentFiber(fiber);
  // A thread that was never converted leaves a context nobody can continue.
  fiber_context_t scratch{};
  FiberContextSwap(previous ? &previous->context : &scratch, &fiber->context);
  freeFinishedFibers();
}

void DeleteFiber(fiber_t* fiber)
{
  if (!fiber)
    return;
  FiberList* live = liveList();
  if (live && (contains(*live, fiber) || contains(finishedFibers, fiber)))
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
