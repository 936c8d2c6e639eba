// Run-time classes shared by the root tests:
//   OdRxObject <- Animal (abstract) <- Dog, Cat
//   OdRxObject <- SoundPE (an abstract protocol extension) <- FixedSoundPE
#pragma once
#include "root/OdString.h"
#include "root/RxObject.h"

class Animal : public OdRxObject
{
  OD_RX_DECLARE_MEMBERS(Animal);
};

// Counts its live objects; copyFrom copies the name of another Dog.
class Dog : public Animal
{
  OD_RX_DECLARE_MEMBERS(Dog);

  Dog() { ++s_alive; }
  ~Dog() override { --s_alive; }
  void copyFrom(const OdRxObject* pSource) override;

  OdString m_name;
  static int s_alive;
};

class Cat : public Animal
{
  OD_RX_DECLARE_MEMBERS(Cat);
};

class SoundPE : public OdRxObject
{
  OD_RX_DECLARE_MEMBERS(SoundPE);

  virtual OdString sound() const = 0;
};

// Not registered: its objects report SoundPE's class.
class FixedSoundPE : public SoundPE
{
public:
  explicit FixedSoundPE(const OdChar* sound) : m_sound(sound) {}
  OdString sound() const override { return m_sound; }

private:
  OdString m_sound;
};

OdSmartPtr<SoundPE> makeSound(const OdChar* sound);

// Registers the classes above for its lifetime.
class TestClassesScope
{
public:
  TestClassesScope();
  ~TestClassesScope();
};
