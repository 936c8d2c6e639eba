/*
 * Continues segments, rays and arcs past their ends. The 2D and 3D overloads share one template
 * each for segments, rays and ellipses, while circles have a body per dimension because their
 * setters take different arguments. Linear curves are rebuilt from a point and a direction. Arcs
 * become a full turn beginning at the arc's own start point; to walk backwards, the normal, the
 * minor axis or the clockwise flag is reversed and the angles are mirrored to match.
 */
#include "curves/WyCurvesExtend.h"

#include "ext/GeExtAngle.h"
#include "ge/GeTol.h"

namespace WyCurvesHelper
{
namespace
{
constexpr double kTwoPi = 6.283185307179586;

double normalizedStart(double angle)
{
  return geNormalizeArcBound(angle, OdGeX::ArcRangeType(1), OdGeX::ArcRangeOrder(1), 0.0, nullptr);
}

// The start angle that reaches the arc's start point on the circle or
// ellipse walked the other way (the angle mirrored, whole turns taken off).
double reversedStart(double angle)
{
  // A start of pi/2 becomes 3pi/2: the same point, reached by three quarters of a turn in the
  // other sense.
  return kTwoPi - normalizedStart(angle);
}

template <class Segment, class Ray>
bool extendToRay(const Segment& segment, Ray& ray, Ray* pAdded, bool atEnd)
{
  const auto d = segment.endPoint() - segment.startPoint();
  if (d.isZeroLength(OdGeContext::gTol))
    return false;
  if (atEnd)
  {
    ray.set(segment.startPoint(), d);
    // The added ray begins where the segment stops and keeps its direction, so segment and added
    // ray together make up the whole ray.
    if (pAdded)
      pAdded->set(segment.endPoint(), d);
  }
  else
  {
    // Starting from the end with -d keeps the segment itself inside the ray before it runs past
    // the start.
    ray.set(segment.endPoint(), -d);
    if (pAdded)
      pAdded->set(segment.startPoint(), -d);
  }
  return true;
}

template <class Segment, class Line, class Ray>
bool extendToLine(const Segment& segment, Line& line, Ray* pAddedA, Ray* pAddedB, bool forward)
{
  const auto d = segment.endPoint() - segment.startPoint();
  if (d.isZeroLength(OdGeContext::gTol))
    return false;
  // Turning the segment round once here spares the outputs below a case per direction. With start
  // (0,0), end (2,0) and forward false, the line runs from (2,0) along (-2,0), A leaves (0,0)
  // towards negative x, and B leaves (2,0) towards positive x.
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
  // The missing half lies behind the ray's point whichever way the line runs, so forward plays no
  // part here.
  if (pAdded)
    pAdded->set(point, -u);
  return true;
}

// The end angle of the added part: the normalised end, a turn on when it
// comes before the start.
double addedEnd(double start, double end)
{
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
    full.set(arc.center(), arc.normal(), arc.refVec(), arc.radius(), s, s + kTwoPi);
    // With s = pi/2 and e = pi the added part runs from pi to 5pi/2, the three quarters of a turn
    // that the arc leaves open.
    if (pAdded)
      pAdded->set(arc.center(), arc.normal(), arc.refVec(), arc.radius(), e, s + kTwoPi);
    return true;
  }
  // Walking about the reversed normal, angle 2pi - s is the arc's start.
  const double start = reversedStart(s);
  full.set(arc.center(), -arc.normal(), arc.refVec(), arc.radius(), start, start + kTwoPi);
  // With s = pi/2 and e = pi, start is 3pi/2 and the mirrored end is pi, which addedEnd lifts to
  // 3pi. The arc is read again after full is written, so the two must be separate objects.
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
  // The stand-in measures 2D angles in the arc's own sense (D-12): with the
  // sense turned, the start point sits at the mirrored angle, as in 3D.
  const double start = reversedStart(s);
  full.set(arc.center(), arc.radius(), start, start + kTwoPi, arc.refVec(), !cw);
  if (pAdded)
    pAdded->set(arc.center(), arc.radius(), start, addedEnd(start, reversedStart(e)), arc.refVec(), !cw);
  return true;
}

namespace
{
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
  // The major axis stays as the zero direction; turning it as well would shift the start point by
  // half a turn.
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
} // namespace WyCurvesHelper
