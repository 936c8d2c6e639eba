// The protocol extension through which an entity class can supply its own
// meetings with other entities. The SDK implements none and does not
// consult it itself; code that registers one on a class calls it.
#pragma once
#include "SdkExport.h"
#include "db/entities/DbEntity.h"

class SDK_EXPORT OdDbEntityIntersectionExtPE : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdDbEntityIntersectionExtPE);

public:
  // The meetings of pThisEnt with pEnt, in the form of
  // OdDbEntity::intersectWith.
  virtual OdResult intersectWith(const OdDbEntity* pThisEnt, const OdDbEntity* pEnt, OdDb::Intersect intType,
                                 OdGePoint3dArray& points, OdGsMarker thisGsMarker,
                                 OdGsMarker otherGsMarker) const = 0;
  // The same seen along the plane's normal.
  virtual OdResult intersectWith(const OdDbEntity* pThisEnt, const OdDbEntity* pEnt, OdDb::Intersect intType,
                                 const OdGePlane& projPlane, OdGePoint3dArray& points, OdGsMarker thisGsMarker,
                                 OdGsMarker otherGsMarker) const = 0;
  // The meetings of the entities' boxes, in both forms.
  virtual OdResult boundingBoxIntersectWith(const OdDbEntity* pThisEnt, const OdDbEntity* pEnt,
                                            OdDb::Intersect intType, OdGePoint3dArray& points,
                                            OdGsMarker thisGsMarker, OdGsMarker otherGsMarker) const = 0;
  virtual OdResult boundingBoxIntersectWith(const OdDbEntity* pThisEnt, const OdDbEntity* pEnt,
                                            OdDb::Intersect intType, const OdGePlane& projPlane,
                                            OdGePoint3dArray& points, OdGsMarker thisGsMarker,
                                            OdGsMarker otherGsMarker) const = 0;
};

typedef OdSmartPtr<OdDbEntityIntersectionExtPE> OdDbEntityIntersectionExtPEPtr;
