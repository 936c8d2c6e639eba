// What the face, edge and vertex functions share: the entity a path ends at
// and the paths of a solid's pieces.
#pragma once
#include "br/BrBrep.h"
#include "db/entities/DbEntity.h"
#include "db/ids/DbFullSubentPath.h"

namespace WyFaces
{
// The entity of the path's last id, opened for read; null for a path
// without ids. An object that is no entity raises the SDK's error.
OdSmartPtr<OdDbEntity> entityOfPath(const OdDbFullSubentPath& path);
// The path of the entity's own id and the piece.
OdDbFullSubentPath pathOf(const OdSmartPtr<OdDbEntity>& entity, const OdDbSubentId& id);
// The 3D solid's B-rep; false for any other entity.
bool solidBrep(const OdSmartPtr<OdDbEntity>& entity, OdBrBrep& brep);
// The face type of the modeler's kind 1 to 7; -1 for any other.
int faceTypeOfKind(int kind);
} // namespace WyFaces
