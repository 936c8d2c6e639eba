// Items of the common file dialog: their data, the requests that wait for
// their provider, and the reactors that hear of the results.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>
#include <QtCore/QTimer>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>

#include "documents/filedialog/CommonFileFakes.h"
#include "host/FakeHost.h"
#include "host/FakeIconHandler.h"
#include "services/OperationOrder.h"

using namespace CommonFileFakes;

namespace
{
// The same time on two successive days, so items built with them differ by date alone.
const QDateTime kMonday(QDate(2026, 1, 5), QTime(10, 0));
const QDateTime kTuesday(QDate(2026, 1, 6), QTime(10, 0));

// One factory for every id that starts with "s:", and an item of it.
class ItemRequests : public ::testing::Test
{
protected:
  // The factory makes its provider at the first lookup. A test that wants to set up or inspect the
  // provider before any request would find a null pointer, so the lookup is forced here. The
  // reference stays valid while the factory lives and makes no other provider.
  RecordingProvider& provider()
  {
    if (!factory.m_pLastProvider)
      static_cast<void>(IFactory::GetProvider(*pItem));
    return *factory.m_pLastProvider;
  }

  // Constructing the factory is enough to make it known to IFactory lookups. Members are destroyed
  // in reverse order, so the item goes before the factory that serves it. Reactors are locals of
  // the test bodies and so go before the log they write to.
  PrefixFactory factory{"s:"};
  std::shared_ptr<IItem> pItem = makeItem(IItem::kFile, "s:plan", "/p/plan.dwg", "plan.dwg");
  std::vector<std::string> log;
};

TEST_F(ItemRequests, TwoPreviewRequestsWhilePendingAskOnceAndNotifyOnce)
{
  RecordingReactor reactor(log, "r");
  EXPECT_TRUE(pItem->RequestPreview(&reactor, 64, 48, false));
  // Also true, although the provider is not asked again: the answer means that a result is on its
  // way, not that a new request was sent.
  EXPECT_TRUE(pItem->RequestPreview(&reactor, 64, 48, false));
  EXPECT_EQ(provider().m_requests, std::vector<std::string>({"preview s:plan"}));
  EXPECT_EQ(provider().m_sizes, (std::vector<std::pair<int, int>>{{64, 48}}));
  // One delivery settles the request. The reactor asked twice but is registered once for the
  // preview, so it is called once.
  provider().OnPreview(pItem, QImage(4, 3, QImage::Format_ARGB32));
  EXPECT_EQ(log, std::vector<std::string>({"preview s:plan r"}));
  EXPECT_EQ(pItem->GetPreview().size(), QSize(4, 3));
}

TEST_F(ItemRequests, ASecondReactorRidesOnThePendingVersionsAndHearsSecond)
{
  RecordingReactor first(log, "first");
  RecordingReactor second(log, "second");
  EXPECT_TRUE(pItem->RequestVersions(&first, false));
  EXPECT_TRUE(pItem->RequestVersions(&second, false));
  EXPECT_EQ(provider().m_requests.size(), 1u);
  // The version carries the id of its file; type and date are what set it apart.
  const Items versions = {makeItem(IItem::kVersion, "s:plan", "", "plan.dwg", kMonday)};
  provider().OnVersions(pItem, versions);
  // Reactors are called in the order in which they registered.
  EXPECT_EQ(log, std::vector<std::string>({"versions s:plan first", "versions s:plan second"}));
  EXPECT_EQ(pItem->GetVersions(), versions);
}

// The three requests with a cached value: once it came, an unforced request
// is answered false without the provider; a forced one asks again.
struct CachedRequest
{
  // The three requests differ in their arguments, so each is wrapped together with the call that
  // delivers its value. That lets one loop put all of them through the same sequence.
  const char* name;
  std::function<bool(IItem&, IItemReactor*, bool)> request;
  std::function<void(IItem&)> deliver;
};

const CachedRequest kCachedRequests[] = {
  {"access",
   [](IItem& item, IItemReactor* pReactor, bool force) { return item.RequestAccessName(pReactor, force); },
   [](IItem& item) { item.OnAccessName(L"https://storage/plan"); }},
  {"preview",
   [](IItem& item, IItemReactor* pReactor, bool force) { return item.RequestPreview(pReactor, 8, 8, force); },
   [](IItem& item) { item.OnPreview(QImage(8, 8, QImage::Format_RGB32)); }},
  {"versions",
   [](IItem& item, IItemReactor* pReactor, bool force) { return item.RequestVersions(pReactor, force); },
   [](IItem& item) { item.OnVersions(Items()); }},
};

TEST_F(ItemRequests, ADeliveredValueIsAskedForAgainOnlyWhenForced)
{
  for (const CachedRequest& entry : kCachedRequests)
  {
    SCOPED_TRACE(entry.name);
    RecordingReactor reactor(log, "r");
    // Item and provider are shared by all entries, so the counts must start from zero for each
    // one.
    provider().m_requests.clear();
    log.clear();
    ASSERT_TRUE(entry.request(*pItem, &reactor, false));
    entry.deliver(*pItem);
    // False here means that there is nothing to wait for: the value is already in the item and the
    // reactor will not be called. A caller must not take it for a failure.
    EXPECT_FALSE(entry.request(*pItem, &reactor, false));
    EXPECT_EQ(provider().m_requests.size(), 1u);
    EXPECT_TRUE(entry.request(*pItem, &reactor, true));
    EXPECT_EQ(provider().m_requests.size(), 2u);
    entry.deliver(*pItem);
    // Two deliveries give two entries. A third would mean that the unforced request answered with
    // false had left the reactor registered.
    EXPECT_EQ(log.size(), 2u);
  }
  // The access name came with the first entry and must survive the preview and versions delivered
  // after it.
  EXPECT_EQ(pItem->GetAccessName().utf8_str(), "https://storage/plan");
}

TEST_F(ItemRequests, DataIsSkippedOnceTheVersionsCameAndANullReactorAsksDirectly)
{
  RecordingReactor reactor(log, "r");
  EXPECT_TRUE(pItem->RequestData(nullptr, false));
  // Without a reactor nothing is registered, so there is no pending request to join and the
  // provider is asked a second time.
  EXPECT_TRUE(pItem->RequestData(nullptr, false));
  EXPECT_EQ(provider().m_requests, std::vector<std::string>({"data s:plan", "data s:plan"}));
  // Versions that have arrived, even an empty list, count as the cached value for data requests.
  // After this an unforced request is answered false, and only force gets through.
  pItem->OnVersions(Items());
  EXPECT_FALSE(pItem->RequestData(&reactor, false));
  EXPECT_TRUE(pItem->RequestData(&reactor, true));
  provider().m_bAccept = false;
  // When nobody waits, the result is simply the provider's own answer.
  EXPECT_FALSE(pItem->RequestData(nullptr, true));
}

TEST_F(ItemRequests, NoProviderANullReactorAndARefusalLeaveNothingWaiting)
{
  RecordingReactor reactor(log, "r");
  // No registered prefix matches this id, so the item has no provider and its requests fail.
  const auto pStranger = makeItem(IItem::kFile, "other:plan");
  EXPECT_FALSE(pStranger->RequestAccessName(&reactor, false));
  EXPECT_FALSE(pStranger->RequestOpenFile());
  // Unlike RequestData, a preview request without a reactor is turned down before the provider
  // hears of it, as the empty request list below shows.
  EXPECT_FALSE(pItem->RequestPreview(nullptr, 1, 1, false));
  EXPECT_TRUE(provider().m_requests.empty());
  provider().m_bAccept = false;
  EXPECT_FALSE(pItem->RequestAccessName(&reactor, false));
  EXPECT_FALSE(pItem->RequestOpenFile());
  // Delivering a value after the refusal would reveal a reactor left behind: it would write to the
  // log.
  pItem->OnAccessName(L"late");
  EXPECT_TRUE(log.empty());
  // Refused, the next request asks the provider again.
  provider().m_bAccept = true;
  // Force is needed because the late delivery has stored an access name; unforced, the request
  // would be answered from that value.
  EXPECT_TRUE(pItem->RequestAccessName(&reactor, true));
  // Both refused requests are listed, as they did reach the provider. The preview without a
  // reactor is not.
  EXPECT_EQ(provider().m_requests,
            std::vector<std::string>({"access s:plan", "open s:plan", "access s:plan"}));
}

TEST_F(ItemRequests, AProviderMayAnswerOrDropTheReactorBeforeItRefuses)
{
  RecordingReactor answered(log, "answered");
  auto pDropped = std::make_unique<RecordingReactor>(log, "dropped");
  provider().m_bAccept = false;
  // The result arrives inside the request, before the provider returns false. The reactor must
  // therefore be registered before the provider is asked, and the clean-up after a refusal must
  // cope with a registration that has already been used.
  provider().m_onRequest = [](const std::shared_ptr<IItem>& pAsked) { pAsked->OnAccessName(L"at once"); };
  EXPECT_FALSE(pItem->RequestAccessName(&answered, false));
  // Here the reactor is destroyed in the middle of its own request. Once the provider returns, the
  // item may no longer use the pointer it was given.
  provider().m_onRequest = [&](const std::shared_ptr<IItem>&) { pDropped.reset(); };
  EXPECT_FALSE(pItem->RequestPreview(pDropped.get(), 1, 1, false));
  pItem->OnPreview(QImage());
  // The preview left no entry, and the refusal did not take back or repeat the access
  // notification.
  EXPECT_EQ(log, std::vector<std::string>({"access s:plan answered"}));
}

TEST_F(ItemRequests, DeletePromoteAndDataPassTheirOutcome)
{
  RecordingReactor reactor(log, "r");
  // A version with the id of the file is served by the same factory, so its results come through
  // the same provider.
  const auto pVersion = makeItem(IItem::kVersion, "s:plan", "", "plan.dwg", kMonday);
  ASSERT_TRUE(pVersion->RequestDeleteVersion(&reactor));
  ASSERT_TRUE(pVersion->RequestPromoteVersion(&reactor));
  ASSERT_TRUE(pVersion->RequestData(&reactor, false));
  // A failed deletion is still reported: the flag reaches the reactor, and false does not silence
  // the call.
  provider().OnDeleteVersion(pVersion, false);
  provider().OnPromoteVersion(pVersion, true);
  // Another id changes nothing, and the reactors still hear of success.
  provider().OnData(pVersion, makeItem(IItem::kFile, "s:elsewhere", "", "other.dwg"));
  EXPECT_EQ(log, std::vector<std::string>({"delete(false) s:plan r", "promote(true) s:plan r",
                                           "data(true) s:plan r"}));
  EXPECT_EQ(pVersion->GetPrettyName().utf8_str(), "plan.dwg");
  // The data of the other id was ignored as a whole; neither its name nor anything else was taken
  // over.
  EXPECT_TRUE(pVersion->GetVersions().empty());
}

TEST_F(ItemRequests, ProgressReachesEveryRegistrationAndKeepsIt)
{
  RecordingReactor reactor(log, "r");
  // The two requests make two registrations of the same reactor, one per kind of result.
  ASSERT_TRUE(pItem->RequestPreview(&reactor, 1, 1, false));
  ASSERT_TRUE(pItem->RequestVersions(&reactor, false));
  provider().OnProgress(pItem, 40);
  EXPECT_EQ(pItem->GetProgress(), 40);
  // Progress goes out per registration and not per reactor, so this one is called twice for a
  // single report.
  EXPECT_EQ(log, std::vector<std::string>({"progress s:plan r", "progress s:plan r"}));
  // Progress did not use up the registrations: the preview still finds its reactor.
  pItem->OnPreview(QImage());
  EXPECT_EQ(log.back(), "preview s:plan r");
}

TEST_F(ItemRequests, AReactorMayAskAgainWhileItIsNotified)
{
  RecordingReactor first(log, "first");
  RecordingReactor second(log, "second");
  bool asked = false;
  // The flag keeps the hook from asking more than once. The request must be forced because the
  // name is already stored when the reactors are called; an unforced one would return false and
  // register nobody.
  first.m_onNotify = [&](const std::shared_ptr<IItem>& pNotified) {
    if (!asked)
      asked = pNotified->RequestAccessName(&second, true);
  };
  ASSERT_TRUE(pItem->RequestAccessName(&first, false));
  // This is the only delivery in the test, so the second reactor can have been called only in the
  // same pass. The list of registrations must therefore tolerate growing while it is being walked.
  pItem->OnAccessName(L"name");
  // The second one joined the pass and heard of the value already stored.
  EXPECT_TRUE(asked);
  EXPECT_EQ(log, std::vector<std::string>({"access s:plan first", "access s:plan second"}));
}

TEST_F(ItemRequests, AReactorThatGoesWhileAnotherIsNotifiedIsNotCalled)
{
  RecordingReactor first(log, "first");
  auto pSecond = std::make_unique<RecordingReactor>(log, "second");
  // Destroying a reactor withdraws its registrations, even from a pass in progress. The hook runs
  // again on the first reactor's second call, where the reset does nothing.
  first.m_onNotify = [&](const std::shared_ptr<IItem>&) { pSecond.reset(); };
  ASSERT_TRUE(pItem->RequestPreview(&first, 1, 1, false));
  ASSERT_TRUE(pItem->RequestVersions(&first, false));
  // Registered last on purpose: the second reactor is still ahead in the pass when the hook
  // destroys it. Were it earlier, it would already have been called.
  ASSERT_TRUE(pItem->RequestPreview(pSecond.get(), 1, 1, false));
  pItem->OnProgress(1);
  // One call per registration of the first; none for the second.
  EXPECT_EQ(log, std::vector<std::string>({"progress s:plan first", "progress s:plan first"}));
}

TEST_F(ItemRequests, AReactorDestroyedWhilePendingOnALiveAndAGoneItemLeavesNothingBehind)
{
  auto pGone = makeItem(IItem::kFile, "s:gone");
  RecordingReactor stays(log, "stays");
  auto pLeaves = std::make_unique<RecordingReactor>(log, "leaves");
  // The leaving reactor waits on two items, and twice on one of them, so its destructor has
  // several registrations to withdraw.
  ASSERT_TRUE(pGone->RequestPreview(pLeaves.get(), 1, 1, false));
  ASSERT_TRUE(pItem->RequestPreview(pLeaves.get(), 1, 1, false));
  ASSERT_TRUE(pItem->RequestVersions(pLeaves.get(), false));
  ASSERT_TRUE(pItem->RequestPreview(&stays, 1, 1, false));
  // The item goes first. The reactor's destructor must then skip it and not reach into a destroyed
  // object.
  pGone.reset();
  pLeaves.reset();
  pItem->OnProgress(5);
  pItem->OnPreview(QImage());
  // Only the destroyed reactor had asked for versions, so this delivery has nobody to call and
  // adds nothing to the log.
  pItem->OnVersions(Items());
  EXPECT_EQ(log, std::vector<std::string>({"progress s:plan stays", "preview s:plan stays"}));
}

TEST_F(ItemRequests, ACopyWaitsForNothingThatTheOriginalWaitsFor)
{
  auto pReactor = std::make_unique<RecordingReactor>(log, "r");
  // Stored before the copy is taken, to show that cached values are copied while waiting reactors
  // are not.
  pItem->OnAccessName(L"cached");
  ASSERT_TRUE(pItem->RequestPreview(pReactor.get(), 1, 1, false));
  // The preview is pending at this moment. If the copy took over the registration, it would hold a
  // pointer that the reactor does not know of and so cannot withdraw.
  const std::shared_ptr<IItem> pCopy = pItem->GetSharedCopy();
  EXPECT_EQ(pCopy->GetAccessName().utf8_str(), "cached");
  EXPECT_FALSE(pCopy->RequestAccessName(nullptr, false));
  // The reactor leaves only the original; the copy must not reach it.
  pReactor.reset();
  pCopy->OnProgress(3);
  pCopy->OnPreview(QImage());
  // The original is silent too, because the reactor withdrew from it when it was destroyed.
  pItem->OnPreview(QImage());
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(pCopy->GetProgress(), 3);
}

TEST_F(ItemRequests, RequestsAndResultsNeedAnItemThatASharedPointerOwns)
{
  // A local object without a shared owner. Requests and results hand the item on as a shared
  // pointer, which cannot be made from it.
  TestItem item(IItem::kFile, "s:plan");
  RecordingReactor reactor(log, "r");
  // Requests and deliveries are listed together because the rule is the same for both. It also
  // holds where no reactor is passed, as in the data and open requests.
  const std::function<void()> calls[] = {
    [&] { item.RequestAccessName(&reactor, false); },  [&] { item.RequestPreview(&reactor, 1, 1, false); },
    [&] { item.RequestVersions(&reactor, false); },    [&] { item.RequestDeleteVersion(&reactor); },
    [&] { item.RequestPromoteVersion(&reactor); },     [&] { item.RequestData(nullptr, false); },
    [&] { item.RequestOpenFile(); },                   [&] { item.OnAccessName(L"x"); },
    [&] { item.OnPreview(QImage()); },                 [&] { item.OnVersions(Items()); },
    [&] { item.OnDeleteVersion(true); },               [&] { item.OnPromoteVersion(true); },
    [&] { item.OnData(nullptr); },                     [&] { item.OnProgress(1); },
  };
  for (const auto& call : calls)
    EXPECT_THROW(call(), std::bad_weak_ptr);
  // Queries and SetData work on any item.
  item.SetData(makeItem(IItem::kFile, "s:plan", "/q/plan.dxf", "plan.dxf"));
  EXPECT_EQ(item.GetFullName().utf8_str(), "/q/plan.dxf");
}

TEST(WyCommonFileItem, NamesExtensionsAndDrawings)
{
  // The two names differ in case and in dots to show where each result comes from. Backslashes in
  // the full name become slashes, while the extension is taken after the last dot of the pretty
  // name: "Dwg", not "DWG".
  const auto pFile = makeItem(IItem::kFile, "f", "C:\\work\\Plan.DWG", "site.plan.Dwg");
  EXPECT_EQ(pFile->GetFullName().utf8_str(), "C:/work/Plan.DWG");
  EXPECT_EQ(pFile->GetExtension().utf8_str(), "Dwg");
  EXPECT_TRUE(pFile->IsDrawing());
  EXPECT_EQ(pFile->GetDisplayName().utf8_str(), "site.plan.Dwg");
  // The type is checked as well as the name: a folder is not a drawing, and it has no extension
  // even if its name contains a dot.
  EXPECT_FALSE(makeItem(IItem::kFolder, "d", "/work/Plan.DWG", "Plan.DWG")->IsDrawing());
  EXPECT_EQ(makeItem(IItem::kFolder, "d", "", "a.b")->GetExtension().utf8_str(), "");
  EXPECT_EQ(makeItem(IItem::kFile, "n", "", "README")->GetExtension().utf8_str(), "");
  // Case does not matter in drawing extensions.
  for (const char* name : {"a.dwg", "b.DXF", "c.dwf", "d.dws", "e.dwt", "f.ZOR"})
    EXPECT_TRUE(IItem::IsDrawingName(CWyString::from_utf8_str(name))) << name;
  // The whole extension must match, so "dwgx" fails, and a bare "dwg" without a dot has no
  // extension at all.
  for (const char* name : {"a.dwgx", "dwg", "a.pdf", ""})
    EXPECT_FALSE(IItem::IsDrawingName(CWyString::from_utf8_str(name))) << name;
  const auto pVersion = makeItem(IItem::kVersion, "v", "", "plan.dwg", kMonday);
  // The expected text is formatted with the system locale, as the display name is, so the test
  // does not depend on the machine's date format.
  const QString date = QLocale::system().toString(kMonday.date(), QLocale::ShortFormat);
  EXPECT_EQ(QString(pVersion->GetDisplayName()), date + " plan.dwg");
  EXPECT_EQ(IItem::GetCloudIdPrefix().utf8_str(), "cloud://");
}

TEST(WyCommonFileItem, EqualityLooksAtDatesOfVersionsOnly)
{
  struct Case
  {
    int typeA, typeB;
    const char* idA;
    const char* idB;
    QDateTime dateA, dateB;
    bool equal;
  };
  // The first and third rows have the same dates and differ in type: two versions a day apart are
  // different, while two files are equal whatever their dates. Ids are compared with case, and the
  // type counts even when the ids match.
  const Case cases[] = {
    {IItem::kVersion, IItem::kVersion, "x", "x", kMonday, kTuesday, false},
    {IItem::kVersion, IItem::kVersion, "x", "x", kMonday, kMonday, true},
    {IItem::kFile, IItem::kFile, "x", "x", kMonday, kTuesday, true},
    {IItem::kFile, IItem::kFile, "x", "X", kMonday, kMonday, false},
    {IItem::kFile, IItem::kFolder, "x", "x", kMonday, kMonday, false},
  };
  for (const Case& c : cases)
  {
    const TestItem a(c.typeA, c.idA, "", "", c.dateA);
    const TestItem b(c.typeB, c.idB, "", "", c.dateB);
    EXPECT_EQ(a == b, c.equal) << c.typeA << c.idA << " " << c.typeB << c.idB;
    // Checked separately, as the two operators must stay exact opposites.
    EXPECT_EQ(a != b, !c.equal);
  }
}

TEST(WyCommonFileItem, SetDataTakesTheEntryOfTheSameIdOnly)
{
  const auto pItem = makeItem(IItem::kFile, "id", "/a/old.dwg", "old.dwg");
  pItem->OnAccessName(L"kept");
  // Neither another id nor a null pointer may change the item, and null must not crash.
  pItem->SetData(makeItem(IItem::kFolder, "other", "/b/new.dwg", "new.dwg"));
  pItem->SetData(nullptr);
  EXPECT_EQ(pItem->GetPrettyName().utf8_str(), "old.dwg");
  // Its type differs from the item's on purpose, to show below that the type is not taken over.
  const auto pNews = std::make_shared<TestItem>(IItem::kFolder, "id", "/b/new.dwg", "new.dwg", kTuesday);
  pItem->SetData(pNews);
  EXPECT_EQ(pItem->GetFullName().utf8_str(), "/b/new.dwg");
  EXPECT_EQ(pItem->GetPrettyName().utf8_str(), "new.dwg");
  EXPECT_EQ(pItem->GetDate(), kTuesday);
  // Names and date come from the new entry; the type and the cached access name remain the item's
  // own.
  EXPECT_EQ(pItem->GetType(), IItem::kFile);
  EXPECT_EQ(pItem->GetAccessName().utf8_str(), "kept");
}

TEST(WyCommonFileItem, ADefaultIconFollowsTypeNameAndStyle)
{
  CWyFakeHost host;
  CWyFakeIconHandler handler;
  struct Case
  {
    int type;
    const char* prettyName;
    const char* icon; // empty: none
  };
  // Files and versions get the drawing icon by their extension, whatever its case. A type outside
  // the known ones, here 7, gets no icon even with a drawing's name.
  const Case cases[] = {
    {IItem::kFolder, "plans", "folder.svg"},  {IItem::kFile, "a.DWG", "cad-file.svg"},
    {IItem::kFile, "a.txt", "file.svg"},      {IItem::kVersion, "a.zor", "cad-file.svg"},
    {IItem::kVersion, "a", "file.svg"},       {7, "a.dwg", ""},
  };
  for (OdUInt32 flags : {0u, 0x200000u})
  {
    // Set before the items are made, because the icon is chosen according to the style in force at
    // that time.
    host.hostAppServices.m_interfaceFlags = flags;
    const std::string folder = flags ? ":/cloudstorage/NortaneDarkStyle/" : ":/cloudstorage/";
    for (const Case& c : cases)
    {
      // Each item must cause at most one request of its own, so those of the previous case are
      // dropped.
      handler.requests.clear();
      const auto pItem = makeItem(c.type, "i", "", c.prettyName);
      EXPECT_EQ(pItem->GetIcon().isNull(), !*c.icon) << c.prettyName;
      // With no flags set, a folder asks for "icon :/cloudstorage/folder.svg 16". A case without
      // an icon must not ask the handler at all.
      EXPECT_EQ(handler.asked(), *c.icon ? std::vector<std::string>{"icon " + folder + c.icon + " 16"}
                                       : std::vector<std::string>())
        << c.prettyName;
    }
  }
  // An icon given is kept.
  handler.requests.clear();
  // The unusual size of 2 by 2 identifies this icon when it is read back.
  QPixmap own(2, 2);
  own.fill(Qt::blue);
  const TestItem item(IItem::kFolder, "i", "", "", QDateTime(), QIcon(own));
  EXPECT_TRUE(handler.requests.empty());
  EXPECT_EQ(item.GetIcon().availableSizes(), QList<QSize>({QSize(2, 2)}));
}

// The wait reactor on an item whose provider answers from the event loop.
class WaitReactor : public ItemRequests
{
protected:
  // A member of the derived fixture, so it is destroyed before the item and withdraws from it
  // while the item still exists. Some tests end with it registered.
  std::unique_ptr<IWaitItemReactor> pWait = IWaitItemReactor::Create();
};

TEST_F(WaitReactor, WaitsForTheValueInAnEventLoop)
{
  // Nothing has arrived yet, so the result is false.
  EXPECT_FALSE(pWait->Wait(false));
  ASSERT_TRUE(pItem->RequestVersions(pWait.get(), false));
  // The timer fires only while events are processed. The wait must therefore run an event loop;
  // one that merely blocked the thread would never see the answer.
  QTimer::singleShot(10, [this] { provider().OnVersions(pItem, Items()); });
  EXPECT_TRUE(pWait->Wait(true));
  // Once it came, a wait ends at once.
  EXPECT_TRUE(pWait->Wait(true));
  // The arrival is remembered, so even a wait without a time limit (-1) returns at once.
  EXPECT_EQ(pWait->WaitFor(-1), IWaitItemReactor::kNotified);
}

TEST_F(WaitReactor, AWaitEndsAfterItsTimeOutOrWhenCancelled)
{
  ASSERT_TRUE(pItem->RequestAccessName(pWait.get(), false));
  // The provider accepted the request but never answers, so the time limit is what ends this wait.
  EXPECT_EQ(pWait->WaitFor(20), IWaitItemReactor::kTimedOut);
  QTimer::singleShot(10, [this] { pWait->Cancel(); });
  EXPECT_EQ(pWait->WaitFor(-1), IWaitItemReactor::kCancelled);
  // Cancelled before it starts, the next wait ends at once; that one only.
  pWait->Cancel();
  EXPECT_EQ(pWait->WaitFor(-1), IWaitItemReactor::kCancelled);
  // Zero is used because a wait without a limit would hang here: the cancellation has been used up
  // and no value has come.
  EXPECT_EQ(pWait->WaitFor(0), IWaitItemReactor::kTimedOut);
  // Still registered: the value, when it comes, ends the waiting.
  pItem->OnAccessName(L"late");
  // Neither the time-out nor the cancellations withdrew the reactor from the item.
  EXPECT_EQ(pWait->WaitFor(-1), IWaitItemReactor::kNotified);
}

TEST_F(WaitReactor, OnlyAccessNamePreviewAndVersionsEndAWait)
{
  ASSERT_TRUE(pItem->RequestDeleteVersion(pWait.get()));
  // The reactor is registered for the deletion and is told of it, but that does not count as the
  // awaited value. A caller that waits for a deletion with this reactor would wait until it timed
  // out or was cancelled.
  pItem->OnDeleteVersion(true);
  EXPECT_EQ(pWait->WaitFor(0), IWaitItemReactor::kTimedOut);
  ASSERT_TRUE(pItem->RequestPreview(pWait.get(), 1, 1, false));
  pItem->OnPreview(QImage());
  EXPECT_EQ(pWait->WaitFor(0), IWaitItemReactor::kNotified);
}

TEST(WyCommonFileItem, OperationsKeepTheirSlots)
{
  // Each number pins the place of one virtual operation. Inserting or moving a virtual function
  // ahead of a listed one shifts it and has to show up here.
  ExpectOperationOrder(2, {
    WY_OPERATION(1, IItem, IsDrawing),
    WY_OPERATION(2, IItem, GetDisplayName),
    WY_OPERATION(6, IItem, Clone),
  });
  // Wait is declared in the derived class and follows the seven callbacks of IItemReactor. A
  // callback added to the base would therefore move Wait as well.
  ExpectOperationOrder(2, {
    WY_OPERATION(1, IItemReactor, OnProgress),
    WY_OPERATION(2, IItemReactor, OnAccessName),
    WY_OPERATION(3, IItemReactor, OnPreview),
    WY_OPERATION(4, IItemReactor, OnVersions),
    WY_OPERATION(5, IItemReactor, OnDelete),
    WY_OPERATION(6, IItemReactor, OnPromote),
    WY_OPERATION(7, IItemReactor, OnData),
    WY_OVERLOAD(8, IWaitItemReactor, Wait, bool(bool)),
  });
}
} // namespace
