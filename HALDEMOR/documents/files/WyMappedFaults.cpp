#include "documents/files/WyMappedFaultsPrivate.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <sys/mman.h>
#include <unistd.h>

namespace
{
// Read by the handler without a lock: each field is an atomic, and a range is
// published by its start after its length and flag.
struct WatchedRange
{
  std::atomic<std::uintptr_t> start{0};
  std::atomic<std::size_t> length{0};
  std::atomic<volatile std::sig_atomic_t*> pFaulted{nullptr};
};

constexpr std::size_t kRanges = 4096;
WatchedRange g_ranges[kRanges];
std::mutex g_rangesMutex;
struct sigaction g_previous = {};

void passOn(int signal, siginfo_t* pInfo, void* pContext)
{
  if (g_previous.sa_flags & SA_SIGINFO)
    return g_previous.sa_sigaction(signal, pInfo, pContext);
  if (g_previous.sa_handler != SIG_DFL && g_previous.sa_handler != SIG_IGN)
    return g_previous.sa_handler(signal);
  // Returning runs the faulting access again, which now ends the process as
  // it would have without this handler.
  ::signal(signal, SIG_DFL);
}

void onBusError(int signal, siginfo_t* pInfo, void* pContext)
{
  const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(pInfo->si_addr);
  for (WatchedRange& range : g_ranges)
  {
    const std::uintptr_t start = range.start.load(std::memory_order_acquire);
    if (!start || address < start || address - start >= range.length.load(std::memory_order_relaxed))
      continue;
    const std::uintptr_t pageSize = std::uintptr_t(::sysconf(_SC_PAGESIZE));
    void* pPage = reinterpret_cast<void*>(address & ~(pageSize - 1));
    if (::mmap(pPage, pageSize, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) == MAP_FAILED)
      break;
    *range.pFaulted.load(std::memory_order_relaxed) = 1;
    return;
  }
  passOn(signal, pInfo, pContext);
}

void installHandler()
{
  struct sigaction action = {};
  action.sa_sigaction = onBusError;
  action.sa_flags = SA_SIGINFO | SA_NODEFER;
  sigemptyset(&action.sa_mask);
  ::sigaction(SIGBUS, &action, &g_previous);
}
} // namespace

bool WyMappedFaults::Watch(const void* pStart, std::size_t length, volatile std::sig_atomic_t* pFaulted)
{
  static std::once_flag installed;
  std::call_once(installed, installHandler);
  const std::lock_guard<std::mutex> guard(g_rangesMutex);
  for (WatchedRange& range : g_ranges)
    if (!range.start.load(std::memory_order_relaxed))
    {
      range.length.store(length, std::memory_order_relaxed);
      range.pFaulted.store(pFaulted, std::memory_order_relaxed);
      range.start.store(reinterpret_cast<std::uintptr_t>(pStart), std::memory_order_release);
      return true;
    }
  return false;
}

void WyMappedFaults::Forget(const void* pStart)
{
  const std::lock_guard<std::mutex> guard(g_rangesMutex);
  for (WatchedRange& range : g_ranges)
    if (range.start.load(std::memory_order_relaxed) == reinterpret_cast<std::uintptr_t>(pStart))
      range.start.store(0, std::memory_order_release);
}
