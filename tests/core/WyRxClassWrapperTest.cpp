#include "core/WyRxClassWrapper.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbLine.h"
#include "root/OdAssert.h"
#include "root/OdError.h"
#include "support/AssertRecorder.h"
#include "support/ErrorOf.h"

namespace
{
class WrappedTarget : public OdRxObject
{
public:
  void addRef() override {}
  void release() override {}
};

OdRxObjectPtr makeLine()
{
  return OdDbLine::createObject();
}

// A class of its own for the forwarding tests, so that what they change on it
// touches no SDK class.
struct ScratchClass
{
  ScratchClass()
    : pClass(newOdRxClass(L"WyRxWrapperScratch", OdRxObject::desc(), nullptr, 27, 3, 5,
                          L"SCRATCH_DXF", L"ScratchApp", nullptr, 0x40))
  {
  }
  ~ScratchClass() { deleteOdRxClass(pClass); }
  OdRxClass* pClass;
};
} // namespace

TEST(WyRxClassWrapper, WithoutAClassAnswersNeutrally)
{
  OdStaticRxObject<CWyRxClassWrapper> wrapper;
  EXPECT_TRUE(wrapper.name().isEmpty());
  EXPECT_TRUE(wrapper.appName().isEmpty());
  EXPECT_TRUE(wrapper.dxfName().isEmpty());
  EXPECT_EQ(wrapper.getClassVersion(), 32766);
  EXPECT_EQ(wrapper.proxyFlags(), 0);
  EXPECT_EQ(wrapper.customFlags(), 0u);
  EXPECT_FALSE(wrapper.isDerivedFrom(OdRxObject::desc()));
  EXPECT_EQ(wrapper.myParent(), nullptr);
  EXPECT_EQ(wrapper.module(), nullptr);
  EXPECT_EQ(wrapper.constructor(), nullptr);
  EXPECT_TRUE(wrapper.create().isNull());
  EXPECT_TRUE(wrapper.getX(OdDbLine::desc()).isNull());
  WrappedTarget extension;
  EXPECT_TRUE(wrapper.addX(OdDbLine::desc(), &extension).isNull());
  EXPECT_TRUE(wrapper.delX(OdDbLine::desc()).isNull());
  wrapper.setConstructor(&makeLine); // nothing to pass it to
  EXPECT_EQ(wrapper.constructor(), nullptr);
}

TEST(WyRxClassWrapper, ForwardsEveryOperationToTheWrappedClass)
{
  ScratchClass scratch;
  OdStaticRxObject<CWyRxClassWrapper> wrapper(scratch.pClass);
  EXPECT_EQ(wrapper.name(), OdString(L"WyRxWrapperScratch"));
  EXPECT_EQ(wrapper.appName(), OdString(L"ScratchApp"));
  EXPECT_EQ(wrapper.dxfName(), OdString(L"SCRATCH_DXF"));
  int maintVersion = 0;
  EXPECT_EQ(wrapper.getClassVersion(&maintVersion), 27);
  EXPECT_EQ(maintVersion, 3);
  EXPECT_EQ(wrapper.proxyFlags(), 5);
  EXPECT_EQ(wrapper.customFlags(), 0x40u);
  EXPECT_EQ(wrapper.myParent(), OdRxObject::desc());
  EXPECT_TRUE(wrapper.isDerivedFrom(OdRxObject::desc()));
  EXPECT_TRUE(wrapper.isDerivedFrom(scratch.pClass));

  wrapper.setConstructor(&makeLine);
  EXPECT_EQ(scratch.pClass->constructor(), &makeLine);
  EXPECT_EQ(wrapper.constructor(), &makeLine);
  OdRxObjectPtr made = wrapper.create();
  ASSERT_FALSE(made.isNull());
  EXPECT_TRUE(made->isKindOf(OdDbLine::desc()));

  WrappedTarget extension;
  EXPECT_TRUE(wrapper.addX(OdDbCircle::desc(), &extension).isNull());
  EXPECT_EQ(scratch.pClass->getX(OdDbCircle::desc()).get(), &extension);
  EXPECT_EQ(wrapper.getX(OdDbCircle::desc()).get(), &extension);
  EXPECT_EQ(wrapper.delX(OdDbCircle::desc()).get(), &extension);
  EXPECT_TRUE(scratch.pClass->getX(OdDbCircle::desc()).isNull());
}

TEST(WyRxClassWrapper, SetClassSwitchesTheTarget)
{
  OdStaticRxObject<CWyRxClassWrapper> wrapper;
  wrapper.setClass(OdDbLine::desc());
  EXPECT_EQ(wrapper.name(), OdDbLine::desc()->name());
  wrapper.setClass(nullptr);
  EXPECT_EQ(wrapper.getClassVersion(), 32766);
}

TEST(WyRxClassOverride, PresentsTheWrappedClassUnderItsOwnName)
{
  OdStaticRxObject<CWyRxClassOverride> override(CWyString(L"X"), OdDbLine::desc());
  EXPECT_EQ(override.name(), OdString(L"X"));
  EXPECT_EQ(override.myParent(), OdDbLine::desc());
  EXPECT_EQ(override.dxfName(), OdDbLine::desc()->dxfName());
  EXPECT_TRUE(override.isDerivedFrom(OdDbLine::desc()));
  override.setName(CWyString(L"Y"));
  EXPECT_EQ(override.name(), OdString(L"Y"));

  OdStaticRxObject<CWyRxClassOverride> empty;
  EXPECT_TRUE(empty.name().isEmpty());
  EXPECT_EQ(empty.myParent(), nullptr);
  EXPECT_EQ(empty.getClassVersion(), 32766);
}

TEST(WyRxClassWrapper, RegistersOnceUnderItsNameWithOdRxClassAsParent)
{
  AssertRecorder recorder;
  EXPECT_EQ(errorOf(static_cast<void (*)()>(&CWyRxClassWrapper::rxUninit)), eNotInitializedYet);
  CWyRxClassWrapper::rxInit();
  ASSERT_NE(CWyRxClassWrapper::desc(), nullptr);
  EXPECT_EQ(CWyRxClassWrapper::desc()->name(), OdString(L"CWyRxClassWrapper"));
  EXPECT_EQ(CWyRxClassWrapper::desc()->myParent(), OdRxClass::desc());
  EXPECT_TRUE(CWyRxClassWrapper::desc()->create().isNull());
  OdStaticRxObject<CWyRxClassOverride> override;
  EXPECT_EQ(override.isA(), CWyRxClassWrapper::desc());
  EXPECT_TRUE(override.isKindOf(OdRxClass::desc()));
  EXPECT_EQ(errorOf(static_cast<void (*)()>(&CWyRxClassWrapper::rxInit)), eAlreadyInitialized);
  CWyRxClassWrapper::rxUninit();
  EXPECT_EQ(CWyRxClassWrapper::desc(), nullptr);
  EXPECT_THAT(recorder.texts(), ::testing::ElementsAre(
                           "Class [\"\"CWyRxClassWrapper\"\"] is not initialized yet.",
                           "Class [\"\"CWyRxClassWrapper\"\"] is already initialized."));
}
