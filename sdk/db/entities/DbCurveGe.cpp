// The database curves as geometric curves, and their parallel projections.
#include <cmath>
#include <memory>

#include "db/entities/Db2dPolyline.h"
#include "db/entities/Db3dPolyline.h"
#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbCurveGe.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbPolyline.h"
#include "db/entities/DbRay.h"
#include "db/entities/DbSpline.h"
#include "db/entities/DbXline.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeEllipArc3d.h"
#include "ge/GeLine3d.h"
#include "ge/GeLineSeg3d.h"
#include "ge/GeMatrix3d.h"
#include "ge/GeNurbCurve3d.h"
#include "ge/GePlane.h"
#include "ge/GeRay3d.h"

namespace
{
// Database arcs and circles count their angles from this axis. arcGeometry() passes it on as the
// reference vector and odDbCurveFromGe() measures its shift from it, so both ways must use the
// same axis or a round trip would turn the arc about its centre.
OdGeVector3d ocsXAxis(const OdGeVector3d& normal)
{
  return normal.perpVector();
}

OdGeCurve3d* arcGeometry(const OdDbArc& arc)
{
  double s = 0.0, e = 0.0;
  arc.getStartParam(s);
  arc.getEndParam(e);
  return new OdGeCircArc3d(arc.center(), arc.normal(), ocsXAxis(arc.normal()), arc.radius(), s, e);
}

// The radii are the lengths of the two axis vectors. The range is taken as ellipse parameters, not
// true angles, which matches the setStartParam() and setEndParam() calls in odDbCurveFromGe().
OdGeCurve3d* ellipseGeometry(const OdDbEllipse& ellipse)
{
  double s = 0.0, e = 0.0;
  ellipse.getStartParam(s);
  ellipse.getEndParam(e);
  const OdGeVector3d major = ellipse.majorAxis(), minor = ellipse.minorAxis();
  return new OdGeEllipArc3d(ellipse.center(), major, minor, major.length(), minor.length(), s, e);
}

// getNurbsData() hands out everything at once; the closed flag and the two tolerances are read
// only to satisfy the call and do not reach the geometry.
OdGeCurve3d* splineGeometry(const OdDbSpline& spline)
{
  int degree = 0;
  bool rational = false, closed = false, periodic = false;
  OdGePoint3dArray points;
  OdGeDoubleArray knots, weights;
  double pointTol = 0.0, knotTol = 0.0;
  spline.getNurbsData(degree, rational, closed, periodic, points, knots, weights, pointTol, knotTol);
  return new OdGeNurbCurve3d(degree, OdGeKnotVector(knots), points, weights, periodic);
}

// Returns a new object that the caller must delete, or null for a kind not tested here, such as a
// polyline. getOdGeCurve() reports that null as eNotApplicable.
OdGeCurve3d* geometryOf(const OdDbCurve& curve)
{
  // The smart pointer from cast() is gone after the condition; the raw pointer stays usable
  // because the caller holds the curve throughout.
  if (const OdDbLine* pLine = OdDbLine::cast(&curve).get())
    return new OdGeLineSeg3d(pLine->startPoint(), pLine->endPoint());
  if (const OdDbRay* pRay = OdDbRay::cast(&curve).get())
    return new OdGeRay3d(pRay->basePoint(), pRay->unitDir());
  if (const OdDbXline* pXline = OdDbXline::cast(&curve).get())
    return new OdGeLine3d(pXline->basePoint(), pXline->unitDir());
  if (const OdDbArc* pArc = OdDbArc::cast(&curve).get())
    return arcGeometry(*pArc);
  if (const OdDbCircle* pCircle = OdDbCircle::cast(&curve).get())
    return new OdGeCircArc3d(pCircle->center(), pCircle->normal(), ocsXAxis(pCircle->normal()),
                             pCircle->radius(), 0.0, 2.0 * M_PI);
  if (const OdDbEllipse* pEllipse = OdDbEllipse::cast(&curve).get())
    return ellipseGeometry(*pEllipse);
  if (const OdDbSpline* pSpline = OdDbSpline::cast(&curve).get())
    return splineGeometry(*pSpline);
  return nullptr;
}

// Moves each point along dir onto the plane.
struct Projection
{
  OdGePlane plane;
  // Need not be of unit length, but must not be parallel to the plane: both formulas below divide
  // by its dot product with the normal. getProjectedCurve() checks this before it builds a
  // Projection.
  OdGeVector3d dir;

  // Solves for the step along dir that brings p onto the plane. With the plane z = 0, dir (1, 0,
  // 1) and p (5, 0, 2) the step is 2 / 1 = 2 and the image is (3, 0, 0). Scaling or reversing dir
  // gives the same image, as its factor cancels.
  OdGePoint3d point(const OdGePoint3d& p) const
  {
    const OdGeVector3d n = plane.normal();
    return p - dir * ((p - plane.pointOnPlane()).dotProduct(n) / dir.dotProduct(n));
  }
  // The same without the plane's point, since a vector has no position. A vector along dir becomes
  // zero, which projectUnbounded() tests for.
  OdGeVector3d vector(const OdGeVector3d& v) const
  {
    const OdGeVector3d n = plane.normal();
    return v - dir * (v.dotProduct(n) / dir.dotProduct(n));
  }
  // The projection is affine, so the images of the origin and of the three axes define it fully.
  // All three axis images lie in the plane's directions, so the matrix is singular and must not be
  // inverted.
  OdGeMatrix3d matrix() const
  {
    OdGeMatrix3d m;
    const OdGePoint3d o = point(OdGePoint3d::kOrigin);
    const OdGeVector3d axes[3] = {vector(OdGeVector3d::kXAxis), vector(OdGeVector3d::kYAxis),
                                  vector(OdGeVector3d::kZAxis)};
    m.setCoordSystem(o, axes[0], axes[1], axes[2]);
    return m;
  }
};

// A clone brings the source's properties along, so the functions that start from one need no
// setPropertiesFrom(), unlike projectConic().
template <class T>
OdSmartPtr<T> copyOf(const OdDbCurve& curve)
{
  return OdSmartPtr<T>(curve.clone());
}

OdResult projectLine(const OdDbLine& line, const Projection& proj, OdDbCurvePtr& out)
{
  const OdGePoint3d s = proj.point(line.startPoint()), e = proj.point(line.endPoint());
  // A line along the projection direction shrinks to a point, which is refused before out is
  // touched.
  if (s.isEqualTo(e))
    return eInvalidInput;
  OdDbLinePtr pLine = copyOf<OdDbLine>(line);
  pLine->setStartPoint(s);
  pLine->setEndPoint(e);
  pLine->setNormal(proj.plane.normal());
  out = pLine;
  return eOk;
}

// curve and line are the same object under two types: the first is cloned, the second gives the
// base point and direction.
OdResult projectUnbounded(const OdDbCurve& curve, const OdDbUnboundedLine& line, const Projection& proj,
                          OdDbCurvePtr& out)
{
  const OdGeVector3d dir = proj.vector(line.unitDir());
  if (dir.isZeroLength())
    return eInvalidInput;
  OdDbCurvePtr pCopy = copyOf<OdDbCurve>(curve);
  // The cast is unchecked; it holds because getProjectedCurve() comes here for rays and xlines
  // only.
  OdDbUnboundedLine* pLine = static_cast<OdDbUnboundedLine*>(pCopy.get());
  pLine->setBasePoint(proj.point(line.basePoint()));
  pLine->setUnitDir(dir);
  out = pCopy;
  return eOk;
}

// Arcs, circles and ellipses through the geometry's projection: a circular
// image stays an arc or circle, a flattened one becomes a line.
OdResult projectConic(const OdDbCurve& curve, const Projection& proj, OdDbCurvePtr& out)
{
  // geometryOf() cannot give null here, as only arcs, circles and ellipses are sent to this
  // function. Both geometry objects are temporary and freed on every return.
  std::unique_ptr<OdGeCurve3d> pGe(geometryOf(curve));
  std::unique_ptr<OdGeEntity3d> pImage(pGe->project(proj.plane, proj.dir));
  if (!pImage)
    return eInvalidInput;
  OdDbCurvePtr pResult = odDbCurveFromGe(*static_cast<OdGeCurve3d*>(pImage.get()), proj.plane.normal());
  if (pResult.isNull())
    return eInvalidInput;
  // odDbCurveFromGe() creates a fresh entity with default properties, so the source's are copied
  // over.
  pResult->setPropertiesFrom(&curve);
  out = pResult;
  return eOk;
}

// Splines and polylines through the projection's matrix.
OdResult projectByMatrix(const OdDbCurve& curve, const Projection& proj, OdDbCurvePtr& out)
{
  OdDbCurvePtr pCopy = copyOf<OdDbCurve>(curve);
  const OdResult res = pCopy->transformBy(proj.matrix());
  if (res != eOk)
    return res;
  // The transform may succeed and still squash the curve to a point, for example a straight
  // polyline along the direction. Only the length shows this; a curve flattened onto a line still
  // has length and passes.
  double end = 0.0, length = 0.0;
  pCopy->getEndParam(end);
  if (pCopy->getDistAtParam(end, length) != eOk || length <= OdGeContext::gTol.equalPoint())
    return eInvalidInput;
  out = pCopy;
  return eOk;
}
OdDbCurvePtr splineOf(const OdGeNurbCurve3d& nurbs)
{
  int degree = 0;
  bool rational = false, periodic = false;
  OdGeKnotVector knots;
  OdGePoint3dArray controlPoints;
  OdGeDoubleArray weights;
  nurbs.getDefinitionData(degree, rational, periodic, knots, controlPoints, weights);
  OdDbSplinePtr pSpline = OdDbSpline::createObject();
  // The definition data holds no closed flag, so it is asked of the curve itself.
  pSpline->setNurbsData(degree, rational, nurbs.isClosed(), periodic, controlPoints, knots.getArray(), weights,
                        0.0);
  return pSpline;
}
} // namespace

OdDbCurvePtr odDbCurveFromGe(const OdGeCurve3d& curve, const OdGeVector3d& normal)
{
  // The type decides which static_cast is valid. Only the line uses the normal argument, because a
  // segment does not fix a plane; arcs and ellipses bring their own.
  switch (curve.type())
  {
  case OdGe::kLineSeg3d:
  {
    const OdGeLineSeg3d& seg = static_cast<const OdGeLineSeg3d&>(curve);
    OdDbLinePtr pLine = OdDbLine::createObject();
    pLine->setStartPoint(seg.startPoint());
    pLine->setEndPoint(seg.endPoint());
    pLine->setNormal(normal);
    return pLine;
  }
  case OdGe::kCircArc3d:
  {
    const OdGeCircArc3d& arc = static_cast<const OdGeCircArc3d&>(curve);
    // The stored angles run from the arbitrary-axis X of the normal.
    const double shift = ocsXAxis(arc.normal()).angleTo(arc.refVec(), arc.normal());
    // A full turn has no meaningful start, so it becomes a circle and the shift is not used.
    if (arc.isClosed())
    {
      OdDbCirclePtr pCircle = OdDbCircle::createObject();
      pCircle->setCenter(arc.center());
      pCircle->setRadius(arc.radius());
      pCircle->setNormal(arc.normal());
      return pCircle;
    }
    OdDbArcPtr pArc = OdDbArc::createObject();
    pArc->setCenter(arc.center());
    pArc->setRadius(arc.radius());
    pArc->setNormal(arc.normal());
    // If the reference vector lies a quarter turn past the X axis, an arc from 0 to pi is stored
    // as pi/2 to 3 pi/2. Both ends take the same shift, which keeps the sweep.
    pArc->setStartAngle(arc.startAng() + shift);
    pArc->setEndAngle(arc.endAng() + shift);
    return pArc;
  }
  case OdGe::kEllipArc3d:
  {
    // A copy, because making the axes perpendicular changes the ellipse and the argument is const.
    OdGeEllipArc3d ellipse(static_cast<const OdGeEllipArc3d&>(curve));
    ellipse.orthogonolizeAxes();
    OdDbEllipsePtr pEllipse = OdDbEllipse::createObject();
    // The entity takes the major axis with its length and the minor one as a ratio: radii 4 and 2
    // give a vector of length 4 and the ratio 0.5.
    const OdGeVector3d major = ellipse.majorAxis() * ellipse.majorRadius();
    if (pEllipse->set(ellipse.center(), ellipse.normal(), major, ellipse.minorRadius() / ellipse.majorRadius()) !=
        eOk)
      return OdDbCurvePtr();
    pEllipse->setStartParam(ellipse.startAng());
    pEllipse->setEndParam(ellipse.endAng());
    return pEllipse;
  }
  case OdGe::kNurbCurve3d:
    return splineOf(static_cast<const OdGeNurbCurve3d&>(curve));
  default:
    return OdDbCurvePtr();
  }
}

// On success the caller owns the new curve; on failure the pointer is set to null. The tolerance
// is ignored.
OdResult OdDbCurve::getOdGeCurve(OdGeCurve3d*& pGeCurve, const OdGeTol&) const
{
  pGeCurve = geometryOf(*this);
  return pGeCurve ? eOk : eNotApplicable;
}

OdResult OdDbCurve::getProjectedCurve(const OdGePlane& plane, const OdGeVector3d& projDir,
                                      OdDbCurvePtr& projCurve) const
{
  const OdGeTol& tol = OdGeContext::gTol;
  // With a unit normal this compares the sine of the angle between direction and plane with the
  // tolerance, whatever the length of projDir. It keeps the divisions in Projection away from
  // zero.
  if (projDir.isZeroLength(tol) ||
      std::fabs(projDir.dotProduct(plane.normal())) <= tol.equalVector() * projDir.length())
    return eInvalidInput;
  const Projection proj{plane, projDir};
  if (const OdDbLine* pLine = OdDbLine::cast(this).get())
    return projectLine(*pLine, proj, projCurve);
  if (isKindOf(OdDbRay::desc()) || isKindOf(OdDbXline::desc()))
    return projectUnbounded(*this, static_cast<const OdDbUnboundedLine&>(*this), proj, projCurve);
  if (isKindOf(OdDbArc::desc()) || isKindOf(OdDbCircle::desc()) || isKindOf(OdDbEllipse::desc()))
    return projectConic(*this, proj, projCurve);
  // Whatever was not matched above, splines and polylines among them, is projected as a
  // transformed copy.
  return projectByMatrix(*this, proj, projCurve);
}

OdResult OdDbCurve::getOrthoProjectedCurve(const OdGePlane& plane, OdDbCurvePtr& projCurve) const
{
  return getProjectedCurve(plane, plane.normal(), projCurve);
}
