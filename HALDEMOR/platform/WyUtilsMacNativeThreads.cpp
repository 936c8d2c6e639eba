#include "platform/WyUtilsMacNativeThreads.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>

#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace
{
// The one thread that may go on next; zero while no resume is pending.
std::atomic<pthread_t> g_threadToResume{0};
// Counts the changes of the slot; waiters sleep on it so that no change
// between their look at the slot and their sleep is missed.
std::atomic<int> g_slotChanges{0};

static_assert(sizeof(std::atomic<int>) == sizeof(int), "the futex word is a plain int");

void waitForChange(int seen)
{
  syscall(SYS_futex, reinterpret_cast<int*>(&g_slotChanges), FUTEX_WAIT_PRIVATE, seen, nullptr,
          nullptr, 0);
}

void announceChange()
{
  g_slotChanges.fetch_add(1, std::memory_order_release);
  syscall(SYS_futex, reinterpret_cast<int*>(&g_slotChanges), FUTEX_WAKE_PRIVATE, INT_MAX,
          nullptr, nullptr, 0);
}

// Waits until the slot holds expected and replaces it with next.
void exchangeSlot(pthread_t expected, pthread_t next)
{
  for (;;)
  {
    const int seen = g_slotChanges.load(std::memory_order_acquire);
    pthread_t current = expected;
    if (g_threadToResume.compare_exchange_strong(current, next, std::memory_order_acq_rel))
      break;
    waitForChange(seen);
  }
  announceChange();
}

// Installed when the library is loaded, unless another image of the process
// has installed a handler for the signal already. Every signal is blocked
// while it runs; no flags, so interrupted calls end with EINTR.
bool installHandler()
{
  struct sigaction current = {};
  sigaction(CWyUtilsMacNativeThreads::SuspendSignal(), nullptr, &current);
  if (current.sa_handler != SIG_DFL)
    return false;
  struct sigaction action = {};
  action.sa_handler = &CWyUtilsMacNativeThreads::thread_suspend_handler;
  sigfillset(&action.sa_mask);
  action.sa_flags = 0;
  return sigaction(CWyUtilsMacNativeThreads::SuspendSignal(), &action, nullptr) == 0;
}

const bool g_bHandlerInstalled = installHandler();
} // namespace

int CWyUtilsMacNativeThreads::SuspendSignal()
{
  return SIGRTMIN + 4;
}

void CWyUtilsMacNativeThreads::SuspendThread(pthread_t thread)
{
  pthread_kill(thread, SuspendSignal());
}

void CWyUtilsMacNativeThreads::ResumeThread(pthread_t thread)
{
  exchangeSlot(0, thread);
}

void CWyUtilsMacNativeThreads::thread_suspend_handler(int)
{
  const int savedErrno = errno;
  exchangeSlot(pthread_self(), 0);
  errno = savedErrno;
}
