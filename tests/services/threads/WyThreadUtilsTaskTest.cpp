/*
 * Tests how tasks run with and without a task processor. Without one the body runs on the calling
 * thread; with the fake one it can run on a worker and reach the GUI thread through
 * ExecuteInMainThread(). The tests watch the finish and abort hooks, the status bar texts and the
 * spinner dialog of modal runs. Inline tasks are also checked for the scene lock and the drawing's
 * threading mode, which hold only while the body runs.
 */
#include <chrono>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>
#include <QtCore/QCoreApplication>
#include <QtCore/QThread>
#include <QtWidgets/QApplication>

#include "core/WyString.h"
#include "host/FakeDatabase.h"
#include "host/FakeDocument.h"
#include "host/FakeHost.h"
#include "host/FakeStatusBar.h"
#include "host/FakeTaskProcessor.h"
#include "host/FakeView.h"
#include "services/threads/WyThreadUtilsTask.h"
#include "services/widgets/WySpinnerDialog.h"

using WyProgressorUtils::Progressor;
using WyProgressorUtils::SpinnerDialog;
using WyThreadUtils::Task;

namespace
{
const CWyString kStatus(QString("Regenerating"));
const CWyString kModal(QString("Please wait"));
const CWyString kDefault(QString("Objects"));

bool onGuiThread()
{
  // Needs an application object to exist, since its thread is taken as the GUI thread.
  return QThread::currentThread() == QCoreApplication::instance()->thread();
}

// The spinner dialog of a modal run, once it exists; waits on the body's
// thread for at most five seconds.
SpinnerDialog* waitForDialog(Task* pTask)
{
  Task::TaskImpl* pImpl = Task::TaskImpl::GetImpl(pTask);
  for (int i = 0; i < 5000 && !pImpl->pSpinnerDialog; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // Still null if no dialog appeared before the time-out.
  return pImpl->pSpinnerDialog;
}

// Counts how its task ended.
class CountingTask : public Task
{
public:
  void OnFinished() override
  {
    // Counted before the base handler runs, so whatever that handler sets off already finds the
    // new count.
    ++finished;
    Task::OnFinished();
  }
  void OnAborted() override
  {
    ++aborted;
    Task::OnAborted();
  }

  int finished = 0;
  int aborted = 0;
};

class BodyTask : public CountingTask
{
public:
  explicit BodyTask(std::function<void(Task*)> body) : m_body(std::move(body)) {}
  void Process() override
  {
    m_body(this);
    // An exception from the body skips this base call.
    Task::Process();
  }

private:
  std::function<void(Task*)> m_body;
};

class TaskTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    host.mainFrame.m_pStatusBar = &statusBar;
    host.ShowMainFrame();
  }

  CWyFakeHost host;
  CWyFakeStatusBar statusBar;
};

// An active drawing with a database and a view whose scene can be locked.
class InlineTaskTest : public TaskTest
{
protected:
  void SetUp() override
  {
    // The framework calls only the most derived SetUp(), so the base one has to be called here or
    // the status bar would not be in place.
    TaskTest::SetUp();
    m_pDb = CWyFakeDatabase::create();
    m_document.m_pDatabase = m_pDb.get();
    m_document.m_pActiveView = &m_view;
    host.documents.AddDocument(&m_document);
    host.documents.Activate(&m_document);
  }

  void runInline(std::function<void(Task*)> body, Progressor::Mode modalMode, bool interactions, bool abortable)
  {
    WyThreadUtils::RunInlineTask(std::move(body), kStatus, kModal, modalMode, kDefault, Progressor::kModeOn,
                                 interactions, abortable);
  }

  // The fixture's own reference keeps the database alive, so its mode can still be read after a
  // test has closed the document.
  OdSmartPtr<CWyFakeDatabase> m_pDb;
  CWyFakeScene m_scene;
  CWyFakeView m_view{&m_scene};
  CWyFakeDocument m_document;
};
} // namespace

TEST_F(TaskTest, WithoutProcessorRunsOnTheCallingThreadAndFinishes)
{
  bool activeInside = false;
  bool guiThread = false;
  Task* pSeen = nullptr;
  BodyTask task([&](Task* pTask) {
    pSeen = pTask;
    activeInside = pTask->IsActive();
    guiThread = onGuiThread();
  });
  task.Run(true, true);
  EXPECT_EQ(pSeen, &task);
  EXPECT_TRUE(activeInside);
  EXPECT_TRUE(guiThread);
  EXPECT_FALSE(task.IsActive());
  EXPECT_EQ(task.finished, 1);
  EXPECT_TRUE(Task::TaskImpl::GetImpl(&task)->finished);
  // Run(true, true) asks for a modal run that can be aborted, yet without a processor no status
  // text is shown.
  EXPECT_TRUE(statusBar.texts.empty());
}

TEST_F(TaskTest, WithoutProcessorAbortedBodyStillFinishes)
{
  BodyTask task([](Task* pTask) { pTask->Abort(true); });
  task.Run(false, false);
  EXPECT_TRUE(task.IsAborted());
  // The abort flag is set, but without a processor the run still ends through OnFinished() and not
  // OnAborted().
  EXPECT_EQ(task.finished, 1);
  EXPECT_EQ(task.aborted, 0);
}

TEST_F(TaskTest, WithoutProcessorDefaultLabelLeavesProgressorInactive)
{
  for (const bool labelled : {false, true})
  {
    double progress = 0;
    const auto pTask = Task::CreateTask([&progress](Task* pTask) { progress = pTask->GetProgressor()->GetProgress(); });
    if (labelled)
      pTask->GetProgressor()->SetDefaultProgressLabel(kDefault);
    pTask->Run(false, false);
    // With a default label the progressor is started and reads -1, as no object is being measured
    // yet; without a label it stays at 0.
    EXPECT_EQ(progress, labelled ? -1.0 : 0.0) << labelled;
  }
}

TEST_F(TaskTest, WithoutProcessorBodyExceptionLeavesTaskFinishedAndInactive)
{
  const auto pTask = Task::CreateTask([](Task*) { throw std::runtime_error("body failed"); });
  // The exception passes through Run() to the caller, and the task must still be marked finished
  // and inactive on the way out.
  EXPECT_THROW(pTask->Run(false, false), std::runtime_error);
  EXPECT_TRUE(Task::TaskImpl::GetImpl(pTask.get())->finished);
  EXPECT_FALSE(pTask->IsActive());
}

TEST_F(TaskTest, StaticHelpersOutsideTasks)
{
  EXPECT_EQ(Task::GetStaticProgressor(), nullptr);
  EXPECT_TRUE(Task::StaticExecuteInMainThread(nullptr, true, true));
  // Supplies a non-null start value, so that a null pSeen proves the function was called and was
  // given null.
  const auto pSentinel = Task::CreateTask(nullptr);
  Task* pSeen = pSentinel.get();
  EXPECT_TRUE(Task::StaticExecuteInMainThread([&pSeen](Task* pTask) { pSeen = pTask; }, true, true));
  EXPECT_EQ(pSeen, nullptr);

  CWyFakeTaskProcessor processor;
  int calls = 0;
  // A call with null adds 1 and a call with a task adds 10, so a total of 1 means exactly one
  // call, with null. An installed processor alone does not provide a current task.
  EXPECT_TRUE(Task::StaticExecuteInMainThread([&calls](Task* pTask) { calls += pTask ? 10 : 1; }, false, true));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Task::GetStaticProgressor(), nullptr);
}

TEST_F(TaskTest, ExecuteInMainThreadNeedsProcessorAndFunction)
{
  const auto pTask = Task::CreateTask(nullptr);
  int calls = 0;
  // With no processor the call is dropped, not run on this thread.
  pTask->ExecuteInMainThread([&calls](Task*) { ++calls; }, true);
  EXPECT_EQ(calls, 0);
  CWyFakeTaskProcessor processor;
  pTask->ExecuteInMainThread(nullptr, true);
  EXPECT_EQ(processor.executeCount(), 0);
  pTask->ExecuteInMainThread([&calls](Task*) { ++calls; }, true);
  EXPECT_EQ(calls, 1);
}

TEST_F(TaskTest, AbortNotifiesTheProcessorOnlyWhenAsked)
{
  CWyFakeTaskProcessor processor;
  const auto pTask = Task::CreateTask(nullptr);
  pTask->Abort(false);
  EXPECT_TRUE(pTask->IsAborted());
  EXPECT_TRUE(processor.abortedTasks().empty());
  // The flag is already set, yet this call must notify: that depends on the argument, not on a
  // change of the flag.
  pTask->Abort(true);
  EXPECT_EQ(processor.abortedTasks(), std::vector<Task*>{pTask.get()});
}

TEST_F(TaskTest, InvalidateClearsAbortAndLabels)
{
  const auto pTask = Task::CreateTask(nullptr);
  Progressor& progressor = *pTask->GetProgressor();
  progressor.SetStatusLabel(kStatus);
  progressor.SetModalProgressLabel(kModal);
  progressor.SetDefaultProgressLabel(kDefault);
  pTask->Abort(false);
  pTask->Invalidate();
  EXPECT_FALSE(pTask->IsAborted());
  EXPECT_TRUE(progressor.GetStatusLabel().isEmpty());
  EXPECT_TRUE(progressor.GetModalProgressLabel().isEmpty());
  EXPECT_TRUE(progressor.GetDefaultProgressLabel().isEmpty());
}

TEST_F(TaskTest, UserInteractionFlag)
{
  const auto pTask = Task::CreateTask(nullptr);
  EXPECT_FALSE(pTask->IsUserInteractionsAllowed());
  pTask->SetUserInteractionsAllowed(true);
  EXPECT_TRUE(pTask->IsUserInteractionsAllowed());
  // The permission is stored as the lowest bit of flags, and no other bit is set here.
  EXPECT_EQ(Task::TaskImpl::GetImpl(pTask.get())->flags, 1u);
  pTask->SetUserInteractionsAllowed(false);
  EXPECT_FALSE(pTask->IsUserInteractionsAllowed());
  EXPECT_EQ(Task::TaskImpl::GetImpl(nullptr), nullptr);
}

TEST_F(TaskTest, TaskEndedBeforeRunLooksShowsNothing)
{
  // In this mode the task has already ended when Run() looks at it, so even a modal run has
  // nothing to wait for.
  CWyFakeTaskProcessor processor(CWyFakeTaskProcessor::kImmediate);
  BodyTask task([](Task*) {});
  task.Run(true, true);
  EXPECT_EQ(task.finished, 1);
  EXPECT_TRUE(statusBar.texts.empty());
  EXPECT_EQ(Task::TaskImpl::GetImpl(&task)->pSpinnerDialog, nullptr);
}

TEST_F(TaskTest, NonModalRunReturnsAtOnce)
{
  CWyFakeTaskProcessor processor;
  // The body spins until this is set, so a Run() that waited for it would never return.
  std::atomic<bool> release{false};
  BodyTask task([&release](Task*) {
    while (!release)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  });
  task.Run(false, false);
  EXPECT_FALSE(Task::TaskImpl::GetImpl(&task)->finished);
  release = true;
  // The body refers to locals of this test, so the worker has to be done before they go out of
  // scope.
  processor.WaitForAll();
  EXPECT_EQ(task.finished, 1);
  EXPECT_TRUE(statusBar.texts.empty());
}

TEST_F(TaskTest, InsideATaskHelpersGoThroughTheCurrentTask)
{
  CWyFakeTaskProcessor processor;
  for (const bool interactions : {false, true})
  {
    // Starts as the opposite of the expected result, so a value that was never assigned fails the
    // test.
    bool interactiveResult = !interactions;
    bool anyResult = false;
    bool ranOnGui = false;
    int runs = 0;
    Progressor* pStatic = nullptr;
    BodyTask task([&](Task*) {
      pStatic = Task::GetStaticProgressor();
      auto f = [&](Task*) {
        ++runs;
        ranOnGui = onGuiThread();
      };
      // The last argument makes the call depend on the task's interaction permission: without it,
      // f is skipped and the result is false.
      interactiveResult = Task::StaticExecuteInMainThread(f, true, true);
      anyResult = Task::StaticExecuteInMainThread(f, true, false);
    });
    task.SetUserInteractionsAllowed(interactions);
    task.Run(true, false);
    processor.WaitForAll();
    EXPECT_EQ(pStatic, task.GetProgressor());
    EXPECT_EQ(interactiveResult, interactions);
    EXPECT_TRUE(anyResult);
    // Without permission only the second call runs f, giving 1; with permission both do, giving 2.
    EXPECT_EQ(runs, interactions ? 2 : 1);
    EXPECT_TRUE(ranOnGui);
  }
}

TEST_F(TaskTest, ModalRunShowsStatusAndSpinnerUntilTheEnd)
{
  CWyFakeTaskProcessor processor;
  SpinnerDialog* pDuring = nullptr;
  // Waiting here keeps the task running until the dialog exists; a body that returned at once
  // could end before it was made.
  BodyTask task([&](Task* pTask) { pDuring = waitForDialog(pTask); });
  task.GetProgressor()->SetStatusLabel(kStatus);
  task.Run(true, true);
  EXPECT_NE(pDuring, nullptr);
  EXPECT_EQ(task.finished, 1);
  EXPECT_EQ(Task::TaskImpl::GetImpl(&task)->pSpinnerDialog, nullptr);
  // The status label is set once at the start and replaced by an empty text at the end.
  const std::vector<std::pair<QString, bool>> expected = {{"Regenerating", true}, {"", false}};
  EXPECT_EQ(statusBar.texts, expected);
  processor.WaitForAll();
}

TEST_F(TaskTest, CrossSetsAbortedButTheProcessorEndsTheRun)
{
  for (const bool abortable : {true, false})
  {
    CWyFakeTaskProcessor processor;
    bool abortedInBody = false;
    bool visibleAfterReject = false;
    BodyTask task([&](Task* pTask) {
      SpinnerDialog* pDialog = waitForDialog(pTask);
      // Widgets may be used only on the GUI thread, so the worker has the dialog shown and
      // rejected there.
      pTask->ExecuteInMainThread(
        [&](Task*) {
          pDialog->show();
          pDialog->reject();
          visibleAfterReject = pDialog->isVisible();
        },
        true);
      // Relies on the call above having completed, so that the click's effect on the flag is
      // already visible.
      abortedInBody = pTask->IsAborted();
    });
    task.Run(true, abortable);
    processor.WaitForAll();
    EXPECT_EQ(abortedInBody, abortable);
    // Rejecting does not close the dialog, whether or not the run can be aborted; it goes away
    // when the run ends.
    EXPECT_TRUE(visibleAfterReject);
    EXPECT_EQ(task.aborted, abortable ? 1 : 0);
    EXPECT_EQ(task.finished, abortable ? 0 : 1);
    // The cross only sets the task's flag; it does not notify the processor as Abort(true) does.
    EXPECT_TRUE(processor.abortedTasks().empty());
  }
}

TEST_F(TaskTest, BodyExceptionOnAWorkerEndsTheModalRun)
{
  // The processor does not end the failed task: the task's own accept must.
  CWyFakeTaskProcessor processor;
  processor.endFailedTasks = false;
  const auto pTask = Task::CreateTask([](Task* pTask) {
    waitForDialog(pTask);
    throw std::runtime_error("body failed");
  });
  // That this call returns at all is the main check: if the failure did not end the modal wait, it
  // would block here.
  pTask->Run(true, false);
  EXPECT_TRUE(Task::TaskImpl::GetImpl(pTask.get())->finished);
  processor.WaitForAll();
  // The exception must also reach the processor and not be swallowed by the task.
  EXPECT_EQ(processor.failedCount(), 1);
}

TEST_F(InlineTaskTest, WithoutProcessorCallsTheBodyOnceWithNull)
{
  int calls = 0;
  const auto pSentinel = Task::CreateTask(nullptr);
  Task* pSeen = pSentinel.get();
  runInline(
    [&](Task* pTask) {
      ++calls;
      pSeen = pTask;
    },
    Progressor::kModeOn, true, true);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(pSeen, nullptr);
  EXPECT_FALSE(m_scene.m_bLocked);
  EXPECT_TRUE(statusBar.texts.empty());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(InlineTaskTest, ProcessorAskingForDirectRunsCallsTheBodyWithNull)
{
  CWyFakeTaskProcessor processor;
  processor.runInlineDirectly = true;
  int calls = 0;
  runInline([&calls](Task* pTask) { calls += pTask ? 10 : 1; }, Progressor::kModeOn, true, true);
  EXPECT_EQ(calls, 1);
  // The body ran without any task being started on the processor.
  EXPECT_EQ(processor.startedCount(), 0);
}

TEST_F(InlineTaskTest, EmptyBodyDoesNothing)
{
  CWyFakeTaskProcessor processor;
  runInline(nullptr, Progressor::kModeOn, true, true);
  EXPECT_EQ(processor.startedCount(), 0);
  EXPECT_TRUE(statusBar.texts.empty());
}

TEST_F(InlineTaskTest, FreezesTheViewAndSwitchesTheDrawingWhileTheBodyRuns)
{
  CWyFakeTaskProcessor processor;
  // These start with values that differ from the ones expected inside the body, so each check
  // proves that the body saw the changed state.
  bool locked = false;
  OdDb::MultiThreadedMode mode = OdDb::kSTMode;
  bool interactions = false;
  QString modalLabel;
  runInline(
    [&](Task* pTask) {
      locked = m_scene.m_bLocked;
      mode = m_pDb->multiThreadedMode();
      interactions = pTask->IsUserInteractionsAllowed();
      modalLabel = pTask->GetProgressor()->GetModalProgressLabel();
    },
    Progressor::kModeOn, true, true);
  processor.WaitForAll();
  EXPECT_TRUE(locked);
  EXPECT_EQ(mode, OdDb::kMTRendering);
  EXPECT_TRUE(interactions);
  EXPECT_EQ(modalLabel, "Please wait");
  EXPECT_FALSE(m_scene.m_bLocked);
  // The drawing's mode from before the run is put back once the body has ended.
  EXPECT_EQ(m_pDb->multiThreadedMode(), OdDb::kSTMode);
  const std::vector<std::pair<QString, bool>> expected = {{"Regenerating", true}, {"", false}};
  EXPECT_EQ(statusBar.texts, expected);
}

TEST_F(InlineTaskTest, ModeOfAClosedDrawingIsNotRestored)
{
  CWyFakeTaskProcessor processor;
  runInline(
    [this](Task* pTask) {
      // The document is closed on the GUI thread while the body is still running, after the mode
      // was switched and the scene locked.
      pTask->ExecuteInMainThread([this](Task*) { host.documents.CloseDocument(&m_document); }, true);
    },
    Progressor::kModeOn, false, false);
  processor.WaitForAll();
  // The mode stays as the run set it, because a closed drawing is not touched again; the scene
  // lock is released all the same.
  EXPECT_EQ(m_pDb->multiThreadedMode(), OdDb::kMTRendering);
  EXPECT_FALSE(m_scene.m_bLocked);
}

TEST_F(InlineTaskTest, ProgressReachesTheProcessorInWholePercentsAndTheDialogOnlyInModalMode)
{
  for (const Progressor::Mode modalMode : {Progressor::kModeOff, Progressor::kModeOn})
  {
    CWyFakeTaskProcessor processor;
    double dialogProgress = 0;
    runInline(
      [&](Task* pTask) {
        SpinnerDialog* pDialog = waitForDialog(pTask);
        Progressor* pProgressor = Task::GetStaticProgressor();
        // Two of three steps are metered: 1/3 is 33.3 percent and 2/3 is 66.7, reported as 33 and
        // 66, so the fraction is cut off and not rounded. Ending the object adds no third report.
        pProgressor->BeginNestedObject(3);
        pProgressor->Meter();
        pProgressor->Meter();
        dialogProgress = pDialog->GetProgress();
        pProgressor->EndNestedObject();
      },
      modalMode, false, false);
    processor.WaitForAll();
    const std::vector<CWyFakeTaskProcessor::Progress> reports = processor.progress();
    ASSERT_EQ(reports.size(), 2u) << modalMode;
    EXPECT_EQ(reports[0].percent, 33);
    EXPECT_EQ(reports[1].percent, 66);
    EXPECT_EQ(reports[1].label, "Objects");
    // The dialog gets the unrounded value, 66.67, in modal mode; with that mode off it keeps -1,
    // although the processor receives the same reports in both cases.
    EXPECT_NEAR(dialogProgress, modalMode == Progressor::kModeOn ? 200.0 / 3 : -1.0, 1e-9) << modalMode;
  }
}
