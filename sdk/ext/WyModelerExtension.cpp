#include "ext/WyModelerExtension.h"

#include "br/BrBodyPrivate.h"
#include "br/BrBrep.h"

bool CWyModelerExtension::GetSubentPaths(const OdDb3dSolidPtr& pSolid, OdDb::SubentType type,
                                         OdArray<OdDbFullSubentPath>& paths) const
{
  static const TopAbs_ShapeEnum kKinds[] = {TopAbs_FACE, TopAbs_EDGE, TopAbs_VERTEX};
  OdBrBrep brep;
  if (pSolid.isNull() || type < OdDb::kFaceSubentType || type > OdDb::kVertexSubentType || pSolid->brep(brep) != eOk)
    return false;
  const int count = OdBrAccess::body(brep)->count(kKinds[type - OdDb::kFaceSubentType]);
  for (int i = 1; i <= count; ++i)
    paths.append(OdDbFullSubentPath(pSolid->objectId(), OdDbSubentId(type, i)));
  return true;
}

CWyModelerExtension* GetWyModelerExtension()
{
  static CWyModelerExtension extension;
  return &extension;
}
