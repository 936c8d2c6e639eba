/*
 * Checks the recent-documents controller, the free functions around it and the Open Recent submenu
 * built from its list. Noted paths are filtered, put at the front of one shared list and kept in
 * the application's settings; the submenu reads that list when it is about to show and sends a
 * chosen path to the host's documents. Because the controller is shared by the whole process, the
 * fixtures use a scoped settings folder and clear the list after each case. The menu cases add a
 * fake host and a real menu bar.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QSettings>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QWidget>

#include "host/FakeHost.h"
#include "platform/WyMacDocumentController.h"
#include "support/ScopedSettingsFolder.h"

namespace
{
WyMacDocumentController& controller()
{
  return *WyMacDocumentController::sharedDocumentController();
}

// The settings folder is a member, so it outlives TearDown: the list is cleared while the scoped
// settings are still in place. A fatal failure in SetUp keeps the test body from running on other
// settings.
class WyRecentDocumentsTest : public ::testing::Test
{
protected:
  void SetUp() override { ASSERT_TRUE(m_settings.isValid()); }
  void TearDown() override { controller().clearRecentDocuments(); }

  const ScopedSettingsFolder m_settings;
};

TEST(WyRecentDocuments, OnlyDrawingsOutsideApplicationSupportMayBeListed)
{
  struct Case
  {
    const char* path;
    bool accepted;
  };
  // The last extension decides, in any letter case: "a.DwT" passes, "a.dwg.bak" fails, and "dwg"
  // without a dot has no extension at all. A drawing below Library/Application Support is refused
  // in spite of its extension.
  const Case cases[] = {
    {"/home/user/drawings/plan.dwg", true}, // the home folder is welcome here
    {"/srv/share/PLAN.DWG", true},
    {"/srv/share/a.dxf", true},
    {"/srv/share/a.DwT", true},
    {"/srv/share/a.dwf", false},
    {"/srv/share/a.dwg.bak", false},
    {"/srv/share/dwg", false},
    {"/srv/share/a", false},
    {"/Users/u/Library/Application Support/app/a.dwg", false},
    {"/x/Library/Application Support", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(canBeRecentDocument(c.path), c.accepted) << c.path;
}

TEST_F(WyRecentDocumentsTest, NotedDrawingsComeFirstOnceEach)
{
  WyMacDocumentControllerNoteNewDocument("/d/a.dwg");
  WyMacDocumentControllerNoteNewDocument("/d/b.dxf");
  WyMacDocumentControllerNoteNewDocument("/d/picture.png");
  WyMacDocumentControllerNoteNewDocument("/d/Library/Application Support/c.dwg");
  // Noting a listed path again moves it instead of adding it: the list goes from b, a to a, b. The
  // picture and the Application Support drawing noted in between leave no trace.
  WyMacDocumentControllerNoteNewDocument("/d/a.dwg");
  EXPECT_EQ(WyMacRecentDocuments(), QStringList({"/d/a.dwg", "/d/b.dxf"}));
  EXPECT_TRUE(controller().hasFile("/d/b.dxf"));
  // Paths are compared with their letter case, unlike the extensions.
  EXPECT_FALSE(controller().hasFile("/d/B.dxf"));
  // The list lives in the application's settings.
  EXPECT_EQ(QSettings().value("recentdocuments/files").toStringList(),
            QStringList({"/d/a.dwg", "/d/b.dxf"}));

  controller().clearRecentDocuments();
  EXPECT_TRUE(WyMacRecentDocuments().isEmpty());
  EXPECT_FALSE(controller().hasFile("/d/b.dxf"));
}

TEST_F(WyRecentDocumentsTest, TheListKeepsTheNewestTen)
{
  QStringList expected;
  for (int i = 0; i < 12; ++i)
  {
    const QString path = QString("/d/%1.dwg").arg(i);
    WyMacDocumentControllerNoteNewDocument(path);
    expected.prepend(path);
  }
  // Twelve notes put 11.dwg first; the cut at ten keeps 11 down to 2 and drops 1 and 0, the
  // oldest.
  EXPECT_EQ(WyMacDocumentController::kMaxRecentDocuments, 10);
  EXPECT_EQ(controller().urlsForRecentDocuments(), expected.mid(0, 10));
}

TEST_F(WyRecentDocumentsTest, TheRecentDocumentsAreOneListRefilledByEachCall)
{
  // Entries that others stored are filtered as they are read.
  QSettings().setValue("recentdocuments/files", QStringList({"/d/a.dwg", "/d/notes.txt"}));
  QStringList& first = WyMacRecentDocuments();
  EXPECT_EQ(first, QStringList({"/d/a.dwg"}));
  WyMacDocumentControllerNoteNewDocument("/d/b.dwg");
  QStringList& second = WyMacRecentDocuments();
  // The function returns a reference to one list that is refilled, so a caller that needs the
  // earlier contents has to copy them before the next call.
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(second, QStringList({"/d/b.dwg", "/d/a.dwg"}));
}

TEST(WyRecentDocuments, ThereIsNoSandboxToAccess)
{
  EXPECT_EQ(StartAccessingSecurityScopedResource("/d/a.dwg"), nullptr);
  StopAccessingSecurityScopedResource(nullptr);
  EXPECT_FALSE(IsSecurityScopedBookmarksEnabled());
  // The flag outlives the case, so it is set back to false at the end for the cases that follow.
  SetSecurityScopedBookmarksEnabled(true);
  EXPECT_TRUE(IsSecurityScopedBookmarksEnabled());
  SetSecurityScopedBookmarksEnabled(false);
}

TEST(WyRecentDocuments, FloatingWindowsHideAndComeBack)
{
  // A window counts as floating through either the tool type or the stay-on-top hint. hiddenTool
  // is never shown: it must stay out of the list, or restoring would bring up a window the user
  // had not opened.
  QWidget main, tool(nullptr, Qt::Tool), onTop(nullptr, Qt::WindowStaysOnTopHint),
    hiddenTool(nullptr, Qt::Tool);
  main.show();
  tool.show();
  onTop.show();

  QList<QWidget*> windows = HideFloatingWindows();
  EXPECT_EQ(windows.size(), 2);
  EXPECT_TRUE(windows.contains(&tool));
  EXPECT_TRUE(windows.contains(&onTop));
  EXPECT_FALSE(tool.isVisible());
  EXPECT_FALSE(onTop.isVisible());
  EXPECT_TRUE(main.isVisible());

  // Showing the windows also empties the caller's list, so the same list cannot restore them
  // twice.
  ShowFloatingWindows(windows);
  EXPECT_TRUE(windows.isEmpty());
  EXPECT_TRUE(tool.isVisible());
  EXPECT_TRUE(onTop.isVisible());
  EXPECT_FALSE(hiddenTool.isVisible());
}

TEST(WyRecentDocuments, OnlyThisProcessComesToTheFront)
{
  EXPECT_EQ(cocoa_processMakeFront(int(::getpid())), 0);
  // The parent stands for a process other than this one and is refused with -600.
  EXPECT_EQ(cocoa_processMakeFront(int(::getppid())), -600);
}

// A main window whose menu bar has the application menu first and the File
// menu second, as the application builds them.
class WyOpenRecentMenuTest : public WyRecentDocumentsTest
{
protected:
  // The menus are added before the host shows its main frame. File has to be the second menu,
  // since the update finds it by its place and not by its title.
  void SetUp() override
  {
    WyRecentDocumentsTest::SetUp();
    m_window.menuBar()->addMenu(QStringLiteral("App"));
    m_pFile = m_window.menuBar()->addMenu(QStringLiteral("File"));
    m_host.mainFrame.m_pMainWindow = &m_window;
    m_host.ShowMainFrame();
  }

  QStringList fileTitles() const
  {
    QStringList titles;
    for (const QAction* pAction : m_pFile->actions())
      titles << pAction->text();
    return titles;
  }

  // The update puts its item at index 2, so this is valid only once the File menu has at least
  // three actions.
  QMenu* openRecent() const { return m_pFile->actions().value(2)->menu(); }

  CWyFakeHost m_host;
  QMainWindow m_window;
  QMenu* m_pFile = nullptr;
};

TEST_F(WyOpenRecentMenuTest, TheItemSitsThirdInTheFileMenuOnce)
{
  for (const char* title : {"New", "Open", "Save"})
    m_pFile->addAction(title);
  WyDocumentControllerUpdateRecentFiles();
  EXPECT_EQ(fileTitles(), (QStringList{"New", "Open", "Open Recent", "Save"}));
  // The new first action pushes Open Recent from index 2 to index 3. The next update moves the
  // existing item back to index 2, which leaves it before "Open", and adds no second one.
  m_pFile->insertAction(m_pFile->actions().front(), new QAction("Close", m_pFile));
  WyDocumentControllerUpdateRecentFiles();
  EXPECT_EQ(fileTitles(), (QStringList{"Close", "New", "Open Recent", "Open", "Save"}));
}

TEST_F(WyOpenRecentMenuTest, TheSubmenuListsTheDrawingsThenClearsAndOpensThem)
{
  m_pFile->addAction("New");
  m_pFile->addAction("Open");
  WyDocumentControllerUpdateRecentFiles();
  ASSERT_NE(openRecent(), nullptr);
  // The submenu is filled on this signal, so emitting it stands for the user opening the menu.
  // With no drawings only the clearing item is there.
  emit openRecent()->aboutToShow();
  ASSERT_EQ(openRecent()->actions().size(), 1);
  EXPECT_EQ(openRecent()->actions()[0]->text(), "Clear Menu");

  controller().noteNewRecentDocumentURL("/srv/a.dxf");
  controller().noteNewRecentDocumentURL("/srv/b.dwg");
  emit openRecent()->aboutToShow();
  QStringList titles;
  for (const QAction* pAction : openRecent()->actions())
    titles << pAction->text();
  EXPECT_EQ(titles, (QStringList{"/srv/b.dwg", "/srv/a.dxf", "Clear Menu"}));

  // The newest drawing is on top, so index 1 is the older /srv/a.dxf; this shows that an action
  // opens its own path and not simply the first one.
  openRecent()->actions()[1]->trigger();
  ASSERT_EQ(m_host.documents.m_opened.size(), 1u);
  const auto& opened = m_host.documents.m_opened[0];
  EXPECT_EQ(QString(opened.fileName), "/srv/a.dxf");
  EXPECT_EQ(opened.arg2, 0);
  EXPECT_EQ(opened.options.m_nFlags, 0x20u);
  EXPECT_EQ(opened.options.m_nArg2, 0u);
  EXPECT_EQ(opened.options.m_nArg3, 0xFFFFFFFFu);
  EXPECT_FALSE(opened.options.m_bArg4);
  EXPECT_TRUE(opened.password.isEmpty());

  // The clearing item comes after the drawings, whatever their number, and empties the
  // controller's list itself.
  openRecent()->actions().back()->trigger();
  EXPECT_TRUE(controller().urlsForRecentDocuments().isEmpty());
}

TEST_F(WyOpenRecentMenuTest, AFileMenuNotYetFilledIsTriedAgain)
{
  m_pFile->addAction("New");
  // With one action there is no third place yet, so the menu is left as it is and the attempt is
  // repeated later.
  WyDocumentControllerUpdateRecentFiles();
  EXPECT_EQ(fileTitles(), QStringList{"New"});
  m_pFile->addAction("Open");
  QElapsedTimer waited;
  waited.start();
  // The repeat comes through the event loop, which has to be run here. The loop ends as soon as a
  // third title appears; the 5000 ms limit turns a missing repeat into a failed check instead of a
  // hang.
  while (fileTitles().size() < 3 && waited.elapsed() < 5000)
    QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  EXPECT_EQ(fileTitles(), (QStringList{"New", "Open", "Open Recent"}));
}

TEST_F(WyOpenRecentMenuTest, FileMenuItemsNamingARecentDrawingOpenIt)
{
  controller().noteNewRecentDocumentURL("/srv/plan.dwg");
  // Spaces around the title are ignored when it is compared with the listed paths.
  QAction* pListed = m_pFile->addAction(" /srv/plan.dwg ");
  QAction* pOther = m_pFile->addAction("/srv/other.dwg");
  WyDocumentControllerUpdateRecentFilesActions();
  QElapsedTimer waited;
  waited.start();
  // Connecting the actions changes nothing visible that could be polled, so the full 700 ms are
  // waited out before the actions are triggered.
  while (waited.elapsed() < 700)
    QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  // A path that is not in the recent list opens nothing, although it looks like a drawing; this
  // also shows that the later single opening comes from pListed.
  pOther->trigger();
  EXPECT_TRUE(m_host.documents.m_opened.empty());
  pListed->trigger();
  ASSERT_EQ(m_host.documents.m_opened.size(), 1u);
  EXPECT_EQ(QString(m_host.documents.m_opened[0].fileName), "/srv/plan.dwg");
}
} // namespace
