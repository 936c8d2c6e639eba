// The calling thread's current fiber, for the library's own callers that
// switch often: read inline, without the call GetCurrentFiber costs.
#pragma once
#include "platform/FiberContextPrivate.h"
#include "platform/fiber.h"

// Set by the fiber functions only. A plain thread-local without dynamic
// initialisation, so that other files read it directly.
extern __thread fiber_t* FIBER_KEY __attribute__((tls_model("initial-exec"), visibility("hidden")));

inline fiber_t* CurrentFiber()
{
  return FIBER_KEY;
}

// SwitchToFiber from the current fiber, which the caller names (it must be
// the current one and not null).
inline void SwitchFromFiber(fiber_t* current, fiber_t* fiber)
{
  FIBER_KEY = fiber;
  FiberContextSwap(&current->context, &fiber->context);
}
