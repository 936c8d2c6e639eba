// CWyItemDelegate: an item delegate that can paint an item's icon alone,
// centred in its cell by the decoration alignment.
#pragma once
#include <QtGui/QIcon>
#include <QtWidgets/QItemDelegate>
#include <QtWidgets/QStyle>

#include "HaldemorExport.h"

// The icon mode of an item state: disabled, selected or normal.
HALDEMOR_EXPORT QIcon::Mode wyIconMode(QStyle::State state);
// On for an open item, else off.
HALDEMOR_EXPORT QIcon::State wyIconState(QStyle::State state);

class HALDEMOR_EXPORT CWyItemDelegate : public QItemDelegate
{
  Q_OBJECT

public:
  using QItemDelegate::QItemDelegate;

  // The background, the decoration in the mode of the item's state and the
  // focus frame; no text and no check box.
  void paintCenteredIconWithoutText(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const;
};
