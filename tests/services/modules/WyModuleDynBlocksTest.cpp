// The dynamic-blocks module behind CWyModuleDynBlocks: one load, forwarding
// by position, and empty answers without the module.
#include "services/modules/WyModuleDynBlocks.h"

#include <thread>
#include <type_traits>

#include "root/RxDynamicLinker.h"
#include "support/ErrorOf.h"
#include "support/SdkTestUtil.h"

namespace
{
// Samples of every argument kind, and the address a wrapper records of them.
char g_opaque;

// The general form gives a default value, which serves for arguments passed by value or by
// reference. Pointers and smart pointers have forms of their own below, because their default
// would be null and could not be told from an argument that was not passed on.
template <class T>
struct Sample
{
  static T make() { return T(); }
};

template <class T>
struct Sample<T*>
{
  // The address is compared and not read through, so one char can serve for every pointer type
  // that has no form of its own.
  static T* make() { return reinterpret_cast<T*>(&g_opaque); }
};

// A block reference is read for its block, so it is a real one.
template <>
struct Sample<OdDbBlockReference*>
{
  static OdDbBlockReference* make()
  {
    // The static smart pointer keeps the object alive, since callers get a bare pointer and hold
    // no reference.
    static const OdDbBlockReferencePtr pReference = OdDbBlockReference::createObject();
    return pReference.get();
  }
};

template <class T>
struct Sample<OdSmartPtr<T>>
{
  // Attaching takes over the reference a new object starts with, so the sample has a count of
  // exactly 1. The reference count test depends on this.
  static OdSmartPtr<T> make() { return OdSmartPtr<T>(new OdRxObjectImpl<T>(), kOdRxObjAttach); }
};

// These three overloads turn an argument into the address a wrapper should have recorded: the
// pointer itself, the object behind a smart pointer, or the place of a value.
template <class T>
const void* addressOf(T* pObject)
{
  return pObject;
}

template <class T>
const void* addressOf(const OdSmartPtr<T>& pObject)
{
  return pObject.get();
}

// Takes the value by reference, as a copy would have another address than the variable that was
// handed to the factory.
template <class T>
const void* addressOf(const T& value)
{
  return &value;
}

// Makes CWyModuleDynBlocks objects of its own, so that a test can see what a
// fresh load finds.
class FreshDynBlocks : public CWyModuleDynBlocks
{
};

class ModuleDynBlocksTest : public ::testing::Test
{
protected:
  // Lets go of whatever module a test made and puts the SDK's back.
  void TearDown() override
  {
    // The order matters. Making the module unavailable drops the loaded one, the factory is then
    // exchanged, and the next load uses it. With the old module still loaded, the new factory
    // would not be asked.
    odSdkSetModuleAvailable(OD_DYNBLOCKS_MODULE_NAME, false);
    odrxRegisterModuleFactory(OD_DYNBLOCKS_MODULE_NAME, s_pSdkFactory);
    odSdkSetModuleAvailable(OD_DYNBLOCKS_MODULE_NAME, true);
  }

  static OdRxModuleFactory s_pSdkFactory;
};

OdRxModulePtr makeSdkModule()
{
  return OdRxModulePtr(new OdRxObjectImpl<OdDbDynBlocksModule>(), kOdRxObjAttach);
}

OdRxModuleFactory ModuleDynBlocksTest::s_pSdkFactory = &makeSdkModule;

// A module whose table-record factories answer an object of another kind.
class WrongKindModule : public OdDbDynBlocksModule
{
public:
  // Replaces just the form without arguments. The form that takes an object id keeps its inherited
  // answer, which the refusal test uses as its counterpart.
  OdRxObjectPtr DbDynBlockTableRecord_wrapper() override
  {
    return OdDbDynBlocksModule::DbEvalGraph_wrapper();
  }
};

OdRxModulePtr makeWrongKindModule()
{
  return OdRxModulePtr(new OdRxObjectImpl<WrongKindModule>(), kOdRxObjAttach);
}
} // namespace

TEST_F(ModuleDynBlocksTest, InstanceLoadsTheModuleOnce)
{
  CWyModuleDynBlocks* pFirst = CWyModuleDynBlocks::instance();
  // Taken after the first call, which may itself load the module, so that the second call is
  // measured alone.
  const int loads = odSdkModuleLoadCount(OD_DYNBLOCKS_MODULE_NAME);
  EXPECT_EQ(CWyModuleDynBlocks::instance(), pFirst);
  EXPECT_EQ(odSdkModuleLoadCount(OD_DYNBLOCKS_MODULE_NAME), loads);
  EXPECT_FALSE(pFirst->DbEvalGraph_wrapper().isNull());
}

TEST_F(ModuleDynBlocksTest, ThreadsRacingForTheInstanceShareOne)
{
  // The vector has its full size before the threads start and each thread writes an element of its
  // own, so no lock is needed. The index is captured by value because the loop goes on changing
  // it.
  std::vector<CWyModuleDynBlocks*> seen(8, nullptr);
  std::vector<std::thread> threads;
  for (size_t i = 0; i < seen.size(); ++i)
    threads.emplace_back([&seen, i] { seen[i] = CWyModuleDynBlocks::instance(); });
  // The results may be read once every thread has been joined.
  for (std::thread& thread : threads)
    thread.join();
  for (CWyModuleDynBlocks* pSeen : seen)
    EXPECT_EQ(pSeen, CWyModuleDynBlocks::instance());
}

TEST_F(ModuleDynBlocksTest, EveryFactoryForwardsToTheSamePosition)
{
  FreshDynBlocks blocks;
  // Counts the entries as the macros expand, so a list that lost an entry fails at the end and
  // does not pass with fewer checks.
  int checked = 0;
// Assigning to the exact wrapper type also covers the factories that are declared to return a
// plain OdRxObjectPtr, so the same macro serves both groups of the list.
#define CHECK_FACTORY(Position, Wrapper)                                           \
  {                                                                                \
    const OdSmartPtr<Od##Wrapper> pWrapper = blocks.Wrapper();                     \
    ASSERT_FALSE(pWrapper.isNull()) << Position;                                   \
    EXPECT_EQ(pWrapper->factoryPosition(), Position);                              \
    EXPECT_EQ(pWrapper->wrapped(), nullptr) << Position;                           \
    ++checked;                                                                     \
  }
// The decay removes const and reference from the parameter type, so that Sample can make a value
// of it. The argument has a name because its address is compared after the call.
#define CHECK_FACTORY1(Position, Wrapper, Argument)                                \
  {                                                                                \
    const std::decay_t<Argument> argument = Sample<std::decay_t<Argument>>::make(); \
    const OdSmartPtr<Od##Wrapper> pWrapper = blocks.Wrapper(argument);             \
    ASSERT_FALSE(pWrapper.isNull()) << Position;                                   \
    EXPECT_EQ(pWrapper->factoryPosition(), Position);                              \
    EXPECT_EQ(pWrapper->wrapped(), addressOf(argument)) << Position;               \
    ++checked;                                                                     \
  }
  OD_DYNBLOCKS_FACTORIES(CHECK_FACTORY, CHECK_FACTORY1, CHECK_FACTORY, CHECK_FACTORY1)
#undef CHECK_FACTORY
#undef CHECK_FACTORY1
  EXPECT_EQ(checked, 64);
}

TEST_F(ModuleDynBlocksTest, SmartPointerArgumentsKeepTheirReferenceCount)
{
  FreshDynBlocks blocks;
  const OdSmartPtr<OdDbEvalGraph> pGraph = Sample<OdSmartPtr<OdDbEvalGraph>>::make();
  // The returned wrapper is dropped at the end of this statement, so pGraph must again hold the
  // sole reference. A higher count would mean that one was taken and not given back.
  blocks.DbEvalGraph_wrapper(pGraph);
  EXPECT_EQ(pGraph->numRefs(), 1);
}

TEST_F(ModuleDynBlocksTest, WithoutTheModuleEveryFactoryAnswersEmpty)
{
  // Has to come before the first use of blocks, whose own load must find nothing.
  odSdkSetModuleAvailable(OD_DYNBLOCKS_MODULE_NAME, false);
  FreshDynBlocks blocks;
  int empty = 0;
#define CHECK_EMPTY(Position, Wrapper) empty += blocks.Wrapper().isNull() ? 1 : 0;
// Each factory that answers empty adds 1, so 64 means that none threw and none gave an object.
#define CHECK_EMPTY1(Position, Wrapper, Argument)                                  \
  empty += blocks.Wrapper(Sample<std::decay_t<Argument>>::make()).isNull() ? 1 : 0;
  OD_DYNBLOCKS_FACTORIES(CHECK_EMPTY, CHECK_EMPTY1, CHECK_EMPTY, CHECK_EMPTY1)
#undef CHECK_EMPTY
#undef CHECK_EMPTY1
  EXPECT_EQ(empty, 64);
}

TEST_F(ModuleDynBlocksTest, TableRecordOfAnotherKindIsRefused)
{
  // Switching off and on drops the module loaded earlier; otherwise the factory registered next
  // would not be asked.
  odSdkSetModuleAvailable(OD_DYNBLOCKS_MODULE_NAME, false);
  odSdkSetModuleAvailable(OD_DYNBLOCKS_MODULE_NAME, true);
  odrxRegisterModuleFactory(OD_DYNBLOCKS_MODULE_NAME, &makeWrongKindModule);
  FreshDynBlocks blocks;
  // The module does answer with an object, but an evaluation graph is no table record, so the
  // wrapper throws and does not hand it on.
  EXPECT_EQ(errorOf([&] { blocks.DbDynBlockTableRecord_wrapper(); }), eNotThatKindOfClass);
  EXPECT_FALSE(blocks.DbDynBlockTableRecord_wrapper(OdDbObjectId()).isNull());
}

TEST(DynBlocksModule, FactoriesFollowTheModuleOperationsInTableOrder)
{
  // Positions are counted from the last operation of OdRxModule, so position 1 is the slot right
  // after uninitApp. The table order is a binary interface: moving a declaration would make
  // callers built against the old order reach another factory.
  const std::ptrdiff_t base = vtableSlot(&OdRxModule::uninitApp);
  int checked = 0;
// The cast picks one overload by its full signature. It has to name the return type as well, hence
// the separate pair of macros for factories declared to return OdRxObjectPtr.
#define CHECK_SLOT(Position, Wrapper)                                              \
  EXPECT_EQ(vtableSlot(static_cast<OdSmartPtr<Od##Wrapper> (OdDbDynBlocksModule::*)()>( \
              &OdDbDynBlocksModule::Wrapper)),                                     \
            base + Position);                                                      \
  ++checked;
#define CHECK_SLOT1(Position, Wrapper, Argument)                                   \
  EXPECT_EQ(vtableSlot(static_cast<OdSmartPtr<Od##Wrapper> (OdDbDynBlocksModule::*)(Argument)>( \
              &OdDbDynBlocksModule::Wrapper)),                                     \
            base + Position);                                                      \
  ++checked;
#define CHECK_RX_SLOT(Position, Wrapper)                                           \
  EXPECT_EQ(vtableSlot(static_cast<OdRxObjectPtr (OdDbDynBlocksModule::*)()>(       \
              &OdDbDynBlocksModule::Wrapper)),                                     \
            base + Position);                                                      \
  ++checked;
#define CHECK_RX_SLOT1(Position, Wrapper, Argument)                                \
  EXPECT_EQ(vtableSlot(static_cast<OdRxObjectPtr (OdDbDynBlocksModule::*)(Argument)>( \
              &OdDbDynBlocksModule::Wrapper)),                                     \
            base + Position);                                                      \
  ++checked;
  OD_DYNBLOCKS_FACTORIES(CHECK_SLOT, CHECK_SLOT1, CHECK_RX_SLOT, CHECK_RX_SLOT1)
#undef CHECK_SLOT
#undef CHECK_SLOT1
#undef CHECK_RX_SLOT
#undef CHECK_RX_SLOT1
  EXPECT_EQ(checked, 64);
}
