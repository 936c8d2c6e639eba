// The offset of a region's outline, for the solid-modeler module.
#pragma once
#include "SdkExport.h"
#include "db/entities/DbRegion.h"

// A new region bounded by the outline of a region of one face moved
// outwards by distance (inwards when negative), corners rounded by arcs:
// the outer loop moves out and each hole's loop in (a hole that closes up
// is gone). eInvalidInput for a distance that is not finite,
// eNotApplicable for a region without a body or of more faces,
// eGeneralModelingFailure when nothing is left or the offset fails; result
// stays as it was then.
SDK_EXPORT OdResult odDbOffsetRegion(const OdDbRegion& region, double distance, OdDbRegionPtr& result);
