// The curve toolkit's conversion of a 2D polyline into a lightweight one. It
// lives here, below the curve toolkit, because the geometry utilities of the
// database need it; the toolkit's other polyline conversions build on it.
#pragma once
#include "HaldemorExport.h"
#include "db/entities/DbPolyline.h"

class OdDb2dPolyline;

namespace WyCurvesHelper
{
// Appends, in vertex order from index 0 on, the vertices of the source's
// displayed shape to the target (a new polyline outside any database when it
// is null): simple vertices always, spline-fit ones of a quadratic or cubic
// spline-fit polyline, curve-fit ones of a curve-fit polyline, spline
// control vertices never; each with its x and y, bulge and widths. Then the
// closed flag, normal and elevation, and with copyProperties also the entity
// properties, linetype generation and thickness. True when at least one
// vertex was appended; the flags are set either way.
HALDEMOR_EXPORT bool Convert2dPolylineToPolyline(const OdDb2dPolyline* pSource, OdSmartPtr<OdDbPolyline>& pTarget,
                                 bool copyProperties);
} // namespace WyCurvesHelper
