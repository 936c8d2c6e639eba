#include "solids/WySolidsTopology.h"

#include "db/ids/DbFullSubentPath.h"
#include "ext/WyModelerExtension.h"
#include "root/OdError.h"
#include "services/modules/WyOstrelModelerExtension.h"
#include "solids/WyBBox.h"

namespace WySolids
{
namespace
{
// The solid's sub-entity paths of one kind, appended to paths.
void appendPaths(const OdSmartPtr<OdDb3dSolid>& solid, OdDb::SubentType type, OdArray<OdDbFullSubentPath>& paths)
{
  if (const CWyModelerExtension* pExtension = GetWyModelerExtension())
    pExtension->GetSubentPaths(solid, type, paths);
}

int pathCount(const OdSmartPtr<OdDb3dSolid>& solid, OdDb::SubentType type)
{
  if (solid.isNull())
    return 0;
  OdArray<OdDbFullSubentPath> paths;
  appendPaths(solid, type, paths);
  return static_cast<int>(paths.length());
}

// The ids of the paths, in their order; a modeler error keeps those had.
template <class Container>
void subentIds(const OdSmartPtr<OdDb3dSolid>& solid, OdDb::SubentType type, Container& ids)
{
  ids.clear();
  if (solid.isNull())
    return;
  OdArray<OdDbFullSubentPath> paths;
  try
  {
    appendPaths(solid, type, paths);
  }
  catch (const OdError&)
  {
  }
  for (const OdDbFullSubentPath& path : paths)
    ids.push_back(path.subentId());
}

template <class Count>
int modelerCount(const OdSmartPtr<OdDb3dSolid>& solid, Count count)
{
  if (solid.isNull())
    return 0;
  CWyOstrelModelerExtension* pExtension = GetWyOstrelModelerExtension();
  return pExtension ? count(*pExtension) : -1;
}
} // namespace

FacesTouching::FacesTouching() = default;

int numLumbs(OdSmartPtr<OdDb3dSolid> solid)
{
  return modelerCount(solid, [&](CWyOstrelModelerExtension& e) { return e.CountLumps(solid); });
}

int numShells(OdSmartPtr<OdDb3dSolid> solid)
{
  return modelerCount(solid, [&](CWyOstrelModelerExtension& e) { return e.CountShells(solid); });
}

int numSplineFaces(OdSmartPtr<OdDb3dSolid> solid)
{
  return modelerCount(solid, [&](CWyOstrelModelerExtension&) {
    std::vector<OdDbSubentId> faces;
    getFaces(solid, faces);
    int count = 0;
    for (const OdDbSubentId& face : faces)
      count += WyFaces::getFaceType(solid, face) == 4 ? 1 : 0;
    return count;
  });
}

int numFaces(OdSmartPtr<OdDb3dSolid> solid)
{
  std::vector<OdDbSubentId> faces;
  getFaces(solid, faces);
  return static_cast<int>(faces.size());
}

int numEdges(OdSmartPtr<OdDb3dSolid> solid)
{
  return pathCount(solid, OdDb::kEdgeSubentType);
}

int numVertices(OdSmartPtr<OdDb3dSolid> solid)
{
  return pathCount(solid, OdDb::kVertexSubentType);
}

bool isValidSolid(OdSmartPtr<OdDb3dSolid> solid)
{
  return numFaces(solid) != 0;
}

void getFaces(OdSmartPtr<OdDb3dSolid> solid, std::vector<OdDbSubentId>& faces)
{
  subentIds(solid, OdDb::kFaceSubentType, faces);
}

void getFaces(OdSmartPtr<OdDb3dSolid> solid, std::list<OdDbSubentId>& faces)
{
  subentIds(solid, OdDb::kFaceSubentType, faces);
}

void getEdges(OdSmartPtr<OdDb3dSolid> solid, std::vector<OdDbSubentId>& edges)
{
  subentIds(solid, OdDb::kEdgeSubentType, edges);
}

void getVertices(OdSmartPtr<OdDb3dSolid> solid, std::vector<OdGePoint3d>& points)
{
  points.clear();
  if (solid.isNull())
    return;
  if (CWyOstrelModelerExtension* pExtension = GetWyOstrelModelerExtension())
    pExtension->GetVertexPoints(solid, points);
}
} // namespace WySolids
