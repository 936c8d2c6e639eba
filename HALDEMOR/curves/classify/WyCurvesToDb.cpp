/*
 * Fills drawing entities from geometry curves and spline-library curves, and also reverses or
 * concentrically offsets arcs. Planar input is raised into space first: segments go through a
 * plane matrix, circular and elliptical arcs become 3D arcs that then take the 3D route, and
 * splines are laid at height zero. Splines reach the database either as fit points or as control
 * points with knots and weights. Arc angles pass through one pair of normalising helpers, so
 * reversal works on bounds of one convention. No state is kept between calls.
 */
#include "curves/classify/WyCurvesToDb.h"

#include <sisl.h>

#include <cmath>

#include "core/WySislAutoPtr.h"
#include "curves/geometry/WyCurvesAngles.h"
#include "curves/geometry/WyCurvesNurbPrivate.h"
#include "curves/geometry/WyCurvesSegments.h"
#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbRay.h"
#include "db/entities/DbSpline.h"
#include "db/entities/DbXline.h"
#include "ext/GeExtAngle.h"
#include "ext/GeExtArc.h"
#include "ext/GeExtExtents.h"
#include "ge/GeCircArc2d.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeEllipArc2d.h"
#include "ge/GeEllipArc3d.h"
#include "ge/GeKnotVector.h"
#include "ge/GeLcsExtents2d.h"
#include "ge/GeLcsExtents3d.h"
#include "ge/GeLine3d.h"
#include "ge/GeLineSeg2d.h"
#include "ge/GeLineSeg3d.h"
#include "ge/GeMatrix3d.h"
#include "ge/GeNurbCurve2d.h"
#include "ge/GeNurbCurve3d.h"
#include "ge/GeRay3d.h"
#include "ge/GeWcsExtents2d.h"
#include "ge/GeWcsExtents3d.h"

namespace WyCurvesHelper
{
namespace
{
constexpr double kTwoPi = 6.283185307179586;
constexpr OdGeX::ArcRangeType kTwoPiRange = OdGeX::ArcRangeType(1);
constexpr OdGeX::ArcRangeOrder kCounterClockwise = OdGeX::ArcRangeOrder(1);

// Brings a single angle into the same full-turn, counter-clockwise convention that normalizeBounds
// applies to a pair, with zero as the base.
double normalizedAngle(double angle)
{
  return geNormalizeArcBound(angle, kTwoPiRange, kCounterClockwise, 0.0, nullptr);
}

// Works on both bounds together, in place, because an arc's end only has meaning relative to its
// start. Call it last, after any swap or subtraction, since those can leave the pair out of order.
void normalizeBounds(double& start, double& end)
{
  geNormalizeArcBounds(start, end, kTwoPiRange, kCounterClockwise, 0.0, nullptr, nullptr, -1);
}

// The elevation is the third coordinate in the plane's own frame, applied before the rotation, so
// it is a height along the normal and not along world Z.
OdGePoint3d lifted(const OdGeMatrix3d& toWorld, const OdGePoint2d& p, double elevation)
{
  return toWorld * OdGePoint3d(p.x, p.y, elevation);
}

template <class Line>
bool toXline(const Line& line, OdDbXline* pXline)
{
  pXline->setBasePoint(line.pointOnLine());
  const OdGeVector3d direction = line.direction();
  // A direction this short cannot be scaled to unit length, so it is turned away before it reaches
  // setUnitDir.
  if (direction.length() <= 1e-10)
    return false;
  pXline->setUnitDir(direction);
  return true;
}

// The major axis of a database arc or circle: its frame's X axis at the
// radius.
OdGeVector3d roundMajorAxis(const OdGeVector3d& normal, double radius)
{
  return OdGeMatrix3d::planeToWorld(normal) * OdGeVector3d(radius, 0.0, 0.0);
}

// The same knots run backwards over the same range [a, b]: a + b - t.
OdGeDoubleArray mirrored(const OdGeDoubleArray& knots, int controlPoints, int order)
{
  const unsigned count = knots.size();
  // The curve's range runs from knot order - 1 to knot n, not from the first to the last entry.
  // For order 3, four control points and knots 0 0 0 1 3 3 3 the sum is 0 + 3 = 3, and the result
  // is 0 0 0 2 3 3 3: the range stays 0 to 3 while the inner knot moves from 1 to 2.
  const double sum = knots[unsigned(order - 1)] + knots[unsigned(controlPoints)];
  OdGeDoubleArray out;
  out.reserve(count);
  for (unsigned i = 0; i < count; ++i)
    out.append(sum - knots[count - 1 - i]);
  return out;
}

// The control points (divided by their weights for a rational curve), the
// weights and the knots of a 3D spline-library curve, in reverse when asked.
void sislNurbs(const SISLCurve* pCurve, bool reverse, bool& rational, OdGePoint3dArray& points,
               OdGeDoubleArray& weights, OdGeDoubleArray& knots)
{
  const int n = pCurve->in, k = pCurve->ik;
  // The library numbers its curve kinds so that the even ones, 2 and 4, are the rational B-spline
  // and the rational Bezier.
  rational = pCurve->ikind % 2 == 0;
  for (int i = 0; i < n; ++i)
  {
    // Points and weights are read through the same index, so each weight stays with its point when
    // the order is turned round.
    const int j = reverse ? n - 1 - i : i;
    if (rational)
    {
      // Rational coefficients come four to a point, with the coordinates already multiplied by the
      // weight. The entry (2, 4, 6, 2) gives the point (1, 2, 3) with weight 2.
      const double* c = pCurve->rcoef + 4 * j;
      weights.append(c[3]);
      points.append(OdGePoint3d(c[0] / c[3], c[1] / c[3], c[2] / c[3]));
    }
    else
    {
      const double* c = pCurve->ecoef + 3 * j;
      points.append(OdGePoint3d(c[0], c[1], c[2]));
    }
  }
  // A B-spline of n control points and order k has n + k knots.
  for (int i = 0; i < n + k; ++i)
    knots.append(pCurve->et[i]);
  // Reversed control points need mirrored knots as well; with the old spacing an uneven knot
  // vector would give a different shape.
  if (reverse)
    knots = mirrored(knots, n, k);
}

OdGePoint3dArray lifted(const OdGePoint2dArray& points)
{
  OdGePoint3dArray out;
  out.reserve(points.size());
  for (const OdGePoint2d& p : points)
    out.append(OdGePoint3d(p.x, p.y, 0.0));
  return out;
}

OdGeVector3d lifted(const OdGeVector2d& v)
{
  return OdGeVector3d(v.x, v.y, 0.0);
}

// Shared by the 2D and 3D splines once the points are in space. Whether the spline is closed is
// asked of the curve itself within the global tolerance, while the periodic flag comes from its
// definition data.
template <class Curve>
void storeDefinition(const Curve& curve, OdDbSpline* pSpline, const OdGePoint3dArray& points, int degree,
                     bool rational, bool periodic, const OdGeKnotVector& knots, const OdGeDoubleArray& weights,
                     double tol)
{
  pSpline->setNurbsData(degree, rational, curve.isClosed(OdGeContext::gTol), periodic, points, knots.getArray(),
                        weights, tol, 1e-9);
}

// Gives the bounds as seen from the other side, where the point at angle a is found at 2pi - a. An
// arc from 30 to 90 degrees gives 330 and 270, so start and end stay at their own points; with
// swap it gives 270 and 330, which is the same 60 degree piece run from the old end to the old
// start.
template <class Arc>
void reversedAngles(const Arc& arc, bool swap, double& start, double& end)
{
  const double s = normalizedAngle(arc.startAng()), e = normalizedAngle(arc.endAng());
  start = kTwoPi - (swap ? e : s);
  end = kTwoPi - (swap ? s : e);
  normalizeBounds(start, end);
}

// The two overloads hide the difference between the dimensions: a 2D arc carries its sense in a
// clockwise flag, a 3D arc in its normal. Both keep the angles, which are measured from the
// reference vector passed in.
void setGrown(const OdGeCircArc2d& arc, double radius, const OdGeVector2d& ref, OdGeCircArc2d& result)
{
  result.set(arc.center(), radius, arc.startAng(), arc.endAng(), ref, arc.isClockWise());
}

void setGrown(const OdGeCircArc3d& arc, double radius, const OdGeVector3d& ref, OdGeCircArc3d& result)
{
  result.set(arc.center(), arc.normal(), ref, radius, arc.startAng(), arc.endAng());
}

template <class Arc>
bool projectByCenter(const Arc& arc, double offset, Arc& result, const OdGeTol& tol, bool* pFlipped, int* pStatus)
{
  // Radius 5 with offset -8 gives -3: the result has radius 3 and the opposite reference vector.
  // The unchanged angles then place each point across the centre from where it was, just as a
  // negative radius would.
  const double radius = arc.radius() + offset;
  const bool flipped = radius < 0.0;
  setGrown(arc, std::fabs(radius), flipped ? -arc.refVec() : arc.refVec(), result);
  if (pFlipped)
    *pFlipped = flipped;
  if (pStatus)
  {
    // The test runs on the finished result, not on the input arc, and the kind starts at 0 so that
    // the status has a defined value.
    int kind = 0;
    IsGeObjectDegenerated(result, tol, &kind);
    *pStatus = kind;
  }
  return true;
}

// The database refuses fit points that make no curve; the spline then keeps
// what it had and the conversion fails.
bool storeFitData(OdDbSpline* pSpline, const OdGePoint3dArray& points, int degree, double tol,
                  const OdGeVector3d& startTangent, const OdGeVector3d& endTangent)
{
  // Only OdError is turned into a false result; an exception of another type passes on to the
  // caller.
  try
  {
    pSpline->setFitData(points, degree, tol, startTangent, endTangent);
    return true;
  }
  catch (const OdError&)
  {
    return false;
  }
}
} // namespace

bool ConvertToDbObject(const OdGeRay3d& ray, OdDbRay* pRay)
{
  pRay->setBasePoint(ray.pointOnLine());
  pRay->setUnitDir(ray.direction());
  return true;
}

bool ConvertToDbObject(const OdGeLineSeg2d& segment, const OdGeVector3d& normal, OdDbLine* pLine, double elevation)
{
  // The same matrix serves both ends, so the line lies in one plane square to the normal that it
  // is then given.
  const OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(normal);
  pLine->setStartPoint(lifted(toWorld, segment.startPoint(), elevation));
  pLine->setEndPoint(lifted(toWorld, segment.endPoint(), elevation));
  pLine->setNormal(normal);
  return true;
}

bool ConvertToDbObject(const OdGeLineSeg3d& segment, OdDbLine* pLine)
{
  pLine->setStartPoint(segment.startPoint());
  pLine->setEndPoint(segment.endPoint());
  pLine->setNormal(OdGeVector3d::kZAxis);
  return true;
}

bool ConvertToDbObject(const OdGeLine3d& line, OdDbXline* pXline)
{
  return toXline(line, pXline);
}

bool ConvertToDbObject(const OdGeLinearEnt3d& line, OdDbXline* pXline)
{
  return toXline(line, pXline);
}

int ConvertToDbObject(const OdGeCircArc2d& arc, const OdGeVector3d& normal, OdSmartPtr<OdDbArc>& pArc,
                      OdSmartPtr<OdDbCircle>& pCircle, const OdGeTol& tol, double elevation)
{
  OdGeCircArc3d arc3d;
  // When the lift fails the function returns before either smart pointer is handed on, so both
  // keep what they held.
  if (!geConvertToGeObject(arc, normal, arc3d, elevation))
    return kConvertedNothing;
  return ConvertToDbObject(arc3d, pArc, pCircle, tol);
}

bool ConvertToDbObject(const OdGeEllipArc2d& arc, const OdGeVector3d& normal, OdDbEllipse* pEllipse,
                       double elevation)
{
  OdGeEllipArc3d arc3d;
  // The lift must succeed before the entity is touched; the 3D overload then decides the result.
  return geConvertToGeObject(arc, normal, arc3d, elevation) && ConvertToDbObject(arc3d, pEllipse);
}

// False only where the database refuses the ellipse (a minor radius above
// the major one, axes that are not perpendicular): reporting success there
// would hand back an entity that was never set.
bool ConvertToDbObject(const OdGeEllipArc3d& arc, OdDbEllipse* pEllipse)
{
  const double a = arc.majorRadius(), b = arc.minorRadius();
  double start = arc.startAng(), end = arc.endAng();
  normalizeBounds(start, end);
  // The two bounds of a closed arc fall on one point and could be read as an empty range. The full
  // turn is written after normalising so that it cannot be folded back to zero.
  if (arc.isClosed(OdGeContext::gTol))
    start = 0.0, end = kTwoPi;
  // The entity takes the major axis as a vector with its length, and the minor radius only as a
  // ratio: radii 4 and 2 give a ratio of 0.5.
  return pEllipse->set(arc.center(), arc.normal(), arc.majorAxis() * a, b / a,
                       GetEllipseAngleFromParam(start, a, b), GetEllipseAngleFromParam(end, a, b)) == eOk;
}

bool ConvertToDbObject(const OdDbArc* pArc, OdDbEllipse* pEllipse)
{
  // With a ratio of 1 parameter and angle are the same, and the major axis lies along the arc's
  // own zero direction, so the arc's angles can be passed on unchanged.
  pEllipse->set(pArc->center(), pArc->normal(), roundMajorAxis(pArc->normal(), pArc->radius()), 1.0,
                pArc->startAngle(), pArc->endAngle());
  return true;
}

bool ConvertToDbObject(const OdDbCircle* pCircle, OdDbEllipse* pEllipse)
{
  double start = 0.0, end = 0.0;
  // Both parameters are fetched before the ellipse is set, so a failure leaves the ellipse as it
  // was.
  if (pCircle->getStartParam(start) != eOk || pCircle->getEndParam(end) != eOk)
    return false;
  pEllipse->set(pCircle->center(), pCircle->normal(), roundMajorAxis(pCircle->normal(), pCircle->radius()), 1.0,
                start, end);
  return true;
}

bool ConvertToDbObject(SISLCurve* pCurve, OdSmartPtr<OdDbSpline>& pSpline, bool reverse, double controlPtTol)
{
  // The smart pointer must already hold a spline; none is created here.
  if (!pCurve || pCurve->idim != 3 || pSpline.isNull())
    return false;
  // Declared outside the branch because pSource may point at the picked curve, which has to live
  // until its data has been copied below.
  CWySislCurveAutoPtr open;
  const SISLCurve* pSource = pCurve;
  // The library marks a periodic curve with -1, a closed one with 0 and an open one with 1.
  if (pCurve->cuopen == -1)
  {
    double start = 0.0, end = 0.0;
    int status = 0;
    s1363(pCurve, &start, &end, &status);
    // Positive status values are warnings in this library and negative ones errors; both end the
    // conversion here.
    if (status != 0)
      return false;
    SISLCurve* pPicked = nullptr;
    s1712(pCurve, start, end, &pPicked, &status);
    // Handed to the holder before the status is checked, so that a curve returned along with a
    // warning is not lost on the early return.
    open = pPicked;
    if (status != 0 || !pPicked)
      return false;
    pSource = pPicked;
  }
  bool rational = false;
  OdGePoint3dArray points;
  OdGeDoubleArray weights, knots;
  // Everything from here reads the open form where one was made, except the closed flag, which
  // must come from the input curve because the picked copy is itself open.
  sislNurbs(pSource, reverse, rational, points, weights, knots);
  // The open form's clamped knots are no periodic data: the spline is
  // closed, and periodic only where its data says so.
  pSpline->setNurbsData(pSource->ik - 1, rational, pCurve->cuopen != 1, false, points, knots, weights,
                        controlPtTol, 1e-9);
  return true;
}

bool ConvertToDbObject(const OdGeNurbCurve3d& curve, OdDbSpline* pSpline)
{
  // One tolerance object serves both routes: it is offered to getFitData, and its point tolerance
  // is then stored with the spline.
  OdGeTol fitTol(1e-10, 1e-10);
  OdGeVector3d startTangent, endTangent;
  OdGePoint3dArray fitPoints;
  bool tangents = false;
  // Once the curve yields fit data, the outcome of storing it is final; the definition data is not
  // tried after a refusal.
  if (curve.getFitData(fitPoints, fitTol, tangents, startTangent, endTangent))
    return storeFitData(pSpline, fitPoints, curve.degree(), fitTol.equalPoint(), startTangent, endTangent);
  // Binding by const reference keeps the temporary definition alive to the end of the function, so
  // the names stay valid during the store call.
  const auto& [degree, rational, periodic, knots, points, weights] = NurbDefinition<OdGePoint3dArray>(curve);
  storeDefinition(curve, pSpline, points, degree, rational, periodic, knots, weights, fitTol.equalPoint());
  return true;
}

bool ConvertToDbObject(const OdGeNurbCurve2d& curve, OdDbSpline* pSpline)
{
  OdGeTol fitTol(1e-10, 1e-10);
  OdGeVector2d startTangent, endTangent;
  OdGePoint2dArray fitPoints;
  bool tangents = false;
  // Points and tangents are both lifted with z = 0, so the spline lies in the world XY plane; this
  // overload takes no normal or elevation.
  if (curve.getFitData(fitPoints, fitTol, tangents, startTangent, endTangent))
    return storeFitData(pSpline, lifted(fitPoints), curve.degree(), fitTol.equalPoint(), lifted(startTangent),
                        lifted(endTangent));
  const auto& [degree, rational, periodic, knots, points, weights] = NurbDefinition<OdGePoint2dArray>(curve);
  storeDefinition(curve, pSpline, lifted(points), degree, rational, periodic, knots, weights, fitTol.equalPoint());
  return true;
}

void ConvertToWcsExtents(const OdGeLcsExtents2d& local, OdGeWcsExtents2d& world)
{
  world.set(local.minPoint(), local.maxPoint());
}

void ConvertToWcsExtents(const OdGeLcsExtents3d& local, OdGeWcsExtents3d& world)
{
  world.set(local.minPoint(), local.maxPoint());
}

bool ConvertToSymmetricWcsExtents(const OdGeExtents2d& extents, OdGeWcsExtents2d& symmetric)
{
  return geConvertToSymmetricExtents(extents, symmetric);
}

bool ConvertToSymmetricWcsExtents(const OdGeExtents3d& extents, OdGeWcsExtents3d& symmetric)
{
  return geConvertToSymmetricExtents(extents, symmetric);
}

bool InverseArcRotation(OdGeCircArc2d& arc, bool swap)
{
  double start = 0.0, end = 0.0;
  reversedAngles(arc, swap, start, end);
  // The reference vector stays while the flag turns, which is what makes 2pi - a name the same
  // point as before.
  arc.set(arc.center(), arc.radius(), start, end, arc.refVec(), !arc.isClockWise());
  return true;
}

bool InverseArcRotation(OdGeCircArc3d& arc, bool swap)
{
  double start = 0.0, end = 0.0;
  reversedAngles(arc, swap, start, end);
  // Turning the normal about an unchanged reference vector reverses the direction in which angles
  // grow, so the mirrored bounds still mark the old end points.
  arc.set(arc.center(), -arc.normal(), arc.refVec(), arc.radius(), start, end);
  return true;
}

bool InverseArcRotation(OdDbArc* pArc, bool swap)
{
  // The normal stays, so the angles are not subtracted from a full turn. An arc from 30 to 90
  // degrees keeps its course without swap; with swap it starts at 90 and runs on round to 30, the
  // remaining 300 degrees of the circle.
  double start = normalizedAngle(pArc->startAngle()), end = normalizedAngle(pArc->endAngle());
  if (swap)
    std::swap(start, end);
  normalizeBounds(start, end);
  pArc->setStartAngle(start);
  pArc->setEndAngle(end);
  return true;
}

bool ProjectArcByCenter(const OdGeCircArc2d& arc, double offset, OdGeCircArc2d& result, const OdGeTol& tol,
                        bool* pFlipped, int* pStatus)
{
  return projectByCenter(arc, offset, result, tol, pFlipped, pStatus);
}

bool ProjectArcByCenter(const OdGeCircArc3d& arc, double offset, OdGeCircArc3d& result, const OdGeTol& tol,
                        bool* pFlipped, int* pStatus)
{
  return projectByCenter(arc, offset, result, tol, pFlipped, pStatus);
}
} // namespace WyCurvesHelper
