/*
 * Drives the help object returned by GetWyHelp, together with CWyHelpSystem, against a fake host
 * and checks which addresses get opened, which ones count as openable and how the help site's
 * version and language are worked out. The fixture sets up the host and registers OpenedUrls as
 * Qt's URL handler, so a test calls help and then compares the recorded list. Tests that swap a
 * process-wide setting, such as the application directory or the dialog help opener, put the
 * former value back before their expectations run.
 */
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QObject>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>

#include "snap/WyUtils.h"
#include "host/FakeHost.h"
#include "platform/ModalAnswerer.h"
#include "services/resources/WyLanguageManager.h"
#include "services/utils/WyUtilsServices.h"
#include "services/widgets/WyDialog.h"
#include "views/WyHelp.h"
#include "views/WyHelpSystem.h"

namespace
{
// Takes the addresses help opens instead of the desktop's browser.
class OpenedUrls : public QObject
{
  Q_OBJECT

public:
  OpenedUrls()
  {
    // Qt picks the handler by the address's scheme. The empty scheme is needed because addresses
    // built without a base, such as "?V=2021&L=...", are relative and have none.
    for (const char* scheme : {"", "https"})
      QDesktopServices::setUrlHandler(scheme, this, "open");
  }
  // The handlers are process-wide and point at this object, so they go when it does; the next
  // test's fixture registers its own.
  ~OpenedUrls() override
  {
    for (const char* scheme : {"", "https"})
      QDesktopServices::unsetUrlHandler(scheme);
  }

  // QDesktopServices calls this by the name "open" through the meta-object, so it must stay
  // invokable, keep that name and take one QUrl.
  Q_INVOKABLE void open(const QUrl& url) { urls << url.toString(); }

  QStringList urls;
};

class WyHelpTest : public ::testing::Test
{
protected:
  WyHelpTest()
  {
    // 21 is the version that GetWebHelpProperties hands back, and it appears as V=2021 in the
    // addresses.
    m_host.services.m_webHelpMode = 21;
    m_host.hostAppServices.m_languageId = CWyLanguageManager::kEnglishLangId;
  }

  // The L= part of an address is the language's folder name. It is read from the language manager
  // so that the expected strings follow its table.
  QString english() const
  {
    return CWyUtils::GetLanguageManager()->GetInfoByLangId(CWyLanguageManager::kEnglishLangId)->m_sFolder;
  }

  CWyFakeHost m_host;
  OpenedUrls m_opened;
};

TEST_F(WyHelpTest, HelpIsNativeHere)
{
  EXPECT_FALSE(GetWyHelp()->IsWebHelpEnable());
  EXPECT_EQ(GetWyHelp(), GetWyHelp());
  EXPECT_FALSE(CWyHelpSystem().IsWebHelpEnabled());
}

TEST_F(WyHelpTest, WebAddressesCarryVersionLanguagePAndId)
{
  // The ids 0x20000 + 1234 and 0x40000 + 1234 both end up as I=1234 with a C part added, while the
  // plain 1234 gets no C part. The text passed first does not show in the address.
  GetWyHelp()->Help(CWyString(L"ignored"), 0x20000 + 1234, true, nullptr, 16);
  GetWyHelp()->Help(CWyString(), 0x40000 + 1234, true, nullptr, 7);
  GetWyHelp()->Help(CWyString(), 1234, true, nullptr, 16);
  // With no address given, OpenHelp builds the same query with the id 0.
  GetWyHelp()->OpenHelp(CWyString(), true, nullptr, 16);
  const QString l = english();
  EXPECT_EQ(m_opened.urls, QStringList({"?V=2021&L=" + l + "&P=16&C=KestrixZB&I=1234",
                                        "?V=2021&L=" + l + "&P=7&C=KestrixZB&I=1234",
                                        "?V=2021&L=" + l + "&P=16&I=1234",
                                        "?V=2021&L=" + l + "&P=16&I=0"}));
}

TEST_F(WyHelpTest, AGivenAddressOpensUnchanged)
{
  // A language other than the fixture's is set to show that neither it nor the version is appended
  // to an address that was passed in.
  m_host.hostAppServices.m_languageId = 9;
  GetWyHelp()->OpenHelp(CWyString(L"https://help.example/x?a=1"), true, nullptr, 16);
  CWyHelpSystem().OpenWebHelp(CWyString(L"https://help.example/y"));
  EXPECT_EQ(m_opened.urls, QStringList({"https://help.example/x?a=1", "https://help.example/y"}));
}

TEST_F(WyHelpTest, NativeHelpOpensNoAddress)
{
  // Without a help book beside the test the book's check tells the user.
  ModalAnswerer answerer;
  // False selects native help in both calls, so even the complete https address in the second one
  // must not reach the handler.
  GetWyHelp()->Help(CWyString(), 0x40000 + 1234, false, nullptr, 16);
  GetWyHelp()->OpenHelp(CWyString(L"https://help.example/x"), false, nullptr, 16);
  EXPECT_TRUE(CWyHelpSystem().OpenHelp(12, CWyString(), 16));
  CWyDialog::OpenHelp();
  EXPECT_TRUE(m_opened.urls.isEmpty());
  EXPECT_FALSE(answerer.texts.isEmpty());
}

// Addresses from add-ins, scripts or drawings open only on the web; a local
// program or another scheme's handler is never started.
TEST_F(WyHelpTest, OnlyWebAddressesOpen)
{
  const struct
  {
    const char* address;
    bool opens;
  } cases[] = {
    {"https://help.example/x", true},
    {"http://help.example/x", true},
    {"HTTPS://help.example/x", true},
    {"file:///bin/sh", false},
    {"javascript:alert(1)", false},
    {"mailto:someone@example.com", false},
    {"customscheme://run", false},
    {"/etc/passwd", false},
  };
  // QUrl lowers the scheme's case while parsing, which is why HTTPS passes. "/etc/passwd" parses
  // to an address with no scheme and is refused as well.
  for (const auto& c : cases)
    EXPECT_EQ(CWyHelp::IsOpenableAddress(QUrl(c.address, QUrl::TolerantMode)), c.opens) << c.address;
  // The rule must also hold on the path that really opens addresses, not just in the static check.
  GetWyHelp()->OpenHelp(CWyString(L"file:///bin/sh"), true, nullptr, 16);
  EXPECT_TRUE(m_opened.urls.isEmpty());
}

// The help book's own pages open as files; nothing beside them does.
TEST_F(WyHelpTest, FilesOpenOnlyInsideTheHelpBook)
{
  QTemporaryDir contents;
  // The application runs from bin, Info.ini lies one level above it and names the book's folder,
  // and the book is then expected under Resources. Neither the book nor its pages are created, so
  // the answer cannot depend on the page existing.
  QDir(contents.path()).mkpath("bin");
  QSettings info(contents.filePath("Info.ini"), QSettings::IniFormat);
  info.setValue("CFBundleHelpBookFolder", "Book.help");
  // Writes the settings to disk now, since the check reads the file through an object of its own.
  info.sync();
  const CWyString previous = CWyUtilsServices::applicationDirPath();
  SetApplicationDirPath(CWyString(contents.filePath("bin")));
  const QString book = contents.filePath("Resources/Book.help");
  const bool inside = CWyHelp::IsOpenableAddress(QUrl::fromLocalFile(book + "/index.html"));
  // Begins with the book's path as text but resolves to bin/tool, so the path has to be normalised
  // before it is compared.
  const bool sneaking = CWyHelp::IsOpenableAddress(QUrl::fromLocalFile(book + "/../../bin/tool"));
  // Shares the leading characters "Book.help" with the real folder; a bare prefix comparison would
  // let it through.
  const bool beside = CWyHelp::IsOpenableAddress(QUrl::fromLocalFile(book + ".evil/index.html"));
  SetApplicationDirPath(previous);
  EXPECT_TRUE(inside);
  EXPECT_FALSE(sneaking);
  EXPECT_FALSE(beside);
}

TEST_F(WyHelpTest, PremiumHelpLeavesTheAddress)
{
  CWyString address(L"kept");
  GetWyHelp()->GetPremiumHelp(address);
  EXPECT_EQ(address.utf8_str(), "kept");
}

// Dialogs sit below help in the layers and reach it through the opener that
// help installs when the library loads.
TEST_F(WyHelpTest, HelpOpensDialogHelpWithTheDialogsId)
{
  // The opener is a plain function pointer, so the lambda cannot capture; statics carry its
  // arguments out.
  static int s_id = 0;
  static QWidget* s_pDialog = nullptr;
  // Setting an opener returns the one before it. That one is help's own, so it must be non-null
  // here and must be put back for later tests.
  const WyDialogHelpOpener installed = SetWyDialogHelpOpener([](int id, QWidget* pDialog) {
    s_id = id;
    s_pDialog = pDialog;
  });
  struct HelpDialog : CWyDialog
  {
    int GetHelpId() const override { return 1234; }
  } dialog;
  dialog.Help();
  SetWyDialogHelpOpener(installed);
  EXPECT_NE(installed, nullptr);
  EXPECT_EQ(s_id, 1234);
  EXPECT_EQ(s_pDialog, &dialog);
}

TEST_F(WyHelpTest, LanguageNamesOfTheHelpSite)
{
  const struct
  {
    int langId;
    const char* name;
  } kNames[] = {{8, "Chinese-simplified"}, {9, "Chinese"}, {19, "Portuguese-brazilian"}};
  for (const auto& c : kNames)
  {
    m_host.hostAppServices.m_languageId = c.langId;
    int version = 0;
    // The base starts as "x" so that finding it empty proves the call cleared it.
    CWyString language, base(L"x");
    GetWyHelp()->GetWebHelpProperties(version, language, base);
    EXPECT_EQ(version, 21);
    EXPECT_EQ(language.utf8_str(), c.name);
    EXPECT_TRUE(base.isEmpty());
  }
  // Language 0 follows the system's language.
  m_host.hostAppServices.m_languageId = 0;
  CWyLanguageManager* pManager = CWyUtils::GetLanguageManager();
  const int systemId = pManager->GetSystemLangId();
  int version = 0;
  CWyString language, base;
  GetWyHelp()->GetWebHelpProperties(version, language, base);
  // The three ids in the table above have names of their own on the help site; for other languages
  // the name is the folder name.
  if (systemId != 8 && systemId != 9 && systemId != 19)
  {
    EXPECT_EQ(QString(language), QString(pManager->GetInfoByLangId(systemId)->m_sFolder));
  }
}
} // namespace

#include "WyHelpTest.moc"
