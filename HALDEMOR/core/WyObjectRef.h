// One reference to an object that lives in a drawing database (kept by id, so
// it survives closing and reopening the object) or only in memory (kept by a
// counted pointer), and the keys and pairs that order such references.
#pragma once
#include <utility>

#include "HaldemorExport.h"
#include "db/entities/DbCurve.h"
#include "db/entities/DbEntity.h"
#include "db/core/DbObject.h"
#include "db/ids/DbObjectId.h"
#include "root/OdArray.h"
#include "root/OdResult.h"

namespace WyCurvesHelper
{
struct DbPolylineSegment;
}

class HALDEMOR_EXPORT CWyObjectRef
{
public:
  CWyObjectRef() = default;
  CWyObjectRef(const OdDbObject* pObject) { Set(pObject); }
  CWyObjectRef(const OdDbEntity* pEntity) { Set(pEntity); }
  CWyObjectRef(const OdDbObjectId& id) { Set(id); }
  CWyObjectRef(const OdDbObject* pObject, const OdDbObjectId& id, bool byId)
  {
    Set(pObject, id, byId);
  }

  void Set(const CWyObjectRef& other);
  void Set(const OdDbObject* pObject);
  void Set(const OdDbEntity* pEntity);
  void Set(const OdDbObjectId& id);
  // byId keeps only the id, else only the pointer.
  void Set(const OdDbObject* pObject, const OdDbObjectId& id, bool byId);
  CWyObjectRef& operator=(const OdDbObject* pObject);
  CWyObjectRef& operator=(const OdDbEntity* pEntity);
  CWyObjectRef& operator=(const OdDbObjectId& id);

  // The held object, else the id opened for reading: safeOpenObject (which
  // throws) when safe, openObject (null on failure) otherwise.
  OdDbObjectPtr GetDbObject(bool safe = false, bool openErased = false) const;
  OdDbObjectId GetDbObjectId() const;
  OdDbObjectPtr GetDbObjectRawPtr() const { return m_pObject; }
  OdDbObjectId GetDbObjectRawId() const { return m_id; }

  bool IsNull() const;
  bool IsValid() const;
  void Clear();

private:
  OdDbObjectPtr m_pObject;
  OdDbObjectId m_id;
};

// A reference used as a key: ordered by identity, stable within a run.
class HALDEMOR_EXPORT CWyObjectKey
{
public:
  CWyObjectKey() = default;
  CWyObjectKey(const CWyObjectRef& ref) : m_ref(ref) {}
  CWyObjectKey(const OdDbObject* pObject) : m_ref(pObject) {}
  CWyObjectKey(const OdDbEntity* pEntity) : m_ref(pEntity) {}
  CWyObjectKey(const OdDbObjectId& id) : m_ref(id) {}

  void Set(const CWyObjectKey& other) { m_ref.Set(other.m_ref); }
  void Set(const CWyObjectRef& ref) { m_ref.Set(ref); }
  void Set(const OdDbObject* pObject) { m_ref.Set(pObject); }
  void Set(const OdDbEntity* pEntity) { m_ref.Set(pEntity); }
  void Set(const OdDbObjectId& id) { m_ref.Set(id); }
  CWyObjectKey& operator=(const CWyObjectRef& ref);
  CWyObjectKey& operator=(const OdDbObject* pObject);
  CWyObjectKey& operator=(const OdDbEntity* pEntity);
  CWyObjectKey& operator=(const OdDbObjectId& id);

  const CWyObjectRef& GetObjectRef() const { return m_ref; }
  bool IsNull() const { return m_ref.IsNull(); }
  bool IsValid() const { return m_ref.IsValid(); }
  void Clear() { m_ref.Clear(); }

private:
  CWyObjectRef m_ref;
};

// 0x7FFFFFFF when a comes first, 0x80000000 when b does, 0 for one object.
HALDEMOR_EXPORT int Compare(const CWyObjectKey& a, const CWyObjectKey& b);
HALDEMOR_EXPORT bool operator<(const CWyObjectKey& a, const CWyObjectKey& b);
HALDEMOR_EXPORT bool operator==(const CWyObjectKey& a, const CWyObjectKey& b);
HALDEMOR_EXPORT bool operator!=(const CWyObjectKey& a, const CWyObjectKey& b);

class CWyObjectKeyRefPair;

// An unordered pair of objects: (a, b) and (b, a) are one value, the later
// key in the order first.
class HALDEMOR_EXPORT CWyObjectKeyPair
{
public:
  CWyObjectKeyPair() = default;
  CWyObjectKeyPair(const CWyObjectKey& a, const CWyObjectKey& b) { Set(a, b); }
  CWyObjectKeyPair(const CWyObjectKeyRefPair& refPair) { Set(refPair); }

  void Set(const CWyObjectKey& a, const CWyObjectKey& b);
  // The keys as they stand in the reference pair; a missing one is null.
  void Set(const CWyObjectKeyRefPair& refPair);
  CWyObjectKeyPair& operator=(const CWyObjectKeyRefPair& refPair);

  bool IsNull() const { return m_first.IsNull(); }
  bool IsValid() const { return m_first.IsValid(); }
  std::pair<CWyObjectKey, CWyObjectKey> GetObjectKeyPair() const { return {m_first, m_second}; }

  const CWyObjectKey& first() const { return m_first; }
  const CWyObjectKey& second() const { return m_second; }

private:
  CWyObjectKey m_first;
  CWyObjectKey m_second;
};

HALDEMOR_EXPORT bool operator<(const CWyObjectKeyPair& p, const CWyObjectKeyPair& q);
HALDEMOR_EXPORT bool operator==(const CWyObjectKeyPair& p, const CWyObjectKeyPair& q);

// The same pair over keys owned elsewhere, which must outlive it.
class HALDEMOR_EXPORT CWyObjectKeyRefPair
{
public:
  CWyObjectKeyRefPair(const CWyObjectKey* pA = nullptr, const CWyObjectKey* pB = nullptr)
  {
    Set(pA, pB);
  }
  // Without b the pair has no first key and a as its second.
  void Set(const CWyObjectKey* pA, const CWyObjectKey* pB);

  bool IsNull() const { return !m_pFirst || m_pFirst->IsNull(); }
  bool IsValid() const { return m_pFirst && m_pFirst->IsValid(); }
  const CWyObjectKey* first() const { return m_pFirst; }
  const CWyObjectKey* second() const { return m_pSecond; }

private:
  const CWyObjectKey* m_pFirst = nullptr;
  const CWyObjectKey* m_pSecond = nullptr;
};

HALDEMOR_EXPORT bool operator<(const CWyObjectKeyRefPair& p, const CWyObjectKeyRefPair& q);
HALDEMOR_EXPORT bool operator==(const CWyObjectKeyRefPair& p, const CWyObjectKeyRefPair& q);

typedef OdArray<OdDbObjectPtr> OdDbObjectPtrArray;
typedef OdArray<OdDbCurvePtr> OdDbCurvePtrArray;
typedef OdArray<WyCurvesHelper::DbPolylineSegment> WyDbPolylineSegmentArray;

// Reads one of three kinds of object arrays through one indexer. Use before
// an array is set throws std::logic_error.
template <bool IsConst>
class CWyObjectPtrArrayVarRefT
{
  template <class A>
  using Ptr = typename std::conditional<IsConst, const A*, A*>::type;

public:
  enum Kind
  {
    kNotSet = -1,
    kObjects = 0,
    kCurves = 1,
    kSegments = 2
  };

  CWyObjectPtrArrayVarRefT() = default;
  CWyObjectPtrArrayVarRefT(Ptr<OdDbObjectPtrArray> pArray) : m_kind(kObjects), m_pArray(pArray) {}
  CWyObjectPtrArrayVarRefT(Ptr<OdDbCurvePtrArray> pArray) : m_kind(kCurves), m_pArray(pArray) {}
  CWyObjectPtrArrayVarRefT(Ptr<WyDbPolylineSegmentArray> pArray)
    : m_kind(kSegments), m_pArray(pArray)
  {
  }

  void _Assert() const;
  unsigned int size() const;
  // Kinds 0 and 1 check the index like the arrays do; a segment past the end
  // is null.
  OdDbObject* operator[](unsigned int index) const;

private:
  OdInt32 m_kind = kNotSet;
  const void* m_pArray = nullptr;
};

// Instantiated in the source file, for both kinds below.
extern template class HALDEMOR_EXPORT CWyObjectPtrArrayVarRefT<false>;
extern template class HALDEMOR_EXPORT CWyObjectPtrArrayVarRefT<true>;
typedef CWyObjectPtrArrayVarRefT<false> CWyObjectPtrArrayVarRef;
typedef CWyObjectPtrArrayVarRefT<true> CWyObjectPtrArrayVarConstRef;

// Opens the object and says whether it may be edited in place: 95 for an
// entity on a locked layer, 4 for a viewport's clipping boundary, both with
// the object open; an SDK error as its code with a null object.
[[nodiscard]] HALDEMOR_EXPORT OdResult wyOpenObject(OdDbObjectPtr& pObject, OdDbObjectId id, OdDb::OpenMode mode,
                                    bool openErased = false);
