// The cloud meeting points: accessor pairs, the remote-data event for the
// main window and the two protocol-extension classes.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QWidget>

#include "host/FakeDocument.h"
#include "host/FakeHost.h"
#include "services/accessors/WyCustomEvent.h"
#include "services/accessors/WyMarkupPE.h"
#include "services/cloud/WyCloudServices.h"
#include "services/cloud/WyCommentingContextPE.h"

namespace
{
// Catches the posted remote-data event in a plain widget, so that the tests can compare the two
// words it carries. The fixture makes this widget the fake host's main window; OnRemoteDataChanged
// then queues an event, which reaches m_received once deliver flushes the queue. The other tests
// need no window: they check the event class alone, the accessors and the registration of two
// extension classes.
class EventWindow : public QWidget
{
public:
  bool event(QEvent* pEvent) override
  {
    if (pEvent->type() == CWyCustomEvent::kRemoteDataChanged)
    {
      // The type number is all that vouches for this cast, so whatever is posted with it must
      // really be a CWyCustomEvent.
      const auto* pCustom = static_cast<CWyCustomEvent*>(pEvent);
      m_received.push_back({pCustom->document(), pCustom->extra()});
      return true;
    }
    return QWidget::event(pEvent);
  }
  std::vector<std::pair<CWyDocument*, quintptr>> m_received;
};

class WyCloudServicesTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    m_host.mainFrame.m_pMainWindow = &m_window;
    m_host.ShowMainFrame();
  }
  // Flushes this one receiver and event type, so the tests need no running event loop.
  void deliver() { QCoreApplication::sendPostedEvents(&m_window, CWyCustomEvent::kRemoteDataChanged); }

  CWyFakeHost m_host;
  EventWindow m_window;
};

TEST_F(WyCloudServicesTest, RemoteDataChangeIsPostedWithTheActiveDocument)
{
  CWyFakeDocument document;
  m_host.documents.AddDocument(&document);
  m_host.documents.Activate(&document);
  OnRemoteDataChanged();
  // Posted, not sent.
  EXPECT_TRUE(m_window.m_received.empty());
  deliver();
  ASSERT_EQ(m_window.m_received.size(), 1u);
  EXPECT_EQ(m_window.m_received[0].first, &document);
  EXPECT_EQ(m_window.m_received[0].second, 0u);
  // The document lives on the test's stack and the fixture's host outlives it, so it is closed
  // before it goes out of scope.
  m_host.documents.CloseDocument(&document);
}

TEST_F(WyCloudServicesTest, WithoutActiveDocumentTheDocumentWordIsNull)
{
  OnRemoteDataChanged();
  deliver();
  ASSERT_EQ(m_window.m_received.size(), 1u);
  EXPECT_EQ(m_window.m_received[0].first, nullptr);
}

TEST_F(WyCloudServicesTest, WithoutMainWindowNothingIsPosted)
{
  m_host.services.m_pMainFrame = nullptr;
  OnRemoteDataChanged();
  deliver();
  EXPECT_TRUE(m_window.m_received.empty());
}

TEST(WyCustomEventTest, CarriesBothWords)
{
  int marker = 0;
  // The address of an int stands in for a document; it is compared but never dereferenced.
  const CWyCustomEvent event(CWyCustomEvent::kRemoteDataChanged,
                             reinterpret_cast<CWyDocument*>(&marker), 77);
  EXPECT_EQ(int(event.type()), 1306);
  EXPECT_EQ(event.document(), reinterpret_cast<CWyDocument*>(&marker));
  EXPECT_EQ(event.extra(), 77u);
  EXPECT_EQ(CWyCustomEvent(QEvent::User, nullptr).extra(), 0u);
}

TEST(WyCloudAccessorTest, PairsHoldWhatWasInstalledLast)
{
  cloud::commenting::IWyCommentBrowser online;
  cloud::commenting::IWyCommentBrowser offline;
  SetCommentingBrowser(&online);
  SetOfflineCommentingBrowser(&offline);
  EXPECT_EQ(GetCommentingBrowser(), &online);
  EXPECT_EQ(GetOfflineCommentingBrowser(), &offline);
  // The accessors keep bare pointers beyond this test, so the stack objects are uninstalled before
  // they die.
  SetCommentingBrowser(nullptr);
  SetOfflineCommentingBrowser(nullptr);
  EXPECT_EQ(GetCommentingBrowser(), nullptr);

  cloud::storage::IBrowser browser;
  SetZantheBrowser(&browser);
  EXPECT_EQ(GetZantheBrowser(), &browser);
  SetZantheBrowser(nullptr);
  EXPECT_EQ(GetCommentingServices(), nullptr);
  EXPECT_EQ(GetCommentingService(), nullptr);
  EXPECT_EQ(GetStorageServices(), nullptr);
  EXPECT_EQ(GetZantheStorageService(), nullptr);
  EXPECT_EQ(GetWyCloudStorageProtocolHandler(), nullptr);
}

template <class PE>
void expectRegistersUnder(const char* name)
{
  // The class must not be registered yet, or the later non-null check would prove nothing;
  // rxUninit at the end restores that state.
  EXPECT_EQ(PE::desc(), nullptr);
  PE::rxInit();
  ASSERT_NE(PE::desc(), nullptr);
  EXPECT_EQ(PE::desc()->name(), OdString(QString::fromLatin1(name).toStdWString().c_str()));
  EXPECT_TRUE(PE::pseudoConstructor().isNull());
  EXPECT_TRUE(PE::desc()->create().isNull());
  PE::rxUninit();
  EXPECT_EQ(PE::desc(), nullptr);
}

TEST(WyCommentingPETest, ClassesRegisterWithoutConstructor)
{
  expectRegistersUnder<CWyCommentingContextPE>("CWyCommentingContextPE");
  expectRegistersUnder<CWyMarkupPE>("CWyMarkupPE");
}
} // namespace
