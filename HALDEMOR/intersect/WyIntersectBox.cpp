#include "intersect/WyIntersectBox.h"

#include <cmath>

#include "curves/classify/WyCurvesConvert.h"
#include "curves/closest/WyCurvesExtend.h"
#include "curves/classify/WyCurvesPredicatesLinear.h"
#include "curves/closest/WyCurvesProject.h"
#include "curves/geometry/WyCurvesQueries.h"
#include "curves/geometry/WyCurvesSegments.h"
#include "curves/geometry/WyCurvesTolerance.h"
#include "db/entities/DbRay.h"
#include "db/entities/DbXline.h"
#include "ge/GeCircArc3d.h"
#include "intersect/WyIntersectCurves.h"
#include "intersect/WyIntersectWorkingPrivate.h"

namespace WyIntersect
{
namespace
{
// The faces of the box: 0 to 2 the planes x, y, z = minimum (outward
// normals -X, -Y, -Z), 3 to 5 the planes x, y, z = maximum (+X, +Y, +Z).
// For each face, the four faces next to it in the order they are tested.
const int cornerPlanesOrder[6][4] = {{1, 2, 4, 5}, {0, 2, 3, 5}, {0, 1, 3, 4},
                                     {4, 5, 1, 2}, {3, 5, 0, 2}, {3, 4, 0, 1}};

struct Box
{
  OdGePoint3d min;
  OdGePoint3d max;

  // Positive outside the face.
  double distance(const OdGePoint3d& p, int face) const
  {
    const int axis = face % 3;
    return face < 3 ? min[axis] - p[axis] : p[axis] - max[axis];
  }
  static double outward(const OdGeVector3d& v, int face) { return face < 3 ? -v[face % 3] : v[face % 3]; }
};

// Mode 2: each corner moves out along the diagonal by 7.5 % of its length.
bool grownBox(const OdGeExtents3d& extents, int mode, Box& box)
{
  box = {extents.minPoint(), extents.maxPoint()};
  if (mode != 2)
    return true;
  OdGeNormal3d n;
  if (!WyCurvesHelper::Normalize(box.min, box.max, n, OdGeTol(0.0, 0.0)))
    return false;
  const OdGeVector3d shift = n * (0.15 * 0.5 * WyCurvesHelper::GetExtentsLength(extents, false));
  box.min -= shift;
  box.max += shift;
  return true;
}

// The face planes lie across one axis each: the crossing is solved on that
// axis alone and lies on the plane exactly. Only a direction with no part
// across the face is parallel to it.
bool crossing(const OdGePoint3d& p, const OdGeVector3d& d, const Box& box, int face, OdGePoint3d& x)
{
  const int axis = face % 3;
  if (std::fabs(d[axis]) < 1e-300)
    return false;
  const double plane = face < 3 ? box.min[axis] : box.max[axis];
  x = p + d * ((plane - p[axis]) / d[axis]);
  x[axis] = plane;
  return true;
}

enum class Face
{
  kOn,
  kOff,
  kMissed
};

// Whether the crossing x lies on the face within t. Off an adjacent face,
// the probe point tells whether the line can still reach the box: on the
// inner side of the face, the distance from the adjacent face must fall.
Face testFace(const Box& box, int face, const OdGePoint3d& x, const OdGePoint3d& probe, double t)
{
  for (int j : cornerPlanesOrder[face])
  {
    const double s = box.distance(x, j);
    if (s <= t)
      continue;
    const double a = box.distance(probe, face), b = box.distance(probe, j);
    return (a > 0.0 && b <= s) || (a < 0.0 && b >= s) ? Face::kMissed : Face::kOff;
  }
  return Face::kOn;
}

// The scan over the faces in ascending order. An entry (the line crosses
// into the box) sets the chord's start, an exit its end; at an edge or a
// corner the faces that share it repeat the point with the same sense, and
// the scan goes on until both senses are found.
int clipLine(const OdGeExtents3d& extents, const OdGeLine3d& line, OdGeLineSeg3d& chord, const OdGeTol& tol, int mode)
{
  Box box;
  if (!grownBox(extents, mode, box))
    return -1;
  const OdGePoint3d p = line.pointOnLine();
  const OdGeVector3d d = line.direction().normal();
  const double t = tol.equalPoint();
  const double diagonal = (box.max - box.min).length();
  bool entry = false, exit = false;
  OdGePoint3d last;
  for (int face = 0; face < 6 && !(entry && exit); ++face)
  {
    OdGePoint3d x;
    if (!crossing(p, d, box, face, x))
    {
      if (box.distance(p, face) > t)
        break;
      continue;
    }
    const OdGePoint3d probe = p.isEqualTo(x, tol) ? p - d * diagonal : p;
    const Face found = testFace(box, face, x, probe, t);
    if (found == Face::kMissed)
      break;
    if (found == Face::kOff)
      continue;
    const double sense = Box::outward(d, face);
    if (sense < 0.0)
    {
      chord.set(x, chord.endPoint());
      entry = true;
    }
    else if (sense > 0.0)
    {
      chord.set(chord.startPoint(), x);
      exit = true;
    }
    last = x;
  }
  if (!entry && !exit)
    return 0;
  if (!(entry && exit))
    chord.set(last, last);
  if (line.isOn(chord.startPoint(), tol))
    return 1;
  return entry && exit && line.isOn(chord.endPoint(), tol) ? 1 : 0;
}

OdGePoint3d lifted(const OdGePoint2d& p)
{
  return OdGePoint3d(p.x, p.y, 0.0);
}

OdGeExtents3d lifted(const OdGeExtents2d& box)
{
  return OdGeExtents3d(lifted(box.minPoint()), lifted(box.maxPoint()));
}

OdGePoint2d flat(const OdGePoint3d& p)
{
  return OdGePoint2d(p.x, p.y);
}

// A degenerate segment is classified by its midpoint against the box and
// the band of width t around its boundary.
template <class Point, class Extents>
int midpointBand(const Point& m, const Extents& box, double t)
{
  bool inside = true;
  for (unsigned axis = 0; axis < sizeof(Point) / sizeof(double); ++axis)
  {
    const double lo = box.minPoint()[axis], hi = box.maxPoint()[axis];
    if (m[axis] < lo - t || m[axis] > hi + t)
      return 0;
    inside = inside && m[axis] > lo + t && m[axis] < hi - t;
  }
  return inside ? 2 : 1;
}

// In the plane the box holds a point without tolerance; in space with the
// SDK's global one.
bool holds(const OdGeExtents2d& box, const OdGePoint2d& p)
{
  return box.minPoint().x <= p.x && p.x <= box.maxPoint().x && box.minPoint().y <= p.y && p.y <= box.maxPoint().y;
}

bool holds(const OdGeExtents3d& box, const OdGePoint3d& p)
{
  return box.contains(p, OdGeContext::gTol);
}

template <class Segment, class Line, class Extents>
int clipSegment(const Extents& box, const Segment& segment, Segment& out, const OdGeTol& tol, int mode)
{
  if (WyCurvesHelper::IsGeObjectDegenerated(segment, tol))
  {
    out = segment;
    decltype(segment.startPoint()) m;
    WyCurvesHelper::CalculatePointOnLine(segment.startPoint(), segment.endPoint(), m, 1, 2);
    return midpointBand(m, box, tol.equalPoint());
  }
  Line line;
  if (!WyCurvesHelper::ExtendGeObject(segment, line, nullptr, nullptr, true))
    return -1;
  Segment chord;
  const int result = intersectExtentsLine(box, line, chord, tol, mode);
  if (result <= 0)
    return result;
  if (segment.isOn(chord.startPoint(), tol) || segment.isOn(chord.endPoint(), tol))
    return 1;
  return holds(box, segment.startPoint()) ? 2 : 0;
}

// The ray reaches the box unless it starts beyond the exit point. The
// offset is measured along the direction, which the chord shares: the
// segment's own parameter query would clamp a point past its end.
template <class Ray, class Line, class Segment, class Extents>
int clipRay(const Extents& box, const Ray& ray, Segment& chord, const OdGeTol& tol, int mode)
{
  Line line;
  WyCurvesHelper::ExtendGeObject(ray, line, nullptr, true);
  const int result = intersectExtentsLine(box, line, chord, tol, mode);
  if (result <= 0)
    return result;
  return (chord.endPoint() - ray.pointOnLine()).dotProduct(ray.direction()) >= 0.0 ? 1 : 0;
}

// The plane forms: the entity projected along the normal against the
// circle of the box's circumscribed sphere about the projected centre.
// An entity the projection collapses to a point (seen end-on) is a failure
// of the projection, -1.
int nearBox(const OdGeExtents3d& box, const OdGeLinearEnt3d& curve, const OdGePlane& plane, const OdGeTol& tol,
            int mode, bool isSegment)
{
  if (mode != 0)
    return -1;
  const OdGeVector3d n = plane.normal();
  const OdGePoint3d centre = box.minPoint() + (box.maxPoint() - box.minPoint()) * 0.5;
  const double radius = WyCurvesHelper::GetExtentsLength(box, false) * 0.5;
  const OdGePoint3d projectedCentre = centre.project(plane, -n);
  OdSharedPtr<OdGeCurve3d> image;
  int code = -1;
  if (!WyCurvesHelper::ProjectGeObject(curve, plane, -n, image, tol, code) || code == 3)
    return -1;
  const OdGeLinearEnt3d& projected = static_cast<const OdGeLinearEnt3d&>(*image.get());
  if (radius == 0.0)
    return projected.isOn(projectedCentre, tol) ? 1 : 0;
  int count = 0;
  OdGePoint3dArray points;
  if (intersectLineArc(projected, OdGeCircArc3d(projectedCentre, n, radius), kExtendNone, kExtendNone, &count, &points,
                       nullptr, nullptr, nullptr, tol, false, true, true) &&
      count > 0)
    return 1;
  if (!isSegment)
    return 0;
  const OdGePoint3d start = static_cast<const OdGeLineSeg3d&>(projected).startPoint();
  return start.distanceTo(projectedCentre) < radius ? 2 : 0;
}
} // namespace

int intersectExtentsLine(const OdGeExtents3d& box, const OdGeLine3d& line, OdGeLineSeg3d& chord, const OdGeTol& tol,
                         int mode)
{
  return clipLine(box, line, chord, tol, mode);
}

int intersectExtentsLine(const OdGeExtents2d& box, const OdGeLine2d& line, OdGeLineSeg2d& chord, const OdGeTol& tol,
                         int mode)
{
  const OdGeVector2d d = line.direction();
  OdGeLineSeg3d chord3d;
  const int result =
    clipLine(lifted(box), OdGeLine3d(lifted(line.pointOnLine()), OdGeVector3d(d.x, d.y, 0.0)), chord3d, tol, mode);
  if (result > 0)
    chord.set(flat(chord3d.startPoint()), flat(chord3d.endPoint()));
  return result;
}

int intersectExtentsLine(const OdGeExtents3d& box, const OdGeLineSeg3d& segment, OdGeLineSeg3d& out, const OdGeTol& tol,
                         int mode)
{
  return clipSegment<OdGeLineSeg3d, OdGeLine3d>(box, segment, out, tol, mode);
}

int intersectExtentsLine(const OdGeExtents2d& box, const OdGeLineSeg2d& segment, OdGeLineSeg2d& out, const OdGeTol& tol,
                         int mode)
{
  return clipSegment<OdGeLineSeg2d, OdGeLine2d>(box, segment, out, tol, mode);
}

int intersectExtentsLine(const OdGeExtents3d& box, const OdGeRay3d& ray, OdGeLineSeg3d& chord, const OdGeTol& tol,
                         int mode)
{
  return clipRay<OdGeRay3d, OdGeLine3d>(box, ray, chord, tol, mode);
}

int intersectExtentsLine(const OdGeExtents2d& box, const OdGeRay2d& ray, OdGeLineSeg2d& chord, const OdGeTol& tol,
                         int mode)
{
  return clipRay<OdGeRay2d, OdGeLine2d>(box, ray, chord, tol, mode);
}

int intersectExtentsLine(const OdGeExtents3d& box, const OdGeLinearEnt3d& curve, OdGeLineSeg3d& out, const OdGeTol& tol,
                         int mode)
{
  return Working::asLinearOr(
    curve, [&](const auto& c) { return intersectExtentsLine(box, c, out, tol, mode); }, -1);
}

int intersectExtentsLine(const OdGeExtents2d& box, const OdGeLinearEnt2d& curve, OdGeLineSeg2d& out, const OdGeTol& tol,
                         int mode)
{
  return Working::asLinearOr(
    curve, [&](const auto& c) { return intersectExtentsLine(box, c, out, tol, mode); }, -1);
}

int intersectExtentsLine(const OdGeExtents3d& box, const OdGeLineSeg3d& segment, const OdGePlane& plane,
                         OdGeLineSeg3d* /*pOut*/, const OdGeTol& tol, int mode)
{
  return nearBox(box, segment, plane, tol, mode, true);
}

int intersectExtentsLine(const OdGeExtents3d& box, const OdGeLine3d& line, const OdGePlane& plane,
                         OdGeLineSeg3d* /*pOut*/, const OdGeTol& tol, int mode)
{
  return nearBox(box, line, plane, tol, mode, false);
}

int intersectExtentsLine(const OdGeExtents3d& box, const OdGeRay3d& ray, const OdGePlane& plane,
                         OdGeLineSeg3d* /*pOut*/, const OdGeTol& tol, int mode)
{
  return nearBox(box, ray, plane, tol, mode, false);
}

int intersectExtentsLine(const OdGeExtents3d& box, const OdGeLinearEnt3d& curve, const OdGePlane& plane,
                         OdGeLineSeg3d* pOut, const OdGeTol& tol, int mode)
{
  return Working::asLinearOr(
    curve, [&](const auto& c) { return intersectExtentsLine(box, c, plane, pOut, tol, mode); }, -1);
}

int intersectExtentsLine(const OdDbXline* pXline, const OdGeExtents3d& box, OdDbLine* /*pOut*/, const OdGeTol& tol,
                         int mode)
{
  OdGeLine3d line;
  OdGeLineSeg3d chord;
  return pXline && WyCurvesHelper::ConvertToGeObject(pXline, line) ? intersectExtentsLine(box, line, chord, tol, mode)
                                                                   : -1;
}

int intersectExtentsLine(const OdDbRay* pRay, const OdGeExtents3d& box, OdDbLine* /*pOut*/, const OdGeTol& tol,
                         int mode)
{
  OdGeRay3d ray;
  OdGeLineSeg3d chord;
  return pRay && WyCurvesHelper::ConvertToGeObject(pRay, ray) ? intersectExtentsLine(box, ray, chord, tol, mode) : -1;
}

int intersectExtentsLine(const OdDbXline* pXline, const OdGeExtents3d& box, const OdGePlane& plane, OdDbLine* /*pOut*/,
                         const OdGeTol& tol, int mode)
{
  OdGeLine3d line;
  return pXline && WyCurvesHelper::ConvertToGeObject(pXline, line)
           ? intersectExtentsLine(box, line, plane, nullptr, tol, mode)
           : -1;
}

int intersectExtentsLine(const OdDbRay* pRay, const OdGeExtents3d& box, const OdGePlane& plane, OdDbLine* /*pOut*/,
                         const OdGeTol& tol, int mode)
{
  OdGeRay3d ray;
  return pRay && WyCurvesHelper::ConvertToGeObject(pRay, ray)
           ? intersectExtentsLine(box, ray, plane, nullptr, tol, mode)
           : -1;
}
} // namespace WyIntersect
