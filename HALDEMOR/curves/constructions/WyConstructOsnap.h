// Lines from a point, or along a vector, to a curve by the object snap in
// force: the perpendicular constructions (WyConstructPerpendicular.h) for
// the perpendicular snap, the tangent ones (WyConstructTangent.h, circular
// arcs only) for the tangent snap; any other mode fails with status -1 and
// the result untouched. The curve-first forms deliver the segment reversed.
#pragma once
#include "HaldemorExport.h"
#include "curves/constructions/WyConstructions.h"
#include "ge/GeTol.h"
#include "snap/WyOsnapPoint.h"

// The signatures below take these types by reference, so forward declarations are enough here; a
// caller that builds a point or a result segment needs their full definitions from the geometry
// library's headers.
class OdGeCurve2d;
class OdGeCurve3d;
class OdGeLineSeg2d;
class OdGeLineSeg3d;
class OdGePoint2d;
class OdGePoint3d;
class OdGeVector2d;
class OdGeVector3d;

namespace WyCurvesHelper
{
// The pick matters where the curve offers two ends. From (0, 0) to a circle centred at (10, 0)
// with radius 2, the perpendicular snap can end at (8, 0) or (12, 0), and a pick at (7, 0) prefers
// (8, 0). A linear entity has one foot, so there the perpendicular snap does not use the pick. The
// mask e decides whether the end found is accepted.
HALDEMOR_EXPORT bool CalculateLineOsnapTo(const OdGePoint2d& point, const OdGeCurve2d& curve, const OdGePoint2d& pick,
                                          WyIntersect::ExtendPoint e, CWyOsnapPoint::OsnapMode mode,
                                          OdGeLineSeg2d& result, const OdGeTol& tol, int* pStatus = nullptr);
// Pick, mask and mode belong to the curve and follow it directly; the free point comes last of the
// inputs. With the circle above the segment runs from (8, 0) to (0, 0).
HALDEMOR_EXPORT bool CalculateLineOsnapTo(const OdGeCurve2d& curve, const OdGePoint2d& pick, WyIntersect::ExtendPoint e,
                                          CWyOsnapPoint::OsnapMode mode, const OdGePoint2d& point,
                                          OdGeLineSeg2d& result, const OdGeTol& tol, int* pStatus = nullptr);
// The vector gives direction and length, while the curve and the pick give the position. Under the
// perpendicular snap a linear entity needs a vector square to it, so a zero vector fails there.
HALDEMOR_EXPORT bool CalculateLineOsnapTo(const OdGeVector2d& vector, const OdGeCurve2d& curve,
                                          const OdGePoint2d& pick, WyIntersect::ExtendPoint e,
                                          CWyOsnapPoint::OsnapMode mode, OdGeLineSeg2d& result, const OdGeTol& tol,
                                          int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateLineOsnapTo(const OdGeCurve2d& curve, const OdGePoint2d& pick, WyIntersect::ExtendPoint e,
                                          CWyOsnapPoint::OsnapMode mode, const OdGeVector2d& vector,
                                          OdGeLineSeg2d& result, const OdGeTol& tol, int* pStatus = nullptr);
// The composition has no default value, so a 3D caller has to choose one. Under the perpendicular
// snap a point outside the arc's plane, judged with tol and the composition, yields no line.
HALDEMOR_EXPORT bool CalculateLineOsnapTo(const OdGePoint3d& point, const OdGeCurve3d& curve, const OdGePoint3d& pick,
                                          WyIntersect::ExtendPoint e, CWyOsnapPoint::OsnapMode mode,
                                          OdGeLineSeg3d& result, const OdGeTol& tol, VectorComposition composition,
                                          int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateLineOsnapTo(const OdGeCurve3d& curve, const OdGePoint3d& pick, WyIntersect::ExtendPoint e,
                                          CWyOsnapPoint::OsnapMode mode, const OdGePoint3d& point,
                                          OdGeLineSeg3d& result, const OdGeTol& tol, VectorComposition composition,
                                          int* pStatus = nullptr);
// The perpendicular snap on a linear entity does not look at the composition, although the
// signature still asks for it.
HALDEMOR_EXPORT bool CalculateLineOsnapTo(const OdGeVector3d& vector, const OdGeCurve3d& curve,
                                          const OdGePoint3d& pick, WyIntersect::ExtendPoint e,
                                          CWyOsnapPoint::OsnapMode mode, OdGeLineSeg3d& result, const OdGeTol& tol,
                                          VectorComposition composition, int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateLineOsnapTo(const OdGeCurve3d& curve, const OdGePoint3d& pick, WyIntersect::ExtendPoint e,
                                          CWyOsnapPoint::OsnapMode mode, const OdGeVector3d& vector,
                                          OdGeLineSeg3d& result, const OdGeTol& tol, VectorComposition composition,
                                          int* pStatus = nullptr);
} // namespace WyCurvesHelper
