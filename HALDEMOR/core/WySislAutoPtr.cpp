#include "core/WySislAutoPtr.h"

#include <algorithm>
#include <cstdlib>

#include <sisl.h>

namespace
{
void freeObject(SISLCurve* pCurve)
{
  freeCurve(pCurve);
}

void freeObject(SISLSurf* pSurf)
{
  freeSurf(pSurf);
}

void freeObject(double* pParams)
{
  std::free(pParams);
}
} // namespace

template <class T>
void CWySislAutoPtr<T>::release()
{
  if (m_pObject)
    freeObject(m_pObject);
  m_pObject = nullptr;
}

template <class T>
CWySislAutoPtr<T>& CWySislAutoPtr<T>::operator=(T* pObject)
{
  if (pObject != m_pObject)
  {
    release();
    m_pObject = pObject;
  }
  return *this;
}

template <class T>
void CWySislAutoPtr<T>::set(CWySislAutoPtr& other)
{
  if (&other == this)
    return;
  release();
  m_pObject = other.m_pObject;
  other.clear();
}

template class CWySislAutoPtr<SISLCurve>;
template class CWySislAutoPtr<SISLSurf>;
template class CWySislAutoPtr<double>;

CWySislIntcurveAutoPtr::CWySislIntcurveAutoPtr(int count, SISLIntcurve** pArray)
  : m_nCount(count), m_pArray(pArray)
{
}

CWySislIntcurveAutoPtr::~CWySislIntcurveAutoPtr()
{
  release();
}

void CWySislIntcurveAutoPtr::release()
{
  if (m_pArray)
    freeIntcrvlist(m_pArray, m_nCount);
  clear();
}

void CWySislIntcurveAutoPtr::clear()
{
  m_nCount = 0;
  m_pArray = nullptr;
}

void CWySislIntcurveAutoPtr::set(CWySislIntcurveAutoPtr& other)
{
  if (&other == this)
    return;
  release();
  m_nCount = other.m_nCount;
  m_pArray = other.m_pArray;
  other.clear();
}

// The elements are never const objects (they live in the array's heap
// buffer), so taking the curve out of a const source is well defined; it is
// what keeps a curve from being owned twice.
CWySislCurveAutoPtrArray::aligned_storage::aligned_storage(const aligned_storage& other)
{
  set(const_cast<aligned_storage&>(other));
}

CWySislCurveAutoPtrArray::aligned_storage&
CWySislCurveAutoPtrArray::aligned_storage::operator=(const aligned_storage& other)
{
  set(const_cast<aligned_storage&>(other));
  return *this;
}

void CWySislCurveAutoPtrArray::resize(int size)
{
  m_elements.resize(static_cast<unsigned>(std::max(size, 0)));
}

void CWySislCurveAutoPtrArray::reserve(int capacity)
{
  m_elements.reserve(static_cast<unsigned>(std::max(capacity, 0)));
}

CWySislCurveAutoPtrArray::aligned_storage& CWySislCurveAutoPtrArray::append(SISLCurve* pCurve)
{
  m_elements.resize(m_elements.size() + 1);
  aligned_storage& element = m_elements.last();
  element = pCurve;
  return element;
}
