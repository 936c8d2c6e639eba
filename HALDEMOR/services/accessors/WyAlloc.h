// CWyAlloc: the fixed-size block allocator that the application installs,
// and the allocator hooks that forward to it. Without an allocator the hooks
// allocate nothing and report nothing.
#pragma once
#include <cstddef>

#include "HaldemorExport.h"
#include "services/accessors/WyAccessor.h"

class HALDEMOR_EXPORT CWyAlloc
{
public:
  virtual int ShrinkAllPools() = 0;
  virtual void Init() = 0;
  virtual void Uninit() = 0;
  virtual void* AllocFixed(size_t size) = 0;
  virtual void FreeFixed(void* pBlock) = 0;

protected:
  // Not deleted through this interface: the installer owns the allocator.
  ~CWyAlloc() = default;
};

WY_DECLARE_ACCESSOR_NAMED(CWyAlloc, g_pWyAlloc, GetWyAlloc, SetWyAlloc);

extern "C"
{
  // 0 without an allocator.
  HALDEMOR_EXPORT int wyShrinkAllPools();
  HALDEMOR_EXPORT void wyInit();
  HALDEMOR_EXPORT void wyUninit();
  // Null without an allocator.
  HALDEMOR_EXPORT void* wyAllocFixed(size_t size);
  HALDEMOR_EXPORT void wyFreeFixed(void* pBlock);
}
