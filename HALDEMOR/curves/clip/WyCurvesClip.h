// Clipping database splines by a convex region; see WyCurvesClipSisl.h for
// the regions and the result codes.
#pragma once

#include "HaldemorExport.h"
#include "intersect/WyCurvesClipSisl.h"
#include "root/SmartPtr.h"

class OdDbSpline;

namespace WyCurvesHelper
{
typedef OdArray<OdSmartPtr<OdDbSpline>, OdObjectsAllocator<OdSmartPtr<OdDbSpline>>> WySplineArray;

HALDEMOR_EXPORT int ClipDbObject(const OdDbSpline* pSpline, const WyPlane3dArray& planes, WySplineArray& splines, bool append);
HALDEMOR_EXPORT int ClipDbObject(const OdDbSpline* pSpline, const OdGeExtents3d& extents, WySplineArray& splines, bool append);
} // namespace WyCurvesHelper
