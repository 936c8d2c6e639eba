// Lines fixed by two objects, each with its pick point and extension mask:
// square to both, tangent to two arcs, square to one and tangent to the
// other, and the choice among these by the two snap modes. Each form returns
// true and writes the result only when it delivers one; the result runs from
// the point on the first object to the point on the second; the status
// (WyConstructions.h) may be null. The general-curve forms dispatch on the
// two operands' types and fail with -1 for a pair they do not handle. Every
// point found must lie on its operand as that operand's mask admits; where
// the first candidate does not, the second one is tried, both of its points
// tested.
#pragma once
#include "HaldemorExport.h"
#include "curves/constructions/WyConstructions.h"
#include "ge/GeTol.h"
#include "snap/WyOsnapPoint.h"

class OdGeCircArc2d;
class OdGeCircArc3d;
class OdGeCurve2d;
class OdGeCurve3d;
class OdGeLinearEnt2d;
class OdGeLinearEnt3d;
class OdGeLineSeg2d;
class OdGeLineSeg3d;
class OdGePoint2d;
class OdGePoint3d;

namespace WyCurvesHelper
{
// Square at both ends: between a linear object and an arc along the
// perpendicular from the centre to the line, between two arcs along the line
// through the centres (concentric arcs: the perpendicular from the second
// pick to the first arc).
HALDEMOR_EXPORT bool CalculateLinePerpendicularPerpendicularTo(const OdGeLinearEnt2d& line1, const OdGePoint2d& pick1,
                                                               WyIntersect::ExtendPoint e1, const OdGeCircArc2d& arc2,
                                                               const OdGePoint2d& pick2, WyIntersect::ExtendPoint e2,
                                                               OdGeLineSeg2d& result, const OdGeTol& tol,
                                                               int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateLinePerpendicularPerpendicularTo(const OdGeCircArc2d& arc1, const OdGePoint2d& pick1,
                                                               WyIntersect::ExtendPoint e1,
                                                               const OdGeLinearEnt2d& line2, const OdGePoint2d& pick2,
                                                               WyIntersect::ExtendPoint e2, OdGeLineSeg2d& result,
                                                               const OdGeTol& tol, int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateLinePerpendicularPerpendicularTo(const OdGeCircArc2d& arc1, const OdGePoint2d& pick1,
                                                               WyIntersect::ExtendPoint e1, const OdGeCircArc2d& arc2,
                                                               const OdGePoint2d& pick2, WyIntersect::ExtendPoint e2,
                                                               OdGeLineSeg2d& result, const OdGeTol& tol,
                                                               int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateLinePerpendicularPerpendicularTo(const OdGeCurve2d& curve1, const OdGePoint2d& pick1,
                                                               WyIntersect::ExtendPoint e1, const OdGeCurve2d& curve2,
                                                               const OdGePoint2d& pick2, WyIntersect::ExtendPoint e2,
                                                               OdGeLineSeg2d& result, const OdGeTol& tol,
                                                               int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateLinePerpendicularPerpendicularTo(const OdGeLinearEnt3d& line1, const OdGePoint3d& pick1,
                                                               WyIntersect::ExtendPoint e1, const OdGeCircArc3d& arc2,
                                                               const OdGePoint3d& pick2, WyIntersect::ExtendPoint e2,
                                                               OdGeLineSeg3d& result, const OdGeTol& tol,
                                                               VectorComposition composition, int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateLinePerpendicularPerpendicularTo(const OdGeCircArc3d& arc1, const OdGePoint3d& pick1,
                                                               WyIntersect::ExtendPoint e1,
                                                               const OdGeLinearEnt3d& line2, const OdGePoint3d& pick2,
                                                               WyIntersect::ExtendPoint e2, OdGeLineSeg3d& result,
                                                               const OdGeTol& tol, VectorComposition composition,
                                                               int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateLinePerpendicularPerpendicularTo(const OdGeCircArc3d& arc1, const OdGePoint3d& pick1,
                                                               WyIntersect::ExtendPoint e1, const OdGeCircArc3d& arc2,
                                                               const OdGePoint3d& pick2, WyIntersect::ExtendPoint e2,
                                                               OdGeLineSeg3d& result, const OdGeTol& tol,
                                                               VectorComposition composition, int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateLinePerpendicularPerpendicularTo(const OdGeCurve3d& curve1, const OdGePoint3d& pick1,
                                                               WyIntersect::ExtendPoint e1, const OdGeCurve3d& curve2,
                                                               const OdGePoint3d& pick2, WyIntersect::ExtendPoint e2,
                                                               OdGeLineSeg3d& result, const OdGeTol& tol,
                                                               VectorComposition composition, int* pStatus = nullptr);

// Tangent to two arcs: the outer or inner common tangent the picks choose.
HALDEMOR_EXPORT bool CalculateLineTangentTangentTo(const OdGeCircArc2d& arc1, const OdGePoint2d& pick1,
                                                   WyIntersect::ExtendPoint e1, const OdGeCircArc2d& arc2,
                                                   const OdGePoint2d& pick2, WyIntersect::ExtendPoint e2,
                                                   OdGeLineSeg2d& result, const OdGeTol& tol, int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateLineTangentTangentTo(const OdGeCurve2d& curve1, const OdGePoint2d& pick1,
                                                   WyIntersect::ExtendPoint e1, const OdGeCurve2d& curve2,
                                                   const OdGePoint2d& pick2, WyIntersect::ExtendPoint e2,
                                                   OdGeLineSeg2d& result, const OdGeTol& tol, int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateLineTangentTangentTo(const OdGeCircArc3d& arc1, const OdGePoint3d& pick1,
                                                   WyIntersect::ExtendPoint e1, const OdGeCircArc3d& arc2,
                                                   const OdGePoint3d& pick2, WyIntersect::ExtendPoint e2,
                                                   OdGeLineSeg3d& result, const OdGeTol& tol,
                                                   VectorComposition composition, int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateLineTangentTangentTo(const OdGeCurve3d& curve1, const OdGePoint3d& pick1,
                                                   WyIntersect::ExtendPoint e1, const OdGeCurve3d& curve2,
                                                   const OdGePoint3d& pick2, WyIntersect::ExtendPoint e2,
                                                   OdGeLineSeg3d& result, const OdGeTol& tol,
                                                   VectorComposition composition, int* pStatus = nullptr);

// Square to the first object and tangent to the second, an arc; the
// tangent-first forms take the arc first and deliver the same line reversed.
HALDEMOR_EXPORT bool CalculateLinePerpendicularTangentTo(const OdGeLinearEnt2d& line1, const OdGePoint2d& pick1,
                                                         WyIntersect::ExtendPoint e1, const OdGeCircArc2d& arc2,
                                                         const OdGePoint2d& pick2, WyIntersect::ExtendPoint e2,
                                                         OdGeLineSeg2d& result, const OdGeTol& tol,
                                                         int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateLinePerpendicularTangentTo(const OdGeCircArc2d& arc1, const OdGePoint2d& pick1,
                                                         WyIntersect::ExtendPoint e1, const OdGeCircArc2d& arc2,
                                                         const OdGePoint2d& pick2, WyIntersect::ExtendPoint e2,
                                                         OdGeLineSeg2d& result, const OdGeTol& tol,
                                                         int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateLinePerpendicularTangentTo(const OdGeCurve2d& curve1, const OdGePoint2d& pick1,
                                                         WyIntersect::ExtendPoint e1, const OdGeCurve2d& curve2,
                                                         const OdGePoint2d& pick2, WyIntersect::ExtendPoint e2,
                                                         OdGeLineSeg2d& result, const OdGeTol& tol,
                                                         int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateLineTangentPerpendicularTo(const OdGeCircArc2d& arc1, const OdGePoint2d& pick1,
                                                         WyIntersect::ExtendPoint e1, const OdGeLinearEnt2d& line2,
                                                         const OdGePoint2d& pick2, WyIntersect::ExtendPoint e2,
                                                         OdGeLineSeg2d& result, const OdGeTol& tol,
                                                         int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateLineTangentPerpendicularTo(const OdGeCircArc2d& arc1, const OdGePoint2d& pick1,
                                                         WyIntersect::ExtendPoint e1, const OdGeCircArc2d& arc2,
                                                         const OdGePoint2d& pick2, WyIntersect::ExtendPoint e2,
                                                         OdGeLineSeg2d& result, const OdGeTol& tol,
                                                         int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateLineTangentPerpendicularTo(const OdGeCurve2d& curve1, const OdGePoint2d& pick1,
                                                         WyIntersect::ExtendPoint e1, const OdGeCurve2d& curve2,
                                                         const OdGePoint2d& pick2, WyIntersect::ExtendPoint e2,
                                                         OdGeLineSeg2d& result, const OdGeTol& tol,
                                                         int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateLinePerpendicularTangentTo(const OdGeLinearEnt3d& line1, const OdGePoint3d& pick1,
                                                         WyIntersect::ExtendPoint e1, const OdGeCircArc3d& arc2,
                                                         const OdGePoint3d& pick2, WyIntersect::ExtendPoint e2,
                                                         OdGeLineSeg3d& result, const OdGeTol& tol,
                                                         VectorComposition composition, int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateLinePerpendicularTangentTo(const OdGeCircArc3d& arc1, const OdGePoint3d& pick1,
                                                         WyIntersect::ExtendPoint e1, const OdGeCircArc3d& arc2,
                                                         const OdGePoint3d& pick2, WyIntersect::ExtendPoint e2,
                                                         OdGeLineSeg3d& result, const OdGeTol& tol,
                                                         VectorComposition composition, int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateLinePerpendicularTangentTo(const OdGeCurve3d& curve1, const OdGePoint3d& pick1,
                                                         WyIntersect::ExtendPoint e1, const OdGeCurve3d& curve2,
                                                         const OdGePoint3d& pick2, WyIntersect::ExtendPoint e2,
                                                         OdGeLineSeg3d& result, const OdGeTol& tol,
                                                         VectorComposition composition, int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateLineTangentPerpendicularTo(const OdGeCircArc3d& arc1, const OdGePoint3d& pick1,
                                                         WyIntersect::ExtendPoint e1, const OdGeLinearEnt3d& line2,
                                                         const OdGePoint3d& pick2, WyIntersect::ExtendPoint e2,
                                                         OdGeLineSeg3d& result, const OdGeTol& tol,
                                                         VectorComposition composition, int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateLineTangentPerpendicularTo(const OdGeCircArc3d& arc1, const OdGePoint3d& pick1,
                                                         WyIntersect::ExtendPoint e1, const OdGeCircArc3d& arc2,
                                                         const OdGePoint3d& pick2, WyIntersect::ExtendPoint e2,
                                                         OdGeLineSeg3d& result, const OdGeTol& tol,
                                                         VectorComposition composition, int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateLineTangentPerpendicularTo(const OdGeCurve3d& curve1, const OdGePoint3d& pick1,
                                                         WyIntersect::ExtendPoint e1, const OdGeCurve3d& curve2,
                                                         const OdGePoint3d& pick2, WyIntersect::ExtendPoint e2,
                                                         OdGeLineSeg3d& result, const OdGeTol& tol,
                                                         VectorComposition composition, int* pStatus = nullptr);
// By the snap modes of the two picks: tangent and tangent (two arcs only),
// tangent and perpendicular, perpendicular and tangent, perpendicular and
// perpendicular; any other pair fails with -1.
HALDEMOR_EXPORT bool CalculateLineOsnapOsnapTo(const OdGeCurve2d& curve1, const OdGePoint2d& pick1,
                                               WyIntersect::ExtendPoint e1, CWyOsnapPoint::OsnapMode mode1,
                                               const OdGeCurve2d& curve2, const OdGePoint2d& pick2,
                                               WyIntersect::ExtendPoint e2, CWyOsnapPoint::OsnapMode mode2,
                                               OdGeLineSeg2d& result, const OdGeTol& tol, int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateLineOsnapOsnapTo(const OdGeCurve3d& curve1, const OdGePoint3d& pick1,
                                               WyIntersect::ExtendPoint e1, CWyOsnapPoint::OsnapMode mode1,
                                               const OdGeCurve3d& curve2, const OdGePoint3d& pick2,
                                               WyIntersect::ExtendPoint e2, CWyOsnapPoint::OsnapMode mode2,
                                               OdGeLineSeg3d& result, const OdGeTol& tol, VectorComposition composition,
                                               int* pStatus = nullptr);
} // namespace WyCurvesHelper
