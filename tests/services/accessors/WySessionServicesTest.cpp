#include <QtCore/QBuffer>
#include <QtCore/QTextStream>

#include "db/core/DbDatabase.h"
#include "root/OdStreamBuf.h"
#include "services/accessors/WyDbCache.h"
#include "services/accessors/WySession.h"
#include "services/registries/WyEvalWatcher.h"
#include "services/registries/WySessionProfileStorage.h"
#include "support/DbTestUtil.h"

namespace
{
class Session : public CWySession
{
public:
  QTextStream* GetLogStream() override { return &m_stream; }
  QTextStream m_stream;
};

class Item : public CWySessionProfileItem
{
public:
  explicit Item(std::vector<const Item*>* pLog) : m_pLog(pLog) {}
  void ResetProfile() override { m_pLog->push_back(this); }

private:
  std::vector<const Item*>* m_pLog;
};

class Watcher : public CWyEvalWatcher
{
public:
  void OperationEvaluate(CWyDocument*) override { ++m_evaluations; }
  int m_evaluations = 0;
};

OdDbDatabasePtr newDatabase(const wchar_t* fileName)
{
  OdDbDatabasePtr pDb = DbTest::newDatabase();
  pDb->setFilename(fileName);
  return pDb;
}

CWyDocument* const kDocument = reinterpret_cast<CWyDocument*>(0x10);
} // namespace

TEST(WySession, LogLinesStartOnANewLine)
{
  wyLog(CWyString(L"no session"));
  Session session;
  wySetSession(&session);
  EXPECT_EQ(wySession(), &session);
  wyLog(CWyString(L"no device"));

  QBuffer closed;
  session.m_stream.setDevice(&closed);
  wyLog(CWyString(L"not open"));
  EXPECT_TRUE(closed.data().isEmpty());

  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  session.m_stream.setDevice(&buffer);
  wyLog(CWyString(L"a"));
  wyLog(CWyString(L"b"));
  EXPECT_EQ(bytes, QByteArray("\r\na\r\nb"));
  wySetSession(nullptr);
}

TEST(WySessionProfileStorage, ItemsRegisterThemselves)
{
  std::vector<const Item*> log;
  {
    Item a(&log);
    Item b(a);
    CWySessionProfileStorage::Get().Append(&a);
    CWySessionProfileStorage::Get().Reset();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], std::min<const Item*>(&a, &b));
    EXPECT_EQ(log[1], std::max<const Item*>(&a, &b));
  }
  log.clear();
  CWySessionProfileStorage::Get().Reset();
  EXPECT_TRUE(log.empty());
}

TEST(WyDbCache, FindAndRemoveByNameOrDatabase)
{
  CWyDbCache cache;
  const OdDbDatabasePtr pDb = newDatabase(L"/d/plan.dxf");
  const OdDbDatabasePtr pOther = newDatabase(L"/d/other.dxf");
  cache.Add(pDb, OdStreamBufPtr());
  cache.Add(pDb, OdStreamBufPtr());
  cache.Add(pOther, OdStreamBufPtr());
  ASSERT_NE(cache.Find(L"/d/plan.dxf"), nullptr);
  EXPECT_EQ(cache.Find(L"/d/plan.dxf"), cache.Find(L"/d/plan.dxf"));
  EXPECT_EQ(cache.Find(L"/d/PLAN.dxf"), nullptr);
  cache.Remove(pDb);
  EXPECT_EQ(cache.Find(L"/d/plan.dxf"), nullptr);
  ASSERT_NE(cache.Find(L"/d/other.dxf"), nullptr);

  // Saved under a new name: found by the database, and an entry carrying
  // the new name goes too.
  cache.Add(pDb, OdStreamBufPtr());
  const OdDbDatabasePtr pNamedLikeNew = newDatabase(L"/d/new.dxf");
  cache.Add(pNamedLikeNew, OdStreamBufPtr());
  pDb->setFilename(L"/d/new.dxf");
  cache.Remove(pDb);
  EXPECT_EQ(cache.Find(L"/d/plan.dxf"), nullptr);
  EXPECT_EQ(cache.Find(L"/d/new.dxf"), nullptr);
  EXPECT_NE(cache.Find(L"/d/other.dxf"), nullptr);

  // The cache holds a reference of its own until cleared.
  const long refs = pOther->numRefs();
  cache.Clear();
  EXPECT_EQ(pOther->numRefs(), refs - 1);
  EXPECT_EQ(GetDbCache(), GetDbCache());
}

TEST(WyEvalWatcher, EvaluationWhenOperationsEnd)
{
  struct Case
  {
    std::vector<int> started;
    int evaluations;
  };
  // Ending the inner of the started operations.
  for (const Case& c : {Case{{1, 3}, 1}, Case{{3, 1}, 1}, Case{{1, 1}, 0}, Case{{1, 2}, 0}, Case{{1}, 1}})
  {
    Watcher watcher;
    for (int type : c.started)
      watcher.OperationStarted(kDocument, CWyString(L"op"), type);
    watcher.OperationEnded(kDocument, CWyString(), 0, false);
    EXPECT_EQ(watcher.m_evaluations, c.evaluations);
  }
  Watcher watcher;
  watcher.OperationStarted(kDocument, CWyString(L"only"), 1);
  watcher.OperationEnded(nullptr, CWyString(), 0, false);
  EXPECT_EQ(watcher.m_evaluations, 0);
  watcher.OperationEnded(kDocument, CWyString(), 0, false);
  EXPECT_EQ(watcher.m_evaluations, 0);
}

TEST(WyEvalWatcher, StackAndEnabledFlag)
{
  Watcher watcher;
  EXPECT_FALSE(watcher.HasOperations());
  EXPECT_EQ(watcher.GetCurrentOperationType(), 0);
  EXPECT_TRUE(watcher.GetCurrentOperationName().isEmpty());
  watcher.OperationStarted(nullptr, CWyString(L"outer"), 1);
  watcher.OperationStarted(nullptr, CWyString(L"inner"), 3);
  EXPECT_EQ(watcher.GetCurrentOperationType(), 3);
  EXPECT_EQ(watcher.GetCurrentOperationName().compare(L"inner"), 0);
  watcher.SetEnabled(false);
  watcher.OperationEnded(nullptr, CWyString(), 0, false);
  EXPECT_FALSE(watcher.IsEnabled());
  EXPECT_EQ(watcher.GetCurrentOperationName().compare(L"outer"), 0);
  watcher.OperationEnded(nullptr, CWyString(), 0, false);
  EXPECT_TRUE(watcher.IsEnabled());
  EXPECT_FALSE(watcher.HasOperations());
}

TEST(WyEvalWatcherManager, LatestLiveManagerIsCurrent)
{
  EXPECT_EQ(CWyEvalWatcherManager::Get(), nullptr);
  auto* pFirst = new CWyEvalWatcherManager;
  auto* pSecond = new CWyEvalWatcherManager;
  auto* pThird = new CWyEvalWatcherManager;
  delete pSecond;
  EXPECT_EQ(CWyEvalWatcherManager::Get(), pThird);
  delete pThird;
  EXPECT_EQ(CWyEvalWatcherManager::Get(), pFirst);
  delete pFirst;
  EXPECT_EQ(CWyEvalWatcherManager::Get(), nullptr);
}
