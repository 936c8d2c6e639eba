// Lines tangent to a circular arc: from a given point (to the tangent point
// on the side of the line through the point and the centre that the pick
// lies on), or of a given vector V (to the end of the diameter square to V
// on the pick's side). Each form returns true and writes the result only
// when it delivers one; the status (WyConstructions.h) may be null. The point
// forms run from the point to the tangent point X, the vector forms from
// X - V to X, the object-first forms the other way round. The general-curve
// forms accept circular arcs only.
//
// A point on the circle keeps each dimension's own answer: 2D gives the
// zero-length segment at the point (status 1); 3D asks the point to lie
// outside the circle by more than the vector tolerance and fails.
#pragma once
#include "HaldemorExport.h"
#include "curves/constructions/WyConstructions.h"
#include "ge/GeTol.h"

class OdGeCircArc2d;
class OdGeCircArc3d;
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
// From a point.
HALDEMOR_EXPORT bool CalculateLineTangentTo(const OdGePoint2d& point, const OdGeCircArc2d& arc, const OdGePoint2d& pick,
                                            WyIntersect::ExtendPoint e, OdGeLineSeg2d& result, const OdGeTol& tol,
                                            int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateLineTangentTo(const OdGePoint2d& point, const OdGeCurve2d& curve, const OdGePoint2d& pick,
                                            WyIntersect::ExtendPoint e, OdGeLineSeg2d& result, const OdGeTol& tol,
                                            int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateLineTangentTo(const OdGeCircArc2d& arc, const OdGePoint2d& pick,
                                            WyIntersect::ExtendPoint e, const OdGePoint2d& point,
                                            OdGeLineSeg2d& result, const OdGeTol& tol, int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateLineTangentTo(const OdGeCurve2d& curve, const OdGePoint2d& pick,
                                            WyIntersect::ExtendPoint e, const OdGePoint2d& point,
                                            OdGeLineSeg2d& result, const OdGeTol& tol, int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateLineTangentTo(const OdGePoint3d& point, const OdGeCircArc3d& arc, const OdGePoint3d& pick,
                                            WyIntersect::ExtendPoint e, OdGeLineSeg3d& result, const OdGeTol& tol,
                                            VectorComposition composition, int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateLineTangentTo(const OdGePoint3d& point, const OdGeCurve3d& curve, const OdGePoint3d& pick,
                                            WyIntersect::ExtendPoint e, OdGeLineSeg3d& result, const OdGeTol& tol,
                                            VectorComposition composition, int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateLineTangentTo(const OdGeCircArc3d& arc, const OdGePoint3d& pick,
                                            WyIntersect::ExtendPoint e, const OdGePoint3d& point,
                                            OdGeLineSeg3d& result, const OdGeTol& tol, VectorComposition composition,
                                            int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateLineTangentTo(const OdGeCurve3d& curve, const OdGePoint3d& pick,
                                            WyIntersect::ExtendPoint e, const OdGePoint3d& point,
                                            OdGeLineSeg3d& result, const OdGeTol& tol, VectorComposition composition,
                                            int* pStatus = nullptr);

// Along a vector.
HALDEMOR_EXPORT bool CalculateLineTangentTo(const OdGeVector2d& vector, const OdGeCircArc2d& arc,
                                            const OdGePoint2d& pick, WyIntersect::ExtendPoint e,
                                            OdGeLineSeg2d& result, const OdGeTol& tol, int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateLineTangentTo(const OdGeVector2d& vector, const OdGeCurve2d& curve,
                                            const OdGePoint2d& pick, WyIntersect::ExtendPoint e,
                                            OdGeLineSeg2d& result, const OdGeTol& tol, int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateLineTangentTo(const OdGeCircArc2d& arc, const OdGePoint2d& pick,
                                            WyIntersect::ExtendPoint e, const OdGeVector2d& vector,
                                            OdGeLineSeg2d& result, const OdGeTol& tol, int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateLineTangentTo(const OdGeCurve2d& curve, const OdGePoint2d& pick,
                                            WyIntersect::ExtendPoint e, const OdGeVector2d& vector,
                                            OdGeLineSeg2d& result, const OdGeTol& tol, int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateLineTangentTo(const OdGeVector3d& vector, const OdGeCircArc3d& arc,
                                            const OdGePoint3d& pick, WyIntersect::ExtendPoint e,
                                            OdGeLineSeg3d& result, const OdGeTol& tol, VectorComposition composition,
                                            int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateLineTangentTo(const OdGeVector3d& vector, const OdGeCurve3d& curve,
                                            const OdGePoint3d& pick, WyIntersect::ExtendPoint e,
                                            OdGeLineSeg3d& result, const OdGeTol& tol, VectorComposition composition,
                                            int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateLineTangentTo(const OdGeCircArc3d& arc, const OdGePoint3d& pick,
                                            WyIntersect::ExtendPoint e, const OdGeVector3d& vector,
                                            OdGeLineSeg3d& result, const OdGeTol& tol, VectorComposition composition,
                                            int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateLineTangentTo(const OdGeCurve3d& curve, const OdGePoint3d& pick,
                                            WyIntersect::ExtendPoint e, const OdGeVector3d& vector,
                                            OdGeLineSeg3d& result, const OdGeTol& tol, VectorComposition composition,
                                            int* pStatus = nullptr);
} // namespace WyCurvesHelper
