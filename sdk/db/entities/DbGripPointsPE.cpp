/*
 * Gives the default behaviour of the grip extension. The grip and stretch calls answer
 * eNotSupported without reading or changing their arguments, so a derived class overrides just
 * those it can serve. The snap queries do work here: the plain one asks the entity for its own
 * snaps, and the one with ids calls the plain one and then fills in the ids.
 */
#include "db/entities/DbGripPointsPE.h"

OD_RX_DEFINE_BUILTIN_MEMBERS(OdDbGripPointsPE, OdRxObject)

OdResult OdDbGripPointsPE::getGripPoints(const OdDbEntity*, OdGePoint3dArray&) const
{
  return eNotSupported;
}

OdResult OdDbGripPointsPE::moveGripPointsAt(OdDbEntity*, const OdIntArray&, const OdGeVector3d&)
{
  return eNotSupported;
}

OdResult OdDbGripPointsPE::getGripPoints(const OdDbEntity*, OdDbGripDataPtrArray&, double, int, const OdGeVector3d&,
                                         int) const
{
  return eNotSupported;
}

OdResult OdDbGripPointsPE::moveGripPointsAt(OdDbEntity*, const OdDbVoidPtrArray&, const OdGeVector3d&, int)
{
  return eNotSupported;
}

OdResult OdDbGripPointsPE::getStretchPoints(const OdDbEntity*, OdGePoint3dArray&) const
{
  return eNotSupported;
}

OdResult OdDbGripPointsPE::moveStretchPointsAt(OdDbEntity*, const OdIntArray&, const OdGeVector3d&)
{
  return eNotSupported;
}

OdResult OdDbGripPointsPE::getOsnapPoints(const OdDbEntity* pEntity, OdDb::OsnapMode osnapMode,
                                          OdGsMarker gsSelectionMark, const OdGePoint3d& pickPoint,
                                          const OdGePoint3d& lastPoint, const OdGeMatrix3d& worldToEyeXform,
                                          OdGePoint3dArray& snapPoints) const
{
  if (!pEntity)
    return eInvalidInput;
  // Calls the entity's sub method and not getOsnapPoints, which would hand the query back to this
  // extension and recurse without end.
  return pEntity->subGetOsnapPoints(osnapMode, gsSelectionMark, pickPoint, lastPoint, worldToEyeXform, snapPoints);
}

OdResult OdDbGripPointsPE::getOsnapPoints(const OdDbEntity* pEntity, OdDb::OsnapMode osnapMode,
                                          OdGsMarker gsSelectionMark, const OdGePoint3d& pickPoint,
                                          const OdGePoint3d& lastPoint, const OdGeMatrix3d& worldToEyeXform,
                                          OdGePoint3dArray& snapPoints, OdIntArray& geomIds) const
{
  const unsigned int before = snapPoints.size();
  // A virtual call, so a class that overrides only the query without ids has its points used here
  // too.
  const OdResult result =
    getOsnapPoints(pEntity, osnapMode, gsSelectionMark, pickPoint, lastPoint, worldToEyeXform, snapPoints);
  // Pads the ids to the full number of points, but only if this call added points. With 2 points
  // and 2 ids on entry and 3 new points, three zeros are appended, giving 5 of each.
  while (geomIds.size() < snapPoints.size() && snapPoints.size() > before)
    geomIds.append(0);
  return result;
}

OdResult OdDbGripPointsPE::getGripPointsAtSubentPath(const OdDbEntity*, const OdDbFullSubentPath&,
                                                     OdDbGripDataPtrArray&, double, int, const OdGeVector3d&,
                                                     OdUInt32) const
{
  return eNotSupported;
}

OdResult OdDbGripPointsPE::moveGripPointsAtSubentPaths(OdDbEntity*, const OdDbFullSubentPathArray&,
                                                       const OdDbVoidPtrArray&, const OdGeVector3d&, OdUInt32)
{
  return eNotSupported;
}
