#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QObject>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>

#include "core/WyString.h"
#include "ModalAnswerer.h"
#include "platform/WyHelpMacNative.h"
#include "services/utils/WyUtilsServices.h"

namespace
{
using namespace NWyHelpMacNative;

TEST(WyHelpAnchorTest, AnchorsEncodeFolderLanguageVersionAndId)
{
  struct Case
  {
    int id;
    const char* preferred;
    const char* version;
    const char* anchor;
  };
  const Case cases[] = {
      {1234, "de-CH", "5.6.7.8 r4711", "ANCHOR_Main_de_v5.6.7.8_ID1234"},
      {1234, "zh-Hant-TW", "5.6.7.8 r4711", "ANCHOR_Main_zh_TW_v5.6.7.8_ID1234"},
      {1234, "zh-Hans-CN", "5.6.7.8", "ANCHOR_Main_zh_CN_v5.6.7.8_ID1234"},
      {7, "en", "5.6.7.8", "ANCHOR_Main_en_v5.6.7.8_ID7"},
      {7, "x-klingon", "5.6.7.8", "ANCHOR_Main_x-klingon_v5.6.7.8_ID7"},
      {7, "pt-BR", "%BUILD% r1", "ANCHOR_Main_pt_v0.0.0_ID7"},
      {-1, "fr", "%BUILD%", "ANCHOR_Main_fr_v0.0.0_IDWELCOME"},
      {-5, "fr", "1.2", "ANCHOR_Main_fr_v1.2_ID-5"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(anchorName(c.id, "Main", languageCode(c.preferred), c.version), c.anchor) << c.preferred;
}

// Takes the addresses help opens instead of the desktop's browser.
class OpenedUrls : public QObject
{
  Q_OBJECT

public:
  OpenedUrls() { QDesktopServices::setUrlHandler("file", this, "open"); }
  ~OpenedUrls() override { QDesktopServices::unsetUrlHandler("file"); }

  Q_INVOKABLE void open(const QUrl& url) { urls << url; }

  QList<QUrl> urls;
};

// An application folder with its information file and its help book.
class WyHelpBookTest : public ::testing::Test
{
protected:
  WyHelpBookTest() : m_previous(CWyUtilsServices::applicationDirPath())
  {
    QDir(m_contents.path()).mkpath("MacOS");
    QDir(m_contents.path()).mkpath("Resources/Kestrix.help/Contents");
    QFile page(BookFolder() + "/index.html");
    page.open(QIODevice::WriteOnly);
    page.write("<html></html>");
    SetApplicationDirPath(CWyString(m_contents.path() + "/MacOS"));
    SetInfo({{"CFBundleIdentifier", "com.example.kestrix"},
             {"CFBundleVersion", "21"},
             {"CFBundleHelpBookName", "com.example.kestrix-21.help"},
             {"CFBundleHelpBookFolder", "Kestrix.help"},
             {"CFBundleHelpBookFolderExt", "Main"}});
  }
  ~WyHelpBookTest() override { SetApplicationDirPath(m_previous); }

  void SetInfo(const QList<QPair<QString, QString>>& keys)
  {
    QSettings info(m_contents.path() + "/Info.ini", QSettings::IniFormat);
    info.clear();
    for (const auto& key : keys)
      info.setValue(key.first, key.second);
  }
  void SetInfo(const QString& key, const QString& value)
  {
    QSettings info(m_contents.path() + "/Info.ini", QSettings::IniFormat);
    if (value.isEmpty())
      info.remove(key);
    else
      info.setValue(key, value);
  }
  QString BookFolder() const { return m_contents.path() + "/Resources/Kestrix.help"; }
  QUrl Page(const QString& anchor) const
  {
    QUrl url = QUrl::fromLocalFile(BookFolder() + "/index.html");
    if (!anchor.isEmpty())
      url.setFragment(anchor);
    return url;
  }

  QTemporaryDir m_contents;
  CWyString m_previous;
  OpenedUrls m_opened;
  ModalAnswerer m_alerts;
};

TEST_F(WyHelpBookTest, OpensTheStartPageOrTheAnchorOfAnId)
{
  help_open_welcome();
  help_open_id(1234, true);
  help_open_id(kWelcomeId, false);
  openHelpAnchor("ANCHOR_Main_de_v1_ID9", "ignored.help");
  EXPECT_EQ(m_opened.urls,
            QList<QUrl>({Page(""), Page(anchorOf(1234)), Page(""), Page("ANCHOR_Main_de_v1_ID9")}));
  EXPECT_TRUE(anchorOf(1234).startsWith("ANCHOR_Main_"));
  EXPECT_TRUE(m_alerts.texts.isEmpty());
}

TEST_F(WyHelpBookTest, EachConfigurationProblemIsShownOnceAndTheLookupGoesAhead)
{
  struct Case
  {
    const char* key;
    const char* value;
    const char* alert;
  };
  const Case cases[] = {
      {"CFBundleVersion", "", "Help configuration error. | CFBundleVersion missing in Info.plist."},
      {"CFBundleHelpBookName", "", "Help configuration error. | CFBundleHelpBookName missing in Info.plist."},
      {"CFBundleHelpBookName", "Kestrix.help",
       "The Help Book name is wrong. | com.example.kestrix-21.help"},
  };
  for (const Case& c : cases)
  {
    const QString before = QSettings(m_contents.path() + "/Info.ini", QSettings::IniFormat).value(c.key).toString();
    SetInfo(c.key, c.value);
    m_alerts.texts.clear();
    m_alerts.buttons.clear();
    m_opened.urls.clear();
    help_open_id(42, false);
    EXPECT_EQ(m_alerts.texts, QStringList({QString(" | ") + c.alert}));
    EXPECT_EQ(m_alerts.buttons.value(0), "Ok");
    EXPECT_EQ(m_opened.urls, QList<QUrl>({Page(anchorOf(42))})) << c.alert;
    SetInfo(c.key, before);
  }
}

TEST_F(WyHelpBookTest, AMissingBookIsShownAndNothingOpens)
{
  SetInfo("CFBundleHelpBookFolder", "Gone.help");
  help_open_id(42, false);
  help_open_welcome();
  const QString missing = " | The Help Book is missing. | " + m_contents.path() + "/Resources/Gone.help";
  EXPECT_EQ(m_alerts.texts, QStringList({missing, missing}));
  EXPECT_TRUE(m_opened.urls.isEmpty());
}

TEST_F(WyHelpBookTest, PrintPanelsGetTheAnchorOfTheirId)
{
  QObject panel;
  setAnchorInPrintPanel(&panel, 77);
  EXPECT_EQ(panel.property("helpAnchor").toString(), anchorOf(77));
  EXPECT_TRUE(anchorOf(77).endsWith("_ID77"));
  setAnchorInPrintPanel(nullptr, 77);
}
} // namespace

#include "WyHelpMacNativeTest.moc"
