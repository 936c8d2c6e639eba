/*
 * Opens CWyMessageBox in its various ways and checks the buttons, answers, beeps, cursor and
 * pictures. A modal call blocks in an event loop of its own, so a test first queues an action with
 * onBox; the action runs inside that loop, looks at the box and closes it, and only then does the
 * call return. The fixture makes a document active in the fake host, which gives the box a command
 * line, a drawing area and a notifier to work with. The case without a GUI runs in a child process
 * and hands its verdict back as the exit code.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "commands/WyUserIO.h"
#include "host/FakeDocument.h"
#include "host/FakeHost.h"
#include "host/FakeInputPointManager.h"
#include "host/FakeUserIO.h"
#include "views/ui/WyMessageBox.h"

namespace
{
// Runs the action on the box once it runs modally.
void onBox(const std::function<void(CWyMessageBox&)>& action)
{
  // The timer fires only once an event loop runs, which is the one of the box, so onBox has to be
  // called before the blocking call. The action is captured by value because onBox has returned by
  // then.
  QTimer::singleShot(0, [action] {
    auto* pBox = qobject_cast<CWyMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(pBox, nullptr);
    action(*pBox);
  });
}

// Plays both parts: it is the input point manager the document hands out and also the notifier
// that manager points to. The calls are kept in order, so a test can check the sequence as well as
// the number.
class Notifier : public CWyModalBoxNotifier, public CWyFakeInputPointManager
{
public:
  Notifier() { m_pNotifier = this; }
  void OnModalBoxShown() override { events.push_back("shown"); }
  void OnModalBoxHidden() override { events.push_back("hidden"); }
  std::vector<std::string> events;
};

class WyMessageBoxTest : public ::testing::Test
{
protected:
  // The document gets its parts before it is activated, so it is complete by the time the host
  // names it as the active one.
  WyMessageBoxTest()
  {
    m_document.m_pUserIO = &m_userIO;
    m_document.m_pWidget = &m_area;
    m_document.m_pInputPointManager = &m_notifier;
    // A shape other than the arrow, so that a swap to the arrow can be seen.
    m_area.setCursor(Qt::CrossCursor);
    m_host.documents.AddDocument(&m_document);
    m_host.documents.Activate(&m_document);
  }

  // Declared first, so it exists before the document registers with it and is destroyed last.
  CWyFakeHost m_host;
  CWyFakeUserIO m_userIO;
  CWyFakeDocument m_document;
  QWidget m_area;
  Notifier m_notifier;
};

// In automated-test mode without a GUI no box is shown. The mode is read
// once per process, so each case runs in a child started with it.
TEST_F(WyMessageBoxTest, WithoutAGuiTheTextGoesToTheCommandLine)
{
  ::testing::FLAGS_gtest_death_test_style = "threadsafe";
  // A failed EXPECT in the child would not reach the parent, so all checks are folded into one
  // exit code. Each call answers its default button: NoButton for the warning, No for the question
  // and Cancel for exec. Texts are written as title, colon, line break and text; three are
  // expected, so the later show adds none. The wait ends after 2000 ms, so a box that stays open
  // fails instead of hanging.
  EXPECT_EXIT(
    {
      setenv("WY_NORTANE_ATF_INSTANCE_ID", "1", 1);
      unsetenv("WY_NORTANE_ATF_GUI_TEST");
      const QMessageBox::StandardButton warned =
        CWyMessageBox::warning(nullptr, "Title", "Text", QMessageBox::Ok, QMessageBox::NoButton);
      const QMessageBox::StandardButton asked =
        CWyMessageBox::question(nullptr, "Q", "Sure?", QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
      CWyMessageBox box(QMessageBox::Information, "Box", "Shown", QMessageBox::Ok | QMessageBox::Cancel);
      box.setDefaultButton(QMessageBox::Cancel);
      const int executed = box.exec();
      // A box shown without exec closes by itself.
      box.show();
      QElapsedTimer waited;
      waited.start();
      while (box.isVisible() && waited.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      const std::vector<CWyString>& written = m_host.services.m_written;
      const bool ok = warned == QMessageBox::NoButton && asked == QMessageBox::No &&
                      executed == QMessageBox::Cancel && !box.isVisible() && written.size() == 3 &&
                      QString(written[0]) == "Title:\nText" && QString(written[1]) == "Q:\nSure?" &&
                      QString(written[2]) == "Box:\nShown" && CWyMessageBox::beepCount() == 0;
      std::exit(ok ? 0 : 1);
    },
    ::testing::ExitedWithCode(0), "");
}

TEST_F(WyMessageBoxTest, ADefaultOutsideTheButtonsJoinsThem)
{
  QList<QMessageBox::StandardButton> buttons;
  bool cancelIsDefault = false;
  // Capturing by reference works because question does not return before the action has closed the
  // box.
  onBox([&](CWyMessageBox& box) {
    for (QAbstractButton* pButton : box.buttons())
      buttons << box.standardButton(pButton);
    cancelIsDefault = box.defaultButton() == box.button(QMessageBox::Cancel);
    // Clicks a button other than the default, so the answer is shown to come from the click.
    box.button(QMessageBox::No)->click();
  });
  EXPECT_EQ(CWyMessageBox::question(nullptr, "t", "x", QMessageBox::Yes | QMessageBox::No, QMessageBox::Cancel),
            QMessageBox::No);
  EXPECT_EQ(buttons.size(), 3);
  EXPECT_TRUE(buttons.contains(QMessageBox::Cancel));
  EXPECT_TRUE(cancelIsDefault);
}

// With NoButton as the default, Yes is chosen from Yes and No, and Ok from Ok and Cancel. A
// default that is given, such as No, is kept.
TEST_F(WyMessageBoxTest, TheFirstAcceptingButtonIsTheDefault)
{
  const struct
  {
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton;
    QMessageBox::StandardButton expected;
  } cases[] = {
    {QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton, QMessageBox::Yes},
    {QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::NoButton, QMessageBox::Ok},
    {QMessageBox::Yes | QMessageBox::No, QMessageBox::No, QMessageBox::No},
  };
  for (const auto& c : cases)
  {
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    // Stays "unset" for the case with Ok and Cancel, which has no such button to name.
    QString noName = "unset";
    onBox([&](CWyMessageBox& box) {
      defaultButton = box.standardButton(box.defaultButton());
      if (QAbstractButton* pNo = box.button(QMessageBox::No))
        noName = pNo->objectName();
      // The box has to be closed in either case, or the call below would never return.
      if (box.defaultButton())
        box.defaultButton()->click();
      else
        box.done(-1);
    });
    EXPECT_EQ(CWyMessageBox::information(nullptr, "t", "x", c.buttons, c.defaultButton), c.expected);
    EXPECT_EQ(defaultButton, c.expected);
    // Buttons added one by one get no name.
    EXPECT_NE(noName, "nobtn");
  }
}

TEST_F(WyMessageBoxTest, ClosingWithoutAButtonAnswersCancel)
{
  // Ends the box with no button clicked. The answer is Cancel although only Yes and No were
  // offered, so callers must be ready for it.
  onBox([](CWyMessageBox& box) { box.done(-1); });
  EXPECT_EQ(CWyMessageBox::critical(nullptr, "t", "x", QMessageBox::Yes | QMessageBox::No), QMessageBox::Cancel);
}

TEST_F(WyMessageBoxTest, TheNoButtonOfAFilledBoxIsNamed)
{
  // Here the buttons go to the constructor, which names the No button; the static calls tested
  // above leave it without that name.
  CWyMessageBox box(QMessageBox::Question, "t", "x", QMessageBox::Yes | QMessageBox::No);
  EXPECT_EQ(box.button(QMessageBox::No)->objectName(), "nobtn");
  // With this attribute off, closing the box as the last window does not end the application.
  EXPECT_FALSE(box.testAttribute(Qt::WA_QuitOnClose));
  EXPECT_FALSE(box.isSizeGripEnabled());
  CWyMessageBox chosen(nullptr);
  chosen.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
  EXPECT_EQ(chosen.defaultButton(), chosen.button(QMessageBox::Cancel));
}

// Information, Warning and Critical beep once each; a question does not, and neither does a box
// without an icon.
TEST_F(WyMessageBoxTest, OnlyQuestionsAreSilent)
{
  const struct
  {
    QMessageBox::Icon icon;
    int beeps;
  } cases[] = {{QMessageBox::Question, 0}, {QMessageBox::Information, 1}, {QMessageBox::Warning, 1},
               {QMessageBox::Critical, 1}, {QMessageBox::NoIcon, 0}};
  for (const auto& c : cases)
  {
    // The counter runs on through the whole process, so only the difference counts.
    const int before = CWyMessageBox::beepCount();
    onBox([](CWyMessageBox& box) { box.done(-1); });
    CWyMessageBox::showMessageBox(c.icon, "t", "x", QMessageBox::Ok, QMessageBox::NoButton, nullptr);
    EXPECT_EQ(CWyMessageBox::beepCount() - before, c.beeps) << c.icon;
  }
}

// In state 3 the area shows the arrow while the box is open, gets its cross back, and the notifier
// hears "shown" and then "hidden". In state 0 the cursor stays and the notifier hears nothing.
TEST_F(WyMessageBoxTest, InAModalStateTheDrawingAreaShowsTheArrow)
{
  for (const OdUInt16 state : {OdUInt16(0), OdUInt16(3)})
  {
    m_host.documents.m_modalState = state;
    m_notifier.events.clear();
    Qt::CursorShape whileShown = Qt::BlankCursor;
    onBox([&](CWyMessageBox& box) {
      // Has to be read while the box is open, since the old cursor is back when the call returns.
      whileShown = m_area.cursor().shape();
      box.done(-1);
    });
    CWyMessageBox::information(nullptr, "t", "x");
    EXPECT_EQ(whileShown, state ? Qt::ArrowCursor : Qt::CrossCursor);
    EXPECT_EQ(m_area.cursor().shape(), Qt::CrossCursor);
    const std::vector<std::string> expected =
      state ? std::vector<std::string>{"shown", "hidden"} : std::vector<std::string>{};
    EXPECT_EQ(m_notifier.events, expected);
  }
}

TEST(WyMessageBoxPictures, DarkPicturePaths)
{
  const struct
  {
    QMessageBox::Icon icon;
    const char* path;
  } cases[] = {
    {QMessageBox::Information, ":/images/svg_icons/dark/messageBox/info.svg"},
    {QMessageBox::Warning, ":/images/svg_icons/dark/messageBox/warning.svg"},
    {QMessageBox::Critical, ":/images/svg_icons/dark/messageBox/critical.svg"},
    {QMessageBox::Question, ":/images/svg_icons/dark/messageBox/question.svg"},
    {QMessageBox::NoIcon, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(getdarkIconResourcePath(c.icon), c.path) << c.icon;
}

// The disc the test resources hold under the dark information picture:
// radius 12 about the centre of 32 x 32 pixels (oracles/disc_png.py).
bool inDisc(int x, int y)
{
  // Measured from the middle of the pixel and compared squared, 12 * 12 = 144. In row 15, column 4
  // gives 132.25 + 0.25 = 132.5 and is inside; column 3 gives 156.5 and is outside.
  const double dx = x + 0.5 - 16.0, dy = y + 0.5 - 16.0;
  return dx * dx + dy * dy <= 144.0;
}

TEST_F(WyMessageBoxTest, TheDarkInterfaceShowsTheDarkPicture)
{
  m_host.hostAppServices.m_interfaceFlags = 0x200000;
  QImage shown;
  bool noIconPixmapIsNull = false;
  onBox([&](CWyMessageBox& box) {
    const QLabel* pIcon = box.findChild<QLabel*>("qt_msgboxex_icon_label");
    ASSERT_NE(pIcon, nullptr);
    shown = QImage(pIcon->size(), QImage::Format_ARGB32_Premultiplied);
    shown.fill(Qt::transparent);
    // Draws without the window background, so that what lies outside the picture stays
    // transparent. The cast is needed because render is not const.
    const_cast<QLabel*>(pIcon)->render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
    box.done(-1);
  });
  CWyMessageBox::information(nullptr, "t", "x");
  onBox([&](CWyMessageBox& box) {
    noIconPixmapIsNull = box.iconPixmap().isNull();
    box.done(-1);
  });
  CWyMessageBox::showMessageBox(QMessageBox::NoIcon, "t", "x", QMessageBox::Ok, QMessageBox::NoButton, nullptr);
  EXPECT_TRUE(noIconPixmapIsNull);

  // Find where the label put the picture: the first inked row and column.
  ASSERT_FALSE(shown.isNull());
  // Starts past the far edges, so the first inked pixel found lowers both values.
  int left = shown.width(), top = shown.height();
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x)
      if (qAlpha(shown.pixel(x, y)) != 0)
      {
        left = std::min(left, x);
        top = std::min(top, y);
      }
  // The disc's first inked column and row are 4 (x + 0.5 = 4.5 is 11.5 from
  // the centre).
  const int ox = left - 4, oy = top - 4;
  int wrong = 0, inked = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x)
    {
      const bool expected = x - ox >= 0 && x - ox < 32 && y - oy >= 0 && y - oy < 32 && inDisc(x - ox, y - oy);
      const QRgb pixel = shown.pixel(x, y);
      inked += expected;
      // Inside the disc a pixel must be opaque and have exactly this colour; outside it must not
      // be fully opaque. Counting the misses gives one failure instead of one for each pixel.
      if (expected != (qAlpha(pixel) == 255) || (expected && pixel != qRgb(30, 144, 255)))
        ++wrong;
    }
  // Counts the disc pixels that lie within the label's image, so a picture cut off at its edge
  // would give fewer.
  EXPECT_EQ(inked, 448);
  EXPECT_EQ(wrong, 0);
}
} // namespace
