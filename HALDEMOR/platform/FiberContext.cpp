#include "platform/FiberContextPrivate.h"

#if !defined(__x86_64__)
#error "the fiber context switch is written for x86-64"
#endif

#if defined(__SANITIZE_ADDRESS__)
#define WY_FIBER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WY_FIBER_ASAN 1
#endif
#endif

#if defined(__SANITIZE_THREAD__)
#define WY_FIBER_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define WY_FIBER_TSAN 1
#endif
#endif

#if defined(WY_FIBER_TSAN)
#include <sanitizer/tsan_interface.h>
#endif

#if defined(WY_FIBER_ASAN)
#include <sanitizer/asan_interface.h>
#include <sanitizer/common_interface_defs.h>
#endif

// The switch pushes the callee-saved integer registers on the running stack,
// stores the stack pointer, loads the other one and pops its registers. It
// then jumps to the return address on that stack rather than returning:
// the other context's caller differs from ours, and an indirect jump is
// predicted where a return is not. When after-swap work is set and the other
// context has run before, it jumps to that work instead, which returns to the
// same place. The stack pointer of
// "to" is read only after the one of "from" is stored, so a context may swap
// to itself.
//
// A fresh context "returns" into WyFiberStart, which lets the sanitizers
// know the switch has ended, moves the two halves from the registers the
// frame set up into the argument registers and jumps to the entry, leaving
// the zero return address on top of the stack.
extern "C"
{
  __attribute__((visibility("hidden"))) void WyFiberSwap(void** saveSp, void* const* loadSp);
  __attribute__((visibility("hidden"))) void WyFiberSwapOnly(void** saveSp, void* const* loadSp);
  __attribute__((visibility("hidden"))) void WyFiberStart();
  __attribute__((visibility("hidden"))) void WyFiberStarted();
  __attribute__((visibility("hidden"))) void (*WyFiberAfterSwap)() = nullptr;
}
asm(R"(
  .macro WY_SWAP_STACKS
  pushq %rbp
  pushq %rbx
  pushq %r12
  pushq %r13
  pushq %r14
  pushq %r15
  movq %rsp, (%rdi)
  movq (%rsi), %rsp
  popq %r15
  popq %r14
  popq %r13
  popq %r12
  popq %rbx
  popq %rbp
  popq %rcx
  .endm

  .text
  .p2align 4
  .globl WyFiberSwap
  .hidden WyFiberSwap
  .type WyFiberSwap,@function
WyFiberSwap:
  WY_SWAP_STACKS
  movq WyFiberAfterSwap(%rip), %rax
  testq %rax, %rax
  jnz 1f
  jmpq *%rcx
1:
  leaq WyFiberStart(%rip), %rdx
  cmpq %rdx, %rcx
  je 2f
  pushq %rcx
  jmpq *%rax
2:
  jmpq *%rcx
  .size WyFiberSwap,.-WyFiberSwap

  .p2align 4
  .globl WyFiberSwapOnly
  .hidden WyFiberSwapOnly
  .type WyFiberSwapOnly,@function
WyFiberSwapOnly:
  WY_SWAP_STACKS
  jmpq *%rcx
  .size WyFiberSwapOnly,.-WyFiberSwapOnly

  .p2align 4
  .globl WyFiberStart
  .hidden WyFiberStart
  .type WyFiberStart,@function
WyFiberStart:
  subq $8, %rsp
  call WyFiberStarted
  addq $8, %rsp
  movl %r12d, %edi
  movl %r13d, %esi
  jmpq *%r14
  .size WyFiberStart,.-WyFiberStart
)");

namespace
{
using Entry = void (*)(uint32_t, uint32_t);

#if defined(WY_FIBER_TSAN)
// The thread sanitizer follows the switch: what one fiber did before it is
// ordered before what the other does after.
void tellThreadSanitizer(fiber_context_t* from, fiber_context_t* to)
{
  if (!from->tsanFiber)
    from->tsanFiber = __tsan_get_current_fiber();
  if (!to->tsanFiber)
    to->tsanFiber = __tsan_create_fiber(0);
  __tsan_switch_to_fiber(to->tsanFiber, 0);
}

void forgetThreadSanitizer(fiber_context_t* context)
{
  if (context->tsanFiber)
    __tsan_destroy_fiber(context->tsanFiber);
  context->tsanFiber = nullptr;
}
#else
void tellThreadSanitizer(fiber_context_t*, fiber_context_t*) {}

void forgetThreadSanitizer(fiber_context_t*) {}
#endif

#if defined(WY_FIBER_ASAN)
// The context that switched to the running one; the running one tells it
// where its stack lies, which only the sanitizer knows for a thread's own.
thread_local fiber_context_t* t_pSwitchedFrom = nullptr;

void finishSwitch(void* fakeStack)
{
  const void* bottom = nullptr;
  size_t size = 0;
  __sanitizer_finish_switch_fiber(fakeStack, &bottom, &size);
  if (t_pSwitchedFrom)
  {
    t_pSwitchedFrom->sanitizerBottom = bottom;
    t_pSwitchedFrom->sanitizerSize = size;
  }
}

// The sanitizers must hear of the switch before anything runs on the new
// stack, so the after-swap work runs here rather than in the swap.
void swap(fiber_context_t* from, fiber_context_t* to, bool leaving)
{
  void* fakeStack = nullptr;
  __sanitizer_start_switch_fiber(leaving ? nullptr : &fakeStack, to->sanitizerBottom,
                                 to->sanitizerSize);
  t_pSwitchedFrom = from;
  tellThreadSanitizer(from, to);
  WyFiberSwapOnly(&from->sp, &to->sp);
  finishSwitch(fakeStack);
  if (WyFiberAfterSwap)
    WyFiberAfterSwap();
}

// Frames of a fiber that never returned leave their red zones poisoned; a new
// stack mapped at the same address must not inherit them.
void clearStack(const fiber_context_t* context)
{
  __asan_unpoison_memory_region(context->sanitizerBottom, context->sanitizerSize);
}
#else
void finishSwitch(void*) {}

void clearStack(const fiber_context_t*) {}

void swap(fiber_context_t* from, fiber_context_t* to, bool)
{
  tellThreadSanitizer(from, to);
  WyFiberSwap(&from->sp, &to->sp);
}
#endif

enum FrameSlot
{
  kR15,
  kR14Entry,
  kR13Lo,
  kR12Hi,
  kRbx,
  kRbp,
  kReturnToStart,
  kZeroReturnAddress,
  kFrameSlots
};
} // namespace

// The first call on a fresh stack.
void WyFiberStarted()
{
  finishSwitch(nullptr);
}

void FiberContextMake(fiber_context_t* context, Entry entry, uint32_t hi, uint32_t lo)
{
  clearStack(context);
  const uintptr_t end = reinterpret_cast<uintptr_t>(context->stack.base) + context->stack.size;
  const uintptr_t top = ((end & ~uintptr_t(7)) - 2 * sizeof(void*)) & ~uintptr_t(15);
  auto* frame = reinterpret_cast<uintptr_t*>(top) - kFrameSlots;
  frame[kR15] = 0;
  frame[kR14Entry] = reinterpret_cast<uintptr_t>(entry);
  frame[kR13Lo] = lo;
  frame[kR12Hi] = hi;
  frame[kRbx] = 0;
  frame[kRbp] = 0;
  frame[kReturnToStart] = reinterpret_cast<uintptr_t>(&WyFiberStart);
  frame[kZeroReturnAddress] = 0;
  context->sp = frame;
  context->link = nullptr;
}

void FiberContextSwap(fiber_context_t* from, fiber_context_t* to)
{
  swap(from, to, false);
}

void FiberContextLeave(fiber_context_t* from, fiber_context_t* to)
{
  swap(from, to, true);
}

void FiberContextForget(fiber_context_t* context)
{
  forgetThreadSanitizer(context);
}

void FiberContextSetAfterSwap(void (*work)())
{
  WyFiberAfterSwap = work;
}
