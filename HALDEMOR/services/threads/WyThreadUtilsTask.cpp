/*
 * Runs a task's body through the installed processor, or directly when there is none, and ties its
 * progress and its end to an optional modal spinner. In a modal run the GUI thread sits in the
 * dialog's event loop until finish accepts the dialog. The finished and aborted flags are atomic,
 * while the dialog pointer is changed and used under dialogMutex because the body may report
 * progress from another thread. Cancelling is cooperative: the spinner sets a flag that the body
 * has to poll.
 */
#include "services/threads/WyThreadUtilsTask.h"

#include <utility>

#include <QtCore/QThread>

#include "core/WyString.h"
#include "documents/WyDatabase.h"
#include "documents/WyDocument.h"
#include "documents/WyDocumentManager.h"
#include "services/accessors/WyMainFrame.h"
#include "services/accessors/WyStatusBar.h"
#include "services/accessors/WySystemServices.h"
#include "services/threads/WySceneUpdateLocker.h"
#include "services/threads/WyTaskProcessor.h"
#include "services/widgets/WySpinnerDialog.h"

namespace WyThreadUtils
{
using WyProgressorUtils::Progressor;
using WyProgressorUtils::SpinnerDialog;
using WyThreadUtilsImpl::TaskProcessor;

namespace
{
CWyStatusBar* statusBar()
{
  CWySystemServices* pServices = GetWySystemServices();
  CWyMainFrame* pFrame = pServices ? pServices->GetMainFrame() : nullptr;
  return pFrame ? pFrame->GetStatusBar() : nullptr;
}

CWyDocumentManager* documentManager()
{
  CWySystemServices* pServices = GetWySystemServices();
  return pServices ? pServices->GetDocumentManager() : nullptr;
}

// Dialogs belong to the GUI thread; from a worker the accept is queued to
// it and dropped if the dialog is gone by then.
void acceptFromAnyThread(SpinnerDialog* pDialog)
{
  if (!pDialog)
    return;
  if (QThread::currentThread() == pDialog->thread())
    pDialog->accept();
  else
    QMetaObject::invokeMethod(pDialog, [pDialog] { pDialog->accept(); }, Qt::QueuedConnection);
}

// Switches the active drawing to multi-threaded mode for an inline task and
// back afterwards, unless its document has been closed meanwhile.
class MultiThreadedModeSwitch
{
public:
  MultiThreadedModeSwitch()
  {
    CWyDocument* pDocument = ACTIVE_DOCUMENT();
    m_pDb = pDocument ? pDocument->GetDatabase() : nullptr;
    if (!m_pDb)
      return;
    m_previous = m_pDb->multiThreadedMode();
    m_pDb->setMultiThreadedMode(OdDb::kMTRendering);
  }

  ~MultiThreadedModeSwitch()
  {
    CWyDocumentManager* pManager = documentManager();
    // Looked up by address first, because the database may have been destroyed with its document;
    // m_pDb is dereferenced only once a document is found for it.
    if (m_pDb && pManager && pManager->GetDocumentOfDatabase(m_pDb))
      m_pDb->setMultiThreadedMode(m_previous);
  }

  MultiThreadedModeSwitch(const MultiThreadedModeSwitch&) = delete;
  MultiThreadedModeSwitch& operator=(const MultiThreadedModeSwitch&) = delete;

private:
  CWyDatabase* m_pDb = nullptr;
  OdDb::MultiThreadedMode m_previous = OdDb::kSTMode;
};
} // namespace

Task::TaskImpl* Task::TaskImpl::GetImpl(Task* pTask)
{
  return pTask ? pTask->m_pImpl.get() : nullptr;
}

Task::Task() : m_pImpl(new TaskImpl)
{
  m_pImpl->pProgressor = std::make_unique<Progressor>();
  SetProgressor(m_pImpl->pProgressor.get());
  m_pImpl->pProgressor->SetMeterCallback([this](double progress) { relayProgress(progress); }, true);
}

Task::~Task()
{
  // The progressor dies with m_pImpl, which is destroyed before the base class part, so the base
  // must let go of it here.
  SetProgressor(nullptr);
}

std::unique_ptr<Task> Task::CreateTask(std::function<void(Task*)> body)
{
  auto pTask = std::make_unique<Task>();
  pTask->m_pImpl->body = std::move(body);
  return pTask;
}

void Task::relayProgress(double progress)
{
  Progressor& progressor = *m_pImpl->pProgressor;
  {
    // Held across SetProgress, so that runModal cannot withdraw and destroy the dialog in the
    // middle of the call.
    const std::lock_guard<std::recursive_mutex> lock(m_pImpl->dialogMutex);
    SpinnerDialog* pDialog = m_pImpl->pSpinnerDialog;
    if (progressor.GetModalProgressorMode() != Progressor::kModeOff && pDialog)
      pDialog->SetProgress(progress);
  }
  // The dialog mutex is released by now, so the processor's code does not run under it.
  TaskProcessor* pProcessor = TaskProcessor::Get();
  if (progressor.GetDefaultProgressorMode() != Progressor::kModeOff && pProcessor)
    pProcessor->ReportProgress(this, int(progress), progressor.GetDefaultProgressLabel());
}

void Task::Run(bool modal, bool abortable)
{
  // Both flags are cleared before StartTask, since a worker may finish the task before that call
  // has even returned; clearing later could lose the end and leave a modal run waiting.
  m_pImpl->aborted = false;
  m_pImpl->finished = false;
  TaskProcessor* pProcessor = TaskProcessor::Get();
  if (!pProcessor)
  {
    // Restores the flag even when Process throws, and to its former value, so a nested run of the
    // same task does not mark the outer one inactive.
    struct ActiveScope
    {
      bool& active;
      const bool previous;
      explicit ActiveScope(bool& flag) : active(flag), previous(flag) { active = true; }
      ~ActiveScope() { active = previous; }
    };
    {
      const ActiveScope scope(m_pImpl->active);
      if (!m_pImpl->pProgressor->GetDefaultProgressLabel().isEmpty())
        m_pImpl->pProgressor->SetInterval(100, 0);
      Process();
    }
    // Called for an aborted body too. If Process throws, this is skipped, but Process has already
    // called finish.
    OnFinished();
    return;
  }
  pProcessor->StartTask(this);
  if (modal && !m_pImpl->finished)
    runModal(abortable);
}

void Task::runModal(bool abortable)
{
  const Progressor& progressor = *m_pImpl->pProgressor;
  CWyStatusBar* pStatusBar = statusBar();
  if (pStatusBar)
    pStatusBar->SetText(progressor.GetStatusLabel(), true);
  std::function<void()> cancel;
  if (abortable)
    cancel = [this] { m_pImpl->aborted = true; };
  std::unique_ptr<SpinnerDialog> pDialog = SpinnerDialog::Create(progressor.GetModalProgressLabel(), cancel);
  SpinnerDialog* pPrevious = nullptr;
  {
    // The dialog must be published before the finished test below. A task that ended earlier is
    // caught by that test; one that ends later finds the dialog here and accepts it.
    const std::lock_guard<std::recursive_mutex> lock(m_pImpl->dialogMutex);
    // The former pointer is kept, so that a modal run nested in another one of the same task can
    // put the outer dialog back.
    pPrevious = m_pImpl->pSpinnerDialog.exchange(pDialog.get());
  }
  pDialog->setModal(true);
  // The task may have ended, without a dialog to accept, while this one was
  // made.
  if (!m_pImpl->finished)
    pDialog->exec();
  if (pStatusBar)
    pStatusBar->SetText(CWyString(), false);
  // Withdrawn before it is destroyed at the end of the scope.
  const std::lock_guard<std::recursive_mutex> lock(m_pImpl->dialogMutex);
  // Locals are destroyed in reverse order, so the mutex is released before the dialog is deleted,
  // and a thread that was waiting for it sees the restored pointer.
  m_pImpl->pSpinnerDialog = pPrevious;
}

void Task::Process()
{
  try
  {
    if (m_pImpl->body)
      m_pImpl->body(this);
    // An empty function posted with wait serves as a fence behind the functions the body queued.
    // The last argument is false so that it also works for tasks that allow no user interactions.
    StaticExecuteInMainThread([](Task*) {}, true, false);
  }
  catch (...)
  {
    // Without this a modal run would stay in its dialog after a failed body, as nothing else here
    // would accept it. The exception still reaches the caller.
    finish();
    throw;
  }
}

void Task::finish()
{
  const std::lock_guard<std::recursive_mutex> lock(m_pImpl->dialogMutex);
  // Set under the same mutex that guards publishing the dialog, so a finish falls either before or
  // after the publication, and runModal handles both.
  m_pImpl->finished = true;
  acceptFromAnyThread(m_pImpl->pSpinnerDialog);
}

void Task::OnFinished()
{
  finish();
}

void Task::OnAborted()
{
  finish();
}

void Task::Abort(bool notifyProcessor)
{
  // Setting the flag interrupts nothing by itself; the body goes on until it looks at IsAborted.
  m_pImpl->aborted = true;
  TaskProcessor* pProcessor = TaskProcessor::Get();
  if (notifyProcessor && pProcessor)
    pProcessor->AbortTask(this);
}

bool Task::IsAborted() const
{
  return m_pImpl->aborted;
}

bool Task::IsActive() const
{
  return m_pImpl->active;
}

// The finished flag, the body, the progressor modes and the interaction permission stay as they
// are.
void Task::Invalidate()
{
  m_pImpl->aborted = false;
  Progressor& progressor = *m_pImpl->pProgressor;
  progressor.SetLabel(CWyString());
  progressor.SetDefaultProgressLabel(CWyString());
  progressor.SetModalProgressLabel(CWyString());
  progressor.SetStatusLabel(CWyString());
}

void Task::SetUserInteractionsAllowed(bool allowed)
{
  // Only bit 0x1 changes: flags of 0x3 become 0x2 when interactions are disallowed.
  if (allowed)
    m_pImpl->flags |= TaskImpl::kUserInteractionsAllowed;
  else
    m_pImpl->flags &= ~unsigned(TaskImpl::kUserInteractionsAllowed);
}

bool Task::IsUserInteractionsAllowed() const
{
  return (m_pImpl->flags & TaskImpl::kUserInteractionsAllowed) != 0;
}

void Task::ExecuteInMainThread(std::function<void(Task*)> function, bool wait)
{
  TaskProcessor* pProcessor = TaskProcessor::Get();
  if (function && pProcessor)
    pProcessor->ExecuteInMainThread(this, std::move(function), wait);
}

bool Task::StaticExecuteInMainThread(std::function<void(Task*)> function, bool wait, bool onlyIfInteractionsAllowed)
{
  if (!function)
    return true;
  TaskProcessor* pProcessor = TaskProcessor::Get();
  if (pProcessor && !pProcessor->IsOutsideTasks())
  {
    Task* pTask = pProcessor->GetCurrentTask();
    if (!pTask || (onlyIfInteractionsAllowed && !pTask->IsUserInteractionsAllowed()))
      return false;
    // True means handed over: without wait, the function may not have run yet when this returns.
    pTask->ExecuteInMainThread(std::move(function), wait);
    return true;
  }
  // The function receives null here, so functions passed in must not rely on having a task.
  function(nullptr);
  return true;
}

Progressor* Task::GetStaticProgressor()
{
  TaskProcessor* pProcessor = TaskProcessor::Get();
  if (!pProcessor || pProcessor->IsOutsideTasks())
    return nullptr;
  Task* pTask = pProcessor->GetCurrentTask();
  return pTask ? pTask->GetProgressor() : nullptr;
}

void Task::RunInlineTask(std::function<void(Task*)> body, const CWyString& statusLabel, const CWyString& modalLabel,
                         Progressor::Mode modalMode, const CWyString& defaultLabel, Progressor::Mode defaultMode,
                         bool allowUserInteractions, bool abortable)
{
  if (!body)
    return;
  TaskProcessor* pProcessor = TaskProcessor::Get();
  if (!pProcessor || pProcessor->IsRunInlineDirectly())
  {
    // On this path the labels, modes and permissions are ignored, the scene is not locked, and the
    // body must cope with a null task.
    body(nullptr);
    return;
  }
  // Declared first so that the view repaints only after the mode is back.
  const WyProgressorUtils::SceneUpdateLocker locker;
  // Destruction runs backwards: the task goes first, then the drawing gets its former mode, then
  // the scene is unlocked.
  const MultiThreadedModeSwitch modeSwitch;
  std::unique_ptr<Task> pTask = CreateTask(std::move(body));
  Progressor& progressor = *pTask->GetProgressor();
  progressor.SetStatusLabel(statusLabel);
  progressor.SetModalProgressLabel(modalLabel);
  progressor.SetModalProgressorMode(modalMode);
  progressor.SetDefaultProgressLabel(defaultLabel);
  progressor.SetDefaultProgressorMode(defaultMode);
  pTask->SetUserInteractionsAllowed(allowUserInteractions);
  // Has to be modal, because the task, the mode switch and the locker are locals that must outlive
  // the body.
  pTask->Run(true, abortable);
}

void RunInlineTask(std::function<void(Task*)> body, const CWyString& statusLabel, const CWyString& modalLabel,
                   Progressor::Mode modalMode, const CWyString& defaultLabel, Progressor::Mode defaultMode,
                   bool allowUserInteractions, bool abortable)
{
  Task::RunInlineTask(std::move(body), statusLabel, modalLabel, modalMode, defaultLabel, defaultMode,
                      allowUserInteractions, abortable);
}
} // namespace WyThreadUtils
