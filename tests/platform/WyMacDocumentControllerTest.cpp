#include <gtest/gtest.h>

#include <unistd.h>

#include <QtCore/QSettings>
#include <QtWidgets/QWidget>

#include "platform/WyMacDocumentController.h"
#include "support/ScopedSettingsFolder.h"

namespace
{
WyMacDocumentController& controller()
{
  return *WyMacDocumentController::sharedDocumentController();
}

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
  WyMacDocumentControllerNoteNewDocument("/d/a.dwg");
  EXPECT_EQ(WyMacRecentDocuments(), QStringList({"/d/a.dwg", "/d/b.dxf"}));
  EXPECT_TRUE(controller().hasFile("/d/b.dxf"));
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
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(second, QStringList({"/d/b.dwg", "/d/a.dwg"}));
}

TEST(WyRecentDocuments, ThereIsNoSandboxToAccess)
{
  EXPECT_EQ(StartAccessingSecurityScopedResource("/d/a.dwg"), nullptr);
  StopAccessingSecurityScopedResource(nullptr);
  EXPECT_FALSE(IsSecurityScopedBookmarksEnabled());
  SetSecurityScopedBookmarksEnabled(true);
  EXPECT_TRUE(IsSecurityScopedBookmarksEnabled());
  SetSecurityScopedBookmarksEnabled(false);
}

TEST(WyRecentDocuments, FloatingWindowsHideAndComeBack)
{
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

  ShowFloatingWindows(windows);
  EXPECT_TRUE(windows.isEmpty());
  EXPECT_TRUE(tool.isVisible());
  EXPECT_TRUE(onTop.isVisible());
  EXPECT_FALSE(hiddenTool.isVisible());
}

TEST(WyRecentDocuments, OnlyThisProcessComesToTheFront)
{
  EXPECT_EQ(cocoa_processMakeFront(int(::getpid())), 0);
  EXPECT_EQ(cocoa_processMakeFront(int(::getppid())), -600);
}
} // namespace
