// Counts of a surface's pieces, and extruded, swept and revolved surfaces
// of one curve or of each contour of a region.
#pragma once
#include <vector>

#include "HaldemorExport.h"
#include "db/entities/DbCurve.h"
#include "db/entities/DbExtrudedSurface.h"
#include "db/entities/DbRegion.h"
#include "db/entities/DbRevolveOptions.h"
#include "db/entities/DbRevolvedSurface.h"
#include "db/entities/DbSurface.h"
#include "db/entities/DbSweptSurface.h"
#include "ge/GePlane.h"
#include "root/OdResult.h"

namespace WySurfaces
{
// The surface's faces, edges and vertices; 0 for a null surface, without the
// modeler extension, or when the modeler raises an error.
HALDEMOR_EXPORT int numFaces(OdSmartPtr<OdDbSurface> surface);
HALDEMOR_EXPORT int numEdges(OdSmartPtr<OdDbSurface> surface);
HALDEMOR_EXPORT int numVertices(OdSmartPtr<OdDbSurface> surface);
// Whether the surface has a face.
HALDEMOR_EXPORT bool isValidSurface(OdSmartPtr<OdDbSurface> surface);

// The region forms build one surface of each contour of each face of the
// region, in the modeler's order: a face's outer contour, then its holes. A
// contour whose curves make no region or several is left out. The result
// code is the first failure's: the SDK's code for an outer contour, 5 for a
// hole, kept when later contours succeed; 0 when none failed. Without the
// modeler 4, for a null region 5, and no surfaces.

// Outer contours drafted by -taper, holes by +taper.
HALDEMOR_EXPORT std::vector<OdSmartPtr<OdDbExtrudedSurface>>
MakeSurfaceExtrude(OdSmartPtr<OdDbRegion> region, const OdGePlane& plane, double height,
                   const OdGeVector3d& direction, double taper, OdResult& result);
// Outer contours drafted by -draftAngle, holes by +draftAngle; the profile
// goes to the path's start.
HALDEMOR_EXPORT std::vector<OdSmartPtr<OdDbSweptSurface>> MakeSurfaceSwept(OdSmartPtr<OdDbRegion> region,
                                                                           OdSmartPtr<OdDbCurve>& path,
                                                                           double draftAngle, OdResult& result);
// A region of one face without holes is turned itself, with the SDK's code.
HALDEMOR_EXPORT std::vector<OdSmartPtr<OdDbRevolvedSurface>>
MakeSurfaceRevolve(OdSmartPtr<OdDbRegion> region, const OdGePoint3d& axisPoint, const OdGeVector3d& axisDirection,
                   double revolveAngle, double startAngle, OdDbRevolveOptions& options, OdResult& result);

// The curve moved along direction times height (the plane is not used);
// the draft angle is the taper. Null and 5 for a null curve; 5 and the new,
// unbuilt surface for a line along the direction; otherwise the SDK's code
// and the surface whatever it is.
HALDEMOR_EXPORT OdSmartPtr<OdDbExtrudedSurface> MakeSurfaceExtrude(OdSmartPtr<OdDbCurve> curve, const OdGePlane& plane,
                                                                   double height, const OdGeVector3d& direction,
                                                                   double taper, OdResult& result);
// The profile swept along the path (untested here) with the draft angle.
HALDEMOR_EXPORT OdSmartPtr<OdDbSweptSurface> MakeSurfaceSwept(OdSmartPtr<OdDbCurve> profile,
                                                              OdSmartPtr<OdDbCurve>& path, double draftAngle,
                                                              OdResult& result);
// The profile turned about the axis.
HALDEMOR_EXPORT OdSmartPtr<OdDbRevolvedSurface>
MakeSurfaceRevolve(OdSmartPtr<OdDbCurve> profile, const OdGePoint3d& axisPoint, const OdGeVector3d& axisDirection,
                   double revolveAngle, double startAngle, OdDbRevolveOptions& options, OdResult& result);
} // namespace WySurfaces
