// The SDK's allocator, on the C heap. Blocks from these functions are freed
// only with odrxFree.
#pragma once
#include <cstddef>

#include "SdkExport.h"

// Throws std::bad_alloc when the heap is exhausted; a request of 0 bytes still
// gives a distinct block.
SDK_EXPORT void* odrxAlloc(size_t nBytes);
// Keeps the first min(oldSize, newSize) bytes. oldSize is the caller's record
// of the block's size; the C heap knows it already.
SDK_EXPORT void* odrxRealloc(void* pMemBlock, size_t newSize, size_t oldSize);
SDK_EXPORT void odrxFree(void* pMemBlock);
