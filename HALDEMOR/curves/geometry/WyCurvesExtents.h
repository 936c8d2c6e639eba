// Boxes of database curves, geometry curves, segment records, plane records
// and spline-library curves. Most forward to the SDK edition's
// geGetObjectExtents, whose flags the callers pass through.
#pragma once
#include "HaldemorExport.h"
#include "ge/GeExtents2d.h"
#include "ge/GeExtents3d.h"

// Declared at global scope to match the C library's own struct. Only pointers to it appear below,
// so users of this header need not include sisl.h.
struct SISLCurve;
struct OdGePlane2d;
struct OdGePlane3d;
// Forward declarations are enough for the pointers and references below. A caller that relies on a
// conversion to a base class, such as OdDbEntity, must include the full class itself.
class OdDb2dPolyline;
class OdDb3dPolyline;
class OdDbArc;
class OdDbCircle;
class OdDbEllipse;
class OdDbEntity;
class OdDbPolyline;
class OdDbRay;
class OdDbSpline;
class OdDbXline;
class OdGeCircArc2d;
class OdGeCircArc3d;
class OdGeCurve2d;
class OdGeCurve3d;
class OdGeEllipArc2d;
class OdGeEllipArc3d;
class OdGeLine2d;
class OdGeLine3d;
class OdGeLinearEnt2d;
class OdGeLinearEnt3d;
class OdGeLineSeg2d;
class OdGeLineSeg3d;
class OdGePlane;
class OdGeRay2d;
class OdGeRay3d;
class OdGeSphere;

namespace WyCurvesHelper
{
// These two belong to WyCurvesHelper and must be declared inside it; a declaration at global scope
// would name different types.
struct GePolylineSegment2d;
struct GePolylineSegment3d;

// The compiler chooses among these overloads by the static type of the pointer. An entity class
// without an overload of its own converts to OdDbEntity and uses the last one of the group.
HALDEMOR_EXPORT bool GetDbObjectExtents(const OdDbXline* pXline, OdGeExtents3d& extents, bool bAppend = false);
HALDEMOR_EXPORT bool GetDbObjectExtents(const OdDbRay* pRay, OdGeExtents3d& extents, bool bAppend = false);
HALDEMOR_EXPORT bool GetDbObjectExtents(const OdDbCircle* pCircle, OdGeExtents3d& extents, bool bAppend = false);
HALDEMOR_EXPORT bool GetDbObjectExtents(const OdDbPolyline* pPolyline, OdGeExtents3d& extents, bool bAppend = false);
HALDEMOR_EXPORT bool GetDbObjectExtents(const OdDb2dPolyline* pPolyline, OdGeExtents3d& extents, bool bAppend = false);
HALDEMOR_EXPORT bool GetDbObjectExtents(const OdDb3dPolyline* pPolyline, OdGeExtents3d& extents, bool bAppend = false);
// bExact comes after bAppend, so turning it off means spelling out both: GetDbObjectExtents(pArc,
// box, false, false). A call with a single false changes only the append flag.
HALDEMOR_EXPORT bool GetDbObjectExtents(const OdDbArc* pArc, OdGeExtents3d& extents, bool bAppend = false, bool bExact = true);
HALDEMOR_EXPORT bool GetDbObjectExtents(const OdDbEllipse* pEllipse, OdGeExtents3d& extents, bool bAppend = false,
                        bool bExact = true);
HALDEMOR_EXPORT bool GetDbObjectExtents(const OdDbSpline* pSpline, OdGeExtents3d& extents, bool bAppend = false,
                        bool bExact = true);
HALDEMOR_EXPORT bool GetDbObjectExtents(const OdDbEntity* pEntity, OdGeExtents3d& extents, bool bAppend = false,
                        bool bExact = true);

// The segment overloads take exactly two arguments. A call that adds an append flag still
// compiles, because a segment is also a linear entity, and then resolves to the OdGeLinearEnt2d or
// OdGeLinearEnt3d overload.
HALDEMOR_EXPORT bool GetGeObjectExtents(const OdGeLineSeg2d& line, OdGeExtents2d& extents);
HALDEMOR_EXPORT bool GetGeObjectExtents(const OdGeLineSeg3d& line, OdGeExtents3d& extents);
HALDEMOR_EXPORT bool GetGeObjectExtents(const OdGeLine2d& line, OdGeExtents2d& extents, bool bAppend = false);
HALDEMOR_EXPORT bool GetGeObjectExtents(const OdGeLine3d& line, OdGeExtents3d& extents, bool bAppend = false);
HALDEMOR_EXPORT bool GetGeObjectExtents(const OdGeRay2d& ray, OdGeExtents2d& extents, bool bAppend = false);
HALDEMOR_EXPORT bool GetGeObjectExtents(const OdGeRay3d& ray, OdGeExtents3d& extents, bool bAppend = false);
HALDEMOR_EXPORT bool GetGeObjectExtents(const OdGeLinearEnt2d& line, OdGeExtents2d& extents, bool bAppend = false);
HALDEMOR_EXPORT bool GetGeObjectExtents(const OdGeLinearEnt3d& line, OdGeExtents3d& extents, bool bAppend = false);
HALDEMOR_EXPORT bool GetGeObjectExtents(const OdGeCircArc2d& arc, OdGeExtents2d& extents, bool bAppend = false);
HALDEMOR_EXPORT bool GetGeObjectExtents(const OdGeCircArc3d& arc, OdGeExtents3d& extents, bool bAppend = false);
HALDEMOR_EXPORT bool GetGeObjectExtents(const OdGeEllipArc2d& arc, OdGeExtents2d& extents, bool bAppend = false);
HALDEMOR_EXPORT bool GetGeObjectExtents(const OdGeEllipArc3d& arc, OdGeExtents3d& extents, bool bAppend = false);
// The widest geometry overloads, used when no closer base class or exact type matches the
// argument.
HALDEMOR_EXPORT bool GetGeObjectExtents(const OdGeCurve2d& curve, OdGeExtents2d& extents, bool bAppend = false);
HALDEMOR_EXPORT bool GetGeObjectExtents(const OdGeCurve3d& curve, OdGeExtents3d& extents, bool bAppend = false);
HALDEMOR_EXPORT bool GetGeObjectExtents(const OdGeSphere& sphere, OdGeExtents3d& extents, bool bAppend = false);

// The box of the origin and of the tip of the normal; always true.
HALDEMOR_EXPORT bool GetGeObjectExtents(const OdGePlane2d& plane, OdGeExtents2d& extents);
HALDEMOR_EXPORT bool GetGeObjectExtents(const OdGePlane3d& plane, OdGeExtents3d& extents);
// Takes the geometry library's plane class, whereas the two above take plain plane records. All
// three replace the box and have no append flag.
HALDEMOR_EXPORT bool GetGeObjectExtents(const OdGePlane& plane, OdGeExtents3d& extents);

// The arc or the line by the record's kind; false, extents untouched, for
// any other kind.
HALDEMOR_EXPORT bool GetSegmentObjectExtents(const GePolylineSegment2d& segment, OdGeExtents2d& extents, bool bAppend = false);
// Unlike the spline-library overloads below, the segment overloads do honour bAppend, passing it
// on for the arc or the line.
HALDEMOR_EXPORT bool GetSegmentObjectExtents(const GePolylineSegment3d& segment, OdGeExtents3d& extents, bool bAppend = false);

// The box of the control polygon (Cartesian also for rational curves),
// which holds the curve; it replaces the extents. The flag is not used.
HALDEMOR_EXPORT bool GetSislObjectExtents(SISLCurve* pCurve, OdGeExtents2d& extents, bool bAppend = false);
// The curve's own dimension must be 3 here and 2 for the overload above. A mismatch, a null curve
// or a library failure returns false and leaves the extents as they were.
HALDEMOR_EXPORT bool GetSislObjectExtents(SISLCurve* pCurve, OdGeExtents3d& extents, bool bAppend = false);
} // namespace WyCurvesHelper
