// Tolerances scaled to the size of the geometry, arc bounds, normalisation of
// vectors and directions, and tests of database curves and vector lengths.
// Most of these hand the work to the SDK edition's geometry functions.
#pragma once
#include "HaldemorExport.h"
#include "curves/geometry/WyCurvesSegments.h"
#include "ge/Ge.h"
#include "ge/GeExtents2d.h"
#include "ge/GeExtents3d.h"
#include "ge/GeLcsExtents2d.h"
#include "ge/GeLcsExtents3d.h"
#include "ge/GeNormal2d.h"
#include "ge/GeNormal3d.h"
#include "ge/GeTol.h"
#include "ge/GeVector2d.h"
#include "ge/GeVector3d.h"
#include "ge/GeVectorCross3d.h"
#include "ge/GeX.h"
#include "root/OdArray.h"

class OdDbCurve;

namespace WyCurvesHelper
{
// The largest double below 2pi.
HALDEMOR_EXPORT double GetOda2PIUnincluded();

// True and the unit vector, the length and kOk when the vector (or the
// direction from p1 to p2) is longer than the tolerance; else false and
// only the error. The composition forms answer false and write nothing for
// a composition other than 1 or 2.
HALDEMOR_EXPORT bool IsNormalizable(const OdGePoint2d& p1, const OdGePoint2d& p2, const OdGeTol& tol,
                    OdGeNormal2d* pNormal = nullptr, double* pLength = nullptr,
                    OdGe::ErrorCondition* pError = nullptr);
HALDEMOR_EXPORT bool IsNormalizable(const OdGePoint3d& p1, const OdGePoint3d& p2, const OdGeTol& tol,
                    OdGeNormal3d* pNormal = nullptr, double* pLength = nullptr,
                    OdGe::ErrorCondition* pError = nullptr);
HALDEMOR_EXPORT bool IsNormalizable(const OdGeVector2d& vector, const OdGeTol& tol, OdGeNormal2d* pNormal = nullptr,
                    double* pLength = nullptr, OdGe::ErrorCondition* pError = nullptr);
HALDEMOR_EXPORT bool IsNormalizable(const OdGeVector3d& vector, const OdGeTol& tol, OdGeNormal3d* pNormal = nullptr,
                    double* pLength = nullptr, OdGe::ErrorCondition* pError = nullptr);
HALDEMOR_EXPORT bool IsNormalizable(const OdGeVector3d& vector, const OdGeTol& tol, VectorComposition composition,
                    OdGeNormal3d* pNormal = nullptr, double* pLength = nullptr,
                    OdGe::ErrorCondition* pError = nullptr);
HALDEMOR_EXPORT bool IsNormalizable(const OdGeVectorCross3d& cross, double tol, OdGeNormal3d* pNormal = nullptr,
                    double* pLength = nullptr, OdGe::ErrorCondition* pError = nullptr);
// The same with the unit vector as a required output, untouched on failure.
HALDEMOR_EXPORT bool Normalize(const OdGePoint2d& p1, const OdGePoint2d& p2, OdGeNormal2d& normal, const OdGeTol& tol,
               double* pLength = nullptr, OdGe::ErrorCondition* pError = nullptr);
HALDEMOR_EXPORT bool Normalize(const OdGePoint3d& p1, const OdGePoint3d& p2, OdGeNormal3d& normal, const OdGeTol& tol,
               double* pLength = nullptr, OdGe::ErrorCondition* pError = nullptr);
HALDEMOR_EXPORT bool Normalize(const OdGeVector2d& vector, OdGeNormal2d& normal, const OdGeTol& tol, double* pLength = nullptr,
               OdGe::ErrorCondition* pError = nullptr);
HALDEMOR_EXPORT bool Normalize(const OdGeVector3d& vector, OdGeNormal3d& normal, const OdGeTol& tol, double* pLength = nullptr,
               OdGe::ErrorCondition* pError = nullptr);
HALDEMOR_EXPORT bool Normalize(const OdGeVector3d& vector, OdGeNormal3d& normal, const OdGeTol& tol,
               VectorComposition composition, double* pLength = nullptr, OdGe::ErrorCondition* pError = nullptr);
HALDEMOR_EXPORT bool Normalize(const OdGeVectorCross3d& cross, OdGeNormal3d& normal, double tol, double* pLength = nullptr,
               OdGe::ErrorCondition* pError = nullptr);

// The spline library's tolerance for geometry of the size.
HALDEMOR_EXPORT double NormalizeTolerance(double tol, double size, double factor);
// Tolerances scaled to the size of a box: world extents as the SDK edition
// scales them, local extents by their half diagonal, a parameter range by
// its length.
HALDEMOR_EXPORT double NormalizeGeometricTolerance(double tol, const OdGeExtents2d& extents, int sizeMode = 0);
HALDEMOR_EXPORT double NormalizeGeometricTolerance(double tol, const OdGeExtents3d& extents, int sizeMode = 0);
HALDEMOR_EXPORT OdGeTol NormalizeGeometricTolerance(const OdGeTol& tol, const OdGeExtents2d& extents);
HALDEMOR_EXPORT OdGeTol NormalizeGeometricTolerance(const OdGeTol& tol, const OdGeExtents3d& extents);
HALDEMOR_EXPORT double NormalizeGeometricTolerance(double tol, const OdGeLcsExtents2d& extents);
HALDEMOR_EXPORT double NormalizeGeometricTolerance(double tol, const OdGeLcsExtents3d& extents);
HALDEMOR_EXPORT double NormalizeParametricTolerance(double tol, double param1, double param2);

// Arc length along a circle of the radius and the angle it subtends.
HALDEMOR_EXPORT double ConvertPointOffsetOnArcToArcAngle(double offset, double radius);
HALDEMOR_EXPORT double ConvertArcAngleToPointOffsetOnArc(double angle, double radius);

HALDEMOR_EXPORT void SplitExtentsByPoint(const OdGeExtents2d& extents, const OdGePoint2d& point, OdArray<OdGeExtents2d>& parts);
HALDEMOR_EXPORT void SplitExtentsByPoint(const OdGeExtents3d& extents, const OdGePoint3d& point, OdArray<OdGeExtents3d>& parts);
HALDEMOR_EXPORT double GetExtentsSquareLength(const OdGeExtents2d& extents, bool validOnly);
HALDEMOR_EXPORT double GetExtentsSquareLength(const OdGeExtents3d& extents, bool validOnly);
HALDEMOR_EXPORT double GetExtentsLength(const OdGeExtents2d& extents, bool validOnly);
HALDEMOR_EXPORT double GetExtentsLength(const OdGeExtents3d& extents, bool validOnly);

// Arc bounds brought into one turn in the order's sense. The bounds of an
// arc always move together with the start into the turn: the last argument
// is accepted and not used.
HALDEMOR_EXPORT double NormalizeArcBound(double angle, OdGeX::ArcRangeType type, OdGeX::ArcRangeOrder order, double tol,
                         double* pShift = nullptr);
HALDEMOR_EXPORT double NormalizeArcBounds(double& start, double& end, OdGeX::ArcRangeType type, OdGeX::ArcRangeOrder order,
                          double tol, double* pStartShift = nullptr, double* pEndShift = nullptr, int unused = -1);
HALDEMOR_EXPORT double NormalizeArcBoundTo(double start, double end, double angle, OdGeX::ArcRangeOrder order, double tol,
                           double* pShift = nullptr);
HALDEMOR_EXPORT double NormalizeArcBoundTo(double start, double end, double angle, OdGeX::ArcRangeType type,
                           OdGeX::ArcRangeOrder order, double tol, double* pShift = nullptr);
HALDEMOR_EXPORT double DenormalizeArcBoundTo(double start, double end, double angle, OdGeX::ArcRangeOrder order, double tol,
                             double* pShift = nullptr);

// Closed by its own account, or with ends that meet around an area of at
// least the square of the vector tolerance (a line drawn back onto itself
// is not closed).
HALDEMOR_EXPORT bool IsDbCurveClosed(const OdDbCurve* pCurve, const OdGeTol& tol);
// A polyline of any kind or a leader.
HALDEMOR_EXPORT bool IsDbCurveCompound(const OdDbCurve* pCurve);
// |vector| * factor >= limit.
HALDEMOR_EXPORT bool IsVectorTooLongByTolerance(const OdGeVector2d& vector, double limit, double factor);
HALDEMOR_EXPORT bool IsVectorTooLongByTolerance(const OdGeVector3d& vector, double limit, double factor);
} // namespace WyCurvesHelper
