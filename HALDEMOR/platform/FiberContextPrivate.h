// The context-switch layer under the fibers: set up a context that starts a
// function on its own stack, and swap from one context to another.
#pragma once
#include <cstdint>

#include "HaldemorExport.h"
#include "platform/fiber.h"

// Makes the first swap to the context call entry(hi, lo) at the top of the
// context's stack (its base and size must be set). The starting stack pointer
// is the stack's end brought down to 8 bytes, lowered by one word per
// argument, aligned down to 16 bytes, with a zero return address pushed:
// entry must never return.
HALDEMOR_EXPORT void FiberContextMake(fiber_context_t* context, void (*entry)(uint32_t hi, uint32_t lo),
                      uint32_t hi, uint32_t lo);

// Saves the running context into from and continues to; returns when some
// later swap continues from. from and to may be the same record. A caller
// that ends with the swap lets it return straight into its own caller.
HALDEMOR_EXPORT void FiberContextSwap(fiber_context_t* from, fiber_context_t* to);

// The same, for a context that ends here and is never continued: the
// sanitizers drop what they kept for its stack.
HALDEMOR_EXPORT void FiberContextLeave(fiber_context_t* from, fiber_context_t* to);

// Drops what the sanitizers keep for a context whose stack is freed; the
// context must not be the running one.
void FiberContextForget(fiber_context_t* context);

// Work that a swap runs right after it lands in a context that has run
// before, ahead of returning there, while set; null for none. Set and cleared
// by the one thread that uses fibers.
void FiberContextSetAfterSwap(void (*work)());
