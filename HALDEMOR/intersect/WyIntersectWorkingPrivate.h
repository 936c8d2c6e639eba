// The working curve of an operand by its extension mask, and linear
// entities as their own classes: what every leaf and point test of the
// engine builds before it meets anything. Internal to the engine.
#pragma once
#include "curves/closest/WyCurvesExtend.h"
#include "intersect/WyIntersectContract.h"

namespace WyIntersect
{
namespace Working
{
template <class Segment>
struct Kinds;
template <>
struct Kinds<OdGeLineSeg2d>
{
  typedef OdGeRay2d Ray;
  typedef OdGeLine2d Line;
};
template <>
struct Kinds<OdGeLineSeg3d>
{
  typedef OdGeRay3d Ray;
  typedef OdGeLine3d Line;
};
template <>
struct Kinds<OdGeRay2d>
{
  typedef OdGeLine2d Line;
};
template <>
struct Kinds<OdGeRay3d>
{
  typedef OdGeLine3d Line;
};

// The working curve of each operand by its mask, handed to f; false when
// the mask is out of range or the extension cannot be built.
template <class Segment, class F>
bool segmentWorking(const Segment& c, ExtendPoint e, F&& f)
{
  typename Kinds<Segment>::Ray ray;
  typename Kinds<Segment>::Line line;
  switch (e)
  {
  case kExtendNone:
    return f(c);
  case kExtendStart:
    return WyCurvesHelper::ExtendGeObject(c, ray, nullptr, false) && f(ray);
  case kExtendEnd:
    return WyCurvesHelper::ExtendGeObject(c, ray, nullptr, true) && f(ray);
  case kExtendBoth:
    return WyCurvesHelper::ExtendGeObject(c, line, nullptr, nullptr, true) && f(line);
  default:
    return false;
  }
}

template <class F>
bool working(const OdGeLineSeg2d& c, ExtendPoint e, F&& f)
{
  return segmentWorking(c, e, f);
}

template <class F>
bool working(const OdGeLineSeg3d& c, ExtendPoint e, F&& f)
{
  return segmentWorking(c, e, f);
}

// A ray's end is unbounded already: only its start can be extended.
template <class Ray, class F>
bool rayWorking(const Ray& c, ExtendPoint e, F&& f)
{
  typename Kinds<Ray>::Line line;
  switch (e)
  {
  case kExtendNone:
  case kExtendEnd:
    return f(c);
  case kExtendStart:
  case kExtendBoth:
    return WyCurvesHelper::ExtendGeObject(c, line, nullptr, true) && f(line);
  default:
    return false;
  }
}

template <class F>
bool working(const OdGeRay2d& c, ExtendPoint e, F&& f)
{
  return rayWorking(c, e, f);
}

template <class F>
bool working(const OdGeRay3d& c, ExtendPoint e, F&& f)
{
  return rayWorking(c, e, f);
}

// An infinite line cannot be extended; its mask is not looked at.
template <class F>
bool working(const OdGeLine2d& c, ExtendPoint, F&& f)
{
  return f(c);
}

template <class F>
bool working(const OdGeLine3d& c, ExtendPoint, F&& f)
{
  return f(c);
}

// Circular and elliptic arcs become their full curve, against the arc's
// sense for the start and in it for the end or both.
template <class Arc, class F>
bool arcWorking(const Arc& c, ExtendPoint e, F&& f)
{
  Arc full;
  switch (e)
  {
  case kExtendNone:
    return f(c);
  case kExtendStart:
    return WyCurvesHelper::ExtendGeObject(c, full, nullptr, false) && f(full);
  case kExtendEnd:
  case kExtendBoth:
    return WyCurvesHelper::ExtendGeObject(c, full, nullptr, true) && f(full);
  default:
    return false;
  }
}

template <class F>
bool working(const OdGeCircArc2d& c, ExtendPoint e, F&& f)
{
  return arcWorking(c, e, f);
}

template <class F>
bool working(const OdGeCircArc3d& c, ExtendPoint e, F&& f)
{
  return arcWorking(c, e, f);
}

template <class F>
bool working(const OdGeEllipArc2d& c, ExtendPoint e, F&& f)
{
  return arcWorking(c, e, f);
}

template <class F>
bool working(const OdGeEllipArc3d& c, ExtendPoint e, F&& f)
{
  return arcWorking(c, e, f);
}

// The linear entity as its own class, handed to f; otherwise for another
// type. A plain linear entity counts as a line.
template <class Line, class Segment, class Ray, class Linear, class F, class R>
R asLinearOr(const Linear& c, F&& f, R otherwise)
{
  switch (c.type())
  {
  case OdGe::kLine2d:
  case OdGe::kLine3d:
  case OdGe::kLinearEnt2d:
  case OdGe::kLinearEnt3d:
    return f(Line(c.pointOnLine(), c.direction()));
  case OdGe::kLineSeg2d:
  case OdGe::kLineSeg3d:
    return f(static_cast<const Segment&>(c));
  case OdGe::kRay2d:
  case OdGe::kRay3d:
    return f(static_cast<const Ray&>(c));
  default:
    return otherwise;
  }
}

template <class F, class R>
R asLinearOr(const OdGeLinearEnt2d& c, F&& f, R otherwise)
{
  return asLinearOr<OdGeLine2d, OdGeLineSeg2d, OdGeRay2d>(c, f, otherwise);
}

template <class F, class R>
R asLinearOr(const OdGeLinearEnt3d& c, F&& f, R otherwise)
{
  return asLinearOr<OdGeLine3d, OdGeLineSeg3d, OdGeRay3d>(c, f, otherwise);
}

// False for another type.
template <class Linear, class F>
bool asLinear(const Linear& c, F&& f)
{
  return asLinearOr(c, f, false);
}
} // namespace Working
} // namespace WyIntersect
