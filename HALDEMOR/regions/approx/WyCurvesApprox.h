// Database curves replaced by chains of chords within a deviation. Each
// call empties its output first; an unsuitable curve leaves it empty.
#pragma once
#include <vector>

#include "HaldemorExport.h"
#include "db/entities/DbCurve.h"

namespace WyCurves
{
// One chord; segments of one curve run in its direction, each starting
// where the one before ends.
struct HALDEMOR_EXPORT Segment3d
{
  OdGePoint3d start;
  OdGePoint3d end;
};

// A line gives itself; a circle, arc, ellipse or spline its chords; any
// other curve (polylines, rays, construction lines) nothing.
HALDEMOR_EXPORT void approximateCurve(OdSmartPtr<OdDbCurve> curve, std::vector<Segment3d>& segments,
                                      double deviation);
// Each takes only its own class (and classes derived from it).
HALDEMOR_EXPORT void approximateCircle(OdSmartPtr<OdDbCurve> curve, std::vector<Segment3d>& segments,
                                       double deviation);
HALDEMOR_EXPORT void approximateArc(OdSmartPtr<OdDbCurve> curve, std::vector<Segment3d>& segments, double deviation);
HALDEMOR_EXPORT void approximateEllipse(OdSmartPtr<OdDbCurve> curve, std::vector<Segment3d>& segments,
                                        double deviation);
HALDEMOR_EXPORT void approximateSpline(OdSmartPtr<OdDbCurve> curve, std::vector<Segment3d>& segments,
                                       double deviation);
} // namespace WyCurves
