#include "curves/classify/WyCurvesClassify.h"

#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>
#include <atomic>
#include <cstdint>

#include "curves/classify/WyCurvesClassifyPrivate.h"
#include "db/entities/Db2dPolyline.h"
#include "db/entities/Db3dPolyline.h"
#include "db/entities/DbArc.h"
#include "db/entities/DbBlockReference.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbDimension.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbFace.h"
#include "db/entities/DbHatch.h"
#include "db/entities/DbLeader.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbMLeader.h"
#include "db/entities/DbMline.h"
#include "db/entities/DbPolyline.h"
#include "db/entities/DbRay.h"
#include "db/entities/DbRegion.h"
#include "db/entities/DbSolid.h"
#include "db/entities/DbSpline.h"
#include "db/entities/DbText.h"
#include "db/entities/DbUnderlayReference.h"
#include "db/entities/DbViewport.h"
#include "db/entities/DbWipeout.h"
#include "db/entities/DbXline.h"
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
  {&OdDbPolyline::desc, kDbObjectTypePolyline}, {&OdDb2dPolyline::desc, kDbObjectType2dPolyline},
  {&OdDb3dPolyline::desc, kDbObjectType3dPolyline}, {&OdDbSpline::desc, kDbObjectTypeSpline},
  {&OdDbLeader::desc, kDbObjectTypeLeader},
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

// Answers published for reading without the lock: an open-addressed table
// of classes and kinds that only grows. A slot's kind is written before its
// class, and the class with release, so a reader that sees the class sees
// its kind. Readers share the table's cache lines without writing them, so
// threads that classify at the same time neither queue on the mutex nor
// pull a line from each other. A class that finds no free slot near its
// place stays with the locked maps.
class PublishedTypes
{
public:
  bool find(const OdRxClass* pClass, DbObjectType& type) const
  {
    for (unsigned i = home(pClass), probe = 0; probe < kProbes; ++probe, i = (i + 1) & kMask)
    {
      const OdRxClass* pKey = m_classes[i].load(std::memory_order_acquire);
      if (pKey == pClass)
      {
        type = DbObjectType(m_types[i].load(std::memory_order_relaxed));
        return true;
      }
      if (!pKey)
        return false;
    }
    return false;
  }

  // Under the memo's lock, so only one thread writes at a time.
  void publish(const OdRxClass* pClass, DbObjectType type)
  {
    for (unsigned i = home(pClass), probe = 0; probe < kProbes; ++probe, i = (i + 1) & kMask)
    {
      const OdRxClass* pKey = m_classes[i].load(std::memory_order_relaxed);
      if (pKey == pClass)
        return;
      if (!pKey)
      {
        m_types[i].store(type, std::memory_order_relaxed);
        m_classes[i].store(pClass, std::memory_order_release);
        return;
      }
    }
  }

private:
  static constexpr unsigned kBits = 9;
  static constexpr unsigned kMask = (1u << kBits) - 1;
  static constexpr unsigned kProbes = 16;

  static unsigned home(const OdRxClass* pClass)
  {
    // Fibonacci hashing of the address; descriptors are at least 16 apart.
    const std::uint64_t key = reinterpret_cast<std::uintptr_t>(pClass) >> 4;
    return unsigned((key * 0x9E3779B97F4A7C15ull) >> (64 - kBits));
  }

  std::atomic<const OdRxClass*> m_classes[1u << kBits] = {};
  std::atomic<int> m_types[1u << kBits] = {};
};

// The memo of both modes, made on first use: one lock guards the four maps,
// and what they hold is published for lock-free reading as well.
struct Memo
{
  QMutex mutex;
  ModeMemo exact;
  ModeMemo derived;
  PublishedTypes published[2];
};

Memo& memo()
{
  static Memo s_memo;
  return s_memo;
}

DbObjectType classType(const OdRxClass* pClass, bool exact)
{
  Memo& m = memo();
  PublishedTypes& published = m.published[exact ? 1 : 0];
  DbObjectType type = kDbObjectTypeNone;
  if (published.find(pClass, type))
    return type;
  const QMutexLocker locker(&m.mutex);
  type = exact ? memoised(pClass, m.exact, &classifyExact) : memoised(pClass, m.derived, &classifyDerived);
  published.publish(pClass, type);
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
