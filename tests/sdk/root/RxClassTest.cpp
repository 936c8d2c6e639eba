#include "root/OdStreamBuf.h"
#include "root/RxClass.h"
#include "root/RxDictionary.h"
#include "sdk/root/RxTestClasses.h"
#include "support/ErrorOf.h"
#include "support/SdkTestUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Registered by the tests themselves; its pseudo-constructor gives null.
class Ghost : public Animal
{
  OD_RX_DECLARE_MEMBERS(Ghost);
};

// Presents a wrapped class under its own name and parent and forwards every
// other virtual, as a hand-written descriptor does.
class ForwardingClass : public OdRxClass
{
  OD_RX_DECLARE_MEMBERS(ForwardingClass);

  ForwardingClass(const OdChar* name, OdRxClass* pWrapped, OdRxClass* pParent)
    : m_name(name), m_pWrapped(pWrapped), m_pParent(pParent)
  {
  }

  OdRxObjectPtr addX(const OdRxClass* pClass, OdRxObject* pObject) override
  {
    return m_pWrapped->addX(pClass, pObject);
  }
  OdRxObjectPtr getX(const OdRxClass* pClass) const override { return m_pWrapped->getX(pClass); }
  OdRxObjectPtr delX(const OdRxClass* pClass) override { return m_pWrapped->delX(pClass); }
  OdRxObjectPtr create() const override { return m_pWrapped->create(); }
  OdString appName() const override { return m_pWrapped->appName(); }
  AppNameChangeFuncPtr appNameCallbackPtr() const override { return m_pWrapped->appNameCallbackPtr(); }
  OdString dxfName() const override { return m_pWrapped->dxfName(); }
  OdString name() const override { return m_name; }
  int getClassVersion(int* pMaintVersion) const override
  {
    return m_pWrapped->getClassVersion(pMaintVersion);
  }
  int proxyFlags() const override { return m_pWrapped->proxyFlags(); }
  bool isDerivedFrom(const OdRxClass* pClass) const override
  {
    return pClass == this || m_pParent->isDerivedFrom(pClass);
  }
  OdRxClass* myParent() const override { return m_pParent; }
  OdRxModule* module() const override { return m_pWrapped->module(); }
  OdPseudoConstructorType constructor() const override { return m_pWrapped->constructor(); }
  void setConstructor(OdPseudoConstructorType pConstr) override { m_pWrapped->setConstructor(pConstr); }
  OdUInt32 customFlags() const override { return m_pWrapped->customFlags(); }
  OdRxObject* getOverrule() const override { return m_pWrapped->getOverrule(); }
  void setOverrule(OdRxObject* pOverrule) override { m_pWrapped->setOverrule(pOverrule); }

private:
  OdString m_name;
  OdRxClass* m_pWrapped;
  OdRxClass* m_pParent;
};

namespace
{
// A Dog whose run-time class is a hand-written descriptor.
class Puppy : public Dog
{
public:
  OdRxClass* isA() const override { return s_pClass; }
  static OdRxClass* s_pClass;
};

OdRxClass* Puppy::s_pClass = nullptr;

void appNameCallback(const OdRxClass*, OdString& name, int)
{
  name = L"changed";
}

class RxClassTest : public ::testing::Test
{
protected:
  TestClassesScope m_classes;
};
} // namespace

OD_RX_DEFINE_MEMBERS(Ghost, Animal, OdRxObjectPtr())
OD_RX_DEFINE_ABSTRACT_MEMBERS(ForwardingClass, OdRxClass)

TEST(RxRootClassTest, TheSdkClassesExistWithoutRegistration)
{
  const OdRxDictionaryPtr pDictionary = odrxClassDictionary();
  struct Case
  {
    OdRxClass* pClass;
    const OdChar* name;
    OdRxClass* pParent;
  } cases[] = {{OdRxObject::desc(), L"OdRxObject", nullptr},
               {OdRxClass::desc(), L"OdRxClass", OdRxObject::desc()},
               {OdRxDictionary::desc(), L"OdRxDictionary", OdRxObject::desc()},
               {OdStreamBuf::desc(), L"OdStreamBuf", OdRxObject::desc()}};
  for (const Case& c : cases)
  {
    ASSERT_NE(c.pClass, nullptr);
    EXPECT_EQ(c.pClass->name(), OdString(c.name));
    EXPECT_EQ(c.pClass->myParent(), c.pParent);
    EXPECT_EQ(pDictionary->getAt(c.name).get(), c.pClass);
    EXPECT_EQ(c.pClass->isA(), OdRxClass::desc());
  }
  EXPECT_EQ(pDictionary->isA(), OdRxDictionary::desc());
}

TEST(RxRootClassTest, NewOdRxClassKeepsWhatItIsGivenUntilDeleted)
{
  OdRxClass* pClass = newOdRxClass(L"TestAttributes", OdRxObject::desc(), &Dog::pseudoConstructor,
                                   27, 3, 1, L"ATTRIBUTES", L"TestApp", &appNameCallback, 0x80);
  EXPECT_EQ(pClass->name(), OdString(L"TestAttributes"));
  EXPECT_EQ(pClass->myParent(), OdRxObject::desc());
  EXPECT_EQ(pClass->constructor(), &Dog::pseudoConstructor);
  int maintVersion = 0;
  EXPECT_EQ(pClass->getClassVersion(&maintVersion), 27);
  EXPECT_EQ(maintVersion, 3);
  EXPECT_EQ(pClass->getClassVersion(), 27);
  EXPECT_EQ(pClass->proxyFlags(), 1);
  EXPECT_EQ(pClass->dxfName(), OdString(L"ATTRIBUTES"));
  EXPECT_EQ(pClass->appName(), OdString(L"TestApp"));
  EXPECT_EQ(pClass->appNameCallbackPtr(), &appNameCallback);
  EXPECT_EQ(pClass->customFlags(), 0x80u);
  EXPECT_EQ(pClass->module(), nullptr);
  EXPECT_EQ(odrxClassDictionary()->getAt(L"TestAttributes").get(), pClass);

  deleteOdRxClass(pClass);
  EXPECT_TRUE(odrxClassDictionary()->getAt(L"TestAttributes").isNull());
}

// The overrule slot holds one object per class, without a reference, and a
// derived class has a slot of its own.
TEST(RxRootClassTest, OverruleSlotHoldsOneObjectPerClassUnreferenced)
{
  OdRxClass* pBase = newOdRxClass(L"TestOverruleBase", OdRxObject::desc(), nullptr);
  OdRxClass* pDerived = newOdRxClass(L"TestOverruleDerived", pBase, nullptr);
  OdRxObjectPtr pOverrule = OdRxObjectImpl<OdRxDictionary>::createObject();
  EXPECT_EQ(pBase->getOverrule(), nullptr);
  const long references = pOverrule->numRefs();
  pBase->setOverrule(pOverrule.get());
  EXPECT_EQ(pBase->getOverrule(), pOverrule.get());
  EXPECT_EQ(pOverrule->numRefs(), references);
  EXPECT_EQ(pDerived->getOverrule(), nullptr);
  pBase->setOverrule(nullptr);
  EXPECT_EQ(pBase->getOverrule(), nullptr);
  deleteOdRxClass(pDerived);
  deleteOdRxClass(pBase);
}

TEST(RxRootClassTest, ASecondRegistrationOfANameAssertsAndThrows313)
{
  OdRxClass* pFirst = newOdRxClass(L"TestTwice", OdRxObject::desc(), nullptr);
  AssertRecorder recorder;
  EXPECT_EQ(errorOf([] { newOdRxClass(L"TestTwice", OdRxObject::desc(), nullptr); }), 313);
  EXPECT_EQ(recorder.texts(),
            std::vector<std::string>{R"(Class [""TestTwice""] is already initialized.)"});
  EXPECT_EQ(odrxClassDictionary()->getAt(L"TestTwice").get(), pFirst);
  deleteOdRxClass(pFirst);
}

TEST_F(RxClassTest, RxInitAndRxUninitRefuseTheWrongState)
{
  AssertRecorder recorder;
  EXPECT_EQ(errorOf([] { Ghost::rxUninit(); }), 255);
  EXPECT_EQ(recorder.texts(), std::vector<std::string>{R"(Class [""Ghost""] is not initialized yet.)"});

  Ghost::rxInit();
  OdRxClass* pClass = Ghost::desc();
  ASSERT_NE(pClass, nullptr);
  EXPECT_EQ(pClass->myParent(), Animal::desc());
  EXPECT_EQ(errorOf([] { Ghost::rxInit(); }), 313);
  EXPECT_EQ(recorder.texts().back(), R"(Class [""Ghost""] is already initialized.)");
  EXPECT_EQ(Ghost::desc(), pClass);

  Ghost::rxUninit();
  EXPECT_EQ(Ghost::desc(), nullptr);
  EXPECT_TRUE(odrxClassDictionary()->getAt(L"Ghost").isNull());
  EXPECT_EQ(recorder.texts().size(), 2u);
}

TEST_F(RxClassTest, RxInitPassesTheAppNameCallback)
{
  Ghost::rxInit(&appNameCallback);
  EXPECT_EQ(Ghost::desc()->appNameCallbackPtr(), &appNameCallback);
  EXPECT_TRUE(Ghost::desc()->appName().isEmpty());
  Ghost::rxUninit();
}

TEST_F(RxClassTest, ObjectsAreCreatedThroughThePseudoConstructor)
{
  const OdSmartPtr<Dog> pDog = Dog::createObject();
  ASSERT_FALSE(pDog.isNull());
  EXPECT_EQ(pDog->isA(), Dog::desc());
  EXPECT_EQ(Dog::desc()->create()->isA(), Dog::desc());
  EXPECT_TRUE(Animal::createObject().isNull());
  EXPECT_TRUE(Animal::desc()->create().isNull());

  EXPECT_EQ(errorOf([] { Ghost::createObject(); }), eNotInitializedYet);
  Ghost::rxInit();
  EXPECT_TRUE(Ghost::createObject().isNull());
  Ghost::desc()->setConstructor(&Cat::pseudoConstructor);
  EXPECT_EQ(Ghost::desc()->create()->isA(), Cat::desc());
  // A constructor that makes another kind of object is no Ghost.
  EXPECT_EQ(errorOf([] { Ghost::createObject(); }), eNotThatKindOfClass);
  Ghost::rxUninit();
}

TEST_F(RxClassTest, ExtensionsAreReplacedAndRemovedOneByOne)
{
  const OdSmartPtr<SoundPE> pFirst = makeSound(L"first");
  const OdSmartPtr<SoundPE> pSecond = makeSound(L"second");
  OdRxClass* pClass = Dog::desc();
  EXPECT_TRUE(pClass->addX(SoundPE::desc(), pFirst).isNull());
  EXPECT_EQ(pClass->addX(SoundPE::desc(), pSecond).get(), pFirst.get());
  EXPECT_EQ(pClass->getX(SoundPE::desc()).get(), pSecond.get());
  EXPECT_TRUE(pClass->getX(Cat::desc()).isNull());
  EXPECT_EQ(pClass->delX(SoundPE::desc()).get(), pSecond.get());
  EXPECT_TRUE(pClass->delX(SoundPE::desc()).isNull());
  EXPECT_EQ(pFirst->numRefs(), 1);
  EXPECT_EQ(pSecond->numRefs(), 1);
}

TEST_F(RxClassTest, AHandWrittenDescriptorIsHonoured)
{
  ForwardingClass::rxInit();
  OdStaticRxObject<ForwardingClass> puppyClass(L"Puppy", Dog::desc(), Animal::desc());
  Puppy::s_pClass = &puppyClass;
  const OdSmartPtr<SoundPE> pBark = makeSound(L"woof");
  Dog::desc()->addX(SoundPE::desc(), pBark);
  OdStaticRxObject<Puppy> puppy;

  EXPECT_EQ(puppyClass.isA(), ForwardingClass::desc());
  EXPECT_TRUE(puppyClass.isKindOf(OdRxClass::desc()));
  // Kind follows the presented parent, not the C++ class.
  EXPECT_TRUE(puppy.isKindOf(&puppyClass));
  EXPECT_TRUE(puppy.isKindOf(Animal::desc()));
  EXPECT_FALSE(puppy.isKindOf(Dog::desc()));
  // Extensions come through the forwarded getX.
  const OdSmartPtr<SoundPE> pSound = OdSmartPtr<SoundPE>(&puppy);
  EXPECT_EQ(pSound.get(), pBark.get());
  EXPECT_EQ(puppyClass.create()->isA(), Dog::desc());
  try
  {
    puppy.x(Cat::desc());
    ADD_FAILURE() << "a Puppy is no Cat";
  }
  catch (const OdError& error)
  {
    EXPECT_EQ(error.description(), OdString(L"Object of class Puppy can't be converted to Cat"));
  }

  Puppy::s_pClass = nullptr;
  ForwardingClass::rxUninit();
}
