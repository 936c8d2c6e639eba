// The one implementation of CWyEventProcessor: an event filter on the whole
// application, a reactor of the SDK's editor and command stack, of the
// document manager and of the documents' input point managers, and an output
// device of the system services. Every command end, every step of
// interactive input and every line of output calls Process(), so waiting for
// input and printing keep the display alive too.
#pragma once
#include <QtCore/QObject>
#include <set>

#include "HaldemorExport.h"
#include "commands/WyEditorReactor.h"
#include "commands/WyEventProcessor.h"
#include "documents/WyDocumentManagerReactor.h"
#include "root/OdTypes.h"
#include "services/accessors/WyOutputDevice.h"
#include "snap/WyInputPointManager.h"

// The event types the processor tells apart.
namespace WyEventTypes
{
constexpr int kMouseButtonPress = 2;
constexpr int kMouseButtonRelease = 3;
constexpr int kMouseMove = 5;
constexpr int kKeyPress = 6;
constexpr int kKeyRelease = 7;
constexpr int kPaint = 12;
constexpr int kShow = 17;
constexpr int kHide = 18;
constexpr int kShortcutOverride = 51;
constexpr int kShortcut = 117;
constexpr int kScroll = 205;
// The application's events that wait until the work returns: the first is
// re-posted as a plain event, the others as CWyCustomEvent with their
// payload.
constexpr int kDeferredPlain = 1267;
constexpr int kDeferredCustom[] = {1278, 1280, 1293};

constexpr int kKeyEscape = 0x1000000;
constexpr int kKeyC = 0x43;
constexpr int kControlModifier = 0x4000000;
} // namespace WyEventTypes

class HALDEMOR_EXPORT CWyEventProcessorImpl : public QObject,
                                              public CWyEventProcessor,
                                              public OdStaticRxObject<CWyEditorReactor>,
                                              public OdStaticRxObject<CWyDocumentManagerReactor>,
                                              public OdStaticRxObject<CWyInputContextReactor>,
                                              public CWyOutputDevice
{
public:
  // Milliseconds; only differences count.
  using Clock = OdInt64 (*)();

  // Elapsed time, not processor time: a GUI thread that waits uses no
  // processor time, and worker threads make it run fast.
  static OdInt64 MonotonicMilliseconds();

  // As CWyEventProcessor::Init, with the clock the processor reads.
  static void Init(Clock clock);
  // The instance, or null.
  static CWyEventProcessorImpl* Instance();

  void Ping() override;
  void Process() override;
  bool IsUserBreak() const override { return m_bUserBreak; }

  // The document whose view shows the wait cursor; null while the cursor
  // override is off.
  CWyDocument* OverrideDocument() const { return m_pOverrideDocument; }
  bool IsPumping() const { return m_bPumping; }
  // The clock's times of the last pump of all events, of the last repaint
  // step and of the last time-limited pump.
  OdUInt32 LastFullPump() const { return m_lastFullPump; }
  OdUInt32 LastRepaint() const { return m_lastRepaint; }
  OdUInt32 LastShortPump() const { return m_lastShortPump; }

  bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

  void commandEnded(OdEdCommand* pCommand, OdEdCommandContext* pCmdCtx) override;
  void commandCancelled(OdEdCommand* pCommand, OdEdCommandContext* pCmdCtx) override;
  void commandFailed(OdEdCommand* pCommand, OdEdCommandContext* pCmdCtx) override;

  void DocumentCreated(CWyDocument* pDocument) override;
  void DocumentToBeDestroyed(CWyDocument* pDocument) override;

  void CommandOutput(const CWyString& text, const CWyDocument* pDocument) override;
  void SystemOutput(const CWyString& text, const CWyDocument* pDocument) override;

  void BeginQuiescentState() override;
  void EndQuiescentState() override;
  void BeginGetPoint(CWyUserIO*) override;
  void EndGetPoint(int, CWyUserIO*, const OdGePoint3d&) override;
  void BeginGetAngle(CWyUserIO*) override;
  void EndGetAngle(int, CWyUserIO*, const double&) override;
  void BeginGetDistance(CWyUserIO*) override;
  void EndGetDistance(int, CWyUserIO*, const double&) override;
  void BeginGetOrientation(CWyUserIO*) override;
  void EndGetOrientation(int, CWyUserIO*, const double&) override;
  void BeginGetCorner(CWyUserIO*) override;
  void EndGetCorner(int, CWyUserIO*, const OdGePoint3d&) override;
  void BeginGetScaleFactor(CWyUserIO*) override;
  void EndGetScaleFactor(int, CWyUserIO*, const double&) override;
  void BeginGetString(CWyUserIO*) override;
  void EndGetString(int, CWyUserIO*, const CWyString&) override;
  void BeginGetKeyword(CWyUserIO*) override;
  void EndGetKeyword(int, CWyUserIO*, const CWyString&) override;
  void BeginGetInteger(int*, CWyUserIO*) override;
  void EndGetInteger(int, CWyUserIO*, const int&) override;
  void BeginGetFileName(CWyUserIO*) override;
  void EndGetFileName(int, CWyUserIO*, const CWyString&) override;
  void BeginGetFileNames(CWyUserIO*) override;
  void EndGetFileNames(int, CWyUserIO*, const std::vector<CWyString>&) override;
  void BeginGetColor(int*, CWyUserIO*) override;
  void EndGetColor(int, CWyUserIO*, const int&) override;
  void BeginGetReal(double*, CWyUserIO*) override;
  void EndGetReal(int, CWyUserIO*, const double&) override;
  void BeginEntsel(CWyUserIO*) override;
  void EndEntsel(int, CWyUserIO*, const OdDbObjectId&) override;
  void BeginNentsel(CWyUserIO*) override;
  void EndNentsel(int, CWyUserIO*, const OdDbFullSubentPath&, const OdGePoint3d&) override;
  void BeginSSGet(CWyUserIO*) override;
  void EndSSGet(int, CWyUserIO*, const OdDbObjectIdArray&) override;
  void BeginDragSequence(CWyUserIO*) override;
  void EndDragSequence(int, OdGePoint3d&, OdGeVector3d&, CWyUserIO*) override;

private:
  friend class CWyEventProcessor;

  explicit CWyEventProcessorImpl(Clock clock);
  ~CWyEventProcessorImpl() override;

  void Register();
  void Unregister();

  OdUInt32 Now() const { return static_cast<OdUInt32>(m_clock()); }
  void RestartClocks(OdUInt32 now);
  void FullPump();
  void ShortPump();
  void Repaint();
  void SetCursorOverrideEnabled(bool on);
  // Swallows a held-back input event, unless a modal window is open: then
  // the input is the window's and the wait cursor goes.
  bool Block(QEvent* pEvent);
  bool Defer(QEvent* pEvent);
  bool FilterWhilePumping(QEvent* pEvent);

  Clock m_clock;
  OdUInt32 m_lastFullPump;
  OdUInt32 m_lastRepaint;
  OdUInt32 m_lastShortPump;
  bool m_bPumping = false;
  int m_callCount = 0;
  CWyDocument* m_pOverrideDocument = nullptr;
  bool m_bUserBreak = false;
  // Documents whose input point manager hears this processor.
  std::set<CWyDocument*> m_documents;
};
