// CWyUtilsServices::LoadModeler and the modeler extension's getter, with the
// SDK modeler modules.
#include "services/utils/WyUtilsServices.h"
#include "host/FakeHost.h"
#include "host/FakeResources.h"
#include "ostrel_modeler/OstrelModelerModules.h"
#include "root/RxDynamicLinker.h"
#include "services/modules/WyOstrelModelerExtension.h"
#include "support/MessageCapture.h"

namespace
{
// Module loads counted from the test's start.
struct Loads
{
  int geometry = odSdkModuleLoadCount(L"ModelerGeometry");
  int spa = odSdkModuleLoadCount(L"Wy3DSolid");
  int dummy = odSdkModuleLoadCount(L"WyDummy3DSolid");

  int geometryNow() const { return odSdkModuleLoadCount(L"ModelerGeometry") - geometry; }
  int spaNow() const { return odSdkModuleLoadCount(L"Wy3DSolid") - spa; }
  int dummyNow() const { return odSdkModuleLoadCount(L"WyDummy3DSolid") - dummy; }
};

// Each test starts with no extension installed and ends putting back the
// configuration and module availability.
class LoadModelerTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    CWyFakeHost::RegisterClasses();
    m_pSavedResources = GetWyResources();
    SetWyOstrelModelerExtension(nullptr);
  }
  void TearDown() override
  {
    odSdkSetModuleAvailable(L"WyDummy3DSolid", true);
    odSdkSetModuleAvailable(L"Wy3DSolid", true);
    SetWyOstrelModelerExtension(nullptr);
    SetWyResources(m_pSavedResources);
  }

  // Installs the test's configuration with the ACIS feature on or off.
  void installAcis(bool acis)
  {
    m_resources.m_acis = acis;
    SetWyResources(&m_resources);
  }

  CWyResources* m_pSavedResources = nullptr;
  CWyFakeResources m_resources;
};
} // namespace

TEST_F(LoadModelerTest, WithoutAcisTheDummyModelerIsInstalled)
{
  installAcis(false);
  const Loads loads;
  CWyOstrelModelerExtension* pExtension = GetWyOstrelModelerExtension();
  ASSERT_NE(pExtension, nullptr);
  EXPECT_EQ(pExtension, loadedDummyModelerExtension());
  EXPECT_EQ(loads.geometryNow(), 1);
  EXPECT_EQ(loads.dummyNow(), 1);
  EXPECT_EQ(loads.spaNow(), 0);

  EXPECT_EQ(GetWyOstrelModelerExtension(), pExtension);
  EXPECT_EQ(loads.geometryNow(), 1) << "an installed extension loads nothing";
}

TEST_F(LoadModelerTest, WithAcisTheSolidModelerIsInstalled)
{
  installAcis(true);
  const Loads loads;
  CWyOstrelModelerExtension* pExtension = GetWyOstrelModelerExtension();
  ASSERT_NE(pExtension, nullptr);
  EXPECT_EQ(pExtension, loadedSpaModelerExtension());
  EXPECT_EQ(loads.geometryNow(), 1);
  EXPECT_EQ(loads.spaNow(), 1);
  EXPECT_EQ(loads.dummyNow(), 0);
}

TEST_F(LoadModelerTest, WithoutConfigurationTheDummyModelerIsInstalled)
{
  SetWyResources(nullptr);
  const Loads loads;
  CWyOstrelModelerExtension* pExtension = GetWyOstrelModelerExtension();
  ASSERT_NE(pExtension, nullptr);
  EXPECT_EQ(pExtension, loadedDummyModelerExtension());
  EXPECT_EQ(loads.dummyNow(), 1);
}

TEST_F(LoadModelerTest, MissingModuleIsTriedAgainOnEveryCall)
{
  installAcis(false);
  odSdkSetModuleAvailable(L"WyDummy3DSolid", false);
  const Loads loads;
  EXPECT_EQ(GetWyOstrelModelerExtension(), nullptr);
  EXPECT_EQ(GetWyOstrelModelerExtension(), nullptr);
  EXPECT_EQ(loads.geometryNow(), 2);
  EXPECT_EQ(loads.spaNow(), 0);

  odSdkSetModuleAvailable(L"WyDummy3DSolid", true);
  EXPECT_NE(GetWyOstrelModelerExtension(), nullptr);
}

TEST_F(LoadModelerTest, AMissingModuleIsNamedInAWarning)
{
  installAcis(true);
  odSdkSetModuleAvailable(L"Wy3DSolid", false);
  const MessageCapture capture;
  EXPECT_EQ(GetWyOstrelModelerExtension(), nullptr);
  ASSERT_EQ(capture.messages().size(), 1u);
  EXPECT_EQ(capture.messages()[0].type, QtWarningMsg);
  EXPECT_TRUE(capture.messages()[0].text.contains(QStringLiteral("Wy3DSolid")))
    << capture.messages()[0].text.toStdString();
}

TEST_F(LoadModelerTest, InstalledExtensionOutlivesAnUnloadRequest)
{
  installAcis(true);
  CWyOstrelModelerExtension* pExtension = GetWyOstrelModelerExtension();
  ASSERT_NE(pExtension, nullptr);
  EXPECT_FALSE(odrxDynamicLinker()->unloadModule(L"Wy3DSolid"))
    << "the loader keeps the module whose extension is installed";
  EXPECT_EQ(loadedSpaModelerExtension(), pExtension);
}
