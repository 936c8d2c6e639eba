// Splines that are straight lines or polylines in disguise, made into the
// simpler database curve.
#pragma once
#include "HaldemorExport.h"
#include "root/SmartPtr.h"

class OdDbCurve;
class OdDbSpline;

namespace WyCurvesHelper
{
// A new line when the control points lie on one line in order, or a new
// lightweight polyline when they repeat in runs at the corners of a planar
// polygon; true and the result replaced then, else false and the result
// untouched. Only a clamped spline qualifies, since only its ends are its
// first and last control points, and an inner run must be at least the
// degree long, so that no piece of the spline reaches past its two corners:
// the new curve is the spline's own point set, run the same way. The spline
// is not changed; the new curve is in no database.
HALDEMOR_EXPORT bool SimplifySpline(OdSmartPtr<OdDbSpline> pSpline, OdSmartPtr<OdDbCurve>& result);
} // namespace WyCurvesHelper
