/*
 * Extends geometry curves in two ways: as a whole, where a segment becomes a ray or line and an
 * arc its full circle or ellipse, and to a point, where one end is moved. Where 2D and 3D work
 * alike, thin overloads hand over to a shared template, so a change there reaches both. Extending
 * an arc backward reverses its sense and mirrors its angles, so the result still begins at the
 * arc's start point. Moving an arc's end without a given middle point runs through arcTo, which
 * finds one and then calls the overload that builds the arc through three points.
 */
#include "curves/closest/WyCurvesExtend.h"

#include "curves/geometry/WyCurvesNurbPrivate.h"
#include "curves/closest/WyCurvesParamLength.h"
#include "curves/classify/WyCurvesToDb.h"
#include "db/entities/DbEllipse.h"
#include "ext/GeExtAngle.h"
#include "ext/GeExtArc.h"
#include "ext/GeExtVector.h"
#include "ge/GeKnotVector.h"
#include "ge/GeNurbCurve2d.h"
#include "ge/GeTol.h"

namespace WyCurvesHelper
{
namespace
{
constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 6.283185307179586;

double normalizedStart(double angle)
{
  return geNormalizeArcBound(angle, OdGeX::ArcRangeType(1), OdGeX::ArcRangeOrder(1), 0.0, nullptr);
}

// The start angle that reaches the arc's start point on the circle or
// ellipse walked the other way (the angle mirrored, whole turns taken off).
double reversedStart(double angle)
{
  // An angle normalised to pi/2 gives 3pi/2, and one normalised to 0 gives 2pi rather than 0.
  // Callers add a further turn to this start where they need an end, so the pair stays in
  // ascending order.
  return kTwoPi - normalizedStart(angle);
}

// The ray is based at the end that stays behind and passes through the other one, while the added
// ray begins where the segment stops. For (0,0)-(2,0) with atEnd false, the ray starts at (2,0)
// along (-2,0) and the added one at (0,0) along (-2,0).
template <class Segment, class Ray>
bool extendToRay(const Segment& segment, Ray& ray, Ray* pAdded, bool atEnd)
{
  const auto d = segment.endPoint() - segment.startPoint();
  if (d.isZeroLength(OdGeContext::gTol))
    return false;
  if (atEnd)
  {
    ray.set(segment.startPoint(), d);
    if (pAdded)
      pAdded->set(segment.endPoint(), d);
  }
  else
  {
    ray.set(segment.endPoint(), -d);
    if (pAdded)
      pAdded->set(segment.startPoint(), -d);
  }
  return true;
}

// Ray A continues the line's own direction and ray B runs against it, so the two swap sides when
// forward is false. For (0,0)-(2,0) reversed, the line passes through (2,0) along (-2,0), A starts
// at (0,0) along (-2,0) and B at (2,0) along (2,0).
template <class Segment, class Line, class Ray>
bool extendToLine(const Segment& segment, Line& line, Ray* pAddedA, Ray* pAddedB, bool forward)
{
  const auto d = segment.endPoint() - segment.startPoint();
  if (d.isZeroLength(OdGeContext::gTol))
    return false;
  const auto from = forward ? segment.startPoint() : segment.endPoint();
  const auto to = forward ? segment.endPoint() : segment.startPoint();
  const auto along = forward ? d : -d;
  line.set(from, along);
  if (pAddedA)
    pAddedA->set(to, along);
  if (pAddedB)
    pAddedB->set(from, -along);
  return true;
}

template <class Ray, class Line>
bool rayToLine(const Ray& ray, Line& line, Ray* pAdded, bool forward)
{
  const auto point = ray.pointOnLine();
  const auto u = ray.direction();
  line.set(point, forward ? u : -u);
  // The added part lies behind the ray's base point whichever way the line is directed, so this
  // direction does not depend on forward.
  if (pAdded)
    pAdded->set(point, -u);
  return true;
}

// The end angle of the added part: the normalised end, a turn on when it
// comes before the start.
double addedEnd(double start, double end)
{
  // An arc from 30 to 90 degrees walked backward has the mirrored angles 330 and 270; the end
  // becomes 630, and the added part sweeps 300 degrees, which is the full turn less the arc's own
  // 60.
  return end < start ? end + kTwoPi : end;
}
} // namespace

bool ExtendGeObject(const OdGeLineSeg2d& segment, OdGeRay2d& ray, OdGeRay2d* pAdded, bool atEnd)
{
  return extendToRay(segment, ray, pAdded, atEnd);
}

bool ExtendGeObject(const OdGeLineSeg3d& segment, OdGeRay3d& ray, OdGeRay3d* pAdded, bool atEnd)
{
  return extendToRay(segment, ray, pAdded, atEnd);
}

bool ExtendGeObject(const OdGeLineSeg2d& segment, OdGeLine2d& line, OdGeRay2d* pAddedA,
                    OdGeRay2d* pAddedB, bool forward)
{
  return extendToLine(segment, line, pAddedA, pAddedB, forward);
}

bool ExtendGeObject(const OdGeLineSeg3d& segment, OdGeLine3d& line, OdGeRay3d* pAddedA,
                    OdGeRay3d* pAddedB, bool forward)
{
  return extendToLine(segment, line, pAddedA, pAddedB, forward);
}

bool ExtendGeObject(const OdGeRay2d& ray, OdGeLine2d& line, OdGeRay2d* pAdded, bool forward)
{
  return rayToLine(ray, line, pAdded, forward);
}

bool ExtendGeObject(const OdGeRay3d& ray, OdGeLine3d& line, OdGeRay3d* pAdded, bool forward)
{
  return rayToLine(ray, line, pAdded, forward);
}

bool ExtendGeObject(const OdGeCircArc3d& arc, OdGeCircArc3d& full, OdGeCircArc3d* pAdded, bool atEnd)
{
  const double s = arc.startAng(), e = arc.endAng();
  if (atEnd)
  {
    // The circle begins and ends at the arc's start point. The added arc takes over at the arc's
    // end angle e and stops at that same closing angle, so arc and added part together make one
    // turn.
    full.set(arc.center(), arc.normal(), arc.refVec(), arc.radius(), s, s + kTwoPi);
    if (pAdded)
      pAdded->set(arc.center(), arc.normal(), arc.refVec(), arc.radius(), e, s + kTwoPi);
    return true;
  }
  // Walking about the reversed normal, angle 2pi - s is the arc's start.
  const double start = reversedStart(s);
  // The reference vector is kept while the normal turns, which is what makes the mirrored angle
  // hit the same point. The added arc below reads the normal from arc again, so full must be a
  // different object from arc when pAdded is given.
  full.set(arc.center(), -arc.normal(), arc.refVec(), arc.radius(), start, start + kTwoPi);
  if (pAdded)
    pAdded->set(arc.center(), -arc.normal(), arc.refVec(), arc.radius(), start,
                addedEnd(start, reversedStart(e)));
  return true;
}

bool ExtendGeObject(const OdGeCircArc2d& arc, OdGeCircArc2d& full, OdGeCircArc2d* pAdded, bool atEnd)
{
  const double s = arc.startAng(), e = arc.endAng();
  const bool cw = arc.isClockWise();
  if (atEnd)
  {
    full.set(arc.center(), arc.radius(), s, s + kTwoPi, arc.refVec(), cw);
    if (pAdded)
      pAdded->set(arc.center(), arc.radius(), e, s + kTwoPi, arc.refVec(), cw);
    return true;
  }
  // The SDK's 2D arc measures its angles in its own sense: with the
  // sense turned, the start point sits at the mirrored angle, as in 3D.
  const double start = reversedStart(s);
  // Centre, radius and reference vector stay as they are; only the angles and the sense flag
  // change. Both have to change together, or the circle would start at the mirror image of the
  // start point.
  full.set(arc.center(), arc.radius(), start, start + kTwoPi, arc.refVec(), !cw);
  if (pAdded)
    pAdded->set(arc.center(), arc.radius(), start, addedEnd(start, reversedStart(e)), arc.refVec(), !cw);
  return true;
}

namespace
{
// Works for 2D and 3D because the sense of an ellipse lies in its axes here, with no separate flag
// or normal to pass. As with circles, full must be another object than arc when the backward added
// part is wanted, since the minor axis is read again after full is set.
template <class Arc>
bool extendEllipse(const Arc& arc, Arc& full, Arc* pAdded, bool atEnd)
{
  const double s = arc.startAng(), e = arc.endAng();
  if (atEnd)
  {
    full.set(arc.center(), arc.majorAxis(), arc.minorAxis(), arc.majorRadius(), arc.minorRadius(), s,
             s + kTwoPi);
    if (pAdded)
      pAdded->set(arc.center(), arc.majorAxis(), arc.minorAxis(), arc.majorRadius(), arc.minorRadius(), e,
                  s + kTwoPi);
    return true;
  }
  // The minor axis reversed mirrors the parameter: 2pi - s is the start.
  const double start = reversedStart(s);
  full.set(arc.center(), arc.majorAxis(), -arc.minorAxis(), arc.majorRadius(), arc.minorRadius(), start,
           start + kTwoPi);
  if (pAdded)
    pAdded->set(arc.center(), arc.majorAxis(), -arc.minorAxis(), arc.majorRadius(), arc.minorRadius(), start,
                addedEnd(start, reversedStart(e)));
  return true;
}
} // namespace

bool ExtendGeObject(const OdGeEllipArc2d& arc, OdGeEllipArc2d& full, OdGeEllipArc2d* pAdded, bool atEnd)
{
  return extendEllipse(arc, full, pAdded, atEnd);
}

bool ExtendGeObject(const OdGeEllipArc3d& arc, OdGeEllipArc3d& full, OdGeEllipArc3d* pAdded, bool atEnd)
{
  return extendEllipse(arc, full, pAdded, atEnd);
}

namespace
{
template <class Segment, class Point, class Vector>
bool segmentTo(const Segment& segment, Segment& result, const Point& to, bool atEnd, const OdGeTol& tol,
               double* pGrowth)
{
  // The end points are copied before result is written, so result may be the segment itself.
  const Point s = segment.startPoint(), e = segment.endPoint();
  Vector unit;
  const bool normalizable = geIsNormalizable(s, e, tol, &unit);
  // The vector points outward from the end that moves, so a positive growth means a longer segment
  // at either end. Moving the end of (0,0)-(4,0) to (6,3) gives a growth of 2, the part along the
  // old direction, not the distance moved.
  const Vector moved = atEnd ? to - e : s - to;
  if (pGrowth)
    *pGrowth = normalizable ? moved.dotProduct(unit) : moved.length();
  if (atEnd)
    result.set(s, to);
  else
    result.set(to, e);
  return true;
}

// The growth of an arc whose end (or start) moves to the point on the arc
// through the kept end and the middle point, by the angular offsets on the
// arc as it was: measured from the moved end in the arc's sense (from the
// start backwards when the start moves). A middle point more than half a
// turn along says the new arc runs the other way round.
template <class Arc, class Point>
double arcGrowth(const Arc& arc, const Point& middle, const Point& to, bool atEnd, bool ccw)
{
  const auto offset = [&](const Point& p, bool backwards) {
    double d = 0.0;
    GetGeObjectParamOffsetByPoint(arc, p, d, ccw, backwards, backwards, true, OdGeContext::gTol);
    return d;
  };
  const bool backwards = !atEnd;
  // Here the offset of the point is taken in the opposite direction and negated, and the old arc's
  // own extent is not subtracted, because the new arc does not continue the old one.
  if (offset(middle, backwards) > kPi)
    return -offset(to, !backwards);
  // The offset of the end that moves: the end itself, or the start.
  return offset(to, backwards) - offset(atEnd ? arc.endPoint() : arc.startPoint(), backwards);
}

template <class Arc, class Point>
bool arcThrough(const Arc& arc, Arc& result, const Point& middle, const Point& to, bool atEnd, const OdGeTol& tol,
                double* pGrowth, bool ccw)
{
  // The growth is measured against the old arc, so it has to come before result is written in case
  // both are the same object. It is written even when no arc can be made through the three points.
  if (pGrowth)
  {
    *pGrowth = 0.0;
    *pGrowth = arcGrowth(arc, middle, to, atEnd, ccw);
  }
  // The points are given in the arc's running order, the kept end first when the end moves and
  // last when the start moves, so the result keeps that order from start to end.
  return atEnd ? geCreateGeObject(arc.startPoint(), middle, to, tol, result, false, nullptr, nullptr)
               : geCreateGeObject(to, middle, arc.endPoint(), tol, result, false, nullptr, nullptr);
}

// The arc shrunk to its start, for a middle point between two equal
// directions.
template <class Arc>
bool shrunkToStart(const Arc& arc, Arc& result)
{
  result = arc;
  // Both angles become the start angle, also when it was the start that was to move.
  result.setAngles(arc.startAng(), arc.startAng());
  return true;
}

// The middle point between the directions to the kept end and to the point
// (in the arc's order), then the arc through it; the sweep below half a turn
// tells the middle-point search that equal directions mean no sweep.
template <class Arc, class Point, class MiddleOf>
bool arcTo(const Arc& arc, Arc& result, const Point& to, bool atEnd, const OdGeTol& tol, double* pGrowth,
           Point* pMiddle, const MiddleOf& middleOf)
{
  // Set up front so that the early failure and the shrunken arc, neither of which reaches the
  // growth calculation, still report 0.
  if (pGrowth)
    *pGrowth = 0.0;
  double sweep = 0.0;
  if (!geGetArcAngle(arc, sweep))
    return false;
  const Point& c = arc.center();
  Point middle;
  int status = 0;
  if (middleOf((atEnd ? arc.startPoint() : to) - c, (atEnd ? to : arc.endPoint()) - c, sweep < kPi, middle,
               status))
  {
    if (pMiddle)
      *pMiddle = middle;
    // Passing a middle point selects the three-point overload for this arc type, which also
    // replaces the 0 in pGrowth by the measured value.
    return ExtendGeObjectTo(arc, result, middle, to, atEnd, tol, pGrowth);
  }
  // Status 1 is the one failed search that still counts as success. With any other status the call
  // returns false and result stays as it was; pMiddle is not written in either case.
  return status == 1 && shrunkToStart(arc, result);
}
} // namespace

bool ExtendGeObjectTo(const OdGeLineSeg2d& segment, OdGeLineSeg2d& result, const OdGePoint2d& to, bool atEnd,
                      const OdGeTol& tol, double* pGrowth)
{
  return segmentTo<OdGeLineSeg2d, OdGePoint2d, OdGeVector2d>(segment, result, to, atEnd, tol, pGrowth);
}

bool ExtendGeObjectTo(const OdGeLineSeg3d& segment, OdGeLineSeg3d& result, const OdGePoint3d& to, bool atEnd,
                      const OdGeTol& tol, double* pGrowth)
{
  return segmentTo<OdGeLineSeg3d, OdGePoint3d, OdGeVector3d>(segment, result, to, atEnd, tol, pGrowth);
}

bool ExtendGeObjectTo(const OdGeCircArc2d& arc, OdGeCircArc2d& result, const OdGePoint2d& middle,
                      const OdGePoint2d& to, bool atEnd, const OdGeTol& tol, double* pGrowth)
{
  // The angular offsets are counted in the arc's own sense, which a 2D arc carries as a flag. The
  // 3D overload passes true instead, as its arc runs counterclockwise about its own normal.
  return arcThrough(arc, result, middle, to, atEnd, tol, pGrowth, !arc.isClockWise());
}

bool ExtendGeObjectTo(const OdGeCircArc3d& arc, OdGeCircArc3d& result, const OdGePoint3d& middle,
                      const OdGePoint3d& to, bool atEnd, const OdGeTol& tol, double* pGrowth)
{
  return arcThrough(arc, result, middle, to, atEnd, tol, pGrowth, true);
}

bool ExtendGeObjectTo(const OdGeCircArc2d& arc, OdGeCircArc2d& result, const OdGePoint2d& to, bool atEnd,
                      bool clockwise, bool checkRadius, const OdGeTol& tol, double* pGrowth, OdGePoint2d* pMiddle)
{
  return arcTo(arc, result, to, atEnd, tol, pGrowth, pMiddle,
               [&](const OdGeVector2d& first, const OdGeVector2d& second, bool zeroIfEqual, OdGePoint2d& middle,
                   int& status) {
                 // The comparison makes the flag relative to the arc: for a clockwise arc, false
                 // is passed on as true and true as false, while for a counterclockwise arc it
                 // passes unchanged. The 3D overload needs no such turn, because it hands over the
                 // normal.
                 return geCalculateArcMiddlePoint(arc.center(), first, second, tol, middle, zeroIfEqual,
                                                  clockwise != arc.isClockWise(), checkRadius, &status);
               });
}

bool ExtendGeObjectTo(const OdGeCircArc3d& arc, OdGeCircArc3d& result, const OdGePoint3d& to, bool atEnd,
                      bool clockwise, bool checkRadius, const OdGeTol& tol, double* pGrowth, OdGePoint3d* pMiddle)
{
  return arcTo(arc, result, to, atEnd, tol, pGrowth, pMiddle,
               [&](const OdGeVector3d& first, const OdGeVector3d& second, bool zeroIfEqual, OdGePoint3d& middle,
                   int& status) {
                 return geCalculateArcMiddlePoint(arc.center(), first, second, arc.normal(), tol, middle,
                                                  zeroIfEqual, clockwise, checkRadius, &status);
               });
}

bool ExtendGeObjectTo(const OdGeNurbCurve2d& curve, OdGeNurbCurve2d& result, const OdGePoint2d& to, bool atEnd,
                      const OdGeTol&)
{
  auto [degree, rational, periodic, knots, points, weights] = NurbDefinition<OdGePoint2dArray>(curve);
  if (points.isEmpty())
    return false;
  // Degree, knots and weights stay, so only the spans this control point influences change shape.
  // A curve clamped at that end then ends in the point itself; the tolerance plays no part.
  points[atEnd ? points.size() - 1 : 0] = to;
  result.set(degree, knots, points, weights, periodic);
  return true;
}

bool ExtendGeObjectTo(const OdGeEllipArc2d& arc, OdGeEllipArc2d& result, const OdGePoint2d& to, bool atEnd)
{
  // The ellipse is lifted to elevation 0 so that the database entity can do the extending. The
  // result is written only after the way back has succeeded, so a failure at any step leaves it
  // untouched.
  OdGeEllipArc3d lifted;
  OdDbEllipsePtr pEllipse = OdDbEllipse::createObject();
  if (!geConvertToGeObject(arc, OdGeVector3d::kZAxis, lifted, 0.0) || !ConvertToDbObject(lifted, pEllipse.get()))
    return false;
  // The database call takes a flag for extending the start, hence the negation of atEnd.
  if (pEllipse->extend(!atEnd, OdGePoint3d(to.x, to.y, 0.0)) != eOk)
    return false;
  OdGeEllipArc3d extended;
  if (!geConvertToGeObject(pEllipse.get(), extended, true))
    return false;
  const OdGeVector3d major = extended.majorAxis(), minor = extended.minorAxis();
  // Dropping z loses nothing for an ellipse in the XY plane, and its sense survives because the
  // minor axis is taken from the extended ellipse rather than rebuilt.
  result.set(OdGePoint2d(extended.center().x, extended.center().y), OdGeVector2d(major.x, major.y),
             OdGeVector2d(minor.x, minor.y), extended.majorRadius(), extended.minorRadius(), extended.startAng(),
             extended.endAng());
  return true;
}

// The two functions below only forward. arcTo's callers use geCalculateArcMiddlePoint directly, so
// a change made here does not alter how ExtendGeObjectTo finds its middle point.
bool CalculateArcMiddlePoint(const OdGePoint2d& center, const OdGeVector2d& startDir, const OdGeVector2d& endDir,
                             const OdGeTol& tol, OdGePoint2d& middle, bool zeroIfEqual, bool clockwise,
                             bool checkRadius, int* pStatus)
{
  return geCalculateArcMiddlePoint(center, startDir, endDir, tol, middle, zeroIfEqual, clockwise, checkRadius,
                                   pStatus);
}

bool CalculateArcMiddlePoint(const OdGePoint3d& center, const OdGeVector3d& startDir, const OdGeVector3d& endDir,
                             const OdGeVector3d& normal, const OdGeTol& tol, OdGePoint3d& middle,
                             bool zeroIfEqual, bool clockwise, bool checkRadius, int* pStatus)
{
  return geCalculateArcMiddlePoint(center, startDir, endDir, normal, tol, middle, zeroIfEqual, clockwise,
                                   checkRadius, pStatus);
}
} // namespace WyCurvesHelper
