/*
 * Projects points, boxes, linear entities, arcs, ellipses and spline curves onto a plane along a
 * direction. Straight curves are projected through two of their points. Arcs and ellipses become
 * temporary database entities, whose projected image is converted back to geometry, while splines
 * have their control points projected one by one. The arc, ellipse and linear forms report through
 * code how the curve lay to the plane or why it failed, and the overloads for general curves
 * dispatch on the type, read that code and wrap the result in a new shared object.
 */
#include "curves/closest/WyCurvesProject.h"

#include <sisl.h>

#include <cfloat>
#include <cmath>
#include <vector>

#include "core/WyCurvesCore.h"
#include "core/WySislAutoPtr.h"
#include "curves/geometry/WyCurvesSegments.h"
#include "curves/sisl/WyCurvesSisl.h"
#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbSpline.h"
#include "ext/GeExtArc.h"
#include "ext/GeExtVector.h"
#include "ext/WyGeExtension.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeEllipArc3d.h"
#include "ge/GeExtents3d.h"
#include "ge/GeLine3d.h"
#include "ge/GeLineSeg3d.h"
#include "ge/GeMatrix3d.h"
#include "ge/GePlane.h"
#include "ge/GeRay3d.h"
#include "root/OdError.h"

namespace WyCurvesHelper
{
namespace
{
// The lines along the projection direction meet the plane wherever they
// are not exactly parallel to it.
const OdGeTol kAnyCrossing(DBL_MAX, DBL_MAX);

// Intersects the unbounded line through the point with the plane, so points on either side of the
// plane project equally. False means that no crossing was reported, which callers turn into code
// 4.
bool alongOnto(const OdGePoint3d& point, const OdGePlane& plane, const OdGeVector3d& direction,
               OdGePoint3d& projected)
{
  return OdGeLine3d(point, direction).intersectWith(plane, projected, kAnyCrossing);
}

// Tells whether the point's perpendicular foot falls on the crossing. When this holds for both
// ends of a segment, the segment stands upright on the plane: for z = 0, the ends (1,1,0) and
// (1,1,5) both have their foot at (1,1,0).
bool squareOnto(const OdGePoint3d& point, const OdGePlane& plane, const OdGePoint3d& crossing, const OdGeTol& tol)
{
  return point.project(plane, plane.normal()).isEqualTo(crossing, tol);
}

// Sets the code and passes the result through, so one return statement can settle both.
template <class Result>
Result coded(Result result, int value, int& code)
{
  code = value;
  return result;
}

// The exceptions of the SDK leave with the code -1.
template <class Result, class Projection>
Result guarded(int& code, Projection projection)
{
  try
  {
    return projection();
  }
  catch (...)
  {
    // Replaces any code the projection had already written; the exception still reaches the
    // caller.
    code = -1;
    throw;
  }
}

// Sets a line or ray through two points; the extension's form reports why
// it cannot.
bool setThrough(OdGeLine3d& line, const OdGePoint3d& p1, const OdGePoint3d& p2, OdGe::ErrorCondition& status,
                const OdGeTol& tol)
{
  return GetWyGeExtension()->SetLineBy2Points(line, p1, p2, status, tol);
}

bool setThrough(OdGeRay3d& ray, const OdGePoint3d& p1, const OdGePoint3d& p2, OdGe::ErrorCondition& status,
                const OdGeTol& tol)
{
  return GetWyGeExtension()->SetRayBy2Points(ray, p1, p2, status, tol);
}

// Shared by lines and rays: two points of the curve are projected and the image is rebuilt through
// them. Code 0 means the curve has no crossing with the plane, 1 that it has one, 2 that it is
// perpendicular to the plane, 3 that the image points give no direction, 4 that an end could not
// be projected. Only 0 and 1 return true.
template <class Unbounded>
bool projectUnbounded(const Unbounded& curve, const OdGePlane& plane, const OdGeVector3d& direction,
                      Unbounded& projected, const OdGeTol& tol, int& code, OdGeLineSeg3d* pSegment)
{
  OdGeLineSeg3d segment;
  if (!geExtractLineSegmentFromLinearObject(curve, segment, false, false))
    return coded(false, -1, code);
  OdGePoint3d start, end;
  if (!alongOnto(segment.startPoint(), plane, direction, start) ||
      !alongOnto(segment.endPoint(), plane, direction, end))
    return coded(false, 4, code);
  // Filled before the remaining tests, so the caller gets the projected segment even when codes 2
  // or 3 follow.
  if (pSegment)
    pSegment->set(start, end);
  OdGePoint3d crossing;
  if (curve.intersectWith(plane, crossing, tol))
  {
    if (squareOnto(segment.startPoint(), plane, crossing, tol) && squareOnto(segment.endPoint(), plane, crossing, tol))
      return coded(false, 2, code);
    // A curve running along the projection direction lands on a single point, from which no line
    // or ray can be set.
    if (!geIsNormalizable(start, end, tol))
      return coded(false, 3, code);
    projected.set(start, end);
    return coded(true, 1, code);
  }
  OdGe::ErrorCondition status = OdGe::kOk;
  if (!setThrough(projected, start, end, status, tol) || status != OdGe::kOk)
    return coded(false, 3, code);
  return coded(true, 0, code);
}

// A geometry ellipse as a database one; its parameters become geometric
// angles.
OdSmartPtr<OdDbEllipse> ellipseEntity(const OdGeEllipArc3d& ellipse)
{
  const double a = ellipse.majorRadius(), b = ellipse.minorRadius();
  // For a = 2 and b = 1 the parameter pi/4 becomes atan2(0.707, 1.414), about 0.464. Results lie
  // between -pi and pi, so 3pi/2 comes out as -pi/2.
  const auto angleOf = [&](double param) { return std::atan2(b * std::sin(param), a * std::cos(param)); };
  OdSmartPtr<OdDbEllipse> pEllipse = OdDbEllipse::createObject();
  // A closed ellipse gets 0 and 2 pi directly, because angleOf would map both of its ends to
  // practically the same angle.
  const bool whole = ellipse.isClosed();
  if (pEllipse->set(ellipse.center(), ellipse.normal(), ellipse.majorAxis() * a, b / a,
                    whole ? 0.0 : angleOf(ellipse.startAng()), whole ? 2.0 * M_PI : angleOf(ellipse.endAng())) !=
      eOk)
    return OdSmartPtr<OdDbEllipse>();
  return pEllipse;
}

// Converts the projected entity into whichever output matches and returns its kind; the other
// outputs stay untouched. Codes are 0 for an arc or circle, 1 for an ellipse, 2 for a segment, and
// -1 for any other entity or a failed conversion.
int kindOfImage(const OdDbCurve& image, OdGeCircArc3d& arc, OdGeEllipArc3d& ellipse, OdGeLineSeg3d& segment,
                 int& code)
{
  // The smart pointer made by cast is gone after this line; the raw pointer stays valid because
  // the caller still holds the image.
  if (const OdDbArc* pArc = OdDbArc::cast(&image).get())
    return geConvertToGeObject(pArc, arc, true) ? coded(int(kProjectedArc), 0, code) : coded(0, -1, code);
  if (const OdDbCircle* pCircle = OdDbCircle::cast(&image).get())
    return geConvertToGeObject(pCircle, arc) ? coded(int(kProjectedCircle), 0, code) : coded(0, -1, code);
  if (const OdDbEllipse* pEllipse = OdDbEllipse::cast(&image).get())
    return geConvertToGeObject(pEllipse, ellipse, true) ? coded(int(kProjectedEllipse), 1, code)
                                                         : coded(0, -1, code);
  if (const OdDbLine* pLine = OdDbLine::cast(&image).get())
  {
    segment.set(pLine->startPoint(), pLine->endPoint());
    return coded(int(kProjectedSegment), 2, code);
  }
  return coded(0, -1, code);
}

// A control point of the curve in Euclidean form, and back.
OdGePoint3d controlPoint(const SISLCurve& curve, int index, double& weight)
{
  const int dim = curve.idim;
  const bool rational = curve.ikind == 2 || curve.ikind == 4;
  const int stride = rational ? dim + 1 : dim;
  // Rational SISL coefficients are stored multiplied by their weight, with the weight last. In 3D
  // the stride is 4, so index 2 starts at element 8, and stored values (4, 6, 2, 2) give the point
  // (2, 3, 1) with weight 2.
  const double* pCoef = (rational ? curve.rcoef : curve.ecoef) + index * stride;
  weight = rational ? pCoef[dim] : 1.0;
  return OdGePoint3d(pCoef[0] / weight, pCoef[1] / weight, dim > 2 ? pCoef[2] / weight : 0.0);
}
} // namespace

bool ProjectGeObject(const OdGePoint3d& point, const OdGePlane& plane, const OdGeVector3d* pDirection,
                     const OdGePoint3d* pEye, OdGePoint3d& projected, const OdGeTol* pTol)
{
  // An eye point takes precedence over the direction and needs a tolerance, since an eye at the
  // point itself defines no line. From the eye (0,0,10), the point (1,0,5) lands on z = 0 at
  // (2,0,0).
  if (pEye)
    return pTol && !point.isEqualTo(*pEye, *pTol) && alongOnto(*pEye, plane, point - *pEye, projected);
  return pDirection && alongOnto(point, plane, *pDirection, projected);
}

bool ProjectGeObject(const OdGeLineSeg3d& segment, const OdGePlane& plane, const OdGeVector3d& direction,
                     OdGeLineSeg3d& projected, const OdGeTol& tol, int& code)
{
  return guarded<bool>(code, [&] {
    OdGePoint3d start, end;
    if (!alongOnto(segment.startPoint(), plane, direction, start) ||
        !alongOnto(segment.endPoint(), plane, direction, end))
      return coded(false, 4, code);
    // Set before the classification, so the result is valid for every code except 4. Code 3, where
    // both ends coincide, still returns true.
    projected.set(start, end);
    if (start.isEqualTo(end, tol))
      return coded(true, 3, code);
    OdGePoint3d crossing;
    // The test uses the unbounded line, so the segment need not reach the plane itself. On z = 0 a
    // segment from (0,0,1) to (1,0,2) meets it at (-1,0,0) and gets code 1; code 0 means that no
    // crossing was found.
    if (!OdGeLine3d(segment.startPoint(), segment.endPoint()).intersectWith(plane, crossing, tol))
      return coded(true, 0, code);
    const bool square =
      squareOnto(segment.startPoint(), plane, crossing, tol) && squareOnto(segment.endPoint(), plane, crossing, tol);
    return coded(true, square ? 2 : 1, code);
  });
}

bool ProjectGeObject(const OdGeLine3d& line, const OdGePlane& plane, const OdGeVector3d& direction,
                     OdGeLine3d& projected, const OdGeTol& tol, int& code, OdGeLineSeg3d* pSegment)
{
  return guarded<bool>(code, [&] { return projectUnbounded(line, plane, direction, projected, tol, code, pSegment); });
}

bool ProjectGeObject(const OdGeRay3d& ray, const OdGePlane& plane, const OdGeVector3d& direction,
                     OdGeRay3d& projected, const OdGeTol& tol, int& code, OdGeLineSeg3d* pSegment)
{
  return guarded<bool>(code, [&] { return projectUnbounded(ray, plane, direction, projected, tol, code, pSegment); });
}

// Chooses the projection by the entity's type and allocates the result, which the shared pointer
// then owns. On failure projected is left as it was.
bool ProjectGeObject(const OdGeLinearEnt3d& line, const OdGePlane& plane, const OdGeVector3d& direction,
                     OdSharedPtr<OdGeCurve3d>& projected, const OdGeTol& tol, int& code, OdGeLineSeg3d* pSegment)
{
  switch (line.type())
  {
  case OdGe::kLine3d:
  case OdGe::kLinearEnt3d:
  {
    OdGeLine3d result;
    OdGeLine3d source;
    line.getLine(source);
    if (!ProjectGeObject(source, plane, direction, result, tol, code, pSegment) || code >= 3)
      return false;
    projected = OdSharedPtr<OdGeCurve3d>(new OdGeLine3d(result));
    return true;
  }
  case OdGe::kRay3d:
  {
    OdGeRay3d result;
    if (!ProjectGeObject(static_cast<const OdGeRay3d&>(line), plane, direction, result, tol, code, pSegment) ||
        code >= 3)
      return false;
    projected = OdSharedPtr<OdGeCurve3d>(new OdGeRay3d(result));
    return true;
  }
  case OdGe::kLineSeg3d:
  {
    OdGeLineSeg3d result;
    // The limit is 4 here, not 3 as above: a segment whose ends coincide after projection is still
    // handed over.
    if (!ProjectGeObject(static_cast<const OdGeLineSeg3d&>(line), plane, direction, result, tol, code) || code >= 4)
      return false;
    projected = OdSharedPtr<OdGeCurve3d>(new OdGeLineSeg3d(result));
    if (pSegment)
      *pSegment = result;
    return true;
  }
  default:
    return coded(false, -1, code);
  }
}

int ProjectGeObject(const OdGeCircArc3d& arc, const OdGePlane& plane, const OdGeVector3d& direction,
                    OdGeCircArc3d& projectedArc, OdGeEllipArc3d& projectedEllipse, OdGeLineSeg3d& projectedSegment,
                    const OdGeTol& tol, int& code)
{
  return guarded<int>(code, [&] {
    OdGePoint3d centre;
    // An arc whose diameter is within the tolerance is refused before any entity is built.
    if (tol.equalVector() >= 2.0 * arc.radius())
      return coded(0, 3, code);
    // Projecting the centre only tests that the direction meets the plane; the point itself is not
    // used further.
    if (!alongOnto(arc.center(), plane, direction, centre))
      return coded(0, 4, code);
    OdSmartPtr<OdDbArc> pArc;
    OdSmartPtr<OdDbCircle> pCircle;
    const int made = ConvertToDbObject(arc, pArc, pCircle, tol);
    if (made != 1 && made != 2)
      return coded(0, -1, code);
    // The raw pointer borrows from pArc or pCircle, which must therefore live until the image has
    // been made.
    const OdDbCurve* pSource = made == 1 ? static_cast<const OdDbCurve*>(pArc.get()) : pCircle.get();
    OdDbCurvePtr pImage;
    if (pSource->getProjectedCurve(plane, direction, pImage) != eOk || pImage.isNull())
      return coded(0, -1, code);
    return kindOfImage(*pImage, projectedArc, projectedEllipse, projectedSegment, code);
  });
}

int ProjectGeObject(const OdGeEllipArc3d& ellipse, const OdGePlane& plane, const OdGeVector3d& direction,
                    OdGeEllipArc3d& projectedEllipse, OdGeLineSeg3d& projectedSegment, const OdGeTol& tol, int& code)
{
  return guarded<int>(code, [&] {
    OdGePoint3d centre;
    // This also keeps zero radii, given a tolerance that is not negative, away from the division
    // by the major radius in ellipseEntity.
    if (tol.equalVector() >= 2.0 * ellipse.majorRadius() || tol.equalVector() >= 2.0 * ellipse.minorRadius())
      return coded(0, 3, code);
    if (!alongOnto(ellipse.center(), plane, direction, centre))
      return coded(0, 4, code);
    const OdSmartPtr<OdDbEllipse> pSource = ellipseEntity(ellipse);
    OdDbCurvePtr pImage;
    if (pSource.isNull() || pSource->getProjectedCurve(plane, direction, pImage) != eOk || pImage.isNull())
      return coded(0, -1, code);
    if (const OdDbEllipse* pEllipse = OdDbEllipse::cast(pImage).get())
    {
      if (!geConvertToGeObject(pEllipse, projectedEllipse, true))
        return coded(0, -1, code);
      const double radius = ellipse.majorRadius();
      bool square = false;
      // Both normals are scaled by the major radius, so the point tolerance is weighed against
      // vectors of the ellipse's size instead of unit vectors.
      const bool parallel = geIsParallelVecToVecSymmetric(ellipse.normal() * radius, plane.normal() * radius,
                                                          tol.equalPoint(), tol.equalPoint(), &square);
      // The int cast matters because the lambda's return type is deduced and all its returns must
      // agree.
      return coded(int(kProjectedEllipseArc), parallel ? 0 : square ? 2 : 1, code);
    }
    if (const OdDbLine* pLine = OdDbLine::cast(pImage).get())
    {
      projectedSegment.set(pLine->startPoint(), pLine->endPoint());
      return coded(int(kProjectedEllipseSegment), 2, code);
    }
    return coded(0, -1, code);
  });
}

bool ProjectGeObject(const OdGeCurve3d& curve, const OdGePlane& plane, const OdGeVector3d& direction,
                     OdSharedPtr<OdGeCurve3d>& projected, const OdGeTol& tol, int& code)
{
  OdGeCircArc3d arc;
  OdGeEllipArc3d ellipse;
  OdGeLineSeg3d segment;
  switch (curve.type())
  {
  case OdGe::kCircArc3d:
  {
    const int kind =
      ProjectGeObject(static_cast<const OdGeCircArc3d&>(curve), plane, direction, arc, ellipse, segment, tol, code);
    // Codes 0 to 2 describe usable images. The returned kind then says which of the three local
    // objects was filled and should be copied.
    if (kind == kProjectedNone || code < 0 || code > 2)
      return false;
    projected = kind == kProjectedEllipse  ? OdSharedPtr<OdGeCurve3d>(new OdGeEllipArc3d(ellipse))
                : kind == kProjectedSegment ? OdSharedPtr<OdGeCurve3d>(new OdGeLineSeg3d(segment))
                                            : OdSharedPtr<OdGeCurve3d>(new OdGeCircArc3d(arc));
    return true;
  }
  case OdGe::kEllipArc3d:
  {
    const int kind =
      ProjectGeObject(static_cast<const OdGeEllipArc3d&>(curve), plane, direction, ellipse, segment, tol, code);
    if (kind == kProjectedEllipseNone || code < 0 || code > 2)
      return false;
    projected = kind == kProjectedEllipseSegment ? OdSharedPtr<OdGeCurve3d>(new OdGeLineSeg3d(segment))
                                                 : OdSharedPtr<OdGeCurve3d>(new OdGeEllipArc3d(ellipse));
    return true;
  }
  case OdGe::kLine3d:
  case OdGe::kLinearEnt3d:
  case OdGe::kRay3d:
  case OdGe::kLineSeg3d:
    // The cast selects the overload for linear entities. Without it the call would resolve to this
    // same function and recurse without end.
    return ProjectGeObject(static_cast<const OdGeLinearEnt3d&>(curve), plane, direction, projected, tol, code);
  default:
    return coded(false, -1, code);
  }
}

bool ProjectGeObject(const OdGeExtents3d& extents, const OdGePlane& plane, const OdGeVector3d& direction,
                     OdGeExtents3d& projected)
{
  const OdGePoint3d& low = extents.minPoint();
  const OdGePoint3d& high = extents.maxPoint();
  // The three bits of corner pick low or high per axis: corner 5 is high x, low y, high z. All
  // eight are needed because an oblique direction can make any corner an extreme one.
  for (int corner = 0; corner < 8; ++corner)
  {
    const OdGePoint3d point((corner & 1) ? high.x : low.x, (corner & 2) ? high.y : low.y,
                            (corner & 4) ? high.z : low.z);
    // Points are added to whatever projected already holds, so a caller wanting only this box must
    // pass empty extents.
    projected.addPoint(point.project(plane, direction));
  }
  return true;
}

// Projects the control points and keeps knots, order and weights. This gives the exact image
// because a parallel projection is affine. A direction lying in the plane is refused, as are
// output dimensions other than 2 and 3. On success the caller owns the new curve.
bool ProjectSislObject(SISLCurve* pCurve, const OdGePlane& plane, const OdGeVector3d& direction, int dimension,
                       SISLCurve*& pProjected, const OdGeTol& tol, const OdGePlane* pSourcePlane, double elevation)
{
  pProjected = nullptr;
  if (!pCurve || (dimension != 2 && dimension != 3) ||
      geIsPerpendicularVecToVecSymmetric(plane.normal(), direction, tol.equalVector(), tol.equalVector()))
    return false;
  const bool source3d = pCurve->idim == 3;
  const bool rational = pCurve->ikind == 2 || pCurve->ikind == 4;
  const OdGeMatrix3d fromSource =
    OdGeMatrix3d::planeToWorld(pSourcePlane ? pSourcePlane->normal() : OdGeVector3d::kZAxis);
  const OdGeMatrix3d toTarget = OdGeMatrix3d::worldToPlane(plane.normal());
  std::vector<double> coefficients;
  for (int i = 0; i < pCurve->in; ++i)
  {
    double weight = 1.0;
    OdGePoint3d point = controlPoint(*pCurve, i, weight);
    // Planar control points are first lifted to the elevation and turned into world space; without
    // a source plane the Z axis serves as normal.
    if (!source3d)
      point = fromSource * OdGePoint3d(point.x, point.y, elevation);
    point = point.project(plane, direction);
    // For 2D output the point is turned into the axes derived from the plane's normal, and its
    // third coordinate is dropped below.
    if (dimension == 2)
      point = toTarget * point;
    // Coordinates are multiplied by the weight again, undoing the division in controlPoint, since
    // newCurve expects rational coefficients in that form.
    for (int k = 0; k < dimension; ++k)
      coefficients.push_back(point[k] * weight);
    if (rational)
      coefficients.push_back(weight);
  }
  // A SISL curve has coefficient count plus order knots: 4 coefficients of order 4 need 8.
  std::vector<double> knots(pCurve->et, pCurve->et + pCurve->in + pCurve->ik);
  // The last argument asks newCurve to copy the arrays, which is required because both vectors end
  // with this function.
  pProjected = newCurve(pCurve->in, pCurve->ik, knots.data(), coefficients.data(), pCurve->ikind, dimension, 1);
  return pProjected != nullptr;
}

bool ProjectDbObject(const OdDbSpline* pSpline, const OdGePlane& plane, const OdGeVector3d& direction,
                     SISLCurve*& pProjected, const OdGeTol& tol)
{
  pProjected = nullptr;
  if (!pSpline)
    return false;
  const SplineNurbsData1 data = GetSplineNurbsData(*pSpline);
  // The view only points at data, so data must outlive the conversion.
  const SplineNurbsData view{SplineNurbsData::kData1, &data};
  CWySislCurveAutoPtr pCurve;
  if (!CreateSislObjectFromDbObject(view, pCurve.slot(), false, 0))
    return false;
  // The temporary curve is released by its holder on return. The missing source plane and zero
  // elevation matter only if that curve is not 3D.
  return ProjectSislObject(pCurve.get(), plane, direction, 3, pProjected, tol, nullptr, 0.0);
}
} // namespace WyCurvesHelper
