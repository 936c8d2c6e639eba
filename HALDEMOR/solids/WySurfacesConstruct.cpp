#include "solids/WySurfacesConstruct.h"

#include "db/entities/DbLine.h"
#include "db/ids/DbFullSubentPath.h"
#include "ext/WyModelerExtension.h"
#include "root/OdError.h"
#include "solids/WySolidsPrivate.h"

namespace WySurfaces
{
namespace
{
// The surface's pieces of one kind through the surface's own query: a
// surface is no 3D solid.
int pieceCount(const OdSmartPtr<OdDbSurface>& surface, OdDb::SubentType type)
{
  const CWyModelerExtension* pExtension = surface.isNull() ? nullptr : GetWyModelerExtension();
  if (!pExtension)
    return 0;
  OdArray<OdDbFullSubentPath> paths;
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
} // namespace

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
    result = WySolids::kUnsuitableInput;
    return OdSmartPtr<OdDbExtrudedSurface>();
  }
  result = eOk;
  OdDbSweepOptions options;
  options.setAlign(OdDbSweepOptions::kTranslateSweepEntityToPath);
  options.setDraftAngle(taper);
  OdSmartPtr<OdDbExtrudedSurface> pSurface = OdDbExtrudedSurface::createObject();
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
  OdDbSweepOptions options;
  options.setAlign(OdDbSweepOptions::kTranslatePathToSweepEntity);
  options.setDraftAngle(draftAngle);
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
