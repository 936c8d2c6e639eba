// The add-in loader: which description files announce an add-in, where they
// are looked for, and loading, starting and unloading the "jlApi" module
// (the SDK module of modules/jlApi).
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLockFile>
#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>

#include "host/FakeHost.h"
#include "jlApi/JLApiModule.h"
#include "root/RxDynamicLinker.h"
#include "services/accessors/WyJLAPIHelper.h"
#include "services/modules/WyJLAPILoader.h"
#include "services/modules/WyJLAPIManager.h"
#include "support/ScopedEnvironment.h"

namespace
{
// The smallest announcing form: the root element, a section directly below it without a version,
// and an add-in directly in that section.
const QByteArray kAnnouncing =
    "<addinmanager><kestrix><addin name=\"a\"/></kestrix></addinmanager>";

// An announcing description with `depth` elements nested below its root after
// the section, closed or left open.
QByteArray nestedBelowAnnouncing(int depth, bool closed)
{
  // With a depth of 2 the closed form ends in <x><x></x></x></addinmanager>. The open form stops
  // after the second <x> and leaves the root unclosed too.
  return "<addinmanager><kestrix><addin/></kestrix>" + QByteArray("<x>").repeated(depth) +
         (closed ? QByteArray("</x>").repeated(depth) + "</addinmanager>" : QByteArray());
}

// The name is printed when a case fails. The announces field is the expected answer of LoadModule
// and also whether the module is loaded afterwards.
struct AnnounceCase
{
  const char* name;
  QByteArray content;
  bool announces;
};

// Gives each test a home folder of its own and an enabled, idle loader whose module can be loaded.
// The loader, the linker and the settings path belong to the whole process, so both SetUp and
// TearDown bring them to a known state.
class WyJLAPILoaderTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(m_home.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_home.path());
    // The folder beside the application is shared by every test process.
    ASSERT_TRUE(m_appFolderLock.lock());
    // Must come after the lock, or it could delete descriptions that another test process is still
    // using.
    QDir(applicationFolder()).removeRecursively();
    loader().Init(true);
    loader().UnloadModule();
    odSdkSetModuleAvailable(L"jlApi", true);
  }
  void TearDown() override
  {
    loader().UnloadModule();
    loader().Init(true);
    odSdkSetModuleAvailable(L"jlApi", true);
    // Still under the lock, which is given up when m_appFolderLock is destroyed after TearDown.
    QDir(applicationFolder()).removeRecursively();
    // QSettings keeps this path for the whole process, and m_home is about to be deleted, so the
    // original path is set again.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_originalUserPath);
  }

  static CWyJLAPILoader& loader() { return CWyJLAPILoader::Get(); }
  static int loads() { return odSdkModuleLoadCount(L"jlApi"); }
  // Asks the linker and not the loader, so it checks the loader's answer independently.
  static bool moduleLoaded() { return !odrxDynamicLinker()->getModule(L"jlApi").isNull(); }

  // The settings folder of the SDK's company and the suite.
  QString userFolder() const
  {
    return m_home.path() + "/HALDEMOR/" + QCoreApplication::applicationName() + "/addinConfigs";
  }
  static QString applicationFolder()
  {
    return QCoreApplication::applicationDirPath() + "/addinConfigs";
  }
  static void write(const QString& path, const QByteArray& content)
  {
    // Creates the folders on the way, since neither search folder exists at the start of a test.
    // The file is closed when this helper returns, before the loader reads it.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
  }

  // Read before the environment below points elsewhere.
  const QString m_originalUserPath =
      QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  // Must stay declared ahead of the two environments, whose initializers read its path.
  QTemporaryDir m_home;
  ScopedEnvironment m_homeEnv{"HOME", m_home.path().toLocal8Bit()};
  ScopedEnvironment m_configEnv{"XDG_CONFIG_HOME", m_home.path().toLocal8Bit()};
  // Has a fixed name in the shared temporary folder and does not lie in m_home, since all test
  // processes have to meet at the same file.
  QLockFile m_appFolderLock{QDir::tempPath() + "/haldemor-test-addinconfigs.lock"};
  CWyFakeHost m_host;
};

TEST_F(WyJLAPILoaderTest, DescriptionRules)
{
  // The walk takes the sections directly below the root in order. An unversioned one with an
  // add-in as direct child announces, one without is passed over, and a versioned one ends the
  // walk. That is why a version after the announcing section does no harm, while one before it
  // does. The text as a whole must also be well formed and within the depth bound.
  const AnnounceCase cases[] = {
      {"unversioned section with an add-in", kAnnouncing, true},
      {"empty version counts as none",
       "<addinmanager><kestrix version=\"\"><addin/></kestrix></addinmanager>", true},
      {"versioned section after the announcing one",
       "<addinmanager><kestrix><addin/></kestrix><kestrix version=\"2\"><addin/></kestrix>"
       "</addinmanager>",
       true},
      {"versioned section only",
       "<addinmanager><kestrix version=\"2\"><addin/></kestrix></addinmanager>", false},
      {"versioned section ends the walk",
       "<addinmanager><kestrix version=\"2\"/><kestrix><addin/></kestrix></addinmanager>", false},
      {"empty section, then one with an add-in",
       "<addinmanager><kestrix/><kestrix><other/><addin/></kestrix></addinmanager>", true},
      {"add-in below another element",
       "<addinmanager><kestrix><group><addin/></group></kestrix></addinmanager>", false},
      {"section below another element",
       "<addinmanager><x><kestrix><addin/></kestrix></x></addinmanager>", false},
      {"other root element", "<manager><kestrix><addin/></kestrix></manager>", false},
      {"not XML", "kestrix addin", false},
      {"unfinished XML", "<addinmanager><kestrix><addin/>", false},
      {"nested deep, within the bound", nestedBelowAnnouncing(200, true), true},
      // Each level costs the DOM parser stack: 50 000 of them overflowed it.
      {"50 000 levels", nestedBelowAnnouncing(50000, true), false},
      {"50 000 open levels", nestedBelowAnnouncing(50000, false), false},
      {"entity declarations",
       "<!DOCTYPE addinmanager [<!ENTITY a \"<x/>\">]>"
       "<addinmanager><kestrix><addin/></kestrix>&a;</addinmanager>",
       false},
      {"a document type without entities",
       "<!DOCTYPE addinmanager><addinmanager><kestrix><addin/></kestrix></addinmanager>", true},
  };
  // One description at a time in the user folder; the module is loaded
  // exactly when it announces an add-in.
  for (const AnnounceCase& c : cases)
  {
    write(userFolder() + "/case.xml", c.content);
    // The first argument false asks for the search, and the second true leaves out the start of
    // the manager, so the answer depends on the description alone.
    EXPECT_EQ(loader().LoadModule(false, true), c.announces) << c.name;
    EXPECT_EQ(moduleLoaded(), c.announces) << c.name;
    // LoadModule answers true without a search while the module is loaded, so without this the
    // cases after the first would not be tested.
    loader().UnloadModule();
  }
}

TEST_F(WyJLAPILoaderTest, WithoutDescriptionsTheLinkerIsNotAsked)
{
  const int before = loads();
  EXPECT_FALSE(loader().LoadModule(false, false));
  // A rejected search ends before the linker is asked to load, so the count does not move.
  EXPECT_EQ(loads(), before);
  EXPECT_FALSE(moduleLoaded());
}

TEST_F(WyJLAPILoaderTest, SkippingTheSearchLoadsAndStartsTheManager)
{
  // Both counters run for the whole process, so the checks below use differences.
  const int starts = jlApiModuleStartCount();
  const int before = loads();
  EXPECT_TRUE(loader().LoadModule(true, false));
  EXPECT_EQ(loads(), before + 1);
  EXPECT_EQ(jlApiModuleStartCount(), starts + 1);
  // The manager is in place once the module has been loaded and started, and it goes away again
  // with the unload below.
  EXPECT_NE(GetWyJLAPIManager(), nullptr);

  // Loaded: nothing is loaded or started again, skipStart or not.
  EXPECT_TRUE(loader().LoadModule(false, false));
  EXPECT_EQ(loads(), before + 1);
  EXPECT_EQ(jlApiModuleStartCount(), starts + 1);

  EXPECT_TRUE(loader().UnloadModule());
  EXPECT_FALSE(moduleLoaded());
  EXPECT_EQ(GetWyJLAPIManager(), nullptr);
}

TEST_F(WyJLAPILoaderTest, SkipStartLeavesTheManagerAlone)
{
  const int starts = jlApiModuleStartCount();
  EXPECT_TRUE(loader().LoadModule(true, true));
  EXPECT_TRUE(moduleLoaded());
  // Loading and starting are separate steps: the module is in, but its start count has not moved.
  EXPECT_EQ(jlApiModuleStartCount(), starts);
}

TEST_F(WyJLAPILoaderTest, AnnouncingFileInTheUserFolderLoads)
{
  write(userFolder() + "/addins.xml", kAnnouncing);
  EXPECT_TRUE(loader().LoadModule(false, true));
  EXPECT_TRUE(moduleLoaded());
}

TEST_F(WyJLAPILoaderTest, ApplicationFolderIsAskedWhenTheUserFolderAnnouncesNothing)
{
  write(userFolder() + "/versioned.xml",
        "<addinmanager><kestrix version=\"1\"><addin/></kestrix></addinmanager>");
  // The versioned section does not count, so this call fails and leaves the loader idle. Just the
  // file in the application folder changes before the next call, so that file alone must make it
  // succeed.
  EXPECT_FALSE(loader().LoadModule(false, true));
  write(applicationFolder() + "/addins.xml", kAnnouncing);
  EXPECT_TRUE(loader().LoadModule(false, true));
}

TEST_F(WyJLAPILoaderTest, OnlyXmlFilesDirectlyInTheFolderCount)
{
  // All four files hold an announcing text, and each is passed over for a reason of its own:
  // another extension, .XML not at the end of the name, a subfolder, and a symbolic link.
  write(userFolder() + "/addins.txt", kAnnouncing);
  write(userFolder() + "/addins.XML.bak", kAnnouncing);
  write(userFolder() + "/sub/addins.xml", kAnnouncing);
  write(m_home.path() + "/elsewhere.xml", kAnnouncing);
  ASSERT_TRUE(QFile::link(m_home.path() + "/elsewhere.xml", userFolder() + "/linked.xml"));
  const int before = loads();
  EXPECT_FALSE(loader().LoadModule(false, false));
  EXPECT_EQ(loads(), before);
}

TEST_F(WyJLAPILoaderTest, TooDeepADescriptionIsSkippedAndTheSearchGoesOn)
{
  // The deep file stays in the user folder for the second call too, so it must not end the search
  // before the application folder is reached.
  write(userFolder() + "/deep.xml", nestedBelowAnnouncing(50000, false));
  EXPECT_FALSE(loader().LoadModule(false, true));
  write(applicationFolder() + "/addins.xml", kAnnouncing);
  EXPECT_TRUE(loader().LoadModule(false, true));
}

TEST_F(WyJLAPILoaderTest, DisabledLoaderNeverLoads)
{
  ASSERT_TRUE(loader().LoadModule(true, true));
  loader().Init(false);
  // Disabled, the loader answers false even while the module is loaded. Init(false) does not
  // unload it, and UnloadModule still works afterwards.
  EXPECT_FALSE(loader().LoadModule(true, true));
  EXPECT_TRUE(moduleLoaded());
  EXPECT_TRUE(loader().UnloadModule());
  const int before = loads();
  EXPECT_FALSE(loader().LoadModule(true, true));
  EXPECT_EQ(loads(), before);
  loader().Init(true);
  EXPECT_TRUE(loader().LoadModule(true, true));
}

TEST_F(WyJLAPILoaderTest, FailedLoadStaysIdleAndStartsWhateverManagerIsInstalled)
{
  // Counts the starts, because the module cannot be loaded here to bring a manager of its own.
  class CountingManager : public CWyJLAPIManager
  {
  public:
    void Start() override { ++m_nStarts; }
    int m_nStarts = 0;
  } manager;
  SetWyJLAPIManager(&manager);
  odSdkSetModuleAvailable(L"jlApi", false);
  EXPECT_FALSE(loader().LoadModule(true, false));
  // The start does not depend on the load: LoadModule answers false, yet the installed manager is
  // started once.
  EXPECT_EQ(manager.m_nStarts, 1);
  // The manager is a local object, so the installed pointer is cleared before it goes out of
  // scope.
  SetWyJLAPIManager(nullptr);

  // Idle again: the next load tries anew.
  odSdkSetModuleAvailable(L"jlApi", true);
  EXPECT_TRUE(loader().LoadModule(true, true));
}

TEST_F(WyJLAPILoaderTest, UnloadWithoutModuleDoesNothing)
{
  // True says that nothing remains loaded, not that something was unloaded.
  EXPECT_TRUE(loader().UnloadModule());
  EXPECT_FALSE(moduleLoaded());
}

TEST(WyJLAPIHelperTest, InstallingTellsTheHelperTrue)
{
  class Helper : public CWyJLAPIHelper
  {
  public:
    void SetInstalled(const bool& installed) override { m_calls.push_back(installed); }
    std::vector<bool> m_calls;
  } helper;
  SetJLAPIHelper(&helper);
  EXPECT_EQ(GetJLAPIHelper(), &helper);
  // Installing calls SetInstalled(true) once on the new helper. Taking it out calls nothing, so
  // the count is still 1 at the end.
  EXPECT_EQ(helper.m_calls, std::vector<bool>{true});
  SetJLAPIHelper(nullptr);
  EXPECT_EQ(GetJLAPIHelper(), nullptr);
  EXPECT_EQ(helper.m_calls.size(), 1u);
}
} // namespace
