// Exact areas along CGAL's circle-segment curves, the truth of the region
// and tiling tests that compare with CGAL.
#pragma once
#include <CGAL/enum.h>
#include <CGAL/number_utils.h>

#include <cmath>

namespace CgalAreas
{
// The integral of (x dy - y dx) / 2 along one x-monotone segment or arc of
// the circle-segment traits, from its source to its target, or back.
template <class XCurve>
double swept(const XCurve& curve, bool forward = true)
{
  const double sx = CGAL::to_double(curve.source().x()), sy = CGAL::to_double(curve.source().y());
  const double tx = CGAL::to_double(curve.target().x()), ty = CGAL::to_double(curve.target().y());
  double area = 0.5 * (sx * ty - tx * sy);
  if (!curve.is_linear())
  {
    constexpr double kTwoPi = 6.283185307179586;
    const auto& circle = curve.supporting_circle();
    const double cx = CGAL::to_double(circle.center().x()), cy = CGAL::to_double(circle.center().y());
    const double r2 = CGAL::to_double(circle.squared_radius());
    double sweep = std::atan2(ty - cy, tx - cx) - std::atan2(sy - cy, sx - cx);
    if (curve.orientation() == CGAL::COUNTERCLOCKWISE)
      sweep = sweep <= 0.0 ? sweep + kTwoPi : sweep;
    else
      sweep = sweep >= 0.0 ? sweep - kTwoPi : sweep;
    area = 0.5 * (cx * (ty - sy) - cy * (tx - sx) + r2 * sweep);
  }
  return forward ? area : -area;
}
} // namespace CgalAreas
