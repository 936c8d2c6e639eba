// Run-time class descriptors, their registration in the class dictionary and
// the macros that give a class its descriptor.
#pragma once
#include <memory>

#include "SdkExport.h"
#include "root/OdError.h"
#include "root/OdString.h"
#include "root/OdTypes.h"
#include "root/RxObject.h"

class OdRxClass;
class OdRxModule;

typedef OdRxObjectPtr (*OdPseudoConstructorType)();
typedef void (*AppNameChangeFuncPtr)(const OdRxClass* classObj, OdString& newAppName, int saveVer);

// Makes a class and registers it in odrxClassDictionary() under its name; the
// dictionary owns it. A name that is registered already asserts
// `Class [""<name>""] is already initialized.` and throws eAlreadyInitialized.
SDK_EXPORT OdRxClass* newOdRxClass(const OdString& name, OdRxClass* pParent, OdPseudoConstructorType pConstr,
                        int dwgVer = 0, int maintVer = 0, int proxyFlags = 0,
                        const OdString& dxfName = OdString::kEmpty,
                        const OdString& appName = OdString::kEmpty,
                        AppNameChangeFuncPtr pAppNameFunc = nullptr, int customFlags = 0);
// Removes the class from the dictionary, which deletes it unless somebody
// still holds a reference. A class the dictionary does not hold is left alone.
SDK_EXPORT void deleteOdRxClass(OdRxClass* pClass);

// Members of a class that is part of the SDK itself. Its descriptor is made on
// the first desc() call; it has no rxInit/rxUninit.
#define OD_RX_DECLARE_BUILTIN_MEMBERS(ClassName)                                   \
public:                                                                            \
  static OdRxClass* desc();                                                        \
  OdRxClass* isA() const override;                                                 \
  static OdSmartPtr<ClassName> cast(const OdRxObject* pObject)

#define OD_RX_DEFINE_BUILTIN_MEMBERS(ClassName, ParentClass)                       \
  OdRxClass* ClassName::desc()                                                     \
  {                                                                                \
    static OdRxClass* const s_pDesc =                                              \
      newOdRxClass(L"" #ClassName, ParentClass::desc(), nullptr);                  \
    return s_pDesc;                                                                \
  }                                                                                \
  OdRxClass* ClassName::isA() const { return ClassName::desc(); }                  \
  OdSmartPtr<ClassName> ClassName::cast(const OdRxObject* pObject)                 \
  {                                                                                \
    return odrxCast<ClassName>(pObject);                                           \
  }

// Members of a class that registers with rxInit() and goes with rxUninit().
// desc() and isA() are null in between. A second rxInit asserts
// `Class [""<name>""] is already initialized.` and throws eAlreadyInitialized;
// rxUninit without rxInit asserts `Class [""<name>""] is not initialized yet.`
// and throws eNotInitializedYet. The members after the macro are public.
#define OD_RX_DECLARE_MEMBERS(ClassName)                                           \
private:                                                                           \
  static OdRxClass* g_pDesc;                                                       \
  OD_RX_DECLARE_BUILTIN_MEMBERS(ClassName);                                        \
  static OdSmartPtr<ClassName> createObject();                                     \
  static OdRxObjectPtr pseudoConstructor();                                        \
  static void rxInit();                                                            \
  static void rxInit(AppNameChangeFuncPtr pAppNameFunc);                           \
  static void rxUninit()

#define OD_RX_DEFINE_RX_MEMBERS_(ClassName, ParentClass, pConstr)                  \
  OdRxClass* ClassName::g_pDesc = nullptr;                                         \
  OdRxClass* ClassName::desc() { return g_pDesc; }                                 \
  OdRxClass* ClassName::isA() const { return g_pDesc; }                            \
  OdSmartPtr<ClassName> ClassName::cast(const OdRxObject* pObject)                 \
  {                                                                                \
    return odrxCast<ClassName>(pObject);                                           \
  }                                                                                \
  OdSmartPtr<ClassName> ClassName::createObject()                                  \
  {                                                                                \
    return odrxCreateObject<ClassName>();                                          \
  }                                                                                \
  void ClassName::rxInit() { rxInit(nullptr); }                                    \
  void ClassName::rxInit(AppNameChangeFuncPtr pAppNameFunc)                        \
  {                                                                                \
    odrxInitClassSlot(g_pDesc, L"" #ClassName, ParentClass::desc(), pConstr,        \
                      pAppNameFunc);                                               \
  }                                                                                \
  void ClassName::rxUninit() { odrxUninitClassSlot(g_pDesc, L"" #ClassName); }

// The expression after the parent makes a new object for pseudoConstructor()
// (and so for desc()->create() and createObject()); it may give null.
#define OD_RX_DEFINE_MEMBERS(ClassName, ParentClass, ...)                          \
  OD_RX_DEFINE_RX_MEMBERS_(ClassName, ParentClass, &ClassName::pseudoConstructor)  \
  OdRxObjectPtr ClassName::pseudoConstructor() { return __VA_ARGS__; }

// An abstract class: registered without a constructor, pseudoConstructor()
// and createObject() give null.
#define OD_RX_DEFINE_ABSTRACT_MEMBERS(ClassName, ParentClass)                      \
  OD_RX_DEFINE_RX_MEMBERS_(ClassName, ParentClass, nullptr)                        \
  OdRxObjectPtr ClassName::pseudoConstructor() { return OdRxObjectPtr(); }

// The descriptor of a class. Every virtual may be overridden by a hand-written
// subclass; the defaults answer from what newOdRxClass stored (empty texts,
// null and 0 for a class made otherwise). Callers reach the virtuals by slot,
// so their order is fixed.
class SDK_EXPORT OdRxClass : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdRxClass);

public:
  OdRxClass();
  ~OdRxClass() override;

  // Protocol extensions: objects registered on this class for an extension
  // class. addX and delX answer the extension they replace or remove.
  virtual OdRxObjectPtr addX(const OdRxClass* pProtocolClass, OdRxObject* pProtocolObject);
  virtual OdRxObjectPtr getX(const OdRxClass* pProtocolClass) const;
  virtual OdRxObjectPtr delX(const OdRxClass* pProtocolClass);
  // A new object through constructor(); null when there is none.
  virtual OdRxObjectPtr create() const;
  virtual OdString appName() const;
  virtual AppNameChangeFuncPtr appNameCallbackPtr() const;
  virtual OdString dxfName() const;
  virtual OdString name() const;
  virtual int getClassVersion(int* pMaintVersion = nullptr) const;
  virtual int proxyFlags() const;
  // This class itself, or its parent's answer (so overrides of myParent and
  // isDerivedFrom up the chain are honoured).
  virtual bool isDerivedFrom(const OdRxClass* pClass) const;
  virtual OdRxClass* myParent() const;
  virtual OdRxModule* module() const;
  virtual OdPseudoConstructorType constructor() const;
  virtual void setConstructor(OdPseudoConstructorType pConstr);
  virtual OdUInt32 customFlags() const;
  // One overrule object per class, not owned.
  virtual OdRxObject* getOverrule() const;
  virtual void setOverrule(OdRxObject* pOverrule);

private:
  struct Data;
  std::unique_ptr<Data> m_pData;

  friend OdRxClass* newOdRxClass(const OdString&, OdRxClass*, OdPseudoConstructorType, int, int, int,
                                 const OdString&, const OdString&, AppNameChangeFuncPtr, int);
};

typedef OdSmartPtr<OdRxClass> OdRxClassPtr;

// The object as a T (a new reference), or null when it is none.
template <class T>
OdSmartPtr<T> odrxCast(const OdRxObject* pObject)
{
  return pObject ? OdSmartPtr<T>(static_cast<T*>(pObject->queryX(T::desc())), kOdRxObjAttach)
                 : OdSmartPtr<T>();
}

// A new T through its class's constructor; null for an abstract class. Throws
// eNotInitializedYet before T's rxInit.
template <class T>
OdSmartPtr<T> odrxCreateObject()
{
  const OdRxClass* pClass = T::desc();
  if (!pClass)
    throw OdError(eNotInitializedYet);
  return OdSmartPtr<T>(pClass->create());
}

// The work of rxInit and rxUninit behind the macros above, on the class's
// descriptor pointer.
SDK_EXPORT void odrxInitClassSlot(OdRxClass*& pSlot, const OdChar* name, OdRxClass* pParent,
                       OdPseudoConstructorType pConstr, AppNameChangeFuncPtr pAppNameFunc);
SDK_EXPORT void odrxUninitClassSlot(OdRxClass*& pSlot, const OdChar* name);
