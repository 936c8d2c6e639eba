// The root of the SDK's run-time class system: reference-counted objects that
// know their run-time class and answer protocol-extension queries.
#pragma once
#include <atomic>
#include <utility>

#include "SdkExport.h"
#include "root/SmartPtr.h"

class OdRxClass;

namespace OdRx
{
// Result of OdRxObject::comparedTo.
enum Ordering
{
  kLessThan = -1,
  kEqual = 0,
  kGreaterThan = 1,
  kNotOrderable = 2
};
} // namespace OdRx

typedef OdSmartPtr<OdRxObject> OdRxObjectPtr;

// Callers reach these virtuals by slot, so their order is fixed.
class SDK_EXPORT OdRxObject
{
public:
  virtual ~OdRxObject();

  // A new reference (the caller releases it): the object itself when it is of
  // pClass (its class or an ancestor); else the protocol extension for pClass
  // registered on its class, then on each parent in turn; else null. A null
  // pClass asserts "pClass!=0".
  virtual OdRxObject* queryX(const OdRxClass* pClass) const;
  // queryX that throws OdError_NotThatKindOfClass instead of answering null.
  virtual OdRxObject* x(const OdRxClass* pClass) const;
  virtual OdRxClass* isA() const;
  virtual void addRef() = 0;
  virtual void release() = 0;
  virtual long numRefs() const;
  // A new object of isA()->create() given this object's state by copyFrom;
  // throws eNotApplicable when the class cannot create objects.
  virtual OdRxObjectPtr clone() const;
  // Throws eNotApplicable; classes that can be copied override it.
  virtual void copyFrom(const OdRxObject* pSource);
  // kEqual for the object itself, kNotOrderable for any other.
  virtual OdRx::Ordering comparedTo(const OdRxObject* pOther) const;
  // Identity, unless a class knows better.
  virtual bool isEqualTo(const OdRxObject* pOther) const;

  bool isKindOf(const OdRxClass* pClass) const;
  // Registered on first use, so that classes may be set up from static
  // initialisers in any order.
  static OdRxClass* desc();

protected:
  OdRxObject() = default;
  OdRxObject(const OdRxObject&) = default;
  OdRxObject& operator=(const OdRxObject&) = default;
};

// A heap object with an atomic reference count. It starts with one reference,
// owned by whoever made it: wrap it with kOdRxObjAttach, or use createObject().
// The last release deletes it.
template <class T, class I = T>
class OdRxObjectImpl : public T
{
public:
  template <class... Args>
  explicit OdRxObjectImpl(Args&&... args) : T(std::forward<Args>(args)...)
  {
  }

  void addRef() override { m_nRefCounter.fetch_add(1, std::memory_order_relaxed); }
  void release() override
  {
    if (m_nRefCounter.fetch_sub(1, std::memory_order_acq_rel) == 1)
      delete this;
  }
  long numRefs() const override { return m_nRefCounter.load(std::memory_order_acquire); }

  static OdSmartPtr<I> createObject()
  {
    return OdSmartPtr<I>(static_cast<I*>(new OdRxObjectImpl<T, I>()), kOdRxObjAttach);
  }

private:
  std::atomic<long> m_nRefCounter{1};
};

// An object whose lifetime its owner manages (a static, a member, a stack
// object): addRef and release do nothing, and references never keep it alive.
template <class T>
class OdStaticRxObject : public T
{
public:
  template <class... Args>
  explicit OdStaticRxObject(Args&&... args) : T(std::forward<Args>(args)...)
  {
  }

  void addRef() override {}
  void release() override {}
  long numRefs() const override { return 1; }
};

// OdRxClass is needed by everybody who uses OdRxObject; it includes this
// header in turn, which #pragma once resolves in either order.
#include "root/RxClass.h"
