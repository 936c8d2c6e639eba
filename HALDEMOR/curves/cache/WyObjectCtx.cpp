/*
 * Clears the records that every curve context shares and sorts database objects into context
 * types. The reset reaches flags and records through virtual accessors, so it serves any derived
 * context, and derived resets add their own records after it. The flag word decides what goes: a
 * record filled without setting its presence bit is passed over by a later reset.
 */
#include "curves/cache/WyObjectCtx.h"

#include <algorithm>
#include <iterator>

#include "curves/cache/WyObjectManager.h"
#include "db/entities/Db2dPolyline.h"
#include "db/entities/Db3dPolyline.h"
#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbPolyline.h"
#include "db/entities/DbSpline.h"

void CWyObjectCtx::Extents::Reset()
{
  // A default box is the empty one, which the first point added to it replaces.
  m_extents = OdGeExtents3d();
  m_extents2 = OdGeExtents3d();
  m_value = 0;
}

void CWyObjectCtx::SamplePoints::Reset()
{
  m_points.clear();
  m_params.clear();
  m_interval.set(0.0, 0.0);
  m_tol = OdGeTol(0.0, 0.0);
  m_dist1 = 0.0;
  m_dist2 = 0.0;
}

void CWyObjectCtx::AecGeometry::Reset()
{
  m_segments.clear();
  m_contours.clear();
}

// A pure virtual destructor still needs this body, because the destructors of derived classes call
// it.
CWyObjectCtx::~CWyObjectCtx() = default;

bool CWyObjectCtx::Reset(int flags, int* pDone)
{
  if (pDone)
    *pDone = 0;
  // Holds the bits both asked for and present. With context flags 5 and a request of 12 it is 4:
  // the sample points alone are cleared, *pDone becomes 4 and the result is true.
  const int active = GetCtxFlags() & flags;
  bool reset = false;
  auto resetRecord = [&](int bit, auto&& clear) {
    if (!(active & bit))
      return;
    clear();
    // The bit goes together with the data, since IsEmpty looks at the flags and not at the
    // records.
    ResetCtxFlags(bit);
    if (pDone)
      *pDone |= bit;
    reset = true;
  };
  resetRecord(kResetExtents, [this] { GetExtents()->Reset(); });
  resetRecord(kResetSamplePoints, [this] { GetSamplePoints()->Reset(); });
  resetRecord(kResetAecGeometry, [this] { GetAecGeometry()->Reset(); });
  return reset;
}

int CWyObjectCtx::GetCtxType(const OdDbObject* pObject, ObjType* pObjType)
{
  struct Kind
  {
    const OdRxClass* pClass;
    // Arcs and circles share a context type, so the object type is needed to tell them apart.
    int ctxType;
    ObjType objType;
  };
  // The classes are looked up once: every cached query asks.
  static const Kind kKinds[] = {
      {OdDbArc::desc(), kCtxArc, kObjArc},
      {OdDbCircle::desc(), kCtxArc, kObjCircle},
      {OdDbEllipse::desc(), kCtxEllipse, kObjEllipse},
      {OdDbPolyline::desc(), kCtxPolyline, kObjPolyline},
      {OdDb2dPolyline::desc(), kCtxPolyline, kObj2dPolyline},
      {OdDb3dPolyline::desc(), kCtxPolyline, kObj3dPolyline},
      {OdDbSpline::desc(), kCtxSpline, kObjSpline},
  };
  // None of the classes derives from another: the object's own class, found
  // by a pointer compare, is the answer of the kind-of walk, which only
  // classes derived from them need.
  const Kind* const pEnd = std::end(kKinds);
  const Kind* pFound = pEnd;
  if (pObject)
  {
    const OdRxClass* pClass = pObject->isA();
    pFound = std::find_if(std::begin(kKinds), pEnd, [&](const Kind& kind) { return kind.pClass == pClass; });
    if (pFound == pEnd)
      pFound = std::find_if(std::begin(kKinds), pEnd,
                            [&](const Kind& kind) { return pObject->isKindOf(kind.pClass); });
  }
  // A null object also ends up here with nothing found and gives kObjNone and kCtxNone.
  if (pObjType)
    *pObjType = pFound != pEnd ? pFound->objType : kObjNone;
  return pFound != pEnd ? pFound->ctxType : int(kCtxNone);
}

CWyObjectManager* CWyObjectCtx::GetObjectManager()
{
  return CWyObjectManager::GetObjectManager();
}
