// GetHairline over the SDK "WyHairline" module.
#include "services/modules/WyHairlineModule.h"

#include "host/FakeHost.h"
#include "root/RxDynamicLinker.h"

TEST(WyHairline, ModuleIsLoadedOnEveryCallAndIsTheSameObject)
{
  CWyFakeHost::RegisterClasses();
  // The load count runs on for the whole process, so the test compares differences. Two calls of
  // GetHairline() add 2, although both give the same object.
  const int loads = odSdkModuleLoadCount(L"WyHairline");
  const OdSmartPtr<CWyHairlineModule> pFirst = GetHairline();
  ASSERT_FALSE(pFirst.isNull());
  EXPECT_TRUE(pFirst->isKindOf(CWyModule::desc()));
  EXPECT_EQ(GetHairline(), pFirst);
  EXPECT_EQ(odSdkModuleLoadCount(L"WyHairline") - loads, 2);
}

TEST(WyHairline, MissingModuleGivesAnEmptyPointer)
{
  CWyFakeHost::RegisterClasses();
  odSdkSetModuleAvailable(L"WyHairline", false);
  EXPECT_TRUE(GetHairline().isNull());
  // Availability belongs to the linker and outlasts the test, so it is put back. The call after it
  // also shows that the failed load was not remembered.
  odSdkSetModuleAvailable(L"WyHairline", true);
  EXPECT_FALSE(GetHairline().isNull());
}

TEST(WyHairline, ClassAndDataDefaults)
{
  CWyFakeHost::RegisterClasses();
  EXPECT_EQ(CWyHairlineModule::desc()->name(), OdString(L"CWyHairlineModule"));
  EXPECT_EQ(CWyHairlineModule::desc()->myParent(), CWyModule::desc());
  // The class cannot be created through its description: the pseudo constructor gives an empty
  // pointer.
  EXPECT_TRUE(CWyHairlineModule::pseudoConstructor().isNull());
  const CWyHairlineModule::HairlineData data;
  EXPECT_FALSE(data.m_bFlag);
  EXPECT_EQ(data.m_dValue, 0.001);
  EXPECT_EQ(data.m_nCount, 1);
}
