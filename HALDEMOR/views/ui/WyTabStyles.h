// The application's tab-bar looks: CWyTabBarStyle, a proxy of the
// application style that draws tab shapes as antialiased trapezoids in the
// theme's colours, and CWyStyleTabButtonSmall, a style that takes each of its
// operations from the application style or from Qt's common style, chosen by
// a bit mask, and draws tab shapes the same way.
#pragma once
#include <QtWidgets/QProxyStyle>
#include <QtWidgets/QStyle>

#include "HaldemorExport.h"

class HALDEMOR_EXPORT CWyStyleTabButtonSmall : public QStyle
{
  Q_OBJECT

public:
  // The operations whose bit is set use Qt's common style.
  enum CommonStyleBit
  {
    kDrawComplexControl = 0x001,
    kDrawControl = 0x002,
    kDrawPrimitive = 0x004,
    kGeneratedIconPixmap = 0x008,
    kHitTestComplexControl = 0x010,
    kPixelMetric = 0x020,
    kSizeFromContents = 0x040,
    kStyleHint = 0x080,
    kSubControlRect = 0x100,
    kSubElementRect = 0x200,
    kStandardPixmap = 0x400
  };

  explicit CWyStyleTabButtonSmall(int mask);

  int mask() const { return m_mask; }

  void drawPrimitive(PrimitiveElement pe, const QStyleOption* opt, QPainter* p,
                     const QWidget* w = nullptr) const override;
  void drawControl(ControlElement element, const QStyleOption* opt, QPainter* p,
                   const QWidget* w = nullptr) const override;
  QRect subElementRect(SubElement subElement, const QStyleOption* option,
                       const QWidget* widget = nullptr) const override;
  void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                          const QWidget* widget = nullptr) const override;
  SubControl hitTestComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, const QPoint& pt,
                                   const QWidget* widget = nullptr) const override;
  QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc,
                       const QWidget* widget = nullptr) const override;
  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
  QSize sizeFromContents(ContentsType ct, const QStyleOption* opt, const QSize& contentsSize,
                         const QWidget* w = nullptr) const override;
  int styleHint(StyleHint stylehint, const QStyleOption* opt = nullptr, const QWidget* widget = nullptr,
                QStyleHintReturn* returnData = nullptr) const override;
  QPixmap standardPixmap(StandardPixmap standardPixmap, const QStyleOption* opt = nullptr,
                         const QWidget* widget = nullptr) const override;
  // Always empty.
  QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
  QPixmap generatedIconPixmap(QIcon::Mode iconMode, const QPixmap& pixmap,
                              const QStyleOption* opt) const override;
  // Always 0.
  int layoutSpacing(QSizePolicy::ControlType control1, QSizePolicy::ControlType control2,
                    Qt::Orientation orientation, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

private:
  // The style an operation with the bit uses: the common style or the
  // application's.
  template <class Call>
  auto forward(int bit, Call call) const;

  int m_mask;
};

class HALDEMOR_EXPORT CWyTabBarStyle : public QProxyStyle
{
  Q_OBJECT

public:
  // Follows the application style.
  CWyTabBarStyle();

  // Tab bars get the theme's text colour.
  void polish(QWidget* w) override;
  using QProxyStyle::polish;
  // Tab shapes are drawn here, everything else by Qt's common style.
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;

  // Draws nothing unless the option is a tab option of version 3 or later.
  static void drawTabBarShape(QStyle::ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget);
};
