// Lines perpendicular to one object: from a given point (the foot on a
// linear entity, or the end of the arc's diameter through the point that the
// pick chooses), or of a given vector V (ending at the linear entity's
// closest point to the pick, or at the end of the arc's diameter along V
// that the pick chooses). Each form returns true and writes the result only
// when it delivers one; the status (WyConstructions.h) may be null. The
// point forms run from the point to the object, the vector forms from X - V
// to the point X found, the object-first forms the other way round.
//
// Two forms keep their own rules on purpose:
// - The 2D vector-to-linear form runs from F + V to F (its object-first form
//   from F to F - V), opposite to its 3D twin and to every other vector form.
// - A given point on the arc with the pick on its own side: 2D answers the
//   zero-length segment at the point (status 1), 3D the whole diameter to the
//   opposite side (status 0), as each was designed.
// The vector-to-linear forms require V perpendicular to the object in 2D
// and in 3D, so a zero vector fails in both.
#pragma once
#include "HaldemorExport.h"
#include "curves/constructions/WyConstructions.h"
#include "ge/GeTol.h"
#include "ge/GeVector2d.h"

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
class OdGeVector3d;

namespace WyCurvesHelper
{
// From a point. Status 2 when the point lies at the arc's centre.
HALDEMOR_EXPORT bool CalculateLinePerpendicularTo(const OdGePoint2d& point, const OdGeLinearEnt2d& line,
                                                  WyIntersect::ExtendPoint e, OdGeLineSeg2d& result, const OdGeTol& tol,
                                                  int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateLinePerpendicularTo(const OdGePoint2d& point, const OdGeCircArc2d& arc,
                                                  const OdGePoint2d& pick, WyIntersect::ExtendPoint e,
                                                  OdGeLineSeg2d& result, const OdGeTol& tol, int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateLinePerpendicularTo(const OdGePoint2d& point, const OdGeCurve2d& curve,
                                                  const OdGePoint2d& pick, WyIntersect::ExtendPoint e,
                                                  OdGeLineSeg2d& result, const OdGeTol& tol, int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateLinePerpendicularTo(const OdGeLinearEnt2d& line, WyIntersect::ExtendPoint e,
                                                  const OdGePoint2d& point, OdGeLineSeg2d& result, const OdGeTol& tol,
                                                  int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateLinePerpendicularTo(const OdGeCircArc2d& arc, const OdGePoint2d& pick,
                                                  WyIntersect::ExtendPoint e, const OdGePoint2d& point,
                                                  OdGeLineSeg2d& result, const OdGeTol& tol, int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateLinePerpendicularTo(const OdGeCurve2d& curve, const OdGePoint2d& pick,
                                                  WyIntersect::ExtendPoint e, const OdGePoint2d& point,
                                                  OdGeLineSeg2d& result, const OdGeTol& tol, int* pStatus = nullptr);

HALDEMOR_EXPORT bool CalculateLinePerpendicularTo(const OdGePoint3d& point, const OdGeLinearEnt3d& line,
                                                  WyIntersect::ExtendPoint e, OdGeLineSeg3d& result, const OdGeTol& tol,
                                                  VectorComposition composition, int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateLinePerpendicularTo(const OdGePoint3d& point, const OdGeCircArc3d& arc,
                                                  const OdGePoint3d& pick, WyIntersect::ExtendPoint e,
                                                  OdGeLineSeg3d& result, const OdGeTol& tol,
                                                  VectorComposition composition, int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateLinePerpendicularTo(const OdGePoint3d& point, const OdGeCurve3d& curve,
                                                  const OdGePoint3d& pick, WyIntersect::ExtendPoint e,
                                                  OdGeLineSeg3d& result, const OdGeTol& tol,
                                                  VectorComposition composition, int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateLinePerpendicularTo(const OdGeLinearEnt3d& line, WyIntersect::ExtendPoint e,
                                                  const OdGePoint3d& point, OdGeLineSeg3d& result, const OdGeTol& tol,
                                                  VectorComposition composition, int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateLinePerpendicularTo(const OdGeCircArc3d& arc, const OdGePoint3d& pick,
                                                  WyIntersect::ExtendPoint e, const OdGePoint3d& point,
                                                  OdGeLineSeg3d& result, const OdGeTol& tol,
                                                  VectorComposition composition, int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateLinePerpendicularTo(const OdGeCurve3d& curve, const OdGePoint3d& pick,
                                                  WyIntersect::ExtendPoint e, const OdGePoint3d& point,
                                                  OdGeLineSeg3d& result, const OdGeTol& tol,
                                                  VectorComposition composition, int* pStatus = nullptr);

// Along a vector.
HALDEMOR_EXPORT bool CalculateLinePerpendicularTo(const OdGeVector2d& vector, const OdGeLinearEnt2d& line,
                                                  const OdGePoint2d& pick, WyIntersect::ExtendPoint e,
                                                  OdGeLineSeg2d& result, const OdGeTol& tol, int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateLinePerpendicularTo(const OdGeVector2d& vector, const OdGeCircArc2d& arc,
                                                  const OdGePoint2d& pick, WyIntersect::ExtendPoint e,
                                                  OdGeLineSeg2d& result, const OdGeTol& tol, int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateLinePerpendicularTo(const OdGeVector2d& vector, const OdGeCurve2d& curve,
                                                  const OdGePoint2d& pick, WyIntersect::ExtendPoint e,
                                                  OdGeLineSeg2d& result, const OdGeTol& tol, int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateLinePerpendicularTo(const OdGeLinearEnt2d& line, const OdGePoint2d& pick,
                                                  WyIntersect::ExtendPoint e, const OdGeVector2d& vector,
                                                  OdGeLineSeg2d& result, const OdGeTol& tol, int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateLinePerpendicularTo(const OdGeCircArc2d& arc, const OdGePoint2d& pick,
                                                  WyIntersect::ExtendPoint e, const OdGeVector2d& vector,
                                                  OdGeLineSeg2d& result, const OdGeTol& tol, int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateLinePerpendicularTo(const OdGeCurve2d& curve, const OdGePoint2d& pick,
                                                  WyIntersect::ExtendPoint e, const OdGeVector2d& vector,
                                                  OdGeLineSeg2d& result, const OdGeTol& tol, int* pStatus = nullptr);

// The 3D vector-to-linear forms make no coplanarity test and do not look at
// the composition.
HALDEMOR_EXPORT bool CalculateLinePerpendicularTo(const OdGeVector3d& vector, const OdGeLinearEnt3d& line,
                                                  const OdGePoint3d& pick, WyIntersect::ExtendPoint e,
                                                  OdGeLineSeg3d& result, const OdGeTol& tol,
                                                  VectorComposition composition, int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateLinePerpendicularTo(const OdGeVector3d& vector, const OdGeCircArc3d& arc,
                                                  const OdGePoint3d& pick, WyIntersect::ExtendPoint e,
                                                  OdGeLineSeg3d& result, const OdGeTol& tol,
                                                  VectorComposition composition, int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateLinePerpendicularTo(const OdGeVector3d& vector, const OdGeCurve3d& curve,
                                                  const OdGePoint3d& pick, WyIntersect::ExtendPoint e,
                                                  OdGeLineSeg3d& result, const OdGeTol& tol,
                                                  VectorComposition composition, int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateLinePerpendicularTo(const OdGeLinearEnt3d& line, const OdGePoint3d& pick,
                                                  WyIntersect::ExtendPoint e, const OdGeVector3d& vector,
                                                  OdGeLineSeg3d& result, const OdGeTol& tol,
                                                  VectorComposition composition, int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateLinePerpendicularTo(const OdGeCircArc3d& arc, const OdGePoint3d& pick,
                                                  WyIntersect::ExtendPoint e, const OdGeVector3d& vector,
                                                  OdGeLineSeg3d& result, const OdGeTol& tol,
                                                  VectorComposition composition, int* pStatus = nullptr);
HALDEMOR_EXPORT bool CalculateLinePerpendicularTo(const OdGeCurve3d& curve, const OdGePoint3d& pick,
                                                  WyIntersect::ExtendPoint e, const OdGeVector3d& vector,
                                                  OdGeLineSeg3d& result, const OdGeTol& tol,
                                                  VectorComposition composition, int* pStatus = nullptr);

// Exactly the SDK edition's symmetric perpendicularity test of two vectors.
HALDEMOR_EXPORT bool IsPerpendicularSymmetricTo(const OdGeVector2d& a, const OdGeVector2d& b, double tolA, double tolB,
                                                bool* pParallel = nullptr);
} // namespace WyCurvesHelper
