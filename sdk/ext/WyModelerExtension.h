// CWyModelerExtension: what this system's edition of the SDK adds for the
// entities with a modeler body. So far the sub-entity paths.
#pragma once
#include "SdkExport.h"
#include "db/core/OdDb.h"
#include "db/entities/Db3dSolid.h"
#include "db/entities/DbSurface.h"
#include "db/ids/DbFullSubentPath.h"
#include "root/OdArray.h"

class SDK_EXPORT CWyModelerExtension
{
public:
  // Appends a path (the solid's id, then the piece) for every face, edge or
  // vertex of the solid, numbered from 1 in the B-rep traversers' order.
  // False, and nothing appended, for a null solid, one without a
  // body or another type.
  bool GetSubentPaths(const OdDb3dSolidPtr& pSolid, OdDb::SubentType type,
                      OdArray<OdDbFullSubentPath>& paths) const;
  // The same for a surface's pieces.
  bool GetSubentPaths(const OdDbSurfacePtr& pSurface, OdDb::SubentType type,
                      OdArray<OdDbFullSubentPath>& paths) const;
};

// The process's one extension object.
SDK_EXPORT CWyModelerExtension* GetWyModelerExtension();
