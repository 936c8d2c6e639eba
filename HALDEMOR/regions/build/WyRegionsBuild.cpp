/*
 * Makes regions from curves by two routes and converts between regions and contour records. The
 * route to many regions orients copies of the curves, runs the SDK's loop finder with one retry
 * and may pass the outcome to combineRegions. The route to a single region asks the modeler first
 * and the SDK second. The list overloads only repack their curves into an array and call the array
 * versions, and the record conversions fail when there is no modeler.
 */
#include "regions/build/WyRegionsBuild.h"

#include <algorithm>

#include "curves/geometry/WyGlobalTolerance.h"
#include "regions/combine/WyRegionsCombine.h"
#include "regions/curves/WyCurvesBasics.h"
#include "root/OdError.h"
#include "services/modules/WyOstrelModelerExtension.h"

namespace
{
typedef OdSmartPtr<OdDbCurve> CurvePtr;
typedef OdSmartPtr<OdDbRegion> RegionPtr;

// The looser point tolerance of the second try.
constexpr double kRetryPointTol = 1.15e-5;
// The SDK's loop finder is asked as a fallback below this many curves.
constexpr unsigned kFallbackLimit = 1000;

bool loopsOf(const WyRegions::CurveArray& curves, OdRxObjectPtrArray& regions)
{
  // The array is emptied first so that a retry does not add to what a failed try left behind.
  regions.clear();
  return OdDbRegion::createFromCurves(curves, regions) == eOk && !regions.isEmpty();
}

bool loopsRetried(const WyRegions::CurveArray& curves, OdRxObjectPtrArray& regions)
{
  if (loopsOf(curves, regions))
    return true;
  // The object holds the looser global tolerance for as long as it lives, so it needs a name: an
  // unnamed temporary would end before the loop finder runs.
  const WyCurvesHelper::CWyGlobalPointToleranceChange looser(kRetryPointTol);
  return loopsOf(curves, regions);
}

WyRegions::CurveArray arrayOf(const std::list<CurvePtr>& curves)
{
  WyRegions::CurveArray array;
  array.reserve(static_cast<unsigned>(curves.size()));
  // The array shares the caller's curve objects; nothing is cloned here.
  for (const CurvePtr& curve : curves)
    array.append(OdRxObjectPtr(curve));
  return array;
}

void reverse(const OdRxObjectPtr& object)
{
  // The cast gives null for an empty entry or an object that is no curve, and such entries are
  // passed over.
  if (OdDbCurve* pCurve = OdDbCurve::cast(object.get()).get())
    pCurve->reverseCurve();
}
} // namespace

void WyRegions::orientSegments(const CurveArray& curves, CurveArray& oriented, double tol)
{
  const unsigned n = curves.size();
  oriented.clear();
  oriented.reserve(n);
  // Empty entries keep their place, so oriented has the same indices as curves.
  for (unsigned i = 0; i < n; ++i)
    oriented.append(curves[i].isNull() ? OdRxObjectPtr() : curves[i]->clone());
  const OdGeTol t(tol, tol);
  // The index wraps at i = n, which pairs the last curve with the first; a single curve is paired
  // with itself.
  for (unsigned i = 1; i <= n; ++i)
  {
    const OdRxObjectPtr& a = oriented[i - 1];
    const OdRxObjectPtr& b = oriented[i % n];
    const int touch = WyCurves::curvesAreConnected(OdDbCurve::cast(a.get()), OdDbCurve::cast(b.get()), t);
    // Bits 1 and 2 say that the start of a touches b, so a is turned; bit 4 says that the end of a
    // already meets the start of b. In any other case b is turned: for a from 0 to 1 and b from 2
    // to 1 only the ends meet, and b becomes 1 to 2.
    if (touch & 3)
      reverse(a);
    else if (!(touch & 4))
      reverse(b);
  }
}

bool WyRegions::createRegionsFromCurves(CurveArray& curves, std::vector<OdSmartPtr<OdDbRegion>>& regions, double tol,
                                        bool combine)
{
  regions.clear();
  if (curves.isEmpty())
    return false;
  CurveArray oriented;
  orientSegments(curves, oriented, tol);
  OdRxObjectPtrArray made;
  if (!loopsRetried(oriented, made))
    return false;
  regions.reserve(made.size());
  for (const OdRxObjectPtr& region : made)
    regions.push_back(OdDbRegion::cast(region.get()));
  // The outcome of combineRegions is not passed on: when it fails it leaves the vector unchanged,
  // and the caller gets the separate regions with true.
  if (combine)
    combineRegions(regions, tol, true);
  return true;
}

bool WyRegions::createRegionsFromCurves(std::list<OdSmartPtr<OdDbCurve>>& curves,
                                        std::vector<OdSmartPtr<OdDbRegion>>& regions, double tol, bool combine)
{
  CurveArray array = arrayOf(curves);
  return createRegionsFromCurves(array, regions, tol, combine);
}

bool WyRegions::createRegionFromCurves(CurveArray& curves, OdSmartPtr<OdDbRegion>& region, double)
{
  if (curves.isEmpty())
    return false;
  CWyOstrelModelerExtension* pModeler = GetWyOstrelModelerExtension();
  if (!pModeler)
    return false;
  try
  {
    const bool made = pModeler->RegionFromCurves(curves, region);
    OdRxObjectPtrArray regions;
    // The fallback depends on the region and not on made, so the answer can be false although a
    // region was found.
    if (region.isNull() && curves.size() < kFallbackLimit &&
        OdDbRegion::createFromCurves(curves, regions) == eOk && !regions.isEmpty())
      region = OdDbRegion::cast(regions[0].get());
    return made;
  }
  catch (const OdError& error)
  {
    // An abort must reach the code that asked for it; other SDK errors end here as a plain false.
    if (error.code() == eUserBreakTiling)
      throw;
    return false;
  }
}

bool WyRegions::createRegionFromCurves(std::list<OdSmartPtr<OdDbCurve>>& curves, OdSmartPtr<OdDbRegion>& region,
                                       double tol)
{
  CurveArray array = arrayOf(curves);
  return createRegionFromCurves(array, region, tol);
}

bool WyRegions::createRegionFromPlanarSurface(OdSmartPtr<OdDbPlaneSurface> surface, OdSmartPtr<OdDbRegion>& region)
{
  region = RegionPtr();
  if (surface.isNull())
    return false;
  OdRxObjectPtrArray pieces;
  surface->explode(pieces);
  if (pieces.isEmpty() || !pieces[0]->isKindOf(OdDbRegion::desc()))
    return false;
  // Stored before the rebuild, so this region remains if its curves make none.
  region = OdDbRegion::cast(pieces[0].get());
  CurveArray curves;
  region->explode(curves);
  std::vector<RegionPtr> made;
  // A true answer guarantees at least one region, which front() below relies on.
  if (!createRegionsFromCurves(curves, made, 1e-6, false))
    return false;
  region = made.front();
  return true;
}

bool WyRegions::createWyContourFromCurves(const CurveArray& curves, WyContour& contour, double)
{
  CWyOstrelModelerExtension* pModeler = GetWyOstrelModelerExtension();
  return !curves.isEmpty() && pModeler && pModeler->WyContourFromCurves(curves, contour);
}

bool WyRegions::createWyRegionsFromRegion(OdSmartPtr<OdDbRegion>& region, std::vector<WyRegion>& regions, double)
{
  regions.clear();
  CWyOstrelModelerExtension* pModeler = GetWyOstrelModelerExtension();
  return pModeler && !region.isNull() && pModeler->RegionToWyRegions(region, regions) != 0;
}

bool WyRegions::createRegionFromWyRegion(WyRegion& region, OdSmartPtr<OdDbRegion>& result, double)
{
  CWyOstrelModelerExtension* pModeler = GetWyOstrelModelerExtension();
  return pModeler && pModeler->RegionFromWyRegion(region, result);
}

bool WyRegions::repareInvalidRegion(OdSmartPtr<OdDbRegion>& region, double tol)
{
  std::vector<WyRegion> records;
  if (!createWyRegionsFromRegion(region, records, tol) || records.size() != 1)
    return false;
  // This refers into the record itself, so erasing holes changes what is rebuilt below.
  std::vector<WyContour>& holes = records.front().holes;
  const std::size_t before = holes.size();
  holes.erase(std::remove_if(holes.begin(), holes.end(),
                             [tol](const WyContour& hole) { return hole.isSelfintersectingPolyline(tol); }),
              holes.end());
  createRegionFromWyRegion(records.front(), region, tol);
  // The answer speaks only of dropped holes: three holes with one crossing itself leave two, hence
  // true. The rebuild above also runs when no hole was dropped.
  return holes.size() < before;
}
