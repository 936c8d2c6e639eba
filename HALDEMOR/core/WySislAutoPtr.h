// Owners of results of the SISL spline library: each frees its object with
// the library's own function (freeCurve, freeSurf, freeIntcrvlist, or the C
// library's free for parameter arrays) exactly once.
#pragma once
#include "HaldemorExport.h"
#include "root/OdArray.h"

struct SISLCurve;
struct SISLSurf;
struct SISLIntcurve;

// The single-pointer owners. The free function of each kind is chosen in
// the source file, so that this header needs no SISL header.
template <class T>
class CWySislAutoPtr
{
public:
  explicit CWySislAutoPtr(T* pObject = nullptr) : m_pObject(pObject) {}
  ~CWySislAutoPtr() { release(); }
  CWySislAutoPtr(const CWySislAutoPtr&) = delete;
  CWySislAutoPtr& operator=(const CWySislAutoPtr&) = delete;

  // Frees the object it owns, if any, and becomes empty.
  void release();
  // Becomes empty without freeing: the caller takes the object over.
  void clear() { m_pObject = nullptr; }
  // Hands the object to the caller and becomes empty.
  T* detach()
  {
    T* pObject = m_pObject;
    m_pObject = nullptr;
    return pObject;
  }
  // The owner's own pointer, for the functions that fill a T*& (or, by its
  // address, a T**) on an empty owner: whatever they leave there is owned,
  // also after a failure.
  T*& slot() { return m_pObject; }
  // Owns the new object; the previous one is freed, so reassigning an owner
  // never leaks (a pointer to the object it already owns changes nothing).
  CWySislAutoPtr& operator=(T* pObject);
  // Frees its own object and takes the other owner's, leaving it empty.
  void set(CWySislAutoPtr& other);

  T* get() const { return m_pObject; }
  bool operator==(const T* pObject) const { return m_pObject == pObject; }
  bool operator==(const CWySislAutoPtr& other) const { return m_pObject == other.m_pObject; }

private:
  T* m_pObject;
};

// Instantiated in the source file, for the three kinds below.
extern template class HALDEMOR_EXPORT CWySislAutoPtr<SISLCurve>;
extern template class HALDEMOR_EXPORT CWySislAutoPtr<SISLSurf>;
extern template class HALDEMOR_EXPORT CWySislAutoPtr<double>;

class CWySislCurveAutoPtr : public CWySislAutoPtr<SISLCurve>
{
public:
  using CWySislAutoPtr::CWySislAutoPtr;
  using CWySislAutoPtr::operator=;
};

class CWySislSurfAutoPtr : public CWySislAutoPtr<SISLSurf>
{
public:
  using CWySislAutoPtr::CWySislAutoPtr;
  using CWySislAutoPtr::operator=;
};

// Parameter arrays that SISL allocates with malloc.
class CWySislParamsAutoPtr : public CWySislAutoPtr<double>
{
public:
  using CWySislAutoPtr::CWySislAutoPtr;
  using CWySislAutoPtr::operator=;
};

// An intersection-curve list: the count and the array, freed together.
class HALDEMOR_EXPORT CWySislIntcurveAutoPtr
{
public:
  CWySislIntcurveAutoPtr() = default;
  CWySislIntcurveAutoPtr(int count, SISLIntcurve** pArray);
  ~CWySislIntcurveAutoPtr();
  CWySislIntcurveAutoPtr(const CWySislIntcurveAutoPtr&) = delete;
  CWySislIntcurveAutoPtr& operator=(const CWySislIntcurveAutoPtr&) = delete;

  void release();
  void clear();
  void set(CWySislIntcurveAutoPtr& other);

  SISLIntcurve** get() const { return m_pArray; }
  int count() const { return m_nCount; }
  // The count and the array themselves, whose addresses the library's
  // intersection functions fill on an empty list; what they leave is owned.
  int& countSlot() { return m_nCount; }
  SISLIntcurve**& arraySlot() { return m_pArray; }
  bool operator==(SISLIntcurve* const* pArray) const { return m_pArray == pArray; }
  bool operator==(const CWySislIntcurveAutoPtr& other) const { return m_pArray == other.m_pArray; }

private:
  int m_nCount = 0;
  SISLIntcurve** m_pArray = nullptr;
};

// A growing array of curve owners. Its elements live in one OdArray buffer
// that this class never shares: the array cannot be copied, so the buffer is
// never copied on write and every curve keeps exactly one owner.
class HALDEMOR_EXPORT CWySislCurveAutoPtrArray
{
public:
  // One element. Copying or assigning an element moves its curve: the source
  // becomes empty, so a curve is never owned twice.
  class aligned_storage : public CWySislCurveAutoPtr
  {
  public:
    aligned_storage() = default;
    aligned_storage(const aligned_storage& other);
    aligned_storage& operator=(const aligned_storage& other);
    using CWySislCurveAutoPtr::operator=;
  };

  CWySislCurveAutoPtrArray() = default;
  CWySislCurveAutoPtrArray(const CWySislCurveAutoPtrArray&) = delete;
  CWySislCurveAutoPtrArray& operator=(const CWySislCurveAutoPtrArray&) = delete;

  int size() const { return static_cast<int>(m_elements.size()); }
  int capacity() const { return static_cast<int>(m_elements.physicalLength()); }
  // Shrinking frees the curves of the dropped elements; growing adds empty ones.
  void resize(int size);
  // Only grows.
  void reserve(int capacity);
  // Grows by one; the new last element owns the curve.
  aligned_storage& append(SISLCurve* pCurve);
  // Destroys all elements, freeing their curves.
  void clear() { m_elements.clear(); }

  aligned_storage& operator[](int index) { return m_elements[static_cast<unsigned>(index)]; }
  // An index at or beyond size() asserts "Invalid Execution." and throws
  // OdError_InvalidIndex.
  const aligned_storage& operator[](int index) const { return m_elements[static_cast<unsigned>(index)]; }

private:
  OdArray<aligned_storage> m_elements;
};
