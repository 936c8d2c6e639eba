#include "sdk/root/RxTestClasses.h"

OD_RX_DEFINE_ABSTRACT_MEMBERS(Animal, OdRxObject)
OD_RX_DEFINE_MEMBERS(Dog, Animal, OdRxObjectImpl<Dog>::createObject())
OD_RX_DEFINE_MEMBERS(Cat, Animal, OdRxObjectImpl<Cat>::createObject())
OD_RX_DEFINE_ABSTRACT_MEMBERS(SoundPE, OdRxObject)

int Dog::s_alive = 0;

void Dog::copyFrom(const OdRxObject* pSource)
{
  const OdSmartPtr<Dog> pDog = Dog::cast(pSource);
  if (pDog.isNull())
    throw OdError(eWrongObjectType);
  m_name = pDog->m_name;
}

OdSmartPtr<SoundPE> makeSound(const OdChar* sound)
{
  return OdSmartPtr<SoundPE>(new OdRxObjectImpl<FixedSoundPE>(sound), kOdRxObjAttach);
}

TestClassesScope::TestClassesScope()
{
  Animal::rxInit();
  Dog::rxInit();
  Cat::rxInit();
  SoundPE::rxInit();
}

TestClassesScope::~TestClassesScope()
{
  SoundPE::rxUninit();
  Cat::rxUninit();
  Dog::rxUninit();
  Animal::rxUninit();
}
