// Arcs from bulges and three points, their middle and centre points,
// tangents, and segments of linear entities.
#include <cmath>

#include "ext/GeExtAngle.h"
#include "ext/GeExtArc.h"
#include "ext/GeExtPrivate.h"
#include "ge/GeCircArc2d.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeLinearEnt2d.h"
#include "ge/GeLinearEnt3d.h"
#include "ge/GeLineSeg2d.h"
#include "ge/GeLineSeg3d.h"

using OdGeExt::kTwoPi;

namespace
{
// Both pStatus and pResult go through here, so a caller may pass null for either.
void setStatus(int* pStatus, int status)
{
  if (pStatus)
    *pStatus = status;
}

// The bulge that the value stands for.
double bulgeOf(double value, bool bBulgeIsAngle) { return bBulgeIsAngle ? std::tan(value * 0.25) : value; }

// The chord of a bulged arc: its midpoint, unit direction and half length;
// false when the bulge makes no arc within the tolerance.
struct Chord
{
  // Halfway between start and end; the middle point and the centre are both found by stepping from
  // here at right angles to the chord.
  OdGePoint2d midpoint;
  // Points from start to end, so its left and right sides are those of someone walking the chord.
  OdGeVector2d unit;
  double halfLength;
  // Already the tangent of a quarter of the signed sweep, even when the caller gave an angle, so
  // it must not go through bulgeOf again.
  double bulge;
};

bool chordOf(const OdGePoint2d& start, const OdGePoint2d& end, double value, bool bBulgeIsAngle,
             const OdGeTol& tol, Chord& chord, int* pStatus)
{
  // An angle of pi becomes tan(pi/4) = 1, the bulge of a half circle; a negative angle gives a
  // negative bulge, which means clockwise.
  const double bulge = bulgeOf(value, bBulgeIsAngle);
  const OdGeVector2d c = end - start;
  // |bulge| * length / 2 is the height of the arc over its chord, so an arc too flat to differ
  // from a line is refused: chord 2 with bulge 0.5 rises 0.5. The whole-turn test must look at the
  // angle itself, because the tangent repeats: 3pi would give tan(3pi/4) = -1 and pass for a
  // clockwise half circle.
  const double length = c.length();
  // A sweep of a whole turn or more has no chord to stand on.
  const bool ok = length > tol.equalPoint() && std::isfinite(bulge) &&
                  std::fabs(bulge) * length * 0.5 > tol.equalPoint() && (!bBulgeIsAngle || std::fabs(value) < kTwoPi);
  setStatus(pStatus, ok ? 0 : 1);
  // The length has passed the tolerance test by now, so the division is sound; on failure the
  // chord keeps its unset fields and callers must not read it.
  if (ok)
    chord = {start + c * 0.5, c / length, length * 0.5, bulge};
  return ok;
}

// The circle through three points under the caller's tolerance: false when
// two of them meet within equalPoint or they lie on one line (the sine at p1
// not above equalVector).
bool circumcircle(const OdGePoint3d& p1, const OdGePoint3d& p2, const OdGePoint3d& p3, const OdGeTol& tol,
                  OdGePoint3d& center, OdGeVector3d& normal)
{
  // The length of w is |a| |b| times the sine of the angle at p1, which is why the test below
  // scales equalVector by both lengths: the verdict then does not depend on the size of the
  // triangle.
  const OdGeVector3d a = p2 - p1;
  const OdGeVector3d b = p3 - p1;
  const OdGeVector3d w = a.crossProduct(b);
  // The negated comparison also refuses a NaN coordinate, which a plain "less or equal" would let
  // through.
  if (p1.isEqualTo(p2, tol) || p1.isEqualTo(p3, tol) || p2.isEqualTo(p3, tol) ||
      !(w.length() > tol.equalVector() * a.length() * b.length()))
    return false;
  // For (0,0,0), (2,0,0), (0,2,0): a = (2,0,0), b = (0,2,0), w = (0,0,4); the bracket is (-8,8,0),
  // its cross product with w (32,32,0), and divided by 2 * 16 the centre is (1,1,0).
  center = p1 + (b * a.lengthSqrd() - a * b.lengthSqrd()).crossProduct(w) / (2.0 * w.lengthSqrd());
  // Taken from a x b, the normal makes p1, p2, p3 run counter-clockwise about it; arcThrough
  // depends on this to make its sweep pass p2.
  normal = w / w.length();
  return true;
}

// The outputs of the arc builders for no arc, a degenerate one or a sound one.
bool reportArc(bool built, double radius, const OdGeTol& tol, int* pResult, int* pStatus)
{
  // A degenerate arc still counts as built: the caller gets true and the arc, and only the two
  // codes tell it apart from a sound one.
  const bool degenerate = built && !(2.0 * radius > tol.equalVector());
  setStatus(pResult, !built ? 2 : degenerate ? 1 : 0);
  setStatus(pStatus, !built ? -1 : degenerate ? 1 : 0);
  return built;
}

// The arc from p1 through p2 to p3 as centre, normal, reference and sweep.
bool arcThrough(const OdGePoint3d& p1, const OdGePoint3d& p2, const OdGePoint3d& p3, const OdGeTol& tol,
                bool bFullCircle, OdGeCircArc3d& arc)
{
  OdGePoint3d center;
  OdGeVector3d normal;
  if (!circumcircle(p1, p2, p3, tol, center, normal))
    return false;
  // With p1 as the reference direction the start angle is 0 and the end angle is the sweep. For
  // the points (0,0), (2,0), (0,2) the centre is (1,1), and the turn from (-1,-1) to (-1,1) is
  // 3pi/2, which passes p2 on the way.
  const OdGeVector3d ref = p1 - center;
  const double sweep = bFullCircle ? kTwoPi : geGetAngleTo(ref, p3 - center, normal);
  arc.set(center, normal, ref, ref.length(), 0.0, sweep);
  return true;
}

// With all points at z = 0 the normal of their circle is along Z, and its sign tells the sense of
// the 2D arc.
OdGePoint3d up(const OdGePoint2d& p) { return {p.x, p.y, 0.0}; }

template <class Vector>
bool unitTangent(const Vector& direction, bool bReverse, Vector& tangent)
{
  // Dividing by the negative length normalises and reverses in one step. The tangent is written
  // after the length test, so a refused direction leaves the caller's value alone.
  const double length = direction.length();
  if (!(length > OdGeContext::gTol.equalVector()))
    return false;
  tangent = direction / (bReverse ? -length : length);
  return true;
}

// The checks of a point against an arc's circle before its tangent.
bool pointFitsArc(double distance, double radius, double tol, int* pStatus)
{
  // The centre is tested first, since no radius direction exists there whatever the tolerance;
  // only then does a tol of zero or more compare the distance with the radius.
  const int status = !(distance > OdGeContext::gTol.equalPoint()) ? 1
                     : tol >= 0.0 && std::fabs(distance - radius) > tol ? 2
                                                                       : 0;
  setStatus(pStatus, status);
  return status == 0;
}

template <class Segment, class Line>
bool extractSegment(const Line& line, Segment& segment, bool bUnit, bool bReverse)
{
  // One body serves 2D and 3D, as both kinds of line offer a point and a direction.
  const auto base = line.pointOnLine();
  const auto direction = line.direction();
  const double length = direction.length();
  // This also guards the division for bUnit.
  if (!(length > OdGeContext::gTol.equalVector()))
    return false;
  const auto other = base + (bUnit ? direction / length : direction);
  // The unit distance is measured from the base point before the swap, so a reversed unit segment
  // starts one unit away and ends at the base point.
  if (bReverse)
    segment.set(other, base);
  else
    segment.set(base, other);
  return true;
}

// The sweep from the start direction to the end direction in the arc's
// sense, a full turn for coinciding directions unless bZeroIfEqual.
bool middleSweep(double angle, double radius, const OdGeTol& tol, bool bZeroIfEqual, double& sweep, int* pStatus)
{
  // The angle is turned into arc length so that a point tolerance can judge it. Both ends of the
  // turn are checked, because rounding can make coinciding directions come out just below 2pi
  // instead of 0.
  const bool equal = angle * radius <= tol.equalPoint() || (kTwoPi - angle) * radius <= tol.equalPoint();
  if (equal && bZeroIfEqual)
  {
    // Only the failure writes a status here; the 0 for success comes from radiiFit, which
    // therefore has to run first.
    setStatus(pStatus, 1);
    return false;
  }
  sweep = equal ? kTwoPi : angle;
  return true;
}

// The radius checks of the direction forms.
bool radiiFit(double r1, double r2, const OdGeTol& tol, bool bCheckRadius, int* pStatus)
{
  // A vector too short to give a direction is reported as 1 before the lengths are compared, so -1
  // means two usable but unequal radii.
  const int status = !(r1 > tol.equalVector()) || !(r2 > tol.equalVector()) ? 1
                     : bCheckRadius && std::fabs(r1 - r2) > tol.equalVector() ? -1
                                                                              : 0;
  setStatus(pStatus, status);
  return status == 0;
}
} // namespace

bool geCreateGeObject(const OdGePoint2d& start, const OdGePoint2d& end, double bulge, const OdGeTol& tol,
                      OdGeCircArc2d& arc, bool bBulgeIsAngle, bool bFullCircle, int* pResult, int* pStatus)
{
  // From the closed-form centre: three points nearly on one line would lose
  // the digits that a small bulge keeps.
  OdGePoint2d center;
  // The caller's pStatus is not passed on: the centre function reports a missing arc as 1, while
  // the arc builders report it as -1 through reportArc.
  if (!geCalculateArcCenterPoint(start, end, bulge, tol, center, bBulgeIsAngle))
    return reportArc(false, 0.0, tol, pResult, pStatus);
  // The centre function took the raw value and converted it by itself, so the conversion is
  // repeated here for the radius and sweep.
  const double b = bulgeOf(bulge, bBulgeIsAngle);
  const OdGeVector2d ref = start - center;
  // Chord 2 with bulge 0.5 gives 2 * 1.25 / 2 = 1.25; the centre then lies 0.75 from the chord,
  // and 1 and 0.75 are the legs of that radius.
  const double radius = (end - start).length() * (1.0 + b * b) / (4.0 * std::fabs(b));
  // Angles count from the start point, so the arc runs from 0 to its unsigned sweep, and the sign
  // of the bulge survives only in the clockwise flag.
  arc.set(center, radius, 0.0, bFullCircle ? kTwoPi : 4.0 * std::atan(std::fabs(b)), ref.normal(), b < 0.0);
  return reportArc(true, radius, tol, pResult, pStatus);
}

bool geCreateGeObject(const OdGePoint2d& p1, const OdGePoint2d& p2, const OdGePoint2d& p3, const OdGeTol& tol,
                      OdGeCircArc2d& arc, bool bFullCircle, int* pResult, int* pStatus)
{
  // The 3D builder does the work. It writes to a local arc, so the caller's arc stays as it was
  // when the points make no circle.
  OdGeCircArc3d lifted;
  if (!arcThrough(up(p1), up(p2), up(p3), tol, bFullCircle, lifted))
    return reportArc(false, 0.0, tol, pResult, pStatus);
  const OdGeVector3d ref = lifted.refVec();
  // A downward normal means the points run clockwise in the plane. The angles are kept, since they
  // are measured from the reference in the arc's own sense.
  arc.set({lifted.center().x, lifted.center().y}, lifted.radius(), lifted.startAng(), lifted.endAng(),
          OdGeVector2d(ref.x, ref.y), lifted.normal().z < 0.0);
  return reportArc(true, arc.radius(), tol, pResult, pStatus);
}

bool geCreateGeObject(const OdGePoint3d& p1, const OdGePoint3d& p2, const OdGePoint3d& p3, const OdGeTol& tol,
                      OdGeCircArc3d& arc, bool bFullCircle, int* pResult, int* pStatus)
{
  // The radius is read only from a built arc; after a failure the caller's arc still holds
  // whatever it held before.
  const bool built = arcThrough(p1, p2, p3, tol, bFullCircle, arc);
  return reportArc(built, built ? arc.radius() : 0.0, tol, pResult, pStatus);
}

bool geCalculateArcMiddlePoint(const OdGePoint2d& start, const OdGePoint2d& end, double bulge, const OdGeTol& tol,
                               OdGePoint2d& middle, bool bBulgeIsAngle, int* pStatus)
{
  // From (0,0) to (2,0) with bulge 1 the midpoint is (1,0), the right-hand side (0,-1) and the
  // height 1, so the middle is (1,-1). A negative bulge turns the step to the left side.
  Chord chord;
  if (!chordOf(start, end, bulge, bBulgeIsAngle, tol, chord, pStatus))
    return false;
  // The sagitta lies to the right of the chord for a counter-clockwise arc.
  middle = chord.midpoint + OdGeVector2d(chord.unit.y, -chord.unit.x) * (chord.halfLength * chord.bulge);
  return true;
}

bool geCalculateArcMiddlePoint(const OdGeLcsPoint3d& start, const OdGeLcsPoint3d& end, double elevation,
                               double bulge, const OdGeTol& tol, OdGeLcsPoint3d& middle, bool bBulgeIsAngle,
                               int* pStatus)
{
  // The z of start and end plays no part; the result takes its z from the elevation alone.
  OdGePoint2d flat;
  if (!geCalculateArcMiddlePoint({start.x, start.y}, {end.x, end.y}, bulge, tol, flat, bBulgeIsAngle, pStatus))
    return false;
  middle = OdGeLcsPoint3d(flat.x, flat.y, elevation);
  return true;
}

bool geCalculateArcMiddlePoint(const OdGePoint2d& center, const OdGeVector2d& startDir, const OdGeVector2d& endDir,
                               const OdGeTol& tol, OdGePoint2d& middle, bool bZeroIfEqual, bool bClockwise,
                               bool bCheckRadius, int* pStatus)
{
  // The radius comes from the start direction; the end direction only supplies an angle, so
  // without bCheckRadius its length may differ.
  const double r1 = startDir.length();
  const OdGeX::ArcRangeOrder order =
    bClockwise ? OdGeX::kArcRangeOrderClockwise : OdGeX::kArcRangeOrderCounterClockwise;
  double sweep = 0.0;
  // The order matters: radiiFit rejects vectors without a usable direction before the angle
  // between them is taken, and it sets the status that middleSweep may overwrite.
  if (!radiiFit(r1, endDir.length(), tol, bCheckRadius, pStatus) ||
      !middleSweep(geGetAngleTo(startDir, endDir, OdGeX::kArcRangeTypeTwoPi, order), r1, tol, bZeroIfEqual, sweep,
                   pStatus))
    return false;
  // The angle was measured in the arc's sense, so the turn is negative for clockwise. From (1,0)
  // clockwise to (0,1) the sweep is 3pi/2, and turning by -3pi/4 gives the middle direction
  // (-0.707, -0.707).
  OdGeVector2d toMiddle = startDir;
  middle = center + toMiddle.rotateBy(bClockwise ? -sweep * 0.5 : sweep * 0.5);
  return true;
}

bool geCalculateArcMiddlePoint(const OdGePoint3d& center, const OdGeVector3d& startDir, const OdGeVector3d& endDir,
                               const OdGeVector3d& normal, const OdGeTol& tol, OdGePoint3d& middle,
                               bool bZeroIfEqual, bool bClockwise, bool bCheckRadius, int* pStatus)
{
  const double r1 = startDir.length();
  const OdGeX::ArcRangeOrder order =
    bClockwise ? OdGeX::kArcRangeOrderClockwise : OdGeX::kArcRangeOrderCounterClockwise;
  double sweep = 0.0;
  if (!radiiFit(r1, endDir.length(), tol, bCheckRadius, pStatus))
    return false;
  // Without a normal there is no axis to turn about; the status, already 0 from radiiFit, is set
  // to 1.
  if (!(normal.length() > 0.0))
  {
    setStatus(pStatus, 1);
    return false;
  }
  if (!middleSweep(geGetAngleTo(startDir, endDir, normal, OdGeX::kArcRangeTypeTwoPi, order), r1, tol, bZeroIfEqual,
                   sweep, pStatus))
    return false;
  OdGeVector3d toMiddle = startDir;
  middle = center + toMiddle.rotateBy(bClockwise ? -sweep * 0.5 : sweep * 0.5, normal);
  return true;
}

bool geCalculateArcCenterPoint(const OdGePoint2d& start, const OdGePoint2d& end, double bulge, const OdGeTol& tol,
                               OdGePoint2d& center, bool bBulgeIsAngle, int* pStatus)
{
  // With half chord 1, bulge 1 puts the centre on the chord, and bulge 2 gives -3/4, on the other
  // side, as an arc beyond a half circle needs. The division is possible because chordOf refuses a
  // zero bulge.
  Chord chord;
  if (!chordOf(start, end, bulge, bBulgeIsAngle, tol, chord, pStatus))
    return false;
  // The centre lies to the left of the chord for a counter-clockwise arc,
  // (1 - b^2) / (2 b) half chords from its midpoint.
  const double offset = chord.halfLength * (1.0 - chord.bulge * chord.bulge) / (2.0 * chord.bulge);
  center = chord.midpoint + OdGeVector2d(-chord.unit.y, chord.unit.x) * offset;
  return true;
}

bool geGetTangent(const OdGeLinearEnt2d& line, OdGeVector2d& tangent, bool bReverse)
{
  return unitTangent(line.direction(), bReverse, tangent);
}

bool geGetTangent(const OdGeLinearEnt3d& line, OdGeVector3d& tangent, bool bReverse)
{
  return unitTangent(line.direction(), bReverse, tangent);
}

bool geGetTangent(const OdGeCircArc2d& arc, const OdGePoint2d& point, OdGeVector2d& tangent, bool bReverse,
                  double tol, int* pStatus)
{
  // The point need not lie on the circle: the tangent belongs to the circle point in the same
  // direction from the centre.
  const OdGeVector2d radial = point - arc.center();
  if (!pointFitsArc(radial.length(), arc.radius(), tol, pStatus))
    return false;
  // A quarter turn counter-clockwise: the radius (1,0) gives (0,1), the way a counter-clockwise
  // arc moves there.
  const OdGeVector2d left(-radial.y, radial.x);
  return unitTangent(arc.isClockWise() ? -left : left, bReverse, tangent);
}

bool geGetTangent(const OdGeCircArc3d& arc, const OdGePoint3d& point, OdGeVector3d& tangent, bool bReverse,
                  double tol, int* pStatus)
{
  const OdGeVector3d radial = point - arc.center();
  const OdGeVector3d normal = arc.normal();
  // Dropping the part along the normal means that the distance to the circle is measured in the
  // arc's plane; a point's height above it does not count.
  const OdGeVector3d inPlane = radial - normal * radial.dotProduct(normal);
  if (!pointFitsArc(inPlane.length(), arc.radius(), tol, pStatus))
    return false;
  // No clockwise case is needed, since a 3D arc runs counter-clockwise about its own normal.
  return unitTangent(normal.crossProduct(inPlane), bReverse, tangent);
}

bool geExtractLineSegmentFromLinearObject(const OdGeLinearEnt2d& line, OdGeLineSeg2d& segment, bool bUnit,
                                          bool bReverse)
{
  return extractSegment(line, segment, bUnit, bReverse);
}

bool geExtractLineSegmentFromLinearObject(const OdGeLinearEnt3d& line, OdGeLineSeg3d& segment, bool bUnit,
                                          bool bReverse)
{
  return extractSegment(line, segment, bUnit, bReverse);
}
