// The web-widget manager with the SDK "WyWebWidget" module, whose views
// keep the addresses they are given.
#include "services/modules/WyWebWidgetManager.h"

#include <memory>

#include "core/WyString.h"
#include "root/RxDynamicLinker.h"
#include "services/modules/WyWebWidgetFactory.h"
#include "support/SdkTestUtil.h"
#include "WyWebWidget/WebWidgetModule.h"

namespace
{
const OdString kModule(L"WyWebWidget");

bool moduleLoaded()
{
  return !odrxDynamicLinker()->getModule(kModule).isNull();
}

// Each test starts and ends with the process-wide manager holding no module.
class WebWidgetManagerTest : public ::testing::Test
{
protected:
  void SetUp() override { ASSERT_TRUE(manager().UnloadModule()); }
  void TearDown() override
  {
    odSdkSetModuleAvailable(kModule, true);
    manager().UnloadModule();
  }

  static CWyWebWidgetManager& manager() { return *CWyWebWidgetManager::GetManager(); }
  static std::unique_ptr<CWyWebView> newView()
  {
    return std::unique_ptr<CWyWebView>(manager().CreateView());
  }
};
} // namespace

TEST_F(WebWidgetManagerTest, TwoViewsLoadTheModuleOnceAndItStaysLoaded)
{
  const int starts = webWidgetModuleStarts();
  const int loads = odSdkModuleLoadCount(kModule);
  {
    const std::unique_ptr<CWyWebView> pFirst = newView();
    const std::unique_ptr<CWyWebView> pSecond = newView();
    ASSERT_TRUE(pFirst && pSecond);
    EXPECT_EQ(pFirst->m_pManager, &manager());
    EXPECT_EQ(webWidgetModuleStarts() - starts, 1);
    EXPECT_EQ(odSdkModuleLoadCount(kModule) - loads, 1);
  }
  EXPECT_TRUE(moduleLoaded()) << "the last view does not unload the module";

  const int stops = webWidgetModuleStops();
  EXPECT_TRUE(manager().UnloadModule());
  EXPECT_FALSE(moduleLoaded());
  EXPECT_EQ(webWidgetModuleStops() - stops, 1);
  EXPECT_TRUE(manager().UnloadModule()) << "nothing left to unload";
  EXPECT_EQ(webWidgetModuleStops() - stops, 1);

  // Both views are gone: no view needs the module.
  EXPECT_TRUE(manager().CheckModule());
  EXPECT_FALSE(moduleLoaded());
}

TEST_F(WebWidgetManagerTest, LoadAndSetUrlReachTheModulesOperations)
{
  const std::unique_ptr<CWyWebView> pView = newView();
  ASSERT_TRUE(pView);
  pView->Load(CWyString(L"https://example.org/a"));
  pView->SetURL(CWyString(L"https://example.org/b"));
  const auto& recorded = static_cast<const CWyRecordingWebView&>(*pView);
  EXPECT_EQ(recorded.m_loadedPage, QStringLiteral("https://example.org/a"));
  EXPECT_EQ(recorded.m_pageUrl, QStringLiteral("https://example.org/b"));
}

TEST_F(WebWidgetManagerTest, WithoutTheModuleNoViewIsMadeAndNoneIsCounted)
{
  odSdkSetModuleAvailable(kModule, false);
  EXPECT_EQ(manager().CreateView(), nullptr);
  EXPECT_FALSE(manager().LoadModule());
  EXPECT_TRUE(manager().CheckModule()) << "the failed view was not counted";
}

TEST_F(WebWidgetManagerTest, CheckModuleWithoutViewsLoadsNothing)
{
  const int loads = odSdkModuleLoadCount(kModule);
  EXPECT_TRUE(manager().CheckModule());
  EXPECT_EQ(odSdkModuleLoadCount(kModule), loads);
}

TEST_F(WebWidgetManagerTest, RemainingViewsLoadTheModuleAgain)
{
  std::unique_ptr<CWyWebView> pFirst = newView();
  const std::unique_ptr<CWyWebView> pSecond = newView();
  ASSERT_TRUE(manager().UnloadModule());
  const int starts = webWidgetModuleStarts();

  pFirst.reset();
  EXPECT_TRUE(moduleLoaded()) << "a view remains, so the module comes back";
  EXPECT_EQ(webWidgetModuleStarts() - starts, 1);
}

TEST_F(WebWidgetManagerTest, ViewReportedGoneIsNotCountedAgainByItsDestructor)
{
  std::unique_ptr<CWyWebView> pFirst = newView();
  const std::unique_ptr<CWyWebView> pSecond = newView();
  manager().OnViewDeleted(nullptr);
  manager().OnViewDeleted(pFirst.get());
  pFirst.reset();
  ASSERT_TRUE(manager().UnloadModule());

  // One view is left: it needs the module.
  const int starts = webWidgetModuleStarts();
  EXPECT_TRUE(manager().CheckModule());
  EXPECT_EQ(webWidgetModuleStarts() - starts, 1);
}

TEST(WebWidgetManager, FactoryThatMakesNoViewLeavesTheCountAlone)
{
  class NoViews : public CWyWebWidgetFactory
  {
  public:
    CWyWebView* CreateWebView(CWyWebWidgetManager*) override { return nullptr; }
  };
  NoViews factory;
  CWyWebWidgetManager manager;
  manager.SetFactory(&factory);
  odSdkSetModuleAvailable(kModule, false);
  EXPECT_EQ(manager.CreateView(), nullptr);
  EXPECT_TRUE(manager.CheckModule());
  odSdkSetModuleAvailable(kModule, true);
}

TEST(WebWidgetManager, ViewOperationsKeepTheirSlots)
{
  // The destructor takes the first two slots.
  const std::ptrdiff_t first = vtableSlot(&CWyWebView::Reserved01);
  EXPECT_EQ(first, 2);
  EXPECT_EQ(vtableSlot(&CWyWebView::Load), first + 2);
  EXPECT_EQ(vtableSlot(&CWyWebView::SetURL), first + 3);
  EXPECT_EQ(vtableSlot(&CWyWebView::LoadPage), first + 4) << "the first of the module's 63";
  EXPECT_EQ(vtableSlot(&CWyWebView::SetPageUrl), first + 11) << "the eighth of them";
  EXPECT_EQ(vtableSlot(&CWyWebView::Reserved67), first + 66);
}
