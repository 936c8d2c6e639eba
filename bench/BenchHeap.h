// Heap accounting for a benchmark program: include it from the program's one
// source file, which then owns the process's malloc and free.
#pragma once
#include <malloc.h>

#include <atomic>
#include <cstddef>

// Heap accounting: every allocation of the process (ours, the SDK's arrays,
// GEOS's) goes through these wrappers, which forward to glibc and keep the
// live byte count while a measurement is open.
extern "C" void* __libc_malloc(size_t);
extern "C" void* __libc_calloc(size_t, size_t);
extern "C" void* __libc_realloc(void*, size_t);
extern "C" void* __libc_memalign(size_t, size_t);
extern "C" void __libc_free(void*);

namespace
{
std::atomic<bool> g_counting{false};
std::atomic<long long> g_live{0};
std::atomic<long long> g_peak{0};

void counted(void* p, long long sign)
{
  if (!p || !g_counting.load(std::memory_order_relaxed))
    return;
  const long long bytes = sign * static_cast<long long>(malloc_usable_size(p));
  const long long live = g_live.fetch_add(bytes) + bytes;
  long long peak = g_peak.load();
  while (live > peak && !g_peak.compare_exchange_weak(peak, live))
  {
  }
}

// The largest growth of the heap during one call of f, in bytes.
template <class F>
long long peakBytes(F&& f)
{
  g_live = 0;
  g_peak = 0;
  g_counting = true;
  f();
  g_counting = false;
  return g_peak;
}
} // namespace

extern "C" void* malloc(size_t n)
{
  void* p = __libc_malloc(n);
  counted(p, 1);
  return p;
}

extern "C" void* calloc(size_t n, size_t size)
{
  void* p = __libc_calloc(n, size);
  counted(p, 1);
  return p;
}

extern "C" void* realloc(void* old, size_t n)
{
  counted(old, -1);
  void* p = __libc_realloc(old, n);
  counted(p, 1);
  return p;
}

extern "C" void* memalign(size_t alignment, size_t n)
{
  void* p = __libc_memalign(alignment, n);
  counted(p, 1);
  return p;
}

extern "C" void* aligned_alloc(size_t alignment, size_t n) { return memalign(alignment, n); }

extern "C" int posix_memalign(void** out, size_t alignment, size_t n)
{
  *out = memalign(alignment, n);
  return *out ? 0 : 12; // ENOMEM
}

extern "C" void free(void* p)
{
  counted(p, -1);
  __libc_free(p);
}
