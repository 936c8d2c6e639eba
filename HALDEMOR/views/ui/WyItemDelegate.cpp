/*
 * Paints an item's icon without its text, and turns a style state into the icon's mode and its on
 * or off state.
 */
#include "views/ui/WyItemDelegate.h"

#include <QtGui/QPainter>

QIcon::Mode wyIconMode(QStyle::State state)
{
  // Enabled is tested first, so a disabled item looks disabled even while it is selected.
  if (!(state & QStyle::State_Enabled))
    return QIcon::Disabled;
  return (state & QStyle::State_Selected) ? QIcon::Selected : QIcon::Normal;
}

QIcon::State wyIconState(QStyle::State state)
{
  return (state & QStyle::State_Open) ? QIcon::On : QIcon::Off;
}

void CWyItemDelegate::paintCenteredIconWithoutText(QPainter* painter, const QStyleOptionViewItem& option,
                                                   const QModelIndex& index) const
{
  const QStyleOptionViewItem opt = setOptions(index, option);
  painter->save();
  painter->setClipRect(opt.rect);
  const QVariant value = index.model() ? index.model()->data(index, Qt::DecorationRole) : QVariant();
  QPixmap pixmap;
  QIcon icon;
  const QIcon::Mode mode = wyIconMode(option.state);
  const QIcon::State state = wyIconState(option.state);
  // Without a decoration value this stays invalid, and so does the aligned rectangle, which leaves
  // only the background to be drawn.
  QSize size(-1, -1);
  const bool isIcon = value.isValid() && value.type() == QVariant::Icon;
  if (value.isValid())
  {
    pixmap = decoration(opt, value);
    if (isIcon)
    {
      icon = qvariant_cast<QIcon>(value);
      // The actual size can be smaller than the requested decoration size; aligning by it places
      // what is really painted.
      size = icon.actualSize(option.decorationSize, mode, state);
    }
    else
    {
      size = pixmap.size();
    }
  }
  const QRect decorationRect = QStyle::alignedRect(option.direction, opt.decorationAlignment, size, opt.rect);
  drawBackground(painter, opt, index);
  if (isIcon)
    icon.paint(painter, decorationRect, opt.decorationAlignment, mode, state);
  else
    drawDecoration(painter, opt, decorationRect, pixmap);
  drawFocus(painter, opt, decorationRect);
  painter->restore();
}
