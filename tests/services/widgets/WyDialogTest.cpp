#include <gtest/gtest.h>

#include <QtWidgets/QShortcut>
#include <QtWidgets/QWidget>

#include "host/FakeHost.h"
#include "services/widgets/WyDialog.h"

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
} // namespace
