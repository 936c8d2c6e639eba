#include <gtest/gtest.h>

#include <functional>

#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QShortcut>
#include <QtWidgets/QWidget>

#include "db/filer/ResBuf.h"
#include "host/FakeDatabase.h"
#include "host/FakeDocument.h"
#include "host/FakeHost.h"
#include "services/widgets/WyDialog.h"
#include "services/widgets/WyEventHelperInfo.h"
#include "host/FakeInputPointManager.h"

namespace
{
class HelpCountingDialog : public CWyDialog
{
public:
  using CWyDialog::CWyDialog;
  void Help() override { ++helpCalls; }
  int helpCalls = 0;
};

TEST(WyDialog, TakesTheMainWindowAsDefaultParent)
{
  CWyFakeHost host;
  QWidget mainWindow;
  host.mainFrame.m_pMainWindow = &mainWindow;
  EXPECT_EQ(CWyDialog().parentWidget(), nullptr);
  host.ShowMainFrame();
  CWyDialog dialog(nullptr, true);
  EXPECT_EQ(dialog.parentWidget(), &mainWindow);
  EXPECT_TRUE(dialog.IsStaticDialog());
  QWidget other;
  EXPECT_EQ(CWyDialog(&other).parentWidget(), &other);
}

TEST(WyDialog, HelpKeyAndNoQuitOnClose)
{
  HelpCountingDialog dialog;
  EXPECT_FALSE(dialog.isSizeGripEnabled());
  EXPECT_FALSE(dialog.testAttribute(Qt::WA_QuitOnClose));
  EXPECT_FALSE(dialog.IsStaticDialog());
  EXPECT_EQ(dialog.GetHelpId(), 0);
  const QList<QShortcut*> shortcuts = dialog.findChildren<QShortcut*>();
  ASSERT_EQ(shortcuts.size(), 1);
  EXPECT_EQ(shortcuts[0]->key(), QKeySequence(QKeySequence::HelpContents));
  EXPECT_EQ(shortcuts[0]->context(), Qt::WindowShortcut);
  emit shortcuts[0]->activated();
  EXPECT_EQ(dialog.helpCalls, 1);
}

TEST(WyDialog, StepsAsideDuringAnEditorCommand)
{
  CWyDialog dialog;
  dialog.show();
  dialog.BeginEditorCommand();
  EXPECT_FALSE(dialog.isVisible());
  dialog.CompleteEditorCommand();
  EXPECT_TRUE(dialog.isVisible());
  dialog.BeginEditorCommand();
  dialog.CancelEditorCommand();
  EXPECT_TRUE(dialog.isVisible());
}

// Runs the action once the next modal run has started.
void whenRunning(const std::function<void()>& action)
{
  QTimer::singleShot(0, action);
}

// A document of the active drawing with a database, a drawing area and an
// input-point manager whose notifier counts.
class Notifier : public CWyModalBoxNotifier, public CWyFakeInputPointManager
{
public:
  Notifier() { m_pNotifier = this; }
  void OnModalBoxShown() override { events.push_back("shown"); }
  void OnModalBoxHidden() override { events.push_back("hidden"); }
  std::vector<std::string> events;
};

// Counts the private events the drawing area receives.
class DrawingArea : public QWidget
{
public:
  bool event(QEvent* pEvent) override
  {
    if (pEvent->type() == CWyDialog::kDrawingAreaUpdateEvent)
      updates.push_back(static_cast<QMouseEvent*>(pEvent)->localPos().toPoint());
    return QWidget::event(pEvent);
  }
  std::vector<QPoint> updates;
};

class WyDialogRunTest : public ::testing::Test
{
protected:
  WyDialogRunTest() : m_pDb(CWyFakeDatabase::create())
  {
    m_document.m_pDatabase = m_pDb.get();
    m_document.m_pWidget = &m_area;
    m_document.m_pInputPointManager = &m_notifier;
    m_area.setCursor(Qt::CrossCursor);
    m_host.documents.AddDocument(&m_document);
    m_host.documents.Activate(&m_document);
  }

  OdSmartPtr<OdResBuf> storedGeometry(const QString& name)
  {
    return m_host.profiles.profile.store.get(CWyString(L"dialog_data/") + CWyString(name), CWyString(L"geometry"), 5);
  }

  CWyFakeHost m_host;
  OdSmartPtr<CWyFakeDatabase> m_pDb;
  CWyFakeDocument m_document;
  DrawingArea m_area;
  Notifier m_notifier;
};

TEST_F(WyDialogRunTest, GeometryRoundTripsThroughTheProfile)
{
  QRect shown;
  {
    CWyDialog dialog;
    dialog.setObjectName("DlgGeometry");
    whenRunning([&] {
      dialog.setGeometry(120, 90, 300, 200);
      shown = dialog.geometry();
      dialog.accept();
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
  }
  const OdSmartPtr<OdResBuf> pSaved = storedGeometry("DlgGeometry");
  ASSERT_FALSE(pSaved.isNull());
  EXPECT_EQ(pSaved->restype(), 310);
  EXPECT_EQ(m_host.profiles.profile.store.m_getFlags.back(), 5);

  CWyDialog again;
  again.setObjectName("DlgGeometry");
  again.restoreSavedGeometry(CWyString(L"DlgGeometry"));
  EXPECT_EQ(shown, QRect(120, 90, 300, 200));
  EXPECT_EQ(again.geometry(), shown);
}

TEST_F(WyDialogRunTest, AStaticDialogTakesOnlyThePosition)
{
  {
    CWyDialog dialog;
    dialog.setObjectName("DlgStatic");
    whenRunning([&dialog] {
      dialog.setGeometry(60, 70, 380, 260);
      dialog.accept();
    });
    dialog.exec();
  }
  struct Case
  {
    bool ignoreStatic;
    QSize minimum;
  } const cases[] = {{false, QSize(0, 0)}, {true, QSize(200, 100)}};
  for (const Case& c : cases)
  {
    CWyDialog dialog(nullptr, true);
    dialog.setObjectName("DlgStatic");
    dialog.setProperty(CWyDialog::kIgnoreStaticDialogProperty, c.ignoreStatic);
    dialog.resize(200, 100);
    dialog.setMinimumSize(200, 100);
    dialog.restoreSavedGeometry(CWyString(L"DlgStatic"));
    EXPECT_EQ(dialog.pos(), QPoint(60, 70));
    EXPECT_EQ(dialog.size(), QSize(200, 100));
    EXPECT_EQ(dialog.minimumSize(), c.minimum) << c.ignoreStatic;
  }
}

TEST_F(WyDialogRunTest, WithoutANameNothingIsReadOrWritten)
{
  QWidget parent;
  parent.setGeometry(100, 100, 400, 300);
  CWyDialog dialog(&parent);
  dialog.resize(100, 80);
  whenRunning([&dialog] { dialog.accept(); });
  dialog.exec();
  EXPECT_TRUE(m_host.profiles.profile.store.m_values.empty());
  EXPECT_TRUE(m_host.profiles.profile.store.m_getFlags.empty());
}

TEST_F(WyDialogRunTest, AMaximizedDialogIsSavedUnmaximized)
{
  CWyDialog dialog;
  dialog.setObjectName("DlgMax");
  dialog.setGeometry(50, 60, 200, 150);
  whenRunning([&dialog] {
    dialog.showMaximized();
    dialog.accept();
  });
  dialog.exec();
  EXPECT_FALSE(dialog.windowState() & Qt::WindowMaximized);
  CWyDialog again;
  again.restoreSavedGeometry(CWyString(L"DlgMax"));
  EXPECT_FALSE(again.windowState() & Qt::WindowMaximized);
}

TEST_F(WyDialogRunTest, NestedRunsLeaveTheActiveListEmpty)
{
  CWyDialog outer, inner;
  std::vector<size_t> sizes;
  bool runningWhileInner = false;
  whenRunning([&] {
    sizes.push_back(CWyDialog::GetActiveDialogs().size());
    whenRunning([&] {
      sizes.push_back(CWyDialog::GetActiveDialogs().size());
      runningWhileInner = CWyDialog::IsDialogRunning();
      inner.reject();
    });
    inner.exec();
    sizes.push_back(CWyDialog::GetActiveDialogs().size());
    outer.accept();
  });
  EXPECT_EQ(outer.exec(), QDialog::Accepted);
  EXPECT_EQ(sizes, (std::vector<size_t>{1, 2, 1}));
  EXPECT_TRUE(runningWhileInner);
  EXPECT_TRUE(CWyDialog::GetActiveDialogs().empty());
  EXPECT_FALSE(CWyDialog::IsDialogRunning());
}

TEST_F(WyDialogRunTest, AcceptRejectAndDoneTellTheDrawing)
{
  CWyDialog dialog;
  dialog.accept();
  EXPECT_EQ(m_pDb->m_DIASTATSet, (std::vector<bool>{true, true}));
  m_pDb->m_DIASTATSet.clear();
  dialog.reject();
  dialog.done(0);
  dialog.done(7);
  EXPECT_EQ(m_pDb->m_DIASTATSet, (std::vector<bool>{false, false, false, true}));
}

// Closing from the title bar rejects the dialog like the Escape key, so the
// drawing hears of it and derived reject overrides run.
TEST_F(WyDialogRunTest, ClosingFromTheTitleBarRejects)
{
  struct Counting : CWyDialog
  {
    void reject() override
    {
      ++rejects;
      CWyDialog::reject();
    }
    int rejects = 0;
  } dialog;
  whenRunning([&dialog] { dialog.close(); });
  EXPECT_EQ(dialog.exec(), QDialog::Rejected);
  EXPECT_EQ(dialog.rejects, 1);
  EXPECT_EQ(m_pDb->m_DIASTATSet, (std::vector<bool>{false, false}));
}

TEST_F(WyDialogRunTest, ARunInsideAPaintEventRejectsAtOnce)
{
  CWyDialog dialog;
  CWyEventHelperInfo::Get()->EnterPaintEvent();
  const int result = dialog.exec();
  CWyEventHelperInfo::Get()->LeavePaintEvent();
  EXPECT_EQ(result, 0);
  EXPECT_EQ(m_pDb->m_DIASTATSet, (std::vector<bool>{false, false}));
  EXPECT_FALSE(CWyEventHelperInfo::Get()->IsPaintEvent());
}

TEST_F(WyDialogRunTest, TheDarkInterfaceShowsTheObjectNameInTheTitle)
{
  m_host.hostAppServices.m_interfaceFlags = 0x200000;
  CWyDialog dialog;
  dialog.setObjectName("DlgTitle");
  dialog.setWindowTitle("Title");
  whenRunning([&dialog] { dialog.accept(); });
  dialog.exec();
  EXPECT_EQ(dialog.windowTitle(), "Title [DlgTitle]");
}

TEST_F(WyDialogRunTest, TheDrawingAreaShowsTheArrowWhileADialogIsShown)
{
  CWyDialog dialog;
  Qt::CursorShape whileShown = Qt::CrossCursor;
  whenRunning([&] {
    whileShown = m_area.cursor().shape();
    dialog.accept();
  });
  dialog.exec();
  EXPECT_EQ(whileShown, Qt::ArrowCursor);
  // Once hidden, the area gets a blank cursor and a private event at the
  // cursor position to set its own again.
  EXPECT_EQ(m_area.cursor().shape(), Qt::BlankCursor);
  QCoreApplication::sendPostedEvents(&m_area);
  ASSERT_EQ(m_area.updates.size(), 1u);
  EXPECT_EQ(m_area.updates[0], QCursor::pos());
  EXPECT_EQ(m_notifier.events, (std::vector<std::string>{"shown", "hidden"}));
}

TEST_F(WyDialogRunTest, AStaticDialogFixesItsSizeOnceShown)
{
  CWyDialog dialog(nullptr, true);
  dialog.resize(220, 140);
  dialog.show();
  QCoreApplication::sendPostedEvents(&dialog);
  EXPECT_EQ(dialog.minimumSize(), QSize(220, 140));
  EXPECT_EQ(dialog.maximumSize(), QSize(220, 140));
}

TEST_F(WyDialogRunTest, SubtitlesAreBoldAndAnEighthLarger)
{
  QLabel first, second, third;
  QFont font = first.font();
  font.setPointSizeF(12.0);
  first.setFont(font);
  CWyDialog::applySubtitleWidgetStyle(&first, &second, &third, static_cast<QWidget*>(nullptr));
  EXPECT_DOUBLE_EQ(second.font().pointSizeF(), 13.5);
  EXPECT_EQ(third.font().weight(), QFont::Bold);
  EXPECT_DOUBLE_EQ(first.font().pointSizeF(), 12.0);
  EXPECT_NE(first.font().weight(), QFont::Bold);
}

TEST(WyAppModalLock, BlocksOtherWindowsWhileItLives)
{
  QWidget other;
  other.show();
  {
    CWyAppModalLock lock;
    EXPECT_TRUE(lock.isLocked());
    ASSERT_NE(QGuiApplication::modalWindow(), nullptr);
    EXPECT_NE(QGuiApplication::modalWindow(), other.windowHandle());
    lock.unlock();
    EXPECT_FALSE(lock.isLocked());
    EXPECT_EQ(QGuiApplication::modalWindow(), nullptr);
  }
  QWidget parent;
  {
    CWyAppModalLock lock(&parent);
    EXPECT_NE(QGuiApplication::modalWindow(), nullptr);
  }
  EXPECT_EQ(QGuiApplication::modalWindow(), nullptr);
}

TEST(WyInputDialog, TakesTheMainWindowAsDefaultParent)
{
  CWyFakeHost host;
  QWidget mainWindow;
  host.mainFrame.m_pMainWindow = &mainWindow;
  host.ShowMainFrame();
  EXPECT_EQ(CWyInputDialog().parentWidget(), &mainWindow);
}
} // namespace
