#include "services/resources/WyLanguageManager.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

#include "snap/WyUtils.h"
#include "host/FakeHost.h"

namespace
{
// An application folder with the message folders of the given languages in
// "../Resources/messages" beside it, made current for the test's lifetime.
class AppFolder
{
public:
  explicit AppFolder(const QStringList& languages)
  {
    const QString root = m_root.path();
    QDir().mkpath(root + "/bin");
    for (const QString& language : languages)
      QDir().mkpath(root + "/Resources/messages/" + language);
    m_previous = CWyUtils::applicationDirPath();
    SetApplicationDirPath(CWyString(root + "/bin"));
  }
  ~AppFolder() { SetApplicationDirPath(m_previous); }

private:
  QTemporaryDir m_root;
  CWyString m_previous;
};

std::vector<int> supportedIds(const CWyLanguageManager& manager)
{
  std::vector<int> ids;
  for (int id = 0; id < manager.GetLangCount(); ++id)
    if (manager.GetInfoByLangId(id)->m_bSupported)
      ids.push_back(id);
  return ids;
}

QString text(const CWyString& s)
{
  return static_cast<const QString&>(s);
}

// The answer of a fresh process whose environment names the languages: the
// system locale is read once, so each case needs a process of its own.
int systemLangIdInChild(const QString& language, const QString& locale)
{
  QProcess child;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("WY_TEST_LANGUAGE_CHILD", "1");
  environment.remove("WY_NORTANE_ATF_INSTANCE_ID");
  environment.insert("LANGUAGE", language);
  environment.insert("LC_ALL", locale);
  environment.insert("LANG", locale);
  child.setProcessEnvironment(environment);
  child.start(QCoreApplication::applicationFilePath(),
              {"--gtest_filter=WyLanguageChild.ReportSystemLanguage"});
  EXPECT_TRUE(child.waitForFinished(30000));
  const QString output = QString::fromLocal8Bit(child.readAllStandardOutput());
  const int at = output.indexOf("LANGID=");
  EXPECT_GE(at, 0) << output.toStdString();
  return output.mid(at + 7).section(QChar('\n'), 0, 0).trimmed().toInt();
}
} // namespace

TEST(WyLanguageManager, TableAndPaths)
{
  const AppFolder folder({});
  const CWyLanguageManager manager;
  EXPECT_EQ(manager.GetLangCount(), 25);
  const CWyLanguageInfo* pGerman = manager.GetInfoByLangId(1);
  EXPECT_EQ(text(pGerman->m_sName), QString("German"));
  EXPECT_EQ(pGerman->m_eLanguage, QLocale::German);
  EXPECT_EQ(text(pGerman->m_sSubPath), QString("/german"));
  EXPECT_EQ(text(pGerman->m_sSubDir), QString("/german/"));
  EXPECT_EQ(text(pGerman->m_sLicensePath), QString(":/license/german/"));
  EXPECT_EQ(text(manager.GetInfoByLangId(8)->m_sSubPath), QString("/chinese/traditional"));
  EXPECT_EQ(manager.GetInfoByLangId(24)->m_eLanguage, QLocale::NorwegianBokmal);

  for (int unknown : {25, -1})
  {
    const CWyLanguageInfo* pDefault = manager.GetInfoByLangId(unknown);
    EXPECT_EQ(pDefault->m_nLangId, 2);
    EXPECT_TRUE(pDefault->m_sFolder.isEmpty());
    EXPECT_TRUE(pDefault->m_bSupported);
  }
  // Both Chinese records share the language; the later one answers for it.
  EXPECT_EQ(manager.GetInfoByLocaleLang(QLocale::Chinese)->m_nLangId, 9);
  EXPECT_EQ(manager.GetInfoByLocaleLang(QLocale::Welsh)->m_nLangId, 2);
}

TEST(WyLanguageManager, SupportFollowsTheMessageFolders)
{
  {
    const AppFolder folder({});
    EXPECT_EQ(supportedIds(CWyLanguageManager()), (std::vector<int>{0, 2}));
  }
  const AppFolder folder({"german", "chinese/simplified", "czech", "dutch"});
  CWyLanguageManager manager;
  EXPECT_EQ(supportedIds(manager), (std::vector<int>{0, 1, 2, 9, 17, 20}));
  // The limited editions drop Czech and Dutch whatever their folders say.
  manager.UpdateLanguageSupport(false);
  EXPECT_EQ(supportedIds(manager), (std::vector<int>{0, 1, 2, 9, 17, 20}));
  manager.UpdateLanguageSupport(true);
  EXPECT_EQ(supportedIds(manager), (std::vector<int>{0, 1, 2, 9}));
  manager.ReloadLanguages();
  EXPECT_EQ(supportedIds(manager), (std::vector<int>{0, 1, 2, 9, 17, 20}));
}

TEST(WyLanguageManager, CurrentLanguageFollowsTheHostSetting)
{
  const AppFolder folder({});
  CWyFakeHost host;
  const CWyLanguageManager manager;
  host.hostAppServices.m_languageId = 17;
  const CWyLanguageInfo* pDutch = manager.GetCurrentLangInfo();
  EXPECT_EQ(pDutch->m_nLangId, 17);
  EXPECT_FALSE(pDutch->m_bSupported);
  host.hostAppServices.m_languageId = 0;
  EXPECT_EQ(manager.GetCurrentLangInfo()->m_nLangId,
            CWyUtils::GetLanguageManager()->GetSystemLangId());
  host.hostAppServices.m_languageId = 99;
  EXPECT_EQ(manager.GetCurrentLangInfo()->m_nLangId, 2);
}

TEST(WyLanguageManager, SystemLanguageOfTheUser)
{
  struct Case
  {
    const char* language;
    const char* locale;
    int id;
  };
  for (const Case& c : {Case{"de_CH", "de_CH.UTF-8", 1}, Case{"pt_BR", "pt_BR.UTF-8", 19},
                        Case{"fi", "fi_FI.UTF-8", 2}, Case{"zh_Hant_TW", "zh_TW.UTF-8", 8},
                        Case{"zh_Hans_CN", "zh_CN.UTF-8", 9}, Case{"ja", "ja_JP.UTF-8", 6}})
    EXPECT_EQ(systemLangIdInChild(c.language, c.locale), c.id) << c.language;
}

// The child half of SystemLanguageOfTheUser.
TEST(WyLanguageChild, ReportSystemLanguage)
{
  if (qEnvironmentVariableIsEmpty("WY_TEST_LANGUAGE_CHILD"))
    GTEST_SKIP() << "runs in the child process of SystemLanguageOfTheUser";
  const AppFolder folder({});
  const CWyLanguageManager manager;
  // A Chinese system writing traditional characters answers 8 for any language.
  if (CWyUtils::isChineseTraditional())
  {
    EXPECT_EQ(manager.GetInfoByLocaleLang(QLocale::German)->m_nLangId, 8);
  }
  printf("LANGID=%d\n", manager.GetSystemLangId());
}
