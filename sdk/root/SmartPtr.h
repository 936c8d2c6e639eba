// Counted references to SDK objects (OdRxObject and its kinds).
#pragma once
#include <functional>
#include <type_traits>
#include <utility>

class OdRxObject;

// Marks a constructor that takes over a reference the caller already holds.
enum OdRxObjMod
{
  kOdRxObjAttach
};

// A counted reference to a T. Built from a pointer or smart pointer of a class
// that does not derive from T, it asks the object with queryX(T::desc()) and
// throws OdError_NotThatKindOfClass when the object is no T; T::cast() is the
// form that answers null instead.
template <class T>
class OdSmartPtr
{
public:
  OdSmartPtr() = default;
  OdSmartPtr(const T* pObject) : m_pObject(const_cast<T*>(pObject)) { addRef(); }
  OdSmartPtr(const T* pObject, OdRxObjMod) : m_pObject(const_cast<T*>(pObject)) {}
  template <class U>
  OdSmartPtr(const U* pObject) : m_pObject(acquire(pObject))
  {
  }
  OdSmartPtr(const OdSmartPtr& other) : OdSmartPtr(other.get()) {}
  // Moves take the reference over uncounted and leave the source null.
  OdSmartPtr(OdSmartPtr&& other) noexcept : m_pObject(other.detach()) {}
  template <class U, class = std::enable_if_t<std::is_convertible<U*, T*>::value>>
  OdSmartPtr(OdSmartPtr<U>&& other) noexcept : m_pObject(other.detach())
  {
  }
  template <class U>
  OdSmartPtr(const OdSmartPtr<U>& other) : m_pObject(acquire(other.get()))
  {
  }
  ~OdSmartPtr() { release(); }

  // Copies and moves alike, also onto itself.
  OdSmartPtr& operator=(OdSmartPtr other) noexcept
  {
    std::swap(m_pObject, other.m_pObject);
    return *this;
  }

  // Takes over the caller's reference: no addRef.
  void attach(const T* pObject)
  {
    release();
    m_pObject = const_cast<T*>(pObject);
  }
  // Hands the reference to the caller: no release.
  T* detach()
  {
    T* pObject = m_pObject;
    m_pObject = nullptr;
    return pObject;
  }
  // Gives up the reference and becomes null.
  void release()
  {
    if (T* pObject = detach())
      pObject->release();
  }

  T* get() const { return m_pObject; }
  T* operator->() const { return m_pObject; }
  T& operator*() const { return *m_pObject; }
  operator T*() const { return m_pObject; }
  bool isNull() const { return m_pObject == nullptr; }

private:
  template <class U>
  static T* acquire(const U* pObject)
  {
    if constexpr (std::is_convertible<U*, T*>::value)
    {
      T* pSame = const_cast<U*>(pObject);
      if (pSame)
        pSame->addRef();
      return pSame;
    }
    else
      return pObject ? static_cast<T*>(pObject->x(T::desc())) : nullptr;
  }
  void addRef()
  {
    if (m_pObject)
      m_pObject->addRef();
  }

  T* m_pObject = nullptr;
};

// Comparisons by object address. They are templates so that a caller's own
// non-template operators for one pointer type take precedence over them.
template <class T, class U>
bool operator==(const OdSmartPtr<T>& a, const OdSmartPtr<U>& b)
{
  return a.get() == b.get();
}

template <class T, class U>
bool operator!=(const OdSmartPtr<T>& a, const OdSmartPtr<U>& b)
{
  return a.get() != b.get();
}

template <class T, class U>
bool operator<(const OdSmartPtr<T>& a, const OdSmartPtr<U>& b)
{
  return std::less<std::common_type_t<T*, U*>>()(a.get(), b.get());
}
