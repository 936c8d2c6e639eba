/*
 * Extends the common reset to sub-objects, exploded pieces and the one record that differs by
 * class. Sub-objects and converted splines are database curves with caches of their own, so their
 * reset goes back through the object manager, which may call this code again one level deeper.
 * Bits of whatever went are gathered in *pDone along the way.
 */
#include "curves/cache/WyObjectCtxCurves.h"

#include "curves/cache/WyObjectManager.h"

namespace
{
void addDone(int* pDone, int bit)
{
  if (pDone)
    *pDone |= bit;
}
} // namespace

bool CWyCurveCtxCommon::Reset(int flags, int* pDone)
{
  // Has to come first: it sets *pDone to 0, and the steps below add their bits to it.
  bool reset = CWyObjectCtxCommon::Reset(flags, pDone);
  const int objFlags = m_objFlags;
  if (GetCtxFlags() & flags & kResetSubObjects)
    reset |= ResetSubObjects(pDone);
  // For a spline this is true without the flag, so asking for the 3D explosion reports a reset
  // even when none was held.
  const bool exploded3d = !Exploded3dNeedsFlag() || (objFlags & kObjFlagExploded3d);
  reset |= ResetExploded(m_exploded2d, (flags & kResetExploded2d) && (objFlags & kObjFlagExploded2d),
                         kObjFlagExploded2d, kResetExploded2d, pDone);
  reset |= ResetExploded(m_exploded3d, (flags & kResetExploded3d) && exploded3d, kObjFlagExploded3d,
                         kResetExploded3d, pDone);
  reset |= ResetOwn(flags, pDone);
  return reset;
}

bool CWyCurveCtxCommon::ResetSubObjects(int* pDone)
{
  // Each entry whose curve could be emptied leaves the array at once, so a
  // later reset meets only curves that are still held.
  CWyObjectManager* pManager = GetObjectManager();
  OdArray<WyCurvesHelper::DbPolylineSegment>& segments = m_subObjects.m_segments;
  for (unsigned int i = 0; i < segments.size();)
  {
    const OdDbCurve* pCurve = segments[i].m_pCurve.get();
    // ResetObj gives 0 only when the curve's context still holds data. Both 1 (dropped) and -1 (no
    // context) let the entry go, as do a null curve and a missing manager.
    if (pCurve && pManager && pManager->ResetObj(pCurve, pCurve->objectId(), kResetAll, nullptr) == 0)
      ++i;
    else
      segments.removeAt(i);
  }
  // While an entry remains the presence bit stays, so this context does not count as empty and its
  // record is kept.
  if (!segments.isEmpty())
    return false;
  ResetCtxFlags(kResetSubObjects);
  addDone(pDone, kResetSubObjects);
  return true;
}

template <class Record>
bool CWyCurveCtxCommon::ResetExploded(Record& record, bool asked, int objFlag, int resetBit, int* pDone)
{
  if (!asked)
    return false;
  record.Reset();
  ResetObjFlags(objFlag);
  addDone(pDone, resetBit);
  return true;
}

bool CWyPolylineCtx::ResetOwn(int flags, int* pDone)
{
  if (!(flags & kResetConvertedDbSpline) || !(GetObjFlags() & kObjFlagOwnRecord))
    return false;
  // The spline's cache is emptied while the reference is still held; the assignment below may
  // release the last one.
  if (const OdDbSpline* pSpline = m_convertedDbSpline.m_pSpline.get())
    if (CWyObjectManager* pManager = GetObjectManager())
      pManager->ResetObj(pSpline, pSpline->objectId(), kResetAll, nullptr);
  m_convertedDbSpline = ConvertedDbSpline();
  ResetObjFlags(kObjFlagOwnRecord);
  addDone(pDone, kResetConvertedDbSpline);
  return true;
}

bool CWySplineCtx::ResetOwn(int flags, int* pDone)
{
  // The object flag is not asked, so a request for the area reports a reset even if none was
  // stored.
  if (!(flags & kResetCurveArea2d))
    return false;
  m_curveArea2d = 0.0;
  ResetObjFlags(kObjFlagOwnRecord);
  addDone(pDone, kResetCurveArea2d);
  return true;
}
