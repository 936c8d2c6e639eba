/*
 * Answers questions about a single face: its kind of surface, its plane, normal and box, and the
 * region it bounds. For pieces of solids and surfaces the modeler extension does the work, and a
 * null entity or a missing extension leads to the fallback answer; an OdDbFace is judged by its
 * own plane and corners instead. The kind tests share one dispatcher that picks the solid or the
 * surface variant, and the normal, point and plane queries share one modeler call. Normals, planes
 * and boxes are preset before the modeler is asked.
 */
#include "solids/WyFacesQueries.h"

#include "db/entities/DbLine.h"
#include "ge/GeTol.h"
#include "services/accessors/WySolidPicker.h"
#include "services/accessors/WySystemServices.h"
#include "regions/WyRegion.h"
#include "solids/WyBBox.h"
#include "solids/WyFacesPrivate.h"
#include "solids/WySolidsPrivate.h"

namespace WyFaces
{
namespace
{
using SolidTest = bool (CWyOstrelModelerExtension::*)(OdSmartPtr<OdDbEntity>, const OdDbSubentId&);

// The solid's or the surface's answer; false for other entities.
bool faceKindTest(const OdSmartPtr<OdDbEntity>& entity, const OdDbSubentId& face, SolidTest ofSolid,
                  SolidTest ofSurface)
{
  // The null test comes first because the dispatch below dereferences the entity. A null entity
  // and a missing extension end in the same early return.
  CWyOstrelModelerExtension* pExtension = entity.isNull() ? nullptr : GetWyOstrelModelerExtension();
  if (!pExtension)
    return false;
  // Both member pointers have the same type, so the compiler cannot catch a swapped pair: each
  // caller must pass the solid's test first and the surface's second.
  if (entity->isKindOf(OdDb3dSolid::desc()))
    return (pExtension->*ofSolid)(entity, face);
  if (entity->isKindOf(OdDbSurface::desc()))
    return (pExtension->*ofSurface)(entity, face);
  return false;
}

// The face must not be null; the callers rule that out by short circuit before they call.
OdDb::Planarity planarityOf(const OdSmartPtr<OdDbFace>& face)
{
  OdGePlane plane;
  // Preset, so that a getPlane which fails without writing the value reads as not planar.
  OdDb::Planarity planarity = OdDb::kNonPlanar;
  face->getPlane(plane, planarity);
  return planarity;
}

// The modeler's point and normal of the face of any entity it knows.
bool pointAndNormal(const OdSmartPtr<OdDbEntity>& entity, const OdDbSubentId& face, OdGePoint3d& point,
                    OdGeVector3d& normal)
{
  // Without an entity or an extension, point and normal stay as the caller set them, which is what
  // keeps the callers' presets alive.
  CWyOstrelModelerExtension* pExtension = entity.isNull() ? nullptr : GetWyOstrelModelerExtension();
  // The modeler call also reports a kind; it is needed for the call and goes no further.
  int kind = 0;
  return pExtension && pExtension->GetFacePointAndNormal(entity, face, kind, point, normal);
}

// The normal from the application's surface derivatives at the point.
bool derivativeNormal(const OdSmartPtr<OdDb3dSolid>& solid, const OdDbSubentId& face, const OdGePoint3d& point,
                      OdGeVector3d& normal)
{
  CWySystemServices* pServices = GetWySystemServices();
  CWySolidPicker* pPicker = pServices ? pServices->GetSolidPickHelper() : nullptr;
  // A NaN or infinite point is turned away before it reaches the picker.
  if (!pPicker || !WySolids::isFinite(point))
    return false;
  OdGePoint3d surfacePoint;
  OdGeVector3d first = OdGeVector3d::kXAxis, second = OdGeVector3d::kYAxis;
  if (!pPicker->GetFaceDerivatives(point, solid, pathOf(solid, face), surfacePoint, first, second))
    return false;
  // A failed or degenerate evaluation must not pass for a normal.
  if (first.isZeroLength() || second.isZeroLength())
    return false;
  // Both derivatives are brought to unit length first, so the length of the cross product is the
  // sine of the angle between them and the tolerance judges the angle alone. Perpendicular
  // derivatives of length 0.001 give 1 here; unscaled they would give 0.000001 and could be taken
  // for parallel.
  const OdGeVector3d cross = first.normal().crossProduct(second.normal());
  if (cross.isZeroLength(OdGeContext::gTol))
    return false;
  // The side the normal points to follows from the order first, second; swapping them would flip
  // it.
  normal = cross.normal();
  return true;
}
// The first region the contour's curves bound; null for none.
OdSmartPtr<OdDbRegion> firstRegion(const WyContour& contour)
{
  OdRxObjectPtrArray curves, regions;
  for (const OdSmartPtr<OdDbCurve>& pCurve : contour.curves)
    curves.append(pCurve);
  if (curves.isEmpty())
    return OdSmartPtr<OdDbRegion>();
  // The output array decides, not the return code: no region means null, and of several regions
  // only the first is used.
  OdDbRegion::createFromCurves(curves, regions);
  return regions.isEmpty() ? OdSmartPtr<OdDbRegion>() : OdDbRegion::cast(regions[0]);
}
} // namespace

OdSmartPtr<OdDbRegion> face2region(OdSmartPtr<OdDb3dSolid> solid, const OdDbSubentId& face)
{
  CWyOstrelModelerExtension* pModeler = GetWyOstrelModelerExtension();
  if (solid.isNull() || !pModeler)
    return OdSmartPtr<OdDbRegion>();
  WyRegion loops;
  // The outcome of the call is read from the loops: when no outer curves were filled in,
  // firstRegion gives null and the function ends there.
  pModeler->FaceToRegion(solid, face, loops);
  OdSmartPtr<OdDbRegion> pRegion = firstRegion(loops.outer);
  if (pRegion.isNull())
    return pRegion;
  // The outer region has to exist before the holes, as each hole is taken out of it. A 10 by 10
  // outline with a 2 by 2 hole ends with an area of 96. A hole whose curves bound no region is
  // skipped.
  for (const WyContour& hole : loops.holes)
  {
    const OdSmartPtr<OdDbRegion> pHole = firstRegion(hole);
    // The regions are new: the hole is cut from the outer one in place.
    if (!pHole.isNull())
      pRegion->booleanOper(OdDb::kBoolSubtract, pHole.get());
  }
  return pRegion;
}

OdSmartPtr<OdDbRegion> face2region(OdSmartPtr<OdDbFace> face)
{
  if (face.isNull())
    return OdSmartPtr<OdDbRegion>();
  OdGePoint3d corners[4];
  for (OdUInt16 i = 0; i < 4; ++i)
    face->getVertexAt(i, corners[i]);
  OdRxObjectPtrArray lines;
  for (int i = 0; i < 4; ++i)
  {
    const OdGePoint3d& from = corners[i];
    // The modulo closes the ring: the edge from corner 3 runs back to corner 0.
    const OdGePoint3d& to = corners[(i + 1) % 4];
    // A three-sided face repeats a corner, and its zero-length edge must not become a line:
    // corners A, B, C, C give the lines AB, BC and CA.
    if (from.isEqualTo(to, OdGeContext::gTol))
      continue;
    const OdDbLinePtr pLine = OdDbLine::createObject();
    pLine->setStartPoint(from);
    pLine->setEndPoint(to);
    lines.append(pLine);
  }
  OdRxObjectPtrArray regions;
  OdDbRegion::createFromCurves(lines, regions);
  return regions.isEmpty() ? OdSmartPtr<OdDbRegion>() : OdDbRegion::cast(regions[0]);
}

OdSmartPtr<OdDbRegion> face2region(OdSmartPtr<OdDbSurface>, const OdDbSubentId&)
{
  return OdSmartPtr<OdDbRegion>();
}

bool isPlanar(OdSmartPtr<OdDbFace> face)
{
  // Comparing with kNonPlanar lets kLinear through, the case of a face collapsed to a line;
  // insideUcsPlane compares with kPlanar and rejects it.
  return face.isNull() || planarityOf(face) != OdDb::kNonPlanar;
}

bool insideUcsPlane(OdSmartPtr<OdDbFace> face)
{
  return face.isNull() || planarityOf(face) == OdDb::kPlanar;
}

int getFaceType(OdSmartPtr<OdDbEntity> entity, FACE* pFace)
{
  CWyOstrelModelerExtension* pExtension = entity.isNull() ? nullptr : GetWyOstrelModelerExtension();
  // The modeler's own number is never returned as such: it is translated first, and a kind outside
  // 1 to 7 gives the same -1 as a missing entity or extension.
  return pExtension ? faceTypeOfKind(pExtension->GetFaceTypeOfFace(entity, pFace)) : -1;
}

bool isPlanar(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face)
{
  return faceKindTest(entity, face, &CWyOstrelModelerExtension::IsPlanarSolidFace,
                      &CWyOstrelModelerExtension::IsPlanarSurfaceFace);
}

bool isCylindersurface(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face)
{
  return faceKindTest(entity, face, &CWyOstrelModelerExtension::IsCylinderSolidFace,
                      &CWyOstrelModelerExtension::IsCylinderSurfaceFace);
}

bool isConesurface(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face)
{
  return faceKindTest(entity, face, &CWyOstrelModelerExtension::IsConeSolidFace,
                      &CWyOstrelModelerExtension::IsConeSurfaceFace);
}

bool isSplinesurface(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face)
{
  return faceKindTest(entity, face, &CWyOstrelModelerExtension::IsSplineSolidFace,
                      &CWyOstrelModelerExtension::IsSplineSurfaceFace);
}

bool isTorussurface(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face)
{
  return faceKindTest(entity, face, &CWyOstrelModelerExtension::IsTorusSolidFace,
                      &CWyOstrelModelerExtension::IsTorusSurfaceFace);
}

bool isSpheresurface(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face)
{
  return faceKindTest(entity, face, &CWyOstrelModelerExtension::IsSphereSolidFace,
                      &CWyOstrelModelerExtension::IsSphereSurfaceFace);
}

bool isAnalyticsurface(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face)
{
  return faceKindTest(entity, face, &CWyOstrelModelerExtension::IsAnalyticSolidFace,
                      &CWyOstrelModelerExtension::IsAnalyticSurfaceFace);
}

void setColor(OdSmartPtr<OdDb3dSolid> solid, const OdDbSubentId& face, OdCmColor& color)
{
  if (!solid.isNull())
    solid->setSubentColor(face, color);
}

bool getNormal(OdSmartPtr<OdDb3dSolid> solid, const OdDbSubentId& face, OdGeVector3d& normal)
{
  normal = OdGeVector3d::kZAxis;
  // Only there because the shared modeler call delivers a point along with the normal.
  OdGePoint3d point;
  return pointAndNormal(solid, face, point, normal);
}

bool isPlanarFaceVisible(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face, const OdGeVector3d& viewDirection,
                         double tol)
{
  // A curved face has no single normal to test. A null entity or a missing modeler also ends here
  // with true, because isPlanar is false for them.
  if (!isPlanar(entity, face))
    return true;
  // Asked through the entity, so that a planar face of a surface answers too.
  OdGeVector3d normal = OdGeVector3d::kZAxis;
  OdGePoint3d point;
  pointAndNormal(entity, face, point, normal);
  // With tol 0.01, a normal of (0, 0, 1) seen along (0, 0, -1) gives -1 and is visible, while a
  // face seen edge-on gives 0 and is not. The view direction is not normalised, so tol is measured
  // against its length.
  return normal.dotProduct(viewDirection) <= -tol;
}

bool getNormalInPoint(OdSmartPtr<OdDb3dSolid> solid, const OdDbSubentId& face, const OdGePoint3d& point,
                      OdGeVector3d& normal)
{
  normal = OdGeVector3d::kZAxis;
  // The modeler is checked here as well, because without it isPlanar would answer false and send a
  // planar face down the derivative path.
  if (solid.isNull() || !GetWyOstrelModelerExtension())
    return false;
  if (isPlanar(OdSmartPtr<OdDbEntity>(solid), face))
  {
    // A planar face has the same normal everywhere, so the caller's point is not needed and the
    // modeler supplies its own.
    OdGePoint3d facePoint;
    return pointAndNormal(solid, face, facePoint, normal);
  }
  return face.type() == OdDb::kFaceSubentType && derivativeNormal(solid, face, point, normal);
}

void getBBox(OdSmartPtr<OdDb3dSolid> solid, const OdDbSubentId& piece, OdGeExtents3d& box)
{
  // The minimum lies above the maximum on each axis, so the preset is itself an invalid box and
  // callers can tell with isValidExtents that nothing was found.
  box = OdGeExtents3d(OdGePoint3d(0, 0, 0), OdGePoint3d(-1, -1, -1));
  CWyOstrelModelerExtension* pExtension = solid.isNull() ? nullptr : GetWyOstrelModelerExtension();
  if (!pExtension)
    return;
  if (piece.type() == OdDb::kEdgeSubentType || piece.type() == OdDb::kFaceSubentType)
  {
    // The modeler adds to the box it is given: start it empty.
    OdGeExtents3d found;
    if (piece.type() == OdDb::kEdgeSubentType)
      pExtension->GetEdgeExtents(solid, piece, found);
    else
      pExtension->GetFaceExtents(solid, piece, found);
    if (found.isValidExtents())
      box = found;
  }
}

bool getPointNNormal(OdSmartPtr<OdDb3dSolid> solid, const OdDbSubentId& face, OdGePoint3d& point,
                     OdGeVector3d& normal)
{
  normal = OdGeVector3d::kZAxis;
  // The modeler writes into a copy, so a call that fails halfway cannot disturb the caller's
  // point.
  OdGePoint3d found = point;
  if (!pointAndNormal(solid, face, found, normal))
    return false;
  point = found;
  return true;
}

bool getPlane(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face, OdGePlane& plane)
{
  plane = OdGePlane::kXYPlane;
  OdGePoint3d point;
  OdGeVector3d normal;
  // A zero normal defines no plane, so it counts as a failure even when the modeler reported
  // success, and plane keeps the XY preset.
  if (!pointAndNormal(entity, face, point, normal) || normal.isZeroLength())
    return false;
  plane.set(point, normal);
  return true;
}
} // namespace WyFaces
