#include "MallocCounter.h"

#include <cstddef>

namespace
{
thread_local bool t_counting = false;
thread_local int t_count = 0;

void noteAllocation()
{
  if (t_counting)
    ++t_count;
}
} // namespace

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// The sanitizers own malloc; they call a hook for every allocation. GCC
// does not install the declaring header.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, std::size_t),
                                                         void (*free_hook)(const volatile void*));

namespace
{
void allocationHook(const volatile void*, std::size_t)
{
  noteAllocation();
}

const int g_hookInstalled = __sanitizer_install_malloc_and_free_hooks(allocationHook, nullptr);
} // namespace
#else
// glibc's own entry points; the program's malloc and calloc take the place
// of the library's for the whole process and forward to them.
extern "C" void* __libc_malloc(std::size_t size);
extern "C" void* __libc_calloc(std::size_t count, std::size_t size);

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
