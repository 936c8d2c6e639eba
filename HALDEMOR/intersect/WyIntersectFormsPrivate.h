// The analytic forms of operands and of their working curves by mask,
// inline: they stand on the hot path of every analytic leaf. Internal to
// the engine.
#pragma once
#include <cmath>
#include <limits>

#include "curves/geometry/WyCurvesTolerance.h"
#include "intersect/WyIntersectAnalyticPrivate.h"
#include "intersect/WyIntersectWorkingPrivate.h"

namespace WyIntersect
{
namespace Analytic
{
namespace Forms
{
constexpr double kTwoPi = 6.283185307179586;
constexpr double kInf = std::numeric_limits<double>::infinity();
} // namespace Forms

inline Linear2d linear(const OdGeLineSeg2d& segment)
{
  return {segment.startPoint(), segment.endPoint() - segment.startPoint(), 0.0, 1.0};
}

inline Linear2d linear(const OdGeRay2d& ray)
{
  return {ray.pointOnLine(), ray.direction(), 0.0, Forms::kInf};
}

inline Linear2d linear(const OdGeLine2d& line)
{
  return {line.pointOnLine(), line.direction(), -Forms::kInf, Forms::kInf};
}

inline Linear3d linear(const OdGeLineSeg3d& segment)
{
  return {segment.startPoint(), segment.endPoint() - segment.startPoint(), 0.0, 1.0};
}

inline Linear3d linear(const OdGeRay3d& ray)
{
  return {ray.pointOnLine(), ray.direction(), 0.0, Forms::kInf};
}

inline Linear3d linear(const OdGeLine3d& line)
{
  return {line.pointOnLine(), line.direction(), -Forms::kInf, Forms::kInf};
}

inline Arc2d arc(const OdGeCircArc2d& arc)
{
  // The SDK's 2D arc measures its angles in its own sense, clockwise for a
  // clockwise arc.
  const OdGeVector2d x = arc.refVec();
  const OdGeVector2d left(-x.y, x.x);
  return {arc.center(), x, arc.isClockWise() ? -left : left, arc.radius(), arc.startAng(), arc.endAng()};
}

inline Arc3d arc(const OdGeCircArc3d& arc)
{
  return {arc.center(), arc.refVec(),   arc.normal().crossProduct(arc.refVec()),
          arc.radius(), arc.startAng(), arc.endAng()};
}

namespace Forms
{
// The SDK's zero-length test by the global tolerance (the length against
// the vector part), worked out here rather than through its calls. A square
// of more than twice the tolerance's square is clear of it without a root.
template <class Vector>
bool isZeroLength(const Vector& v)
{
  const double squared = v.lengthSqrd(), tol = OdGeContext::gTol.equalVector();
  return squared <= 2.0 * tol * tol && std::sqrt(squared) <= tol;
}

// A segment continues into the ray from its end back through its start, the
// ray from its start through its end, or the line through its start; not
// when it has no length by the global tolerance.
template <class Segment, class L>
bool segmentForm(const Segment& c, ExtendPoint e, L& form)
{
  const auto start = c.startPoint(), end = c.endPoint();
  const auto d = end - start;
  if (e == kExtendNone)
  {
    form = {start, d, 0.0, 1.0};
    return true;
  }
  if (e < kExtendNone || e > kExtendBoth || isZeroLength(d))
    return false;
  if (e == kExtendStart)
    form = {end, -d, 0.0, Forms::kInf};
  else
    form = {start, d, e == kExtendBoth ? -Forms::kInf : 0.0, Forms::kInf};
  return true;
}

// Only a ray's start can be extended.
template <class Ray, class L>
bool rayForm(const Ray& c, ExtendPoint e, L& form)
{
  if (e < kExtendNone || e > kExtendBoth)
    return false;
  form = linear(c);
  if (e == kExtendStart || e == kExtendBoth)
    form.lo = -Forms::kInf;
  return true;
}
} // namespace Forms

// The working curve that Working::working builds for the operand and its
// mask, in analytic form and without building it: the leaves meet these,
// and build the SDK's curves only for the parameters and boxes that the
// caller asks for. False where the extension fails. A 3D arc's full circle
// is still the SDK's own (its frame is set there).
inline bool formOf(const OdGeLineSeg2d& c, ExtendPoint e, Linear2d& form)
{
  return Forms::segmentForm(c, e, form);
}

inline bool formOf(const OdGeRay2d& c, ExtendPoint e, Linear2d& form)
{
  return Forms::rayForm(c, e, form);
}

inline bool formOf(const OdGeLine2d& c, ExtendPoint, Linear2d& form)
{
  form = linear(c);
  return true;
}

inline bool formOf(const OdGeLineSeg3d& c, ExtendPoint e, Linear3d& form)
{
  return Forms::segmentForm(c, e, form);
}

inline bool formOf(const OdGeRay3d& c, ExtendPoint e, Linear3d& form)
{
  return Forms::rayForm(c, e, form);
}

inline bool formOf(const OdGeLine3d& c, ExtendPoint, Linear3d& form)
{
  form = linear(c);
  return true;
}

// The full circle from the arc's start point: in the arc's sense from its
// start angle, or against it from the mirrored angle (as the extension
// walks it), the frame of the arc kept.
inline bool formOf(const OdGeCircArc2d& c, ExtendPoint e, Arc2d& form)
{
  form = arc(c);
  switch (e)
  {
  case kExtendNone:
    return true;
  case kExtendStart:
    form.start = Forms::kTwoPi -
                 WyCurvesHelper::NormalizeArcBound(form.start, OdGeX::ArcRangeType(1), OdGeX::ArcRangeOrder(1), 0.0);
    form.y = -form.y;
    break;
  case kExtendEnd:
  case kExtendBoth:
    break;
  default:
    return false;
  }
  form.end = form.start + Forms::kTwoPi;
  return true;
}

inline bool formOf(const OdGeCircArc3d& c, ExtendPoint e, Arc3d& form)
{
  return Working::working(c, e, [&](const OdGeCircArc3d& w) {
    form = arc(w);
    return true;
  });
}
} // namespace Analytic
} // namespace WyIntersect
