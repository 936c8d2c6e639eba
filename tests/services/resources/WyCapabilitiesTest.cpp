// Account capabilities: sources, numbers, merges, the stored value and the
// reactors. Settings go to a temporary folder, never the user's own.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>

#include "core/WyString.h"
#include "services/resources/WyCapabilitiesImpl.h"
#include "support/ScopedEnvironment.h"

namespace
{
using ::testing::ElementsAre;

class CountingReactor : public CWyCapabilitiesReactor
{
public:
  void OnCapabilitiesChanged() override { ++m_nCalls; }
  int m_nCalls = 0;
};

class WyCapabilitiesTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(m_home.isValid());
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
      for (QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
        QSettings::setPath(format, scope, m_home.path());
    clearStored();
  }
  void TearDown() override
  {
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
      QSettings::setPath(format, QSettings::UserScope, m_originalUserPath);
  }

  static void clearStored() { QSettings().remove(QStringLiteral("account/caps")); }
  static void store(const QString& value) { QSettings().setValue("account/caps", value); }
  static QVariant stored()
  {
    QSettings settings;
    settings.sync();
    return settings.value("account/caps");
  }
  // The settings file of the suite, as Qt names it.
  static QString settingsFile() { return QSettings().fileName(); }

  // Read before the environment below points elsewhere.
  const QString m_originalUserPath =
      QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  QTemporaryDir m_home;
  ScopedEnvironment m_homeEnv{"HOME", m_home.path().toLocal8Bit()};
  ScopedEnvironment m_configEnv{"XDG_CONFIG_HOME", m_home.path().toLocal8Bit()};
};

TEST_F(WyCapabilitiesTest, SettingsStayInTheTemporaryFolder)
{
  EXPECT_TRUE(settingsFile().startsWith(m_home.path())) << settingsFile().toStdString();
}

TEST_F(WyCapabilitiesTest, InstallsItselfAndClearsTheAccessorWhateverItHolds)
{
  {
    CWyCapabilitiesImpl capabilities;
    EXPECT_EQ(GetWyCapabilities(), &capabilities);
    {
      CWyCapabilitiesImpl second;
      EXPECT_EQ(GetWyCapabilities(), &second);
    }
    EXPECT_EQ(GetWyCapabilities(), nullptr);
  }
  EXPECT_EQ(GetWyCapabilities(), nullptr);
}

TEST_F(WyCapabilitiesTest, NamesMatchWithoutCaseButHasCapabilityIsExact)
{
  CWyCapabilitiesImpl capabilities;
  capabilities.AddCapability(CWyString(QStringLiteral("Cloud")), 1);
  EXPECT_TRUE(capabilities.HasCapability(CWyString(QStringLiteral("Cloud"))));
  EXPECT_FALSE(capabilities.HasCapability(CWyString(QStringLiteral("cloud"))));
  capabilities.AddCapability(CWyString(QStringLiteral("cloud")), 2);
  EXPECT_THAT(capabilities.GetRegisteredCapabilities(), ElementsAre("Cloud"));
  capabilities.RemoveCapability(CWyString(QStringLiteral("CLOUD")), 1);
  EXPECT_TRUE(capabilities.HasCapability(CWyString(QStringLiteral("Cloud"))));
  capabilities.RemoveCapability(CWyString(QStringLiteral("Cloud")), 2);
  EXPECT_FALSE(capabilities.HasCapability(CWyString(QStringLiteral("Cloud"))));
  EXPECT_THAT(capabilities.GetRegisteredCapabilities(), ElementsAre("Cloud"));
}

TEST_F(WyCapabilitiesTest, RemovingWithMinusOneDropsEverySource)
{
  CWyCapabilitiesImpl capabilities;
  capabilities.AddCapability(CWyString(QStringLiteral("Print")), 1);
  capabilities.AddCapability(CWyString(QStringLiteral("Print")), 2);
  capabilities.RemoveCapability(CWyString(QStringLiteral("Print")), 7);
  EXPECT_TRUE(capabilities.HasCapability(CWyString(QStringLiteral("Print"))));
  capabilities.RemoveCapability(CWyString(QStringLiteral("Print")), -1);
  EXPECT_FALSE(capabilities.HasCapability(CWyString(QStringLiteral("Print"))));
}

TEST_F(WyCapabilitiesTest, RemovingAnUnknownNameRegistersItOff)
{
  CWyCapabilitiesImpl capabilities;
  capabilities.RemoveCapability(CWyString(QStringLiteral("Ghost")), 1);
  EXPECT_THAT(capabilities.GetRegisteredCapabilities(), ElementsAre("Ghost"));
  EXPECT_TRUE(capabilities.GetAvailableCapabilities().isEmpty());
}

TEST_F(WyCapabilitiesTest, NumberZeroMakesANewNamelessCapabilityEveryTime)
{
  CWyCapabilitiesImpl capabilities;
  capabilities.AddCapability(0, 1);
  capabilities.AddCapability(0, 1);
  EXPECT_THAT(capabilities.GetRegisteredCapabilities(), ElementsAre("", ""));
  EXPECT_THAT(capabilities.GetAvailableCapabilities(), ElementsAre("", ""));
}

TEST_F(WyCapabilitiesTest, NameAndNumberOfTwoCapabilitiesMergeIntoOne)
{
  CWyCapabilitiesImpl capabilities;
  capabilities.AddCapability(7, 3);
  capabilities.AddCapability(CWyString(QStringLiteral("Render")), 1);
  capabilities.RegisterCapability(CWyString(QStringLiteral("render")), 7);
  EXPECT_THAT(capabilities.GetRegisteredCapabilities(), ElementsAre("Render"));
  // Both grants came along: withdrawing either keeps it on.
  capabilities.RemoveCapability(CWyString(QStringLiteral("Render")), 1);
  EXPECT_TRUE(capabilities.HasCapability(CWyString(QStringLiteral("Render"))));
  capabilities.RemoveCapability(7, 3);
  EXPECT_FALSE(capabilities.HasCapability(CWyString(QStringLiteral("Render"))));
  EXPECT_THAT(capabilities.GetRegisteredCapabilities(), ElementsAre("Render"));
}

TEST_F(WyCapabilitiesTest, MergeKeepsTheNamedCapabilityInItsPlace)
{
  CWyCapabilitiesImpl capabilities;
  capabilities.RegisterCapability(CWyString(QStringLiteral("A")));
  capabilities.RegisterCapability(CWyString(QStringLiteral("B")));
  capabilities.AddCapability(9, 1);
  capabilities.RegisterCapability(CWyString(QStringLiteral("C")));
  capabilities.RegisterCapability(CWyString(QStringLiteral("b")), 9);
  EXPECT_THAT(capabilities.GetRegisteredCapabilities(), ElementsAre("A", "B", "C"));
  EXPECT_THAT(capabilities.GetAvailableCapabilities(), ElementsAre("B"));
}

TEST_F(WyCapabilitiesTest, NumberFirstTakesTheNameLater)
{
  CWyCapabilitiesImpl capabilities;
  capabilities.AddCapability(5, 1);
  capabilities.RegisterCapability(CWyString(QStringLiteral("Late")), 5);
  EXPECT_THAT(capabilities.GetAvailableCapabilities(), ElementsAre("Late"));
  capabilities.AddCapability(5, 2);
  EXPECT_THAT(capabilities.GetRegisteredCapabilities(), ElementsAre("Late"));
}

TEST_F(WyCapabilitiesTest, ClearKeepsRegistrationsAndStoresEmpty)
{
  CWyCapabilitiesImpl capabilities;
  capabilities.AddCapability(CWyString(QStringLiteral("A")), 1);
  capabilities.AddCapability(CWyString(QStringLiteral("B")), 2);
  capabilities.ClearCapabilities(1);
  EXPECT_THAT(capabilities.GetAvailableCapabilities(), ElementsAre("B"));
  capabilities.ClearCapabilities(-1);
  EXPECT_TRUE(capabilities.GetAvailableCapabilities().isEmpty());
  EXPECT_THAT(capabilities.GetRegisteredCapabilities(), ElementsAre("A", "B"));
  capabilities.InvokeCapabilityChange();
  EXPECT_TRUE(stored().isValid());
  EXPECT_EQ(stored().toString(), QString());
}

TEST_F(WyCapabilitiesTest, AnnouncementStoresTheNamesThatAreOnInOrder)
{
  {
    CWyCapabilitiesImpl capabilities;
    capabilities.AddCapability(CWyString(QStringLiteral("Zeta")), 1);
    capabilities.RegisterCapability(CWyString(QStringLiteral("Off")));
    capabilities.AddCapability(CWyString(QStringLiteral("Alpha")), 2);
    capabilities.AddCapability(11, 2);
    capabilities.RegisterCapability(CWyString(QStringLiteral("Numbered")), 11);
    EXPECT_FALSE(stored().isValid());
    capabilities.InvokeCapabilityChange();
  }
  EXPECT_EQ(stored().toString(), "Zeta;Alpha;Numbered");
  // After a restart only the names come back, granted by source 0.
  CWyCapabilitiesImpl restored;
  EXPECT_THAT(restored.GetRegisteredCapabilities(), ElementsAre("Zeta", "Alpha", "Numbered"));
  restored.RemoveCapability(CWyString(QStringLiteral("Zeta")), 1);
  EXPECT_TRUE(restored.HasCapability(CWyString(QStringLiteral("Zeta"))));
  restored.ClearCapabilities(0);
  EXPECT_TRUE(restored.GetAvailableCapabilities().isEmpty());
}

TEST_F(WyCapabilitiesTest, StoredValueIsSplitAtSemicolonsDroppingEmptyParts)
{
  // Written by hand, the way an INI file holds it.
  {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(settingsFile()).path()));
    QFile file(settingsFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[account]\ncaps=\"A;;B;\"\n");
  }
  CWyCapabilitiesImpl capabilities;
  EXPECT_THAT(capabilities.GetAvailableCapabilities(), ElementsAre("A", "B"));
}

TEST_F(WyCapabilitiesTest, NameWithASemicolonComesBackAsTwo)
{
  {
    CWyCapabilitiesImpl capabilities;
    capabilities.AddCapability(CWyString(QStringLiteral("x;y")), 1);
    capabilities.InvokeCapabilityChange();
  }
  CWyCapabilitiesImpl restored;
  EXPECT_THAT(restored.GetRegisteredCapabilities(), ElementsAre("x", "y"));
}

TEST_F(WyCapabilitiesTest, NoStoredValueLeavesTheRegistryEmpty)
{
  CWyCapabilitiesImpl capabilities;
  EXPECT_TRUE(capabilities.GetRegisteredCapabilities().isEmpty());
}

TEST_F(WyCapabilitiesTest, ReactorsAreToldPerAnnouncementInOrderSkippingNull)
{
  CWyCapabilitiesImpl capabilities;
  CountingReactor twice;
  CountingReactor once;
  capabilities.AddReactor(&twice);
  capabilities.AddReactor(nullptr);
  capabilities.AddReactor(&once);
  capabilities.AddReactor(&twice);
  capabilities.AddCapability(CWyString(QStringLiteral("A")), 1);
  EXPECT_EQ(twice.m_nCalls, 0);
  capabilities.InvokeCapabilityChange();
  EXPECT_EQ(twice.m_nCalls, 2);
  EXPECT_EQ(once.m_nCalls, 1);
  capabilities.RemoveReactor(&twice);
  capabilities.InvokeCapabilityChange();
  EXPECT_EQ(twice.m_nCalls, 2);
  EXPECT_EQ(once.m_nCalls, 2);
}
} // namespace
