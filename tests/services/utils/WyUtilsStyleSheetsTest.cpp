// The dialog style sheets of CWyUtils, read from files beside the
// executable for the theme of the system services.
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtWidgets/QWidget>

#include "host/FakeHost.h"
#include "services/utils/WyUtilsServices.h"

namespace
{
// A file beside the test executable for as long as it lives.
class AppDirFile
{
public:
  AppDirFile(const QString& name, const QByteArray& content)
    : m_path(QCoreApplication::applicationDirPath() + QDir::separator() + name)
  {
    QFile file(m_path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
  }
  ~AppDirFile() { QFile::remove(m_path); }

private:
  QString m_path;
};
} // namespace

TEST(WyUtilsStyleSheets, StyleSheetOfADialogAloneInTheLightTheme)
{
  CWyFakeHost host;
  host.services.m_theme = 1;
  const QByteArray own("QPushButton { color: red; }");
  const AppDirFile file(QStringLiteral("dialog_light_WyUtilsStyleTestOnly.qss"), own);
  EXPECT_EQ(CWyUtilsServices::GetStyleSheet(QStringLiteral("WyUtilsStyleTestOnly")), QString::fromLatin1(own));
  EXPECT_TRUE(CWyUtilsServices::GetStyleSheet(QStringLiteral("WyUtilsStyleTestMissing")).isEmpty());
}

TEST(WyUtilsStyleSheets, StyleSheetsOfTheDarkThemeCommonFirstLatin1UpToZero)
{
  CWyFakeHost host;
  host.services.m_theme = 2;
  const AppDirFile common(QStringLiteral("dialog_dark.qss"), QByteArray("QWidget { }\n"));
  const AppDirFile own(QStringLiteral("dialog_dark_WyUtilsStyleTestDark.qss"),
                       QByteArray("QLabel { font: \"Fran\xe7ois\"; }\0ignored", 37));
  const QString expected = QStringLiteral("QWidget { }\nQLabel { font: \"Fran") + QChar(0xe7) +
                           QStringLiteral("ois\"; }");
  EXPECT_EQ(CWyUtilsServices::GetStyleSheet(QStringLiteral("WyUtilsStyleTestDark")), expected);

  QWidget widget;
  CWyUtilsServices::SetStyleSheet(&widget, QStringLiteral("WyUtilsStyleTestDark"));
  EXPECT_EQ(widget.styleSheet(), expected);
  CWyUtilsServices::SetStyleSheet(nullptr, QStringLiteral("WyUtilsStyleTestDark"));
}

TEST(WyUtilsStyleSheets, EmptyStyleSheetLeavesTheWidgetAlone)
{
  CWyFakeHost host;
  host.services.m_theme = 1;
  QWidget widget;
  widget.setStyleSheet(QStringLiteral("QWidget { margin: 1px; }"));
  CWyUtilsServices::SetStyleSheet(&widget, QStringLiteral("WyUtilsStyleTestNothing"));
  EXPECT_EQ(widget.styleSheet(), QStringLiteral("QWidget { margin: 1px; }"));
}
