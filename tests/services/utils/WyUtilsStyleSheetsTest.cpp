// The dialog style sheets of CWyUtils, read from files beside the
// executable for the theme of the system services.
#include <QtWidgets/QWidget>

#include "host/FakeHost.h"
#include "services/utils/WyUtilsServices.h"
#include "support/FileBesideTheProgram.h"

TEST(WyUtilsStyleSheets, StyleSheetOfADialogAloneInTheLightTheme)
{
  CWyFakeHost host;
  host.services.m_theme = 1;
  const QByteArray own("QPushButton { color: red; }");
  const FileBesideTheProgram file(QStringLiteral("dialog_light_WyUtilsStyleTestOnly.qss"), own);
  ASSERT_TRUE(file.written());
  EXPECT_EQ(CWyUtilsServices::GetStyleSheet(QStringLiteral("WyUtilsStyleTestOnly")), QString::fromLatin1(own));
  EXPECT_TRUE(CWyUtilsServices::GetStyleSheet(QStringLiteral("WyUtilsStyleTestMissing")).isEmpty());
}

TEST(WyUtilsStyleSheets, StyleSheetsOfTheDarkThemeCommonFirstLatin1UpToZero)
{
  CWyFakeHost host;
  host.services.m_theme = 2;
  const FileBesideTheProgram common(QStringLiteral("dialog_dark.qss"), QByteArray("QWidget { }\n"));
  const FileBesideTheProgram own(QStringLiteral("dialog_dark_WyUtilsStyleTestDark.qss"),
                                 QByteArray("QLabel { font: \"Fran\xe7ois\"; }\0ignored", 37));
  ASSERT_TRUE(common.written());
  ASSERT_TRUE(own.written());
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
