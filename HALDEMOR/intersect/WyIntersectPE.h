// The protocol extension through which code outside the library plugs an
// entity's own intersection with another entity into its class. The
// library registers the class and calls it; it does not implement it.
#pragma once
#include "HaldemorExport.h"
#include "db/entities/DbEntityIntersectionExtPE.h"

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
