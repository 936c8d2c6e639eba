// The SDK's linker: a registry of module factories by name.
#include "root/RxDynamicLinker.h"
#include "root/RxThreadPoolService.h"
#include "support/SdkTestUtil.h"

#include <gtest/gtest.h>

namespace
{
// Counts its lives and the linker's calls, in one process-wide record.
struct ModuleLog
{
  int made = 0;
  int inits = 0;
  int uninits = 0;
  int destroyed = 0;
};

ModuleLog g_log;

class CountingModule : public OdRxModule
{
public:
  CountingModule() { ++g_log.made; }
  ~CountingModule() override { ++g_log.destroyed; }
  void initApp() override { ++g_log.inits; }
  void uninitApp() override { ++g_log.uninits; }
};

OdRxModulePtr makeCountingModule()
{
  return OdRxModulePtr(new OdRxObjectImpl<CountingModule>(), kOdRxObjAttach);
}

OdRxModulePtr makeNothing()
{
  return OdRxModulePtr();
}

// Registers the counting module under its own name for one test, each test
// with a fresh record.
class DynamicLinkerTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    g_log = ModuleLog();
    odrxRegisterModuleFactory(kName, &makeCountingModule);
  }
  void TearDown() override
  {
    odSdkSetModuleAvailable(kName, false);
    odSdkSetModuleAvailable(kName, true);
    odrxRegisterModuleFactory(kName, nullptr);
  }

  static OdRxModulePtr load() { return odrxDynamicLinker()->loadModule(kName, true); }

  static constexpr const OdChar* kName = L"SdkCountingModule";
};
} // namespace

TEST_F(DynamicLinkerTest, UnknownModuleIsEmptyEverywhere)
{
  OdRxDynamicLinker* pLinker = odrxDynamicLinker();
  EXPECT_TRUE(pLinker->loadModule(L"NoSuchModule", true).isNull());
  EXPECT_TRUE(pLinker->loadApp(L"NoSuchModule", false).isNull());
  EXPECT_TRUE(pLinker->getModule(L"NoSuchModule").isNull());
  EXPECT_FALSE(pLinker->unloadModule(L"NoSuchModule"));
  EXPECT_EQ(odSdkModuleLoadCount(L"NoSuchModule"), 0);
}

TEST_F(DynamicLinkerTest, LoadsHandOutOneObjectMadeOnce)
{
  EXPECT_TRUE(odrxDynamicLinker()->getModule(kName).isNull());
  const int loadsBefore = odSdkModuleLoadCount(kName);
  const OdRxModulePtr pFirst = load();
  const OdRxModulePtr pSecond = odrxDynamicLinker()->loadApp(kName, false);
  ASSERT_FALSE(pFirst.isNull());
  EXPECT_EQ(pFirst, pSecond);
  EXPECT_EQ(odrxDynamicLinker()->getModule(kName), pFirst);
  EXPECT_EQ(g_log.made, 1);
  EXPECT_EQ(g_log.inits, 1);
  EXPECT_EQ(odSdkModuleLoadCount(kName) - loadsBefore, 2);
}

TEST_F(DynamicLinkerTest, UnloadWaitsUntilNobodyHoldsTheModule)
{
  OdRxModulePtr pModule = load();
  EXPECT_FALSE(odrxDynamicLinker()->unloadModule(kName));
  EXPECT_EQ(g_log.uninits, 0);

  pModule.release();
  EXPECT_EQ(g_log.destroyed, 0) << "the linker keeps a released module loaded";
  EXPECT_TRUE(odrxDynamicLinker()->unloadModule(kName));
  EXPECT_EQ(g_log.uninits, 1);
  EXPECT_EQ(g_log.destroyed, 1);
  EXPECT_TRUE(odrxDynamicLinker()->getModule(kName).isNull());
  EXPECT_FALSE(odrxDynamicLinker()->unloadModule(kName));

  EXPECT_FALSE(load().isNull());
  EXPECT_EQ(g_log.made, 2);
  EXPECT_EQ(g_log.inits, 2);
}

TEST_F(DynamicLinkerTest, UnavailableModuleCannotBeLoadedAndComesBackNew)
{
  const OdRxModulePtr pHeld = load();
  odSdkSetModuleAvailable(kName, false);
  EXPECT_TRUE(load().isNull());
  EXPECT_TRUE(odrxDynamicLinker()->getModule(kName).isNull());
  EXPECT_EQ(g_log.uninits, 1);
  EXPECT_EQ(g_log.destroyed, 0) << "the holder keeps its reference";

  odSdkSetModuleAvailable(kName, true);
  const OdRxModulePtr pNew = load();
  ASSERT_FALSE(pNew.isNull());
  EXPECT_NE(pNew, pHeld);
  EXPECT_EQ(g_log.made, 2);
}

TEST_F(DynamicLinkerTest, FactoryWithoutModuleLoadsNothing)
{
  odrxRegisterModuleFactory(kName, &makeNothing);
  const int loadsBefore = odSdkModuleLoadCount(kName);
  EXPECT_TRUE(load().isNull());
  EXPECT_EQ(odSdkModuleLoadCount(kName), loadsBefore);
}

TEST_F(DynamicLinkerTest, ApplicationLoadIsThreeSlotsAfterTheFirstLoad)
{
  const std::ptrdiff_t first = vtableSlot(&OdRxDynamicLinker::loadModule);
  EXPECT_EQ(vtableSlot(&OdRxDynamicLinker::unloadModule), first + 1);
  EXPECT_EQ(vtableSlot(&OdRxDynamicLinker::loadApp), first + 3);
}

TEST_F(DynamicLinkerTest, ThreadPoolModuleIsTheService)
{
  const OdRxModulePtr pModule = odrxDynamicLinker()->loadApp(kOdThreadPoolModuleName, true);
  ASSERT_FALSE(pModule.isNull());
  EXPECT_FALSE(OdRxThreadPoolService::cast(pModule.get()).isNull());
}

TEST_F(DynamicLinkerTest, LoadedModulesAreListedOldestFirstUntilUnloaded)
{
  OdRxDynamicLinker* pLinker = odrxDynamicLinker();
  const int before = pLinker->getModuleCount();
  OdRxModulePtr pModule = load();
  load();
  ASSERT_EQ(pLinker->getModuleCount(), before + 1) << "a second load lists nothing new";
  EXPECT_EQ(pLinker->getModuleAt(before), pModule);
  EXPECT_TRUE(pLinker->getModuleAt(before + 1).isNull());
  EXPECT_TRUE(pLinker->getModuleAt(-1).isNull());

  pModule.release();
  ASSERT_TRUE(pLinker->unloadModule(kName));
  EXPECT_EQ(pLinker->getModuleCount(), before);
}
