// The solids lying against a planar face of a solid, the faces of solids in
// a plane, and a solid's edge curves, volume and centroid. A face of another
// solid touches the face when it is planar, faces the other way within the
// tolerance, lies in its plane within the tolerance and their boxes meet
// within the tolerance.
#pragma once
#include <vector>

#include "HaldemorExport.h"
#include "db/entities/Db3dSolid.h"
#include "db/entities/DbCurve.h"
#include "db/ids/DbSubentId.h"
#include "ge/GeExtents3d.h"
#include "regions/WyRegion.h"
#include "solids/WySolidsTopology.h"

namespace WySolids
{
// Fills the record with the solid, the face, the other solid and the
// other's faces in touch. 1 in touch, 0 not, 2 no sub-entity listing of the
// modeler, 3 no record, 4 no other solid.
HALDEMOR_EXPORT int solidsAreinTouch(OdSmartPtr<OdDb3dSolid> solid, const OdDbSubentId& face,
                                     const OdGePoint3d& facePoint, const OdGeVector3d& faceNormal,
                                     const OdGeExtents3d& faceBox, OdSmartPtr<OdDb3dSolid> other, double tol,
                                     FacesTouching* pRecord);
// One new record, which the caller deletes, for each candidate solid in
// touch with the face, in list order; entities that are no 3D solids and
// the solid itself are passed over. 1 some, 0 none, 2 no solid or no
// sub-entity listing, 3 no solid modeler.
HALDEMOR_EXPORT int findAllTouchingSolids(OdSmartPtr<OdDb3dSolid> solid, const OdDbSubentId& face,
                                          std::vector<OdSmartPtr<OdDbEntity>>& candidates, double tol,
                                          std::vector<FacesTouching*>& records);
// The planar faces of the solid lying in the plane (either way round)
// within tol; the count found.
HALDEMOR_EXPORT int findAllTouchingFaces(const OdGePoint3d& planePoint, const OdGeVector3d& planeNormal,
                                         OdSmartPtr<OdDb3dSolid>& solid, double tol, std::vector<OdDbSubentId>& faces);
// The same for each entity of the list (an empty list for one that is no
// 3D solid); the total count.
HALDEMOR_EXPORT int findAllTouchingFaces(const OdGePoint3d& planePoint, const OdGeVector3d& planeNormal,
                                         const std::vector<OdSmartPtr<OdDbEntity>>& entities, double tol,
                                         std::vector<std::vector<OdDbSubentId>>& faces);
// The loops of the planar face as a region record (emptied first); a loop
// of one closed circle, ellipse or spline becomes its two halves.
HALDEMOR_EXPORT void WyRegionFromFlatFace(OdSmartPtr<OdDb3dSolid> solid, OdDbSubentId& face, WyRegion& region,
                                          double tol);
// One region record per face in touch, record by record, appended to
// regions (emptied first unless append); true when regions holds any, also
// regions appended before. False without the solid modeler.
HALDEMOR_EXPORT bool getTouchingRegions(std::vector<FacesTouching*>& records, std::vector<WyRegion>& regions,
                                        double tol, bool append);
// One new curve per edge of the entity or of its face; 5 for a null entity
// or without the solid modeler, else the modeler's code.
HALDEMOR_EXPORT OdResult extractEdges(OdSmartPtr<OdDbEntity> entity, std::vector<OdSmartPtr<OdDbCurve>>& curves);
HALDEMOR_EXPORT OdResult extractEdgesFromFace(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face,
                                              std::vector<OdSmartPtr<OdDbCurve>>& curves);
// 0, and ok false, without the solid modeler or a solid.
HALDEMOR_EXPORT double getVolume(const OdSmartPtr<OdDb3dSolid>& solid);
HALDEMOR_EXPORT OdGePoint3d getCentroid(const OdSmartPtr<OdDb3dSolid>& solid, bool& ok);
} // namespace WySolids
