/*
 * Gives the curve code one set of names for scaling tolerances, normalising vectors, moving arc
 * angles into range and measuring boxes, and passes nearly all of it straight to the geometry and
 * spline library wrappers. Little is decided here: which compositions are accepted, what size a
 * local box or a parameter range has, and when a database curve counts as closed or compound. The
 * functions keep no state and need no order of calls. Results come back through the return value
 * and through output arguments, which the wrappers fill.
 */
#include "curves/geometry/WyCurvesTolerance.h"

#include <cmath>

#include "db/entities/Db2dPolyline.h"
#include "db/entities/Db3dPolyline.h"
#include "db/entities/DbLeader.h"
#include "db/entities/DbPolyline.h"
#include "db/entities/DbSpline.h"
#include "ext/GeExtension.h"

namespace WyCurvesHelper
{
namespace
{
// Guards both composition overloads. It is tested before the library call, so with any other value
// the && stops there and the normal, length and error keep what the caller had in them.
bool isComposition(VectorComposition composition)
{
  return composition == kVectorCompositionCross || composition == kVectorCompositionDirect;
}
} // namespace

double GetOda2PIUnincluded()
{
  return geGetOda2PIUnincluded();
}

bool IsNormalizable(const OdGePoint2d& p1, const OdGePoint2d& p2, const OdGeTol& tol, OdGeNormal2d* pNormal,
                    double* pLength, OdGe::ErrorCondition* pError)
{
  return geIsNormalizable(p1, p2, tol, pNormal, pLength, pError);
}

bool IsNormalizable(const OdGePoint3d& p1, const OdGePoint3d& p2, const OdGeTol& tol, OdGeNormal3d* pNormal,
                    double* pLength, OdGe::ErrorCondition* pError)
{
  return geIsNormalizable(p1, p2, tol, pNormal, pLength, pError);
}

bool IsNormalizable(const OdGeVector2d& vector, const OdGeTol& tol, OdGeNormal2d* pNormal, double* pLength,
                    OdGe::ErrorCondition* pError)
{
  return geIsNormalizable(vector, tol, pNormal, pLength, pError);
}

bool IsNormalizable(const OdGeVector3d& vector, const OdGeTol& tol, OdGeNormal3d* pNormal, double* pLength,
                    OdGe::ErrorCondition* pError)
{
  return geIsNormalizable(vector, tol, pNormal, pLength, pError);
}

bool IsNormalizable(const OdGeVector3d& vector, const OdGeTol& tol, VectorComposition composition,
                    OdGeNormal3d* pNormal, double* pLength, OdGe::ErrorCondition* pError)
{
  // Both compositions measure one vector the same way.
  return isComposition(composition) && geIsNormalizable(vector, tol, pNormal, pLength, pError);
}

// A cross product comes with a plain number as tolerance instead of an OdGeTol, and it is handed
// on unscaled; a caller that wants it relative to the size of the operands must scale it first.
bool IsNormalizable(const OdGeVectorCross3d& cross, double tol, OdGeNormal3d* pNormal, double* pLength,
                    OdGe::ErrorCondition* pError)
{
  return geIsNormalizableVectorCross(cross, tol, pNormal, pLength, pError);
}

bool Normalize(const OdGePoint2d& p1, const OdGePoint2d& p2, OdGeNormal2d& normal, const OdGeTol& tol,
               double* pLength, OdGe::ErrorCondition* pError)
{
  return geNormalize(p1, p2, normal, tol, pLength, pError);
}

bool Normalize(const OdGePoint3d& p1, const OdGePoint3d& p2, OdGeNormal3d& normal, const OdGeTol& tol,
               double* pLength, OdGe::ErrorCondition* pError)
{
  return geNormalize(p1, p2, normal, tol, pLength, pError);
}

bool Normalize(const OdGeVector2d& vector, OdGeNormal2d& normal, const OdGeTol& tol, double* pLength,
               OdGe::ErrorCondition* pError)
{
  return geNormalize(vector, normal, tol, pLength, pError);
}

bool Normalize(const OdGeVector3d& vector, OdGeNormal3d& normal, const OdGeTol& tol, double* pLength,
               OdGe::ErrorCondition* pError)
{
  return geNormalize(vector, normal, tol, pLength, pError);
}

// Runs the same test as the IsNormalizable overload with a composition, with the address of the
// required output in place of the optional pointer.
bool Normalize(const OdGeVector3d& vector, OdGeNormal3d& normal, const OdGeTol& tol, VectorComposition composition,
               double* pLength, OdGe::ErrorCondition* pError)
{
  return isComposition(composition) && geIsNormalizable(vector, tol, &normal, pLength, pError);
}

bool Normalize(const OdGeVectorCross3d& cross, OdGeNormal3d& normal, double tol, double* pLength,
               OdGe::ErrorCondition* pError)
{
  return geNormalizeVectorCross(cross, normal, tol, pLength, pError);
}

// The local box and parameter range overloads below call the same library function with factor
// 1.0, so a change in its scaling reaches them as well.
double NormalizeTolerance(double tol, double size, double factor)
{
  return sislNormalizeTolerance(tol, size, factor);
}

double NormalizeGeometricTolerance(double tol, const OdGeExtents2d& extents, int sizeMode)
{
  return geNormalizeGeometricTolerance(tol, extents, sizeMode);
}

double NormalizeGeometricTolerance(double tol, const OdGeExtents3d& extents, int sizeMode)
{
  return geNormalizeGeometricTolerance(tol, extents, sizeMode);
}

// Scales a whole OdGeTol and has no size mode to pass on, unlike the overloads for a single
// number.
OdGeTol NormalizeGeometricTolerance(const OdGeTol& tol, const OdGeExtents2d& extents)
{
  return geNormalizeGeometricTolerance(tol, extents);
}

OdGeTol NormalizeGeometricTolerance(const OdGeTol& tol, const OdGeExtents3d& extents)
{
  return geNormalizeGeometricTolerance(tol, extents);
}

// The size is the distance from the centre of the box to a corner: half sizes 3 and 4 give 5. It
// does not depend on where the box lies or how it is turned.
double NormalizeGeometricTolerance(double tol, const OdGeLcsExtents2d& extents)
{
  return sislNormalizeTolerance(tol, extents.halfSize().length(), 1.0);
}

// As in 2D, with the third half size included: 2, 3 and 6 give 7.
double NormalizeGeometricTolerance(double tol, const OdGeLcsExtents3d& extents)
{
  return sislNormalizeTolerance(tol, extents.halfSize().length(), 1.0);
}

// The absolute difference lets the two parameters come in either order: 2 and 5, or 5 and 2, both
// give the size 3. Equal parameters give size 0.
double NormalizeParametricTolerance(double tol, double param1, double param2)
{
  return sislNormalizeTolerance(tol, std::fabs(param2 - param1), 1.0);
}

double ConvertPointOffsetOnArcToArcAngle(double offset, double radius)
{
  return geConvertPointOffsetOnArcToArcAngle(offset, radius);
}

double ConvertArcAngleToPointOffsetOnArc(double angle, double radius)
{
  return geConvertArcAngleToPointOffsetOnArc(angle, radius);
}

void SplitExtentsByPoint(const OdGeExtents2d& extents, const OdGePoint2d& point, OdArray<OdGeExtents2d>& parts)
{
  geSplitExtentsByPoint(extents, point, parts);
}

void SplitExtentsByPoint(const OdGeExtents3d& extents, const OdGePoint3d& point, OdArray<OdGeExtents3d>& parts)
{
  geSplitExtentsByPoint(extents, point, parts);
}

double GetExtentsSquareLength(const OdGeExtents2d& extents, bool validOnly)
{
  return geGetExtentsSquareLength(extents, validOnly);
}

double GetExtentsSquareLength(const OdGeExtents3d& extents, bool validOnly)
{
  return geGetExtentsSquareLength(extents, validOnly);
}

double GetExtentsLength(const OdGeExtents2d& extents, bool validOnly)
{
  return geGetExtentsLength(extents, validOnly);
}

double GetExtentsLength(const OdGeExtents3d& extents, bool validOnly)
{
  return geGetExtentsLength(extents, validOnly);
}

double NormalizeArcBound(double angle, OdGeX::ArcRangeType type, OdGeX::ArcRangeOrder order, double tol,
                         double* pShift)
{
  return geNormalizeArcBound(angle, type, order, tol, pShift);
}

// start and end are references, so the caller's own bounds can be rewritten; pass copies where the
// original angles are still needed. The unnamed last argument is dropped and -1 goes to the
// library whatever the caller gave.
double NormalizeArcBounds(double& start, double& end, OdGeX::ArcRangeType type, OdGeX::ArcRangeOrder order,
                          double tol, double* pStartShift, double* pEndShift, int)
{
  return geNormalizeArcBounds(start, end, type, order, tol, pStartShift, pEndShift, -1);
}

// Here start and end are passed by value and serve only as the reference range; the adjusted angle
// is the result.
double NormalizeArcBoundTo(double start, double end, double angle, OdGeX::ArcRangeOrder order, double tol,
                           double* pShift)
{
  return geNormalizeArcBoundTo(start, end, angle, order, tol, pShift);
}

// Differs from the overload above in that the caller also names the range type.
double NormalizeArcBoundTo(double start, double end, double angle, OdGeX::ArcRangeType type,
                           OdGeX::ArcRangeOrder order, double tol, double* pShift)
{
  return geNormalizeArcBoundTo(start, end, angle, type, order, tol, pShift);
}

double DenormalizeArcBoundTo(double start, double end, double angle, OdGeX::ArcRangeOrder order, double tol,
                             double* pShift)
{
  return geDenormalizeArcBoundTo(start, end, angle, order, tol, pShift);
}

// Asks the cheapest question first and goes on only while the answer is open: the curve's own
// flag, then its end points, then its area. The curve is used without a null test, so the caller
// must pass a real one.
bool IsDbCurveClosed(const OdDbCurve* pCurve, const OdGeTol& tol)
{
  if (pCurve->isClosed())
    return true;
  OdGePoint3d start, end;
  // A curve that cannot name its ends, or whose ends lie further apart than the point tolerance,
  // is open.
  if (pCurve->getStartPoint(start) != eOk || pCurve->getEndPoint(end) != eOk || !start.isEqualTo(end, tol))
    return false;
  double area = 0.0;
  // A curve whose area cannot be computed counts as open even though its ends meet.
  if (pCurve->getArea(area) != eOk)
    return false;
  // With a vector tolerance of 1e-3 the area must reach 1e-6. A path that returns along itself
  // encloses nothing and fails here, although its ends coincide.
  return area >= tol.equalVector() * tol.equalVector();
}

bool IsDbCurveCompound(const OdDbCurve* pCurve)
{
  // isKindOf also accepts classes derived from these four. A null curve is answered with false.
  return pCurve && (pCurve->isKindOf(OdDbPolyline::desc()) || pCurve->isKindOf(OdDb2dPolyline::desc()) ||
                    pCurve->isKindOf(OdDb3dPolyline::desc()) || pCurve->isKindOf(OdDbLeader::desc()));
}

bool IsVectorTooLongByTolerance(const OdGeVector2d& vector, double limit, double factor)
{
  // The limit itself already counts as too long: the vector (3, 4) with factor 2 gives 10 and is
  // too long for a limit of 10.
  return vector.length() * factor >= limit;
}

bool IsVectorTooLongByTolerance(const OdGeVector3d& vector, double limit, double factor)
{
  return vector.length() * factor >= limit;
}
} // namespace WyCurvesHelper
