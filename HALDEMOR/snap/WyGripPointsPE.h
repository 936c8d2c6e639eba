// The base of the application's grip-points extensions. Its snap query
// carries an abort switch, so that a long snap computation can be broken
// off; the proxy serves an entity class by forwarding every operation to an
// extension chosen per entity, and the helper entity stands for the real
// one while a forwarded snap query runs, so that the query reaches the
// chosen extension and not the proxy again.
#pragma once
#include "HaldemorExport.h"
#include "db/entities/DbGripPointsPE.h"

class CWyString;

// A grip point of the application's entities.
class HALDEMOR_EXPORT CWyGripPoint
{
public:
  virtual ~CWyGripPoint();
  virtual OdGePoint3d Point() const = 0;
  virtual void MoveBy(const OdGeVector3d& offset) = 0;
  virtual int Index() const = 0;
  virtual bool IsHot() const = 0;
  virtual void SetHot(bool hot) = 0;
  virtual const OdDbEntity* Entity() const = 0;
  virtual CWyString ToolTip() const = 0;

  // The host's grip size in pixels, as it is stored (negative kept).
  static int GetSnapDistance();
};

class HALDEMOR_EXPORT CWyGripPointsPE : public OdDbGripPointsPE
{
  OD_RX_DECLARE_MEMBERS(CWyGripPointsPE);

  // The snap search's query: the entity's snaps of one mode with the abort
  // switch set for the time of the query, restored on every way out.
  static OdResult getOsnapPoints(const OdDbEntity* pEntity, OdDb::OsnapMode osnapMode, long gsSelectionMark,
                                 const OdGePoint3d& pickPoint, const OdGePoint3d& lastPoint,
                                 const OdGeMatrix3d& worldToEyeXform, OdGePoint3dArray& snapPoints,
                                 bool abortAllowed);
  // Hands the query to the entity's own CWyGripPointsPE (asked afresh, so
  // that a helper entity can answer with another one); eInvalidInput (4) for
  // no entity, OdError_NotThatKindOfClass when it has none.
  OdResult getOsnapPoints(const OdDbEntity* pEntity, OdDb::OsnapMode osnapMode, OdGsMarker gsSelectionMark,
                          const OdGePoint3d& pickPoint, const OdGePoint3d& lastPoint,
                          const OdGeMatrix3d& worldToEyeXform, OdGePoint3dArray& snapPoints) const override;
  using OdDbGripPointsPE::getOsnapPoints;

  virtual int getObjectCount() const = 0;
  // The application's snap computation; abortAllowed says whether it may
  // poll abort().
  virtual OdResult getOsnapPointsImpl(const OdDbEntity* pEntity, OdDb::OsnapMode osnapMode, long gsSelectionMark,
                                      const OdGePoint3d& pickPoint, const OdGePoint3d& lastPoint,
                                      const OdGeMatrix3d& worldToEyeXform, OdGePoint3dArray& snapPoints,
                                      bool abortAllowed) const = 0;

  // Whether the user has asked to break off; false without a monitor.
  static bool abort();

  // Whether the running snap query may be broken off.
  static bool s_bAbortAllowed;
};

typedef OdSmartPtr<CWyGripPointsPE> CWyGripPointsPEPtr;

// Forwards every operation to the extension that getTarget chooses for the
// entity; eNotSupported (3) when it chooses none.
class HALDEMOR_EXPORT CWyGripPointsPEProxy : public CWyGripPointsPE
{
  OD_RX_DECLARE_MEMBERS(CWyGripPointsPEProxy);

  OdResult getGripPoints(const OdDbEntity* pEntity, OdGePoint3dArray& gripPoints) const override;
  OdResult moveGripPointsAt(OdDbEntity* pEntity, const OdIntArray& indices, const OdGeVector3d& offset) override;
  OdResult getGripPoints(const OdDbEntity* pEntity, OdDbGripDataPtrArray& grips, double curViewUnitSize,
                         int gripSize, const OdGeVector3d& curViewDir, int bitFlags) const override;
  OdResult moveGripPointsAt(OdDbEntity* pEntity, const OdDbVoidPtrArray& gripAppData, const OdGeVector3d& offset,
                            int bitFlags) override;
  OdResult getStretchPoints(const OdDbEntity* pEntity, OdGePoint3dArray& stretchPoints) const override;
  OdResult moveStretchPointsAt(OdDbEntity* pEntity, const OdIntArray& indices, const OdGeVector3d& offset) override;
  OdResult getOsnapPoints(const OdDbEntity* pEntity, OdDb::OsnapMode osnapMode, OdGsMarker gsSelectionMark,
                          const OdGePoint3d& pickPoint, const OdGePoint3d& lastPoint,
                          const OdGeMatrix3d& worldToEyeXform, OdGePoint3dArray& snapPoints) const override;
  OdResult getOsnapPoints(const OdDbEntity* pEntity, OdDb::OsnapMode osnapMode, OdGsMarker gsSelectionMark,
                          const OdGePoint3d& pickPoint, const OdGePoint3d& lastPoint,
                          const OdGeMatrix3d& worldToEyeXform, OdGePoint3dArray& snapPoints,
                          OdIntArray& geomIds) const override;
  OdResult getGripPointsAtSubentPath(const OdDbEntity* pEntity, const OdDbFullSubentPath& path,
                                     OdDbGripDataPtrArray& grips, double curViewUnitSize, int gripSize,
                                     const OdGeVector3d& curViewDir, OdUInt32 bitFlags) const override;
  OdResult moveGripPointsAtSubentPaths(OdDbEntity* pEntity, const OdDbFullSubentPathArray& paths,
                                       const OdDbVoidPtrArray& gripAppData, const OdGeVector3d& offset,
                                       OdUInt32 bitFlags) override;

  int getObjectCount() const override;
  // The target's snaps, asked with a helper entity in place of the real one.
  OdResult getOsnapPointsImpl(const OdDbEntity* pEntity, OdDb::OsnapMode osnapMode, long gsSelectionMark,
                              const OdGePoint3d& pickPoint, const OdGePoint3d& lastPoint,
                              const OdGeMatrix3d& worldToEyeXform, OdGePoint3dArray& snapPoints,
                              bool abortAllowed) const override;

  // The extension that serves this entity; not owned, may be null.
  virtual OdDbGripPointsPE* getTarget(const OdDbEntity* pEntity) const = 0;
};

// Stands for the real entity during one forwarded snap query: asked for an
// entity class it answers the innermost real entity, asked for a
// grip-points extension the target. Never in a database.
class HALDEMOR_EXPORT CWyOsnapHelperEntity : public OdDbEntity
{
  OD_RX_DECLARE_MEMBERS(CWyOsnapHelperEntity);

  CWyOsnapHelperEntity(OdDbGripPointsPE* pTarget, OdDbEntity* pEntity);
  ~CWyOsnapHelperEntity() override;

  OdRxObject* queryX(const OdRxClass* pClass) const override;

private:
  CWyOsnapHelperEntity() = default;

  OdDbGripPointsPE* m_pTarget = nullptr;
  OdDbEntity* m_pEntity = nullptr;
};
