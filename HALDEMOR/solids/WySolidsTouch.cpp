#include "solids/WySolidsTouch.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "db/ids/DbFullSubentPath.h"
#include "ext/WyModelerExtension.h"
#include "ge/GeTol.h"
#include "ge/GePlane.h"
#include "services/modules/WyOstrelModelerExtension.h"
#include "regions/curves/WyCurvesSplit.h"
#include "solids/WyFacesQueries.h"
#include "solids/WySolidsPrivate.h"

namespace WySolids
{
namespace
{
// Whether the boxes meet, each side widened by t.
bool boxesMeet(const OdGeExtents3d& a, const OdGeExtents3d& b, double t)
{
  const OdGePoint3d& aMin = a.minPoint();
  const OdGePoint3d& aMax = a.maxPoint();
  const OdGePoint3d& bMin = b.minPoint();
  const OdGePoint3d& bMax = b.maxPoint();
  return aMin.x - t <= bMax.x && aMax.x + t >= bMin.x && aMin.y - t <= bMax.y && aMax.y + t >= bMin.y &&
         aMin.z - t <= bMax.z && aMax.z + t >= bMin.z;
}

// The boxes are screened with the caller's tolerance, never less than the
// global one, so that a gap the distance test accepts is not screened out.
double screenTolerance(double tol)
{
  return std::max(std::fabs(tol), OdGeContext::gTol.equalPoint());
}

OdGeExtents3d entityBox(CWyOstrelModelerExtension& modeler, const OdSmartPtr<OdDbEntity>& entity)
{
  OdGeExtents3d box;
  modeler.GetEntityExtents(entity, box);
  return box;
}

// The face ids of the solid, in listing order.
std::vector<OdDbSubentId> facesOf(const CWyModelerExtension& lister, const OdSmartPtr<OdDb3dSolid>& solid)
{
  OdArray<OdDbFullSubentPath> paths;
  lister.GetSubentPaths(solid, OdDb::kFaceSubentType, paths);
  std::vector<OdDbSubentId> ids;
  ids.reserve(paths.size());
  for (const OdDbFullSubentPath& path : paths)
    ids.push_back(path.subentId());
  return ids;
}

// Whether the planar face g of the solid lies in the plane within tol; with
// bothWays the normal may point either way, else it must be opposite.
bool liesInPlane(const OdSmartPtr<OdDb3dSolid>& solid, const OdDbSubentId& g, const OdGePoint3d& p,
                 const OdGeVector3d& n, double tol, bool bothWays)
{
  if (!WyFaces::isPlanar(OdSmartPtr<OdDbEntity>(solid), g))
    return false;
  OdGePoint3d q;
  OdGeVector3d m;
  WyFaces::getPointNNormal(solid, g, q, m);
  const OdGeTol within(tol, tol);
  if (!n.isEqualTo(-m, within) && !(bothWays && n.isEqualTo(m, within)))
    return false;
  const double d = n.dotProduct(q - p);
  return -tol <= d && d <= tol;
}

// A contour of one closed circle, ellipse or spline becomes its halves.
void splitClosedCircleEllipseSpline(WyContour& contour, double tol)
{
  if (contour.curves.size() != 1)
    return;
  WyContour halves;
  WyCurves::splitClosedCircleEllipseSpline(contour.curves[0], halves, tol);
  if (halves.curves.size() != 2)
    return;
  contour.curves = halves.curves;
  contour.flag = false;
}

void handOut(std::vector<OdDbCurve*>& made, std::vector<OdSmartPtr<OdDbCurve>>& curves)
{
  for (OdDbCurve* pCurve : made)
    curves.push_back(OdSmartPtr<OdDbCurve>(pCurve, kOdRxObjAttach));
}
} // namespace

int solidsAreinTouch(OdSmartPtr<OdDb3dSolid> solid, const OdDbSubentId& face, const OdGePoint3d& facePoint,
                     const OdGeVector3d& faceNormal, const OdGeExtents3d& faceBox, OdSmartPtr<OdDb3dSolid> other,
                     double tol, FacesTouching* pRecord)
{
  if (other.isNull())
    return 4;
  if (!pRecord)
    return 3;
  pRecord->m_pSolid = solid;
  pRecord->m_faceId = face;
  pRecord->m_pOtherSolid = other;
  pRecord->m_otherFaces.clear();
  const CWyModelerExtension* pLister = GetWyModelerExtension();
  if (!pLister)
    return 2;
  if (!isFinite(facePoint) || !isFinite(faceNormal) || !std::isfinite(tol))
    return 0;
  for (const OdDbSubentId& g : facesOf(*pLister, other))
  {
    OdGeExtents3d box;
    WyFaces::getBBox(other, g, box);
    if (boxesMeet(box, faceBox, screenTolerance(tol)) &&
        liesInPlane(other, g, facePoint, faceNormal, tol, false))
      pRecord->m_otherFaces.push_back(g);
  }
  return pRecord->m_otherFaces.empty() ? 0 : 1;
}

int findAllTouchingSolids(OdSmartPtr<OdDb3dSolid> solid, const OdDbSubentId& face,
                          std::vector<OdSmartPtr<OdDbEntity>>& candidates, double tol,
                          std::vector<FacesTouching*>& records)
{
  records.clear();
  if (solid.isNull() || !GetWyModelerExtension())
    return 2;
  CWyOstrelModelerExtension* pModeler = GetWyOstrelModelerExtension();
  if (!pModeler)
    return 3;
  const OdGeExtents3d solidBox = entityBox(*pModeler, solid);
  OdGeExtents3d faceBox;
  WyFaces::getBBox(solid, face, faceBox);
  OdGePoint3d p;
  OdGeVector3d n;
  WyFaces::getPointNNormal(solid, face, p, n);
  const double screen = screenTolerance(tol);
  for (const OdSmartPtr<OdDbEntity>& candidate : candidates)
  {
    const OdSmartPtr<OdDb3dSolid> other = OdDb3dSolid::cast(candidate.get());
    // Other kinds of entity cannot lie against a face: they do not end the
    // search for the solids after them.
    if (other.isNull() || other.get() == solid.get())
      continue;
    const OdGeExtents3d box = entityBox(*pModeler, candidate);
    if (!boxesMeet(box, solidBox, screen) || !boxesMeet(box, faceBox, screen))
      continue;
    std::unique_ptr<FacesTouching> pRecord(new FacesTouching);
    const int code = solidsAreinTouch(solid, face, p, n, faceBox, other, tol, pRecord.get());
    if (code == 1)
      records.push_back(pRecord.release());
    else if (code > 1)
      return code;
  }
  return records.empty() ? 0 : 1;
}

int findAllTouchingFaces(const OdGePoint3d& planePoint, const OdGeVector3d& planeNormal,
                         OdSmartPtr<OdDb3dSolid>& solid, double tol, std::vector<OdDbSubentId>& faces)
{
  faces.clear();
  const CWyModelerExtension* pLister = GetWyModelerExtension();
  CWyOstrelModelerExtension* pModeler = GetWyOstrelModelerExtension();
  if (solid.isNull() || !pLister || !pModeler || !isFinite(planePoint) || !isFinite(planeNormal) ||
      planeNormal.isZeroLength() || !std::isfinite(tol))
    return 0;
  const OdGeExtents3d box = entityBox(*pModeler, solid);
  const OdGePlane plane(planePoint, planeNormal);
  const double d1 = plane.signedDistanceTo(box.minPoint());
  const double d2 = plane.signedDistanceTo(box.maxPoint());
  if ((d1 > tol && d2 > tol) || (d1 < -tol && d2 < -tol))
    return 0;
  for (const OdDbSubentId& g : facesOf(*pLister, solid))
    if (liesInPlane(solid, g, planePoint, planeNormal, tol, true))
      faces.push_back(g);
  return static_cast<int>(faces.size());
}

int findAllTouchingFaces(const OdGePoint3d& planePoint, const OdGeVector3d& planeNormal,
                         const std::vector<OdSmartPtr<OdDbEntity>>& entities, double tol,
                         std::vector<std::vector<OdDbSubentId>>& faces)
{
  faces.assign(entities.size(), std::vector<OdDbSubentId>());
  int count = 0;
  for (std::size_t i = 0; i < entities.size(); ++i)
  {
    OdSmartPtr<OdDb3dSolid> solid = OdDb3dSolid::cast(entities[i].get());
    if (!solid.isNull())
      count += findAllTouchingFaces(planePoint, planeNormal, solid, tol, faces[i]);
  }
  return count;
}

void WyRegionFromFlatFace(OdSmartPtr<OdDb3dSolid> solid, OdDbSubentId& face, WyRegion& region, double tol)
{
  if (CWyOstrelModelerExtension* pModeler = GetWyOstrelModelerExtension())
    pModeler->FaceToRegion(solid, face, region);
  splitClosedCircleEllipseSpline(region.outer, tol);
  for (WyContour& hole : region.holes)
    splitClosedCircleEllipseSpline(hole, tol);
}

bool getTouchingRegions(std::vector<FacesTouching*>& records, std::vector<WyRegion>& regions, double tol, bool append)
{
  if (!append)
    regions.clear();
  if (!GetWyOstrelModelerExtension())
    return false;
  for (FacesTouching* pRecord : records)
  {
    if (!pRecord)
      continue;
    for (OdDbSubentId face : pRecord->m_otherFaces)
    {
      regions.emplace_back();
      WyRegionFromFlatFace(pRecord->m_pOtherSolid, face, regions.back(), tol);
    }
  }
  return !regions.empty();
}

OdResult extractEdges(OdSmartPtr<OdDbEntity> entity, std::vector<OdSmartPtr<OdDbCurve>>& curves)
{
  curves.clear();
  CWyOstrelModelerExtension* pModeler = entity.isNull() ? nullptr : GetWyOstrelModelerExtension();
  if (!pModeler)
    return kUnsuitableInput;
  std::vector<OdDbCurve*> made;
  const OdResult result = pModeler->ExtractEdges(entity, made);
  handOut(made, curves);
  return result;
}

OdResult extractEdgesFromFace(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face,
                              std::vector<OdSmartPtr<OdDbCurve>>& curves)
{
  curves.clear();
  CWyOstrelModelerExtension* pModeler = entity.isNull() ? nullptr : GetWyOstrelModelerExtension();
  if (!pModeler)
    return kUnsuitableInput;
  std::vector<OdDbCurve*> made;
  OdResult result = eOk;
  if (WyFaces::isPlanar(entity, face))
  {
    OdGeVector3d normal = OdGeVector3d::kZAxis;
    WyFaces::getNormal(OdDb3dSolid::cast(entity.get()), face, normal);
    result = pModeler->ExtractFaceEdges(entity, face, made, &normal);
  }
  else
    result = pModeler->ExtractFaceEdges(entity, face, made, nullptr);
  handOut(made, curves);
  return result;
}

double getVolume(const OdSmartPtr<OdDb3dSolid>& solid)
{
  CWyOstrelModelerExtension* pModeler = solid.isNull() ? nullptr : GetWyOstrelModelerExtension();
  return pModeler ? pModeler->GetVolume(solid) : 0.0;
}

OdGePoint3d getCentroid(const OdSmartPtr<OdDb3dSolid>& solid, bool& ok)
{
  ok = false;
  CWyOstrelModelerExtension* pModeler = solid.isNull() ? nullptr : GetWyOstrelModelerExtension();
  return pModeler ? pModeler->GetCentroid(solid, ok) : OdGePoint3d::kOrigin;
}
} // namespace WySolids
