/*
 * Answers grip and object snap queries through protocol extensions, together with a permission to
 * abort that the entity's own query has no parameter for. One getOsnapPoints overload puts the
 * permission into the static s_bAbortAllowed and asks the entity; the other finds the entity's
 * extension and hands the switch's value to getOsnapPointsImpl. CWyGripPointsPEProxy passes
 * operations on to the target that getTarget returns for the entity. In its getOsnapPointsImpl a
 * CWyOsnapHelperEntity stands in for the entity, so that casts lead to that target and to the real
 * entity.
 */
#include "snap/WyGripPointsPE.h"

#include "core/WyString.h"
#include "documents/WyHostAppServices.h"
#include "services/accessors/WySystemServices.h"
#include "services/accessors/WyUserBreakMonitor.h"

namespace
{
// Sets the abort switch for one query and gives the former value back on
// every way out, exceptions included.
class AbortSwitchScope
{
public:
  // The former value is saved before the body overwrites it, so nested queries unwind in order: a
  // query with false inside one with true leaves true behind.
  explicit AbortSwitchScope(bool allowed) : m_bFormer(CWyGripPointsPE::s_bAbortAllowed)
  {
    CWyGripPointsPE::s_bAbortAllowed = allowed;
  }
  ~AbortSwitchScope() { CWyGripPointsPE::s_bAbortAllowed = m_bFormer; }
  // A copy would restore the former value a second time, perhaps while another scope still relies
  // on its own.
  AbortSwitchScope(const AbortSwitchScope&) = delete;
  AbortSwitchScope& operator=(const AbortSwitchScope&) = delete;

private:
  bool m_bFormer;
};

// The target's answer to one operation, eNotSupported without a target.
template <class Operation>
OdResult forwardTo(OdDbGripPointsPE* pTarget, Operation operation)
{
  return pTarget ? operation(*pTarget) : eNotSupported;
}
} // namespace

CWyGripPoint::~CWyGripPoint() = default;

int CWyGripPoint::GetSnapDistance()
{
  CWySystemServices* pServices = GetWySystemServices();
  const CWyHostAppServices* pHost = pServices ? pServices->GetHostAppServices() : nullptr;
  // Falls back to 0 when the services or the host are not available.
  return pHost ? static_cast<int>(pHost->getGRIPSIZE()) : 0;
}

OD_RX_DEFINE_ABSTRACT_MEMBERS(CWyGripPointsPE, OdDbGripPointsPE)

bool CWyGripPointsPE::s_bAbortAllowed = false;

OdResult CWyGripPointsPE::getOsnapPoints(const OdDbEntity* pEntity, OdDb::OsnapMode osnapMode, long gsSelectionMark,
                                         const OdGePoint3d& pickPoint, const OdGePoint3d& lastPoint,
                                         const OdGeMatrix3d& worldToEyeXform, OdGePoint3dArray& snapPoints,
                                         bool abortAllowed)
{
  if (!pEntity)
    return eInvalidInput;
  // Has to be a named object: an unnamed temporary would restore the switch at once, before the
  // query runs. Here the result is computed first and the destructor runs afterwards.
  const AbortSwitchScope scope(abortAllowed);
  return pEntity->getOsnapPoints(osnapMode, gsSelectionMark, pickPoint, lastPoint, worldToEyeXform, snapPoints);
}

OdResult CWyGripPointsPE::getOsnapPoints(const OdDbEntity* pEntity, OdDb::OsnapMode osnapMode,
                                         OdGsMarker gsSelectionMark, const OdGePoint3d& pickPoint,
                                         const OdGePoint3d& lastPoint, const OdGeMatrix3d& worldToEyeXform,
                                         OdGePoint3dArray& snapPoints) const
{
  if (!pEntity)
    return eInvalidInput;
  // The entity may be a CWyOsnapHelperEntity, in which case the lookup ends in its queryX and
  // yields the target it was made with.
  CWyGripPointsPEPtr pExtension = CWyGripPointsPE::cast(pEntity);
  // An extension registered only under the SDK's class is found there.
  if (pExtension.isNull())
    pExtension = CWyGripPointsPE::cast(OdDbGripPointsPE::cast(pEntity).get());
  // A missing extension raises an exception, whereas a null entity gives a result code; callers
  // have to expect both.
  if (pExtension.isNull())
    throw OdError_NotThatKindOfClass(pEntity->isA(), CWyGripPointsPE::desc());
  // The switch is read at the moment of the call, so it reflects the innermost query scope that is
  // still open.
  return pExtension->getOsnapPointsImpl(pEntity, osnapMode, static_cast<long>(gsSelectionMark), pickPoint,
                                        lastPoint, worldToEyeXform, snapPoints, s_bAbortAllowed);
}

bool CWyGripPointsPE::abort()
{
  CWySystemServices* pServices = GetWySystemServices();
  CWyUserBreakMonitor* pMonitor = pServices ? pServices->GetUserBreakMonitor() : nullptr;
  // Without services or a monitor the answer is false, which means no break.
  return pMonitor && pMonitor->CheckUserBreak(true, true, true, true);
}

OD_RX_DEFINE_ABSTRACT_MEMBERS(CWyGripPointsPEProxy, CWyGripPointsPE)

OdResult CWyGripPointsPEProxy::getGripPoints(const OdDbEntity* pEntity, OdGePoint3dArray& gripPoints) const
{
  // The target is asked for on each call, since it may differ between entities. Without one the
  // result is eNotSupported and the proxy leaves gripPoints as it was; the other forwarding
  // methods treat their output arrays the same way.
  return forwardTo(getTarget(pEntity),
                   [&](OdDbGripPointsPE& target) { return target.getGripPoints(pEntity, gripPoints); });
}

OdResult CWyGripPointsPEProxy::moveGripPointsAt(OdDbEntity* pEntity, const OdIntArray& indices,
                                                const OdGeVector3d& offset)
{
  return forwardTo(getTarget(pEntity),
                   [&](OdDbGripPointsPE& target) { return target.moveGripPointsAt(pEntity, indices, offset); });
}

OdResult CWyGripPointsPEProxy::getGripPoints(const OdDbEntity* pEntity, OdDbGripDataPtrArray& grips,
                                             double curViewUnitSize, int gripSize, const OdGeVector3d& curViewDir,
                                             int bitFlags) const
{
  // Capturing by reference works because forwardTo runs the lambda before it returns.
  return forwardTo(getTarget(pEntity), [&](OdDbGripPointsPE& target) {
    return target.getGripPoints(pEntity, grips, curViewUnitSize, gripSize, curViewDir, bitFlags);
  });
}

OdResult CWyGripPointsPEProxy::moveGripPointsAt(OdDbEntity* pEntity, const OdDbVoidPtrArray& gripAppData,
                                                const OdGeVector3d& offset, int bitFlags)
{
  return forwardTo(getTarget(pEntity), [&](OdDbGripPointsPE& target) {
    return target.moveGripPointsAt(pEntity, gripAppData, offset, bitFlags);
  });
}

OdResult CWyGripPointsPEProxy::getStretchPoints(const OdDbEntity* pEntity, OdGePoint3dArray& stretchPoints) const
{
  return forwardTo(getTarget(pEntity),
                   [&](OdDbGripPointsPE& target) { return target.getStretchPoints(pEntity, stretchPoints); });
}

OdResult CWyGripPointsPEProxy::moveStretchPointsAt(OdDbEntity* pEntity, const OdIntArray& indices,
                                                   const OdGeVector3d& offset)
{
  return forwardTo(getTarget(pEntity),
                   [&](OdDbGripPointsPE& target) { return target.moveStretchPointsAt(pEntity, indices, offset); });
}

OdResult CWyGripPointsPEProxy::getOsnapPoints(const OdDbEntity* pEntity, OdDb::OsnapMode osnapMode,
                                              OdGsMarker gsSelectionMark, const OdGePoint3d& pickPoint,
                                              const OdGePoint3d& lastPoint, const OdGeMatrix3d& worldToEyeXform,
                                              OdGePoint3dArray& snapPoints) const
{
  // Replaces the extension lookup of CWyGripPointsPE: the entity itself goes straight to the
  // target, so the exception for a missing extension cannot arise in this method.
  return forwardTo(getTarget(pEntity), [&](OdDbGripPointsPE& target) {
    return target.getOsnapPoints(pEntity, osnapMode, gsSelectionMark, pickPoint, lastPoint, worldToEyeXform,
                                 snapPoints);
  });
}

OdResult CWyGripPointsPEProxy::getOsnapPoints(const OdDbEntity* pEntity, OdDb::OsnapMode osnapMode,
                                              OdGsMarker gsSelectionMark, const OdGePoint3d& pickPoint,
                                              const OdGePoint3d& lastPoint, const OdGeMatrix3d& worldToEyeXform,
                                              OdGePoint3dArray& snapPoints, OdIntArray& geomIds) const
{
  return forwardTo(getTarget(pEntity), [&](OdDbGripPointsPE& target) {
    return target.getOsnapPoints(pEntity, osnapMode, gsSelectionMark, pickPoint, lastPoint, worldToEyeXform,
                                 snapPoints, geomIds);
  });
}

OdResult CWyGripPointsPEProxy::getGripPointsAtSubentPath(const OdDbEntity* pEntity, const OdDbFullSubentPath& path,
                                                         OdDbGripDataPtrArray& grips, double curViewUnitSize,
                                                         int gripSize, const OdGeVector3d& curViewDir,
                                                         OdUInt32 bitFlags) const
{
  return forwardTo(getTarget(pEntity), [&](OdDbGripPointsPE& target) {
    return target.getGripPointsAtSubentPath(pEntity, path, grips, curViewUnitSize, gripSize, curViewDir, bitFlags);
  });
}

OdResult CWyGripPointsPEProxy::moveGripPointsAtSubentPaths(OdDbEntity* pEntity, const OdDbFullSubentPathArray& paths,
                                                           const OdDbVoidPtrArray& gripAppData,
                                                           const OdGeVector3d& offset, OdUInt32 bitFlags)
{
  return forwardTo(getTarget(pEntity), [&](OdDbGripPointsPE& target) {
    return target.moveGripPointsAtSubentPaths(pEntity, paths, gripAppData, offset, bitFlags);
  });
}

int CWyGripPointsPEProxy::getObjectCount() const
{
  return 1;
}

OdResult CWyGripPointsPEProxy::getOsnapPointsImpl(const OdDbEntity* pEntity, OdDb::OsnapMode osnapMode,
                                                  long gsSelectionMark, const OdGePoint3d& pickPoint,
                                                  const OdGePoint3d& lastPoint, const OdGeMatrix3d& worldToEyeXform,
                                                  OdGePoint3dArray& snapPoints, bool) const
{
  // Handing over the real entity, as the other methods do, could go in circles: a target that is a
  // CWyGripPointsPE looks up the extension from the entity it is given, and that may be this
  // proxy. The helper answers the lookup with pTarget instead.
  OdDbGripPointsPE* pTarget = getTarget(pEntity);
  if (!pTarget)
    return eNotSupported;
  // Counted like every entity, so made on the heap; it goes with the call.
  // The target's dispatch reads the abort switch itself.
  const OdSmartPtr<CWyOsnapHelperEntity> pHelper(
    new CWyOsnapHelperEntity(pTarget, const_cast<OdDbEntity*>(pEntity)), kOdRxObjAttach);
  // Such a target casts the helper to CWyGripPointsPE, receives itself, and continues in its own
  // getOsnapPointsImpl with the helper as the entity.
  return pTarget->getOsnapPoints(pHelper.get(), osnapMode, gsSelectionMark, pickPoint, lastPoint, worldToEyeXform,
                                 snapPoints);
}

// The null pseudo-constructor means that the class description creates no instances; a helper
// makes sense only with a target and an entity.
OD_RX_DEFINE_MEMBERS(CWyOsnapHelperEntity, OdDbEntity, OdRxObjectPtr())

CWyOsnapHelperEntity::CWyOsnapHelperEntity(OdDbGripPointsPE* pTarget, OdDbEntity* pEntity)
  : m_pTarget(pTarget), m_pEntity(pEntity)
{
}

CWyOsnapHelperEntity::~CWyOsnapHelperEntity() = default;

OdRxObject* CWyOsnapHelperEntity::queryX(const OdRxClass* pClass) const
{
  // Covers OdDbEntity and the classes below it, so casting the helper to an entity class arrives
  // at the wrapped entity and not at the helper.
  if (pClass && pClass->isDerivedFrom(OdDbEntity::desc()))
  {
    // Through nested helpers to the innermost real entity.
    if (OdRxObject* pInner = m_pEntity->queryX(CWyOsnapHelperEntity::desc()))
    {
      // The query was only a probe, but queryX returns a counted reference, which has to be given
      // back. A result means that m_pEntity is itself a helper, since a plain entity does not
      // answer to the helper's class. With helper A around helper B around a line, A gets the line
      // from B, releases it, and then asks B for pClass, which gives the line again.
      pInner->release();
      return m_pEntity->queryX(pClass);
    }
    // The caller takes over one reference, so it is added before the pointer goes out; otherwise
    // the caller's release would drop a reference it never held.
    m_pEntity->addRef();
    return m_pEntity;
  }
  // Makes an extension lookup on the helper end at the target chosen by the proxy, whatever is
  // registered for the class of the wrapped entity.
  if (pClass && pClass->isDerivedFrom(OdDbGripPointsPE::desc()))
  {
    m_pTarget->addRef();
    return m_pTarget;
  }
  // A null class, and classes outside both families such as OdRxObject, are left to the base class
  // and so concern the helper itself.
  return OdDbEntity::queryX(pClass);
}
