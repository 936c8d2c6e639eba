// Command contexts, user IO and input trackers: the defaults their
// implementers keep.
#include <gtest/gtest.h>

#include <string>

#include "db/core/DbDatabase.h"
#include "ed/DbCommandContext.h"
#include "ed/DbUserIO.h"
#include "ed/EdInputTracker.h"
#include "root/RxClass.h"
#include "support/DbTestUtil.h"

namespace
{
class UserIO : public OdStaticRxObject<OdDbUserIO>
{
public:
  void putString(const OdString& string) override { m_out += std::wstring(string.c_str()) + L"|"; }
  std::wstring m_out;
};

class Context : public OdStaticRxObject<OdDbCommandContext>
{
public:
  OdEdUserIO* userIO() override { return m_pUserIO; }
  OdEdFunctionIO* funcIO() override { return nullptr; }
  OdRxObject* baseDatabase() override { return m_pBase; }

  OdEdUserIO* m_pUserIO = nullptr;
  OdRxObject* m_pBase = nullptr;
};

class Tracker : public OdStaticRxObject<OdEdInputTracker>
{
public:
  int addDrawables(OdGsView*) override { return ++m_shown; }
  void removeDrawables(OdGsView*) override { --m_shown; }
  int m_shown = 0;
};

TEST(OdDbCommandContextTest, DatabaseAndUserIOAreTheBaseOnesOfTheirKind)
{
  const OdDbDatabasePtr pDb = DbTest::newDatabase();
  UserIO userIO;
  Context context;
  EXPECT_EQ(context.database(), nullptr);
  EXPECT_EQ(context.dbUserIO(), nullptr);
  context.m_pBase = pDb.get();
  context.m_pUserIO = &userIO;
  EXPECT_EQ(context.database(), pDb.get());
  EXPECT_EQ(context.dbUserIO(), &userIO);
  EXPECT_EQ(context.baseIO(), &userIO);
  EXPECT_TRUE(context.cloneObject().isNull());

  // A base that is no drawing, a user IO of another kind.
  OdStaticRxObject<OdEdUserIO> plainIO;
  context.m_pBase = &userIO;
  context.m_pUserIO = &plainIO;
  EXPECT_EQ(context.database(), nullptr);
  EXPECT_EQ(context.dbUserIO(), nullptr);
  EXPECT_TRUE(context.isKindOf(OdEdCommandContext::desc()));
}

TEST(OdDbCommandContextTest, ArbitraryDataByNameUntilRemovedOrReset)
{
  Context context;
  const OdDbDatabasePtr pFirst = DbTest::newDatabase(false), pSecond = DbTest::newDatabase(false);
  EXPECT_TRUE(context.arbitraryData(L"A").isNull());
  context.setArbitraryData(L"A", pFirst.get());
  context.setArbitraryData(L"a", pSecond.get());
  EXPECT_EQ(context.arbitraryData(L"A").get(), pFirst.get());
  EXPECT_EQ(context.arbitraryData(L"a").get(), pSecond.get());
  // The context holds a reference while it keeps the object.
  const long references = pFirst->numRefs();
  context.setArbitraryData(L"A", pSecond.get());
  EXPECT_EQ(pFirst->numRefs(), references - 1);
  EXPECT_EQ(context.arbitraryData(L"A").get(), pSecond.get());
  context.setArbitraryData(L"A", nullptr);
  EXPECT_TRUE(context.arbitraryData(L"A").isNull());
  context.reset(nullptr, nullptr);
  EXPECT_TRUE(context.arbitraryData(L"a").isNull());
}

// PutError goes out through putString; interactive until told.
TEST(OdDbUserIOTest, ErrorsGoOutAsStrings)
{
  UserIO userIO;
  EXPECT_TRUE(userIO.interactive());
  userIO.putError(L"bad");
  userIO.putString(L"text");
  EXPECT_EQ(userIO.m_out, L"bad|text|");
  OdStaticRxObject<OdDbUserIO> silent;
  silent.putError(L"nowhere");
  EXPECT_TRUE(silent.isKindOf(OdEdBaseIO::desc()));
}

TEST(OdEdInputTrackerTest, PromptsShowAndHideTheDrawables)
{
  Tracker tracker;
  OdEdInputTracker& base = tracker;
  EXPECT_EQ(base.addDrawables(nullptr), 1);
  base.removeDrawables(nullptr);
  EXPECT_EQ(tracker.m_shown, 0);
  EXPECT_EQ(OdEdInputTracker::desc()->myParent(), OdRxObject::desc());
}
} // namespace
