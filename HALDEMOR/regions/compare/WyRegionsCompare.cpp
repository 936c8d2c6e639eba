/*
 * Compares regions along two paths: areAlmostEqual and treatIntersectingRegions measure the area
 * that booleans leave, while areEqual turns both regions into records and hands their contours to
 * WyCurves. The modeler extension supplies boxes and records, and the overlap and equality tests
 * try the boxes first, before any boolean or conversion. A failed boolean travels on as a null
 * region, which the overlap test reads as no overlap and coveredBy as not covered.
 */
#include "regions/compare/WyRegionsCompare.h"

#include <algorithm>

#include "ge/GeExtents3d.h"
#include "regions/booleans/WyRegionsBoolean.h"
#include "regions/booleans/WyRegionsPrivate.h"
#include "regions/borders/WyRegionsBorders.h"
#include "regions/compare/WyCurvesCompare.h"
#include "services/modules/WyOstrelModelerExtension.h"
#include "services/resources/WyResources.h"

namespace WyRegions
{
namespace
{
// Below this much shared area two regions only touch.
constexpr double kAreaTol = 1e-5;

// The pointer itself must not be null, which hasArea checks first. An empty region and a failed
// area query both count as 0.
double areaOf(const OdDbRegion* pRegion)
{
  double area = 0.0;
  return pRegion->isNull() || pRegion->getArea(area) != eOk ? 0.0 : area;
}

// The Boolean's region, null when it failed.
OdDbRegionPtr succeeded(const OdDbRegionPtr& pResult, OdResult code)
{
  return code == eOk ? pResult : OdDbRegionPtr();
}

bool hasArea(const OdDbRegionPtr& pRegion)
{
  if (pRegion.isNull())
    return false;
  const double area = areaOf(pRegion);
  // Both signs are tested, so only the size counts: 2e-5 and -2e-5 are area, 5e-6 is mere contact.
  return area < -kAreaTol || area > kAreaTol;
}

bool overlapWithArea(CWyOstrelModelerExtension& extension, const OdDbRegionPtr& pA, const OdDbRegionPtr& pB)
{
  OdGeExtents3d boxA, boxB;
  extension.GetEntityExtents(OdDbEntityPtr(pA), boxA);
  extension.GetEntityExtents(OdDbEntityPtr(pB), boxB);
  // Pairs whose boxes stay apart never reach the boolean.
  if (!boxesOverlap(boxA, boxB))
    return false;
  OdResult code = eOk;
  const OdDbRegionPtr pCommon = intersectRegions(pA, pB, code);
  return hasArea(succeeded(pCommon, code));
}

// The index of the earlier region of the first overlapping pair; -1 for none.
int firstOverlapping(CWyOstrelModelerExtension& extension, const std::vector<OdDbRegionPtr>& regions)
{
  for (size_t i = 0; i < regions.size(); ++i)
    for (size_t j = i + 1; j < regions.size(); ++j)
    {
      WyRegionsPrivate::stopWhenAborted();
      if (!regions[i].isNull() && !regions[j].isNull() && overlapWithArea(extension, regions[i], regions[j]))
        return static_cast<int>(i);
    }
  return -1;
}

OdDbRegionPtr offsetOf(const OdDbRegionPtr& pRegion, double distance)
{
  OdDbRegionPtr pResult;
  return offsetRegion(pRegion, distance, 0, true, pResult) ? pResult : OdDbRegionPtr();
}

// Whether nothing of a lies outside b.
bool coveredBy(const OdDbRegionPtr& pA, const OdDbRegionPtr& pB)
{
  OdResult code = eOk;
  const OdDbRegionPtr pRest = succeeded(subtractRegions(pA, pB, code), code);
  // The null test keeps a failed subtraction from passing as covered, since hasArea is false for
  // null as well. A remainder of up to 1e-5 is still tolerated.
  return !pRest.isNull() && !hasArea(pRest);
}
bool isValidBox(const OdGeExtents3d& box)
{
  const OdGePoint3d& lo = box.minPoint();
  const OdGePoint3d& hi = box.maxPoint();
  // Equality is allowed because a planar region's box may be flat, with lo.z equal to hi.z. A box
  // that was never filled has its minimum above its maximum.
  return lo.x <= hi.x && lo.y <= hi.y && lo.z <= hi.z;
}

// Whether both boxes are empty, or both set with equal corners.
bool sameBoxes(CWyOstrelModelerExtension& extension, const OdDbRegionPtr& pA, const OdDbRegionPtr& pB, double tol)
{
  OdGeExtents3d boxA, boxB;
  extension.GetEntityExtents(OdDbEntityPtr(pA), boxA);
  extension.GetEntityExtents(OdDbEntityPtr(pB), boxB);
  if (isValidBox(boxA) != isValidBox(boxB))
    return false;
  const OdGeTol t(tol, tol);
  // Past the check above, one invalid box means both are, and their corners are not compared.
  return !isValidBox(boxA) ||
         (boxA.minPoint().isEqualTo(boxB.minPoint(), t) && boxA.maxPoint().isEqualTo(boxB.maxPoint(), t));
}

// Whether one of the contours equals the given one.
template <class Contours, class Equal>
bool anyEqual(typename Contours::value_type& item, Contours& candidates, Equal equal)
{
  return std::any_of(candidates.begin(), candidates.end(),
                     [&](typename Contours::value_type& candidate) { return equal(item, candidate); });
}
} // namespace

void treatIntersectingRegions(const OdGePoint3d& /*point*/, std::vector<OdDbRegionPtr>& regions, double /*tol*/)
{
  CWyOstrelModelerExtension* pExtension = WyFeatureAcis() ? GetWyOstrelModelerExtension() : nullptr;
  if (!pExtension)
    return;
  // The search starts over after each erase because the indexes have shifted. Each pass removes
  // one region, so the loop ends; of three that all overlap one another, index 0 goes twice and
  // the last one stays.
  for (int i = firstOverlapping(*pExtension, regions); i >= 0; i = firstOverlapping(*pExtension, regions))
    regions.erase(regions.begin() + i);
}

bool areEqual(WyRegion& a, WyRegion& b, bool oriented, double tol)
{
  // The counts are read before the contour comparison, which can merge curves and so change them.
  if (a.outer.curves.size() != b.outer.curves.size() || a.holes.size() != b.holes.size() ||
      !WyCurves::areEqual(a.outer, b.outer, oriented, tol))
    return false;
  const auto equal = [&](WyContour& x, WyContour& y) { return WyCurves::areEqual(x, y, oriented, tol); };
  return std::all_of(a.holes.begin(), a.holes.end(), [&](WyContour& hole) { return anyEqual(hole, b.holes, equal); });
}

bool areEqual(OdDbRegionPtr a, OdDbRegionPtr b, bool oriented, double tol)
{
  CWyOstrelModelerExtension* pExtension = GetWyOstrelModelerExtension();
  if (a.isNull() || b.isNull() || !pExtension || !sameBoxes(*pExtension, a, b, tol))
    return false;
  // The records are local, so merging during the comparison alters these copies and not the
  // regions' own curve lists.
  std::vector<WyRegion> recordsA, recordsB;
  pExtension->RegionToWyRegions(a, recordsA);
  pExtension->RegionToWyRegions(b, recordsB);
  if (recordsA.size() != recordsB.size())
    return false;
  const auto equal = [&](WyRegion& x, WyRegion& y) { return areEqual(x, y, oriented, tol); };
  return std::all_of(recordsA.begin(), recordsA.end(),
                     [&](WyRegion& record) { return anyEqual(record, recordsB, equal); });
}

bool areAlmostEqual(OdDbRegionPtr a, OdDbRegionPtr b, double tol)
{
  CWyOstrelModelerExtension* pExtension = GetWyOstrelModelerExtension();
  if (a.isNull() || b.isNull() || !pExtension)
    return false;
  // With tol 0.01 the offsets are 1 and -1: for a 10 by 10 square a, b must fit inside the grown
  // region and contain the 8 by 8 one.
  const OdDbRegionPtr pLarger = offsetOf(a, 100.0 * tol);
  const OdDbRegionPtr pSmaller = offsetOf(a, -100.0 * tol);
  return !pLarger.isNull() && !pSmaller.isNull() && coveredBy(b, pLarger) && coveredBy(pSmaller, b);
}
} // namespace WyRegions
