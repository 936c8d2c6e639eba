// Protocol extensions through which code outside the library plugs
// behaviour into entity classes: an entity's own intersection with another
// entity, and the objects an underlay reference shows. The library
// registers the classes and calls them; it implements neither.
#pragma once
#include <vector>

#include "HaldemorExport.h"
#include "db/entities/DbEntityIntersectionExtPE.h"
#include "db/entities/DbUnderlayReference.h"

class HALDEMOR_EXPORT CWyIntersectPE : public OdDbEntityIntersectionExtPE
{
  OD_RX_DECLARE_MEMBERS(CWyIntersectPE);

  // The extension of the entity's class called with request 0
  // (intersectWith) or the caller's (sIntersectWith) and markers 0; true
  // when it answers eOk. An entity whose class has none throws
  // OdError_NotThatKindOfClass.
  static bool intersectWith(const OdDbEntity* pEntity, const OdDbEntity* pOther, OdGePoint3dArray& points);
  static bool sIntersectWith(const OdDbEntity* pEntity, const OdDbEntity* pOther, OdDb::Intersect extension,
                             OdGePoint3dArray& points);
};

class HALDEMOR_EXPORT CWyUnderlayPE : public OdRxObject
{
  OD_RX_DECLARE_MEMBERS(CWyUnderlayPE);

  // The objects of the underlay's content near the point, within the
  // aperture; eOk when the vector holds them, 444 when the caller is to
  // stop. The caller places them with the underlay's transform.
  virtual OdResult content(OdSmartPtr<OdDbUnderlayReference> pUnderlay, const OdGePoint3d& point,
                           std::vector<OdRxObjectPtr>& objects, double aperture) const = 0;
  // Not called by the library.
  virtual OdResult contentExtents(OdSmartPtr<OdDbUnderlayReference> pUnderlay, OdGeExtents3d& extents) const = 0;
};
