/*
 * Checks which database the drawing context answers. Without one of its own it looks up the active
 * document at each call and gives null when there are no services or no document; a database set
 * on it takes precedence over that lookup.
 */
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
  // Both documents are added, and only the activation changes between the two checks, so an answer
  // cached from the first call would fail the second.
  host.documents.Activate(&first);
  EXPECT_EQ(WyHLR::g_dummyContext.database(), pFirst.get());
  host.documents.Activate(&second);
  EXPECT_EQ(WyHLR::g_dummyContext.database(), pSecond.get()) << "asked each time";
  EXPECT_TRUE(WyHLR::g_dummyContext.openDrawable(nullptr).isNull());
}

// A run's context answers the run's database, whichever document is active,
// so that its vectorizers on the pool's threads never ask the application.
TEST(WyHLDummyContext, DatabaseSetForARunIsAnsweredWhateverIsActive)
{
  CWyFakeHost host;
  const OdSmartPtr<CWyFakeDatabase> pActive = CWyFakeDatabase::create();
  const OdSmartPtr<CWyFakeDatabase> pRun = CWyFakeDatabase::create();
  CWyFakeDocument active;
  active.m_pDatabase = pActive.get();
  host.documents.AddDocument(&active);
  host.documents.Activate(&active);
  // A context of its own, not the global one, so that the database set below does not carry over
  // into other tests.
  OdStaticRxObject<WyHLR::CWyDummyContext> context;
  EXPECT_EQ(context.database(), pActive.get()) << "none set";
  context.setDatabase(pRun.get());
  EXPECT_EQ(context.database(), pRun.get());
  // With no active document the lookup would give null, so the answer can only come from the
  // database that was set.
  host.documents.Activate(nullptr);
  EXPECT_EQ(context.database(), pRun.get()) << "no document active";
}
} // namespace
