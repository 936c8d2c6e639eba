#include "root/OdAlloc.h"

#include <cstdlib>
#include <new>

namespace
{
// malloc(0) and realloc(p, 0) may answer null, which callers would take for a failure.
size_t atLeastOneByte(size_t nBytes)
{
  return nBytes ? nBytes : 1;
}

void* checked(void* pBlock)
{
  if (!pBlock)
    throw std::bad_alloc();
  return pBlock;
}
} // namespace

void* odrxAlloc(size_t nBytes)
{
  return checked(std::malloc(atLeastOneByte(nBytes)));
}

void* odrxRealloc(void* pMemBlock, size_t newSize, size_t /*oldSize*/)
{
  return checked(std::realloc(pMemBlock, atLeastOneByte(newSize)));
}

void odrxFree(void* pMemBlock)
{
  std::free(pMemBlock);
}
