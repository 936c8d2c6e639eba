// WyThreadUtils::Task: a background job with a progress meter. The
// application's task processor runs its body on a worker thread while the GUI
// thread may show a status text and a modal spinner through which the user
// cancels. Without a processor the body runs on the calling thread.
#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

#include "HaldemorExport.h"
#include "services/threads/WyProgressorUtils.h"

class CWyString;

namespace WyProgressorUtils
{
class SpinnerDialog;
}

namespace WyThreadUtils
{
class HALDEMOR_EXPORT Task : public WyProgressorUtils::Progressible
{
public:
  class TaskImpl;

  Task();
  virtual ~Task();
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;

  static std::unique_ptr<Task> CreateTask(std::function<void(Task*)> body);

  // Starts the task; a modal run returns when the task has ended, a
  // non-modal one at once. An abortable modal run can be cancelled from its
  // spinner, which only sets the aborted flag.
  void Run(bool modal, bool abortable);

  // Calls the body, then waits until the GUI thread has run what the body
  // queued for it.
  virtual void Process();
  // Both mark the task finished and end a modal run. GUI thread.
  virtual void OnFinished();
  virtual void OnAborted();

  void Abort(bool notifyProcessor);
  bool IsAborted() const;
  // True while the body runs on the calling thread, without a processor.
  bool IsActive() const;
  // Clears the aborted flag and every label of the progressor.
  void Invalidate();

  void SetUserInteractionsAllowed(bool allowed);
  bool IsUserInteractionsAllowed() const;

  // Through the processor; nothing happens without one.
  void ExecuteInMainThread(std::function<void(Task*)> function, bool wait);
  // From inside a task through that task, false when there is no current
  // task or it must allow user interactions and does not; outside tasks the
  // function is called at once with a null task. An empty function counts
  // as done.
  static bool StaticExecuteInMainThread(std::function<void(Task*)> function, bool wait,
                                        bool onlyIfInteractionsAllowed);
  // The progressor of the task whose body runs on the calling thread; null
  // outside tasks or without a processor.
  static WyProgressorUtils::Progressor* GetStaticProgressor();

  // Runs the body as a modal task with the view frozen and the active
  // drawing in multi-threaded mode; directly, with a null task, without a
  // processor or when the processor asks for it.
  static void RunInlineTask(std::function<void(Task*)> body, const CWyString& statusLabel,
                            const CWyString& modalLabel, WyProgressorUtils::Progressor::Mode modalMode,
                            const CWyString& defaultLabel, WyProgressorUtils::Progressor::Mode defaultMode,
                            bool allowUserInteractions, bool abortable);

private:
  void relayProgress(double progress);
  void runModal(bool abortable);
  // Sets the finished flag and accepts the spinner dialog, if one is shown.
  void finish();

  std::unique_ptr<TaskImpl> m_pImpl;
};

// The private state of a task, for task processors.
class HALDEMOR_EXPORT Task::TaskImpl
{
public:
  // Null for a null task.
  static TaskImpl* GetImpl(Task* pTask);

  enum
  {
    kUserInteractionsAllowed = 0x1
  };

  std::atomic<bool> aborted{false};
  bool active = false;
  // Set when the task has finished or was aborted.
  std::atomic<bool> finished{false};
  unsigned int flags = 0;
  std::function<void(Task*)> body;
  std::unique_ptr<WyProgressorUtils::Progressor> pProgressor;
  // Set while a modal run shows one.
  std::atomic<WyProgressorUtils::SpinnerDialog*> pSpinnerDialog{nullptr};
  // Held while the dialog is published or withdrawn and while another thread
  // uses it, so that the GUI thread never destroys a dialog in use.
  std::recursive_mutex dialogMutex;
};

HALDEMOR_EXPORT void RunInlineTask(std::function<void(Task*)> body, const CWyString& statusLabel, const CWyString& modalLabel,
                   WyProgressorUtils::Progressor::Mode modalMode, const CWyString& defaultLabel,
                   WyProgressorUtils::Progressor::Mode defaultMode, bool allowUserInteractions, bool abortable);
} // namespace WyThreadUtils
