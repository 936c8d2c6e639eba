#include "curves/WyCurvesClassify.h"

#include "curves/WyCurvesClassifyPrivate.h"

#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>
#include <cstdint>

#include "db/DbAlignedDimension.h"
#include "db/DbArc.h"
#include "db/DbBlockReference.h"
#include "db/DbCircle.h"
#include "db/DbDimension.h"
#include "db/DbEllipse.h"
#include "db/DbFace.h"
#include "db/DbHatch.h"
#include "db/DbLeader.h"
#include "db/DbLine.h"
#include "db/DbMLeader.h"
#include "db/DbMText.h"
#include "db/DbMline.h"
#include "db/DbPolyline.h"
#include "db/DbRay.h"
#include "db/DbRegion.h"
#include "db/DbSolid.h"
#include "db/DbText.h"
#include "db/DbUnderlayReference.h"
#include "db/DbViewport.h"
#include "db/DbWipeout.h"
#include "db/DbXline.h"
#include "root/RxClass.h"

namespace WyCurvesHelper
{
namespace
{
struct ClassKind
{
  OdRxClass* (*desc)();
  DbObjectType type;
};

// In the order of the derivation tests: a class takes the first kind it
// derives from.
const ClassKind kCurveKinds[] = {
  {&OdDbLine::desc, kDbObjectTypeLine},         {&OdDbXline::desc, kDbObjectTypeXline},
  {&OdDbRay::desc, kDbObjectTypeRay},           {&OdDbArc::desc, kDbObjectTypeArc},
  {&OdDbCircle::desc, kDbObjectTypeCircle},     {&OdDbEllipse::desc, kDbObjectTypeEllipse},
  {&OdDbPolyline::desc, kDbObjectTypePolyline}, {&OdDbLeader::desc, kDbObjectTypeLeader},
};

const ClassKind kOtherKinds[] = {
  {&OdDbSolid::desc, kDbObjectTypeSolid},
  {&OdDbFace::desc, kDbObjectTypeFace},
  {&OdDbMline::desc, kDbObjectTypeMline},
  {&OdDbDimension::desc, kDbObjectTypeDimension},
  {&OdDbRegion::desc, kDbObjectTypeRegion},
  {&OdDbWipeout::desc, kDbObjectTypeWipeout},
  {&OdDbHatch::desc, kDbObjectTypeHatch},
  {&OdDbViewport::desc, kDbObjectTypeViewport},
  {&OdDbBlockReference::desc, kDbObjectTypeBlockReference},
  {&OdDbText::desc, kDbObjectTypeText},
  {&OdDbMText::desc, kDbObjectTypeMText},
  {&OdDbUnderlayReference::desc, kDbObjectTypeUnderlayReference},
  {&OdDbMLeader::desc, kDbObjectTypeMLeader},
};

template <std::size_t N>
DbObjectType firstDerived(const OdRxClass* pClass, const ClassKind (&kinds)[N], DbObjectType none)
{
  for (const ClassKind& kind : kinds)
    if (pClass->isDerivedFrom(kind.desc()))
      return kind.type;
  return none;
}

template <std::size_t N>
DbObjectType findExact(const OdRxClass* pClass, const ClassKind (&kinds)[N])
{
  for (const ClassKind& kind : kinds)
    if (pClass == kind.desc())
      return kind.type;
  return kDbObjectTypeNone;
}

DbObjectType classifyDerived(const OdRxClass* pClass)
{
  if (!pClass->isDerivedFrom(OdDbEntity::desc()))
    return kDbObjectTypeNone;
  if (pClass->isDerivedFrom(OdDbCurve::desc()))
    return firstDerived(pClass, kCurveKinds, kDbObjectTypeCurve);
  return firstDerived(pClass, kOtherKinds, kDbObjectTypeEntity);
}

DbObjectType classifyExact(const OdRxClass* pClass)
{
  const DbObjectType curve = findExact(pClass, kCurveKinds);
  return curve != kDbObjectTypeNone ? curve : findExact(pClass, kOtherKinds);
}

// The remembered answers of one mode: the classes with a kind, and the
// classes without one (their stored kind does not count).
struct ModeMemo
{
  OdRxClassMapToObjectType found;
  OdRxClassMapToObjectType notFound;
};

DbObjectType memoised(const OdRxClass* pClass, ModeMemo& memo, DbObjectType (*classify)(const OdRxClass*))
{
  const DbObjectType known = memo.found.FindObjectTypeByRxClass(pClass);
  if (known != kDbObjectTypeNone)
    return known;
  if (memo.notFound.FindObjectTypeByRxClass(pClass) != kDbObjectTypeNone)
    return kDbObjectTypeNone;
  // Nothing is stored when a descriptor throws: the lock is released by the
  // locker and the class is tried again next time.
  const DbObjectType type = classify(pClass);
  OdRxClass* pKey = const_cast<OdRxClass*>(pClass);
  if (type == kDbObjectTypeNone)
    memo.notFound.InsertRxClass(pKey, kDbObjectTypeEntity);
  else
    memo.found.InsertRxClass(pKey, type);
  return type;
}

// One lock guards both modes' maps, made on first use.
struct Memo
{
  QMutex mutex;
  ModeMemo exact;
  ModeMemo derived;
};

Memo& memo()
{
  static Memo s_memo;
  return s_memo;
}

DbObjectType lockedType(const OdRxClass* pClass, bool exact)
{
  Memo& m = memo();
  const QMutexLocker locker(&m.mutex);
  return exact ? memoised(pClass, m.exact, &classifyExact) : memoised(pClass, m.derived, &classifyDerived);
}

// Every thread also keeps a few answers of its own in front of the maps: an
// answer never changes once given, so a repeat needs neither the lock nor a
// shared cache line, and threads that classify at the same time do not queue
// on the mutex.
struct CachedType
{
  const OdRxClass* pClass;
  int type;
};

constexpr unsigned kCacheBits = 6;
thread_local CachedType t_cache[2][1u << kCacheBits];

CachedType& cacheSlot(const OdRxClass* pClass, bool exact)
{
  // Fibonacci hashing of the address; descriptors are at least 8 apart.
  const std::uintptr_t key = reinterpret_cast<std::uintptr_t>(pClass) >> 3;
  const unsigned slot = unsigned((key * 0x9E3779B97F4A7C15ull) >> (64 - kCacheBits));
  return t_cache[exact ? 1 : 0][slot];
}

DbObjectType classType(const OdRxClass* pClass, bool exact)
{
  CachedType& cached = cacheSlot(pClass, exact);
  if (cached.pClass == pClass)
    return DbObjectType(cached.type);
  const DbObjectType type = lockedType(pClass, exact);
  cached = {pClass, type};
  return type;
}

bool isPolylineKind(DbObjectType type)
{
  return type == kDbObjectTypePolyline || type == kDbObjectType2dPolyline || type == kDbObjectType3dPolyline;
}

DbObjectType filterByGroup(DbObjectType type, DbObjectTypeGroup group, bool exact)
{
  // Kinds that a group does not report as they are count as other curves in
  // derived mode and as nothing in exact mode.
  const DbObjectType collapsed = exact ? kDbObjectTypeNone : kDbObjectTypeCurve;
  const bool simpleCurve = type >= kDbObjectTypeLine && type <= kDbObjectTypeSpline;
  switch (group)
  {
  case kDbObjectTypeGroupCurvesAndBlocks:
    if (type == kDbObjectTypeBlockReference)
      return type;
    [[fallthrough]];
  case kDbObjectTypeGroupCurves:
    if (simpleCurve)
      return type;
    return type == kDbObjectTypeCurve || type == kDbObjectTypeLeader ? collapsed : kDbObjectTypeNone;
  case kDbObjectTypeGroupCompound:
    if (type == kDbObjectTypeEntity)
      return kDbObjectTypeNone;
    return type == kDbObjectTypeCurve || (simpleCurve && !isPolylineKind(type)) ? collapsed : type;
  }
  return kDbObjectTypeNone;
}
} // namespace

bool OdRxClassMapToObjectType::InsertRxClass(OdRxClass* pClass, DbObjectType type)
{
  return m_map.emplace(pClass, type).second;
}

unsigned int OdRxClassMapToObjectType::InsertRxClasses(const OdArray<Entry>& entries)
{
  unsigned int added = 0;
  for (const Entry& entry : entries)
    added += InsertRxClass(entry.first, entry.second) ? 1 : 0;
  return added;
}

unsigned int OdRxClassMapToObjectType::Size() const
{
  return unsigned(m_map.size());
}

DbObjectType OdRxClassMapToObjectType::FindObjectTypeByRxClass(const OdRxClass* pClass) const
{
  const auto it = m_map.find(pClass);
  return it == m_map.end() ? kDbObjectTypeNone : it->second;
}

DbObjectType GetDbObjectType(const OdDbObject* pObject, bool exact)
{
  const OdRxClass* pClass = pObject ? pObject->isA() : nullptr;
  return pClass ? classType(pClass, exact) : kDbObjectTypeNone;
}

DbObjectType GetDbObjectType(const OdDbObject* pObject, DbObjectTypeGroup group,
                             const OdRxClassMapToObjectType* pMap, bool exact)
{
  const OdRxClass* pClass = pObject ? pObject->isA() : nullptr;
  if (pMap && pClass && exact)
  {
    const DbObjectType own = pMap->FindObjectTypeByRxClass(pClass);
    if (own != kDbObjectTypeNone)
      return own;
  }
  const DbObjectType type = GetDbObjectType(pObject, exact);
  return type == kDbObjectTypeNone ? type : filterByGroup(type, group, exact);
}

unsigned int DbObjectTypeMemoSize(bool exact)
{
  Memo& m = memo();
  const QMutexLocker locker(&m.mutex);
  const ModeMemo& mode = exact ? m.exact : m.derived;
  return mode.found.Size() + mode.notFound.Size();
}

bool IsIntersectionSupported(const OdDbObject* pObject)
{
  const DbObjectType type = GetDbObjectType(pObject, false);
  return type >= kDbObjectTypeLine && type <= kDbObjectTypeHatch;
}
} // namespace WyCurvesHelper
