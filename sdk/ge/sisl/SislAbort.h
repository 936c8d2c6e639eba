// The abort hook of the spline library's build: a function that answers
// non-zero when the running computation is to stop. It is kept per thread,
// so that computations on other threads keep theirs. The spline library of
// this machine cannot stop inside its own routines, so the hook is asked
// between its calls and in the SDK's own loops.
#pragma once
#include "SdkExport.h"

// Sets the calling thread's hook; null removes it.
SDK_EXPORT void initRegenAbort(int (*pfnAbort)());
// Whether the calling thread's hook asks to stop; false without a hook.
SDK_EXPORT bool odRegenAborted();
