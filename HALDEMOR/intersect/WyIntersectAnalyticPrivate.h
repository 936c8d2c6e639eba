// Closed-form meetings of straight curves and circular arcs, with every
// degenerate case decided within the tolerance. Internal to the engine.
#pragma once
#include "ge/GeCircArc2d.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeLine2d.h"
#include "ge/GeLine3d.h"
#include "ge/GeLineSeg2d.h"
#include "ge/GeLineSeg3d.h"
#include "ge/GeRay2d.h"
#include "ge/GeRay3d.h"
#include "intersect/WyIntersectContract.h"
#include "intersect/WyIntersectLeafPrivate.h"

namespace WyIntersect
{
namespace Analytic
{
// A straight curve base + t dir over [lo, hi] (infinite for rays and lines).
template <class Point, class Vector>
struct Linear
{
  Point base;
  Vector dir;
  double lo;
  double hi;
};
typedef Linear<OdGePoint2d, OdGeVector2d> Linear2d;
typedef Linear<OdGePoint3d, OdGeVector3d> Linear3d;


// A circular arc c + r (cos t x + sin t y), t in [start, end]; x and y are
// unit and perpendicular, y a quarter turn on in the arc's own sense.
template <class Point, class Vector>
struct Arc
{
  Point center;
  Vector x;
  Vector y;
  double radius;
  double start;
  double end;
};
typedef Arc<OdGePoint2d, OdGeVector2d> Arc2d;
typedef Arc<OdGePoint3d, OdGeVector3d> Arc3d;


// The analytic form of each operand class (WyIntersectFormsPrivate.h).
template <class Curve>
struct Form;
template <>
struct Form<OdGeLineSeg2d>
{
  typedef Linear2d type;
};
template <>
struct Form<OdGeRay2d>
{
  typedef Linear2d type;
};
template <>
struct Form<OdGeLine2d>
{
  typedef Linear2d type;
};
template <>
struct Form<OdGeLineSeg3d>
{
  typedef Linear3d type;
};
template <>
struct Form<OdGeRay3d>
{
  typedef Linear3d type;
};
template <>
struct Form<OdGeLine3d>
{
  typedef Linear3d type;
};
template <>
struct Form<OdGeCircArc2d>
{
  typedef Arc2d type;
};
template <>
struct Form<OdGeCircArc3d>
{
  typedef Arc3d type;
};

Leaf::Meeting<OdGePoint2d> lineLine(const Linear2d& a, const Linear2d& b, const OdGeTol& tol);
Leaf::Meeting<OdGePoint3d> lineLine(const Linear3d& a, const Linear3d& b, const OdGeTol& tol);
Leaf::Meeting<OdGePoint2d> lineArc(const Linear2d& line, const Arc2d& arc, const OdGeTol& tol);
Leaf::Meeting<OdGePoint3d> lineArc(const Linear3d& line, const Arc3d& arc, const OdGeTol& tol);
Leaf::Meeting<OdGePoint2d> arcArc(const Arc2d& a, const Arc2d& b, const OdGeTol& tol);
// Circles in planes that cross are left to the SDK's own intersection of
// the two curves, which the caller passes along.
Leaf::Meeting<OdGePoint3d> arcArc(const Arc3d& a, const Arc3d& b, const OdGeCircArc3d& curveA,
                                  const OdGeCircArc3d& curveB, const OdGeTol& tol);
} // namespace Analytic
} // namespace WyIntersect
