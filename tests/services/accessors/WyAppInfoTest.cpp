// The run-time class glue of the library's classes that join the SDK's class
// system: each registers once under its name and goes once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "core/WyString.h"
#include "services/accessors/WyAppInfo.h"
#include "services/accessors/WyBagFiler.h"
#include "services/accessors/WyEntityDimensionInfoPE.h"
#include "services/accessors/WyExtendedRasterPE.h"
#include "host/FakeApplications.h"
#include "support/AssertRecorder.h"
#include "support/ErrorOf.h"

namespace
{
template <class Class>
class WyRxGlueTest : public ::testing::Test
{
};

template <class Class, class Parent, const char* Name>
struct Glue
{
  using Type = Class;
  static OdRxClass* parent() { return Parent::desc(); }
  static std::string name() { return Name; }
};

const char kAppInfo[] = "CWyAppInfo";
const char kBagFiler[] = "CWyBagFiler";
const char kDimensionInfo[] = "CWyEntityDimensionInfoPE";
const char kExtendedRaster[] = "CWyExtendedRasterPE";

using GlueClasses =
  ::testing::Types<Glue<CWyAppInfo, OdRxObject, kAppInfo>, Glue<CWyBagFiler, OdDbDxfFiler, kBagFiler>,
                   Glue<CWyEntityDimensionInfoPE, OdRxObject, kDimensionInfo>,
                   Glue<CWyExtendedRasterPE, OdRxObject, kExtendedRaster>>;
TYPED_TEST_SUITE(WyRxGlueTest, GlueClasses);

TYPED_TEST(WyRxGlueTest, RegistersOnceUnderItsNameAndGoesOnce)
{
  using Class = typename TypeParam::Type;
  AssertRecorder recorder;
  EXPECT_EQ(Class::desc(), nullptr);
  EXPECT_EQ(errorOf(static_cast<void (*)()>(&Class::rxUninit)), eNotInitializedYet);
  Class::rxInit();
  ASSERT_NE(Class::desc(), nullptr);
  EXPECT_EQ(std::string(CWyString(Class::desc()->name()).utf8_str()), TypeParam::name());
  EXPECT_EQ(Class::desc()->myParent(), TypeParam::parent());
  // The classes are abstract: nothing is made by name.
  EXPECT_TRUE(Class::desc()->create().isNull());
  EXPECT_TRUE(Class::createObject().isNull());
  EXPECT_EQ(errorOf(static_cast<void (*)()>(&Class::rxInit)), eAlreadyInitialized);
  Class::rxUninit();
  EXPECT_EQ(Class::desc(), nullptr);
  const std::string quoted = "\"\"" + TypeParam::name() + "\"\"";
  EXPECT_THAT(recorder.texts(), ::testing::ElementsAre("Class [" + quoted + "] is not initialized yet.",
                                                       "Class [" + quoted + "] is already initialized."));
}

class AppInfo : public CWyFakeAppInfo
{
};

TEST(WyAppInfo, InstancesAreNotCounted)
{
  CWyAppInfo::rxInit();
  AppInfo info;
  info.addRef();
  EXPECT_EQ(info.isA(), CWyAppInfo::desc());
  OdRxObjectPtr pSelf(info.queryX(CWyAppInfo::desc()), kOdRxObjAttach);
  EXPECT_EQ(pSelf.get(), &info);
  info.release();
  pSelf.release();
  CWyAppInfo::rxUninit();
}
} // namespace
