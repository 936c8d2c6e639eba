// Cooperative fibers under the names and argument orders of the Windows fiber
// interface, for the execution contexts of the command layer. A switch saves
// the integer registers, the stack pointer and the return address and costs
// no system call; the floating-point environment belongs to the thread and is
// shared by all its fibers, as with Windows fibers made without a float switch.
//
// A fiber runs only on the thread that created it. Fibers of one process are
// used from one thread at a time: the list of finished fibers has no lock.
#pragma once
#include <cstddef>
#include <cstdint>

#include "HaldemorExport.h"

// The execution-context record of the context-switch layer.
struct fiber_context_t
{
  // The stack pointer of a suspended context; its callee-saved registers and
  // its return address lie on that stack.
  void* sp;
  // The context to continue when this one ends: always null.
  fiber_context_t* link;
  // The stack the context owns; zero for a converted thread.
  struct
  {
    void* base;
    size_t size;
  } stack;
  // Where the context's stack lies as the sanitizers and valgrind know it.
  const void* sanitizerBottom;
  size_t sanitizerSize;
  unsigned valgrindStackId;
  // The thread sanitizer's fiber for this context; null until it is needed.
  void* tsanFiber;
};

struct HALDEMOR_EXPORT fiber_t
{
  char* name;
  fiber_context_t context;
  void* parameter;
  void (*start)(void*);
};

extern "C"
{
  // Stack size 0 means 8 MiB. The stack is reserved, not committed: only the
  // pages the fiber touches become resident. Null when no stack can be mapped.
  HALDEMOR_EXPORT fiber_t* CreateFiber(uint32_t stackSize, void (*start)(void*), void* parameter);
  HALDEMOR_EXPORT fiber_t* ConvertThreadToFiber(void* parameter);
  HALDEMOR_EXPORT fiber_t* GetCurrentFiber();
  HALDEMOR_EXPORT void SwitchToFiber(fiber_t* fiber);
  HALDEMOR_EXPORT void DeleteFiber(fiber_t* fiber);
  // A null name gives the fiber its default name again.
  HALDEMOR_EXPORT char* SetFiberName(fiber_t* fiber, const char* name);
  HALDEMOR_EXPORT char* GetFiberName(fiber_t* fiber);
}

// The stack size of a fiber created with size 0.
constexpr uint32_t kDefaultFiberStackSize = 8u * 1024u * 1024u;

// The environment variable that turns the trace of finishing fibers on. The
// trace lists every fiber with its start address, so it stays off unless
// asked for: addresses in logs undo address-space randomisation.
constexpr const char* kFiberTraceVariable = "WY_NORTANE_FIBER_TRACE";
