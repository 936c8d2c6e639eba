// Spline-library curves (SISL) against each other, and straight curves and
// circular arcs against them, in the plane and in space. Every function
// follows the pair call contract; parameters on a spline are the library's
// own, and a point met only on a spline's extension ray carries
// kExtensionMarker (the largest finite double) as its parameter there.
// An extended spline gains its tangent rays at the ends its mask names
// (curves of order 3 or more). Parameters on a straight operand are those
// of its working curve (the segment, ray or line the mask makes of it); on
// an arc, those of its spline form.
#pragma once
#include "HaldemorExport.h"
#include "ge/GeArrays.h"
#include "ge/GeCircArc2d.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeLine2d.h"
#include "ge/GeLine3d.h"
#include "ge/GeLineSeg2d.h"
#include "ge/GeLineSeg3d.h"
#include "ge/GeRay2d.h"
#include "ge/GeRay3d.h"
#include "ge/GeWcsExtents2d.h"
#include "ge/GeWcsExtents3d.h"
#include "intersect/WyIntersectContract.h"

struct SISLCurve;

namespace WyIntersect
{
// In the plane: curves of dimension 2. The same curve object as both operands is
// searched for its self-intersections.
HALDEMOR_EXPORT bool intersectSplineSpline(SISLCurve* c1, SISLCurve* c2, ExtendPoint e1, ExtendPoint e2,
                    int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                    OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag);
HALDEMOR_EXPORT bool intersectLineSpline(const OdGeLineSeg2d& c1, SISLCurve* c2, ExtendPoint e1, ExtendPoint e2,
                    int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                    OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag);
HALDEMOR_EXPORT bool intersectLineSpline(const OdGeLine2d& c1, SISLCurve* c2, ExtendPoint e1, ExtendPoint e2,
                    int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                    OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag);
HALDEMOR_EXPORT bool intersectLineSpline(const OdGeRay2d& c1, SISLCurve* c2, ExtendPoint e1, ExtendPoint e2,
                    int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                    OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag);
HALDEMOR_EXPORT bool intersectArcSpline(const OdGeCircArc2d& c1, SISLCurve* c2, ExtendPoint e1, ExtendPoint e2,
                    int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                    OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag);
// The spline first.
HALDEMOR_EXPORT bool intersectSplineLine(SISLCurve* c1, const OdGeLineSeg2d& c2, ExtendPoint e1, ExtendPoint e2,
                    int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                    OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag);
HALDEMOR_EXPORT bool intersectSplineLine(SISLCurve* c1, const OdGeLine2d& c2, ExtendPoint e1, ExtendPoint e2,
                    int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                    OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag);
HALDEMOR_EXPORT bool intersectSplineLine(SISLCurve* c1, const OdGeRay2d& c2, ExtendPoint e1, ExtendPoint e2,
                    int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                    OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag);
HALDEMOR_EXPORT bool intersectSplineArc(SISLCurve* c1, const OdGeCircArc2d& c2, ExtendPoint e1, ExtendPoint e2,
                    int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                    OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag);
// In space: curves of dimension 3. The same curve object as both operands is
// searched for its self-intersections.
HALDEMOR_EXPORT bool intersectSplineSpline(SISLCurve* c1, SISLCurve* c2, ExtendPoint e1, ExtendPoint e2,
                    int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                    OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag);
HALDEMOR_EXPORT bool intersectLineSpline(const OdGeLineSeg3d& c1, SISLCurve* c2, ExtendPoint e1, ExtendPoint e2,
                    int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                    OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag);
HALDEMOR_EXPORT bool intersectLineSpline(const OdGeLine3d& c1, SISLCurve* c2, ExtendPoint e1, ExtendPoint e2,
                    int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                    OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag);
HALDEMOR_EXPORT bool intersectLineSpline(const OdGeRay3d& c1, SISLCurve* c2, ExtendPoint e1, ExtendPoint e2,
                    int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                    OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag);
HALDEMOR_EXPORT bool intersectArcSpline(const OdGeCircArc3d& c1, SISLCurve* c2, ExtendPoint e1, ExtendPoint e2,
                    int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                    OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag);
// The spline first.
HALDEMOR_EXPORT bool intersectSplineLine(SISLCurve* c1, const OdGeLineSeg3d& c2, ExtendPoint e1, ExtendPoint e2,
                    int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                    OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag);
HALDEMOR_EXPORT bool intersectSplineLine(SISLCurve* c1, const OdGeLine3d& c2, ExtendPoint e1, ExtendPoint e2,
                    int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                    OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag);
HALDEMOR_EXPORT bool intersectSplineLine(SISLCurve* c1, const OdGeRay3d& c2, ExtendPoint e1, ExtendPoint e2,
                    int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                    OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag);
HALDEMOR_EXPORT bool intersectSplineArc(SISLCurve* c1, const OdGeCircArc3d& c2, ExtendPoint e1, ExtendPoint e2,
                    int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                    OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag);
} // namespace WyIntersect
