// Elliptic arcs against straight curves, circular arcs, other elliptic arcs
// and spline-library curves, in the plane and in space. An ellipse goes to
// the spline library in its spline form: the arc itself, or the full
// ellipse when its mask extends it. In space the form is always the full
// ellipse, and the points that lie off an open arc are removed afterwards.
// Parameters on an ellipse are those of its spline form. Every function
// follows the pair call contract.
#pragma once
#include "HaldemorExport.h"
#include "ge/GeEllipArc2d.h"
#include "ge/GeEllipArc3d.h"
#include "intersect/WyIntersectSpline.h"

namespace WyIntersect
{
// In the plane.
HALDEMOR_EXPORT bool intersectLineArc(const OdGeLinearEnt2d& c1, const OdGeEllipArc2d& c2, ExtendPoint e1, ExtendPoint e2,
                    int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                    OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag);
// A segment is bounded at both ends, so e1 matters. Take an ellipse centred at the origin with
// semi-axes 4 and 2: the segment from (0,0) to (1,0) does not reach it, while the segment's
// carrier line crosses it at (-4,0) and (4,0).
HALDEMOR_EXPORT bool intersectLineArc(const OdGeLineSeg2d& c1, const OdGeEllipArc2d& c2, ExtendPoint e1, ExtendPoint e2,
                    int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                    OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag);
// An infinite line has no end to extend, which leaves e2 as the mask that matters. The line meets
// a full ellipse in at most two points, and either may lie off an open arc.
HALDEMOR_EXPORT bool intersectLineArc(const OdGeLine2d& c1, const OdGeEllipArc2d& c2, ExtendPoint e1, ExtendPoint e2,
                    int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                    OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag);
// A ray is bounded at its start. From the origin along +x it reaches (4,0) on an ellipse of
// semi-axes 4 and 2, but (-4,0) lies behind the start and counts only for a ray extended
// backwards.
HALDEMOR_EXPORT bool intersectLineArc(const OdGeRay2d& c1, const OdGeEllipArc2d& c2, ExtendPoint e1, ExtendPoint e2,
                    int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                    OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag);
// e1 and params1 go with the circle, e2 and params2 with the ellipse. A full circle and a full
// ellipse that do not coincide meet in at most four points: radius 3 against semi-axes 4 and 2
// gives all four.
HALDEMOR_EXPORT bool intersectArcArc(const OdGeCircArc2d& c1, const OdGeEllipArc2d& c2, ExtendPoint e1, ExtendPoint e2,
                    int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                    OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag);
// Each ellipse has its own mask, so one may enter as its arc and the other as the full curve. A
// returned parameter therefore has to be read with the mask that was passed for that operand.
HALDEMOR_EXPORT bool intersectArcArc(const OdGeEllipArc2d& c1, const OdGeEllipArc2d& c2, ExtendPoint e1, ExtendPoint e2,
                    int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                    OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag);
// A SISLCurve stores its dimension in itself, so its type does not tell a planar curve from one in
// space. The ellipse's type alone picks the overload, and the compiler cannot catch a curve of the
// wrong dimension.
HALDEMOR_EXPORT bool intersectArcSpline(const OdGeEllipArc2d& c1, SISLCurve* c2, ExtendPoint e1, ExtendPoint e2,
                    int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                    OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag);
// The ellipse first, or the spline first.
HALDEMOR_EXPORT bool intersectArcLine(const OdGeEllipArc2d& c1, const OdGeLinearEnt2d& c2, ExtendPoint e1, ExtendPoint e2,
                    int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                    OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag);
// Here the ellipse owns e1 and params1. A caller who turns an intersectLineArc call round must
// swap the masks and the parameter arrays along with the curves.
HALDEMOR_EXPORT bool intersectArcLine(const OdGeEllipArc2d& c1, const OdGeLineSeg2d& c2, ExtendPoint e1, ExtendPoint e2,
                    int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                    OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag);
// Overloads are picked by declared type: a line held through an OdGeLinearEnt2d reference goes to
// the general overload above, not to this one.
HALDEMOR_EXPORT bool intersectArcLine(const OdGeEllipArc2d& c1, const OdGeLine2d& c2, ExtendPoint e1, ExtendPoint e2,
                    int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                    OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag);
HALDEMOR_EXPORT bool intersectArcLine(const OdGeEllipArc2d& c1, const OdGeRay2d& c2, ExtendPoint e1, ExtendPoint e2,
                    int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                    OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag);
// Both masks have the same type, so a call with the curves swapped but the masks left in the old
// order still compiles and extends the wrong curve.
HALDEMOR_EXPORT bool intersectArcArc(const OdGeEllipArc2d& c1, const OdGeCircArc2d& c2, ExtendPoint e1, ExtendPoint e2,
                    int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                    OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag);
// For splines the operand order is in the name as well as in the argument types, so turning a call
// round means changing the function name too.
HALDEMOR_EXPORT bool intersectSplineArc(SISLCurve* c1, const OdGeEllipArc2d& c2, ExtendPoint e1, ExtendPoint e2,
                    int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                    OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag);
// In space.
HALDEMOR_EXPORT bool intersectLineArc(const OdGeLinearEnt3d& c1, const OdGeEllipArc3d& c2, ExtendPoint e1, ExtendPoint e2,
                    int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                    OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag);
// In space a segment normally pierces the plane of the ellipse at one point, which counts only if
// it lies on the curve within the tolerance. Two points need a segment that lies in that plane.
HALDEMOR_EXPORT bool intersectLineArc(const OdGeLineSeg3d& c1, const OdGeEllipArc3d& c2, ExtendPoint e1, ExtendPoint e2,
                    int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                    OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag);
// A line parallel to the plane of the ellipse and farther from it than the tolerance meets
// nothing, whatever e2 says.
HALDEMOR_EXPORT bool intersectLineArc(const OdGeLine3d& c1, const OdGeEllipArc3d& c2, ExtendPoint e1, ExtendPoint e2,
                    int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                    OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag);
// Ellipse parameters here refer to the full ellipse even when e2 leaves the arc open, so they need
// not match those the planar overload gives for the same open arc.
HALDEMOR_EXPORT bool intersectLineArc(const OdGeRay3d& c1, const OdGeEllipArc3d& c2, ExtendPoint e1, ExtendPoint e2,
                    int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                    OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag);
// Curves in two different planes can meet only on the line the planes share, so at most two points
// arise. In a common plane up to four are possible, as in the planar case.
HALDEMOR_EXPORT bool intersectArcArc(const OdGeCircArc3d& c1, const OdGeEllipArc3d& c2, ExtendPoint e1, ExtendPoint e2,
                    int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                    OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag);
// A crossing has to lie on both arcs unless the masks extend them. Two full ellipses may cross
// four times and the answer for their open arcs still be empty.
HALDEMOR_EXPORT bool intersectArcArc(const OdGeEllipArc3d& c1, const OdGeEllipArc3d& c2, ExtendPoint e1, ExtendPoint e2,
                    int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                    OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag);
// The curve has to be three-dimensional here, a condition the pointer type does not express.
HALDEMOR_EXPORT bool intersectArcSpline(const OdGeEllipArc3d& c1, SISLCurve* c2, ExtendPoint e1, ExtendPoint e2,
                    int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                    OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag);
// The ellipse first, or the spline first.
HALDEMOR_EXPORT bool intersectArcLine(const OdGeEllipArc3d& c1, const OdGeLinearEnt3d& c2, ExtendPoint e1, ExtendPoint e2,
                    int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                    OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag);
// The same swap rule holds as in the plane: e1 and params1 describe the ellipse, e2 and params2
// the segment.
HALDEMOR_EXPORT bool intersectArcLine(const OdGeEllipArc3d& c1, const OdGeLineSeg3d& c2, ExtendPoint e1, ExtendPoint e2,
                    int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                    OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag);
HALDEMOR_EXPORT bool intersectArcLine(const OdGeEllipArc3d& c1, const OdGeLine3d& c2, ExtendPoint e1, ExtendPoint e2,
                    int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                    OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag);
HALDEMOR_EXPORT bool intersectArcLine(const OdGeEllipArc3d& c1, const OdGeRay3d& c2, ExtendPoint e1, ExtendPoint e2,
                    int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                    OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag);
// Kept apart from the circle-first overload so that each caller gets parameters in its own operand
// order.
HALDEMOR_EXPORT bool intersectArcArc(const OdGeEllipArc3d& c1, const OdGeCircArc3d& c2, ExtendPoint e1, ExtendPoint e2,
                    int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                    OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag);
HALDEMOR_EXPORT bool intersectSplineArc(SISLCurve* c1, const OdGeEllipArc3d& c2, ExtendPoint e1, ExtendPoint e2,
                    int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                    OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag);
} // namespace WyIntersect
