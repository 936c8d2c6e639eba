// Shared ownership of a plain heap object (not an OdRxObject): the count lives
// on the heap beside it, starts at 1, and the last owner deletes the object
// through its (virtual) destructor. The count is atomic, so copies may be made
// and dropped on several threads.
#pragma once
#include <atomic>
#include <utility>

template <class T>
class OdSharedPtr
{
public:
  OdSharedPtr() = default;
  OdSharedPtr(T* pObject)
    : m_pObject(pObject), m_pRefCount(pObject ? new std::atomic<int>(1) : nullptr)
  {
  }
  OdSharedPtr(const OdSharedPtr& other) : m_pObject(other.m_pObject), m_pRefCount(other.m_pRefCount)
  {
    if (m_pRefCount)
      ++*m_pRefCount;
  }
  OdSharedPtr(OdSharedPtr&& other) noexcept
    : m_pObject(std::exchange(other.m_pObject, nullptr)),
      m_pRefCount(std::exchange(other.m_pRefCount, nullptr))
  {
  }
  ~OdSharedPtr()
  {
    if (m_pRefCount && --*m_pRefCount == 0)
    {
      delete m_pObject;
      delete m_pRefCount;
    }
  }

  OdSharedPtr& operator=(OdSharedPtr other) noexcept
  {
    std::swap(m_pObject, other.m_pObject);
    std::swap(m_pRefCount, other.m_pRefCount);
    return *this;
  }

  T* get() const { return m_pObject; }
  T* operator->() const { return m_pObject; }
  T& operator*() const { return *m_pObject; }
  operator T*() const { return m_pObject; }
  bool isNull() const { return m_pObject == nullptr; }

private:
  T* m_pObject = nullptr;
  std::atomic<int>* m_pRefCount = nullptr;
};
