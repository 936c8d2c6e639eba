/*
 * Tests the processor that keeps the display alive during long work by repainting or pumping Qt
 * events, depending on how much time has passed. The fixture replaces the clock with g_now, and
 * step() works out what a call did from the timestamps that moved. Probe objects record which
 * events got through, were held back or were deferred to the main window. The usual order in a
 * test is to use up the two grace calls, post events, advance g_now and then call Process. The
 * last tests cover the nested event counters and the text made from exception codes.
 */
#include <QtCore/QCoreApplication>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QDialog>
#include <QtWidgets/QWidget>
#include <algorithm>
#include <functional>
#include <iterator>
#include <tuple>
#include <vector>

#include "commands/WyEventProcessorPrivate.h"
#include "commands/WySystemException.h"
#include "ed/Editor.h"
#include "host/FakeDocument.h"
#include "host/FakeHost.h"
#include "host/FakeInputPointManager.h"
#include "services/accessors/WyCustomEvent.h"
#include "services/widgets/WyEventHelperInfo.h"

// Every event number the processor tells apart is Qt's own.
static_assert(WyEventTypes::kMouseButtonPress == QEvent::MouseButtonPress);
// Checked at compile time: a number in WyEventTypes that differs from Qt's stops the build instead
// of making the processor misjudge an event.
static_assert(WyEventTypes::kMouseButtonRelease == QEvent::MouseButtonRelease);
static_assert(WyEventTypes::kMouseMove == QEvent::MouseMove);
static_assert(WyEventTypes::kKeyPress == QEvent::KeyPress);
static_assert(WyEventTypes::kKeyRelease == QEvent::KeyRelease);
static_assert(WyEventTypes::kPaint == QEvent::Paint);
static_assert(WyEventTypes::kShow == QEvent::Show);
static_assert(WyEventTypes::kHide == QEvent::Hide);
static_assert(WyEventTypes::kShortcutOverride == QEvent::ShortcutOverride);
static_assert(WyEventTypes::kShortcut == QEvent::Shortcut);
static_assert(WyEventTypes::kScroll == QEvent::Scroll);
static_assert(WyEventTypes::kKeyEscape == Qt::Key_Escape);
static_assert(WyEventTypes::kKeyC == Qt::Key_C);
static_assert(WyEventTypes::kControlModifier == Qt::ControlModifier);
static_assert(Qt::Key_Control == 0x1000021 && Qt::Key_Shift == 0x1000020);
static_assert(QImage::Format_ARGB32_Premultiplied == 6);

namespace
{
// The time the processor sees. It moves when a test advances it, so elapsed times are exact. It is
// wider than the OdUInt32 timestamps the processor reports, which is what the wrap test makes use
// of.
OdInt64 g_now = 0;

OdInt64 testClock()
{
  return g_now;
}

// Counts the events it receives by type, in order.
template <class Base>
class Recorder : public Base
{
public:
  bool event(QEvent* pEvent) override
  {
    // Recorded before the callback and the base class run, so a callback that triggers further
    // events still leaves the types in order of arrival.
    m_types.push_back(pEvent->type());
    // Plain events add no payload, so m_payloads can be shorter than m_types, and equal indexes
    // need not belong together.
    if (auto* pCustom = dynamic_cast<CWyCustomEvent*>(pEvent))
      m_payloads.push_back({pCustom->document(), pCustom->extra()});
    if (m_onEvent)
      m_onEvent(pEvent);
    return Base::event(pEvent);
  }
  int count(int type) const { return int(std::count(m_types.begin(), m_types.end(), type)); }

  std::vector<int> m_types;
  std::vector<std::pair<CWyDocument*, quintptr>> m_payloads;
  std::function<void(QEvent*)> m_onEvent;
};
using Receiver = Recorder<QObject>;
using WidgetReceiver = Recorder<QWidget>;

// The application's own events among those a widget received (a widget
// also gets Qt's polish and layout events).
std::vector<int> applicationEvents(const std::vector<int>& types)
{
  std::vector<int> own;
  // Qt's own events lie below QEvent::User, which is 1000. The deferred types in these tests, such
  // as 1267, lie above it.
  std::copy_if(types.begin(), types.end(), std::back_inserter(own), [](int type) { return type > 1000; });
  return own;
}

struct Times
{
  OdUInt32 full, repaint, shortPump;
};

// A type of the test's own, 1007, which cannot be mistaken for a paint, input or deferred event.
const QEvent::Type kProbe = static_cast<QEvent::Type>(QEvent::User + 7);

enum class Step
{
  kNone,
  kRepaint,
  kShort,
  kFull
};

// A processor on an injected clock, in a host with one active document.
class EventProcessor : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // Nothing left from an earlier test is handled in ours.
    QCoreApplication::sendPostedEvents();
    // Must be set before Init, which takes its first timestamps from this clock. The paint test
    // relies on the value: it expects LastRepaint still to be 100000.
    g_now = 100000;
    m_document.m_pWidget = &m_view;
    m_document.m_pInputPointManager = &m_manager;
    m_host.documents.AddDocument(&m_document);
    m_host.documents.Activate(&m_document);
    CWyEventProcessorImpl::Init(&testClock);
    m_pProcessor = CWyEventProcessorImpl::Instance();
  }
  void TearDown() override
  {
    // The processor is registered with the host, the document and its manager, so it has to go
    // while those fixture members are still alive.
    CWyEventProcessor::Uninit();
    QCoreApplication::sendPostedEvents();
  }

  // Posts a probe; a pump delivers it.
  void postProbe() { QCoreApplication::postEvent(&m_probe, new QEvent(kProbe)); }
  bool probeDelivered() const { return m_probe.count(kProbe) > 0; }
  // Calls Process until the grace of two calls is over, without pumping.
  void useGrace()
  {
    // Time stands still here, so the two calls merely use up the grace. The next Process call then
    // depends on elapsed time alone.
    m_pProcessor->Process();
    m_pProcessor->Process();
  }
  Times times() const
  {
    return {m_pProcessor->LastFullPump(), m_pProcessor->LastRepaint(), m_pProcessor->LastShortPump()};
  }
  // Which clocks the call restarted tells the step it took.
  Step step(const std::function<void()>& call)
  {
    // Compared from the heaviest step down, so a call that restarts several clocks counts as its
    // heaviest step. A restart is visible if g_now has moved since the previous one, so a test
    // that expects a step has to advance the time first.
    const Times before = times();
    call();
    const Times after = times();
    if (after.full != before.full)
      return Step::kFull;
    if (after.shortPump != before.shortPump)
      return Step::kShort;
    return after.repaint != before.repaint ? Step::kRepaint : Step::kNone;
  }
  Step process()
  {
    return step([this] { m_pProcessor->Process(); });
  }

  CWyFakeHost m_host;
  CWyFakeDocument m_document;
  CWyFakeInputPointManager m_manager;
  QWidget m_view;
  Receiver m_probe;
  CWyEventProcessorImpl* m_pProcessor = nullptr;
};

} // namespace

TEST_F(EventProcessor, PumpPolicyFollowsTheTimeSinceEachStep)
{
  // The limits are exclusive, and the cases sit on both sides of them: 50 does nothing and 51
  // repaints, 500 still repaints and 501 pumps briefly, 3000 still pumps briefly and 3001 pumps in
  // full.
  struct Case
  {
    OdInt64 elapsed;
    Step step;
    bool eventsHandled;
  } cases[] = {
    {0, Step::kNone, false},       {50, Step::kNone, false},      {51, Step::kRepaint, false},
    {500, Step::kRepaint, false},  {501, Step::kShort, true},     {3000, Step::kShort, true},
    {3001, Step::kFull, true},     {1000000, Step::kFull, true},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.elapsed);
    // Sets the clocks to the current time, so elapsed counts from here and not from the previous
    // case.
    m_pProcessor->Ping();
    m_probe.m_types.clear();
    useGrace();
    postProbe();
    g_now += c.elapsed;
    EXPECT_EQ(process(), c.step);
    EXPECT_EQ(probeDelivered(), c.eventsHandled);
    EXPECT_FALSE(m_pProcessor->IsPumping());
    EXPECT_FALSE(CWyEventHelperInfo::Get()->IsProcessEvents());
    // A case without a pump leaves its probe in the queue. Delivering it now keeps it from being
    // counted in the next case.
    QCoreApplication::sendPostedEvents(&m_probe);
  }
}

TEST_F(EventProcessor, FirstTwoCallsAfterAPumpNeverPump)
{
  for (int round = 0; round < 3; ++round)
  {
    SCOPED_TRACE(round);
    for (int call = 0; call < 2; ++call)
    {
      // 10000 is well past the full-pump limit of 3000, so nothing but the grace can hold these
      // two calls back.
      g_now += 10000;
      EXPECT_EQ(process(), Step::kNone);
    }
    g_now += 10000;
    EXPECT_EQ(process(), Step::kFull);
  }
  // A short pump starts the grace again; a repaint step does not.
  g_now += 10;
  useGrace();
  // The short pump at 600 leaves two calls of grace. They are spent at 100 after it, and the call
  // at 200 repaints because 200 is over 50. The call 100 later repaints at once, which shows that
  // the repaint did not bring the grace back.
  g_now += 600;
  EXPECT_EQ(process(), Step::kShort);
  g_now += 100;
  EXPECT_EQ(process(), Step::kNone);
  m_pProcessor->Process();
  g_now += 100;
  EXPECT_EQ(process(), Step::kRepaint);
  g_now += 100;
  EXPECT_EQ(process(), Step::kRepaint);
}

TEST_F(EventProcessor, APingRestartsTheClocksButNotTheGrace)
{
  // With the grace spent, the 5000 that follow would lead to a full pump. The ping sets the
  // elapsed time back to 0, so the next call does nothing, and 51 later the very first call
  // repaints without a new grace.
  useGrace();
  g_now += 5000;
  m_pProcessor->Ping();
  // This timestamp moves on a ping too, so a change in it does not by itself prove that a pump
  // ran.
  EXPECT_EQ(m_pProcessor->LastFullPump(), OdUInt32(g_now));
  EXPECT_EQ(process(), Step::kNone);
  g_now += 51;
  EXPECT_EQ(process(), Step::kRepaint);
}

TEST_F(EventProcessor, NeverPumpsInsideAPaintEvent)
{
  QEvent paint(QEvent::Paint);
  {
    // Marks a paint event as running for as long as it is in scope. The inner braces matter: the
    // calls after them must run outside the paint event.
    CWyQtEventHelper painting(&paint);
    for (int call = 0; call < 5; ++call)
    {
      g_now += 10000;
      m_pProcessor->Process();
    }
    EXPECT_EQ(m_pProcessor->LastRepaint(), OdUInt32(100000));
  }
  // Calls inside the paint event did not count towards the grace.
  m_pProcessor->Process();
  EXPECT_EQ(process(), Step::kNone);
  EXPECT_EQ(process(), Step::kFull);
}

TEST_F(EventProcessor, ClockWrapAtThirtyTwoBitsStillPumps)
{
  // This is 256 short of 2^32. After 3001 more the low 32 bits read 2745, less than the stored
  // timestamp, yet the unsigned difference is still 3001 and over the limit.
  g_now = 0xFFFFFF00LL;
  m_pProcessor->Ping();
  useGrace();
  g_now += 3001;
  EXPECT_EQ(process(), Step::kFull);
}

TEST_F(EventProcessor, TenMillionCallsWithoutTimePassingNeverPump)
{
  EXPECT_EQ(step([this] {
              // The number of calls is no reason to pump. It does use up the grace, so the first
              // call after 51 have passed can repaint.
              for (int call = 0; call < 10000000; ++call)
                m_pProcessor->Process();
            }),
            Step::kNone);
  g_now += 51;
  EXPECT_EQ(process(), Step::kRepaint);
}

TEST_F(EventProcessor, EventsDuringAPumpCannotPumpAgain)
{
  int depthSeen = 0;
  m_probe.m_onEvent = [&](QEvent* pEvent) {
    if (pEvent->type() != kProbe)
      return;
    EXPECT_TRUE(m_pProcessor->IsPumping());
    // Inside the handler both conditions for a new pump are met: enough time has passed and five
    // calls exceed the grace of two. The nesting depth must still stay at 1.
    g_now += 10000;
    for (int call = 0; call < 5; ++call)
      m_pProcessor->Process();
    depthSeen = std::max(depthSeen, CWyEventHelperInfo::Get()->Depth(CWyEventHelperInfo::kProcessEvents));
  };
  useGrace();
  postProbe();
  g_now += 3001;
  m_pProcessor->Process();
  EXPECT_TRUE(probeDelivered());
  EXPECT_EQ(depthSeen, 1);
  // The callback holds references to locals of this test, while m_probe lives on into TearDown,
  // which delivers posted events. It has to be dropped first.
  m_probe.m_onEvent = nullptr;
}

TEST_F(EventProcessor, AnEventThatKeepsPostingItselfDoesNotHoldAPump)
{
  // Each delivery puts the next probe in the queue, so the queue never runs empty. A pump that ran
  // until nothing was left would not return.
  m_probe.m_onEvent = [&](QEvent* pEvent) {
    if (pEvent->type() == kProbe)
      postProbe();
  };
  for (const OdInt64 elapsed : {OdInt64(501), OdInt64(3001)})
  {
    SCOPED_TRACE(elapsed);
    m_probe.m_types.clear();
    useGrace();
    postProbe();
    g_now += elapsed;
    m_pProcessor->Process();
    EXPECT_GE(m_probe.count(kProbe), 1);
  }
  // The last delivery left another probe waiting. Handler first, then the event: with the handler
  // gone nothing can post a successor.
  m_probe.m_onEvent = nullptr;
  QCoreApplication::removePostedEvents(&m_probe);
}

// Key presses posted before a pump; the pump swallows them and turns the
// break keys into the user break.
TEST_F(EventProcessor, EscapeOrControlCDuringAPumpSetTheUserBreak)
{
  // Escape breaks with or without Shift, whereas C needs Control, and Control with another letter
  // does nothing.
  struct Case
  {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    bool userBreak;
  } cases[] = {
    {"Escape", Qt::Key_Escape, Qt::NoModifier, true},
    {"Shift+Escape", Qt::Key_Escape, Qt::ShiftModifier, true},
    {"Ctrl+C", Qt::Key_C, Qt::ControlModifier, true},
    {"C", Qt::Key_C, Qt::NoModifier, false},
    {"Alt+C", Qt::Key_C, Qt::AltModifier, false},
    {"Ctrl+X", Qt::Key_X, Qt::ControlModifier, false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Clears the break left by the previous case; without it a false expected after a true would
    // fail.
    m_pProcessor->Ping();
    EXPECT_FALSE(m_pProcessor->IsUserBreak());
    m_probe.m_types.clear();
    useGrace();
    QCoreApplication::postEvent(&m_probe, new QKeyEvent(QEvent::KeyPress, c.key, c.modifiers));
    g_now += 3001;
    m_pProcessor->Process();
    EXPECT_EQ(m_pProcessor->IsUserBreak(), c.userBreak);
    EXPECT_EQ(m_probe.count(QEvent::KeyPress), 0);
  }
}

TEST_F(EventProcessor, UserInputIsHeldBackOnlyWhilePumping)
{
  // The held-back and passed types are posted together and go through one pump, so the difference
  // in the counts comes from the type alone.
  const QEvent::Type blocked[] = {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::KeyRelease,
                                  QEvent::ShortcutOverride, QEvent::Scroll};
  const QEvent::Type passed[] = {static_cast<QEvent::Type>(1268), QEvent::MouseMove, kProbe};
  useGrace();
  for (const QEvent::Type type : blocked)
    QCoreApplication::postEvent(&m_probe, new QEvent(type));
  for (const QEvent::Type type : passed)
    QCoreApplication::postEvent(&m_probe, new QEvent(type));
  g_now += 3001;
  m_pProcessor->Process();
  for (const QEvent::Type type : blocked)
    EXPECT_EQ(m_probe.count(type), 0) << type;
  for (const QEvent::Type type : passed)
    EXPECT_EQ(m_probe.count(type), 1) << type;

  // Outside a pump the same input reaches its receiver and counts as a ping.
  useGrace();
  g_now += 5000;
  QEvent press(QEvent::MouseButtonPress);
  // sendEvent calls the receiver directly, with no pump running, so the press must get through.
  // The timestamp below then moves from the ping, as Process is not called.
  QCoreApplication::sendEvent(&m_probe, &press);
  EXPECT_EQ(m_probe.count(QEvent::MouseButtonPress), 1);
  EXPECT_EQ(m_pProcessor->LastFullPump(), OdUInt32(g_now));
}

TEST_F(EventProcessor, WaitCursorShowsDuringPumpsUntilThePing)
{
  m_probe.m_onEvent = [&](QEvent* pEvent) {
    if (pEvent->type() == kProbe)
    {
      // Checked from inside the pump, since this is the moment when the user would see the cursor.
      EXPECT_EQ(m_pProcessor->OverrideDocument(), &m_document);
      EXPECT_EQ(m_view.cursor().shape(), Qt::WaitCursor);
    }
  };
  useGrace();
  postProbe();
  g_now += 3001;
  m_pProcessor->Process();
  ASSERT_TRUE(probeDelivered());
  // The end of the pump does not lift the override. It stays on the document until the ping, after
  // which the view shows a blank cursor, not an arrow.
  EXPECT_EQ(m_pProcessor->OverrideDocument(), &m_document);
  m_pProcessor->Ping();
  EXPECT_EQ(m_pProcessor->OverrideDocument(), nullptr);
  EXPECT_EQ(m_view.cursor().shape(), Qt::BlankCursor);
  m_probe.m_onEvent = nullptr;
}

// A tooltip or popup shown during the pump takes the wait cursor away but
// keeps the Escape the user pressed before it.
TEST_F(EventProcessor, AShowOrHideEventKeepsTheUserBreak)
{
  for (const QEvent::Type type : {QEvent::Show, QEvent::Hide})
  {
    SCOPED_TRACE(type);
    m_pProcessor->Ping();
    useGrace();
    // Escape is posted first, so the break is already set when the show or hide event comes
    // through in the same pump. That event must drop the override document and leave the break
    // alone; the break goes with the ping.
    QCoreApplication::postEvent(&m_probe, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    QCoreApplication::postEvent(&m_probe, new QEvent(type));
    g_now += 3001;
    m_pProcessor->Process();
    EXPECT_TRUE(m_pProcessor->IsUserBreak());
    EXPECT_EQ(m_pProcessor->OverrideDocument(), nullptr);
    m_pProcessor->Ping();
    EXPECT_FALSE(m_pProcessor->IsUserBreak());
  }
}

TEST_F(EventProcessor, DeferredEventsReachTheMainWidgetAfterThePumpInOrder)
{
  WidgetReceiver mainWindow;
  m_host.mainFrame.m_pMainWindow = &mainWindow;
  m_host.ShowMainFrame();
  CWyDocument* const pPayloadDocument = &m_document;
  useGrace();
  // 1278, 1267, 1280 and 1293 are deferred types, 1268 is not. Two of them carry a document and a
  // number, to check that the forwarded event keeps both.
  QCoreApplication::postEvent(&m_probe, new CWyCustomEvent(static_cast<QEvent::Type>(1278), pPayloadDocument, 11));
  QCoreApplication::postEvent(&m_probe, new QEvent(static_cast<QEvent::Type>(1267)));
  QCoreApplication::postEvent(&m_probe, new CWyCustomEvent(static_cast<QEvent::Type>(1280), nullptr, 22));
  QCoreApplication::postEvent(&m_probe, new QEvent(static_cast<QEvent::Type>(1293)));
  QCoreApplication::postEvent(&m_probe, new QEvent(static_cast<QEvent::Type>(1268)));
  g_now += 3001;
  m_pProcessor->Process();
  // Only the undeferred event arrived during the pump.
  EXPECT_EQ(m_probe.m_types, (std::vector<int>{1268}));
  EXPECT_TRUE(applicationEvents(mainWindow.m_types).empty());

  // The pump posts the deferred events to the main window and does not send them, so they arrive
  // with this next delivery.
  QCoreApplication::sendPostedEvents(&mainWindow);
  const std::vector<int> deferred = {1278, 1267, 1280, 1293};
  EXPECT_EQ(applicationEvents(mainWindow.m_types), deferred);
  // Four events but three payloads. 1278 and 1280 keep theirs, 1293 arrives as a custom event with
  // an empty payload although it was posted plain, and 1267 arrives without one. If 1267 had
  // carried one, it would stand between 11 and 22.
  const std::vector<std::pair<CWyDocument*, quintptr>> payloads = {
    {pPayloadDocument, 11}, {nullptr, 22}, {nullptr, 0}};
  EXPECT_EQ(mainWindow.m_payloads, payloads);
  // mainWindow ends with this test body, while TearDown still shuts the processor down. The host
  // must not lead to it by then.
  m_host.services.m_pMainFrame = nullptr;
}

TEST_F(EventProcessor, WithoutAMainWidgetDeferredEventsPassThrough)
{
  useGrace();
  // Both types are deferred when there is a main window. With none to take them they go to their
  // original receiver during the pump, so they are not lost.
  QCoreApplication::postEvent(&m_probe, new QEvent(static_cast<QEvent::Type>(1278)));
  QCoreApplication::postEvent(&m_probe, new QEvent(static_cast<QEvent::Type>(1267)));
  g_now += 3001;
  m_pProcessor->Process();
  EXPECT_EQ(m_probe.m_types, (std::vector<int>{1278, 1267}));
}

TEST_F(EventProcessor, InputReachesAModalWindowDuringAPump)
{
  WidgetReceiver modal;
  // Qt applies a change of modality when the window is shown, so it has to be set before show().
  modal.setWindowModality(Qt::ApplicationModal);
  modal.show();
  QCoreApplication::sendPostedEvents();
  if (!QGuiApplication::modalWindow())
    GTEST_SKIP() << "the platform opened no modal window";
  // Showing the window has sent events of its own, so clocks and user break start afresh here.
  m_pProcessor->Ping();
  useGrace();
  const QPointF at(2.0, 2.0);
  QCoreApplication::postEvent(&modal, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
  QCoreApplication::postEvent(&modal, new QMouseEvent(QEvent::MouseButtonPress, at, Qt::LeftButton,
                                                      Qt::LeftButton, Qt::NoModifier));
  QCoreApplication::postEvent(&modal, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier));
  g_now += 3001;
  EXPECT_EQ(process(), Step::kFull);
  EXPECT_EQ(modal.count(QEvent::KeyPress), 1);
  EXPECT_EQ(modal.count(QEvent::MouseButtonPress), 1);
  EXPECT_EQ(modal.count(QEvent::KeyRelease), 1);
  // The pump was a full one, yet with a modal window open no document gets the wait cursor.
  EXPECT_EQ(m_pProcessor->OverrideDocument(), nullptr);
  // The Escape was the window's.
  EXPECT_FALSE(m_pProcessor->IsUserBreak());
  modal.hide();
}

TEST_F(EventProcessor, RegistersWithTheHostAndUnregistersAgain)
{
  const auto& editorReactors = odedEditor()->reactors();
  // The processor has several bases at different addresses, and each list stores a pointer to its
  // own base. Converting first gives the right pointers to count.
  CWyDocumentManagerReactor* const pManagerSide = m_pProcessor;
  CWyOutputDevice* const pDeviceSide = m_pProcessor;
  OdEditorReactor* const pEditorSide = m_pProcessor;
  auto registered = [&] {
    const auto& managers = m_host.documents.reactors();
    const auto& devices = m_host.services.m_outputDevices;
    return std::make_tuple(std::count(managers.begin(), managers.end(), pManagerSide),
                           std::count(devices.begin(), devices.end(), pDeviceSide),
                           std::count(editorReactors.begin(), editorReactors.end(), pEditorSide));
  };
  EXPECT_EQ(registered(), std::make_tuple(1, 1, 1));
  // A second Init keeps the instance.
  CWyEventProcessor::Init();
  // The second Init must neither replace the instance nor register it again, so the counts stay at
  // 1 and do not become 2.
  EXPECT_EQ(CWyEventProcessorImpl::Instance(), m_pProcessor);
  EXPECT_EQ(CWyEventProcessor::Get(), static_cast<CWyEventProcessor*>(m_pProcessor));
  EXPECT_EQ(registered(), std::make_tuple(1, 1, 1));
  // Documents opened from now on tell the processor of their input steps.
  CWyFakeDocument second;
  CWyFakeInputPointManager secondManager;
  second.m_pInputPointManager = &secondManager;
  m_host.documents.AddDocument(&second);
  EXPECT_EQ(secondManager.reactors.size(), 1u);
  CWyEventProcessor::Uninit();
  EXPECT_EQ(registered(), std::make_tuple(0, 0, 0));
  EXPECT_TRUE(secondManager.reactors.empty());
  EXPECT_EQ(CWyEventProcessor::Get(), nullptr);
  // Uninit with no instance left must do nothing. TearDown calls it once more after this test.
  CWyEventProcessor::Uninit();
  // The host still lists this local document, so it is taken out before it is destroyed.
  m_host.documents.CloseDocument(&second);
}

TEST_F(EventProcessor, AClosedDocumentLeavesNothingBehind)
{
  CWyFakeDocument second;
  CWyFakeInputPointManager secondManager;
  QWidget secondView;
  second.m_pInputPointManager = &secondManager;
  second.m_pWidget = &secondView;
  m_host.documents.AddDocument(&second);
  m_host.documents.Activate(&second);
  ASSERT_EQ(secondManager.reactors.size(), 1u);
  useGrace();
  g_now += 3001;
  // The full pump puts the override on the active document, which is now the second one. This
  // gives the closing below something to clear.
  ASSERT_EQ(process(), Step::kFull);
  ASSERT_EQ(m_pProcessor->OverrideDocument(), &second);
  m_host.documents.CloseDocument(&second);
  EXPECT_TRUE(secondManager.reactors.empty());
  EXPECT_EQ(m_pProcessor->OverrideDocument(), nullptr);
  // A ping normally takes the override off its document. After the close there is none left, and
  // the ping must cope with that.
  m_pProcessor->Ping();
  EXPECT_EQ(m_pProcessor->OverrideDocument(), nullptr);
}

TEST_F(EventProcessor, NotificationsKeepTheDisplayAlive)
{
  CWyString line(L"text");
  const std::vector<std::function<void()>> notifications = {
    [&] { m_pProcessor->commandEnded(nullptr, nullptr); },
    [&] { m_pProcessor->commandFailed(nullptr, nullptr); },
    [&] { m_pProcessor->commandCancelled(nullptr, nullptr); },
    [&] { m_pProcessor->CommandOutput(line, nullptr); },
    [&] { m_pProcessor->SystemOutput(line, nullptr); },
    [&] { m_pProcessor->BeginGetPoint(nullptr); },
    [&] { m_pProcessor->EndSSGet(0, nullptr, OdDbObjectIdArray()); },
  };
  for (size_t i = 0; i < notifications.size(); ++i)
  {
    SCOPED_TRACE(i);
    // The notification itself uses up the grace: two calls without time passing, then a third
    // after 3001 that pumps in full. So each of these notifications counts just like a call to
    // Process. The full pump restarts grace and clocks for the next entry.
    for (int call = 0; call < 2; ++call)
      notifications[i]();
    g_now += 3001;
    EXPECT_EQ(step(notifications[i]), Step::kFull);
  }
}

TEST(WyEventProcessorStatics, UninitWithoutInitDoesNothing)
{
  // No fixture here, so there is neither a fake host nor a test clock; Init and Uninit have to
  // work without them.
  CWyEventProcessor::Uninit();
  EXPECT_EQ(CWyEventProcessor::Get(), nullptr);
  CWyEventProcessor::Init();
  CWyEventProcessor* pFirst = CWyEventProcessor::Get();
  ASSERT_NE(pFirst, nullptr);
  CWyEventProcessor::Init();
  EXPECT_EQ(CWyEventProcessor::Get(), pFirst);
  CWyEventProcessor::Uninit();
  EXPECT_EQ(CWyEventProcessor::Get(), nullptr);
}

TEST(WyEventHelperInfo, EachGuardRaisesItsOwnCounter)
{
  struct Case
  {
    int eventType;
    // -1 stands for no counter. It equals none of the indexes in the loops below, so for those
    // event types the depth must be 0 throughout.
    int counter;
  } cases[] = {
    {QEvent::Paint, CWyEventHelperInfo::kPaint},
    {1283, CWyEventHelperInfo::kCloseDocument},
    {1296, CWyEventHelperInfo::kCloseDocument},
    {QEvent::KeyPress, -1},
    {1284, -1},
  };
  CWyEventHelperInfo* pInfo = CWyEventHelperInfo::Get();
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.eventType);
    QEvent event(static_cast<QEvent::Type>(c.eventType));
    {
      // Two guards on the same event raise the counter to 2, which a plain flag could not show.
      // Leaving the scope must bring it back to 0, because the counters are shared by the whole
      // process.
      CWyQtEventHelper outer(&event);
      CWyQtEventHelper inner(&event);
      for (int counter = 0; counter < CWyEventHelperInfo::kCounterCount; ++counter)
        EXPECT_EQ(pInfo->Depth(static_cast<CWyEventHelperInfo::Counter>(counter)), counter == c.counter ? 2 : 0);
    }
    for (int counter = 0; counter < CWyEventHelperInfo::kCounterCount; ++counter)
      EXPECT_EQ(pInfo->Depth(static_cast<CWyEventHelperInfo::Counter>(counter)), 0);
  }
  {
    // Three guards of different kinds at once: their flags must be set side by side, with the
    // other three untouched.
    CWySynchronousEventHelper synchronous;
    CWyCOMAPIEventHelper com;
    CWyProcessEventHelper processing;
    EXPECT_TRUE(pInfo->IsSynchronousEvent());
    EXPECT_TRUE(pInfo->IsInsideCOM());
    EXPECT_TRUE(pInfo->IsProcessEvents());
    EXPECT_FALSE(pInfo->IsPaintEvent());
    EXPECT_FALSE(pInfo->IsCloseDocumentEvent());
    EXPECT_FALSE(pInfo->IsLayoutRequestEvent());
  }
  EXPECT_FALSE(pInfo->IsSynchronousEvent() || pInfo->IsInsideCOM() || pInfo->IsProcessEvents());
}

TEST(WySystemException, NamesTheKnownCodes)
{
  // A known code gives its name, a slash and the number in lower-case hex without leading zeros.
  // An unknown one such as 0xA7F0003 gives the number alone, even between known neighbours, and 0
  // gives 0x0.
  const std::pair<unsigned, const wchar_t*> cases[] = {
    {0xA7F0000u, L"kSocketDisconnected/0xa7f0000"},
    {0xA7F0001u, L"kCrashUnknownException/0xa7f0001"},
    {0xA7F0002u, L"kCrashUnknownExceptionInHandler/0xa7f0002"},
    {0xA7F0003u, L"0xa7f0003"},
    {0xA7F0004u, L"kScriptTimeout/0xa7f0004"},
    {0xA7F0F00u, L"kCrashTest/0xa7f0f00"},
    {0xA7F0F01u, L"kAtfBomb/0xa7f0f01"},
    {0xA7F0F05u, L"kAborted/0xa7f0f05"},
    {0u, L"0x0"},
    {0xFFFFFFFFu, L"0xffffffff"},
  };
  for (const auto& [code, text] : cases)
    EXPECT_EQ(CWySystemException::toString(code), std::wstring(text)) << code;
}
