/*
 * Paints the spinner widget into images and compares them with reference drawings made here from
 * the oracle's layout. Comparisons are limited to ring-shaped zones around the spinner's centre,
 * which separates the percentage text, the rotating arc, the progress ring and the label from one
 * another. Cancelling is tested by sending mouse presses or calling Reject and counting the
 * callbacks, while the cross and the veil are read from single pixels. The fixture parks the
 * cursor off the widget before each test, because a cursor over the cross would change its colour.
 */
#include <cmath>
#include <memory>

#include <gtest/gtest.h>
#include <QtGui/QCursor>
#include <QtGui/QFont>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>

#include "core/WyString.h"
#include "services/widgets/WySpinnerWidget.h"
#include "SpinnerOracle.h"
#include "SpinnerRendering.h"

using WyProgressorUtils::GetCrossRect;
using WyProgressorUtils::SpinnerWidget;
using namespace spinner_test;

namespace
{
// The layout the oracle computed, read before the tests run.
const SpinnerLayout kLayout = spinnerLayout();
// The constants below copy from kLayout during start-up, in order of definition within this file,
// so they have to stay below it.
const int kSpinnerWidgetSize = kLayout.widgetSize;
const double kRingCentreX = kLayout.ringCentreX;
const double kRingCentreY = kLayout.ringCentreY;
const double kRingRadius = kLayout.ringRadius;
// Both boxes hold x, y, width and height, in the order QRect takes them.
const int* const kTextBox = kLayout.textBox;
const int* const kLabelBox = kLayout.labelBox;

// The colour roles a light spinner uses, and the dark spinner's inversion.
const QColor kForeground(30, 32, 35);
// The cross takes this colour under the cursor and after a cancel.
const QColor kHighlight(100, 100, 100);
// Each channel is 255 minus the light one: 255 - 30 = 225, 255 - 32 = 223, 255 - 35 = 220.
const QColor kDarkForeground(225, 223, 220);
// For the 150 pixel widget this is (132, 18), the middle of the 12 pixel cross that starts at
// (126, 12).
const QPoint kCrossCentre(kSpinnerWidgetSize - 18, 18);

// The percentage ring is 1.5 pixels either side of its radius; the rotating
// arc keeps within 34 pixels of the centre and the text within 18.
const double kRingInner = kRingRadius - 2.5;
// The band is wider than the 3 pixel stroke on both sides, so the blended edge pixels are compared
// as well.
const double kRingOuter = kRingRadius + 3.5;
const double kTextRadius = 18;

// Null is passed as the parent, so these spinners are standalone and have the fixed size. A
// counter passed in must outlive the spinner, since the callback writes through the pointer.
std::unique_ptr<SpinnerWidget> makeSpinner(int* pCancels = nullptr, const CWyString& text = CWyString(),
                                           bool dark = false, bool dim = false)
{
  std::function<void()> cancel;
  if (pCancels)
    cancel = [pCancels] { ++*pCancels; };
  return SpinnerWidget::Create(text, cancel, nullptr, dark, dim);
}

QFont fontOfPixels(int pixels)
{
  // A pixel size, unlike a point size, does not change with the screen's resolution, so widget and
  // reference text can match exactly.
  QFont font = QApplication::font();
  font.setPixelSize(pixels);
  return font;
}

// Draws the percentage as the widget is expected to, centred in the oracle's text box. Only the
// pen's colour matters for text; its width has no effect on the glyphs.
QImage referenceText(const QString& text)
{
  return draw(QSize(kSpinnerWidgetSize, kSpinnerWidgetSize), [&text](QPainter& painter) {
    painter.setPen(QPen(kForeground, 3, Qt::SolidLine, Qt::RoundCap));
    painter.setFont(fontOfPixels(16));
    painter.drawText(QRect(kTextBox[0], kTextBox[1], kTextBox[2], kTextBox[3]), Qt::AlignCenter, text);
  });
}

// The span is in sixteenths of a degree, the unit of QPainter::drawArc, and a negative span runs
// clockwise.
QImage referenceRing(int span16)
{
  return draw(QSize(kSpinnerWidgetSize, kSpinnerWidgetSize), [span16](QPainter& painter) {
    painter.setPen(QPen(kForeground, 3, Qt::SolidLine, Qt::RoundCap));
    // drawArc takes the square around the circle, and the pen straddles that circle by 1.5 pixels
    // to each side.
    const QRectF box(kRingCentreX - kRingRadius, kRingCentreY - kRingRadius, 2 * kRingRadius, 2 * kRingRadius);
    // The start angle is 90 x 16 = 1440 sixteenths, which is twelve o'clock.
    painter.drawArc(box, 90 * 16, span16);
  });
}

// Whether any pixel within a pixel and a half of the point on the ring at
// the angle (degrees, counter-clockwise from 3 o'clock) has ink.
bool ringInkAt(const QImage& image, double degrees)
{
  const double a = degrees * M_PI / 180;
  const double x = kRingCentreX + kRingRadius * std::cos(a);
  // Subtracted because y grows downwards in an image while the angle runs counter-clockwise.
  const double y = kRingCentreY - kRingRadius * std::sin(a);
  for (int py = int(y) - 1; py <= int(y) + 1; ++py)
    for (int px = int(x) - 1; px <= int(x) + 1; ++px)
      if (qAlpha(image.pixel(px, py)) != 0)
        return true;
  return false;
}

void sendPress(QWidget& widget, const QPoint& at, Qt::MouseButton button)
{
  // The button is given twice: once as the one that caused the event and once as the set held
  // down.
  QMouseEvent press(QEvent::MouseButtonPress, at, widget.mapToGlobal(at), button, button, Qt::NoModifier);
  // sendEvent delivers before it returns and takes no ownership, so the event can live on the
  // stack and the caller can read its counter at once.
  QCoreApplication::sendEvent(&widget, &press);
}

class SpinnerWidgetTest : public ::testing::Test
{
protected:
  // Keeps the cursor away from the cross, whose colour follows it.
  void SetUp() override { QCursor::setPos(-1000, -1000); }
};
} // namespace

TEST_F(SpinnerWidgetTest, StandaloneSpinnerIsFixedAt150)
{
  const auto pSpinner = makeSpinner();
  EXPECT_EQ(pSpinner->minimumSize(), QSize(150, 150));
  EXPECT_EQ(pSpinner->maximumSize(), QSize(150, 150));
}

TEST_F(SpinnerWidgetTest, ProgressOutsideZeroToHundredBecomesNone)
{
  const auto pSpinner = makeSpinner();
  EXPECT_EQ(pSpinner->GetProgress(), -1.0);
  const struct
  {
    // The ends 0 and 100 belong to the range, while 0.5 beyond either end already gives -1.
    double set;
    double expected;
  } cases[] = {{42.9, 42.9}, {0, 0}, {100, 100}, {-0.5, -1}, {100.5, -1}, {150, -1}, {-1, -1}};
  for (const auto& c : cases)
  {
    // One spinner serves all the cases, so -0.5 after 100 also shows that a bad value clears a
    // good one.
    pSpinner->SetProgress(c.set);
    EXPECT_EQ(pSpinner->GetProgress(), c.expected) << c.set;
  }
}

TEST_F(SpinnerWidgetTest, BusySpinnerDrawsOnlyTheRotatingArc)
{
  const auto pSpinner = makeSpinner();
  const QImage image = render(*pSpinner);
  // The arc: radius 27, 12 wide, three quarters of it inked whatever the
  // rotation; nothing at the centre, nothing beyond it.
  const int ink = inkInRing(image, kRingCentreX, kRingCentreY, 22, 32);
  // The zone's area is pi x (1024 - 484), about 1696 pixels. Three quarters would be about 1272,
  // so asking for more than half, 848, leaves room for blended edges at any rotation.
  const int all = int(M_PI * (32 * 32 - 22 * 22));
  EXPECT_GT(ink, all / 2);
  // The arc's inner edge is at 27 - 6 = 21 and its outer edge at 33, so 19 and 35 leave a small
  // margin on both sides.
  EXPECT_EQ(inkInRing(image, kRingCentreX, kRingCentreY, 0, 19), 0);
  EXPECT_EQ(inkInRing(image, kRingCentreX, kRingCentreY, 35, 200), 0);
  EXPECT_TRUE(saveArtifact(image, "spinner_busy", Qt::white));
}

TEST_F(SpinnerWidgetTest, ProgressDrawsWholePercentAndClockwiseRing)
{
  const auto pSpinner = makeSpinner();
  pSpinner->SetProgress(42.9);
  const QImage image = render(*pSpinner);

  EXPECT_TRUE(sameInRing(image, referenceText("42%"), kRingCentreX, kRingCentreY, 0, kTextRadius));
  // The two negative checks rule out rounding and decimals, and they also prove that the
  // comparison can tell such similar texts apart.
  EXPECT_FALSE(sameInRing(image, referenceText("43%"), kRingCentreX, kRingCentreY, 0, kTextRadius));
  EXPECT_FALSE(sameInRing(image, referenceText("42.9%"), kRingCentreX, kRingCentreY, 0, kTextRadius));

  // 42.9 x 3.6 degrees = 154.44, truncated to 2471 sixteenths, clockwise
  // from 12 o'clock: the ring ends at 90 - 154.4375 = -64.4375 degrees.
  EXPECT_TRUE(sameInRing(image, referenceRing(-2471), kRingCentreX, kRingCentreY, kRingInner, kRingOuter));
  // The angles stay 5 degrees or more from the ring's ends, because the round caps and the pixel
  // search of ringInkAt reach slightly past them. The nearest to the far end are -58 on the inked
  // side and -72 on the clear side of -64.44.
  for (double inked : {85.0, 45.0, 0.0, -30.0, -58.0})
    EXPECT_TRUE(ringInkAt(image, inked)) << inked;
  for (double clear : {97.0, 135.0, 180.0, -135.0, -90.0, -72.0})
    EXPECT_FALSE(ringInkAt(image, clear)) << clear;
  EXPECT_EQ(image.pixelColor(int(kRingCentreX), int(kRingCentreY - kRingRadius)), kForeground);
  EXPECT_TRUE(saveArtifact(image, "spinner_progress_42", Qt::white));
}

TEST_F(SpinnerWidgetTest, RingSpansTruncatedSixteenths)
{
  for (const SpinnerArcCase& c : spinnerArcCases())
  {
    // A new spinner per case, so no ring is left over from the previous progress.
    const auto pSpinner = makeSpinner();
    pSpinner->SetProgress(c.progress);
    const QImage image = render(*pSpinner);
    EXPECT_TRUE(sameInRing(image, referenceRing(c.span16), kRingCentreX, kRingCentreY, kRingInner, kRingOuter))
      << c.progress;
    // The cast truncates as the widget does, so 42.9 reads 42%.
    const QString text = QString::number(int(c.progress)) + "%";
    EXPECT_TRUE(sameInRing(image, referenceText(text), kRingCentreX, kRingCentreY, 0, kTextRadius)) << c.progress;
  }
}

TEST_F(SpinnerWidgetTest, NoPercentageWithoutProgress)
{
  for (double progress : {-1.0, 150.0})
  {
    const auto pSpinner = makeSpinner();
    pSpinner->SetProgress(progress);
    const QImage image = render(*pSpinner);
    // Both the text zone and the ring zone must be empty, since either could be drawn without the
    // other.
    EXPECT_EQ(inkInRing(image, kRingCentreX, kRingCentreY, 0, 19), 0) << progress;
    EXPECT_EQ(inkInRing(image, kRingCentreX, kRingCentreY, kRingInner, kRingOuter), 0) << progress;
  }
}

TEST_F(SpinnerWidgetTest, LabelIsCentredBelowTheArc)
{
  const auto pSpinner = makeSpinner(nullptr, CWyString(QString("Loading")));
  const QImage image = render(*pSpinner);
  const QImage reference = draw(image.size(), [](QPainter& painter) {
    painter.setPen(QPen(kForeground, 1));
    painter.setFont(fontOfPixels(16));
    painter.drawText(QRect(kLabelBox[0], kLabelBox[1], kLabelBox[2], kLabelBox[3]), Qt::AlignCenter, "Loading");
  });
  // Below the arc the label is all there is.
  EXPECT_GT(inkInRing(reference, kRingCentreX, kRingCentreY, 45, 200), 0);
  EXPECT_TRUE(sameInRing(image, reference, kRingCentreX, kRingCentreY, 45, 200));
}

TEST_F(SpinnerWidgetTest, CrossOnlyWithCancelAndHighlightedOnceCancelled)
{
  // The temporary spinner lives until the end of the full expression, so it is still there while
  // it is painted.
  EXPECT_EQ(qAlpha(render(*makeSpinner()).pixel(kCrossCentre)), 0);

  int cancels = 0;
  const auto pSpinner = makeSpinner(&cancels, CWyString(QString("Loading")));
  pSpinner->SetProgress(42.9);
  EXPECT_EQ(render(*pSpinner).pixelColor(kCrossCentre), kForeground);
  EXPECT_TRUE(saveArtifact(render(*pSpinner), "spinner_label_cross", Qt::white));

  // The cursor is still parked away from the cross, so the highlight seen next can come only from
  // the cancel.
  pSpinner->Reject();
  const QImage cancelled = render(*pSpinner);
  EXPECT_EQ(cancelled.pixelColor(kCrossCentre), kHighlight);
  EXPECT_TRUE(saveArtifact(cancelled, "spinner_cancelled", Qt::white));
}

TEST_F(SpinnerWidgetTest, CrossHighlightsUnderTheCursor)
{
  int cancels = 0;
  const auto pSpinner = makeSpinner(&cancels);
  // The point is (142, 8), outside the drawn cross, which ends at x = 138 and begins at y = 12.
  // The highlight therefore starts before the cursor touches the cross itself.
  QCursor::setPos(pSpinner->mapToGlobal(QPoint(kSpinnerWidgetSize - 8, 8)));
  EXPECT_EQ(render(*pSpinner).pixelColor(kCrossCentre), kHighlight);
}

TEST_F(SpinnerWidgetTest, CrossRectangles)
{
  const auto pSpinner = makeSpinner();
  EXPECT_EQ(GetCrossRect(pSpinner.get(), false), QRectF(126, 12, 12, 12));
  // The larger rectangle adds 6 pixels on each side, 126 - 6 = 120 and 12 + 2 x 6 = 24, and keeps
  // the same centre.
  EXPECT_EQ(GetCrossRect(pSpinner.get(), true), QRectF(120, 6, 24, 24));
}

TEST_F(SpinnerWidgetTest, PressesCancelOnceInsideThePressArea)
{
  const struct
  {
    // The area that takes presses is not the larger rectangle of GetCrossRect: (148, 34) lies
    // outside that one and cancels, while (125, 18) lies inside it and does not.
    QPoint at;
    Qt::MouseButton button;
    int presses;
    int cancels;
  } cases[] = {
    {kCrossCentre, Qt::LeftButton, 1, 1},
    {kCrossCentre, Qt::LeftButton, 2, 1},
    {QPoint(148, 34), Qt::LeftButton, 1, 1},   // the area reaches past the cross
    {QPoint(125, 18), Qt::LeftButton, 1, 0},   // left of it
    {QPoint(132, 37), Qt::LeftButton, 1, 0},   // below it
    {kCrossCentre, Qt::RightButton, 1, 0},
  };
  for (const auto& c : cases)
  {
    // Counter and spinner are new for each row, because a spinner that has cancelled once ignores
    // later presses.
    int cancels = 0;
    const auto pSpinner = makeSpinner(&cancels);
    for (int i = 0; i < c.presses; ++i)
      sendPress(*pSpinner, c.at, c.button);
    EXPECT_EQ(cancels, c.cancels) << c.at.x() << "," << c.at.y() << " x" << c.presses;
  }
}

// The mouse and Reject share one cancelled state, so whichever comes first uses up the single
// callback.
TEST_F(SpinnerWidgetTest, PressThenRejectCancelsOnce)
{
  int cancels = 0;
  const auto pSpinner = makeSpinner(&cancels);
  sendPress(*pSpinner, kCrossCentre, Qt::LeftButton);
  pSpinner->Reject();
  pSpinner->Reject();
  EXPECT_EQ(cancels, 1);
}

// Calling an empty std::function throws std::bad_function_call, so this also shows that both paths
// check for a callback before using it.
TEST_F(SpinnerWidgetTest, WithoutCancelPressesAndRejectDoNothing)
{
  const auto pSpinner = makeSpinner();
  sendPress(*pSpinner, kCrossCentre, Qt::LeftButton);
  pSpinner->Reject();
  EXPECT_EQ(qAlpha(render(*pSpinner).pixel(kCrossCentre)), 0);
}

TEST_F(SpinnerWidgetTest, DimVeilsAndDarkInverts)
{
  // Near the bottom left, away from arc, ring, label and cross, so any colour found here comes
  // from the veil.
  const QPoint corner(4, 146);
  EXPECT_EQ(qAlpha(render(*makeSpinner()).pixel(corner)), 0);
  EXPECT_EQ(render(*makeSpinner(nullptr, CWyString(), false, true)).pixelColor(corner), QColor(255, 255, 255, 127));

  int cancels = 0;
  // The veil turns black with the dark scheme and keeps the same alpha of 127 as the white one.
  const auto pDark = makeSpinner(&cancels, CWyString(QString("Loading")), true, true);
  pDark->SetProgress(42.9);
  const QImage dark = render(*pDark);
  EXPECT_EQ(dark.pixelColor(corner), QColor(0, 0, 0, 127));
  EXPECT_EQ(dark.pixelColor(kCrossCentre), kDarkForeground);
  EXPECT_EQ(dark.pixelColor(int(kRingCentreX), int(kRingCentreY - kRingRadius)), kDarkForeground);
  EXPECT_TRUE(saveArtifact(dark, "spinner_dark_dim", QColor(20, 21, 24)));
}

TEST_F(SpinnerWidgetTest, SpinnerWithParentCoversAndFollowsIt)
{
  QWidget window;
  window.resize(400, 300);
  // Declared after the window so that it is destroyed first; the window would otherwise try to
  // delete a child that lives on the stack. The spinner below follows the same order.
  QWidget parent(&window);
  parent.setGeometry(10, 10, 200, 120);
  window.show();
  const auto pSpinner = SpinnerWidget::Create(CWyString(), nullptr, &parent, false, false);
  // A child's geometry is relative to its parent, so the parent's own offset of (10, 10) does not
  // appear.
  EXPECT_EQ(pSpinner->geometry(), QRect(0, 0, 200, 120));
  // The parent is already visible, so Qt sends its resize event at once and the spinner can be
  // checked on the next line.
  parent.resize(320, 240);
  EXPECT_EQ(pSpinner->geometry(), QRect(0, 0, 320, 240));
}
