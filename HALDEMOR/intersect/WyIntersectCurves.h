// Intersections of straight curves (segments, lines, rays) and circular
// arcs of the SDK's geometry library, in the plane and in space, each operand
// optionally extended past its start, its end or both (WyIntersect::ExtendPoint).
// Every function follows the pair call contract: the running count, the
// points, the parameters on each operand, a box around operands and points,
// kept (append) or started afresh; true when points were added.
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

namespace WyIntersect
{
// Straight curves in the plane; a line's mask is not looked at.
HALDEMOR_EXPORT bool intersectLineLine(const OdGeLineSeg2d& c1, const OdGeLineSeg2d& c2, ExtendPoint e1, ExtendPoint e2,
                       int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable,
                       bool append);
// The line is unbounded already, so e1 alone can change the result. With a segment from (0,0) to
// (4,0) and the line x = 6, the crossing (6,0) lies beyond the segment's end and counts only if e1
// extends c1 past its end.
HALDEMOR_EXPORT bool intersectLineLine(const OdGeLineSeg2d& c1, const OdGeLine2d& c2, ExtendPoint e1, ExtendPoint e2,
                       int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable,
                       bool append);
// A ray has a start but no end, so in e2 only extension past the start can add a point. A ray from
// (1,0) toward +x and a segment from (0,-1) to (0,1) would meet at (0,0), one unit behind the
// ray's start.
HALDEMOR_EXPORT bool intersectLineLine(const OdGeLineSeg2d& c1, const OdGeRay2d& c2, ExtendPoint e1, ExtendPoint e2,
                       int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable,
                       bool append);
// Position, not type, ties masks and outputs to the operands: e1 and params1 belong to the line
// here, e2 and params2 to the segment. Swapping the operands at a call means swapping both of
// these pairs too, or the parameters are read against the wrong curve.
HALDEMOR_EXPORT bool intersectLineLine(const OdGeLine2d& c1, const OdGeLineSeg2d& c2, ExtendPoint e1, ExtendPoint e2,
                       int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable,
                       bool append);
// With two unbounded operands neither mask can change the result; they keep the argument list the
// same as in the other pairings. Two lines in the plane that are not parallel meet in exactly one
// point.
HALDEMOR_EXPORT bool intersectLineLine(const OdGeLine2d& c1, const OdGeLine2d& c2, ExtendPoint e1, ExtendPoint e2,
                       int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable,
                       bool append);
// The ray's extension has to go in e2. Put in e1 it belongs to the line and has no effect.
HALDEMOR_EXPORT bool intersectLineLine(const OdGeLine2d& c1, const OdGeRay2d& c2, ExtendPoint e1, ExtendPoint e2,
                       int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable,
                       bool append);
// Both masks matter, and a point has to lie on both curves once extended. A ray from (0,0) toward
// +x and a segment from (3,1) to (3,2) have carrier lines crossing at (3,0): on the ray, but
// before the segment's start, so e2 has to extend that start.
HALDEMOR_EXPORT bool intersectLineLine(const OdGeRay2d& c1, const OdGeLineSeg2d& c2, ExtendPoint e1, ExtendPoint e2,
                       int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable,
                       bool append);
// The compiler picks among these overloads by the declared types of c1 and c2. The SDK's segment,
// line and ray classes derive from OdGeLinearEnt2d, so if this overload were removed its calls
// would still compile and bind to the base type overload below, which sorts out the types at run
// time.
HALDEMOR_EXPORT bool intersectLineLine(const OdGeRay2d& c1, const OdGeLine2d& c2, ExtendPoint e1, ExtendPoint e2,
                       int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable,
                       bool append);
// Two rays can miss each other although their carrier lines cross. Rays from (0,0) toward +x and
// from (2,1) toward +y have carriers crossing at (2,0), which is on the first ray but one unit
// behind the start of the second.
HALDEMOR_EXPORT bool intersectLineLine(const OdGeRay2d& c1, const OdGeRay2d& c2, ExtendPoint e1, ExtendPoint e2,
                       int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable,
                       bool append);
// By the SDK type of each operand; false, no output touched, for another type.
HALDEMOR_EXPORT bool intersectLineLine(const OdGeLinearEnt2d& c1, const OdGeLinearEnt2d& c2, ExtendPoint e1,
                       ExtendPoint e2, int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable,
                       bool append);
// Straight curves in space; a line's mask is not looked at.
HALDEMOR_EXPORT bool intersectLineLine(const OdGeLineSeg3d& c1, const OdGeLineSeg3d& c2, ExtendPoint e1, ExtendPoint e2,
                       int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable,
                       bool append);
// Unlike in the plane, curves in space that are not parallel need not meet, however far they are
// extended. The x axis and the line through (0,0,1) along y stay 1 apart everywhere.
HALDEMOR_EXPORT bool intersectLineLine(const OdGeLineSeg3d& c1, const OdGeLine3d& c2, ExtendPoint e1, ExtendPoint e2,
                       int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable,
                       bool append);
// With append set, the count, the arrays and the box carry over from earlier calls, so a series of
// calls has to be given the same set of outputs throughout. Passing append as false on the first
// call starts the series afresh.
HALDEMOR_EXPORT bool intersectLineLine(const OdGeLineSeg3d& c1, const OdGeRay3d& c2, ExtendPoint e1, ExtendPoint e2,
                       int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable,
                       bool append);
// The return value speaks of this call alone. If earlier calls gathered three points and this one
// appends none, it returns false while the three are still in the lists, so test the count to
// learn whether the series found anything.
HALDEMOR_EXPORT bool intersectLineLine(const OdGeLine3d& c1, const OdGeLineSeg3d& c2, ExtendPoint e1, ExtendPoint e2,
                       int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable,
                       bool append);
// abortable and append are neighbouring bools without default values, so the compiler accepts them
// in either order. Exchanging them by mistake can turn an accumulating call into one that starts
// afresh.
HALDEMOR_EXPORT bool intersectLineLine(const OdGeLine3d& c1, const OdGeLine3d& c2, ExtendPoint e1, ExtendPoint e2,
                       int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable,
                       bool append);
// In the SDK a line's parameter runs over all real numbers and a ray's from 0 upward. A point
// behind the ray's start therefore has a negative parameter on c2, and it takes e2 to admit it.
HALDEMOR_EXPORT bool intersectLineLine(const OdGeLine3d& c1, const OdGeRay3d& c2, ExtendPoint e1, ExtendPoint e2,
                       int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable,
                       bool append);
// The SDK's segment parameter runs from 0 at the start to 1 at the end, whatever the length. On a
// segment from (0,0,0) to (4,0,0) the extended point (6,0,0) is at 1.5, so a parameter is not a
// distance.
HALDEMOR_EXPORT bool intersectLineLine(const OdGeRay3d& c1, const OdGeLineSeg3d& c2, ExtendPoint e1, ExtendPoint e2,
                       int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable,
                       bool append);
HALDEMOR_EXPORT bool intersectLineLine(const OdGeRay3d& c1, const OdGeLine3d& c2, ExtendPoint e1, ExtendPoint e2,
                       int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable,
                       bool append);
// Extending both starts turns the problem into one of two unbounded lines, which in space may
// still pass each other without a common point.
HALDEMOR_EXPORT bool intersectLineLine(const OdGeRay3d& c1, const OdGeRay3d& c2, ExtendPoint e1, ExtendPoint e2,
                       int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable,
                       bool append);
// By the SDK type of each operand; false, no output touched, for another type.
HALDEMOR_EXPORT bool intersectLineLine(const OdGeLinearEnt3d& c1, const OdGeLinearEnt3d& c2, ExtendPoint e1,
                       ExtendPoint e2, int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable,
                       bool append);
// A straight curve against a circular arc in the plane; an arc is extended to its full circle.
HALDEMOR_EXPORT bool intersectLineArc(const OdGeLineSeg2d& c1, const OdGeCircArc2d& c2, ExtendPoint e1, ExtendPoint e2,
                      int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable,
                       bool append, bool extentsFlag);
// The name follows the operand order: the arc comes first here, the straight curve first in
// intersectLineArc. The two parameter lists differ in kind, since the SDK measures an arc by angle
// in radians and a segment by a fraction of its length.
HALDEMOR_EXPORT bool intersectArcLine(const OdGeCircArc2d& c1, const OdGeLineSeg2d& c2, ExtendPoint e1, ExtendPoint e2,
                      int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable,
                       bool append, bool extentsFlag);
// One call can add two points, so callers must not expect the count to rise by at most one.
// Against the full unit circle, y = 0.6 gives (-0.8,0.6) and (0.8,0.6), y = 1 touches at (0,1),
// and y = 2 misses.
HALDEMOR_EXPORT bool intersectLineArc(const OdGeLine2d& c1, const OdGeCircArc2d& c2, ExtendPoint e1, ExtendPoint e2,
                      int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable,
                       bool append, bool extentsFlag);
// Here e1 is the mask that matters, as it belongs to the arc. For the quarter of the unit circle
// from (1,0) to (0,1), the line y = x meets the arc near (0.707,0.707); the opposite point near
// (-0.707,-0.707) is on the full circle only and needs e1.
HALDEMOR_EXPORT bool intersectArcLine(const OdGeCircArc2d& c1, const OdGeLine2d& c2, ExtendPoint e1, ExtendPoint e2,
                      int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable,
                       bool append, bool extentsFlag);
// A ray that starts inside the full circle leaves it exactly once. From (0,0) toward +x it meets
// the unit circle at (1,0), and extending its start through e1 brings in (-1,0) as well.
HALDEMOR_EXPORT bool intersectLineArc(const OdGeRay2d& c1, const OdGeCircArc2d& c2, ExtendPoint e1, ExtendPoint e2,
                      int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable,
                       bool append, bool extentsFlag);
// The arc functions take a third bool, extentsFlag, after append and without a default. An
// argument list copied from a line pair is one short and does not compile.
HALDEMOR_EXPORT bool intersectArcLine(const OdGeCircArc2d& c1, const OdGeRay2d& c2, ExtendPoint e1, ExtendPoint e2,
                      int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable,
                       bool append, bool extentsFlag);
// Chosen when the caller holds the straight curve through a reference to its base class, even if
// the object is really a segment or a ray, because overloads are matched by declared type.
HALDEMOR_EXPORT bool intersectLineArc(const OdGeLinearEnt2d& c1, const OdGeCircArc2d& c2, ExtendPoint e1, ExtendPoint e2,
                      int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable,
                       bool append, bool extentsFlag);
HALDEMOR_EXPORT bool intersectArcLine(const OdGeCircArc2d& c1, const OdGeLinearEnt2d& c2, ExtendPoint e1, ExtendPoint e2,
                      int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable,
                       bool append, bool extentsFlag);
// Two different circles meet in at most two points, and each must also lie within both arcs'
// sweeps, extended or not. Unit circles centred at (0,0) and (1,0) cross near (0.5,0.866) and
// (0.5,-0.866); if c1 is just its upper half and e1 is not set, only the first remains. Coinciding
// circles share infinitely many points, which no list can hold in full.
HALDEMOR_EXPORT bool intersectArcArc(const OdGeCircArc2d& c1, const OdGeCircArc2d& c2, ExtendPoint e1, ExtendPoint e2,
                     int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable,
                       bool append, bool extentsFlag);
// A straight curve against a circular arc in space; an arc is extended to its full circle.
HALDEMOR_EXPORT bool intersectLineArc(const OdGeLineSeg3d& c1, const OdGeCircArc3d& c2, ExtendPoint e1, ExtendPoint e2,
                      int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable,
                       bool append, bool extentsFlag);
// A straight curve that crosses the arc's plane at an angle meets the circle once at most; two
// points need it to lie in that plane. For the unit circle in z = 0, the vertical through (1,0,0)
// hits it, while the one through (0.5,0,0) passes through the disc and misses the curve.
HALDEMOR_EXPORT bool intersectArcLine(const OdGeCircArc3d& c1, const OdGeLineSeg3d& c2, ExtendPoint e1, ExtendPoint e2,
                      int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable,
                       bool append, bool extentsFlag);
HALDEMOR_EXPORT bool intersectLineArc(const OdGeLine3d& c1, const OdGeCircArc3d& c2, ExtendPoint e1, ExtendPoint e2,
                      int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable,
                       bool append, bool extentsFlag);
HALDEMOR_EXPORT bool intersectArcLine(const OdGeCircArc3d& c1, const OdGeLine3d& c2, ExtendPoint e1, ExtendPoint e2,
                      int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable,
                       bool append, bool extentsFlag);
// The ray's start can lie off the arc's plane and the ray point away from it. From (1,0,2) toward
// +z it never reaches the unit circle in z = 0; extending the start through e1 brings in (1,0,0).
HALDEMOR_EXPORT bool intersectLineArc(const OdGeRay3d& c1, const OdGeCircArc3d& c2, ExtendPoint e1, ExtendPoint e2,
                      int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable,
                       bool append, bool extentsFlag);
// An angle in params1 has meaning only together with c1's own normal and reference vector.
// Reversing the normal reverses the sense of rotation, so the same angle then names another point
// in general.
HALDEMOR_EXPORT bool intersectArcLine(const OdGeCircArc3d& c1, const OdGeRay3d& c2, ExtendPoint e1, ExtendPoint e2,
                      int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable,
                       bool append, bool extentsFlag);
// Declared type decides here too: a segment held as OdGeLinearEnt3d comes to this overload and not
// to the one for OdGeLineSeg3d. The arc operand is typed exactly, so only the straight one is left
// open.
HALDEMOR_EXPORT bool intersectLineArc(const OdGeLinearEnt3d& c1, const OdGeCircArc3d& c2, ExtendPoint e1, ExtendPoint e2,
                      int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable,
                       bool append, bool extentsFlag);
HALDEMOR_EXPORT bool intersectArcLine(const OdGeCircArc3d& c1, const OdGeLinearEnt3d& c2, ExtendPoint e1, ExtendPoint e2,
                      int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable,
                       bool append, bool extentsFlag);
// Circles in two planes that are not parallel can meet only on the line common to both planes.
// Unit circles about the origin in the xy and xz planes meet at (1,0,0) and (-1,0,0); move the
// second centre to (1,0,0) and it crosses the x axis at 0 and 2, so the circles are linked but
// share no point.
HALDEMOR_EXPORT bool intersectArcArc(const OdGeCircArc3d& c1, const OdGeCircArc3d& c2, ExtendPoint e1, ExtendPoint e2,
                     int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable,
                       bool append, bool extentsFlag);
} // namespace WyIntersect
