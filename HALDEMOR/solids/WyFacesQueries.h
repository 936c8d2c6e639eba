// Questions about one face of a 3D solid or a surface, answered by the
// solid modeler, and the region and planarity of a 3D face. Out-parameters
// are preset: a normal to (0, 0, 1), a box to (0, 0, 0) / (-1, -1, -1), a
// plane to the XY plane.
#pragma once
#include "HaldemorExport.h"
#include "db/entities/Db3dSolid.h"
#include "db/entities/DbFace.h"
#include "db/entities/DbRegion.h"
#include "db/entities/DbSurface.h"
#include "db/ids/DbSubentId.h"
#include "ge/GeExtents3d.h"
#include "ge/GePlane.h"
#include "services/modules/WyOstrelModelerExtension.h"

class OdCmColor;

namespace WyFaces
{
// The region bounded by the face's edges that have a length; null when
// they bound none.
HALDEMOR_EXPORT OdSmartPtr<OdDbRegion> face2region(OdSmartPtr<OdDbFace> face);
// The region of a planar solid face, its holes cut out; null for a null
// solid, no solid modeler, or an outer loop that bounds no region.
HALDEMOR_EXPORT OdSmartPtr<OdDbRegion> face2region(OdSmartPtr<OdDb3dSolid> solid, const OdDbSubentId& face);
// Faces of surfaces are not turned into regions: always null.
HALDEMOR_EXPORT OdSmartPtr<OdDbRegion> face2region(OdSmartPtr<OdDbSurface> surface, const OdDbSubentId& face);
// Planar or degenerate to a line; true for a null face.
HALDEMOR_EXPORT bool isPlanar(OdSmartPtr<OdDbFace> face);
// Planar in the strict sense; true for a null face.
HALDEMOR_EXPORT bool insideUcsPlane(OdSmartPtr<OdDbFace> face);

// The face kind of a modeler face handle (codes as the id form's).
HALDEMOR_EXPORT int getFaceType(OdSmartPtr<OdDbEntity> entity, FACE* pFace);

// Whether the face of a solid or a surface has that kind of surface; false
// for any other entity, a null one, or without the modeler.
HALDEMOR_EXPORT bool isPlanar(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face);
HALDEMOR_EXPORT bool isCylindersurface(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face);
HALDEMOR_EXPORT bool isConesurface(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face);
HALDEMOR_EXPORT bool isSplinesurface(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face);
HALDEMOR_EXPORT bool isTorussurface(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face);
HALDEMOR_EXPORT bool isSpheresurface(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face);
HALDEMOR_EXPORT bool isAnalyticsurface(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face);

// The colour of the solid's piece; nothing for a null solid.
HALDEMOR_EXPORT void setColor(OdSmartPtr<OdDb3dSolid> solid, const OdDbSubentId& face, OdCmColor& color);
// The modeler's normal of the face.
HALDEMOR_EXPORT bool getNormal(OdSmartPtr<OdDb3dSolid> solid, const OdDbSubentId& face, OdGeVector3d& normal);
// A curved face is always visible; a planar one when its normal points
// against the view direction by at least tol.
HALDEMOR_EXPORT bool isPlanarFaceVisible(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face,
                                         const OdGeVector3d& viewDirection, double tol);
// The unit normal at the point: the modeler's for a planar face, the
// application's surface derivatives for another; false when those fail or
// are parallel, and for a piece that is no face.
HALDEMOR_EXPORT bool getNormalInPoint(OdSmartPtr<OdDb3dSolid> solid, const OdDbSubentId& face,
                                      const OdGePoint3d& point, OdGeVector3d& normal);
// The box of the face (type 1) or edge (type 2).
HALDEMOR_EXPORT void getBBox(OdSmartPtr<OdDb3dSolid> solid, const OdDbSubentId& piece, OdGeExtents3d& box);
// A point of the face and the normal there; the point untouched on failure.
HALDEMOR_EXPORT bool getPointNNormal(OdSmartPtr<OdDb3dSolid> solid, const OdDbSubentId& face, OdGePoint3d& point,
                                     OdGeVector3d& normal);
// The plane through that point with that normal.
HALDEMOR_EXPORT bool getPlane(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face, OdGePlane& plane);
} // namespace WyFaces
