#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtWidgets/QWidget>

#include "services/accessors/WySystemServices.h"
#include "services/utils/WyUtilsServices.h"

namespace
{
// A style-sheet file's text as Latin-1 up to its first zero byte; empty when
// it cannot be read.
QString styleSheetFile(const QString& fileName)
{
  QFile file(QCoreApplication::applicationDirPath() + QDir::separator() + fileName);
  if (!file.open(QIODevice::ReadOnly))
    return QString();
  const QByteArray bytes = file.readAll();
  return QString::fromLatin1(bytes.constData(), static_cast<int>(qstrnlen(bytes.constData(), bytes.size())));
}
} // namespace

QString CWyUtilsServices::GetStyleSheet(const QString& name)
{
  CWySystemServices* pServices = GetWySystemServices();
  const QString theme = pServices && pServices->GetTheme() >= 2 ? QStringLiteral("dark")
                                                                 : QStringLiteral("light");
  return styleSheetFile(QStringLiteral("dialog_%1.qss").arg(theme)) +
         styleSheetFile(QStringLiteral("dialog_%1_%2.qss").arg(theme, name));
}

void CWyUtilsServices::SetStyleSheet(QWidget* widget, const QString& name)
{
  if (!widget)
    return;
  const QString sheet = GetStyleSheet(name);
  if (!sheet.isEmpty())
    widget->setStyleSheet(sheet);
}
