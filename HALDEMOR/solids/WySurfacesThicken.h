// A surface turned into a solid of a given thickness.
#pragma once
#include "HaldemorExport.h"
#include "db/entities/Db3dSolid.h"
#include "db/entities/DbSurface.h"

namespace WySurfaces
{
// The SDK's thickening of the surface to both sides; when the SDK refuses,
// an extruded, swept or revolved surface is made again from the band of
// width |thickness| about its profile region's border (a region, or a closed
// curve in a plane parallel to XY), with the surface's own construction.
// status is 1 when no solid can be made that way: a surface of another
// kind, no profile region, an offset that fails, no path or profile of a
// swept or revolved surface, or a construction that fails. Null for a null
// surface, an extruded surface without its profile and a failed
// subtraction (status 0), and whenever status is 1.
HALDEMOR_EXPORT OdSmartPtr<OdDb3dSolid> surfaceThicken(OdSmartPtr<OdDbSurface> surface, double thickness,
                                                       int& status);
} // namespace WySurfaces
