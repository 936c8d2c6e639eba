/*
 * Measures positions along lines, rays, segments, circular arcs and elliptical arcs in parameter
 * terms, and picks the point of a list with the smallest or largest such offset. The arithmetic
 * sits in file-local templates shared by 2D and 3D; the public overloads supply the types, the
 * reference vector and the normal. For an arc, the vectors from the centre to start, end and point
 * become three angles in one common range, and those become one signed difference. Nothing is kept
 * between calls.
 */
#include "curves/closest/WyCurvesParamLength.h"

#include <cfloat>
#include <cmath>

#include "curves/geometry/WyCurvesAngles.h"
#include "ext/GeExtAngle.h"
#include "ext/GeExtArc.h"
#include "ge/GeInterval.h"

namespace WyCurvesHelper
{
namespace
{
constexpr double kTwoPi = 6.283185307179586;
// Start, end and point angles are all requested with this same range, which is what makes them
// comparable with each other.
constexpr OdGeX::ArcRangeType kTwoPiRange = OdGeX::ArcRangeType(1);

template <class Segment>
double segmentLength(const Segment& segment)
{
  OdGeInterval interval(1e-12);
  segment.getInterval(interval);
  return interval.length();
}

// The bounds are normalised on local copies, so the arc keeps its own angles. Without that step an
// arc from 5.5 to 0.5 would give a length of -5. An ellipse's angles are used as they come,
// without the angle-to-parameter conversion its point offsets go through.
template <class Arc>
double arcSpan(const Arc& arc)
{
  double s = arc.startAng(), e = arc.endAng();
  geNormalizeArcBounds(s, e, kTwoPiRange, OdGeX::ArcRangeOrder(1), 0.0, nullptr, nullptr, -1);
  return e - s;
}

// The casts rest on type() alone, so each label must stay paired with its own class. The 2D and 3D
// labels stand together because one template serves both curve families.
template <class Curve, class Segment, class CircArc, class EllipArc>
double curveLength(const Curve& curve)
{
  switch (curve.type())
  {
  case OdGe::kCircArc2d:
  case OdGe::kCircArc3d:
    return arcSpan(static_cast<const CircArc&>(curve));
  case OdGe::kEllipArc2d:
  case OdGe::kEllipArc3d:
    return arcSpan(static_cast<const EllipArc&>(curve));
  case OdGe::kLineSeg2d:
  case OdGe::kLineSeg3d:
    return segmentLength(static_cast<const Segment&>(curve));
  default:
    return 0.0;
  }
}

template <class Linear, class Point>
bool linearOffset(const Linear& line, const Point& point, double& offset, bool negate, const OdGeTol& tol)
{
  OdGeInterval interval(1e-12);
  line.getInterval(interval);
  // With a lower bound of 2 and a parameter of 5 the offset is 3, or -3 with negate. A point
  // before the lower bound gets the opposite signs.
  offset = line.paramOf(point, tol) - interval.lowerBound();
  if (negate)
    offset = -offset;
  return true;
}

// The angle of a direction from the arc's reference direction.
double angleOf(const OdGeVector2d& ref, const OdGeVector2d& v, const OdGeVector2d*, OdGeX::ArcRangeOrder order)
{
  return geGetAngleTo(ref, v, kTwoPiRange, order);
}

// The normal is dereferenced here, so 3D callers must pass a real one; the 2D form takes the
// pointer only to share the call's shape.
double angleOf(const OdGeVector3d& ref, const OdGeVector3d& v, const OdGeVector3d* pNormal,
               OdGeX::ArcRangeOrder order)
{
  return geGetAngleTo(ref, v, *pNormal, kTwoPiRange, order);
}

// Gives the 2D arcs a null pointer that still has a vector type. A bare nullptr would leave the
// templates unable to deduce Vector from that argument.
const OdGeVector2d* normalOf(const OdGeCircArc2d&)
{
  return nullptr;
}
const OdGeVector2d* normalOf(const OdGeEllipArc2d&)
{
  return nullptr;
}

// Turns three directions from the centre into a signed offset. The angles must be normalised in
// this order: start and end first, then the point against that finished pair, since the
// comparisons below test the point against both ends.
template <class Vector>
double angularOffset(const Vector& ref, const Vector* pNormal, const Vector& toStart, const Vector& toEnd,
                     const Vector& toPoint, bool ccw, bool negate, bool fromEnd, bool wrap)
{
  const auto order = OdGeX::ArcRangeOrder(ccw ? 1 : 2);
  double s = angleOf(ref, toStart, pNormal, order);
  double e = angleOf(ref, toEnd, pNormal, order);
  geNormalizeArcBounds(s, e, kTwoPiRange, order, 0.0, nullptr, nullptr, -1);
  double p = geNormalizeArcBoundTo(s, e, angleOf(ref, toPoint, pNormal, order), kTwoPiRange, order, 0.0, nullptr);
  // From here on only magnitudes count, so one set of comparisons serves both orders. They rely on
  // s not exceeding e.
  s = std::fabs(s);
  e = std::fabs(e);
  p = std::fabs(p);
  double d;
  if (negate)
  {
    // A point past the end is moved back one turn. For s = 1, e = 2 and p = 3, q is -3.283, giving
    // 4.283 from the start and 5.283 from the end.
    const double q = p > e ? p - kTwoPi : p;
    d = fromEnd ? e - q : s - q;
  }
  else
  {
    // A point before the start is moved on one turn. For s = 1, e = 2 and p = 0.5, q is 6.783,
    // giving 5.783 from the start and 4.783 from the end.
    const double q = p < s ? p + kTwoPi : p;
    d = fromEnd ? q - e : q - s;
  }
  // A point inside the arc can still be negative: p = 1.5 measured from an end at 2 without negate
  // gives -0.5, which wrap turns into 5.783.
  return wrap && d < 0.0 ? d + kTwoPi : d;
}

template <class Arc, class Point, class Vector>
double arcOffset(const Arc& arc, const Vector& ref, const Vector* pNormal, const Point& point, bool ccw,
                 bool negate, bool fromEnd, bool wrap)
{
  const Point& c = arc.center();
  return angularOffset(ref, pNormal, arc.startPoint() - c, arc.endPoint() - c, point - c, ccw, negate, fromEnd,
                       wrap);
}

// The offset of each point by the given measure; the index of the extreme.
template <class Point, class Measure>
bool closestOffset(const OdArray<Point>& points, OdArray<double>* pOffsets, int& index, bool smallest,
                   const Measure& measure)
{
  // Cleared before any exit, so the caller's old offsets do not survive even when there are no
  // points.
  if (pOffsets)
    pOffsets->clear();
  if (points.isEmpty())
  {
    index = -1;
    return false;
  }
  if (points.size() == 1)
  {
    if (pOffsets)
      pOffsets->append(measure(points[0]));
    index = 0;
    return true;
  }
  double best = smallest ? DBL_MAX : -DBL_MAX;
  // Index 0 stands if no offset beats the starting value, as with offsets that are not numbers.
  index = 0;
  for (unsigned i = 0; i < points.size(); ++i)
  {
    const double offset = measure(points[i]);
    if (pOffsets)
      pOffsets->append(offset);
    // Signed values are compared, not distances: for offsets 0.4, -0.2 and 0.1 the smallest is
    // index 1 and the largest index 0.
    if (smallest ? offset < best : offset > best)
    {
      best = offset;
      index = static_cast<int>(i);
    }
  }
  return true;
}
} // namespace

double GetGeObjectParamLen(const OdGeLineSeg2d& segment)
{
  return segmentLength(segment);
}

double GetGeObjectParamLen(const OdGeLineSeg3d& segment)
{
  return segmentLength(segment);
}

double GetGeObjectParamLen(const OdGeCircArc2d& arc)
{
  return arcSpan(arc);
}

double GetGeObjectParamLen(const OdGeCircArc3d& arc)
{
  return arcSpan(arc);
}

double GetGeObjectParamLen(const OdGeEllipArc2d& arc)
{
  return arcSpan(arc);
}

double GetGeObjectParamLen(const OdGeEllipArc3d& arc)
{
  return arcSpan(arc);
}

double GetGeObjectParamLen(const OdGeCurve2d& curve)
{
  return curveLength<OdGeCurve2d, OdGeLineSeg2d, OdGeCircArc2d, OdGeEllipArc2d>(curve);
}

double GetGeObjectParamLen(const OdGeCurve3d& curve)
{
  return curveLength<OdGeCurve3d, OdGeLineSeg3d, OdGeCircArc3d, OdGeEllipArc3d>(curve);
}

bool GetGeObjectParamOffsetByPoint(const OdGeLine2d& line, const OdGePoint2d& point, double& offset, bool negate,
                                   const OdGeTol& tol)
{
  return linearOffset(line, point, offset, negate, tol);
}

bool GetGeObjectParamOffsetByPoint(const OdGeLine3d& line, const OdGePoint3d& point, double& offset, bool negate,
                                   const OdGeTol& tol)
{
  return linearOffset(line, point, offset, negate, tol);
}

bool GetGeObjectParamOffsetByPoint(const OdGeRay2d& ray, const OdGePoint2d& point, double& offset, bool negate,
                                   const OdGeTol& tol)
{
  return linearOffset(ray, point, offset, negate, tol);
}

bool GetGeObjectParamOffsetByPoint(const OdGeRay3d& ray, const OdGePoint3d& point, double& offset, bool negate,
                                   const OdGeTol& tol)
{
  return linearOffset(ray, point, offset, negate, tol);
}

bool GetGeObjectParamOffsetByPoint(const OdGeCircArc2d& arc, const OdGePoint2d& point, double& offset, bool ccw,
                                   bool negate, bool fromEnd, bool wrap, const OdGeTol&)
{
  offset = arcOffset(arc, arc.refVec(), normalOf(arc), point, ccw, negate, fromEnd, wrap);
  return true;
}

bool GetGeObjectParamOffsetByPoint(const OdGeCircArc3d& arc, const OdGePoint3d& point, double& offset, bool ccw,
                                   bool negate, bool fromEnd, bool wrap, const OdGeTol&)
{
  // A named copy, because its address is handed down and must stay valid for the whole call.
  const OdGeVector3d normal = arc.normal();
  offset = arcOffset(arc, arc.refVec(), &normal, point, ccw, negate, fromEnd, wrap);
  return true;
}

// The angle about the centre becomes the ellipse's parameter as one offset,
// not per end.
bool GetGeObjectParamOffsetByPoint(const OdGeEllipArc2d& arc, const OdGePoint2d& point, double& offset, bool ccw,
                                   bool negate, bool fromEnd, bool wrap, const OdGeTol&)
{
  // Angles are taken from the major axis. Any wrap has already been applied to the angle by the
  // time it is converted to a parameter.
  const double d = arcOffset(arc, arc.majorAxis(), normalOf(arc), point, ccw, negate, fromEnd, wrap);
  offset = GetEllipseParamFromAngle(d, arc.majorRadius(), arc.minorRadius());
  return true;
}

bool GetGeObjectParamOffsetByPoint(const OdGeEllipArc3d& arc, const OdGePoint3d& point, double& offset, bool ccw,
                                   bool negate, bool fromEnd, bool wrap, const OdGeTol&)
{
  const OdGeVector3d normal = arc.normal();
  const double d = arcOffset(arc, arc.majorAxis(), &normal, point, ccw, negate, fromEnd, wrap);
  offset = GetEllipseParamFromAngle(d, arc.majorRadius(), arc.minorRadius());
  return true;
}

// The lambda adapts the segment's offset call to the one-argument measure closestOffset expects.
// It captures by reference, which suffices because it is used only during that call.
bool GetGeObjectPointByClosestParamOffset(const OdGeLineSeg2d& segment, const OdArray<OdGePoint2d>& points,
                                          OdArray<double>* pOffsets, int& index, bool smallest, bool negate,
                                          bool fromEnd, const OdGeTol& tol)
{
  return closestOffset(points, pOffsets, index, smallest, [&](const OdGePoint2d& p) {
    double offset = 0.0;
    GetGeObjectParamOffsetByPoint(segment, p, offset, negate, fromEnd, tol);
    return offset;
  });
}

bool GetGeObjectPointByClosestParamOffset(const OdGeLineSeg3d& segment, const OdArray<OdGePoint3d>& points,
                                          OdArray<double>* pOffsets, int& index, bool smallest, bool negate,
                                          bool fromEnd, const OdGeTol& tol)
{
  return closestOffset(points, pOffsets, index, smallest, [&](const OdGePoint3d& p) {
    double offset = 0.0;
    GetGeObjectParamOffsetByPoint(segment, p, offset, negate, fromEnd, tol);
    return offset;
  });
}

// Here ccw comes before negate in the argument list, unlike the segment forms; all are bools, so a
// swapped order would compile silently.
bool GetGeObjectPointByClosestParamOffset(const OdGeCircArc2d& arc, const OdArray<OdGePoint2d>& points,
                                          OdArray<double>* pOffsets, int& index, bool smallest, bool ccw,
                                          bool negate, bool fromEnd, bool wrap, const OdGeTol& tol)
{
  return closestOffset(points, pOffsets, index, smallest, [&](const OdGePoint2d& p) {
    double offset = 0.0;
    GetGeObjectParamOffsetByPoint(arc, p, offset, ccw, negate, fromEnd, wrap, tol);
    return offset;
  });
}

bool GetGeObjectPointByClosestParamOffset(const OdGeCircArc3d& arc, const OdArray<OdGePoint3d>& points,
                                          OdArray<double>* pOffsets, int& index, bool smallest, bool ccw,
                                          bool negate, bool fromEnd, bool wrap, const OdGeTol& tol)
{
  return closestOffset(points, pOffsets, index, smallest, [&](const OdGePoint3d& p) {
    double offset = 0.0;
    GetGeObjectParamOffsetByPoint(arc, p, offset, ccw, negate, fromEnd, wrap, tol);
    return offset;
  });
}

bool ExtractLineSegmentFromLinearObject(const OdGeLinearEnt2d& line, OdGeLineSeg2d& segment, bool unit,
                                        bool reverse)
{
  return geExtractLineSegmentFromLinearObject(line, segment, unit, reverse);
}

bool ExtractLineSegmentFromLinearObject(const OdGeLinearEnt3d& line, OdGeLineSeg3d& segment, bool unit,
                                        bool reverse)
{
  return geExtractLineSegmentFromLinearObject(line, segment, unit, reverse);
}
} // namespace WyCurvesHelper
