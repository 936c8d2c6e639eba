// Circular arcs from the data that polylines and constructions carry (two
// end points and a bulge, or three points), in 2D or in the plane of a
// normal at an elevation, and the database curve of a 3D polyline segment.
//
// The three-point builders report through two ints, either of which may be
// null: the first 2 when no arc could be built, 1 when the arc is
// degenerate (its diameter within the tolerance's vector value), else 0;
// the second -1, 1 or 0 in the same cases.
#pragma once
#include "HaldemorExport.h"
#include "ge/GeTol.h"
#include "root/SmartPtr.h"

class OdDbCurve;
class OdGeCircArc2d;
class OdGeCircArc3d;
class OdGeLcsPoint3d;
class OdGePoint2d;
class OdGePoint3d;
class OdGeVector3d;

namespace WyCurvesHelper
{
struct GePolylineSegment3d;

// A line record becomes a database line about the Z axis, an arc record a
// database arc; false, the pointer as it was, for an arc that is a whole
// circle within the arc's own scaled tolerance and for other kinds.
HALDEMOR_EXPORT bool CreateDbObject(const GePolylineSegment3d& segment, OdSmartPtr<OdDbCurve>& pCurve);

// The SDK edition's arcs from a bulge and through three points, arguments
// passed on.
HALDEMOR_EXPORT bool CreateGeObject(const OdGePoint2d& start, const OdGePoint2d& end, double bulge, const OdGeTol& tol,
                    OdGeCircArc2d& arc, bool bulgeIsAngle, bool fullCircle, int* pResult, int* pStatus);
HALDEMOR_EXPORT bool CreateGeObject(const OdGePoint2d& p1, const OdGePoint2d& p2, const OdGePoint2d& p3, const OdGeTol& tol,
                    OdGeCircArc2d& arc, bool fullCircle, int* pResult, int* pStatus);
HALDEMOR_EXPORT bool CreateGeObject(const OdGePoint3d& p1, const OdGePoint3d& p2, const OdGePoint3d& p3, const OdGeTol& tol,
                    OdGeCircArc3d& arc, bool fullCircle, int* pResult, int* pStatus);

// The middle point of the bulged arc between two local points; written only
// when there is one.
HALDEMOR_EXPORT bool CalculateArcMiddlePoint(const OdGeLcsPoint3d& start, const OdGeLcsPoint3d& end, double elevation,
                             double bulge, const OdGeTol& tol, OdGeLcsPoint3d& middle, bool bulgeIsAngle,
                             int* pStatus);

// The arc (or with fullCircle the whole circle) through three local points
// of the plane of the normal at the elevation, in world coordinates.
HALDEMOR_EXPORT bool CreateGeObject(const OdGeLcsPoint3d& p1, const OdGeLcsPoint3d& p2, const OdGeLcsPoint3d& p3, double elevation,
                    const OdGeVector3d& normal, const OdGeTol& tol, OdGeCircArc3d& arc, bool fullCircle,
                    int* pFirst, int* pSecond);
// The bulged arc between two world points, taken into the plane of the
// normal at the elevation; the status is -1 until an arc is built.
HALDEMOR_EXPORT bool CreateGeObject(const OdGePoint3d& start, const OdGePoint3d& end, double elevation, const OdGeVector3d& normal,
                    double bulge, const OdGeTol& tol, OdGeCircArc3d& arc, bool bulgeIsAngle, bool fullCircle,
                    int* pFirst, int* pStatus);
} // namespace WyCurvesHelper
