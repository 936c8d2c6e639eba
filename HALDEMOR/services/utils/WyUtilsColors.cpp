#include <QtGui/QColor>

#include "services/utils/WyUtilsServices.h"

QColor CWyUtilsServices::GetVantorColor(UIVantorStyleColorRole role)
{
  static const QColor kColors[] = {
    QColor(20, 21, 24),    QColor(30, 32, 35),    QColor(51, 53, 56),
    QColor(100, 100, 100), QColor(184, 33, 21),   QColor(33, 75, 152),
    QColor(207, 207, 207), QColor(207, 207, 207),
  };
  const int index = int(role);
  const int count = int(sizeof(kColors) / sizeof(kColors[0]));
  return index >= 0 && index < count ? kColors[index] : QColor(Qt::black);
}
