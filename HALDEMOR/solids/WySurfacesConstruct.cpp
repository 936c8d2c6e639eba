/*
 * Builds extruded, swept and revolved surfaces from a region or a single curve, and counts the
 * faces, edges and vertices of a surface. The region forms first turn the region into contour
 * records, then make a separate profile region from each contour and hand it to a small callable
 * that creates one surface. The curve forms give the curve to the SDK as it is. The result code
 * travels by reference through these steps: the record step sets it, and the contour loop
 * overwrites it only while it is still eOk.
 */
#include "solids/WySurfacesConstruct.h"

#include "db/entities/DbLine.h"
#include "db/entities/DbRegion.h"
#include "db/ids/DbFullSubentPath.h"
#include "ext/WyModelerExtension.h"
#include "regions/WyRegion.h"
#include "regions/curves/WyCurvesBasics.h"
#include "root/OdError.h"
#include "services/modules/WyOstrelModelerExtension.h"
#include "solids/WySolidsPrivate.h"

namespace WySurfaces
{
namespace
{
// The surface's pieces of one kind through the surface's own query: a
// surface is no 3D solid.
int pieceCount(const OdSmartPtr<OdDbSurface>& surface, OdDb::SubentType type)
{
  // A null surface is caught before the extension is asked for, so both cases end in the same 0.
  const CWyModelerExtension* pExtension = surface.isNull() ? nullptr : GetWyModelerExtension();
  if (!pExtension)
    return 0;
  OdArray<OdDbFullSubentPath> paths;
  // An error raised by the modeler becomes a count of 0, so isValidSurface answers false for it
  // instead of throwing.
  try
  {
    pExtension->GetSubentPaths(surface, type, paths);
  }
  catch (const OdError&)
  {
    return 0;
  }
  return static_cast<int>(paths.length());
}

// The region's records from the modeler; false, with the code, without a
// modeler or a region.
bool recordsOf(const OdSmartPtr<OdDbRegion>& region, std::vector<WyRegion>& records, OdResult& result)
{
  CWyOstrelModelerExtension* pModeler = GetWyOstrelModelerExtension();
  // The modeler is tested first: a null region without a modeler reports kNoModeler. On success
  // this also resets the caller's result to eOk, which contourSurfaces needs to recognise the
  // first failure.
  result = !pModeler ? WySolids::kNoModeler : region.isNull() ? WySolids::kUnsuitableInput : eOk;
  if (result != eOk)
    return false;
  pModeler->CreateWyRegionsFromRegion(region, records);
  return true;
}

// The one region the contour's curves make; null for none or several.
OdDbRegionPtr regionOfContour(const WyContour& contour)
{
  OdRxObjectPtrArray curves, regions;
  WyCurves::makeCurveSegments(contour, curves);
  OdDbRegion::createFromCurves(curves, regions);
  // The count alone decides. A contour whose curves fall apart into two regions gives null, just
  // as one that gives none.
  return regions.size() == 1 ? OdDbRegion::cast(regions[0].get()) : OdDbRegionPtr();
}

// A surface of each contour that makes one region, built by build(surface,
// profile, hole); the first failure's code stays in result.
template <class Surface, class Build>
std::vector<OdSmartPtr<Surface>> contourSurfaces(const std::vector<WyRegion>& records, OdResult& result,
                                                 const Build& build)
{
  std::vector<OdSmartPtr<Surface>> surfaces;
  // A contour without a single region is skipped and leaves result alone, so the list can be
  // shorter than the number of contours while result is still eOk. The surfaces therefore can't be
  // matched to contours by index.
  const auto add = [&](const WyContour& contour, bool hole) {
    const OdDbRegionPtr pProfile = regionOfContour(contour);
    if (pProfile.isNull())
      return;
    OdSmartPtr<Surface> pSurface = Surface::createObject();
    const OdResult code = build(*pSurface, pProfile.get(), hole);
    // A failure doesn't end the loop. If the outer contour fails and its one hole succeeds, the
    // caller gets one surface together with the outer contour's code.
    if (code == eOk)
      surfaces.push_back(pSurface);
    else if (result == eOk)
      result = hole ? WySolids::kUnsuitableInput : code;
  };
  // Each record's outer contour goes before its holes, and this order also settles which failure
  // counts as the first.
  for (const WyRegion& record : records)
  {
    add(record.outer, false);
    for (const WyContour& hole : record.holes)
      add(hole, true);
  }
  return surfaces;
}

OdDbSweepOptions sweepOptions(OdDbSweepOptions::AlignOption align, double draftAngle)
{
  OdDbSweepOptions options;
  options.setAlign(align);
  options.setDraftAngle(draftAngle);
  return options;
}
} // namespace

std::vector<OdSmartPtr<OdDbExtrudedSurface>> MakeSurfaceExtrude(OdSmartPtr<OdDbRegion> region, const OdGePlane&,
                                                                double height, const OdGeVector3d& direction,
                                                                double taper, OdResult& result)
{
  std::vector<WyRegion> records;
  if (!recordsOf(region, records, result))
    return {};
  // The direction isn't normalised, so its length scales the height: direction (0, 0, 2) with
  // height 5 sweeps by 10. A negative height turns the sweep round.
  const OdGeVector3d sweep(direction.x * height, direction.y * height, direction.z * height);
  return contourSurfaces<OdDbExtrudedSurface>(
    records, result, [&](OdDbExtrudedSurface& surface, OdDbEntity* pProfile, bool hole) {
      // Holes take the opposite draft sign to outer contours: a taper of 0.1 gives -0.1 outside
      // and 0.1 for a hole. The curve form further down passes the taper with its sign unchanged.
      OdDbSweepOptions options = sweepOptions(OdDbSweepOptions::kTranslateSweepEntityToPath, hole ? taper : -taper);
      return surface.createExtrudedSurface(pProfile, sweep, options);
    });
}

std::vector<OdSmartPtr<OdDbSweptSurface>> MakeSurfaceSwept(OdSmartPtr<OdDbRegion> region,
                                                          OdSmartPtr<OdDbCurve>& path, double draftAngle,
                                                          OdResult& result)
{
  std::vector<WyRegion> records;
  if (!recordsOf(region, records, result))
    return {};
  return contourSurfaces<OdDbSweptSurface>(
    records, result, [&](OdDbSweptSurface& surface, OdDbEntity* pProfile, bool hole) {
      // Here the path is moved to the profile, while the extrusions move the profile. The profile
      // thus keeps its place in the drawing.
      OdDbSweepOptions options =
        sweepOptions(OdDbSweepOptions::kTranslatePathToSweepEntity, hole ? draftAngle : -draftAngle);
      options.setAlignStart(true);
      return surface.createSweptSurface(pProfile, path.get(), options);
    });
}

std::vector<OdSmartPtr<OdDbRevolvedSurface>> MakeSurfaceRevolve(OdSmartPtr<OdDbRegion> region,
                                                               const OdGePoint3d& axisPoint,
                                                               const OdGeVector3d& axisDirection, double revolveAngle,
                                                               double startAngle, OdDbRevolveOptions& options,
                                                               OdResult& result)
{
  std::vector<WyRegion> records;
  if (!recordsOf(region, records, result))
    return {};
  // Shared by the whole-region route and the contour route below. The hole flag goes unused
  // because a revolve takes no draft angle whose sign would differ.
  const auto revolve = [&](OdDbRevolvedSurface& surface, OdDbEntity* pProfile, bool) {
    return surface.createRevolvedSurface(pProfile, axisPoint, axisDirection, revolveAngle, startAngle, options);
  };
  // With one face and no holes there is nothing to split, so the region itself is the profile and
  // isn't rebuilt from its curves. Several faces, or a hole, need a profile for each contour; no
  // records at all give an empty list with eOk.
  if (records.size() == 1 && records.front().holes.empty())
  {
    OdSmartPtr<OdDbRevolvedSurface> pSurface = OdDbRevolvedSurface::createObject();
    result = revolve(*pSurface, region.get(), false);
    return result == eOk ? std::vector<OdSmartPtr<OdDbRevolvedSurface>>{pSurface}
                         : std::vector<OdSmartPtr<OdDbRevolvedSurface>>{};
  }
  return contourSurfaces<OdDbRevolvedSurface>(records, result, revolve);
}

int numFaces(OdSmartPtr<OdDbSurface> surface)
{
  return pieceCount(surface, OdDb::kFaceSubentType);
}

int numEdges(OdSmartPtr<OdDbSurface> surface)
{
  return pieceCount(surface, OdDb::kEdgeSubentType);
}

int numVertices(OdSmartPtr<OdDbSurface> surface)
{
  return pieceCount(surface, OdDb::kVertexSubentType);
}

bool isValidSurface(OdSmartPtr<OdDbSurface> surface)
{
  return numFaces(surface) != 0;
}

OdSmartPtr<OdDbExtrudedSurface> MakeSurfaceExtrude(OdSmartPtr<OdDbCurve> curve, const OdGePlane&, double height,
                                                   const OdGeVector3d& direction, double taper, OdResult& result)
{
  if (curve.isNull())
  {
    // Null input returns a null pointer, whereas the later failures return a surface object that
    // may be unbuilt. Callers have to read result, not just test the pointer.
    result = WySolids::kUnsuitableInput;
    return OdSmartPtr<OdDbExtrudedSurface>();
  }
  result = eOk;
  OdDbSweepOptions options = sweepOptions(OdDbSweepOptions::kTranslateSweepEntityToPath, taper);
  OdSmartPtr<OdDbExtrudedSurface> pSurface = OdDbExtrudedSurface::createObject();
  // A line swept along itself covers no area, so it is refused before the SDK is called. Its
  // derivative is the same at every parameter, which makes 0.0 as good as any other. If the
  // derivative can't be had, the check is passed over and the SDK decides.
  if (curve->isKindOf(OdDbLine::desc()))
  {
    OdGeVector3d along;
    if (curve->getFirstDeriv(0.0, along) == eOk &&
        (along.isParallelTo(direction, OdGeContext::gTol) || along.isParallelTo(-direction, OdGeContext::gTol)))
    {
      result = WySolids::kUnsuitableInput;
      return pSurface;
    }
  }
  const OdGeVector3d sweep(direction.x * height, direction.y * height, direction.z * height);
  result = pSurface->createExtrudedSurface(curve.get(), sweep, options);
  return pSurface;
}

OdSmartPtr<OdDbSweptSurface> MakeSurfaceSwept(OdSmartPtr<OdDbCurve> profile, OdSmartPtr<OdDbCurve>& path,
                                              double draftAngle, OdResult& result)
{
  if (profile.isNull())
  {
    result = WySolids::kUnsuitableInput;
    return OdSmartPtr<OdDbSweptSurface>();
  }
  // The draft angle keeps its sign, since a lone curve has no outer or hole role, and the
  // align-start option that the region form sets is left at its default.
  OdDbSweepOptions options = sweepOptions(OdDbSweepOptions::kTranslatePathToSweepEntity, draftAngle);
  OdSmartPtr<OdDbSweptSurface> pSurface = OdDbSweptSurface::createObject();
  result = pSurface->createSweptSurface(profile.get(), path.get(), options);
  return pSurface;
}

OdSmartPtr<OdDbRevolvedSurface> MakeSurfaceRevolve(OdSmartPtr<OdDbCurve> profile, const OdGePoint3d& axisPoint,
                                                   const OdGeVector3d& axisDirection, double revolveAngle,
                                                   double startAngle, OdDbRevolveOptions& options, OdResult& result)
{
  if (profile.isNull())
  {
    result = WySolids::kUnsuitableInput;
    return OdSmartPtr<OdDbRevolvedSurface>();
  }
  OdSmartPtr<OdDbRevolvedSurface> pSurface = OdDbRevolvedSurface::createObject();
  result = pSurface->createRevolvedSurface(profile.get(), axisPoint, axisDirection, revolveAngle, startAngle, options);
  return pSurface;
}
} // namespace WySurfaces
