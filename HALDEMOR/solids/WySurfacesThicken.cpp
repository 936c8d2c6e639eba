/*
 * Thickens a surface into a solid, first with the surface's own thicken call and, if that fails,
 * by rebuilding it. The fallback recovers the profile and construction data of an extruded, swept
 * or revolved surface, offsets the profile region by half the thickness each way, and repeats the
 * construction on the ring between the two offsets. A null pointer marks every failure, while
 * status is non-zero for just some of them.
 */
#include "solids/WySurfacesThicken.h"

#include <functional>
#include <vector>

#include "curves/geometry/WyCurvesRegions.h"
#include "db/entities/DbCurve.h"
#include "db/entities/DbExtrudedSurface.h"
#include "db/entities/DbRegion.h"
#include "db/entities/DbRevolvedSurface.h"
#include "db/entities/DbSweptSurface.h"
#include "ge/GeTol.h"
#include "regions/booleans/WyRegionsBoolean.h"
#include "regions/borders/WyRegionsBorders.h"
#include "regions/nesting/WyRegionsNesting.h"

namespace WySurfaces
{
namespace
{
// Status for a surface that offers no usable profile, offset or rebuilt solid. Other failures
// return null with status 0, so callers must test the pointer too.
constexpr int kNotRebuilt = 1;

// The profile of a surface with the construction that made the surface, as
// a solid of another profile.
struct Rebuild
{
  OdDbEntityPtr profile;
  // A swept surface's path is part of what the construction needs.
  bool complete = true;
  // Holds its own copies of the sweep data and options, so it doesn't go back to the surface when
  // called; the swept form also keeps the path alive through its smart pointer.
  std::function<OdResult(OdDb3dSolid&, OdDbEntity*)> build;
};

bool rebuildOf(const OdSmartPtr<OdDbSurface>& surface, Rebuild& rebuild)
{
  if (const OdDbExtrudedSurfacePtr pExtruded = OdDbExtrudedSurface::cast(surface.get()))
  {
    rebuild.profile = pExtruded->getSweepEntity();
    OdDbSweepOptions options;
    pExtruded->getSweepOptions(options);
    const OdGeVector3d sweep = pExtruded->getSweepVec();
    rebuild.build = [sweep, options](OdDb3dSolid& solid, OdDbEntity* pRing) mutable {
      return solid.createExtrudedSolid(pRing, sweep, options);
    };
    return true;
  }
  if (const OdDbSweptSurfacePtr pSwept = OdDbSweptSurface::cast(surface.get()))
  {
    rebuild.profile = pSwept->getSweepEntity();
    const OdDbEntityPtr pPath = pSwept->getPathEntity();
    // A missing path doesn't make the surface unrecognised; it only stops surfaceThicken from
    // taking the profile, which ends in kNotRebuilt.
    rebuild.complete = !pPath.isNull();
    OdDbSweepOptions options;
    pSwept->getSweepOptions(options);
    rebuild.build = [pPath, options](OdDb3dSolid& solid, OdDbEntity* pRing) mutable {
      return solid.createSweptSolid(pRing, pPath.get(), options);
    };
    return true;
  }
  if (const OdDbRevolvedSurfacePtr pRevolved = OdDbRevolvedSurface::cast(surface.get()))
  {
    rebuild.profile = pRevolved->getRevolveEntity();
    OdDbRevolveOptions options;
    pRevolved->getRevolveOptions(options);
    const OdGePoint3d point = pRevolved->getAxisPnt();
    const OdGeVector3d axis = pRevolved->getAxisVec();
    const double angle = pRevolved->getRevolveAngle(), start = pRevolved->getStartAngle();
    rebuild.build = [=](OdDb3dSolid& solid, OdDbEntity* pRing) mutable {
      return solid.createRevolvedSolid(pRing, point, axis, angle, start, options);
    };
    return true;
  }
  return false;
}

// The profile itself when it is a region, else the first region of a
// closed curve that lies in a plane parallel to XY.
OdDbRegionPtr profileRegion(const OdDbEntityPtr& pProfile)
{
  if (const OdDbRegionPtr pRegion = OdDbRegion::cast(pProfile.get()))
    return pRegion;
  const OdDbCurvePtr pCurve = OdDbCurve::cast(pProfile.get());
  std::vector<OdDbRegionPtr> regions;
  // An open curve bounds no area and so can't give a ring; it is turned away before any
  // conversion.
  if (pCurve.isNull() || !pCurve->isClosed() ||
      !WyCurves::ConvertToRegions(OdDbObjectPtr(pCurve), regions, OdGeVector3d::kZAxis))
    return OdDbRegionPtr();
  for (const OdDbRegionPtr& pRegion : regions)
  {
    OdGeVector3d normal;
    if (pRegion->getNormal(normal) == eOk && normal.isParallelTo(OdGeVector3d::kZAxis, OdGeContext::gTol))
      return pRegion;
  }
  return OdDbRegionPtr();
}

OdDbRegionPtr offsetOf(const OdDbRegionPtr& pRegion, double distance)
{
  OdDbRegionPtr pResult;
  return WyRegions::offsetRegion(pRegion, distance, 1, true, pResult) ? pResult : OdDbRegionPtr();
}
} // namespace

OdSmartPtr<OdDb3dSolid> surfaceThicken(OdSmartPtr<OdDbSurface> surface, double thickness, int& status)
{
  status = 0;
  if (surface.isNull())
    return OdDb3dSolidPtr();
  OdDb3dSolidPtr pSolid = OdDb3dSolid::createObject();
  // On success the fallback is never entered. On failure the same solid object is filled later by
  // rebuild.build.
  if (surface->thicken(thickness, true, pSolid) == eOk)
    return pSolid;
  Rebuild rebuild;
  const bool rebuildable = rebuildOf(surface, rebuild);
  if (rebuildable && rebuild.profile.isNull() && surface->isKindOf(OdDbExtrudedSurface::desc()))
    return OdDb3dSolidPtr();
  // From here a null region is handed on from step to step, so the single test of pShrunk covers a
  // missing profile and either failed offset.
  const OdDbRegionPtr pProfile = rebuildable && rebuild.complete ? profileRegion(rebuild.profile) : OdDbRegionPtr();
  // A thickness of 4 offsets the profile by 2 and by -2, leaving a ring 4 wide centred on the
  // profile.
  const OdDbRegionPtr pGrown = pProfile.isNull() ? pProfile : offsetOf(pProfile, 0.5 * thickness);
  const OdDbRegionPtr pShrunk = pGrown.isNull() ? pGrown : offsetOf(pProfile, -0.5 * thickness);
  if (pShrunk.isNull())
  {
    status = kNotRebuilt;
    return OdDb3dSolidPtr();
  }
  // The larger offset less the smaller one.
  OdResult code = eOk;
  // With a negative thickness pGrown is the smaller region, so containment rather than the names
  // decides which one is subtracted.
  const OdDbRegionPtr pRing = WyRegions::regionInsideRegion(pGrown, pShrunk, OdGeContext::gTol.equalPoint())
                                ? WyRegions::subtractRegions(pGrown, pShrunk, code)
                                : WyRegions::subtractRegions(pShrunk, pGrown, code);
  if (code != eOk || pRing.isNull())
    return OdDb3dSolidPtr();
  pRing->upgradeOpen();
  if (rebuild.build(*pSolid, pRing.get()) != eOk)
  {
    status = kNotRebuilt;
    return OdDb3dSolidPtr();
  }
  return pSolid;
}
} // namespace WySurfaces
