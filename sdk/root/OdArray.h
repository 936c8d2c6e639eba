// The SDK's dynamic array. Copies share one reference-counted buffer until one
// of them writes (copy-on-write), and callers can see it: two copies answer the
// same getPtr() until one of them changes or calls asArrayPtr().
#pragma once
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "SdkExport.h"
#include "root/OdAlloc.h"
#include "root/OdString.h"
#include "root/OdTypes.h"
#include "root/SmartPtr.h"

class OdRxObject;

// Elements of class type: constructors, copies and destructors run.
template <class T>
class OdObjectsAllocator
{
public:
  typedef unsigned int size_type;

  static void constructn(T* p, size_type n, const T& value) { std::uninitialized_fill_n(p, n, value); }
  static void copyn(T* pDst, const T* pSrc, size_type n) { std::uninitialized_copy_n(pSrc, n, pDst); }
  static void moveOne(T* pDst, T& src) { ::new (static_cast<void*>(pDst)) T(std::move(src)); }
  // Moves n elements into raw storage that may overlap them; the source slots
  // are left raw.
  static void relocate(T* pDst, T* pSrc, size_type n)
  {
    if (std::less<T*>()(pDst, pSrc))
      for (size_type i = 0; i < n; ++i)
        relocateOne(pDst + i, pSrc + i);
    else
      for (size_type i = n; i-- > 0;)
        relocateOne(pDst + i, pSrc + i);
  }
  static void destroy(T* p, size_type n) { std::destroy_n(p, n); }

private:
  static void relocateOne(T* pDst, T* pSrc)
  {
    moveOne(pDst, *pSrc);
    pSrc->~T();
  }
};

// Elements of plain data: moved and copied as bytes, never destroyed.
template <class T>
class OdMemoryAllocator
{
  static_assert(std::is_trivially_copyable<T>::value, "OdMemoryAllocator copies elements as bytes");

public:
  typedef unsigned int size_type;

  static void constructn(T* p, size_type n, const T& value) { std::uninitialized_fill_n(p, n, value); }
  static void copyn(T* pDst, const T* pSrc, size_type n)
  {
    if (n)
      std::memcpy(static_cast<void*>(pDst), pSrc, n * sizeof(T));
  }
  static void moveOne(T* pDst, T& src) { std::memcpy(static_cast<void*>(pDst), &src, sizeof(T)); }
  static void relocate(T* pDst, T* pSrc, size_type n)
  {
    if (n)
      std::memmove(static_cast<void*>(pDst), pSrc, n * sizeof(T));
  }
  static void destroy(T*, size_type) {}
};

// Header in front of an array's elements.
struct SDK_EXPORT OdArrayBuffer
{
  // Aligns the buffer, and so the elements behind it, for any type (the
  // attribute of the export macro cannot follow alignas on the struct).
  alignas(std::max_align_t) std::atomic<int> m_nRefCounter;
  unsigned int m_nAllocated;
  unsigned int m_nLength;

  // The buffer of every array without storage, the only one with no
  // capacity. It is never counted nor freed, so that empty arrays are made,
  // copied and moved without touching a count that all threads share; its
  // count stays above 1, so it reads as shared and nothing writes into it.
  static OdArrayBuffer* empty() noexcept;
  bool isEmptyBuffer() const { return m_nAllocated == 0; }
  // Asserts "Invalid Execution." and throws OdError_InvalidIndex.
  [[noreturn]] static void throwInvalidIndex();
};

template <class T, class A = OdObjectsAllocator<T>>
class OdArray
{
  static_assert(alignof(T) <= alignof(OdArrayBuffer), "elements follow the buffer header");

public:
  typedef unsigned int size_type;
  typedef T value_type;
  typedef T* iterator;
  typedef const T* const_iterator;
  typedef T& reference;
  typedef const T& const_reference;

  OdArray() noexcept : m_pData(emptyData()) {}
  OdArray(const OdArray& other) : m_pData(other.m_pData) { retain(buffer()); }
  // The source is left empty, as a default-made array.
  OdArray(OdArray&& other) noexcept : m_pData(other.m_pData) { other.m_pData = emptyData(); }
  ~OdArray() { releaseBuffer(buffer()); }

  OdArray& operator=(const OdArray& other)
  {
    OdArray copy(other);
    std::swap(m_pData, copy.m_pData);
    return *this;
  }
  OdArray& operator=(OdArray&& other) noexcept
  {
    OdArray taken(std::move(other));
    std::swap(m_pData, taken.m_pData);
    return *this;
  }

  size_type size() const { return buffer()->m_nLength; }
  size_type length() const { return size(); }
  bool isEmpty() const { return size() == 0; }
  size_type physicalLength() const { return buffer()->m_nAllocated; }

  // Sets the capacity exactly; elements beyond it are dropped.
  OdArray& setPhysicalLength(size_type capacity)
  {
    if (capacity != physicalLength())
      reallocate(capacity);
    return *this;
  }
  void reserve(size_type capacity)
  {
    if (physicalLength() < capacity)
      reallocate(capacity);
  }
  // New elements are value-initialised copies of T().
  void resize(size_type newLength) { resize(newLength, T()); }
  void resize(size_type newLength, const T& value)
  {
    const size_type len = size();
    if (newLength <= len)
    {
      shrinkTo(newLength);
      return;
    }
    const T copy(value); // value may be an element of this array
    makeWritable(newLength);
    A::constructn(m_pData + len, newLength - len, copy);
    buffer()->m_nLength = newLength;
  }
  OdArray& setLogicalLength(size_type newLength)
  {
    resize(newLength);
    return *this;
  }

  // Returns the index of the new element.
  size_type append(const T& value)
  {
    insertAt(size(), value);
    return size() - 1;
  }
  OdArray& append(const OdArray& other)
  {
    // Holding the source shares its buffer, so appending an array to itself
    // (or to a copy of itself) writes into a fresh buffer.
    const OdArray source(other);
    const size_type len = size();
    const size_type count = source.size();
    if (count)
    {
      makeWritable(len + count);
      A::copyn(m_pData + len, source.m_pData, count);
      buffer()->m_nLength = len + count;
    }
    return *this;
  }
  // A value-initialised element at the end, made in place, so that a large
  // element is filled where it stays rather than copied there.
  iterator append()
  {
    const size_type len = size();
    makeWritable(len + 1);
    T* pElement = ::new (static_cast<void*>(m_pData + len)) T();
    buffer()->m_nLength = len + 1;
    return pElement;
  }
  void push_back(const T& value) { insertAt(size(), value); }
  OdArray& insertAt(size_type index, const T& value)
  {
    const size_type len = size();
    if (index > len)
      OdArrayBuffer::throwInvalidIndex();
    // A copy first: value may be an element of this array, and a copy that
    // throws leaves the array as it was.
    T copy(value);
    makeWritable(len + 1);
    A::relocate(m_pData + index + 1, m_pData + index, len - index);
    A::moveOne(m_pData + index, copy);
    buffer()->m_nLength = len + 1;
    return *this;
  }
  OdArray& removeAt(size_type index)
  {
    checkIndex(index);
    unshare();
    const size_type len = size();
    A::destroy(m_pData + index, 1);
    A::relocate(m_pData + index, m_pData + index + 1, len - index - 1);
    buffer()->m_nLength = len - 1;
    return *this;
  }
  // Removes the first element equal to value at or after start.
  bool remove(const T& value, size_type start = 0)
  {
    size_type index = 0;
    if (!find(value, index, start))
      return false;
    removeAt(index);
    return true;
  }
  // Element by element, as the SDK compares arrays.
  bool operator==(const OdArray& other) const { return std::equal(begin(), end(), other.begin(), other.end()); }
  bool operator!=(const OdArray& other) const { return !(*this == other); }
  bool contains(const T& value, size_type start = 0) const
  {
    size_type index = 0;
    return find(value, index, start);
  }
  bool find(const T& value, size_type& index, size_type start = 0) const
  {
    for (size_type i = start; i < size(); ++i)
      if (m_pData[i] == value)
      {
        index = i;
        return true;
      }
    return false;
  }
  // Keeps the capacity of a buffer this array owns alone.
  void clear()
  {
    if (isShared())
      *this = OdArray();
    else
      shrinkTo(0);
  }

  // Checked: a bad index asserts "Invalid Execution." and throws OdError_InvalidIndex.
  T& operator[](size_type index)
  {
    checkIndex(index);
    unshare();
    return m_pData[index];
  }
  const T& operator[](size_type index) const
  {
    checkIndex(index);
    return m_pData[index];
  }
  T& at(size_type index) { return (*this)[index]; }
  const T& at(size_type index) const { return (*this)[index]; }
  T& first() { return (*this)[0]; }
  const T& first() const { return (*this)[0]; }
  T& last() { return (*this)[size() - 1]; }
  const T& last() const { return (*this)[size() - 1]; }

  // The non-const forms unshare the buffer first.
  iterator begin()
  {
    unshare();
    return m_pData;
  }
  iterator end() { return begin() + size(); }
  const_iterator begin() const { return m_pData; }
  const_iterator end() const { return m_pData + size(); }

  // The current buffer, shared or not.
  const T* getPtr() const { return m_pData; }
  // A buffer of this array alone, for writing through the pointer.
  T* asArrayPtr()
  {
    unshare();
    return m_pData;
  }

private:
  static T* dataOf(OdArrayBuffer* pBuffer) { return reinterpret_cast<T*>(pBuffer + 1); }
  OdArrayBuffer* buffer() const { return reinterpret_cast<OdArrayBuffer*>(m_pData) - 1; }

  static T* emptyData() noexcept { return dataOf(OdArrayBuffer::empty()); }
  static void retain(OdArrayBuffer* pBuffer)
  {
    if (!pBuffer->isEmptyBuffer())
      pBuffer->m_nRefCounter.fetch_add(1, std::memory_order_relaxed);
  }
  static OdArrayBuffer* allocate(size_type capacity)
  {
    void* pBlock = odrxAlloc(sizeof(OdArrayBuffer) + size_t(capacity) * sizeof(T));
    return ::new (pBlock) OdArrayBuffer{{1}, capacity, 0};
  }
  static void releaseBuffer(OdArrayBuffer* pBuffer)
  {
    if (pBuffer->isEmptyBuffer())
      return;
    if (pBuffer->m_nRefCounter.fetch_sub(1, std::memory_order_acq_rel) == 1)
    {
      A::destroy(dataOf(pBuffer), pBuffer->m_nLength);
      pBuffer->~OdArrayBuffer();
      odrxFree(pBuffer);
    }
  }

  bool isShared() const { return buffer()->m_nRefCounter.load(std::memory_order_acquire) > 1; }
  void checkIndex(size_type index) const
  {
    if (index >= size())
      OdArrayBuffer::throwInvalidIndex();
  }

  // Moves the elements that fit into a new buffer of the given capacity:
  // copied when the old buffer is shared, relocated when this array owns it.
  void reallocate(size_type capacity)
  {
    OdArrayBuffer* pOld = buffer();
    const size_type keep = std::min<size_type>(pOld->m_nLength, capacity);
    OdArrayBuffer* pNew = capacity ? allocate(capacity) : OdArrayBuffer::empty();
    T* pData = dataOf(pNew);
    if (isShared())
    {
      try
      {
        A::copyn(pData, m_pData, keep);
      }
      catch (...)
      {
        releaseBuffer(pNew);
        throw;
      }
    }
    else
    {
      A::relocate(pData, m_pData, keep);
      A::destroy(m_pData + keep, pOld->m_nLength - keep);
      pOld->m_nLength = 0;
    }
    if (keep)
      pNew->m_nLength = keep;
    releaseBuffer(pOld);
    m_pData = pData;
  }
  // The empty buffer needs no unsharing: nothing can be written into it.
  void unshare()
  {
    if (physicalLength() != 0 && isShared())
      reallocate(physicalLength());
  }
  // An unshared buffer with room for the given number of elements.
  void makeWritable(size_type needed)
  {
    const size_type capacity = physicalLength();
    if (capacity < needed)
      reallocate(std::max<size_type>(needed, capacity + std::max<size_type>(capacity / 2, 4)));
    else
      unshare();
  }
  void shrinkTo(size_type newLength)
  {
    const size_type len = size();
    if (newLength == len)
      return;
    unshare();
    A::destroy(m_pData + newLength, len - newLength);
    buffer()->m_nLength = newLength;
  }

  T* m_pData;
};

typedef OdArray<int, OdMemoryAllocator<int>> OdIntArray;
typedef OdArray<OdUInt8, OdMemoryAllocator<OdUInt8>> OdUInt8Array;
typedef OdArray<OdInt32, OdMemoryAllocator<OdInt32>> OdInt32Array;
typedef OdArray<OdUInt32, OdMemoryAllocator<OdUInt32>> OdUInt32Array;
typedef OdArray<OdUInt8, OdMemoryAllocator<OdUInt8>> OdBinaryData;
typedef OdArray<char, OdMemoryAllocator<char>> OdAnsiCharArray;
typedef OdArray<OdString> OdStringArray;
typedef OdArray<OdSmartPtr<OdRxObject>> OdRxObjectPtrArray;
