// Whether a point lies on a curve, or on its continuation past the ends the
// mask allows, reported as an intersection of the curve and the point: the
// point found on the curve, the curve's parameter of the given point, the
// running count and a box around the tested curve and the point. The
// pair call contract with the point as the first operand; abortable is
// accepted and never polled. Each form has a twin taking the curve first.
#pragma once
#include "HaldemorExport.h"
#include "ge/GeArrays.h"
#include "ge/GeCircArc2d.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeEllipArc2d.h"
#include "ge/GeEllipArc3d.h"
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
// In the plane: segments, lines (e not looked at) and rays; the linear-entity forms
// go by the SDK type, false with no output touched for another type.
HALDEMOR_EXPORT bool intersectPointLine(const OdGePoint2d& point, const OdGeLineSeg2d& curve, ExtendPoint e, int* count,
                        OdGePoint2dArray* points, OdGeDoubleArray* params, OdGeWcsExtents2d* extents,
                        const OdGeTol& tol, bool abortable, bool append);
HALDEMOR_EXPORT bool intersectLinePoint(const OdGeLineSeg2d& curve, const OdGePoint2d& point, ExtendPoint e, int* count,
                        OdGePoint2dArray* points, OdGeDoubleArray* params, OdGeWcsExtents2d* extents,
                        const OdGeTol& tol, bool abortable, bool append);
HALDEMOR_EXPORT bool intersectPointLine(const OdGePoint2d& point, const OdGeLine2d& curve, ExtendPoint e, int* count,
                        OdGePoint2dArray* points, OdGeDoubleArray* params, OdGeWcsExtents2d* extents,
                        const OdGeTol& tol, bool abortable, bool append);
HALDEMOR_EXPORT bool intersectLinePoint(const OdGeLine2d& curve, const OdGePoint2d& point, ExtendPoint e, int* count,
                        OdGePoint2dArray* points, OdGeDoubleArray* params, OdGeWcsExtents2d* extents,
                        const OdGeTol& tol, bool abortable, bool append);
HALDEMOR_EXPORT bool intersectPointLine(const OdGePoint2d& point, const OdGeRay2d& curve, ExtendPoint e, int* count,
                        OdGePoint2dArray* points, OdGeDoubleArray* params, OdGeWcsExtents2d* extents,
                        const OdGeTol& tol, bool abortable, bool append);
HALDEMOR_EXPORT bool intersectLinePoint(const OdGeRay2d& curve, const OdGePoint2d& point, ExtendPoint e, int* count,
                        OdGePoint2dArray* points, OdGeDoubleArray* params, OdGeWcsExtents2d* extents,
                        const OdGeTol& tol, bool abortable, bool append);
HALDEMOR_EXPORT bool intersectPointLine(const OdGePoint2d& point, const OdGeLinearEnt2d& curve, ExtendPoint e, int* count,
                        OdGePoint2dArray* points, OdGeDoubleArray* params, OdGeWcsExtents2d* extents,
                        const OdGeTol& tol, bool abortable, bool append);
HALDEMOR_EXPORT bool intersectLinePoint(const OdGeLinearEnt2d& curve, const OdGePoint2d& point, ExtendPoint e, int* count,
                        OdGePoint2dArray* points, OdGeDoubleArray* params, OdGeWcsExtents2d* extents,
                        const OdGeTol& tol, bool abortable, bool append);
// Circular and elliptic arcs; every extending mask tests the full curve.
HALDEMOR_EXPORT bool intersectPointArc(const OdGePoint2d& point, const OdGeCircArc2d& curve, ExtendPoint e, int* count,
                       OdGePoint2dArray* points, OdGeDoubleArray* params, OdGeWcsExtents2d* extents, const OdGeTol& tol,
                       bool abortable, bool append, bool extentsFlag);
HALDEMOR_EXPORT bool intersectArcPoint(const OdGeCircArc2d& curve, const OdGePoint2d& point, ExtendPoint e, int* count,
                       OdGePoint2dArray* points, OdGeDoubleArray* params, OdGeWcsExtents2d* extents, const OdGeTol& tol,
                       bool abortable, bool append, bool extentsFlag);
HALDEMOR_EXPORT bool intersectPointArc(const OdGePoint2d& point, const OdGeEllipArc2d& curve, ExtendPoint e, int* count,
                       OdGePoint2dArray* points, OdGeDoubleArray* params, OdGeWcsExtents2d* extents, const OdGeTol& tol,
                       bool abortable, bool append, bool extentsFlag);
HALDEMOR_EXPORT bool intersectArcPoint(const OdGeEllipArc2d& curve, const OdGePoint2d& point, ExtendPoint e, int* count,
                       OdGePoint2dArray* points, OdGeDoubleArray* params, OdGeWcsExtents2d* extents, const OdGeTol& tol,
                       bool abortable, bool append, bool extentsFlag);
// By the SDK type: straight curves, circular and elliptic arcs; false with
// no output touched, the count included, for another type.
HALDEMOR_EXPORT bool intersectPointCurve(const OdGePoint2d& point, const OdGeCurve2d& curve, ExtendPoint e, int* count,
                         OdGePoint2dArray* points, OdGeDoubleArray* params, OdGeWcsExtents2d* extents,
                         const OdGeTol& tol, bool abortable, bool append, bool extentsFlag);
HALDEMOR_EXPORT bool intersectCurvePoint(const OdGeCurve2d& curve, const OdGePoint2d& point, ExtendPoint e, int* count,
                         OdGePoint2dArray* points, OdGeDoubleArray* params, OdGeWcsExtents2d* extents,
                         const OdGeTol& tol, bool abortable, bool append, bool extentsFlag);
// Every parameter at which a spline of dimension 2 passes through the point
// (never extended); the box of its control polygon and the point grow the
// extents before the test.
HALDEMOR_EXPORT bool intersectPointSpline(const OdGePoint2d& point, SISLCurve* curve, ExtendPoint e, int* count,
                          OdGePoint2dArray* points, OdGeDoubleArray* params, OdGeWcsExtents2d* extents,
                          const OdGeTol& tol, bool abortable, bool append, bool extentsFlag);
HALDEMOR_EXPORT bool intersectSplinePoint(SISLCurve* curve, const OdGePoint2d& point, ExtendPoint e, int* count,
                          OdGePoint2dArray* points, OdGeDoubleArray* params, OdGeWcsExtents2d* extents,
                          const OdGeTol& tol, bool abortable, bool append, bool extentsFlag);
// In space: segments, lines (e not looked at) and rays; the linear-entity forms
// go by the SDK type, false with no output touched for another type.
HALDEMOR_EXPORT bool intersectPointLine(const OdGePoint3d& point, const OdGeLineSeg3d& curve, ExtendPoint e, int* count,
                        OdGePoint3dArray* points, OdGeDoubleArray* params, OdGeWcsExtents3d* extents,
                        const OdGeTol& tol, bool abortable, bool append);
HALDEMOR_EXPORT bool intersectLinePoint(const OdGeLineSeg3d& curve, const OdGePoint3d& point, ExtendPoint e, int* count,
                        OdGePoint3dArray* points, OdGeDoubleArray* params, OdGeWcsExtents3d* extents,
                        const OdGeTol& tol, bool abortable, bool append);
HALDEMOR_EXPORT bool intersectPointLine(const OdGePoint3d& point, const OdGeLine3d& curve, ExtendPoint e, int* count,
                        OdGePoint3dArray* points, OdGeDoubleArray* params, OdGeWcsExtents3d* extents,
                        const OdGeTol& tol, bool abortable, bool append);
HALDEMOR_EXPORT bool intersectLinePoint(const OdGeLine3d& curve, const OdGePoint3d& point, ExtendPoint e, int* count,
                        OdGePoint3dArray* points, OdGeDoubleArray* params, OdGeWcsExtents3d* extents,
                        const OdGeTol& tol, bool abortable, bool append);
HALDEMOR_EXPORT bool intersectPointLine(const OdGePoint3d& point, const OdGeRay3d& curve, ExtendPoint e, int* count,
                        OdGePoint3dArray* points, OdGeDoubleArray* params, OdGeWcsExtents3d* extents,
                        const OdGeTol& tol, bool abortable, bool append);
HALDEMOR_EXPORT bool intersectLinePoint(const OdGeRay3d& curve, const OdGePoint3d& point, ExtendPoint e, int* count,
                        OdGePoint3dArray* points, OdGeDoubleArray* params, OdGeWcsExtents3d* extents,
                        const OdGeTol& tol, bool abortable, bool append);
HALDEMOR_EXPORT bool intersectPointLine(const OdGePoint3d& point, const OdGeLinearEnt3d& curve, ExtendPoint e, int* count,
                        OdGePoint3dArray* points, OdGeDoubleArray* params, OdGeWcsExtents3d* extents,
                        const OdGeTol& tol, bool abortable, bool append);
HALDEMOR_EXPORT bool intersectLinePoint(const OdGeLinearEnt3d& curve, const OdGePoint3d& point, ExtendPoint e, int* count,
                        OdGePoint3dArray* points, OdGeDoubleArray* params, OdGeWcsExtents3d* extents,
                        const OdGeTol& tol, bool abortable, bool append);
// Circular and elliptic arcs; every extending mask tests the full curve.
HALDEMOR_EXPORT bool intersectPointArc(const OdGePoint3d& point, const OdGeCircArc3d& curve, ExtendPoint e, int* count,
                       OdGePoint3dArray* points, OdGeDoubleArray* params, OdGeWcsExtents3d* extents, const OdGeTol& tol,
                       bool abortable, bool append, bool extentsFlag);
HALDEMOR_EXPORT bool intersectArcPoint(const OdGeCircArc3d& curve, const OdGePoint3d& point, ExtendPoint e, int* count,
                       OdGePoint3dArray* points, OdGeDoubleArray* params, OdGeWcsExtents3d* extents, const OdGeTol& tol,
                       bool abortable, bool append, bool extentsFlag);
HALDEMOR_EXPORT bool intersectPointArc(const OdGePoint3d& point, const OdGeEllipArc3d& curve, ExtendPoint e, int* count,
                       OdGePoint3dArray* points, OdGeDoubleArray* params, OdGeWcsExtents3d* extents, const OdGeTol& tol,
                       bool abortable, bool append, bool extentsFlag);
HALDEMOR_EXPORT bool intersectArcPoint(const OdGeEllipArc3d& curve, const OdGePoint3d& point, ExtendPoint e, int* count,
                       OdGePoint3dArray* points, OdGeDoubleArray* params, OdGeWcsExtents3d* extents, const OdGeTol& tol,
                       bool abortable, bool append, bool extentsFlag);
// By the SDK type: straight curves, circular and elliptic arcs; false with
// no output touched, the count included, for another type.
HALDEMOR_EXPORT bool intersectPointCurve(const OdGePoint3d& point, const OdGeCurve3d& curve, ExtendPoint e, int* count,
                         OdGePoint3dArray* points, OdGeDoubleArray* params, OdGeWcsExtents3d* extents,
                         const OdGeTol& tol, bool abortable, bool append, bool extentsFlag);
HALDEMOR_EXPORT bool intersectCurvePoint(const OdGeCurve3d& curve, const OdGePoint3d& point, ExtendPoint e, int* count,
                         OdGePoint3dArray* points, OdGeDoubleArray* params, OdGeWcsExtents3d* extents,
                         const OdGeTol& tol, bool abortable, bool append, bool extentsFlag);
// Every parameter at which a spline of dimension 3 passes through the point
// (never extended); the box of its control polygon and the point grow the
// extents before the test.
HALDEMOR_EXPORT bool intersectPointSpline(const OdGePoint3d& point, SISLCurve* curve, ExtendPoint e, int* count,
                          OdGePoint3dArray* points, OdGeDoubleArray* params, OdGeWcsExtents3d* extents,
                          const OdGeTol& tol, bool abortable, bool append, bool extentsFlag);
HALDEMOR_EXPORT bool intersectSplinePoint(SISLCurve* curve, const OdGePoint3d& point, ExtendPoint e, int* count,
                          OdGePoint3dArray* points, OdGeDoubleArray* params, OdGeWcsExtents3d* extents,
                          const OdGeTol& tol, bool abortable, bool append, bool extentsFlag);
} // namespace WyIntersect
