// Stopping another thread of the process and letting it go again: a signal
// makes the thread wait in its handler until a resume names it.
//
// CWyUtilsMacNative takes these functions from this family, as CWyUtils
// takes its own from CWyUtilsCore.
#pragma once
#include <pthread.h>

#include "HaldemorExport.h"

class HALDEMOR_EXPORT CWyUtilsMacNativeThreads
{
public:
  // Sends the suspend signal to the thread and returns without waiting for
  // it to stop.
  static void SuspendThread(pthread_t thread);

  // Waits until no other resume is pending, names the thread as the next to
  // go on and returns without waiting for it to run. The thread must be
  // suspended or about to be: a resume for a thread that never reaches the
  // handler keeps every later resume waiting.
  static void ResumeThread(pthread_t thread);

  // The handler of the suspend signal, run by the signalled thread: waits
  // until a resume names it, then returns to the interrupted work. A resume
  // that came first lets it pass at once. It waits on a futex and touches no
  // lock, so it may interrupt the thread anywhere, in malloc or stdio too.
  static void thread_suspend_handler(int signal);

  // The suspend signal: a real-time signal, since 30 is SIGPWR on Linux.
  static int SuspendSignal();
};
