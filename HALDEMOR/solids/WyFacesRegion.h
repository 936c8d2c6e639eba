// The region record of a planar face of a solid or a surface: its outer
// loop and its holes as chains of new database curves, read from the B-rep.
#pragma once
#include "HaldemorExport.h"
#include "db/entities/DbEntity.h"
#include "db/ids/DbSubentId.h"
#include "regions/WyRegion.h"

namespace WyFaces
{
// Fills region (emptied first) with the face's loops, the first loop as
// the outer contour and the others as holes, each in loop order; contours
// take the face's normal and the box of their curves. False, the region
// empty, for a face that is not planar or not there.
HALDEMOR_EXPORT bool faceLoopsToRegion(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face, WyRegion& region);
} // namespace WyFaces
