// Watchers of documents for commenting code: registration for their lifetime
// and the notifications their reactor forwards from the document manager and
// the SDK's editor.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "ed/Editor.h"
#include "host/FakeDatabase.h"
#include "host/FakeDocument.h"
#include "host/FakeHost.h"
#include "services/cloud/WyApplicationWatcher.h"

namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct Notification
{
  const char* what;
  OdRxObject* pContext;
  bool flag;
  OdString fileName;

  bool operator==(const Notification& other) const
  {
    return std::string(what) == other.what && pContext == other.pContext && flag == other.flag &&
           fileName == other.fileName;
  }
};

std::ostream& operator<<(std::ostream& stream, const Notification& n)
{
  return stream << n.what << "(" << n.pContext << ", " << n.flag << ")";
}

class RecordingWatcher : public CWyApplicationWatcher
{
public:
  void OnContextCreated(OdRxObject* pContext) override { record("created", pContext); }
  void OnContextActivated(OdRxObject* pContext) override { record("activated", pContext); }
  void OnContextToBeDestroyed(OdRxObject* pContext, bool flag) override
  {
    record("toBeDestroyed", pContext, flag);
  }
  void OnContextDestroyed(OdRxObject* pContext) override { record("destroyed", pContext); }
  void OnSaveComplete(OdRxObject* pContext, const OdString& fileName) override
  {
    record("saved", pContext, false, fileName);
  }

  std::vector<Notification> m_notifications;

private:
  void record(const char* what, OdRxObject* pContext, bool flag = false,
              const OdString& fileName = OdString())
  {
    m_notifications.push_back({what, pContext, flag, fileName});
  }
};

class WyApplicationWatcherTest : public ::testing::Test
{
protected:
  CWyFakeHost m_host;
  CWyFakeDocument m_document;
};

TEST_F(WyApplicationWatcherTest, NoWatchersGiveAnEmptyList)
{
  EXPECT_THAT(GetApplicationWatchers(), IsEmpty());
}

TEST_F(WyApplicationWatcherTest, WatcherIsRegisteredForItsLifetime)
{
  const auto editorReactors = odedEditor()->reactors().size();
  {
    RecordingWatcher first;
    RecordingWatcher second;
    std::vector<CWyApplicationWatcher*> expected{&first, &second};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(GetApplicationWatchers(), expected);
    EXPECT_EQ(m_host.documents.reactors().size(), 2u);
    EXPECT_EQ(odedEditor()->reactors().size(), editorReactors + 2);
  }
  EXPECT_THAT(GetApplicationWatchers(), IsEmpty());
  EXPECT_THAT(m_host.documents.reactors(), IsEmpty());
  EXPECT_EQ(odedEditor()->reactors().size(), editorReactors);
}

TEST_F(WyApplicationWatcherTest, DocumentNotificationsAreForwarded)
{
  RecordingWatcher watcher;
  m_host.documents.AddDocument(&m_document, CWyString(QStringLiteral("a.dwg")));
  m_host.documents.Activate(&m_document);
  m_host.documents.CloseDocument(&m_document);
  EXPECT_THAT(watcher.m_notifications,
              ElementsAre(Notification{"created", &m_document, false, OdString()},
                          Notification{"activated", &m_document, false, OdString()},
                          Notification{"toBeDestroyed", &m_document, false, OdString()},
                          Notification{"destroyed", &m_document, false, OdString()}));
}

TEST_F(WyApplicationWatcherTest, SaveCompleteNamesTheDocumentOfTheDatabase)
{
  const OdSmartPtr<CWyFakeDatabase> pDb = CWyFakeDatabase::create();
  m_document.m_pDatabase = pDb.get();
  m_host.documents.AddDocument(&m_document);
  RecordingWatcher watcher;
  odedEditor()->fireSaveComplete(pDb.get(), L"/tmp/saved.dwg");
  const OdSmartPtr<CWyFakeDatabase> pOther = CWyFakeDatabase::create();
  odedEditor()->fireSaveComplete(pOther.get(), L"other.dwg");
  EXPECT_THAT(watcher.m_notifications,
              ElementsAre(Notification{"saved", &m_document, false, L"/tmp/saved.dwg"},
                          Notification{"saved", nullptr, false, L"other.dwg"}));
  m_host.documents.CloseDocument(&m_document);
}

TEST_F(WyApplicationWatcherTest, DestroyedWatcherHearsNothingMore)
{
  std::vector<Notification> kept;
  {
    RecordingWatcher watcher;
    m_host.documents.AddDocument(&m_document);
    kept = watcher.m_notifications;
  }
  // Would crash or record into a dead watcher if its reactor were still there.
  m_host.documents.Activate(&m_document);
  odedEditor()->fireSaveComplete(nullptr, L"x.dwg");
  m_host.documents.CloseDocument(&m_document);
  EXPECT_EQ(kept.size(), 1u);
}

TEST_F(WyApplicationWatcherTest, DefaultNotificationsDoNothing)
{
  CWyApplicationWatcher watcher;
  m_host.documents.AddDocument(&m_document);
  odedEditor()->fireSaveComplete(nullptr, L"x.dwg");
  m_host.documents.CloseDocument(&m_document);
  EXPECT_EQ(GetApplicationWatchers().size(), 1u);
}
} // namespace
