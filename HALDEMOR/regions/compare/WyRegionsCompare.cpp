#include "regions/compare/WyRegionsCompare.h"

#include "ge/GeExtents3d.h"
#include "services/modules/WyOstrelModelerExtension.h"
#include "services/resources/WyResources.h"

namespace WyRegions
{
namespace
{
// Below this much shared area two regions only touch.
constexpr double kAreaTol = 1e-5;

bool acisFeature()
{
  const CWyResources* pResources = GetWyResources();
  return pResources && pResources->featureAcis();
}

double areaOf(const OdDbRegion* pRegion)
{
  double area = 0.0;
  return pRegion->isNull() || pRegion->getArea(area) != eOk ? 0.0 : area;
}

// The region the Boolean leaves of a copy of a with b; null when it fails.
OdDbRegionPtr combined(const OdDbRegion* pA, const OdDbRegion* pB, OdDb::BoolOperType operation)
{
  const OdDbRegionPtr pResult = OdDbRegion::cast(pA->clone());
  const OdDbRegionPtr pOther = OdDbRegion::cast(pB->clone());
  return pResult->booleanOper(operation, pOther) == eOk ? pResult : OdDbRegionPtr();
}

bool hasArea(const OdDbRegionPtr& pRegion)
{
  if (pRegion.isNull())
    return false;
  const double area = areaOf(pRegion);
  return area < -kAreaTol || area > kAreaTol;
}

// Each minimum at most the other box's maximum plus the point tolerance.
bool boxesOverlap(const OdGeExtents3d& a, const OdGeExtents3d& b)
{
  const double t = OdGeContext::gTol.equalPoint();
  for (unsigned int axis = 0; axis < 3; ++axis)
    if (a.minPoint()[axis] > b.maxPoint()[axis] + t || b.minPoint()[axis] > a.maxPoint()[axis] + t)
      return false;
  return true;
}

bool overlapWithArea(CWyOstrelModelerExtension& extension, const OdDbRegionPtr& pA, const OdDbRegionPtr& pB)
{
  OdGeExtents3d boxA, boxB;
  extension.GetEntityExtents(OdDbEntityPtr(pA), boxA);
  extension.GetEntityExtents(OdDbEntityPtr(pB), boxB);
  return boxesOverlap(boxA, boxB) && hasArea(combined(pA, pB, OdDb::kBoolIntersect));
}

// The index of the earlier region of the first overlapping pair; -1 for none.
int firstOverlapping(CWyOstrelModelerExtension& extension, const std::vector<OdDbRegionPtr>& regions)
{
  for (size_t i = 0; i < regions.size(); ++i)
    for (size_t j = i + 1; j < regions.size(); ++j)
      if (!regions[i].isNull() && !regions[j].isNull() && overlapWithArea(extension, regions[i], regions[j]))
        return static_cast<int>(i);
  return -1;
}

OdDbRegionPtr offsetOf(CWyOstrelModelerExtension& extension, const OdDbRegionPtr& pRegion, double distance)
{
  OdDbRegionPtr pResult;
  return extension.MakeOffsetRegion(pRegion, distance, 0, true, pResult) ? pResult : OdDbRegionPtr();
}

// Whether nothing of a lies outside b.
bool coveredBy(const OdDbRegion* pA, const OdDbRegion* pB)
{
  const OdDbRegionPtr pRest = combined(pA, pB, OdDb::kBoolSubtract);
  return !pRest.isNull() && !hasArea(pRest);
}
} // namespace

void treatIntersectingRegions(const OdGePoint3d& /*point*/, std::vector<OdDbRegionPtr>& regions, double /*tol*/)
{
  CWyOstrelModelerExtension* pExtension = acisFeature() ? GetWyOstrelModelerExtension() : nullptr;
  if (!pExtension)
    return;
  for (int i = firstOverlapping(*pExtension, regions); i >= 0; i = firstOverlapping(*pExtension, regions))
    regions.erase(regions.begin() + i);
}

bool areAlmostEqual(OdDbRegionPtr a, OdDbRegionPtr b, double tol)
{
  CWyOstrelModelerExtension* pExtension = GetWyOstrelModelerExtension();
  if (a.isNull() || b.isNull() || !pExtension)
    return false;
  const OdDbRegionPtr pLarger = offsetOf(*pExtension, a, 100.0 * tol);
  const OdDbRegionPtr pSmaller = offsetOf(*pExtension, a, -100.0 * tol);
  return !pLarger.isNull() && !pSmaller.isNull() && coveredBy(b, pLarger) && coveredBy(pSmaller, b);
}
} // namespace WyRegions
