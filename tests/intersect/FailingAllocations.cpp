#include "FailingAllocations.h"

#include <cstdlib>
#include <new>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define HALDEMOR_SANITIZED_NEW 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define HALDEMOR_SANITIZED_NEW 1
#endif

namespace
{
thread_local bool t_failing = false;
} // namespace

#ifdef HALDEMOR_SANITIZED_NEW
bool FailingAllocations::available()
{
  return false;
}
#else
// The program's operator new takes the place of the standard library's for
// the whole process; it allocates from the C heap as that one does, so that
// the library's operator delete frees what it hands out.
void* operator new(std::size_t size)
{
  if (t_failing)
    throw std::bad_alloc();
  for (;;)
  {
    if (void* block = std::malloc(size ? size : 1))
      return block;
    const std::new_handler handler = std::get_new_handler();
    if (!handler)
      throw std::bad_alloc();
    handler();
  }
}

bool FailingAllocations::available()
{
  return true;
}
#endif

FailingAllocations::FailingAllocations()
{
  t_failing = true;
}

FailingAllocations::~FailingAllocations()
{
  t_failing = false;
}
