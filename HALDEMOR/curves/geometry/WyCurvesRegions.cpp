#include "curves/geometry/WyCurvesRegions.h"

#include <cmath>

#include "db/entities/DbCurve.h"
#include "ge/GeTol.h"

namespace
{
constexpr double kMinArea = 1e-10;

bool enclosesArea(const OdDbCurve& curve)
{
  double area = 0.0;
  return curve.isClosed() && curve.getArea(area) == eOk && std::fabs(area) > kMinArea;
}

// One attempt: false when a region pointing against normal (and not the
// one that caused the first reversal) sent the curve back to be reversed.
bool collectFacing(const OdDbCurvePtr& pCurve, const OdGeVector3d& normal, const OdGeVector3d* pReversedFor,
                   std::vector<OdDbRegionPtr>& regions, OdGeVector3d& reversedFor)
{
  OdRxObjectPtrArray curves;
  curves.append(pCurve);
  OdRxObjectPtrArray made;
  if (OdDbRegion::createFromCurves(curves, made) != eOk)
    return true;
  for (const OdRxObjectPtr& pMade : made)
  {
    const OdDbRegionPtr pRegion = OdDbRegion::cast(pMade);
    OdGeVector3d regionNormal;
    if (pRegion.isNull() || pRegion->getNormal(regionNormal) != eOk)
      continue;
    const bool facing = !regionNormal.isParallelTo(normal, OdGeContext::gTol) ||
                        regionNormal.isCodirectionalTo(normal, OdGeContext::gTol);
    if (facing || (pReversedFor && regionNormal.isEqualTo(*pReversedFor)))
    {
      regions.push_back(pRegion);
      continue;
    }
    reversedFor = regionNormal;
    regions.clear();
    return false;
  }
  return true;
}
} // namespace

bool WyCurves::ConvertToRegions(OdDbObjectPtr pObject, std::vector<OdDbRegionPtr>& regions,
                                const OdGeVector3d& normal)
{
  regions.clear();
  if (pObject.isNull())
    return false;
  if (const OdDbRegionPtr pRegion = OdDbRegion::cast(pObject))
  {
    regions.push_back(pRegion);
    return true;
  }
  const OdDbCurvePtr pCurve = OdDbCurve::cast(pObject);
  if (pCurve.isNull() || !enclosesArea(*pCurve))
    return false;
  // A copy, so that the reversal below never reaches the caller's curve.
  const OdDbCurvePtr pCopy = OdDbCurve::cast(pCurve->clone());
  if (pCopy.isNull())
    return false;
  OdGeVector3d reversedFor;
  if (collectFacing(pCopy, normal, nullptr, regions, reversedFor))
    return !regions.empty();
  if (pCopy->reverseCurve() != eOk)
    return false;
  const OdGeVector3d firstReversal = reversedFor;
  collectFacing(pCopy, normal, &firstReversal, regions, reversedFor);
  return !regions.empty();
}
