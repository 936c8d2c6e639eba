/*
 * Resolves recorded paths through nested drawing objects into entities and deals with the
 * transform gathered along the nesting. A path is filled by set() or copyFrom(), and subentPtr()
 * later opens or casts the entity it names; the transform is then either handed to the caller or
 * applied to a copy, so the stored entity is not moved. CWyDetailedSubentPath joins an object path
 * with a piece held in memory, tries the piece first and falls back to the object path.
 * CWySubentPaths gathers such pairs in the order found, and its iterator walks them one piece at a
 * time.
 */
#include "core/WySubentId.h"

#include "core/WyCurvesCore.h"
#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbEllipse.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeEllipArc3d.h"
#include "root/OdAssert.h"
#include "root/OdError.h"

OD_RX_DEFINE_ABSTRACT_MEMBERS(CWySubentPath, OdRxObject)
OD_RX_DEFINE_ABSTRACT_MEMBERS(CWySubentRxPath, OdRxObject)

namespace
{
bool isIdentity(const OdGeMatrix3d& m)
{
  // The comparison uses the global tolerance, so a matrix that differs from the identity by mere
  // rounding noise counts as the identity too.
  return m.isEqualTo(OdGeMatrix3d::kIdentity, OdGeContext::gTol);
}

// Stores a transform only when it changes something; the flag says whether
// the stored matrix is valid.
void storeTransform(const OdGeMatrix3d* pTransform, OdGeMatrix3d& stored, OdUInt32& flags)
{
  // Cleared first, so an object that is set again loses its old transform. The old matrix may stay
  // in the member, but transform() hides it while the flag is off.
  flags = 0;
  if (pTransform && !isIdentity(*pTransform))
  {
    stored = *pTransform;
    flags |= CWySubentPath::kHasTransform;
  }
}

template <class T>
const T& checkedSource(const OdRxObject* pSource, const OdRxClass* pThisClass)
{
  if (!pSource)
    throw OdError(eNullObjectPointer);
  // queryX returns a pointer with a reference already added; attaching takes that reference over,
  // and the smart pointer releases it on every way out, throws included.
  const OdRxObjectPtr pAnswer(pSource->queryX(pThisClass), kOdRxObjAttach);
  if (pAnswer.isNull())
    throw OdError_NotThatKindOfClass(pSource->isA(), pThisClass);
  // An object may answer the query and still be of another class. Only an exact match goes on, and
  // the static_cast below relies on it.
  if (pSource->isA() != pThisClass)
    throw OdError(eWrongObjectType);
  return static_cast<const T&>(*pSource);
}

// The object itself for its own class, else what the base finds.
OdRxObject* queryOwnClass(const OdRxObject* pThis, const OdRxClass* pOwn, const OdRxClass* pClass)
{
  // Any other class, or a null one, gives null here, and the two queryX methods then ask
  // OdRxObject.
  if (pClass && pClass == pOwn)
  {
    OdRxObject* pSelf = const_cast<OdRxObject*>(pThis);
    // The caller gets a reference of its own, which it has to release or attach.
    pSelf->addRef();
    return pSelf;
  }
  return nullptr;
}

template <class T>
void setFlag(T* pOut, T value)
{
  if (pOut)
    *pOut = value;
}

OdDbEntityPtr cloneOf(const OdDbEntityPtr& pEntity)
{
  // The cast gives null when the clone is no entity, so callers test the result. The source itself
  // must not be null.
  return OdDbEntity::cast(pEntity->clone());
}

// A circular arc for a copy that came back as an ellipse although the source
// was circular: the non-uniform part of the transform may have left it round
// within the tolerance.
OdDbEntityPtr roundedEllipse(const OdDbEntity& source, const OdDbEllipsePtr& pEllipse,
                             const OdGeTol& tol)
{
  // The way back to a circle has two steps, ellipse entity to elliptical arc and elliptical arc to
  // circular arc within tol. If either fails, the shape is not round enough and the ellipse stays
  // the answer.
  OdGeEllipArc3d ellipArc;
  OdGeCircArc3d circArc;
  if (!WyCurvesHelper::ConvertToGeObject(pEllipse.get(), ellipArc) ||
      !WyCurvesHelper::ConvertToGeObject(ellipArc, circArc, tol))
    return pEllipse;
  OdDbEntityPtr pRound;
  if (source.isKindOf(OdDbArc::desc()))
  {
    // The conversion can fill an arc or a circle. Only the result 1 together with an arc is taken,
    // so a source arc never turns into a full circle.
    OdSmartPtr<OdDbArc> pArc;
    OdSmartPtr<OdDbCircle> pCircle;
    if (WyCurvesHelper::ConvertToDbObject(circArc, pArc, pCircle, tol) != 1 || pArc.isNull())
      return pEllipse;
    pRound = pArc;
  }
  else if (source.isKindOf(OdDbCircle::desc()))
  {
    // This overload writes into an existing circle, so one has to be created first.
    OdSmartPtr<OdDbCircle> pCircle = OdDbCircle::createObject();
    WyCurvesHelper::ConvertToDbObject(circArc, pCircle.get());
    pRound = pCircle;
  }
  else
    return pEllipse;
  // The replacement stands for the source: keep its layer and colour.
  pRound->setPropertiesFrom(&source);
  return pRound;
}

// The entity under M, as a copy when M moves it or a copy is forced. Null when
// a needed transform cannot be made: handing back the untransformed entity
// would pass block-local geometry off as world geometry.
OdDbEntityPtr _MakeSubentTransform(const OdDbEntityPtr& pEntity, const OdGeMatrix3d& M,
                                   bool forceCopy, const OdGeTol* pTol)
{
  // Decides two things: an identity without a forced copy returns the entity itself, and a failed
  // copy under an identity may fall back to it, since nothing had to move. Callers that report
  // copies therefore compare pointers.
  const bool identity = isIdentity(M);
  if (identity && !forceCopy)
    return pEntity;
  OdDbEntityPtr pCopy;
  if (pEntity->getTransformedCopy(M, pCopy) != eOk || pCopy.isNull())
    return identity ? pEntity : OdDbEntityPtr();
  // Without a tolerance the copy is taken as it is. With one, only a copy whose class changed is
  // looked at further, such as a circle that became an ellipse under uneven scaling.
  if (!pTol || pCopy->isKindOf(pEntity->isA()))
    return pCopy;
  const OdDbEllipsePtr pEllipse = OdDbEllipse::cast(pCopy);
  if (pEllipse.isNull())
    return pCopy;
  return roundedEllipse(*pEntity, pEllipse, *pTol);
}

// The entity opened for reading, or null.
OdDbEntityPtr openEntity(const OdDbObjectId& id)
{
  if (!id.isValid())
    return OdDbEntityPtr();
  return OdDbEntity::cast(id.openObject(OdDb::kForRead, false));
}
} // namespace

// --- CWySubentPath ---------------------------------------------------------

void CWySubentPath::set(const OdDbFullSubentPath& path, const OdIntArray* pIndices,
                        const OdGeMatrix3d* pTransform, OdUInt32 level,
                        const OdArray<long>* pMarkers)
{
  // Every member is overwritten, and an argument left out resets its member, so nothing of an
  // earlier path survives.
  m_path = path;
  m_indices = pIndices ? *pIndices : OdIntArray();
  m_level = level;
  m_markers = pMarkers ? *pMarkers : OdArray<long>();
  storeTransform(pTransform, m_transform, m_flags);
}

void CWySubentPath::copyFrom(const OdRxObject* pSource)
{
  const CWySubentPath& source = checkedSource<CWySubentPath>(pSource, desc());
  // Local copies keep the arguments apart from the members that set() overwrites, so copying an
  // object onto itself works.
  const OdDbFullSubentPath path = source.m_path;
  const OdIntArray indices = source.m_indices;
  set(path, &indices, source.transform(), source.m_level, nullptr);
}

OdRxObject* CWySubentPath::queryX(const OdRxClass* pClass) const
{
  if (OdRxObject* pSelf = queryOwnClass(this, desc(), pClass))
    return pSelf;
  return OdRxObject::queryX(pClass);
}

const OdGeMatrix3d* CWySubentPath::transform() const
{
  // The pointer leads into this object: it must not outlive it, and the next set() changes what it
  // shows.
  return (m_flags & kHasTransform) ? &m_transform : nullptr;
}

OdSmartPtr<CWySubentPath> CWySubentPath::selectionSubentPathCopy() const
{
  const OdDbObjectIdArray& ids = m_path.objectIds();
  if (ids.isEmpty() || m_level == kNoLevel)
    return OdSmartPtr<CWySubentPath>();
  OdDbObjectIdArray cutIds;
  OdIntArray cutIndices;
  // The bound is inclusive: for the ids A, B, C, level 0 keeps A and level 1 keeps A and B.
  // Indices, when there are any, are cut in step with the ids.
  for (OdUInt32 i = 0; i <= m_level; ++i)
  {
    cutIds.append(ids[i]);
    if (!m_indices.isEmpty())
      cutIndices.append(m_indices[i]);
  }
  // The class is declared abstract to the run-time class system, so instances come from
  // OdRxObjectImpl, which supplies the reference counting.
  OdSmartPtr<CWySubentPath> pCopy = OdRxObjectImpl<CWySubentPath>::createObject();
  // The level is kept and now names the last object of the shorter path. The empty OdDbSubentId
  // drops the piece.
  pCopy->set(OdDbFullSubentPath(cutIds, OdDbSubentId()),
             m_indices.isEmpty() ? nullptr : &cutIndices, nullptr, m_level, nullptr);
  return pCopy;
}

OdDbObjectId CWySubentPath::idOfType(int type) const
{
  const OdDbObjectIdArray& ids = m_path.objectIds();
  if (ids.isEmpty())
    return OdDbObjectId::kNull;
  if (type == kLast)
    return ids.last();
  if (type == kAtLevel)
    return ids[m_level];
  return OdDbObjectId::kNull;
}

// A nesting transform belongs to the outermost or the innermost object; an
// object in between gets none.
bool CWySubentPath::handsOutTransformAtLevel() const
{
  // With three objects, levels 0 and 2 hand the transform out and level 1 does not.
  const OdUInt32 count = m_path.objectIds().size();
  return count == 0 || m_level == 0 || m_level + 1 == count;
}

OdDbEntityPtr CWySubentPath::subentPtr(int type, OdGeMatrix3d* pTransformOut,
                                       const OdGeTol* pTol, bool clone, bool* pIsCopy,
                                       bool* pTransformGiven) const
{
  const OdGeMatrix3d* pT = transform();
  // A null entity does not end the call: the transform outputs below are filled in all the same.
  OdDbEntityPtr pResult = openEntity(idOfType(type));
  setFlag(pTransformGiven, false);
  bool apply = false;
  if (type == kLast)
  {
    // For the last object the caller's matrix decides. If given, it receives the transform or the
    // identity and the entity comes back unmoved; if not, the transform is applied below.
    if (pTransformOut)
    {
      *pTransformOut = pT ? *pT : OdGeMatrix3d::kIdentity;
      setFlag(pTransformGiven, pT != nullptr);
    }
    apply = pT && !pTransformOut;
  }
  else if (type == kAtLevel && pTransformOut)
  {
    // At the picked level the transform is only reported, never applied. Without pTransformOut the
    // entity comes back unmoved and the flag stays false.
    const bool handOut = pT && handsOutTransformAtLevel();
    *pTransformOut = handOut ? *pT : OdGeMatrix3d::kIdentity;
    setFlag(pTransformGiven, handOut);
  }
  bool isCopy = false;
  if (!pResult.isNull() && (apply || clone))
  {
    pResult = apply ? _MakeSubentTransform(pResult, *pT, clone, pTol) : cloneOf(pResult);
    isCopy = !pResult.isNull();
  }
  setFlag(pIsCopy, isCopy);
  return pResult;
}

// --- CWySubentRxPath -------------------------------------------------------

void CWySubentRxPath::set(const OdRxObjectPtrArray& objects, const OdIntArray* pIndices,
                          const OdGeMatrix3d* pTransform)
{
  m_objects = objects;
  m_indices = pIndices ? *pIndices : OdIntArray();
  storeTransform(pTransform, m_transform, m_flags);
}

void CWySubentRxPath::copyFrom(const OdRxObject* pSource)
{
  const CWySubentRxPath& source = checkedSource<CWySubentRxPath>(pSource, desc());
  // Copied for the same reason as in CWySubentPath::copyFrom: the source may be this object.
  const OdRxObjectPtrArray objects = source.m_objects;
  const OdIntArray indices = source.m_indices;
  set(objects, &indices, source.transform());
}

OdRxObject* CWySubentRxPath::queryX(const OdRxClass* pClass) const
{
  if (OdRxObject* pSelf = queryOwnClass(this, desc(), pClass))
    return pSelf;
  return OdRxObject::queryX(pClass);
}

const OdGeMatrix3d* CWySubentRxPath::transform() const
{
  // Both path classes fill their flags through storeTransform, hence the flag borrowed from
  // CWySubentPath.
  return (m_flags & CWySubentPath::kHasTransform) ? &m_transform : nullptr;
}

OdDbEntityPtr CWySubentRxPath::subentPtr(OdGeMatrix3d* pTransformOut, const OdGeTol* pTol,
                                         bool clone, bool* pIsCopy,
                                         bool* pTransformGiven) const
{
  OdDbEntityPtr pResult;
  if (!m_objects.isEmpty() && !m_objects.last().isNull())
    pResult = OdDbEntity::cast(m_objects.last());
  const OdGeMatrix3d* pT = transform();
  // Without a stored transform the caller's matrix is left as it was, not set to the identity as
  // CWySubentPath does. Callers have to read this flag before using the matrix.
  setFlag(pTransformGiven, pT && pTransformOut);
  if (pT && pTransformOut)
    *pTransformOut = *pT;
  bool isCopy = false;
  if (!pResult.isNull())
  {
    // Kept for the comparison below, because the transform step can return the entity it was
    // given.
    const OdDbEntityPtr pOriginal = pResult;
    if (pT && !pTransformOut)
      pResult = _MakeSubentTransform(pResult, *pT, clone, pTol);
    else if (clone)
      pResult = cloneOf(pResult);
    // A transformed copy is the caller's as much as a plain clone is.
    isCopy = !pResult.isNull() && pResult.get() != pOriginal.get();
  }
  setFlag(pIsCopy, isCopy);
  return pResult;
}

// --- CWyDetailedSubentPath -------------------------------------------------

OdDbEntityPtr CWyDetailedSubentPath::pieceOfDetail(OdGeMatrix3d* pTransformOut,
                                                   const OdGeTol* pTol, bool clone,
                                                   bool* pIsCopy, bool* pTransformGiven) const
{
  const OdRxObjectPtrArray& objects = m_pDetail->objects();
  OdDbEntityPtr pResult;
  if (!objects.isEmpty() && !objects.last().isNull())
    pResult = OdDbEntity::cast(objects.last());
  // Leaves before any output is written, so that subentPtr can go on to the object path with its
  // flags still false.
  if (pResult.isNull())
    return pResult;
  const OdGeMatrix3d* pP = m_pPath.isNull() ? nullptr : m_pPath->transform();
  const OdGeMatrix3d* pR = m_pDetail->transform();
  // The detail's transform acts first and the path's second. If the detail moves by 1 in x and the
  // path scales by 2, the origin goes to x = 1 and then to x = 2; the other order would give 1.
  OdGeMatrix3d M = OdGeMatrix3d::kIdentity;
  if (pP && pR)
    M = *pP * *pR;
  else if (pP || pR)
    M = pP ? *pP : *pR;
  const bool hasTransform = pP || pR;
  if (pTransformOut)
  {
    *pTransformOut = M;
    setFlag(pTransformGiven, hasTransform);
  }
  if (hasTransform && !pTransformOut)
  {
    // Transforms that cancel out leave the piece itself, which is no copy.
    const OdDbEntityPtr pOriginal = pResult;
    pResult = _MakeSubentTransform(pResult, M, clone, pTol);
    setFlag(pIsCopy, !pResult.isNull() && pResult.get() != pOriginal.get());
  }
  else if (clone)
  {
    pResult = cloneOf(pResult);
    setFlag(pIsCopy, true);
  }
  return pResult;
}

OdDbEntityPtr CWyDetailedSubentPath::subentPtr(int type, OdGeMatrix3d* pTransformOut,
                                               const OdGeTol* pTol, bool clone, bool* pIsCopy,
                                               bool* pTransformGiven,
                                               bool* pFromObjectPath) const
{
  // Reset at the start because several returns below leave some of the flags alone.
  setFlag(pIsCopy, false);
  setFlag(pTransformGiven, false);
  setFlag(pFromObjectPath, false);
  if (type == kPiece && !m_pDetail.isNull())
  {
    OdDbEntityPtr pPiece = pieceOfDetail(pTransformOut, pTol, clone, pIsCopy, pTransformGiven);
    if (!pPiece.isNull())
      return pPiece;
  }
  if (m_pPath.isNull())
    return OdDbEntityPtr();
  // kAtLevel and kPiece have the same values, 1 and 2, as kAtLevel and kLast of CWySubentPath and
  // pass through unchanged; only kPathLast, 3, needs translating. The two enums must stay in step.
  const int pathType = type == kPathLast ? CWySubentPath::kLast : type;
  OdDbEntityPtr pResult =
    m_pPath->subentPtr(pathType, pTransformOut, pTol, clone, pIsCopy, pTransformGiven);
  setFlag(pFromObjectPath, !pResult.isNull());
  return pResult;
}

// --- CWySubentPaths --------------------------------------------------------

std::pair<CWySubentPaths::iterator, bool>
CWySubentPaths::insert(const std::pair<const CWySubentPathPtr&, const Value&>& entry)
{
  // No search for an equal path is made: a duplicate becomes another entry, and the flag returned
  // is always true. The returned iterator holds only until a later insert makes the vector grow.
  m_entries.emplace_back(entry.first, entry.second);
  m_totalCount += entry.second.isEmpty() ? 1 : entry.second.size();
  return {m_entries.end() - 1, true};
}

CWySubentPathsConstIterator2& CWySubentPathsConstIterator2::operator++()
{
  // For entries with 2, 0 and 1 pieces the positions are (0,0), (0,1), (1,0) and (2,0), four steps
  // to the end, which matches totalCount(). The end position itself must not be advanced.
  if (++m_index >= m_entry->second.size())
  {
    ++m_entry;
    m_index = 0;
  }
  return *this;
}

CWyDetailedSubentPath GetDetailedSubentPath(CWySubentPathsConstIterator2& position)
{
  // The position must stand on an entry, not at the end. Index 0 of an entry without pieces gives
  // a null detail, so the result then works on the object path alone.
  const CWySubentPaths::Entry& entry = *position.entry();
  const bool hasPiece = position.index() < entry.second.size();
  return CWyDetailedSubentPath(entry.first, hasPiece ? entry.second[position.index()] : CWySubentRxPathPtr());
}

// --- ordering --------------------------------------------------------------

bool operator<(const OdDbFullSubentPath& a, const OdDbFullSubentPath& b)
{
  const OdDbObjectIdArray& idsA = a.objectIds();
  const OdDbObjectIdArray& idsB = b.objectIds();
  const OdUInt32 common = std::min(idsA.size(), idsB.size());
  for (OdUInt32 i = 0; i < common; ++i)
  {
    if (idsA[i] < idsB[i])
      return true;
    if (idsB[i] < idsA[i])
      return false;
  }
  // All common ids are equal here, so the shorter path comes first: A, B sorts before A, B, C.
  // Equal paths fall through to the last comparison and yield false both ways, as ordered
  // containers require.
  if (idsA.size() != idsB.size())
    return idsA.size() < idsB.size();
  const int typeA = static_cast<int>(a.subentId().type());
  const int typeB = static_cast<int>(b.subentId().type());
  if (typeA != typeB)
    return typeA < typeB;
  return a.subentId().index() < b.subentId().index();
}
