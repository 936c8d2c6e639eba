// Primitive solids placed by a point and an axis, the extrusion of a region,
// the offset of chosen faces and the solids of a block. Each solid returned
// is new and in no database. An axis is the z axis of a frame whose x axis
// is its perpendicular vector; callers pass a unit axis.
#pragma once
#include "HaldemorExport.h"
#include "db/entities/Db3dSolid.h"
#include "db/entities/DbRegion.h"
#include "db/ids/DbObjectId.h"
#include "db/ids/DbSubentId.h"
#include "ge/GePoint3d.h"
#include "ge/GeVector3d.h"
#include "root/OdArray.h"

namespace WySolids
{
// The box between the corners; a side of at most 1e-6 becomes 1e-4 thick
// about its middle. Null when the maximum lies more than 1e-6 below the
// minimum in a coordinate, or a corner is not finite.
HALDEMOR_EXPORT OdSmartPtr<OdDb3dSolid> MakeBox(const OdGePoint3d& minimum, const OdGePoint3d& maximum);
// The cylinder on the base circle about base, height along the axis. Null
// for a radius or height that is not positive, or a zero axis.
HALDEMOR_EXPORT OdSmartPtr<OdDb3dSolid> MakeCylinder(const OdGePoint3d& base, const OdGeVector3d& axis,
                                                    double radius, double height);
// The tube between the radii; null unless 0 < inner < outer and the
// cylinders can be made.
HALDEMOR_EXPORT OdSmartPtr<OdDb3dSolid> MakePipe(const OdGePoint3d& base, const OdGeVector3d& axis,
                                                double outerRadius, double innerRadius, double height);
// Null for a radius that is not positive or a centre that is not finite.
HALDEMOR_EXPORT OdSmartPtr<OdDb3dSolid> MakeSphere(const OdGePoint3d& center, double radius);
// The regular prism with its first corner on the frame's x axis at the
// circumradius from base; null when the radius or height is at most 1e-6
// or there are fewer than three sides.
HALDEMOR_EXPORT OdSmartPtr<OdDb3dSolid> MakeNgon(const OdGePoint3d& base, const OdGeVector3d& axis, double radius,
                                                double height, int sides);
// The region extruded along its own normal by height with the taper; the
// solid is returned also when the extrusion fails (result holds its code).
// direction is not read: the extrusion follows the region.
HALDEMOR_EXPORT OdSmartPtr<OdDb3dSolid> extrudeRegion(OdSmartPtr<OdDbRegion> region, double height,
                                                     const OdGeVector3d& direction, double taper, OdResult& result);
// The faces moved along their normals by distance, in place; 5 for a null
// solid or no faces, else the modeler's code.
HALDEMOR_EXPORT OdResult offsetFaces(OdSmartPtr<OdDb3dSolid> solid, OdArray<OdDbSubentId>& faces, double distance);
// The 3D solids of a block, in its order; 5 for an id of anything else.
HALDEMOR_EXPORT OdResult getAllSolids(const OdDbObjectId& block, OdArray<OdSmartPtr<OdDb3dSolid>>& solids);
} // namespace WySolids
