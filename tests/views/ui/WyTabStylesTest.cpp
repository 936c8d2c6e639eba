/*
 * Draws tab shapes into small images and compares the pixels with an outline worked out apart from
 * the drawing code. tabOption builds the style option, CWyTabBarStyle::drawTabBarShape paints it,
 * and compare sorts the pixels by their distance from the polygon of expectedOutline. The theme
 * comes from the CWyFakeHost that a test creates, so services.m_theme has to be set before the
 * drawing or polishing. The last tests cover the palette that polish gives and the style that
 * CWyStyleTabButtonSmall picks for an operation.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <QtGui/QPainter>
#include <QtGui/QPolygonF>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCommonStyle>
#include <QtWidgets/QStyleOptionTab>
#include <QtWidgets/QTabBar>

#include "host/FakeHost.h"
#include "services/widgets/SpinnerRendering.h"
#include "views/ui/WyTabStyles.h"

namespace
{
using spinner_test::draw;
using spinner_test::nearColor;

// The outline of a tab in a rectangle, worked out from its corners: full
// width on top, each side slanting in by a third of the height (less one)
// and ending in a two-step bevel; drawn half a pixel lower.
QPolygonF expectedOutline(const QRect& rect, bool lightUnselected)
{
  // QRect::right() and bottom() name the last pixel, so W and D are one less than the width and
  // height. A selected tab in QRect(5, 4, 41, 16) spans y 4 to 19, giving D = 15 and t = 14 / 3 =
  // 4. A light unselected one spans 5 to 18, giving D = 13 and again t = 4.
  const int x1 = rect.left(), x2 = rect.right();
  const int y1 = rect.top() + (lightUnselected ? 1 : 0), y2 = rect.bottom() - (lightUnselected ? 1 : 0);
  const int W = x2 - x1, D = y2 - y1, t = (D - 1) / 3;
  // The points go down the left side, along the bottom and up the right side. Entries i and 9 - i
  // mirror each other, so a change to one needs the same change to its partner.
  const int xs[] = {0, 0, t, t + 2, t + 3, W - t - 3, W - t - 2, W - t, W, W};
  const int ys[] = {-1, 0, D - 2, D - 1, D, D, D - 1, D - 2, 0, -1};
  QPolygonF outline;
  for (int i = 0; i < 10; ++i)
    outline << QPointF(x1 + xs[i], y1 + ys[i] + 0.5);
  return outline;
}

double distanceToSegment(const QPointF& p, const QPointF& a, const QPointF& b)
{
  const QPointF ab = b - a, ap = p - a;
  const double len2 = QPointF::dotProduct(ab, ab);
  // u is the place of the nearest point along the segment, held to 0..1 so that beyond an end the
  // distance is taken to that end. A segment of no length gets u = 0, which avoids a division by
  // zero and measures to a.
  const double u = len2 > 0 ? std::max(0.0, std::min(1.0, QPointF::dotProduct(ap, ab) / len2)) : 0.0;
  const QPointF d = ap - u * ab;
  return std::hypot(d.x(), d.y());
}

// Distance from the point to the closed outline.
double distanceToOutline(const QPointF& p, const QPolygonF& outline)
{
  double best = 1e9;
  // The modulo adds the edge from the last point back to the first, which is the top of the tab.
  for (int i = 0; i < outline.size(); ++i)
    best = std::min(best, distanceToSegment(p, outline[i], outline[(i + 1) % outline.size()]));
  return best;
}

QStyleOptionTab tabOption(const QRect& rect, bool selected)
{
  QStyleOptionTab option;
  option.rect = rect;
  option.state = selected ? QStyle::State_Selected : QStyle::State_None;
  // Without a colour group, setBrush fills all of them, so the state of the option does not matter
  // to the colour. The light themes are expected to draw the outline with it.
  option.palette.setBrush(QPalette::WindowText, QColor(10, 60, 110));
  return option;
}

// inside and outside count wrong pixels and should be 0; inkNearEdges counts drawn pixels and
// should be above 0.
struct Mismatch
{
  int inside = 0;
  int outside = 0;
  int inkNearEdges = 0;
};

// Pixels whose centre lies more than 1.5 pixels inside the outline carry the
// fill; more than 1.5 outside, nothing.
Mismatch compare(const QImage& image, const QPolygonF& outline, const QColor& fill)
{
  Mismatch m;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
    {
      const QPointF centre(x + 0.5, y + 0.5);
      const double d = distanceToOutline(centre, outline);
      // fromRgba keeps the alpha, which the checks below need; the QColor constructor taking a
      // QRgb would make each pixel opaque.
      const QColor pixel = QColor::fromRgba(image.pixel(x, y));
      if (d <= 1.5)
        m.inkNearEdges += pixel.alpha() != 0;
      else if (outline.containsPoint(centre, Qt::OddEvenFill))
        m.inside += !nearColor(pixel, fill);
      else
        m.outside += pixel.alpha() != 0;
    }
  return m;
}

TEST(WyTabShape, ThirdOfTheHeight)
{
  // D = 9 gives t = 2, D = 1 gives t = 0: the slant of the outline.
  const QPolygonF nine = expectedOutline(QRect(0, 0, 30, 10), false);
  // Point 2 is where the slanted side ends; with the left edge at 0 its x is t itself.
  EXPECT_DOUBLE_EQ(nine[2].x(), 2.0);
  const QPolygonF one = expectedOutline(QRect(0, 0, 30, 2), false);
  EXPECT_DOUBLE_EQ(one[2].x(), 0.0);
}

TEST(WyTabShape, DrawnAsAnOutlinedTrapezoidInTheThemesColours)
{
  CWyFakeHost host;
  const QRect rect(5, 4, 41, 16);
  const struct
  {
    int theme;
    bool selected;
    QColor fill;
  } cases[] = {
    {1, true, QColor(255, 255, 255)}, {1, false, QColor(200, 200, 200)}, {0, false, QColor(200, 200, 200)},
    {2, true, QColor(100, 100, 100)}, {2, false, QColor(51, 53, 56)},
  };
  for (const auto& c : cases)
  {
    host.services.m_theme = c.theme;
    const QStyleOptionTab option = tabOption(rect, c.selected);
    const QImage image = draw(QSize(52, 26), [&](QPainter& painter) {
      CWyTabBarStyle::drawTabBarShape(QStyle::CE_TabBarTabShape, &option, &painter, nullptr);
    });
    // Themes 0 and 1 count as light. An unselected tab of theme 2 keeps the full height, so it is
    // compared with the same outline as a selected one.
    const bool lightUnselected = c.theme < 2 && !c.selected;
    const Mismatch m = compare(image, expectedOutline(rect, lightUnselected), c.fill);
    EXPECT_EQ(m.inside, 0) << c.theme << c.selected;
    EXPECT_EQ(m.outside, 0) << c.theme << c.selected;
    EXPECT_GT(m.inkNearEdges, 0);
    spinner_test::saveArtifact(image, QString("tab_theme%1_%2").arg(c.theme).arg(c.selected), Qt::gray);
  }
}

TEST(WyTabShape, TheOutlineTakesThePenOfTheTheme)
{
  CWyFakeHost host;
  const QRect rect(0, 0, 40, 16);
  for (const int theme : {1, 2})
  {
    host.services.m_theme = theme;
    const QStyleOptionTab option = tabOption(rect, true);
    const QImage image = draw(QSize(44, 20), [&](QPainter& painter) {
      CWyTabBarStyle::drawTabBarShape(QStyle::CE_TabBarTabShape, &option, &painter, nullptr);
    });
    const QPolygonF outline = expectedOutline(rect, false);
    // Along the slanted sides the pen darkens the fill at least halfway
    // towards its own colour.
    const QColor pen = theme < 2 ? QColor(10, 60, 110) : QColor(0, 0, 0);
    const QColor fill = theme < 2 ? QColor(255, 255, 255) : QColor(100, 100, 100);
    int darkest = 255;
    for (int y = 4; y < 12; ++y)
      for (int x = 0; x < 8; ++x)
        if (distanceToOutline(QPointF(x + 0.5, y + 0.5), outline) < 0.5)
          darkest = std::min(darkest, QColor::fromRgba(image.pixel(x, y)).red());
    // The red channel stands for the whole colour. The limit is (10 + 255) / 2 = 132 in theme 1
    // and (0 + 100) / 2 = 50 in theme 2.
    EXPECT_LE(darkest, (pen.red() + fill.red()) / 2) << theme;
  }
}

TEST(WyTabShape, OtherOptionsDrawNothing)
{
  QStyleOptionTab oldTab = tabOption(QRect(0, 0, 30, 10), true);
  oldTab.version = 2;
  QStyleOptionButton button;
  button.rect = QRect(0, 0, 30, 10);
  // The casts give the list one element type; pointers to two different option classes would not
  // let it be deduced.
  for (const QStyleOption* pOption : {static_cast<const QStyleOption*>(&oldTab),
                                      static_cast<const QStyleOption*>(&button), static_cast<const QStyleOption*>(nullptr)})
  {
    // Starts as false so that the test also fails if the lambda is not run. The red pen makes a
    // changed pen visible.
    bool untouched = false;
    const QImage image = draw(QSize(32, 12), [&](QPainter& painter) {
      painter.setPen(Qt::red);
      CWyTabBarStyle::drawTabBarShape(QStyle::CE_TabBarTabShape, pOption, &painter, nullptr);
      untouched = painter.pen().color() == Qt::red && painter.transform().isIdentity() &&
                  !painter.testRenderHint(QPainter::Antialiasing);
    });
    EXPECT_TRUE(untouched);
    EXPECT_EQ(spinner_test::inkInRing(image, 16, 6, 0, 100), 0);
  }
}

TEST(WyTabShape, LightUnselectedTabsAreTwoPixelsShorter)
{
  CWyFakeHost host;
  host.services.m_theme = 1;
  // Counts the rows holding at least one pixel that is not fully transparent. The image is taller
  // than the tab at both ends, so a row lost at the top or the bottom shows in the count.
  const auto inkedRows = [](bool selected) {
    const QStyleOptionTab option = tabOption(QRect(0, 2, 30, 14), selected);
    const QImage image = draw(QSize(32, 20), [&](QPainter& painter) {
      CWyTabBarStyle::drawTabBarShape(QStyle::CE_TabBarTabShape, &option, &painter, nullptr);
    });
    int rows = 0;
    for (int y = 0; y < image.height(); ++y)
    {
      bool inked = false;
      for (int x = 0; x < image.width(); ++x)
        inked = inked || qAlpha(image.pixel(x, y)) != 0;
      rows += inked;
    }
    return rows;
  };
  EXPECT_EQ(inkedRows(true) - inkedRows(false), 2);
}

TEST(WyTabBarStyle, PolishGivesTabBarsTheThemesTextColour)
{
  CWyFakeHost host;
  CWyTabBarStyle style;
  for (const int theme : {1, 2})
  {
    host.services.m_theme = theme;
    // A fresh bar for each theme keeps the palette of the previous round out of the check.
    QTabBar bar;
    style.polish(&bar);
    const QColor text = bar.palette().color(QPalette::Active, QPalette::WindowText);
    EXPECT_EQ(text, theme < 2 ? QColor(0, 0, 0) : QColor(207, 207, 207)) << theme;
    EXPECT_EQ(bar.palette().color(QPalette::Disabled, QPalette::WindowText), text);
  }
  // A widget that is not a tab bar has to keep its palette, here with theme 2 still set.
  QWidget other;
  const QPalette before = other.palette();
  style.polish(&other);
  EXPECT_EQ(other.palette(), before);
}

TEST(WyStyleTabButtonSmall, EachOperationFromTheStyleItsBitNames)
{
  QCommonStyle common;
  QStyle* pApplication = QApplication::style();
  // With no bit set, metrics and hints come from the application's style; kPixelMetric moves the
  // metrics to QCommonStyle.
  const CWyStyleTabButtonSmall application(0);
  const CWyStyleTabButtonSmall commonMetrics(CWyStyleTabButtonSmall::kPixelMetric);
  for (const QStyle::PixelMetric metric : {QStyle::PM_ButtonMargin, QStyle::PM_TabBarTabHSpace, QStyle::PM_SmallIconSize})
  {
    EXPECT_EQ(application.pixelMetric(metric), pApplication->pixelMetric(metric));
    EXPECT_EQ(commonMetrics.pixelMetric(metric), common.pixelMetric(metric));
  }
  EXPECT_TRUE(application.standardIcon(QStyle::SP_DialogOkButton).isNull());
  EXPECT_EQ(application.layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, Qt::Horizontal), 0);
  EXPECT_EQ(application.styleHint(QStyle::SH_TabBar_Alignment), pApplication->styleHint(QStyle::SH_TabBar_Alignment));
}

TEST(WyStyleTabButtonSmall, TheControlBitDrawsTabShapesItself)
{
  CWyFakeHost host;
  const CWyStyleTabButtonSmall small(CWyStyleTabButtonSmall::kDrawControl);
  const QStyleOptionTab option = tabOption(QRect(2, 2, 40, 16), false);
  const QSize size(46, 22);
  // Both images are drawn under the same host and theme, so they can be compared whole, whatever
  // theme the host starts with.
  const QImage own = draw(size, [&](QPainter& p) { small.drawControl(QStyle::CE_TabBarTabShape, &option, &p); });
  const QImage shape = draw(size, [&](QPainter& p) {
    CWyTabBarStyle::drawTabBarShape(QStyle::CE_TabBarTabShape, &option, &p, nullptr);
  });
  EXPECT_EQ(own, shape);
  QStyleOptionButton button;
  button.rect = QRect(2, 2, 40, 16);
  button.state = QStyle::State_Enabled | QStyle::State_Raised;
  button.palette = QApplication::palette();
  QCommonStyle common;
  // With the same bit set, a control other than a tab shape has to look as QCommonStyle draws it.
  const QImage smallBevel = draw(size, [&](QPainter& p) { small.drawControl(QStyle::CE_PushButtonBevel, &button, &p); });
  const QImage commonBevel = draw(size, [&](QPainter& p) { common.drawControl(QStyle::CE_PushButtonBevel, &button, &p); });
  EXPECT_EQ(smallBevel, commonBevel);
}
} // namespace
