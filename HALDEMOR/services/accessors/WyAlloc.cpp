#include "services/accessors/WyAlloc.h"

WY_DEFINE_ACCESSOR_NAMED(CWyAlloc, g_pWyAlloc, GetWyAlloc, SetWyAlloc)

int wyShrinkAllPools()
{
  return g_pWyAlloc ? g_pWyAlloc->ShrinkAllPools() : 0;
}

void wyInit()
{
  if (g_pWyAlloc)
    g_pWyAlloc->Init();
}

void wyUninit()
{
  if (g_pWyAlloc)
    g_pWyAlloc->Uninit();
}

void* wyAllocFixed(size_t size)
{
  return g_pWyAlloc ? g_pWyAlloc->AllocFixed(size) : nullptr;
}

void wyFreeFixed(void* pBlock)
{
  if (g_pWyAlloc)
    g_pWyAlloc->FreeFixed(pBlock);
}
