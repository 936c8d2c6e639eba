/*
 * Exercises the spinner dialog's choice of parent, size, window flags, progress, cancelling and
 * staged first paints. The fixture's fake host supplies the main window the dialog takes as its
 * parent, so a test that wants one calls showMainWindow before makeDialog; otherwise the dialog
 * stands alone at its fixed size. Expected sizes over a parent come from the oracle's table, and
 * painting is judged on images from render, where each call counts as one paint.
 */
#include <memory>

#include <gtest/gtest.h>
#include <QtWidgets/QApplication>

#include "core/WyString.h"
#include "host/FakeHost.h"
#include "services/widgets/WySpinnerDialog.h"
#include "SpinnerOracle.h"
#include "SpinnerRendering.h"

using WyProgressorUtils::SpinnerDialog;
using namespace spinner_test;

namespace
{
// Without a counter the dialog gets an empty function, which stands for no cancel at all. The
// lambda keeps the raw pointer, so the counter has to be declared before the dialog and outlive
// it.
std::unique_ptr<SpinnerDialog> makeDialog(int* pCancels = nullptr, const CWyString& text = CWyString())
{
  std::function<void()> cancel;
  if (pCancels)
    cancel = [pCancels] { ++*pCancels; };
  return SpinnerDialog::Create(text, cancel);
}

class SpinnerDialogTest : public ::testing::Test
{
protected:
  // A main window of the given size at (200, 100).
  void showMainWindow(int width, int height)
  {
    m_mainWindow.setGeometry(200, 100, width, height);
    m_host.mainFrame.m_pMainWindow = &m_mainWindow;
    m_host.ShowMainFrame();
  }

  CWyFakeHost m_host;
  QWidget m_mainWindow;
};
} // namespace

TEST_F(SpinnerDialogTest, SizedAndCentredOverTheMainWindow)
{
  for (const SpinnerDialogCase& c : spinnerDialogCases())
  {
    showMainWindow(c.parentWidth, c.parentHeight);
    const auto pDialog = makeDialog();
    EXPECT_EQ(pDialog->parentWidget(), &m_mainWindow);
    // The window's own offset is added to half the spare room. With a parent 400 wide and a dialog
    // 150 wide, x is 200 + 250 / 2 = 325; integer division drops the half pixel of an odd
    // difference.
    const QPoint centred(200 + (c.parentWidth - c.width) / 2, 100 + (c.parentHeight - c.height) / 2);
    EXPECT_EQ(pDialog->geometry(), QRect(centred, QSize(c.width, c.height)))
      << c.parentWidth << " x " << c.parentHeight;
  }
}

TEST_F(SpinnerDialogTest, WithoutParentFixedAt150)
{
  const auto pDialog = makeDialog();
  EXPECT_EQ(pDialog->parentWidget(), nullptr);
  EXPECT_EQ(pDialog->minimumSize(), QSize(150, 150));
  EXPECT_EQ(pDialog->maximumSize(), QSize(150, 150));
}

TEST_F(SpinnerDialogTest, TheProfileCanKeepTheStandardSizeOverAParent)
{
  // Smaller than 150 in both directions, so a size fitted to this window could not be mistaken for
  // the fixed one.
  showMainWindow(120, 110);
  m_host.profiles.profile.sizes.m_bStandardSpinnerSize = true;
  const auto pDialog = makeDialog();
  EXPECT_EQ(pDialog->parentWidget(), &m_mainWindow);
  EXPECT_EQ(pDialog->minimumSize(), QSize(150, 150));
  EXPECT_EQ(pDialog->maximumSize(), QSize(150, 150));
}

TEST_F(SpinnerDialogTest, ActiveModalWidgetComesBeforeTheMainWindow)
{
  showMainWindow(300, 200);
  QWidget modal;
  modal.setWindowModality(Qt::ApplicationModal);
  modal.resize(124, 124);
  modal.show();
  // If the modal widget were not active, the checks below would only test the main window again,
  // so the test stops here.
  ASSERT_EQ(QApplication::activeModalWidget(), &modal);
  // Declared after its parent and so destroyed first, which takes it off the parent's child list
  // before the parent deletes its children.
  const auto pDialog = makeDialog();
  EXPECT_EQ(pDialog->parentWidget(), &modal);
  EXPECT_EQ(pDialog->size(), QSize(124, 103));
  modal.hide();
}

TEST_F(SpinnerDialogTest, FramelessModalTranslucent)
{
  const auto pDialog = makeDialog();
  EXPECT_TRUE(pDialog->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(pDialog->isModal());
  EXPECT_TRUE(pDialog->testAttribute(Qt::WA_TranslucentBackground));
  EXPECT_TRUE(pDialog->IsStaticDialog());
}

TEST_F(SpinnerDialogTest, ProgressGoesToTheSpinner)
{
  const auto pDialog = makeDialog();
  EXPECT_EQ(pDialog->GetProgress(), -1.0);
  pDialog->SetProgress(42.9);
  EXPECT_EQ(pDialog->GetProgress(), 42.9);
  // 150 lies outside 0 to 100, so it clears the 42.9 set before instead of being clamped to 100.
  pDialog->SetProgress(150);
  EXPECT_EQ(pDialog->GetProgress(), -1.0);
}

TEST_F(SpinnerDialogTest, RejectCancelsOnceAndKeepsTheDialogOpen)
{
  int cancels = 0;
  const auto pDialog = makeDialog(&cancels);
  pDialog->show();
  pDialog->reject();
  pDialog->reject();
  EXPECT_EQ(cancels, 1);
  EXPECT_TRUE(pDialog->isVisible());
  // Rejecting left the dialog visible, so it is hidden by hand.
  pDialog->hide();
}

TEST_F(SpinnerDialogTest, InvisibleForTwoPaintsThenPanelAndSpinner)
{
  int cancels = 0;
  const auto pDialog = makeDialog(&cancels, CWyString(QString("Loading")));
  pDialog->SetProgress(42.9);
  // Far above the ring, whose top is at 65.5 - 37.5 = 28, so this pixel shows the panel alone.
  const QPoint panel(75, 5);
  const double cx = 74.5;
  const double cy = 65.5;
  // A radius of 200 takes in the whole 150 pixel dialog. An extra render before or inside this
  // loop would shift which paint the later checks see.
  for (int paint = 0; paint < 2; ++paint)
    EXPECT_EQ(inkInRing(render(*pDialog), cx, cy, 0, 200), 0) << paint;

  // The third paint shows the panel; the spinner is shown by then and
  // painted with the next.
  EXPECT_TRUE(nearColor(render(*pDialog).pixelColor(panel), QColor(207, 207, 207, 191)));
  const QImage shown = render(*pDialog);
  EXPECT_EQ(qAlpha(shown.pixel(0, 0)), 0);  // the rounded corner
  // Twelve o'clock on the ring, pixel (74, 28), where the progress arc starts.
  EXPECT_EQ(shown.pixelColor(int(cx), int(cy - 37.5)), QColor(30, 32, 35));
  EXPECT_TRUE(saveArtifact(shown, "spinner_dialog", QColor(51, 53, 56)));
}
