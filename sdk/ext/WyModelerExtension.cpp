#include "ext/WyModelerExtension.h"

#include <atomic>

#include "br/BrBodyPrivate.h"
#include "br/BrBrep.h"

namespace
{
// A path for every piece of the type, under the entity's id.
bool appendPaths(const OdBrBrep& brep, const OdDbObjectId& id, OdDb::SubentType type,
                 OdArray<OdDbFullSubentPath>& paths)
{
  static const TopAbs_ShapeEnum kKinds[] = {TopAbs_FACE, TopAbs_EDGE, TopAbs_VERTEX};
  if (type < OdDb::kFaceSubentType || type > OdDb::kVertexSubentType)
    return false;
  const int count = OdBrAccess::body(brep)->count(kKinds[type - OdDb::kFaceSubentType]);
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

namespace
{
std::atomic<bool> s_extensionAvailable{true};
} // namespace

CWyModelerExtension* GetWyModelerExtension()
{
  static CWyModelerExtension extension;
  return s_extensionAvailable.load() ? &extension : nullptr;
}

bool odSdkSetModelerExtensionAvailable(bool available)
{
  return s_extensionAvailable.exchange(available);
}
