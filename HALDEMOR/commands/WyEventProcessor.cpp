/*
 * Keeps the display alive during long commands by dispatching Qt events from inside the
 * notifications that the commands cause. These lead to Process, which picks a full pump, a short
 * pump or a repaint by the time elapsed. Qt events come in through eventFilter: outside a pump,
 * input restarts the clocks through Ping; during one, most input is swallowed, a break key is
 * recorded and some events are posted again for later. m_bPumping separates the two states and
 * stops nested pumps. Init creates and registers the one instance, Uninit unregisters and deletes
 * it.
 */
#include "commands/WyEventProcessor.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QWidget>
#include <algorithm>
#include <chrono>
#include <iterator>

#include "commands/WyEventProcessorPrivate.h"
#include "documents/WyDocument.h"
#include "documents/WyDocumentManager.h"
#include "ed/Editor.h"
#include "services/accessors/WyCustomEvent.h"
#include "services/accessors/WyMainFrame.h"
#include "services/accessors/WySystemServices.h"
#include "services/threads/WySceneUpdateLocker.h"
#include "services/widgets/WyEventHelperInfo.h"

namespace
{
const OdUInt32 kFullPumpInterval = 3000;
const OdUInt32 kShortPumpInterval = 500;
const OdUInt32 kRepaintInterval = 50;
const int kShortPumpMilliseconds = 1;
// The first calls after a pump never pump.
const int kGraceCalls = 2;

CWyEventProcessorImpl* g_pInstance = nullptr;

// Wraps at 32 bits without harm: intervals are taken modulo 2^32.
OdUInt32 elapsed(OdUInt32 now, OdUInt32 since)
{
  // For example, now 10 and since 4294967290 give 16, the true distance across the wrap.
  return now - since;
}

// Sets the pumping flag for its lifetime and then restores what was there.
class PumpingScope
{
public:
  // The previous value is kept before the flag is set, and the destructor puts it back on every
  // way out, an exception included.
  explicit PumpingScope(bool& bPumping) : m_bPumping(bPumping), m_bPrevious(bPumping) { bPumping = true; }
  ~PumpingScope() { m_bPumping = m_bPrevious; }
  PumpingScope(const PumpingScope&) = delete;
  PumpingScope& operator=(const PumpingScope&) = delete;

private:
  bool& m_bPumping;
  bool m_bPrevious;
};

bool isWatchedInput(int type)
{
  using namespace WyEventTypes;
  switch (type)
  {
  case kMouseButtonPress:
  case kMouseButtonRelease:
  case kMouseMove:
  case kKeyPress:
  case kKeyRelease:
  case kPaint:
  case kShortcutOverride:
  case kShortcut:
  case kScroll: return true;
  default: return false;
  }
}

// Narrower than isWatchedInput: mouse moves and paints still go through during a pump, and a key
// press is left out because FilterWhilePumping has to look for a break key first.
bool isBlockedInput(int type)
{
  using namespace WyEventTypes;
  switch (type)
  {
  case kMouseButtonPress:
  case kMouseButtonRelease:
  case kKeyRelease:
  case kShortcutOverride:
  case kShortcut:
  case kScroll: return true;
  default: return false;
  }
}

bool isDeferredCustom(int type)
{
  const int* pEnd = std::end(WyEventTypes::kDeferredCustom);
  return std::find(std::begin(WyEventTypes::kDeferredCustom), pEnd, type) != pEnd;
}

bool isBreakKey(const QKeyEvent& event)
{
  // Escape counts with whatever modifiers; C needs Control, but the mask lets further modifiers
  // through, so Ctrl+Shift+C is a break too.
  return event.key() == WyEventTypes::kKeyEscape ||
         (event.key() == WyEventTypes::kKeyC && (event.modifiers() & WyEventTypes::kControlModifier));
}

bool isModalWindowOpen()
{
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) && QGuiApplication::modalWindow();
}

QWidget* mainWidget()
{
  CWySystemServices* pServices = GetWySystemServices();
  CWyMainFrame* pFrame = pServices ? pServices->GetMainFrame() : nullptr;
  return pFrame ? pFrame->GetMainWindow() : nullptr;
}

// The original event belongs to the delivery in progress, so postEvent needs a new one on the
// heap. An event that is no CWyCustomEvent is copied with a null document and 0.
QEvent* deferredCopy(const QEvent& event)
{
  if (event.type() == WyEventTypes::kDeferredPlain)
    return new QEvent(event.type());
  const auto* pCustom = dynamic_cast<const CWyCustomEvent*>(&event);
  return new CWyCustomEvent(event.type(), pCustom ? pCustom->document() : nullptr,
                            pCustom ? pCustom->extra() : 0);
}

CWyInputPointManager* inputPointManagerOf(CWyDocument* pDocument)
{
  return pDocument ? pDocument->GetInputPointManager() : nullptr;
}
} // namespace

void CWyEventProcessor::Init()
{
  CWyEventProcessorImpl::Init(&CWyEventProcessorImpl::MonotonicMilliseconds);
}

void CWyEventProcessor::Uninit()
{
  if (!g_pInstance)
    return;
  CWyEventProcessorImpl* pInstance = g_pInstance;
  // Cleared first, so that code reached during Unregister gets null from Get rather than an
  // instance on its way out.
  g_pInstance = nullptr;
  pInstance->Unregister();
  delete pInstance;
}

CWyEventProcessor* CWyEventProcessor::Get()
{
  return g_pInstance;
}

OdInt64 CWyEventProcessorImpl::MonotonicMilliseconds()
{
  using namespace std::chrono;
  // steady_clock never runs backwards, so setting the system time does not upset the intervals.
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void CWyEventProcessorImpl::Init(Clock clock)
{
  if (g_pInstance)
    return;
  g_pInstance = new CWyEventProcessorImpl(clock);
  g_pInstance->Register();
}

CWyEventProcessorImpl* CWyEventProcessorImpl::Instance()
{
  return g_pInstance;
}

CWyEventProcessorImpl::CWyEventProcessorImpl(Clock clock) : m_clock(clock)
{
  RestartClocks(Now());
}

CWyEventProcessorImpl::~CWyEventProcessorImpl() = default;

void CWyEventProcessorImpl::Register()
{
  if (QCoreApplication* pApp = QCoreApplication::instance())
    pApp->installEventFilter(this);
  if (CWySystemServices* pServices = GetWySystemServices())
  {
    if (CWyDocumentManager* pManager = pServices->GetDocumentManager())
      pManager->AddReactor(this);
    pServices->AddOutputDevice(this);
  }
  odedEditor()->addReactor(this);
}

void CWyEventProcessorImpl::Unregister()
{
  if (QCoreApplication* pApp = QCoreApplication::instance())
    pApp->removeEventFilter(this);
  if (CWySystemServices* pServices = GetWySystemServices())
  {
    if (CWyDocumentManager* pManager = pServices->GetDocumentManager())
      pManager->RemoveReactor(this);
    pServices->RemoveOutputDevice(this);
  }
  odedEditor()->removeReactor(this);
  // No input point manager keeps a reactor that is going.
  for (CWyDocument* pDocument : m_documents)
    if (CWyInputPointManager* pManager = inputPointManagerOf(pDocument))
      pManager->RemoveInputContextReactor(this);
  m_documents.clear();
}

void CWyEventProcessorImpl::RestartClocks(OdUInt32 now)
{
  m_lastFullPump = m_lastRepaint = m_lastShortPump = now;
}

void CWyEventProcessorImpl::Ping()
{
  // Events dispatched by a pump must not restart the clocks or clear a break that this pump has
  // just recorded.
  if (m_bPumping)
    return;
  // Input that arrives by itself shows that events are being served, so the waits begin anew:
  // after a key at 2900 ms no full pump comes due until past 5900 ms.
  RestartClocks(Now());
  SetCursorOverrideEnabled(false);
  m_bUserBreak = false;
}

void CWyEventProcessorImpl::Process()
{
  // During a pump this stops recursion, since dispatched events can bring notifications back here;
  // inside a paint, dispatching could start a second paint within the first.
  if (m_bPumping || CWyEventHelperInfo::Get()->IsPaintEvent())
    return;
  const OdUInt32 now = Now();
  // Counting stops at the grace, so that no number of calls overflows it.
  if (m_callCount < kGraceCalls)
  {
    ++m_callCount;
    return;
  }
  // The longest wait is tested first, because more than 3000 ms also exceeds the other two limits.
  // ShortPump leaves m_lastFullPump alone, so short pumps at 600, 1200 and so on do not put off
  // the full one.
  if (elapsed(now, m_lastFullPump) > kFullPumpInterval)
    FullPump();
  else if (elapsed(now, m_lastShortPump) > kShortPumpInterval)
    ShortPump();
  else if (elapsed(now, m_lastRepaint) > kRepaintInterval)
    Repaint();
}

void CWyEventProcessorImpl::FullPump()
{
  PumpingScope pumping(m_bPumping);
  SetCursorOverrideEnabled(true);
  {
    CWyProcessEventHelper processing;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
  // The intervals count from the end of the pump.
  RestartClocks(Now());
  m_callCount = 0;
}

void CWyEventProcessorImpl::ShortPump()
{
  PumpingScope pumping(m_bPumping);
  // Declared after the pumping scope, the lock is released before it, so the repaint that this
  // brings still runs with the flag set.
  WyProgressorUtils::SceneUpdateLocker lock;
  SetCursorOverrideEnabled(true);
  {
    CWyProcessEventHelper processing;
    QCoreApplication::processEvents(QEventLoop::AllEvents, kShortPumpMilliseconds);
  }
  // m_lastRepaint moves as well, because the end of the lock repaints the view.
  m_lastShortPump = m_lastRepaint = Now();
  m_callCount = 0;
}

void CWyEventProcessorImpl::Repaint()
{
  PumpingScope pumping(m_bPumping);
  {
    // Releasing the lock repaints the active document's view.
    WyProgressorUtils::SceneUpdateLocker lock;
  }
  m_lastRepaint = Now();
}

void CWyEventProcessorImpl::SetCursorOverrideEnabled(bool on)
{
  // m_pOverrideDocument doubles as the on/off state. Without an active document it stays null, so
  // the next request to switch on tries again.
  if (on == (m_pOverrideDocument != nullptr))
    return;
  if (on)
  {
    m_pOverrideDocument = ACTIVE_DOCUMENT();
    if (QWidget* pWidget = m_pOverrideDocument ? m_pOverrideDocument->GetWidget() : nullptr)
      pWidget->setCursor(Qt::WaitCursor);
    return;
  }
  // The drawing view draws its own cursor.
  if (QWidget* pWidget = m_pOverrideDocument->GetWidget())
    pWidget->setCursor(Qt::BlankCursor);
  m_pOverrideDocument = nullptr;
}

// True makes eventFilter swallow the event. With a modal window open the input passes instead, so
// that a dialog shown during a pump can be answered, and the wait cursor goes.
bool CWyEventProcessorImpl::Block(QEvent* pEvent)
{
  if (isModalWindowOpen())
  {
    SetCursorOverrideEnabled(false);
    return false;
  }
  pEvent->accept();
  return true;
}

bool CWyEventProcessorImpl::Defer(QEvent* pEvent)
{
  QWidget* pMainWidget = mainWidget();
  // Without a main window there is nothing to post to, so the event goes on to its receiver at
  // once and is not lost.
  if (!pMainWidget)
    return false;
  // postEvent takes ownership of the copy, which goes to the main window whichever object the
  // original was sent to.
  QCoreApplication::postEvent(pMainWidget, deferredCopy(*pEvent), Qt::NormalEventPriority);
  pEvent->accept();
  return true;
}

bool CWyEventProcessorImpl::FilterWhilePumping(QEvent* pEvent)
{
  const int type = pEvent->type();
  if (type == WyEventTypes::kKeyPress)
  {
    // A key pressed in a modal window is that window's, not a break.
    if (isBreakKey(*static_cast<QKeyEvent*>(pEvent)) && !isModalWindowOpen())
      m_bUserBreak = true;
    // The break is recorded before the key is swallowed, and it lasts until a Ping outside a pump
    // clears it.
    return Block(pEvent);
  }
  if (isBlockedInput(type))
    return Block(pEvent);
  if (type == WyEventTypes::kShow || type == WyEventTypes::kHide)
  {
    // A tooltip or popup takes the wait cursor away, never the user break.
    SetCursorOverrideEnabled(false);
    return false;
  }
  if (type == WyEventTypes::kDeferredPlain || isDeferredCustom(type))
    return Defer(pEvent);
  return false;
}

bool CWyEventProcessorImpl::eventFilter(QObject*, QEvent* pEvent)
{
  if (m_bPumping)
    return FilterWhilePumping(pEvent);
  // Outside a pump the filter just watches: it returns false, so the event still reaches its
  // receiver.
  if (isWatchedInput(pEvent->type()))
    Ping();
  return false;
}

void CWyEventProcessorImpl::commandEnded(OdEdCommand*, OdEdCommandContext*)
{
  Process();
}

void CWyEventProcessorImpl::commandCancelled(OdEdCommand*, OdEdCommandContext*)
{
  Process();
}

void CWyEventProcessorImpl::commandFailed(OdEdCommand*, OdEdCommandContext*)
{
  Process();
}

void CWyEventProcessorImpl::DocumentCreated(CWyDocument* pDocument)
{
  CWyInputPointManager* pManager = inputPointManagerOf(pDocument);
  // Documents without a manager stay out of m_documents, which thus lists those that this reactor
  // was added to.
  if (!pManager)
    return;
  pManager->AddInputContextReactor(this);
  m_documents.insert(pDocument);
}

void CWyEventProcessorImpl::DocumentToBeDestroyed(CWyDocument* pDocument)
{
  // SetCursorOverrideEnabled calls into the override document, so it has to run while that
  // document still exists.
  if (pDocument && pDocument == m_pOverrideDocument)
    SetCursorOverrideEnabled(false);
  if (m_documents.erase(pDocument) == 0)
    return;
  if (CWyInputPointManager* pManager = inputPointManagerOf(pDocument))
    pManager->RemoveInputContextReactor(this);
}

// Written text counts as progress, so a command that does nothing but print still gets its pumps.
void CWyEventProcessorImpl::CommandOutput(const CWyString&, const CWyDocument*)
{
  Process();
}

void CWyEventProcessorImpl::SystemOutput(const CWyString&, const CWyDocument*)
{
  Process();
}

// Every step of interactive input keeps the display alive.
void CWyEventProcessorImpl::BeginQuiescentState() { Process(); }
void CWyEventProcessorImpl::EndQuiescentState() { Process(); }
void CWyEventProcessorImpl::BeginGetPoint(CWyUserIO*) { Process(); }
// Status and value are ignored here; Process goes by its own state and the time alone, so a call
// with nothing due costs little.
void CWyEventProcessorImpl::EndGetPoint(int, CWyUserIO*, const OdGePoint3d&) { Process(); }
void CWyEventProcessorImpl::BeginGetAngle(CWyUserIO*) { Process(); }
void CWyEventProcessorImpl::EndGetAngle(int, CWyUserIO*, const double&) { Process(); }
void CWyEventProcessorImpl::BeginGetDistance(CWyUserIO*) { Process(); }
void CWyEventProcessorImpl::EndGetDistance(int, CWyUserIO*, const double&) { Process(); }
void CWyEventProcessorImpl::BeginGetOrientation(CWyUserIO*) { Process(); }
void CWyEventProcessorImpl::EndGetOrientation(int, CWyUserIO*, const double&) { Process(); }
void CWyEventProcessorImpl::BeginGetCorner(CWyUserIO*) { Process(); }
void CWyEventProcessorImpl::EndGetCorner(int, CWyUserIO*, const OdGePoint3d&) { Process(); }
void CWyEventProcessorImpl::BeginGetScaleFactor(CWyUserIO*) { Process(); }
void CWyEventProcessorImpl::EndGetScaleFactor(int, CWyUserIO*, const double&) { Process(); }
void CWyEventProcessorImpl::BeginGetString(CWyUserIO*) { Process(); }
void CWyEventProcessorImpl::EndGetString(int, CWyUserIO*, const CWyString&) { Process(); }
void CWyEventProcessorImpl::BeginGetKeyword(CWyUserIO*) { Process(); }
void CWyEventProcessorImpl::EndGetKeyword(int, CWyUserIO*, const CWyString&) { Process(); }
void CWyEventProcessorImpl::BeginGetInteger(int*, CWyUserIO*) { Process(); }
void CWyEventProcessorImpl::EndGetInteger(int, CWyUserIO*, const int&) { Process(); }
void CWyEventProcessorImpl::BeginGetFileName(CWyUserIO*) { Process(); }
void CWyEventProcessorImpl::EndGetFileName(int, CWyUserIO*, const CWyString&) { Process(); }
void CWyEventProcessorImpl::BeginGetFileNames(CWyUserIO*) { Process(); }
void CWyEventProcessorImpl::EndGetFileNames(int, CWyUserIO*, const std::vector<CWyString>&) { Process(); }
void CWyEventProcessorImpl::BeginGetColor(int*, CWyUserIO*) { Process(); }
void CWyEventProcessorImpl::EndGetColor(int, CWyUserIO*, const int&) { Process(); }
void CWyEventProcessorImpl::BeginGetReal(double*, CWyUserIO*) { Process(); }
void CWyEventProcessorImpl::EndGetReal(int, CWyUserIO*, const double&) { Process(); }
void CWyEventProcessorImpl::BeginEntsel(CWyUserIO*) { Process(); }
void CWyEventProcessorImpl::EndEntsel(int, CWyUserIO*, const OdDbObjectId&) { Process(); }
void CWyEventProcessorImpl::BeginNentsel(CWyUserIO*) { Process(); }
void CWyEventProcessorImpl::EndNentsel(int, CWyUserIO*, const OdDbFullSubentPath&, const OdGePoint3d&) { Process(); }
void CWyEventProcessorImpl::BeginSSGet(CWyUserIO*) { Process(); }
void CWyEventProcessorImpl::EndSSGet(int, CWyUserIO*, const OdDbObjectIdArray&) { Process(); }
void CWyEventProcessorImpl::BeginDragSequence(CWyUserIO*) { Process(); }
// The point and the vector could be changed through their references but are left as they came.
void CWyEventProcessorImpl::EndDragSequence(int, OdGePoint3d&, OdGeVector3d&, CWyUserIO*) { Process(); }
