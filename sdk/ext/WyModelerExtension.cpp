/*
 * Answers queries on modeler bodies: piece paths, the split of a region by face, and a region's
 * centroid. Each query first takes the entity's B-rep or plane and gives up before touching its
 * output if that fails. The extension object holds no state; a separate atomic flag decides
 * whether callers get it.
 */
#include "ext/WyModelerExtension.h"

#include <atomic>

#include "br/BrBodyPrivate.h"
#include "br/BrBrep.h"
#include "ge/GePlane.h"

namespace
{
// A path for every piece of the type, under the entity's id.
bool appendPaths(const OdBrBrep& brep, const OdDbObjectId& id, OdDb::SubentType type,
                 OdArray<OdDbFullSubentPath>& paths)
{
  // Indexed by the distance from kFaceSubentType, so the order must follow the enum's; the range
  // check below keeps the index within the table.
  static const TopAbs_ShapeEnum kKinds[] = {TopAbs_FACE, TopAbs_EDGE, TopAbs_VERTEX};
  if (type < OdDb::kFaceSubentType || type > OdDb::kVertexSubentType)
    return false;
  const int count = OdBrAccess::body(brep)->count(kKinds[type - OdDb::kFaceSubentType]);
  // Counts from 1, as the selection markers of DrawEdges do.
  for (int i = 1; i <= count; ++i)
    paths.append(OdDbFullSubentPath(id, OdDbSubentId(type, i)));
  return true;
}
} // namespace

bool CWyModelerExtension::GetSubentPaths(const OdDb3dSolidPtr& pSolid, OdDb::SubentType type,
                                         OdArray<OdDbFullSubentPath>& paths) const
{
  OdBrBrep brep;
  return !pSolid.isNull() && pSolid->brep(brep) == eOk && appendPaths(brep, pSolid->objectId(), type, paths);
}

bool CWyModelerExtension::GetSubentPaths(const OdDbSurfacePtr& pSurface, OdDb::SubentType type,
                                         OdArray<OdDbFullSubentPath>& paths) const
{
  OdBrBrep brep;
  return !pSurface.isNull() && pSurface->brep(brep) == eOk && appendPaths(brep, pSurface->objectId(), type, paths);
}

bool CWyModelerExtension::GetSingleLoopRegions(const OdDbRegionPtr& pRegion, OdArray<OdDbRegionPtr>& parts) const
{
  OdBrBrep brep;
  if (pRegion.isNull() || pRegion->brep(brep) != eOk)
    return false;
  const int faces = OdBrAccess::body(brep)->count(TopAbs_FACE);
  // A single face needs no explode: a clone is the whole answer. With zero faces explode is
  // skipped too, pieces stays empty and the result is still true.
  if (faces == 1)
  {
    parts.append(OdDbRegion::cast(pRegion->clone().get()));
    return true;
  }
  OdRxObjectPtrArray pieces;
  if (faces > 1 && pRegion->explode(pieces) != eOk)
    return false;
  for (const OdRxObjectPtr& pPiece : pieces)
    parts.append(OdDbRegion::cast(pPiece.get()));
  return true;
}

int CWyModelerExtension::GetRegionCentroid(const OdDbRegionPtr& pRegion, OdGePoint2d& centroid) const
{
  if (pRegion.isNull())
    return eInvalidInput;
  OdGePlane plane;
  OdDb::Planarity planarity;
  // Any failure of getPlane becomes eNotApplicable, whereas a failure of getAreaProp below is
  // passed on with its own code.
  if (pRegion->getPlane(plane, planarity) != eOk)
    return eNotApplicable;
  OdGePoint3d origin;
  OdGeVector3d xAxis, yAxis;
  plane.getCoordSystem(origin, xAxis, yAxis);
  double perimeter = 0.0, area = 0.0, product = 0.0, inertia[2], moments[2], radii[2];
  OdGeVector2d axes[2];
  OdGePoint2d found, low, high;
  const OdResult status = pRegion->getAreaProp(origin, xAxis.normal(), yAxis.normal(), perimeter, area, found,
                                               inertia, product, moments, axes, radii, low, high);
  if (status != eOk)
    return status;
  // The negated test also turns away a NaN area; centroid is written only after it.
  if (!(area > 0.0))
    return eNotApplicable;
  centroid = found;
  return eOk;
}
namespace
{
std::atomic<bool> s_extensionAvailable{true};
} // namespace

CWyModelerExtension* GetWyModelerExtension()
{
  static CWyModelerExtension extension;
  return s_extensionAvailable.load() ? &extension : nullptr;
}

// Answers the previous state so a test can restore it; pointers already handed out stay valid, as
// the object is static.
bool odSdkSetModelerExtensionAvailable(bool available)
{
  return s_extensionAvailable.exchange(available);
}
