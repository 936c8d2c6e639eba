#include "solids/WySolidsPick.h"

#include <memory>

#include "br/BrBrep.h"
#include "br/BrFace.h"
#include "ge/GeTol.h"
#include "ge/GeSurface.h"
#include "regions/curves/WyCurvesPoints.h"
#include "services/accessors/WySolidPicker.h"
#include "services/accessors/WySystemServices.h"
#include "solids/WyFacesBrep.h"
#include "solids/WyFacesPrivate.h"
#include "solids/WySolidsPrivate.h"
#include "solids/WyFacesQueries.h"

namespace WySolids
{
namespace
{
CWySolidPicker* picker()
{
  CWySystemServices* pServices = GetWySystemServices();
  return pServices ? pServices->GetSolidPickHelper() : nullptr;
}

// The first piece of the kind hit on the solid; false for no hit.
bool pickFirst(const OdSmartPtr<OdDb3dSolid>& solid, const OdGeVector3d& viewDirection, double aperture,
               const OdGePoint3d& pickPoint, OdDb::SubentType type, OdArray<OdDbSubentId>& ids,
               OdGePoint3d& hitPoint, OdDbFullSubentPath& path)
{
  CWySolidPicker* pPicker = picker();
  if (solid.isNull() || !pPicker || !isFinite(pickPoint) || !isFinite(viewDirection))
    return false;
  if (!pPicker->PickSubentities(solid, pickPoint, viewDirection, ids, aperture, hitPoint))
    return false;
  for (const OdDbSubentId& id : ids)
    if (id.type() == type)
    {
      path = OdDbFullSubentPath(solid->objectId(), id);
      return true;
    }
  return false;
}

// The host's pick among the candidates: the index hit and the first piece
// hit there; false when nothing is hit or the host names no piece.
bool pickClosest(const std::vector<OdSmartPtr<OdDbEntity>>& candidates, const OdGePoint3d& pickPoint,
                 const OdGeVector3d& viewDirection, double aperture, int& index, OdDbSubentId& first,
                 OdGePoint3d& hitPoint)
{
  CWySolidPicker* pPicker = picker();
  index = -1;
  if (!pPicker || candidates.empty() || !isFinite(pickPoint) || !isFinite(viewDirection))
    return false;
  OdArray<OdDbSubentId> ids;
  if (!pPicker->PickClosestEntity(candidates, pickPoint, viewDirection, aperture, index, ids, hitPoint))
    return false;
  if (index < 0 || static_cast<std::size_t>(index) >= candidates.size() || ids.isEmpty() ||
      candidates[index].isNull())
    return false;
  first = ids.first();
  return true;
}

// The normal of the face's surface at the point, outward.
bool surfaceNormalAt(const OdBrFace& face, const OdGePoint3d& point, OdGeVector3d& normal)
{
  const std::unique_ptr<OdGeSurface> pSurface(face.getSurface());
  if (!pSurface)
    return false;
  const OdGePoint2d param = pSurface->paramOf(point, OdGeContext::gTol);
  OdGeVector3dArray derivatives;
  pSurface->evalPoint(param, 2, derivatives, normal);
  if (!face.getOrientToSurface())
    normal = -normal;
  return !normal.isZeroLength();
}

// Both faces' surface normals at the middle of the edge.
bool curvedFacesSmooth(const OdSmartPtr<OdDb3dSolid>& solid, const OdDbFullSubentPath& edge,
                       const OdArray<OdDbFullSubentPath>& faces)
{
  OdBrBrep brep;
  solid->brep(brep);
  OdBrFace first, second;
  OdBrEdge theEdge;
  if (!WyFaces::getBrFace(brep, faces[0].subentId(), first) || !WyFaces::getBrFace(brep, faces[1].subentId(), second) ||
      !WyFaces::getBrEdge(brep, edge.subentId(), theEdge))
    return false;
  const std::unique_ptr<OdGeCurve3d> pCurve(theEdge.getCurve());
  OdGePoint3d middle;
  OdGeVector3d n1, n2;
  return pCurve && WyCurves::getMidpoint(*pCurve, middle) && surfaceNormalAt(first, middle, n1) &&
         surfaceNormalAt(second, middle, n2) && n1.isCodirectionalTo(n2, OdGeContext::gTol);
}
} // namespace

bool pickEdge(OdSmartPtr<OdDb3dSolid> solid, const OdGeVector3d& viewDirection, double aperture,
              OdGePoint3d pickPoint, OdArray<OdDbSubentId>& ids, OdDbFullSubentPath& path)
{
  OdGePoint3d hitPoint;
  return pickFirst(solid, viewDirection, aperture, pickPoint, OdDb::kEdgeSubentType, ids, hitPoint, path);
}

bool pickFace(OdSmartPtr<OdDb3dSolid> solid, const OdGeVector3d& viewDirection, double aperture,
              OdGePoint3d pickPoint, OdDbFullSubentPath& path)
{
  OdArray<OdDbSubentId> ids;
  OdGePoint3d hitPoint;
  return pickFirst(solid, viewDirection, aperture, pickPoint, OdDb::kFaceSubentType, ids, hitPoint, path);
}

bool pickPoint(OdSmartPtr<OdDb3dSolid> solid, const OdGeVector3d& viewDirection, double aperture,
               OdGePoint3d pickPoint, OdGePoint3d& hitPoint, OdDbFullSubentPath& path)
{
  OdArray<OdDbSubentId> ids;
  return pickFirst(solid, viewDirection, aperture, pickPoint, OdDb::kFaceSubentType, ids, hitPoint, path);
}

int findClosestSolidPickedPoint(const std::vector<OdSmartPtr<OdDbEntity>>& candidates, const OdGePoint3d& pickPoint,
                                const OdGeVector3d& viewDirection, double aperture, OdDbFullSubentPath& path,
                                OdGePoint3d& hitPoint)
{
  int index = -1;
  OdDbSubentId first;
  if (!pickClosest(candidates, pickPoint, viewDirection, aperture, index, first, hitPoint))
    return -1;
  path = OdDbFullSubentPath(candidates[index]->objectId(), first);
  return index;
}

int findClosestSolidFlatFace(std::vector<OdSmartPtr<OdDbEntity>>& candidates, const OdGePoint3d& pickPoint,
                             const OdGeVector3d& viewDirection, double aperture, OdDbFullSubentPath& path,
                             OdGePoint3d& hitPoint)
{
  // The host picks among those still in the running; at[i] is the place
  // of running[i] in the caller's list.
  std::vector<OdSmartPtr<OdDbEntity>> running = candidates;
  std::vector<std::size_t> at(candidates.size());
  for (std::size_t i = 0; i < at.size(); ++i)
    at[i] = i;
  while (!running.empty())
  {
    int index = -1;
    OdDbSubentId first;
    if (!pickClosest(running, pickPoint, viewDirection, aperture, index, first, hitPoint))
      return -1;
    const std::size_t place = at[index];
    if (first.type() == OdDb::kFaceSubentType && WyFaces::isPlanar(running[index], first))
    {
      path = OdDbFullSubentPath(running[index]->objectId(), first);
      return static_cast<int>(place);
    }
    if (first.type() == OdDb::kFaceSubentType)
    {
      candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(place));
      for (std::size_t& later : at)
        if (later > place)
          --later;
    }
    running.erase(running.begin() + index);
    at.erase(at.begin() + index);
  }
  return -1;
}

bool isSmoothEdge(OdSmartPtr<OdDb3dSolid> solid, OdDbFullSubentPath& edge)
{
  if (solid.isNull())
    return false;
  OdArray<OdDbFullSubentPath> faces;
  WyFaces::GetNeighborFacesToEdge(edge, faces);
  if (faces.size() != 2)
    return false;
  if (WyFaces::isPlanar(OdSmartPtr<OdDbEntity>(solid), faces[0].subentId()) &&
      WyFaces::isPlanar(OdSmartPtr<OdDbEntity>(solid), faces[1].subentId()))
  {
    OdGeVector3d n1, n2;
    return WyFaces::getNormal(solid, faces[0].subentId(), n1) && WyFaces::getNormal(solid, faces[1].subentId(), n2) &&
           n1.isCodirectionalTo(n2, OdGeContext::gTol);
  }
  return curvedFacesSmooth(solid, edge, faces);
}
} // namespace WySolids
