#include "root/OdStreamBuf.h"
#include "root/RxObject.h"
#include "sdk/root/RxTestClasses.h"
#include "support/SdkTestUtil.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace
{
class RxObjectTest : public ::testing::Test
{
protected:
  TestClassesScope m_classes;
  OdSmartPtr<Dog> m_pDog = Dog::createObject();
};

// The object queryX answers, with the reference it added given back.
OdRxObject* answer(const OdRxObject* pObject, const OdRxClass* pClass)
{
  OdRxObject* pResult = pObject->queryX(pClass);
  if (pResult)
    pResult->release();
  return pResult;
}

struct DestructionFlag : OdRxObject
{
  explicit DestructionFlag(bool* pDestroyed) : m_pDestroyed(pDestroyed) {}
  ~DestructionFlag() override { *m_pDestroyed = true; }
  bool* m_pDestroyed;
};
} // namespace

TEST_F(RxObjectTest, QueryXAnswersTheObjectForItsClassAndEveryAncestorWithANewReference)
{
  for (const OdRxClass* pClass : {Dog::desc(), Animal::desc(), OdRxObject::desc()})
  {
    OdRxObject* pResult = m_pDog->queryX(pClass);
    EXPECT_EQ(pResult, m_pDog.get());
    EXPECT_EQ(m_pDog->numRefs(), 2);
    pResult->release();
  }
  EXPECT_EQ(answer(m_pDog, Cat::desc()), nullptr);
}

TEST_F(RxObjectTest, QueryXLooksForExtensionsOnTheOwnClassBeforeTheParents)
{
  const OdSmartPtr<SoundPE> pGeneric = makeSound(L"generic");
  const OdSmartPtr<SoundPE> pBark = makeSound(L"woof");
  EXPECT_EQ(answer(m_pDog, SoundPE::desc()), nullptr);

  Animal::desc()->addX(SoundPE::desc(), pGeneric);
  EXPECT_EQ(answer(m_pDog, SoundPE::desc()), pGeneric.get());

  Dog::desc()->addX(SoundPE::desc(), pBark);
  EXPECT_EQ(answer(m_pDog, SoundPE::desc()), pBark.get());
  EXPECT_EQ(answer(Cat::createObject(), SoundPE::desc()), pGeneric.get());

  Dog::desc()->delX(SoundPE::desc());
  EXPECT_EQ(answer(m_pDog, SoundPE::desc()), pGeneric.get());
}

TEST_F(RxObjectTest, QueryXWithoutAClassAssertsAndAnswersNull)
{
  AssertRecorder recorder;
  EXPECT_EQ(m_pDog->queryX(nullptr), nullptr);
  EXPECT_EQ(recorder.texts(), std::vector<std::string>{"pClass!=0"});
  EXPECT_EQ(m_pDog->numRefs(), 1);
}

TEST_F(RxObjectTest, XThrowsWhereQueryXAnswersNull)
{
  try
  {
    m_pDog->x(Cat::desc());
    FAIL() << "x() answered an object that is no Cat";
  }
  catch (const OdError_NotThatKindOfClass& error)
  {
    EXPECT_EQ(error.code(), eNotThatKindOfClass);
    EXPECT_EQ(error.fromClass(), Dog::desc());
    EXPECT_EQ(error.toClass(), Cat::desc());
  }
  OdRxObject* pSelf = m_pDog->x(Animal::desc());
  EXPECT_EQ(pSelf, m_pDog.get());
  pSelf->release();
}

TEST_F(RxObjectTest, IsKindOfFollowsTheParents)
{
  EXPECT_TRUE(m_pDog->isKindOf(Dog::desc()));
  EXPECT_TRUE(m_pDog->isKindOf(Animal::desc()));
  EXPECT_TRUE(m_pDog->isKindOf(OdRxObject::desc()));
  EXPECT_FALSE(m_pDog->isKindOf(Cat::desc()));
  EXPECT_FALSE(m_pDog->isKindOf(nullptr));
}

TEST_F(RxObjectTest, CloneMakesANewObjectThroughTheClassAndCopyFrom)
{
  m_pDog->m_name = L"Rex";
  const OdSmartPtr<Dog> pCopy = m_pDog->clone();
  ASSERT_FALSE(pCopy.isNull());
  EXPECT_NE(pCopy.get(), m_pDog.get());
  EXPECT_EQ(pCopy->m_name, OdString(L"Rex"));
  EXPECT_EQ(Dog::s_alive, 2);
}

TEST_F(RxObjectTest, CopyFromAndCloneRefuseWhatTheClassDoesNotProvide)
{
  // Cat keeps the default copyFrom; SoundPE objects have an abstract class.
  const OdSmartPtr<Cat> pCat = Cat::createObject();
  for (const auto& attempt : {std::function<void()>([&] { pCat->copyFrom(pCat); }),
                              std::function<void()>([&] { pCat->clone(); }),
                              std::function<void()>([] { makeSound(L"purr")->clone(); })})
  {
    try
    {
      attempt();
      ADD_FAILURE() << "no error";
    }
    catch (const OdError& error)
    {
      EXPECT_EQ(error.code(), eNotApplicable);
    }
  }
}

TEST_F(RxObjectTest, ComparedToAndIsEqualToDefaultToIdentity)
{
  const OdSmartPtr<Dog> pOther = Dog::createObject();
  EXPECT_EQ(m_pDog->comparedTo(m_pDog), OdRx::kEqual);
  EXPECT_EQ(m_pDog->comparedTo(pOther), OdRx::kNotOrderable);
  EXPECT_TRUE(m_pDog->isEqualTo(m_pDog));
  EXPECT_FALSE(m_pDog->isEqualTo(pOther));
  EXPECT_EQ(OdRx::kLessThan, -1);
  EXPECT_EQ(OdRx::kGreaterThan, 1);
  EXPECT_EQ(OdRx::kNotOrderable, 2);
}

TEST(RxObjectImplTest, TheLastReleaseDeletesTheObject)
{
  bool destroyed = false;
  OdRxObject* pObject = new OdRxObjectImpl<DestructionFlag>(&destroyed);
  EXPECT_EQ(pObject->numRefs(), 1);
  pObject->addRef();
  EXPECT_EQ(pObject->numRefs(), 2);
  pObject->release();
  EXPECT_FALSE(destroyed);
  pObject->release();
  EXPECT_TRUE(destroyed);
}

TEST(RxObjectImplTest, AStaticObjectIsNotCounted)
{
  bool destroyed = false;
  {
    OdStaticRxObject<DestructionFlag> object(&destroyed);
    {
      const OdRxObjectPtr pFirst(&object);
      const OdRxObjectPtr pSecond(pFirst);
      EXPECT_EQ(object.numRefs(), 1);
    }
    object.release();
    EXPECT_FALSE(destroyed);
  }
  EXPECT_TRUE(destroyed);
}

TEST(RxObjectImplTest, ReferencesAreCountedAcrossThreads)
{
  bool destroyed = false;
  OdRxObjectPtr pObject(new OdRxObjectImpl<DestructionFlag>(&destroyed), kOdRxObjAttach);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&pObject] {
      for (int i = 0; i < 10000; ++i)
        OdRxObjectPtr copy(pObject);
    });
  for (std::thread& thread : threads)
    thread.join();
  EXPECT_EQ(pObject->numRefs(), 1);
  pObject.release();
  EXPECT_TRUE(destroyed);
}

// Callers reach these virtuals by position.
TEST(RxObjectLayoutTest, VirtualsKeepTheirSlots)
{
  const std::ptrdiff_t objectSlots[] = {
    vtableSlot(&OdRxObject::queryX),   vtableSlot(&OdRxObject::x),
    vtableSlot(&OdRxObject::isA),      vtableSlot(&OdRxObject::addRef),
    vtableSlot(&OdRxObject::release),  vtableSlot(&OdRxObject::numRefs),
    vtableSlot(&OdRxObject::clone),    vtableSlot(&OdRxObject::copyFrom),
    vtableSlot(&OdRxObject::comparedTo), vtableSlot(&OdRxObject::isEqualTo)};
  const std::ptrdiff_t classSlots[] = {
    vtableSlot(&OdRxClass::addX),          vtableSlot(&OdRxClass::getX),
    vtableSlot(&OdRxClass::delX),          vtableSlot(&OdRxClass::create),
    vtableSlot(&OdRxClass::appName),       vtableSlot(&OdRxClass::appNameCallbackPtr),
    vtableSlot(&OdRxClass::dxfName),       vtableSlot(&OdRxClass::name),
    vtableSlot(&OdRxClass::getClassVersion), vtableSlot(&OdRxClass::proxyFlags),
    vtableSlot(&OdRxClass::isDerivedFrom), vtableSlot(&OdRxClass::myParent),
    vtableSlot(&OdRxClass::module),        vtableSlot(&OdRxClass::constructor),
    vtableSlot(&OdRxClass::setConstructor), vtableSlot(&OdRxClass::customFlags),
    vtableSlot(&OdRxClass::getOverrule),   vtableSlot(&OdRxClass::setOverrule)};
  const std::ptrdiff_t streamSlots[] = {
    vtableSlot(&OdStreamBuf::fileName),   vtableSlot(&OdStreamBuf::isEof),
    vtableSlot(&OdStreamBuf::tell),       vtableSlot(&OdStreamBuf::length),
    vtableSlot(&OdStreamBuf::truncate),   vtableSlot(&OdStreamBuf::seek),
    vtableSlot(&OdStreamBuf::getByte),    vtableSlot(&OdStreamBuf::getBytes),
    vtableSlot(&OdStreamBuf::putByte),    vtableSlot(&OdStreamBuf::putBytes),
    vtableSlot(&OdStreamBuf::copyDataTo), vtableSlot(&OdStreamBuf::rewind),
    vtableSlot(&OdStreamBuf::getShareMode), vtableSlot(&OdStreamBuf::getAccessMode)};

  // Slots 0 and 1 are the destructor's; the derived classes continue at 12.
  auto expectConsecutive = [](const std::ptrdiff_t* slots, size_t count, std::ptrdiff_t first) {
    for (size_t i = 0; i < count; ++i)
      EXPECT_EQ(slots[i], first + static_cast<std::ptrdiff_t>(i)) << "virtual #" << i;
  };
  expectConsecutive(objectSlots, std::size(objectSlots), 2);
  expectConsecutive(classSlots, std::size(classSlots), 12);
  expectConsecutive(streamSlots, std::size(streamSlots), 12);
}
