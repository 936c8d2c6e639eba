/*
 * Draws tabs as trapezoids and routes the other style operations to a chosen Qt style.
 * CWyStyleTabButtonSmall sends nearly all its overrides through forward(), which tests one mask
 * bit and picks the common or the application style. Both classes hand tab shapes to the static
 * drawTabBarShape, which reads the theme at each paint, so a changed theme shows at the next
 * repaint. The text colour is different: polish() writes it into the tab bar's palette, where it
 * stays until the bar is polished again.
 */
#include "views/ui/WyTabStyles.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPolygon>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCommonStyle>
#include <QtWidgets/QStyleOptionTab>
#include <QtWidgets/QTabBar>

#include "views/ui/WyUtilsViews.h"
#include "views/ui/WyUiTheme.h"

namespace
{
const int kTabOptionVersion = 3;

QColor vantor(int role)
{
  return CWyUtilsViews::GetVantorColor(CWyUtilsViews::UIVantorStyleColorRole(role));
}

// The outline of a tab W wide and D high at the origin: full width at the
// top, each side slanting in by a third of the height and ending in a small
// bevel.
QPolygon tabOutline(int W, int D)
{
  // Integer division rounds the slant down. For W = 100 and D = 25, t is 24 / 3 = 8: the left side
  // runs from (0, 0) to (8, 23), the bevel passes (10, 24), and the bottom goes from (11, 25) to
  // (89, 25).
  const int t = (D - 1) / 3;
  QPolygon outline;
  // The points go down the left side, along the bottom and up the right side. The first point is
  // not repeated at the end, so the top edge is filled but gets no line.
  outline << QPoint(0, -1) << QPoint(0, 0) << QPoint(t, D - 2) << QPoint(t + 2, D - 1) << QPoint(t + 3, D)
          << QPoint(W - t - 3, D) << QPoint(W - t - 2, D - 1) << QPoint(W - t, D - 2) << QPoint(W, 0)
          << QPoint(W, -1);
  return outline;
}
} // namespace

CWyStyleTabButtonSmall::CWyStyleTabButtonSmall(int mask) : m_mask(mask) {}

// The header only declares this template with a deduced return type, so the body has to stand
// before its first use and can serve this source file only.
template <class Call>
auto CWyStyleTabButtonSmall::forward(int bit, Call call) const
{
  if (m_mask & bit)
  {
    // The common style lives just for this call. The callable must therefore return a value and
    // keep no pointer or reference to the style.
    QCommonStyle common;
    return call(static_cast<const QStyle&>(common));
  }
  // Needs a running QApplication. An object of this class must not itself be the application
  // style, or an operation whose bit is clear would call itself without end.
  return call(static_cast<const QStyle&>(*QApplication::style()));
}

void CWyStyleTabButtonSmall::drawPrimitive(PrimitiveElement pe, const QStyleOption* opt, QPainter* p,
                                           const QWidget* w) const
{
  forward(kDrawPrimitive, [&](const QStyle& s) { s.drawPrimitive(pe, opt, p, w); });
}

void CWyStyleTabButtonSmall::drawControl(ControlElement element, const QStyleOption* opt, QPainter* p,
                                         const QWidget* w) const
{
  // The trapezoid depends on the bit: with mask 0x002 it is drawn here, with mask 0x004 the tab
  // shape comes from the application style like any other control.
  if ((m_mask & kDrawControl) && element == CE_TabBarTabShape)
    return CWyTabBarStyle::drawTabBarShape(element, opt, p, w);
  forward(kDrawControl, [&](const QStyle& s) { s.drawControl(element, opt, p, w); });
}

QRect CWyStyleTabButtonSmall::subElementRect(SubElement subElement, const QStyleOption* option,
                                             const QWidget* widget) const
{
  return forward(kSubElementRect, [&](const QStyle& s) { return s.subElementRect(subElement, option, widget); });
}

void CWyStyleTabButtonSmall::drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                                                const QWidget* widget) const
{
  forward(kDrawComplexControl, [&](const QStyle& s) { s.drawComplexControl(cc, opt, p, widget); });
}

QStyle::SubControl CWyStyleTabButtonSmall::hitTestComplexControl(ComplexControl cc, const QStyleOptionComplex* opt,
                                                                 const QPoint& pt, const QWidget* widget) const
{
  return forward(kHitTestComplexControl,
                 [&](const QStyle& s) { return s.hitTestComplexControl(cc, opt, pt, widget); });
}

QRect CWyStyleTabButtonSmall::subControlRect(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc,
                                             const QWidget* widget) const
{
  return forward(kSubControlRect, [&](const QStyle& s) { return s.subControlRect(cc, opt, sc, widget); });
}

int CWyStyleTabButtonSmall::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                        const QWidget* widget) const
{
  return forward(kPixelMetric, [&](const QStyle& s) { return s.pixelMetric(metric, option, widget); });
}

QSize CWyStyleTabButtonSmall::sizeFromContents(ContentsType ct, const QStyleOption* opt,
                                               const QSize& contentsSize, const QWidget* w) const
{
  return forward(kSizeFromContents, [&](const QStyle& s) { return s.sizeFromContents(ct, opt, contentsSize, w); });
}

int CWyStyleTabButtonSmall::styleHint(StyleHint stylehint, const QStyleOption* opt, const QWidget* widget,
                                      QStyleHintReturn* returnData) const
{
  return forward(kStyleHint, [&](const QStyle& s) { return s.styleHint(stylehint, opt, widget, returnData); });
}

QPixmap CWyStyleTabButtonSmall::standardPixmap(StandardPixmap standardPixmap, const QStyleOption* opt,
                                               const QWidget* widget) const
{
  return forward(kStandardPixmap, [&](const QStyle& s) { return s.standardPixmap(standardPixmap, opt, widget); });
}

QIcon CWyStyleTabButtonSmall::standardIcon(StandardPixmap, const QStyleOption*, const QWidget*) const
{
  // No mask bit covers this operation, so the mask makes no difference to the answer.
  return QIcon();
}

QPixmap CWyStyleTabButtonSmall::generatedIconPixmap(QIcon::Mode iconMode, const QPixmap& pixmap,
                                                    const QStyleOption* opt) const
{
  return forward(kGeneratedIconPixmap, [&](const QStyle& s) { return s.generatedIconPixmap(iconMode, pixmap, opt); });
}

int CWyStyleTabButtonSmall::layoutSpacing(QSizePolicy::ControlType, QSizePolicy::ControlType, Qt::Orientation,
                                          const QStyleOption*, const QWidget*) const
{
  return 0;
}

// The null base makes QProxyStyle work on the application style; the cast spells out the
// constructor that takes a style, not the one that takes a style's name.
CWyTabBarStyle::CWyTabBarStyle() : QProxyStyle(static_cast<QStyle*>(nullptr)) {}

void CWyTabBarStyle::polish(QWidget* w)
{
  QProxyStyle::polish(w);
  if (!qobject_cast<QTabBar*>(w))
    return;
  QPalette palette = w->palette();
  // Set for all colour groups, so inactive and disabled bars match. In the light theme
  // drawTabBarShape takes its outline from this same WindowText entry, so changing it recolours
  // both text and outline; in the dark theme the outline uses role 8 directly.
  palette.setBrush(QPalette::All, QPalette::WindowText, QBrush(vantor(WyUiTheme::isDarkTheme() ? 7 : 8)));
  w->setPalette(palette);
}

void CWyTabBarStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
  if (element == CE_TabBarTabShape)
    return drawTabBarShape(element, option, painter, widget);
  // Naming QCommonStyle skips QProxyStyle::drawControl, which would pass the element on to the
  // application style.
  QCommonStyle::drawControl(element, option, painter, widget);
}

void CWyTabBarStyle::drawTabBarShape(QStyle::ControlElement, const QStyleOption* option, QPainter* painter,
                                     const QWidget*)
{
  // Returns before the painter is touched. Only fields of the base QStyleOption are read below, so
  // no cast to the tab option is needed.
  if (!option || option->version < kTabOptionVersion || option->type != QStyleOption::SO_Tab)
    return;
  painter->save();
  int x1, y1, x2, y2;
  // The right and bottom coordinates are inclusive: a rectangle of 101 by 26 at the origin gives
  // x2 = 100 and y2 = 25, which are then the W and D of the outline.
  option->rect.getCoords(&x1, &y1, &x2, &y2);
  const bool selected = option->state & QStyle::State_Selected;
  const bool light = !WyUiTheme::isDarkTheme();
  // In the light theme an unselected tab loses a pixel at the top and at the bottom, so the
  // selected one stands out: y from 0 to 25 becomes 1 to 24, and D falls from 25 to 23.
  if (!selected && light)
  {
    ++y1;
    --y2;
  }
  QPen pen(light ? option->palette.windowText() : QBrush(vantor(8)), 0, Qt::SolidLine, Qt::SquareCap,
           Qt::BevelJoin);
  // A cosmetic pen of width 0 stays one pixel wide whatever scale the painter has.
  pen.setCosmetic(true);
  QColor fill;
  if (selected)
    fill = light ? QColor(Qt::white) : vantor(3);
  else
    fill = light ? QColor(200, 200, 200) : vantor(2);
  QPolygon outline = tabOutline(x2 - x1, y2 - y1);
  outline.translate(x1, y1);
  painter->setRenderHint(QPainter::Antialiasing, true);
  // An antialiased one-pixel line at a whole y would spread over two pixel rows; the half-pixel
  // shift puts the bottom edge on a single row. restore() undoes the shift, the pen and the render
  // hint for the caller.
  painter->translate(0.0, 0.5);
  QPainterPath path;
  path.addPolygon(outline);
  painter->setPen(pen);
  painter->setBrush(QBrush(fill));
  painter->drawPath(path);
  painter->restore();
}
