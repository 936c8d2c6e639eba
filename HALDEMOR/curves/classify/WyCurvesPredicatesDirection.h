// Whether two 2D geometry curves are the same, and how two directions
// relate: perpendicular, parallel or codirectional unit directions, free
// vectors, linear entities, a line and a plane, a line and a circular arc.
// The elementary tests are the SDK edition's; linear entities are compared
// through their difference vectors as the VectorComposition says (any other
// value answers false).
#pragma once
#include "HaldemorExport.h"
#include "curves/geometry/WyCurvesSegments.h"
#include "ge/GeNormal2d.h"
#include "ge/GeNormal3d.h"
#include "ge/GeTol.h"
#include "ge/GeVector2d.h"
#include "ge/GeVector3d.h"
#include "ge/GeVectorCross3d.h"

class OdGeCircArc2d;
class OdGeCircArc3d;
class OdGeEllipArc2d;
class OdGeEntity2d;
class OdGeLinearEnt2d;
class OdGeLinearEnt3d;
class OdGeLineSeg2d;
class OdGeNurbCurve2d;
class OdGePlane;

namespace WyCurvesHelper
{
// Segments in the same order; arcs by centre, radius, sense, reference
// vector and angles; ellipses by centre, axes, radii and angles; NURBS
// curves by degree, kind, control points, weights and knots. Entities of
// different or other types are not equal.
HALDEMOR_EXPORT bool IsGeObjectEqualTo(const OdGeLineSeg2d& a, const OdGeLineSeg2d& b, const OdGeTol& tol);
HALDEMOR_EXPORT bool IsGeObjectEqualTo(const OdGeCircArc2d& a, const OdGeCircArc2d& b, const OdGeTol& tol);
HALDEMOR_EXPORT bool IsGeObjectEqualTo(const OdGeEllipArc2d& a, const OdGeEllipArc2d& b, const OdGeTol& tol);
HALDEMOR_EXPORT bool IsGeObjectEqualTo(const OdGeNurbCurve2d& a, const OdGeNurbCurve2d& b, const OdGeTol& tol);
HALDEMOR_EXPORT bool IsGeObjectEqualTo(const OdGeEntity2d& a, const OdGeEntity2d& b, const OdGeTol& tol);

HALDEMOR_EXPORT bool IsPerpendicularSymmetricTo(const OdGeNormal2d& a, const OdGeNormal2d& b, double tolA, double tolB,
                                bool* pParallel = nullptr);
HALDEMOR_EXPORT bool IsPerpendicularAsymmetricTo(const OdGeNormal2d& a, const OdGeVector2d& b, double tol,
                                 bool* pParallel = nullptr);
HALDEMOR_EXPORT bool IsPerpendicularSymmetricTo(const OdGeNormal3d& a, const OdGeNormal3d& b, double tolA, double tolB,
                                bool* pParallel = nullptr);
HALDEMOR_EXPORT bool IsPerpendicularAsymmetricTo(const OdGeNormal3d& a, const OdGeVector3d& b, double tol,
                                 bool* pParallel = nullptr);
HALDEMOR_EXPORT bool IsPerpendicularSymmetricTo(const OdGeVector3d& a, const OdGeVector3d& b, double tolA, double tolB,
                                bool* pParallel = nullptr);
HALDEMOR_EXPORT bool IsParallelSymmetricTo(const OdGeNormal2d& a, const OdGeNormal2d& b, double tolA, double tolB,
                           bool* pPerpendicular = nullptr);
HALDEMOR_EXPORT bool IsParallelAsymmetricTo(const OdGeNormal2d& a, const OdGeVector2d& b, double tol,
                            bool* pPerpendicular = nullptr);
HALDEMOR_EXPORT bool IsParallelSymmetricTo(const OdGeVector2d& a, const OdGeVector2d& b, double tolA, double tolB,
                           bool* pPerpendicular = nullptr);
HALDEMOR_EXPORT bool IsParallelSymmetricTo(const OdGeNormal3d& a, const OdGeNormal3d& b, double tolA, double tolB,
                           bool* pPerpendicular = nullptr);
HALDEMOR_EXPORT bool IsParallelSymmetricTo(const OdGeVector3d& a, const OdGeVector3d& b, double tolA, double tolB,
                           bool* pPerpendicular = nullptr);
HALDEMOR_EXPORT bool IsCodirectionalSymmetricTo(const OdGeNormal2d& a, const OdGeNormal2d& b, double tolA, double tolB,
                                bool* pOpposite = nullptr, bool* pPerpendicular = nullptr);
HALDEMOR_EXPORT bool IsCodirectionalAsymmetricTo(const OdGeNormal2d& a, const OdGeVector2d& b, double tol,
                                 bool* pOpposite = nullptr, bool* pPerpendicular = nullptr);
HALDEMOR_EXPORT bool IsCodirectionalSymmetricTo(const OdGeVector2d& a, const OdGeVector2d& b, double tolA, double tolB,
                                bool* pOpposite = nullptr, bool* pPerpendicular = nullptr);
HALDEMOR_EXPORT bool IsCodirectionalSymmetricTo(const OdGeNormal3d& a, const OdGeNormal3d& b, double tolA, double tolB,
                                bool* pOpposite = nullptr, bool* pPerpendicular = nullptr);
HALDEMOR_EXPORT bool IsCodirectionalAsymmetricTo(const OdGeNormal3d& a, const OdGeVector3d& b, double tol,
                                 bool* pOpposite = nullptr, bool* pPerpendicular = nullptr);
HALDEMOR_EXPORT bool IsCodirectionalSymmetricTo(const OdGeVector3d& a, const OdGeVector3d& b, double tolA, double tolB,
                                bool* pOpposite = nullptr, bool* pPerpendicular = nullptr);
// From a cross product already formed, with the two lengths or vectors.
HALDEMOR_EXPORT bool IsPerpendicularTo(const OdGeVectorCross3d& cross, double lengthA, double lengthB, double tol,
                       bool* pParallel = nullptr);
HALDEMOR_EXPORT bool IsParallelTo(const OdGeVectorCross3d& cross, double lengthA, double lengthB, double tol,
                  bool* pPerpendicular = nullptr);
HALDEMOR_EXPORT bool IsCodirectionalTo(const OdGeVectorCross3d& cross, const OdGeVector2d& a, const OdGeVector2d& b, double tol,
                       bool* pOpposite = nullptr, bool* pPerpendicular = nullptr);
HALDEMOR_EXPORT bool IsCodirectionalTo(const OdGeVectorCross3d& cross, const OdGeVector3d& a, const OdGeVector3d& b, double tol,
                       bool* pOpposite = nullptr, bool* pPerpendicular = nullptr);

// Linear entities through the difference vectors of their segments.
HALDEMOR_EXPORT bool IsPerpendicularTo(const OdGeLinearEnt2d& a, const OdGeLinearEnt2d& b, const OdGeTol& tol,
                       VectorComposition composition, bool* pParallel = nullptr);
HALDEMOR_EXPORT bool IsPerpendicularTo(const OdGeLinearEnt3d& a, const OdGeLinearEnt3d& b, const OdGeTol& tol,
                       VectorComposition composition, bool* pParallel = nullptr);
HALDEMOR_EXPORT bool IsParallelTo(const OdGeLinearEnt2d& a, const OdGeLinearEnt2d& b, const OdGeTol& tol,
                  VectorComposition composition, bool* pPerpendicular = nullptr);
HALDEMOR_EXPORT bool IsParallelTo(const OdGeLinearEnt3d& a, const OdGeLinearEnt3d& b, const OdGeTol& tol,
                  VectorComposition composition, bool* pPerpendicular = nullptr);
HALDEMOR_EXPORT bool IsCodirectionalTo(const OdGeLinearEnt2d& a, const OdGeLinearEnt2d& b, const OdGeTol& tol,
                       VectorComposition composition, bool* pOpposite = nullptr, bool* pPerpendicular = nullptr);
HALDEMOR_EXPORT bool IsCodirectionalTo(const OdGeLinearEnt3d& a, const OdGeLinearEnt3d& b, const OdGeTol& tol,
                       VectorComposition composition, bool* pOpposite = nullptr, bool* pPerpendicular = nullptr);

// A line and a plane, decided by where the entity itself meets the plane:
// each test reports the other relation through its output.
HALDEMOR_EXPORT bool IsPerpendicularTo(const OdGeLinearEnt3d& line, const OdGePlane& plane, const OdGeTol& tol,
                       bool* pParallel = nullptr);
HALDEMOR_EXPORT bool IsParallelTo(const OdGeLinearEnt3d& line, const OdGePlane& plane, const OdGeTol& tol,
                  bool* pPerpendicular = nullptr);

// Whether the arc, run in its own sense, goes the line's way where it would
// touch it: its centre lies left of the directed line. Each flag reverses its
// own operand.
HALDEMOR_EXPORT bool IsCodirectionalTo(const OdGeLinearEnt2d& line, const OdGeCircArc2d& arc, bool reverseLine, bool reverseArc);
HALDEMOR_EXPORT bool IsCodirectionalTo(const OdGeLinearEnt3d& line, const OdGeCircArc3d& arc, bool reverseLine, bool reverseArc);
HALDEMOR_EXPORT bool IsCodirectionalTo(const OdGeCircArc2d& arc, const OdGeLinearEnt2d& line, bool reverseArc, bool reverseLine);
HALDEMOR_EXPORT bool IsCodirectionalTo(const OdGeCircArc3d& arc, const OdGeLinearEnt3d& line, bool reverseArc, bool reverseLine);
} // namespace WyCurvesHelper
