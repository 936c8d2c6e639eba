// The base of the entities that are curves. Parameters: a line
// runs over 0..length, an arc over its angles from the arbitrary-axis X of
// its normal, a circle over 0..2pi, an ellipse over its parametric angles,
// a ray over 0..inf and an xline over -inf..inf along their unit direction,
// a polyline over vertex index + fraction, a spline over its knots.
#pragma once
#include <vector>

#include "SdkExport.h"
#include "db/entities/DbEntity.h"
#include "ge/GeArrays.h"
#include "ge/GePoint3d.h"
#include "ge/GeTol.h"
#include "ge/GeVector3d.h"

class OdGeCurve3d;
class OdDbCurve;
typedef OdSmartPtr<OdDbCurve> OdDbCurvePtr;

class SDK_EXPORT OdDbCurve : public OdDbEntity
{
  ODDB_DECLARE_ABSTRACT_MEMBERS(OdDbCurve);

public:
  virtual bool isClosed() const = 0;
  // Closed and smooth across its start, so parameters repeat by a period.
  virtual bool isPeriodic() const;
  // All points in one plane (a line or a point lies in many).
  virtual bool isPlanar() const;
  virtual OdResult getStartParam(double& param) const = 0;
  virtual OdResult getEndParam(double& param) const = 0;
  // The box of the curve; eInvalidExtents for rays, xlines and
  // curves without geometry.
  OdResult getGeomExtents(OdGeExtents3d& extents) const override;
  // The curve's plane; linear when all its pieces lie on one line.
  OdResult getPlane(OdGePlane& plane, OdDb::Planarity& planarity) const override;
  OdResult getStartPoint(OdGePoint3d& point) const;
  OdResult getEndPoint(OdGePoint3d& point) const;
  // eInvalidInput for a parameter outside [start, end].
  OdResult getPointAtParam(double param, OdGePoint3d& point) const;
  // eInvalidInput for a point farther than gTol.equalPoint() from the
  // curve.
  OdResult getParamAtPoint(const OdGePoint3d& point, double& param) const;
  // Arc length from the start; eInvalidInput outside the range.
  OdResult getDistAtParam(double param, double& dist) const;
  OdResult getParamAtDist(double dist, double& param) const;
  // Derivatives with respect to the parameter.
  OdResult getFirstDeriv(double param, OdGeVector3d& deriv) const;
  OdResult getFirstDeriv(const OdGePoint3d& point, OdGeVector3d& deriv) const;
  OdResult getSecondDeriv(double param, OdGeVector3d& deriv) const;
  OdResult getSecondDeriv(const OdGePoint3d& point, OdGeVector3d& deriv) const;
  // The point of the curve nearest to the given one; extend lets lines run
  // on for ever and arcs and elliptical arcs close.
  OdResult getClosestPointTo(const OdGePoint3d& point, OdGePoint3d& closest, bool extend = false) const;
  // Nearest as seen along the direction; eInvalidInput for a zero direction.
  OdResult getClosestPointTo(const OdGePoint3d& point, const OdGeVector3d& direction, OdGePoint3d& closest,
                             bool extend = false) const;
  // The area inside the curve closed by the chord from its end to its
  // start; eInvalidInput for a curve that is not planar.
  virtual OdResult getArea(double& area) const;
  // Moves the start or the end to the point, which must be on the curve's
  // natural extension; eNotApplicable for kinds that cannot grow.
  virtual OdResult extend(bool extendStart, const OdGePoint3d& toPoint);
  // Runs the other way; the same points.
  virtual OdResult reverseCurve();
  // The curves at the distance in the curve's plane: to the right
  // of the direction about the normal for a positive distance, so circles
  // and arcs grow. New curves with the entity's properties, appended;
  // eInvalidInput for a distance that is not finite or leaves nothing;
  // eNotApplicable for the kinds without an offset here.
  virtual OdResult getOffsetCurves(double offsetDist, OdRxObjectPtrArray& offsetCurves) const;

  // The pieces between the parameters, in order along the curve.
  // Parameters outside the range, at its ends or repeated are passed over; a
  // closed curve's pieces run from cut to cut around its seam. Without a cut
  // the one piece is a copy. eInvalidInput for parameters out of order.
  virtual OdResult getSplitCurves(const OdGeDoubleArray& params, OdRxObjectPtrArray& curveSegments) const;
  // The same at the parameters of points on the curve (eInvalidInput for a
  // point off it).
  OdResult getSplitCurves(const OdGePoint3dArray& points, OdRxObjectPtrArray& curveSegments) const;
  // The parallel projection onto the plane along the direction as a new
  // curve outside the database; eInvalidInput for a direction
  // parallel to the plane or an image of a single point.
  virtual OdResult getProjectedCurve(const OdGePlane& plane, const OdGeVector3d& projDir,
                                     OdDbCurvePtr& projCurve) const;
  OdResult getOrthoProjectedCurve(const OdGePlane& plane, OdDbCurvePtr& projCurve) const;
  // The geometry as a new curve the caller deletes; eNotApplicable for the
  // polylines, which have no single geometric curve here.
  virtual OdResult getOdGeCurve(OdGeCurve3d*& pGeCurve, const OdGeTol& tol = OdGeContext::gTol) const;

protected:
  OdDbCurve() = default;
  // The point of a parameter inside the range.
  virtual OdGePoint3d evalPoint(double param) const = 0;
  // The first and second derivatives at a parameter inside the range.
  virtual void evalDerivs(double param, OdGeVector3d& first, OdGeVector3d& second) const = 0;
  // The nearest parameter; direction is zero for the plain distance, else
  // a unit vector along which distances are not counted.
  virtual double nearestParam(const OdGePoint3d& point, const OdGeVector3d& direction, bool extend) const;
  // Parameters between which the curve has no more than one nearest point
  // to any point, in order and with both ends.
  virtual void searchParams(double start, double end, std::vector<double>& params) const;
  // The length between two parameters of the range, a <= b.
  virtual double lengthBetween(double a, double b) const;
  // The parameter at the length past the start; dist in [0, length].
  virtual double paramAtLength(double dist) const;
  // A point the curve's plane goes through and its normal; false when no
  // single plane holds it.
  virtual bool planeOf(OdGePoint3d& origin, OdGeVector3d& normal) const;

  // Numeric tools for the kinds that have no closed form.
  double numericNearest(const OdGePoint3d& point, const OdGeVector3d& direction, double start,
                        double end) const;
  // Twice the signed area swept from the start point, about the normal.
  double sweptArea2(double a, double b, const OdGePoint3d& origin, const OdGeVector3d& normal) const;

private:
  // Both derivatives at a parameter of the range, or at the parameter of a
  // point of the curve; otherwise the error, and neither is written.
  OdResult derivsAt(double param, OdGeVector3d& first, OdGeVector3d& second) const;
  OdResult derivsAt(const OdGePoint3d& point, OdGeVector3d& first, OdGeVector3d& second) const;
};
