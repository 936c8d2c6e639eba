#include "ostrel_modeler/OstrelCurveMeetings.h"

#include <algorithm>
#include <cmath>

#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbConicFrame.h"
#include "db/entities/DbCurveMath.h"
#include "db/entities/DbLine.h"
#include "ge/GeTol.h"

namespace
{
// The geometry library's tolerances, which callers may change for a while.
double pointTol()
{
  return OdGeContext::gTol.equalPoint();
}

double vectorTol()
{
  return OdGeContext::gTol.equalVector();
}

// Meetings closer than this part of the pair's size, or of their distance
// from the origin, are one.
constexpr double kMergeFraction = 1e-7;
constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 6.283185307179586;
// The samples of a curve's rough box.
constexpr int kBoxSamples = 65;

// A line or an arc twice over: as the geometry library holds it (segment
// p + t d over [0, 1], arc c + a cos t + b sin t over [s, e]) and as the
// entity measures its parameters (length along the line, angle in the
// arbitrary-axis frame of the normal).
struct Piece
{
  bool straight = true;
  OdGePoint3d p;
  OdGeVector3d d;
  // The entity's ends; for an arc, made with its frame when records are.
  OdGePoint3d start, end;
  double length = 0.0;
  OdGePoint3d c;
  OdGeVector3d n, ref, side, a, b;
  // The X axis of the normal's arbitrary-axis frame.
  OdGeVector3d axis;
  double r = 0.0, s = 0.0, e = 0.0;
  // The geometry's ends.
  OdGePoint3d first, last;
  OdDbConicFrame frame{OdGePoint3d(), OdGeVector3d(), OdGeVector3d()};
};

// As the arcs of the geometry library make their axes unit.
OdGeVector3d unitOf(const OdGeVector3d& v)
{
  return v.lengthSqrd() == 1.0 ? v : v.normal();
}

// OdGeVector3d::perpVector(), at once for the normals along Z that most
// drawings have: Y x (0, 0, z) is (z, 0, 0).
OdGeVector3d ocsXAxis(const OdGeVector3d& normal)
{
  if (normal.x == 0.0 && normal.y == 0.0 && normal.z != 0.0)
    return OdGeVector3d(normal.z > 0.0 ? 1.0 : -1.0, 0.0, 0.0);
  return normal.perpVector();
}

bool lineOf(const OdDbLine& line, Piece& piece)
{
  piece.start = line.startPoint();
  piece.end = line.endPoint();
  piece.p = piece.start;
  piece.d = piece.end - piece.start;
  piece.first = piece.p + piece.d * 0.0;
  piece.last = piece.p + piece.d * 1.0;
  piece.length = piece.start.distanceTo(piece.end);
  return piece.length > pointTol();
}

bool arcOf(const OdGePoint3d& center, const OdGeVector3d& normal, double radius, double s, double e, Piece& piece)
{
  if (!(radius > pointTol()))
    return false;
  piece.straight = false;
  piece.c = center;
  piece.n = unitOf(normal);
  piece.axis = ocsXAxis(normal);
  piece.ref = unitOf(piece.axis - piece.n * piece.axis.dotProduct(piece.n));
  piece.side = piece.n.crossProduct(piece.ref);
  piece.a = piece.ref * radius;
  piece.b = piece.side * radius;
  piece.r = radius;
  piece.s = s;
  piece.e = e;
  return true;
}

OdGePoint3d pointAt(const Piece& k, double t)
{
  return k.straight ? k.p + k.d * t : k.c + k.a * std::cos(t) + k.b * std::sin(t);
}

// What only the meetings need: the geometry's ends.
void addEnds(Piece& k)
{
  if (!k.straight)
  {
    k.first = pointAt(k, k.s);
    k.last = pointAt(k, k.e);
  }
}

// What only the records need: the entity's frame and ends.
void addEntityFrame(Piece& k)
{
  if (k.straight)
    return;
  k.frame = OdDbConicFrame(k.c, k.axis * k.r, k.n.crossProduct(k.axis) * k.r);
  k.start = k.frame.pointAt(k.s);
  k.end = k.frame.pointAt(k.e);
}

bool pieceOf(const OdDbCurve& curve, Piece& piece)
{
  const OdRxClass* kind = curve.isA();
  if (kind == OdDbLine::desc())
    return lineOf(static_cast<const OdDbLine&>(curve), piece);
  if (kind == OdDbArc::desc())
  {
    const OdDbArc& arc = static_cast<const OdDbArc&>(curve);
    double s = 0.0, e = 0.0;
    arc.getStartParam(s);
    arc.getEndParam(e);
    return arcOf(arc.center(), arc.normal(), arc.radius(), s, e, piece);
  }
  if (kind == OdDbCircle::desc())
  {
    const OdDbCircle& circle = static_cast<const OdDbCircle&>(curve);
    return arcOf(circle.center(), circle.normal(), circle.radius(), 0.0, kTwoPi, piece);
  }
  return false;
}

// The line lies in the arc's plane.
bool lineInPlane(const Piece& arc, const Piece& line)
{
  return std::fabs(arc.n.dotProduct(line.d)) <= vectorTol() * line.d.length() &&
         std::fabs(arc.n.dotProduct(line.p - arc.c)) <= pointTol();
}

// The same unit vector or its opposite, bit for bit.
bool alongOneAxis(const OdGeVector3d& u, const OdGeVector3d& v)
{
  return (u.x == v.x && u.y == v.y && u.z == v.z) || (u.x == -v.x && u.y == -v.y && u.z == -v.z);
}

bool inOnePlane(const Piece& one, const Piece& two)
{
  if (one.straight && two.straight)
    return true;
  if (one.straight || two.straight)
    return one.straight ? lineInPlane(two, one) : lineInPlane(one, two);
  const bool parallel = alongOneAxis(one.n, two.n) || one.n.isParallelTo(two.n);
  return parallel && std::fabs(one.n.dotProduct(two.c - one.c)) <= pointTol();
}

double footParam(const OdGePoint3d& base, const OdGeVector3d& direction, const OdGePoint3d& point)
{
  const double lengthSqrd = direction.lengthSqrd();
  return lengthSqrd > 0.0 ? (point - base).dotProduct(direction) / lengthSqrd : 0.0;
}

double segmentParam(const Piece& k, const OdGePoint3d& q)
{
  return std::min(1.0, std::max(0.0, footParam(k.p, k.d, q)));
}

// The angle of the point in the arc's sweep, or false outside it.
bool sweepAngle(const Piece& k, const OdGeVector3d& w, double& t)
{
  t = k.s + std::fmod(std::atan2(w.dotProduct(k.side), w.dotProduct(k.ref)) - k.s, kTwoPi);
  if (t < k.s)
    t += kTwoPi;
  return t <= k.e;
}

// The geometry's nearest point.
OdGePoint3d closestOn(const Piece& k, const OdGePoint3d& q)
{
  if (k.straight)
    return pointAt(k, segmentParam(k, q));
  double t = 0.0;
  if (sweepAngle(k, q - k.c, t))
    return pointAt(k, t);
  return k.first.distanceTo(q) <= k.last.distanceTo(q) ? k.first : k.last;
}

// Whether the direction from the centre lies in the sweep, by the sides of
// the end directions it lies on instead of its angle: the answers differ
// only within rounding of an end, where both ends of the test are as near.
bool withinSweep(const Piece& k, const OdGeVector3d& w)
{
  const double sweep = k.e - k.s;
  if (sweep >= kTwoPi)
    return true;
  const double fromStart = k.n.dotProduct((k.first - k.c).crossProduct(w));
  const double toEnd = k.n.dotProduct(w.crossProduct(k.last - k.c));
  if (sweep <= kPi)
    return fromStart >= 0.0 && toEnd >= 0.0;
  return fromStart >= 0.0 || toEnd >= 0.0;
}

// The distance of the nearest point, the arc's without its point: from
// the circle across the plane and along it.
double distanceTo(const Piece& k, const OdGePoint3d& q)
{
  if (k.straight)
    return closestOn(k, q).distanceTo(q);
  const OdGeVector3d w = q - k.c;
  if (!withinSweep(k, w))
    return std::min(k.first.distanceTo(q), k.last.distanceTo(q));
  const double along = std::hypot(w.dotProduct(k.ref), w.dotProduct(k.side)) - k.r, across = w.dotProduct(k.n);
  return std::sqrt(along * along + across * across);
}

// No point of a circle lies nearer than the gap to its radius.
bool isOn(const Piece& k, const OdGePoint3d& q)
{
  if (!k.straight && std::fabs(q.distanceTo(k.c) - k.r) > pointTol())
    return false;
  return distanceTo(k, q) <= pointTol();
}

// Up to two points of a closed form and four ends: no more can meet.
struct Found
{
  OdGePoint3d points[6];
  int count = 0;

  void add(const OdGePoint3d& point) { points[count++] = point; }
};

// The circle's points among the candidates, a tangency counted once.
int keepOnArc(const Piece& arc, OdGePoint3d pts[2], int n)
{
  if (n == 2 && pts[0].isEqualTo(pts[1]))
    n = 1;
  int kept = 0;
  for (int i = 0; i < n; ++i)
    if (isOn(arc, pts[i]))
      pts[kept++] = pts[i];
  return kept;
}

bool withinRange(const Piece& line, double t)
{
  const double slack = pointTol() / line.d.length();
  return t >= -slack && t <= 1.0 + slack;
}

// The carriers' closest points, when they meet within both segments.
int lineLine(const Piece& one, const Piece& two, OdGePoint3d pts[2])
{
  const OdGeVector3d u = one.d, v = two.d;
  if (u.isZeroLength() || v.isZeroLength() || u.isParallelTo(v))
    return 0;
  const OdGeVector3d w = one.p - two.p;
  const double a = u.lengthSqrd(), b = u.dotProduct(v), c = v.lengthSqrd(), d = u.dotProduct(w),
               e = v.dotProduct(w);
  const double den = a * c - b * b;
  const double s = (b * e - c * d) / den;
  const double t = (a * e - b * d) / den;
  const OdGePoint3d here = one.p + u * s;
  if (here.distanceTo(two.p + v * t) > pointTol() || !withinRange(one, s) || !withinRange(two, t))
    return 0;
  pts[0] = here;
  return 1;
}

// The circle against the carrier, in order along the line.
int arcLine(const Piece& arc, const Piece& line, OdGePoint3d pts[2])
{
  const OdGePoint3d foot = line.p + line.d * footParam(line.p, line.d, arc.c);
  const double h = foot.distanceTo(arc.c);
  int n = 0;
  if (h <= arc.r + pointTol())
  {
    const OdGeVector3d u = line.d.normal();
    const double half = h >= arc.r ? 0.0 : std::sqrt(arc.r * arc.r - h * h);
    const OdGePoint3d both[2] = {foot - u * half, foot + u * half};
    for (const OdGePoint3d& q : both)
      if (isOn(line, q))
        pts[n++] = q;
  }
  return keepOnArc(arc, pts, n);
}

// The radical line of the two circles.
int arcArc(const Piece& one, const Piece& two, OdGePoint3d pts[2])
{
  const OdGeVector3d c = two.c - one.c;
  const double d = c.length();
  int n = 0;
  const double tol = pointTol();
  if (d > tol && d <= one.r + two.r + tol && d >= std::fabs(one.r - two.r) - tol)
  {
    const double x = (d * d + one.r * one.r - two.r * two.r) / (2.0 * d);
    const double h2 = one.r * one.r - x * x;
    const double h = h2 > 0.0 ? std::sqrt(h2) : 0.0;
    const OdGeVector3d u = c / d;
    const OdGeVector3d v = one.n.crossProduct(u);
    const OdGePoint3d both[2] = {one.c + u * x + v * h, one.c + u * x - v * h};
    for (const OdGePoint3d& q : both)
      if (isOn(two, q))
        pts[n++] = q;
  }
  return keepOnArc(one, pts, n);
}

// The closed-form points, each put on the first curve.
void meetInClosedForm(const Piece& one, const Piece& two, Found& found)
{
  OdGePoint3d pts[2];
  int n = 0;
  if (one.straight && two.straight)
    n = lineLine(one, two, pts);
  else if (two.straight)
    n = arcLine(one, two, pts);
  else if (one.straight)
    n = arcLine(two, one, pts);
  else
    n = arcArc(one, two, pts);
  for (int i = 0; i < n; ++i)
    found.add(closestOn(one, pts[i]));
}

// The ends of from that lie on the other curve: the end itself from the
// first curve, its foot on the first curve from the second.
void addEndsOn(const Piece& from, const Piece& on, bool fromIsFirst, Found& found)
{
  for (const OdGePoint3d& end : {from.first, from.last})
    if (isOn(on, end))
      found.add(fromIsFirst ? end : closestOn(on, end));
}

struct Box
{
  OdGePoint3d lo{HUGE_VAL, HUGE_VAL, HUGE_VAL}, hi{-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};

  void add(const OdGePoint3d& q)
  {
    lo.set(std::min(lo.x, q.x), std::min(lo.y, q.y), std::min(lo.z, q.z));
    hi.set(std::max(hi.x, q.x), std::max(hi.y, q.y), std::max(hi.z, q.z));
  }
  // Grown by a tenth and a little, as the general meeting measures pairs.
  void addGrown(Box box)
  {
    const OdGeVector3d grow = (box.hi - box.lo) * 0.1 + OdGeVector3d(1e-9, 1e-9, 1e-9);
    add(box.lo - grow);
    add(box.hi + grow);
  }
};

// The box of equal parameter steps, as the general meeting takes it; a
// circle's whole box instead where only a bound is needed.
Box roughBox(const Piece& k, bool bound)
{
  Box box;
  if (k.straight)
  {
    box.add(k.first);
    box.add(k.last);
  }
  else if (bound)
  {
    box.add(k.c - OdGeVector3d(k.r, k.r, k.r));
    box.add(k.c + OdGeVector3d(k.r, k.r, k.r));
  }
  else
    for (int i = 0; i < kBoxSamples; ++i)
      box.add(pointAt(k, i + 1 == kBoxSamples ? k.e : k.s + (k.e - k.s) * i / (kBoxSamples - 1)));
  return box;
}

double mergeDistance(const Piece& one, const Piece& two, bool bound)
{
  Box both;
  both.addGrown(roughBox(one, bound));
  both.addGrown(roughBox(two, bound));
  return std::max(pointTol(), kMergeFraction * std::max(both.lo.distanceTo(both.hi), 1.0));
}

// Keeps the first of the points closer than the distance to a kept one.
void merge(Found& found, double distance)
{
  int kept = 0;
  for (int i = 0; i < found.count; ++i)
  {
    bool seen = false;
    for (int k = 0; k < kept && !seen; ++k)
      seen = found.points[k].distanceTo(found.points[i]) <= distance;
    if (!seen)
      found.points[kept++] = found.points[i];
  }
  found.count = kept;
}

bool anyCloser(const Found& found, double distance)
{
  for (int i = 1; i < found.count; ++i)
    for (int k = 0; k < i; ++k)
      if (found.points[k].distanceTo(found.points[i]) <= distance)
        return true;
  return false;
}

// The pair's merge, then the entity's merge by the distance from the origin.
void mergeAsEntities(const Piece& one, const Piece& two, Found& found)
{
  if (found.count < 2)
    return;
  if (anyCloser(found, mergeDistance(one, two, true)))
    merge(found, mergeDistance(one, two, false));
  double size = 1.0;
  for (int i = 0; i < found.count; ++i)
    size = std::max(size, found.points[i].asVector().length());
  merge(found, std::max(pointTol(), kMergeFraction * size));
}

// The entity's parameter of a point, as getParamAtPoint finds it. Its
// check that the point lies on the entity always passes here: every point
// lies within twice the point tolerance of both curves, and the check allows
// ten times it.
double entityParam(const Piece& k, const OdGePoint3d& q)
{
  if (k.straight)
    return OdDbCurveMath::lineNearest(k.start, (k.end - k.start) / k.length, q, OdGeVector3d(), 0.0, k.length);
  return OdDbCurveMath::angleInSweep(k.frame, q, k.s, k.e);
}

// 1 at the entity's start, 2 at its end, else 0.
OdInt32 endCode(const Piece& k, const OdGePoint3d& q)
{
  if (k.start.isEqualTo(q))
    return 1;
  if ((k.straight ? k.start + (k.end - k.start) * (k.length / k.length) : k.end).isEqualTo(q))
    return 2;
  return 0;
}

// The pieces lie too far apart for any point of one to come within the
// tolerance of the other: every meeting the general path finds needs one.
bool apart(const Piece& one, const Piece& two)
{
  const double slack = 2.0 * pointTol();
  if (one.straight && two.straight)
  {
    for (int i = 0; i < 3; ++i)
      if (std::max(one.first[i], one.last[i]) + slack < std::min(two.first[i], two.last[i]) ||
          std::max(two.first[i], two.last[i]) + slack < std::min(one.first[i], one.last[i]))
        return true;
    return false;
  }
  if (one.straight || two.straight)
  {
    const Piece& line = one.straight ? one : two;
    const Piece& arc = one.straight ? two : one;
    const double nearest = closestOn(line, arc.c).distanceTo(arc.c);
    const double farthest = std::max(line.first.distanceTo(arc.c), line.last.distanceTo(arc.c));
    return nearest > arc.r + slack || farthest < arc.r - slack;
  }
  const double d = one.c.distanceTo(two.c);
  return d > one.r + two.r + slack || d < std::fabs(one.r - two.r) - slack;
}
} // namespace

bool ostrelMeetPlanarCurves(const OdDbCurve& first, const OdDbCurve& second, std::vector<OdGePoint3d>& points,
                            std::vector<CWyCurveIntersection>& records)
{
  Piece one, two;
  if (!pieceOf(first, one) || !pieceOf(second, two) || !inOnePlane(one, two))
    return false;
  if (apart(one, two))
    return true;
  addEnds(one);
  addEnds(two);
  Found found;
  meetInClosedForm(one, two, found);
  addEndsOn(one, two, true, found);
  addEndsOn(two, one, false, found);
  mergeAsEntities(one, two, found);
  if (found.count > 0)
  {
    addEntityFrame(one);
    addEntityFrame(two);
  }
  for (int i = 0; i < found.count; ++i)
  {
    const OdGePoint3d& q = found.points[i];
    CWyCurveIntersection record;
    record.param1 = entityParam(one, q);
    record.param2 = entityParam(two, q);
    record.code1 = endCode(one, q);
    record.code2 = endCode(two, q);
    points.push_back(q);
    records.push_back(record);
  }
  return true;
}
