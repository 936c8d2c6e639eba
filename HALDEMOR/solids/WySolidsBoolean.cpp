/*
 * Runs Booleans on clones of two solids, and tests whether a flat curve or region lies on a planar
 * face of a solid. The three Booleans differ only in the operation they hand to one helper. The
 * containment test turns each face into a region, passes over those outside the object's plane,
 * leaves the rest to the region nesting functions and stops at the first hit.
 */
#include "solids/WySolidsBoolean.h"

#include "db/entities/DbCurve.h"
#include "db/entities/DbRegion.h"
#include "db/ids/DbFullSubentPath.h"
#include "ext/WyModelerExtension.h"
#include "ge/GePlane.h"
#include "regions/nesting/WyRegionsNesting.h"
#include "solids/WyFacesQueries.h"
#include "solids/WySolidsPrivate.h"

namespace WySolids
{
namespace
{
// The Boolean on copies of both operands, so that neither changes (an
// abort inside the modeler included).
OdSmartPtr<OdDb3dSolid> combined(const OdSmartPtr<OdDb3dSolid>& a, const OdSmartPtr<OdDb3dSolid>& b,
                                 OdDb::BoolOperType operation, OdResult& result)
{
  result = eOk;
  if (a.isNull() || b.isNull())
  {
    result = kUnsuitableInput;
    return OdSmartPtr<OdDb3dSolid>();
  }
  const OdSmartPtr<OdDb3dSolid> pResult = OdDb3dSolid::cast(a->clone());
  const OdSmartPtr<OdDb3dSolid> pOther = OdDb3dSolid::cast(b->clone());
  // The operation works in place: the clone of a becomes the result, so for a subtraction the
  // order of the operands matters.
  result = pResult->booleanOper(operation, pOther);
  return pResult;
}

// The entity's plane; false when it is not planar.
bool planeOf(const OdDbEntity& entity, OdGePlane& plane)
{
  OdDb::Planarity planarity = OdDb::kNonPlanar;
  entity.getPlane(plane, planarity);
  return planarity != OdDb::kNonPlanar;
}

// Whether the face region lies in the plane, whichever way its normal
// points.
bool inPlane(const OdDbRegion& faceRegion, const OdGePlane& plane)
{
  OdGePlane facePlane;
  if (!planeOf(faceRegion, facePlane) || !plane.isParallelTo(facePlane, OdGeContext::gTol))
    return false;
  // reverseNormal turns the local facePlane itself round, so the unreversed test has to come
  // first; the other way about, both tests would see the reversed plane.
  return plane.isCoplanarTo(facePlane, OdGeContext::gTol) ||
         plane.isCoplanarTo(facePlane.reverseNormal(), OdGeContext::gTol);
}
} // namespace

OdSmartPtr<OdDb3dSolid> subtractSolids(OdSmartPtr<OdDb3dSolid> a, OdSmartPtr<OdDb3dSolid> b, OdResult& result)
{
  return combined(a, b, OdDb::kBoolSubtract, result);
}

OdSmartPtr<OdDb3dSolid> uniteSolids(OdSmartPtr<OdDb3dSolid> a, OdSmartPtr<OdDb3dSolid> b, OdResult& result)
{
  return combined(a, b, OdDb::kBoolUnite, result);
}

OdSmartPtr<OdDb3dSolid> intersectSolids(OdSmartPtr<OdDb3dSolid> a, OdSmartPtr<OdDb3dSolid> b, OdResult& result)
{
  return combined(a, b, OdDb::kBoolIntersect, result);
}

bool planarcurveOnSolid(OdRxObjectPtr object, OdSmartPtr<OdDb3dSolid> solid, double tol)
{
  if (object.isNull() || solid.isNull())
    return false;
  const OdDbRegionPtr pRegion = OdDbRegion::cast(object);
  const OdDbCurvePtr pCurve = pRegion.isNull() ? OdDbCurve::cast(object) : OdDbCurvePtr();
  // An object that is neither region nor curve leaves this pointer null and is rejected below,
  // before its plane is asked for.
  const OdDbEntity* pEntity = pRegion.isNull() ? static_cast<const OdDbEntity*>(pCurve.get()) : pRegion.get();
  OdGePlane plane;
  const CWyModelerExtension* pExtension = GetWyModelerExtension();
  if (!pEntity || !planeOf(*pEntity, plane) || !pExtension)
    return false;
  OdArray<OdDbFullSubentPath> faces;
  pExtension->GetSubentPaths(solid, OdDb::kFaceSubentType, faces);
  for (const OdDbFullSubentPath& face : faces)
  {
    const OdDbRegionPtr pFaceRegion = WyFaces::face2region(solid, face.subentId());
    // A face that yields no region is passed over and does not end the search, as a later face may
    // still hold the object.
    if (pFaceRegion.isNull() || !inPlane(*pFaceRegion, plane))
      continue;
    if (pRegion.isNull() ? WyRegions::curveInsideRegion(pFaceRegion, pCurve, tol)
                         : WyRegions::regionInsideRegion(pFaceRegion, pRegion, tol))
      return true;
  }
  return false;
}
} // namespace WySolids
