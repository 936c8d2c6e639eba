/*
 * Refers to a drawing object either by id or by counted pointer, and orders such references as
 * keys and pairs. The Set overloads choose one of the two forms and clear the other, so that one
 * reference does not carry both. Keys compare by the address behind the filled form, and a pair of
 * two keys puts the later one first so that the order of the arguments does not matter. The array
 * reader picks the element type from a stored kind, and wyOpenObject opens an id and reports
 * whether the object may be edited.
 */
#include "core/WyObjectRef.h"

#include <climits>
#include <stdexcept>

#include "core/WyCurvesCore.h"
#include "db/DbLayerTableRecord.h"
#include "db/DbViewport.h"
#include "db/DbViewportTableRecord.h"
#include "root/OdError.h"

namespace
{
// Objects of a database are kept by id, so that the reference outlives the
// open object; others by a counted pointer that keeps them alive.
bool isDatabaseResident(const OdDbObject* pObject)
{
  return pObject && !pObject->objectId().isNull();
}

// The key's identity: the held object's address, else the id's stub address.
OdUInt64 identityOf(const CWyObjectKey& key)
{
  const CWyObjectRef& ref = key.GetObjectRef();
  const OdDbObjectPtr pObject = ref.GetDbObjectRawPtr();
  // One object held by pointer in one key and by id in another gives two addresses, so those keys
  // differ. A null key gives 0 and comes before the others.
  if (!pObject.isNull())
    return reinterpret_cast<OdUInt64>(pObject.get());
  return reinterpret_cast<OdUInt64>(static_cast<OdDbStub*>(ref.GetDbObjectRawId()));
}

// Is the object a viewport's clipping boundary?
bool clipsAViewport(const OdDbObject& object)
{
  const OdDbObjectIdArray reactors = object.getPersistentReactors();
  for (const OdDbObjectId& reactorId : reactors)
  {
    const OdSmartPtr<OdDbViewport> pViewport = OdDbViewport::cast(reactorId.openObject());
    if (!pViewport.isNull() && !pViewport->nonRectClipEntityId().isNull())
      return true;
  }
  return false;
}

bool isOnLockedLayer(const OdDbEntity& entity)
{
  const OdSmartPtr<OdDbLayerTableRecord> pLayer =
    OdDbLayerTableRecord::cast(entity.layerId().openObject());
  // A layer that cannot be opened counts as unlocked.
  return !pLayer.isNull() && pLayer->isLocked();
}
} // namespace

// --- CWyObjectRef ----------------------------------------------------------

void CWyObjectRef::Set(const CWyObjectRef& other)
{
  m_pObject = other.m_pObject;
  m_id = other.m_id;
}

void CWyObjectRef::Set(const OdDbObject* pObject)
{
  // A null pointer takes the second branch and leaves the reference null.
  if (isDatabaseResident(pObject))
    Set(pObject, pObject->objectId(), true);
  else
    Set(pObject, OdDbObjectId::kNull, false);
}

void CWyObjectRef::Set(const OdDbEntity* pEntity)
{
  // Without the cast the call would choose this same overload and never end.
  Set(static_cast<const OdDbObject*>(pEntity));
}

void CWyObjectRef::Set(const OdDbObjectId& id)
{
  m_pObject.release();
  m_id = id;
}

void CWyObjectRef::Set(const OdDbObject* pObject, const OdDbObjectId& id, bool byId)
{
  // With byId the pointer is ignored, and an object held before is let go.
  if (byId)
  {
    Set(id);
    return;
  }
  m_pObject = const_cast<OdDbObject*>(pObject);
  m_id.setNull();
}

CWyObjectRef& CWyObjectRef::operator=(const OdDbObject* pObject)
{
  Set(pObject);
  return *this;
}

CWyObjectRef& CWyObjectRef::operator=(const OdDbEntity* pEntity)
{
  Set(pEntity);
  return *this;
}

CWyObjectRef& CWyObjectRef::operator=(const OdDbObjectId& id)
{
  Set(id);
  return *this;
}

OdDbObjectPtr CWyObjectRef::GetDbObject(bool safe, bool openErased) const
{
  // A held object is returned as it is: safe and openErased matter for an id only.
  if (!m_pObject.isNull())
    return m_pObject;
  if (safe)
    return m_id.safeOpenObject(OdDb::kForRead, openErased);
  return m_id.openObject(OdDb::kForRead, openErased);
}

OdDbObjectId CWyObjectRef::GetDbObjectId() const
{
  // A held object is asked for its id now, so one added to a database since then gives its new id
  // here while GetDbObjectRawId stays null.
  return m_pObject.isNull() ? m_id : m_pObject->objectId();
}

bool CWyObjectRef::IsNull() const
{
  return m_pObject.isNull() && m_id.isNull();
}

bool CWyObjectRef::IsValid() const
{
  return !m_pObject.isNull() || m_id.isValid();
}

void CWyObjectRef::Clear()
{
  m_pObject.release();
  m_id.setNull();
}

// --- CWyObjectKey ----------------------------------------------------------

CWyObjectKey& CWyObjectKey::operator=(const CWyObjectRef& ref)
{
  Set(ref);
  return *this;
}

CWyObjectKey& CWyObjectKey::operator=(const OdDbObject* pObject)
{
  Set(pObject);
  return *this;
}

CWyObjectKey& CWyObjectKey::operator=(const OdDbEntity* pEntity)
{
  Set(pEntity);
  return *this;
}

CWyObjectKey& CWyObjectKey::operator=(const OdDbObjectId& id)
{
  Set(id);
  return *this;
}

int Compare(const CWyObjectKey& a, const CWyObjectKey& b)
{
  const OdUInt64 valueA = identityOf(a);
  const OdUInt64 valueB = identityOf(b);
  // The sign is the reverse of strcmp's: addresses 0x1000 and 0x2000 give INT_MAX, a positive
  // value, because a comes first.
  if (valueA < valueB)
    return INT_MAX;
  if (valueA > valueB)
    return INT_MIN;
  return 0;
}

bool operator<(const CWyObjectKey& a, const CWyObjectKey& b)
{
  return Compare(a, b) > 0;
}

bool operator==(const CWyObjectKey& a, const CWyObjectKey& b)
{
  return Compare(a, b) == 0;
}

bool operator!=(const CWyObjectKey& a, const CWyObjectKey& b)
{
  return Compare(a, b) != 0;
}

// --- pairs -----------------------------------------------------------------

void CWyObjectKeyPair::Set(const CWyObjectKey& a, const CWyObjectKey& b)
{
  // Identities 5 and 9 give first 9 and second 5 in either order. A null key has identity 0 and so
  // lands second, which lets IsNull and IsValid look at the first key alone.
  const bool aIsLater = Compare(a, b) < 0;
  m_first = aIsLater ? a : b;
  m_second = aIsLater ? b : a;
}

void CWyObjectKeyPair::Set(const CWyObjectKeyRefPair& refPair)
{
  // The keys are copied in place, not sorted, so a missing first key stays in first place as a
  // null one.
  m_first = refPair.first() ? *refPair.first() : CWyObjectKey();
  m_second = refPair.second() ? *refPair.second() : CWyObjectKey();
}

CWyObjectKeyPair& CWyObjectKeyPair::operator=(const CWyObjectKeyRefPair& refPair)
{
  Set(refPair);
  return *this;
}

bool operator<(const CWyObjectKeyPair& p, const CWyObjectKeyPair& q)
{
  return p.first() < q.first() || (p.first() == q.first() && p.second() < q.second());
}

bool operator==(const CWyObjectKeyPair& p, const CWyObjectKeyPair& q)
{
  return p.first() == q.first() && p.second() == q.second();
}

void CWyObjectKeyRefPair::Set(const CWyObjectKey* pA, const CWyObjectKey* pB)
{
  // The two missing cases differ: (k, null) leaves the pair without a first key, so IsNull is
  // true, while (null, k) makes k the first key.
  if (!pB)
  {
    m_pFirst = nullptr;
    m_pSecond = pA;
    return;
  }
  const bool aIsLater = pA && Compare(*pA, *pB) < 0;
  m_pFirst = aIsLater ? pA : pB;
  m_pSecond = aIsLater ? pB : pA;
}

// Both sides compare as key pairs, a missing key as a null one; a pair
// without its first key so compares like one with a null first key.
bool operator<(const CWyObjectKeyRefPair& p, const CWyObjectKeyRefPair& q)
{
  return CWyObjectKeyPair(p) < CWyObjectKeyPair(q);
}

bool operator==(const CWyObjectKeyRefPair& p, const CWyObjectKeyRefPair& q)
{
  return CWyObjectKeyPair(p) == CWyObjectKeyPair(q);
}

// --- array references ------------------------------------------------------

template <bool IsConst>
void CWyObjectPtrArrayVarRefT<IsConst>::_Assert() const
{
  if (m_kind == kNotSet || !m_pArray)
    throw std::logic_error("Variant is not initialized.");
}

template <bool IsConst>
unsigned int CWyObjectPtrArrayVarRefT<IsConst>::size() const
{
  _Assert();
  // m_kind is the only record of the type behind the void pointer, so each cast must match the
  // constructor that set that kind.
  switch (m_kind)
  {
  case kObjects:
    return static_cast<const OdDbObjectPtrArray*>(m_pArray)->size();
  case kCurves:
    return static_cast<const OdDbCurvePtrArray*>(m_pArray)->size();
  case kSegments:
    return static_cast<const WyDbPolylineSegmentArray*>(m_pArray)->size();
  default:
    return 0;
  }
}

template <bool IsConst>
OdDbObject* CWyObjectPtrArrayVarRefT<IsConst>::operator[](unsigned int index) const
{
  _Assert();
  switch (m_kind)
  {
  case kObjects:
    return (*static_cast<const OdDbObjectPtrArray*>(m_pArray))[index].get();
  case kCurves:
    return (*static_cast<const OdDbCurvePtrArray*>(m_pArray))[index].get();
  case kSegments:
  {
    const auto& segments = *static_cast<const WyDbPolylineSegmentArray*>(m_pArray);
    return index < segments.size() ? segments[index].m_pCurve.get() : nullptr;
  }
  default:
    return nullptr;
  }
}

// The member bodies are in this file, so both instantiations that the header declares extern have
// to be made here.
template class CWyObjectPtrArrayVarRefT<false>;
template class CWyObjectPtrArrayVarRefT<true>;

// --- opening ---------------------------------------------------------------

OdResult wyOpenObject(OdDbObjectPtr& pObject, OdDbObjectId id, OdDb::OpenMode mode,
                      bool openErased)
{
  try
  {
    // An id without an object raises its error like any other failure, so
    // a null object never comes with success.
    pObject = id.safeOpenObject(mode, openErased);
    // Viewports return before both tests, so one on a locked layer still gives eOk.
    if (pObject->isKindOf(OdDbViewport::desc()) ||
        pObject->isKindOf(OdDbViewportTableRecord::desc()))
      return eOk;
    const OdDbEntityPtr pEntity = OdDbEntity::cast(pObject);
    if (!pEntity.isNull() && isOnLockedLayer(*pEntity))
      return eOnLockedLayer;
    // A viewport's clipping boundary moves with the viewport only.
    return clipsAViewport(*pObject) ? eInvalidInput : eOk;
  }
  catch (const OdError& error)
  {
    // The error can come after the open, as when the layer is looked up, so the object is let go
    // here.
    pObject.release();
    return error.code();
  }
}
