// CWySolidPicker: the application's hit test for 3D entities, reached through
// the system services. The library neither stores nor frees it.
#pragma once
#include <vector>

#include "HaldemorExport.h"
#include "db/entities/DbEntity.h"
#include "db/ids/DbFullSubentPath.h"
#include "db/ids/DbSubentId.h"
#include "ge/GePoint3d.h"
#include "ge/GeVector3d.h"
#include "root/OdArray.h"

class HALDEMOR_EXPORT CWySolidPicker
{
public:
  virtual ~CWySolidPicker();
  // True when the entity is hit: ids gets the faces (1) and edges (2) hit
  // in the application's order of preference, hitPoint the point hit.
  virtual bool PickSubentities(OdSmartPtr<OdDbEntity> entity, const OdGePoint3d& pickPoint,
                               const OdGeVector3d& viewDirection, OdArray<OdDbSubentId>& ids, double aperture,
                               OdGePoint3d& hitPoint) = 0;
  // True when some candidate is hit: index names the closest, ids the
  // pieces hit on it (the first counts), hitPoint the point hit.
  virtual bool PickClosestEntity(std::vector<OdSmartPtr<OdDbEntity>> candidates, const OdGePoint3d& pickPoint,
                                 const OdGeVector3d& viewDirection, double aperture, int& index,
                                 OdArray<OdDbSubentId>& ids, OdGePoint3d& hitPoint) = 0;
  // The face's surface at the point and two tangent directions there whose
  // cross product, first times second, points along the face normal.
  virtual bool GetFaceDerivatives(const OdGePoint3d& point, OdSmartPtr<OdDbEntity> entity,
                                  const OdDbFullSubentPath& face, OdGePoint3d& surfacePoint,
                                  OdGeVector3d& firstDirection, OdGeVector3d& secondDirection) = 0;
};
