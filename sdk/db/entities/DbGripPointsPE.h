// The protocol extension through which an entity class gives its entities
// grips, stretch points and object snaps. OdDbEntity::getOsnapPoints hands
// the snap query to the extension registered for the entity's class (or a
// parent class), else answers the entity's own snaps. Callers reach the
// virtuals by slot, so their order is fixed.
#pragma once
#include "SdkExport.h"
#include "db/entities/DbEntity.h"
#include "db/entities/DbGripData.h"
#include "db/ids/DbFullSubentPath.h"

class OdGeVector3d;
typedef OdArray<OdDbFullSubentPath> OdDbFullSubentPathArray;

class SDK_EXPORT OdDbGripPointsPE : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdDbGripPointsPE);

public:
  // The grip operations answer eNotSupported unless a class overrides
  // them.
  virtual OdResult getGripPoints(const OdDbEntity* pEntity, OdGePoint3dArray& gripPoints) const;
  virtual OdResult moveGripPointsAt(OdDbEntity* pEntity, const OdIntArray& indices, const OdGeVector3d& offset);
  virtual OdResult getGripPoints(const OdDbEntity* pEntity, OdDbGripDataPtrArray& grips, double curViewUnitSize,
                                 int gripSize, const OdGeVector3d& curViewDir, int bitFlags) const;
  virtual OdResult moveGripPointsAt(OdDbEntity* pEntity, const OdDbVoidPtrArray& gripAppData,
                                    const OdGeVector3d& offset, int bitFlags);
  virtual OdResult getStretchPoints(const OdDbEntity* pEntity, OdGePoint3dArray& stretchPoints) const;
  virtual OdResult moveStretchPointsAt(OdDbEntity* pEntity, const OdIntArray& indices, const OdGeVector3d& offset);
  // The entity's own snaps, appended in entity coordinates.
  virtual OdResult getOsnapPoints(const OdDbEntity* pEntity, OdDb::OsnapMode osnapMode, OdGsMarker gsSelectionMark,
                                  const OdGePoint3d& pickPoint, const OdGePoint3d& lastPoint,
                                  const OdGeMatrix3d& worldToEyeXform, OdGePoint3dArray& snapPoints) const;
  // The same with an id per point; this base gives every point the id 0.
  virtual OdResult getOsnapPoints(const OdDbEntity* pEntity, OdDb::OsnapMode osnapMode, OdGsMarker gsSelectionMark,
                                  const OdGePoint3d& pickPoint, const OdGePoint3d& lastPoint,
                                  const OdGeMatrix3d& worldToEyeXform, OdGePoint3dArray& snapPoints,
                                  OdIntArray& geomIds) const;
  virtual OdResult getGripPointsAtSubentPath(const OdDbEntity* pEntity, const OdDbFullSubentPath& path,
                                             OdDbGripDataPtrArray& grips, double curViewUnitSize, int gripSize,
                                             const OdGeVector3d& curViewDir, OdUInt32 bitFlags) const;
  virtual OdResult moveGripPointsAtSubentPaths(OdDbEntity* pEntity, const OdDbFullSubentPathArray& paths,
                                               const OdDbVoidPtrArray& gripAppData, const OdGeVector3d& offset,
                                               OdUInt32 bitFlags);

protected:
  OdDbGripPointsPE() = default;
};

typedef OdSmartPtr<OdDbGripPointsPE> OdDbGripPointsPEPtr;
