// The boundary loops of faces and regions, as planar geometry curves in the
// plane's coordinates, turned into new database curves: one closed
// polyline for a closed chain of lines and circular arcs, else one curve an
// edge.
#pragma once
#include <vector>

#include "HaldemorExport.h"
#include "ge/GeCurve2d.h"
#include "ge/GeVector3d.h"
#include "root/OdArray.h"
#include "root/RxObject.h"

namespace WyCurves
{
// The output is emptied first. False at the first edge of a kind other than
// a line segment, circular or elliptic arc or NURBS curve, the curves made
// before it kept. The edges must not be null.
HALDEMOR_EXPORT bool EdgesToCurvesegments(const std::vector<OdGeCurve2d*>& edges, const OdGeVector3d& normal,
                                          OdArray<OdRxObjectPtr>& curves);
} // namespace WyCurves
