// What the views read of a paper-space viewport entity and of layouts, in
// one place.
#pragma once
#include "HaldemorExport.h"
#include "db/ids/DbObjectId.h"
#include "ge/GePoint3d.h"
#include "root/OdTypes.h"

class OdDbViewport;

// The viewport's custom scale (paper units per model unit) and its centre
// on paper; false when unknown.
HALDEMOR_EXPORT bool WyGetViewportPlacement(const OdDbViewport& viewport, double& scale, OdGePoint3d& centre);
// The viewport's number; false when unknown.
HALDEMOR_EXPORT bool WyGetViewportNumber(const OdDbViewport& viewport, OdInt16& number);
// The layout of a block record; null when it has none.
HALDEMOR_EXPORT OdDbObjectId WyGetLayoutOfBlock(const OdDbObjectId& blockId);
