// Clipping splines by a convex region: the common inner side of planes (in
// the plane of drawing, of lines given by a point and a normal), or axis-
// aligned extents turned into their bounding planes. The inside pieces come
// back as new spline-library curves or new database splines of no database
// that carry only geometry; the source is never changed.
//
// Result codes: -1 failure; 0 the curve crosses a plane but no piece is
// kept; 1 at least one piece kept, or no crossing with the start inside (the
// whole curve is the answer: nothing appended), or no plane at all; 2 no
// crossing with the start outside. With append false the output holds only
// what the call adds; with append true the pieces follow the entries there,
// and a failure leaves those as they were.
#pragma once
#include "HaldemorExport.h"
#include "ge/GeExtents2d.h"
#include "ge/GeExtents3d.h"
#include "ge/GePlane2d.h"
#include "ge/GePlane3d.h"
#include "root/OdArray.h"

struct SISLCurve;
class CWySislCurveAutoPtrArray;

namespace WyCurvesHelper
{
typedef OdArray<OdGePlane2d, OdObjectsAllocator<OdGePlane2d>> WyPlane2dArray;
typedef OdArray<OdGePlane3d, OdObjectsAllocator<OdGePlane3d>> WyPlane3dArray;

enum ClipResult : int
{
  kClipFailed = -1,
  kClipNothingKept = 0,
  kClipInside = 1,
  kClipOutside = 2
};

HALDEMOR_EXPORT bool ExplodeObjectToWyPlanes(const OdGeExtents2d& extents, WyPlane2dArray& planes);
HALDEMOR_EXPORT bool ExplodeObjectToWyPlanes(const OdGeExtents3d& extents, WyPlane3dArray& planes);

HALDEMOR_EXPORT int ClipSislObject(SISLCurve* pCurve, const WyPlane3dArray& planes, CWySislCurveAutoPtrArray& pieces, bool append);
HALDEMOR_EXPORT int ClipSislObject(SISLCurve* pCurve, const WyPlane2dArray& planes, CWySislCurveAutoPtrArray& pieces, bool append);
HALDEMOR_EXPORT int ClipSislObject(SISLCurve* pCurve, const OdGeExtents2d& extents, CWySislCurveAutoPtrArray& pieces, bool append);
HALDEMOR_EXPORT int ClipSislObject(SISLCurve* pCurve, const OdGeExtents3d& extents, CWySislCurveAutoPtrArray& pieces, bool append);
} // namespace WyCurvesHelper
