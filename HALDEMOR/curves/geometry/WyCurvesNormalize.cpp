/*
 * Shifts or scales entities to sit around the origin, and picks tolerances to match an entity's
 * size. Single objects are changed in place, while a list is cloned and the clones are changed.
 * Each path gives the caller a matrix, but in opposite directions: GetNormalizedEntity returns the
 * move that was made, normalizeEntities the way back. Apart from polylines, which are centred on
 * their vertices, sizes and centres come from boxOf, so an entity without a valid box is refused
 * or gets the default tolerance.
 */
#include "curves/geometry/WyCurvesNormalize.h"

#include <algorithm>
#include <cmath>

#include "db/objects/DbDictionary.h"
#include "db/entities/DbDimension.h"
#include "db/entities/DbEntity.h"
#include "db/entities/DbPolyline.h"
#include "db/entities/DbRegion.h"
#include "ext/GeExtExtents.h"
#include "ge/GeExtents2d.h"
#include "ge/GeExtents3d.h"
#include "ge/GePlane.h"

namespace WyCurvesHelper
{
namespace
{
const OdGeTol kDefaultTol(1e-10, 1e-10);
constexpr double kPointSize = 1e-10;

// The entity's box, when it has a valid one.
bool boxOf(const OdRxObject* pObject, OdGeExtents3d& box)
{
  // The kind is checked before the static cast; a null object or one that is no entity ends up as
  // a null pointer and gives false.
  const OdDbEntity* pEntity =
    pObject && pObject->isKindOf(OdDbEntity::desc()) ? static_cast<const OdDbEntity*>(pObject) : nullptr;
  return pEntity && pEntity->getGeomExtents(box) == eOk && box.isValidExtents();
}

OdGePoint3d centreOf(const OdGeExtents3d& box)
{
  return box.minPoint() + (box.maxPoint() - box.minPoint()) / 2.0;
}

// Only vertices count, so the bulge of an arc segment does not shift the centre. Without vertices
// the centre is the origin and the later shift is zero.
OdGePoint2d vertexCentre(const OdDbPolyline& polyline)
{
  OdGeExtents2d box;
  for (unsigned int i = 0; i < polyline.numVerts(); ++i)
  {
    OdGePoint2d point;
    polyline.getPointAt(i, point);
    box.addPoint(point);
  }
  if (!box.isValidExtents())
    return OdGePoint2d::kOrigin;
  return box.minPoint() + (box.maxPoint() - box.minPoint()) / 2.0;
}

OdGeMatrix3d movePolyline(OdDbPolyline& polyline)
{
  const OdGeVector3d normal = polyline.normal();
  // Built from the old elevation, so it has to come before setElevation clears it.
  OdGeMatrix3d move = OdGeMatrix3d::translation(-(normal * polyline.elevation()));
  polyline.setElevation(0.0);
  OdGePlane plane;
  OdDb::Planarity planarity = OdDb::kNonPlanar;
  // The elevation is already gone at this point, so the early return still reports that part of
  // the move.
  if (polyline.getPlane(plane, planarity) != eOk || planarity != OdDb::kPlanar)
    return move;
  const OdGePoint2d centre = vertexCentre(polyline);
  // The centre is in the polyline's plane coordinates and must be turned to world axes for the
  // matrix, while the vertices below are shifted in plane coordinates. With normal Z, elevation 5
  // and vertices spanning (2,2) to (6,4), the move is (-4,-3,-5).
  const OdGeVector3d shift = OdGeMatrix3d::planeToWorld(normal) * OdGeVector3d(-centre.x, -centre.y, 0.0);
  move = OdGeMatrix3d::translation(shift) * move;
  for (unsigned int i = 0; i < polyline.numVerts(); ++i)
  {
    OdGePoint2d point;
    polyline.getPointAt(i, point);
    polyline.setPointAt(i, point - centre.asVector());
  }
  return move;
}
} // namespace

bool GetNormalizedEntity(OdSmartPtr<OdDbObject> pObject, OdGeMatrix3d& move)
{
  move = OdGeMatrix3d::kIdentity;
  if (pObject.isNull())
    return false;
  if (pObject->isKindOf(OdDbPolyline::desc()))
  {
    move = movePolyline(static_cast<OdDbPolyline&>(*pObject));
    return true;
  }
  OdGeExtents3d box;
  if (!pObject->isKindOf(OdDbRegion::desc()) || !boxOf(pObject.get(), box))
    return false;
  move = OdGeMatrix3d::translation(-centreOf(box).asVector());
  static_cast<OdDbRegion&>(*pObject).transformBy(move);
  return true;
}

bool normalizeEntities(const OdArray<OdRxObjectPtr>& entities, OdArray<OdRxObjectPtr>& normalized,
                       OdGeMatrix3d& back)
{
  OdGeExtents3d all;
  // All boxes are gathered before anything is cloned, which is what keeps the output list
  // untouched on failure.
  for (const OdRxObjectPtr& pObject : entities)
  {
    OdGeExtents3d box;
    if (!boxOf(pObject.get(), box))
      return false;
    all.addExt(box);
  }
  const OdGeVector3d size = all.maxPoint() - all.minPoint();
  const double half = size[size.largestElement()] / 2.0;
  if (std::fabs(half) <= kPointSize)
    return false;
  // Applied right to left: centre first, then scale. A box from (0,0,0) to (10,4,0) has half 5 and
  // centre (5,2,0), so its far corner ends at (1,0.4,0).
  const OdGeMatrix3d forth =
    OdGeMatrix3d::scaling(1.0 / half) * OdGeMatrix3d::translation(-centreOf(all).asVector());
  for (const OdRxObjectPtr& pObject : entities)
  {
    OdRxObjectPtr pCopy = pObject->clone();
    // The cast relies on the first loop, where boxOf accepted only entities.
    static_cast<OdDbEntity&>(*pCopy).transformBy(forth);
    normalized.append(pCopy);
  }
  back = forth.inverse();
  return true;
}

OdGeTol GetNormalizedTolerance(OdSmartPtr<OdDbEntity> pEntity)
{
  OdGeExtents3d box;
  if (!boxOf(pEntity.get(), box))
    return kDefaultTol;
  return geNormalizeGeometricTolerance(kDefaultTol, box);
}

OdGeTol GetEffectiveTolerance(const OdGeTol& a, const OdGeTol& b)
{
  // Each tolerance is judged by the larger of its two values and returned whole, never mixed. With
  // 1e-6 and 1e-4 in a and 1e-5 twice in b, a is returned; a tie gives b.
  const double largestA = std::max(a.equalVector(), a.equalPoint());
  const double largestB = std::max(b.equalVector(), b.equalPoint());
  return largestA > largestB ? a : b;
}

bool IsDimensionAssociated(OdSmartPtr<OdDbEntity> pEntity)
{
  if (pEntity.isNull())
    return false;
  // The raw pointer outlives the temporary smart pointer because pEntity still holds the object.
  const OdDbDimension* pDimension = OdDbDimension::cast(pEntity.get()).get();
  if (pDimension && pDimension->isConstraintObject())
    return false;
  const OdDbObjectPtr pDictionary = pEntity->extensionDictionary().openObject(OdDb::kForRead);
  if (pDictionary.isNull() || !pDictionary->isKindOf(OdDbDictionary::desc()))
    return false;
  OdResult status = eOk;
  const OdDbObjectId association =
    static_cast<const OdDbDictionary&>(*pDictionary).getAt(OdString(L"ACAD_DIMASSOC"), &status);
  if (status != eOk || association.isNull())
    return false;
  const OdDbObjectIdArray reactors = pEntity->getPersistentReactors();
  return std::find(reactors.begin(), reactors.end(), association) != reactors.end();
}
} // namespace WyCurvesHelper
