// Picking a face, an edge or a point of a 3D solid, or the closest solid of
// several, through the application's hit test; and whether the faces on
// both sides of an edge meet smoothly. The hit test needs the system
// services and their solid picker; without them nothing is hit.
#pragma once
#include <vector>

#include "HaldemorExport.h"
#include "db/entities/Db3dSolid.h"
#include "db/ids/DbFullSubentPath.h"
#include "db/ids/DbSubentId.h"
#include "ge/GePoint3d.h"
#include "ge/GeVector3d.h"
#include "root/OdArray.h"

namespace WySolids
{
// The first edge hit gives the path; ids keeps all that was hit.
HALDEMOR_EXPORT bool pickEdge(OdSmartPtr<OdDb3dSolid> solid, const OdGeVector3d& viewDirection, double aperture,
                              OdGePoint3d pickPoint, OdArray<OdDbSubentId>& ids, OdDbFullSubentPath& path);
// The first face hit gives the path.
HALDEMOR_EXPORT bool pickFace(OdSmartPtr<OdDb3dSolid> solid, const OdGeVector3d& viewDirection, double aperture,
                              OdGePoint3d pickPoint, OdDbFullSubentPath& path);
// The same, with the point hit.
HALDEMOR_EXPORT bool pickPoint(OdSmartPtr<OdDb3dSolid> solid, const OdGeVector3d& viewDirection, double aperture,
                               OdGePoint3d pickPoint, OdGePoint3d& hitPoint, OdDbFullSubentPath& path);
// The index of the candidate hit and the path of the piece hit on it (of
// whatever kind); -1 for none.
HALDEMOR_EXPORT int findClosestSolidPickedPoint(const std::vector<OdSmartPtr<OdDbEntity>>& candidates,
                                                const OdGePoint3d& pickPoint, const OdGeVector3d& viewDirection,
                                                double aperture, OdDbFullSubentPath& path, OdGePoint3d& hitPoint);
// The closest candidate hit on a planar face. A candidate hit on a curved
// face leaves the caller's list; one hit on an edge or a vertex is passed
// over for this search only. The index is into the list as it then stands;
// -1 when no candidate is hit on a planar face.
HALDEMOR_EXPORT int findClosestSolidFlatFace(std::vector<OdSmartPtr<OdDbEntity>>& candidates,
                                             const OdGePoint3d& pickPoint, const OdGeVector3d& viewDirection,
                                             double aperture, OdDbFullSubentPath& path, OdGePoint3d& hitPoint);
// Whether the two faces of the edge have one normal along it: for planar
// faces their normals, else the surfaces' normals at the edge's middle.
// False for an edge without exactly two faces.
HALDEMOR_EXPORT bool isSmoothEdge(OdSmartPtr<OdDb3dSolid> solid, OdDbFullSubentPath& edge);
} // namespace WySolids
