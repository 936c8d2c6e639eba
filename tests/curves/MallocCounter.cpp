#include "curves/MallocCounter.h"

#include <cstddef>

namespace
{
thread_local bool t_counting = false;
thread_local int t_count = 0;
} // namespace

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// The sanitizers own malloc, and GCC's runtimes refuse allocation hooks:
// nothing is counted there.
bool MallocCounter::available()
{
  return false;
}
#else
// glibc's own entry points; the program's malloc and calloc take the place
// of the library's for the whole process and forward to them.
extern "C" void* __libc_malloc(std::size_t size);
extern "C" void* __libc_calloc(std::size_t count, std::size_t size);

namespace
{
void noteAllocation()
{
  if (t_counting)
    ++t_count;
}
} // namespace

extern "C" void* malloc(std::size_t size)
{
  noteAllocation();
  return __libc_malloc(size);
}

extern "C" void* calloc(std::size_t count, std::size_t size)
{
  noteAllocation();
  return __libc_calloc(count, size);
}

bool MallocCounter::available()
{
  return true;
}
#endif

MallocCounter::MallocCounter()
{
  t_count = 0;
  t_counting = true;
}

MallocCounter::~MallocCounter()
{
  t_counting = false;
}

int MallocCounter::count() const
{
  return t_count;
}
