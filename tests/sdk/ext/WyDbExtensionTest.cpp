// The SDK edition's database extension: one cache pointer per object,
// freed through the registered deleter when its object goes.
#include <gtest/gtest.h>

#include <vector>

#include "db/entities/DbLine.h"
#include "ext/WyDbExtension.h"

namespace
{
std::vector<int*> g_freed;

void freeInt(void* pCache)
{
  g_freed.push_back(static_cast<int*>(pCache));
  delete static_cast<int*>(pCache);
}

// Leaves the process's extension as the other tests expect it.
struct ExtensionGuard
{
  ~ExtensionGuard()
  {
    odSdkSetWyDbExtensionAvailable(true);
    GetWyDbExtension()->SetCacheDeleter(nullptr);
  }
};
} // namespace

TEST(WyDbExtension, OnePointerPerObjectFreedWithIt)
{
  ExtensionGuard guard;
  CWyDbExtension* pExt = GetWyDbExtension();
  ASSERT_NE(pExt, nullptr);
  EXPECT_EQ(pExt->cacheDeleter(), nullptr);
  pExt->SetCacheDeleter(freeInt);
  g_freed.clear();

  int* pFirst = new int(1);
  int* pSecond = new int(2);
  {
    const OdDbLinePtr pA = OdDbLine::createObject();
    const OdDbLinePtr pB = OdDbLine::createObject();
    EXPECT_EQ(pExt->GetCachePointer(pA), nullptr);
    pExt->SetCachePointer(pA, pFirst);
    pExt->SetCachePointer(pB, pSecond);
    EXPECT_EQ(pExt->GetCachePointer(pA), pFirst);
    EXPECT_EQ(pExt->GetCachePointer(pB), pSecond);
    // A copy of the properties carries no cache.
    const OdDbLinePtr pCopy = OdDbLine::createObject();
    *pCopy = *pA;
    EXPECT_EQ(pExt->GetCachePointer(pCopy), nullptr);
    // Storing null removes the pointer without freeing it: its owner took it.
    pExt->SetCachePointer(pB, nullptr);
    EXPECT_EQ(pExt->GetCachePointer(pB), nullptr);
    EXPECT_TRUE(g_freed.empty());
  }
  EXPECT_EQ(g_freed, std::vector<int*>{pFirst});
  EXPECT_EQ(pExt->GetCachePointer(nullptr), nullptr);
  pExt->SetCachePointer(nullptr, pSecond); // nothing to hang it on
  delete pSecond;
}

TEST(WyDbExtension, SwitchedOffForCallersThatCopeWithout)
{
  ExtensionGuard guard;
  const OdDbLinePtr pLine = OdDbLine::createObject();
  int value = 5;
  GetWyDbExtension()->SetCachePointer(pLine, &value);
  odSdkSetWyDbExtensionAvailable(false);
  EXPECT_EQ(GetWyDbExtension(), nullptr);
  odSdkSetWyDbExtensionAvailable(true);
  ASSERT_NE(GetWyDbExtension(), nullptr);
  EXPECT_EQ(GetWyDbExtension()->GetCachePointer(pLine), &value);
  // No deleter: the pointer stays its owner's when the object goes.
  GetWyDbExtension()->SetCachePointer(pLine, &value);
}
