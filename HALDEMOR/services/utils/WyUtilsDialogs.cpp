#include <algorithm>

#include <QtCore/QByteArray>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

#include "services/utils/WyUtilsServices.h"

bool CWyUtilsServices::isPointOnVisibleScreen(const QPoint& point)
{
  const QList<QScreen*> screens = QGuiApplication::screens();
  return std::any_of(screens.begin(), screens.end(),
                     [&point](const QScreen* pScreen) { return pScreen->geometry().contains(point); });
}

QByteArray CWyUtilsServices::ConvertToByteArray(const OdBinaryData& data)
{
  return QByteArray(reinterpret_cast<const char*>(data.getPtr()), int(data.size()));
}

OdBinaryData CWyUtilsServices::ConvertToBinaryData(const QByteArray& bytes)
{
  OdBinaryData data;
  data.resize(OdUInt32(bytes.size()));
  std::copy(bytes.begin(), bytes.end(), data.asArrayPtr());
  return data;
}
