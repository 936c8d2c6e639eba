#include "hlr/WyHLDummyContext.h"

#include <gtest/gtest.h>

#include "host/FakeDatabase.h"
#include "host/FakeDocument.h"
#include "host/FakeHost.h"

namespace
{
TEST(WyHLDummyContext, DatabaseIsTheActiveDocumentsOrNone)
{
  EXPECT_EQ(WyHLR::g_dummyContext.database(), nullptr) << "no services";
  CWyFakeHost host;
  EXPECT_EQ(WyHLR::g_dummyContext.database(), nullptr) << "no document";
  const OdSmartPtr<CWyFakeDatabase> pFirst = CWyFakeDatabase::create();
  const OdSmartPtr<CWyFakeDatabase> pSecond = CWyFakeDatabase::create();
  CWyFakeDocument first, second;
  first.m_pDatabase = pFirst.get();
  second.m_pDatabase = pSecond.get();
  host.documents.AddDocument(&first);
  host.documents.AddDocument(&second);
  host.documents.Activate(&first);
  EXPECT_EQ(WyHLR::g_dummyContext.database(), pFirst.get());
  host.documents.Activate(&second);
  EXPECT_EQ(WyHLR::g_dummyContext.database(), pSecond.get()) << "asked each time";
  EXPECT_TRUE(WyHLR::g_dummyContext.openDrawable(nullptr).isNull());
}
} // namespace
