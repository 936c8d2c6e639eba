// The configuration keys: every getter reads its own item of its own map,
// the run-time flags, and internet access from both settings scopes.
#include <cstdio>
#include <cstdlib>
#include <functional>

#include <QtCore/QFileInfo>
#include <QtCore/QResource>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>

#include "host/FakeResources.h"
#include "services/resources/WyResourceData.h"
#include "services/resources/WyResourcesImpl.h"
#include "support/ResourcePackageBuilder.h"
#include "support/ScopedEnvironment.h"

using namespace ResourcePackages;

namespace
{
enum MapKind
{
  kCustomization,
  kSettings
};

struct TextGetter
{
  CWyString (CWyResources::*get)() const;
  const char* item;
  MapKind map;
};

struct FlagGetter
{
  bool (CWyResources::*get)() const;
  const char* item;
  MapKind map;
};

struct ListGetter
{
  QStringList (CWyResources::*get)() const;
  const char* item;
};

const TextGetter kTextGetters[] = {
  {&CWyResources::appProgramName, "ProgramName", kCustomization},
  {&CWyResources::appProgramNamePretty, "ProgramNamePretty", kCustomization},
  {&CWyResources::appProgramNameAndVersion, "ProgramNameAndVersion", kCustomization},
  {&CWyResources::appManufacturer, "Manufacturer", kCustomization},
  {&CWyResources::appUrl, "Url", kCustomization},
  {&CWyResources::appNewsUrl, "NewsUrl", kCustomization},
  {&CWyResources::appFeedbackUrl, "FeedbackUrl", kCustomization},
  {&CWyResources::appProductId, "ProductId", kCustomization},
  {&CWyResources::appDriverProblemsSupportUrl, "DriverProblemsSupportUrl", kCustomization},
  {&CWyResources::appAppCastUrl, "AppCastUrl", kCustomization},
  {&CWyResources::appDefaultHelpCHMFile, "DefaultHelpCHMFile", kCustomization},
  {&CWyResources::customizationMainUiFileName, "MainUIFileName", kCustomization},
  {&CWyResources::crashRptMail, "CrashReportMail", kCustomization},
  {&CWyResources::crashRptTitle, "CrashReportTitle", kCustomization},
  {&CWyResources::crashRptScriptUrl, "CrashScriptUrl", kCustomization},
  {&CWyResources::legacyFormatName, "LegacyFormatName", kCustomization},
  {&CWyResources::legacyFormatExtension, "LegacyFormatExtension", kCustomization},
  {&CWyResources::apiVstaHostId, "VSTAHostID", kSettings},
  {&CWyResources::cipUploadScript, "CIPUploadScript", kCustomization},
  {&CWyResources::cipPrivacyPolicyUrl, "CIPPrivacyPolicyUrl", kCustomization},
  {&CWyResources::cipGATrackingID, "GA_TrackingID", kCustomization},
  {&CWyResources::zantheStorageEndpoint, "StorageEndpoint", kCustomization},
  {&CWyResources::zantheWebSocketsEndpoint, "WebSocketsEndpoint", kCustomization},
};

const FlagGetter kFlagGetters[] = {
  {&CWyResources::appDisableDefaultFilesUpdateQuestion, "DisableDefaultFilesUpdateQuestion",
   kCustomization},
  {&CWyResources::appDisableGSDumping, "DisabledGSDumping", kCustomization},
  {&CWyResources::appDisableOpenGLPrinting, "DisableOpenGLPrinting", kCustomization},
  {&CWyResources::appDarkStyleSupported, "DarkStyleSupported", kCustomization},
  {&CWyResources::appPoweredByOrvi, "PoweredByOrvi", kCustomization},
  {&CWyResources::appSimplifiedUI, "SimplifiedUI", kCustomization},
  {&CWyResources::appSaveOnlyDwg, "SaveOnlyDwg", kCustomization},
  {&CWyResources::apiVsta, "VSTA", kSettings},
  {&CWyResources::apiLisp, "Lisp", kSettings},
  {&CWyResources::apiLispLT, "LispLT", kSettings},
  {&CWyResources::apiJLAPI, "JLAPI", kSettings},
  {&CWyResources::apiMacroRecording, "MacroRecording", kSettings},
  {&CWyResources::featureLeadTools, "LeadTools", kSettings},
  {&CWyResources::featureAcis, "ACIS", kSettings},
  {&CWyResources::featureWriteDwg, "WriteDWG", kSettings},
  {&CWyResources::featurePdfUnderlay, "PDFUnderlay", kSettings},
  {&CWyResources::featureConstraints, "Constraints", kSettings},
  {&CWyResources::featurePluginManager, "PluginManager", kSettings},
  {&CWyResources::featurePdfImport, "PdfImport", kSettings},
  {&CWyResources::featureRibbonUI, "RibbonUI", kSettings},
  {&CWyResources::featureMechanical, "Mechanical", kSettings},
  {&CWyResources::featureWyARX, "WyARX", kSettings},
  {&CWyResources::featureCloudStorage, "CloudStorage", kSettings},
  {&CWyResources::featureVantor, "Vantor", kSettings},
};

const ListGetter kListGetters[] = {
  {&CWyResources::customizationVersionDetails, "VersionDetails"},
  {&CWyResources::migrationVersions, "MigrationVersions"},
};

// The true texts of the flags in turn; a flag's decoy in the other map and
// every second flag are false.
const char* const kTrueTexts[] = {"true", "TRUE", "True"};

bool flagIsTrue(int index) { return index % 2 == 0; }

struct PackageItems
{
  QList<Item> customization;
  QList<Item> settings;

  void add(MapKind map, const Item& real, const Item& decoy)
  {
    (map == kCustomization ? customization : settings).append(real);
    (map == kCustomization ? settings : customization).append(decoy);
  }
};

// Every item in its own map, with a decoy of the same name and another value
// in the other map, so that a getter reading the wrong map or name shows.
PackageItems everyItem()
{
  PackageItems items;
  for (const TextGetter& g : kTextGetters)
    items.add(g.map, {g.item, "string", QString(g.item) + " value"},
              {g.item, "string", QString(g.item) + " decoy"});
  int index = 0;
  for (const FlagGetter& g : kFlagGetters)
  {
    const bool on = flagIsTrue(index);
    const QString real = on ? kTrueTexts[index % 3] : "false";
    const QString decoy = on ? "false" : "true";
    items.add(g.map, {g.item, "bool", real}, {g.item, "bool", decoy});
    // The operation is named "Disable…", its item "Disabled…".
    if (qstrcmp(g.item, "DisabledGSDumping") == 0)
      items.customization.append({"DisableGSDumping", "bool", decoy});
    ++index;
  }
  for (const ListGetter& g : kListGetters)
    items.add(kCustomization, {g.item, "string", QString(g.item) + "\n\nsecond"},
              {g.item, "string", "decoy"});
  items.customization.append({"LegacyFormatEnabled", "bool", "true"});
  items.settings.append({"LegacyFormatEnabled", "bool", "true"});
  return items;
}

QList<Entry> packageEntries(const PackageItems& items)
{
  return {{"settings.xml", settingsEntry(xmlMap(items.settings))},
          {"customization.xml", customizationEntry(xmlMap(items.customization))},
          {"ui.rcc", firstRcc()}};
}

// Counts and reports mismatches on stderr, where the parent shows them.
class Mismatches
{
public:
  void check(bool same, const char* what, const QString& got)
  {
    if (same)
      return;
    std::fprintf(stderr, "mismatch: %s (got '%s')\n", what, qPrintable(got));
    ++m_count;
  }
  int count() const { return m_count; }

private:
  int m_count = 0;
};

QString shown(bool value) { return value ? "true" : "false"; }

// Runs the getters against a package that a folder holds, or no package.
int checkGetters(const CWyResources& resources, bool withPackage)
{
  Mismatches mismatches;
  for (const TextGetter& g : kTextGetters)
  {
    const QString got = (resources.*g.get)();
    mismatches.check(got == (withPackage ? QString(g.item) + " value" : QString()), g.item, got);
  }
  int index = 0;
  for (const FlagGetter& g : kFlagGetters)
  {
    const bool got = (resources.*g.get)();
    mismatches.check(got == (withPackage && flagIsTrue(index++)), g.item, shown(got));
  }
  for (const ListGetter& g : kListGetters)
  {
    const QStringList got = (resources.*g.get)();
    const QStringList expected = withPackage ? QStringList{g.item, "", "second"} : QStringList();
    mismatches.check(got == expected, g.item, got.join('|'));
  }
  mismatches.check(!resources.legacyFormatEnabled(), "legacyFormatEnabled", "true");
  return mismatches.count();
}

// The package reader is one per process and stays read once it has read a
// package, so each case runs in a fresh process (gtest re-runs this test in
// a child and executes only the statement). The child's exit code is the
// number of mismatches.
void expectInFreshProcess(const std::function<int()>& check)
{
  EXPECT_EXIT(std::exit(check()), ::testing::ExitedWithCode(0), "");
}

// The built-in fixture with `content` in place of its one file's bytes. The
// file's data lies between the header and the names and tree, whose offsets
// move by the change in length.
QByteArray builtInRccHolding(const QByteArray& content)
{
  const QByteArray rcc = builtInNotAPackageRcc();
  const auto read = [&](int at) { return qFromBigEndian<quint32>(rcc.constData() + at); };
  const auto dataAt = static_cast<int>(read(12));
  const auto oldLength = static_cast<int>(read(dataAt));
  uchar word[4];
  qToBigEndian<quint32>(static_cast<quint32>(content.size()), word);
  QByteArray result = rcc.left(dataAt) + QByteArray(reinterpret_cast<const char*>(word), 4) +
                      content + rcc.mid(dataAt + 4 + oldLength);
  for (const int at : {8, 16})
  {
    qToBigEndian<quint32>(read(at) + static_cast<quint32>(content.size() - oldLength), word);
    result.replace(at, 4, reinterpret_cast<const char*>(word), 4);
  }
  return result;
}

class WyResourcesTest : public ::testing::Test
{
protected:
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }

  QTemporaryDir m_dir;
};

TEST_F(WyResourcesTest, EveryGetterReadsItsItem)
{
  expectInFreshProcess([this] {
    TrustedRoots roots;
    ScopedEnvironment variable("WY_NORTANE_RESOURCES", "override");
    if (!writeFile(m_dir.filePath("wyResources.vqr"), package(packageEntries(everyItem()))))
      return 100;
    const CWyResourcesImpl resources{CWyString(m_dir.path())};
    return checkGetters(resources, true);
  });
}

TEST_F(WyResourcesTest, WithoutPackageEveryGetterIsEmpty)
{
  expectInFreshProcess([this] {
    TrustedRoots roots;
    ScopedEnvironment variable("WY_NORTANE_RESOURCES", "override");
    // A folder without a valid package leaves the package unread; each
    // getter then looks in the application's folder, which has none.
    writeFile(m_dir.filePath("wyResources.vqr"), "not a package");
    const CWyResourcesImpl resources{CWyString(m_dir.path())};
    return checkGetters(resources, false);
  });
}

// The reader keeps what it read of a refused package; the getters must not
// hand it out. The built-in package is the one the getters read themselves.
TEST_F(WyResourcesTest, ARefusedPackageYieldsNoItems)
{
  expectInFreshProcess([] {
    TrustedRoots roots;
    qunsetenv("WY_NORTANE_RESOURCES");
    // The customization entry is read before the settings entry refuses the package.
    const QByteArray refused = package(
      {{"customization.xml", customizationEntry(xmlMap({{"ProgramName", "string", "refused"}}))},
       {"settings.xml", settingsEntry(xmlMap({{"ACIS", "bool", "yes"}}))},
       {"ui.rcc", firstRcc()}});
    const QByteArray rcc = builtInRccHolding(refused);
    const auto* data = reinterpret_cast<const uchar*>(rcc.constData());
    if (!QResource::registerResource(data) || !QFileInfo::exists(":/wyres/wyres_macos"))
      return 100;
    const CWyResourcesImpl resources;
    // The second look-up meets the package already refused.
    const int mismatches = (resources.appProgramName().isEmpty() ? 0 : 1) +
                           (resources.appProgramName().isEmpty() ? 0 : 1);
    QResource::unregisterResource(data);
    return mismatches;
  });
}

TEST_F(WyResourcesTest, AcisIsOnOnlyForTrueInAnyCase)
{
  const struct
  {
    const char* text;
    bool on;
  } cases[] = {{"TRUE", true}, {"true", true}, {"yes", false}, {"1", false}};
  for (const auto& c : cases)
  {
    expectInFreshProcess([this, c] {
      TrustedRoots roots;
      ScopedEnvironment variable("WY_NORTANE_RESOURCES", "override");
      // As a string item the text is not checked against the bool type.
      const QList<Entry> entries{
        {"settings.xml", settingsEntry(xmlMap({{"ACIS", "string", c.text}}))},
        {"customization.xml", customizationEntry(xmlMap({{"ProgramName", "string", "x"}}))},
        {"ui.rcc", firstRcc()}};
      if (!writeFile(m_dir.filePath("wyResources.vqr"), package(entries)))
        return 100;
      const CWyResourcesImpl resources{CWyString(m_dir.path())};
      return resources.featureAcis() == c.on ? 0 : 1;
    });
  }
}

TEST(WyResourcesFlagsTest, RunTimeFlags)
{
  CWyResourcesImpl resources;
  EXPECT_FALSE(resources.IsActiveX());
  EXPECT_FALSE(resources.IsLoggedUser());
  resources.SetIsActiveX(true);
  resources.SetLoggedUser(true);
  EXPECT_TRUE(resources.IsActiveX());
  EXPECT_TRUE(resources.IsLoggedUser());
  resources.SetIsActiveX(false);
  EXPECT_FALSE(resources.IsActiveX());
  EXPECT_TRUE(resources.IsLoggedUser());
}

class WyResourcesInternetTest : public ::testing::Test
{
protected:
  // Settings go to a folder of the test's own, never the user's; the paths
  // that were set before come back afterwards.
  void SetUp() override
  {
    for (QSettings::Format format : kFormats)
      for (QSettings::Scope scope : kScopes)
      {
        m_oldPaths.append(settingsPath(format, scope));
        QSettings::setPath(format, scope, m_folder.filePath(QString::number(scope)));
      }
    // The installed configuration names the application's settings.
    m_installed.m_manufacturer = CWyString(QString("Test Maker"));
    m_installed.m_programNamePretty = CWyString(QString("Test Program"));
    SetWyResources(&m_installed);
  }
  void TearDown() override
  {
    SetWyResources(nullptr);
    int index = 0;
    for (QSettings::Format format : kFormats)
      for (QSettings::Scope scope : kScopes)
        QSettings::setPath(format, scope, m_oldPaths.value(index++));
  }

  // The folder of a format and scope, from where Qt puts a probe's file.
  static QString settingsPath(QSettings::Format format, QSettings::Scope scope)
  {
    const QSettings probe(format, scope, "probe", "probe");
    return QFileInfo(QFileInfo(probe.fileName()).path()).path();
  }

  static void setValue(QSettings::Scope scope, const QVariant& value)
  {
    QSettings settings(scope, "Test Maker", "Test Program");
    if (value.isValid())
      settings.setValue("internetaccess", value);
    else
      settings.remove("internetaccess");
    settings.sync();
  }

  static constexpr QSettings::Format kFormats[] = {QSettings::NativeFormat, QSettings::IniFormat};
  static constexpr QSettings::Scope kScopes[] = {QSettings::UserScope, QSettings::SystemScope};

  QTemporaryDir m_folder;
  QStringList m_oldPaths;
  CWyFakeResources m_installed;
};

TEST_F(WyResourcesInternetTest, AnyScopeHoldingZeroDeniesAccess)
{
  const QVariant none;
  const struct
  {
    QVariant user;
    QVariant system;
    bool allowed;
  } cases[] = {
    {none, none, true},  {0, none, false}, {none, 0, false}, {1, 1, true},    {"no", none, false},
    {none, "no", false}, {1, 0, false},    {0, 1, false},    {2, none, true}, {"1", "1", true},
  };
  for (const auto& c : cases)
  {
    setValue(QSettings::UserScope, c.user);
    setValue(QSettings::SystemScope, c.system);
    // A plain object: the names come from the installed one.
    CWyResourcesImpl resources;
    EXPECT_EQ(resources.InternetAccessAllowed(), c.allowed)
      << c.user.toString().toStdString() << " / " << c.system.toString().toStdString();
  }
}

TEST_F(WyResourcesInternetTest, TheAnswerIsWorkedOutOncePerObject)
{
  CWyResourcesImpl resources;
  EXPECT_TRUE(resources.InternetAccessAllowed());
  setValue(QSettings::SystemScope, 0);
  EXPECT_TRUE(resources.InternetAccessAllowed());
  EXPECT_FALSE(CWyResourcesImpl().InternetAccessAllowed());
  EXPECT_TRUE(resources.RegistryInternetAccess(QSettings::SystemScope));
}

TEST(WyResourcesAccessorTest, InstallAndClear)
{
  CWyResourcesImpl resources;
  SetWyResources(&resources);
  EXPECT_EQ(GetWyResources(), &resources);
  SetWyResources(nullptr);
  EXPECT_EQ(GetWyResources(), nullptr);
}
} // namespace
