// The segment test against CGAL's exact arithmetic on random pairs away from
// the tolerances: the plan span of the segment's line over the triangle, and
// the part of it where the triangle's plane lies nearer to the eye.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include <CGAL/Exact_predicates_exact_constructions_kernel.h>
#include <CGAL/intersections.h>

#include "hlr/WyHLRProcessor.h"

namespace
{
typedef CGAL::Exact_predicates_exact_constructions_kernel K;
typedef K::FT FT;

// What the exact computation says of one pair. The other fields count only when usable is true,
// and the bounds only when empty is false.
struct Exact
{
  bool usable = false;
  double low = 0.0;
  double high = 0.0;
  bool empty = true;
};

// The hidden interval along the segment's parameter, clipped to [0, 1].
Exact exactHidden(const OdGePoint3d& p, const OdGePoint3d& q, const OdGePoint3d (&t)[3])
{
  Exact out;
  const K::Point_2 p2(p.x, p.y), q2(q.x, q.y);
  const K::Triangle_2 triangle(K::Point_2(t[0].x, t[0].y), K::Point_2(t[1].x, t[1].y), K::Point_2(t[2].x, t[2].y));
  // Each early return leaves usable false, which makes the test skip the pair.
  if (triangle.is_degenerate() || p2 == q2)
    return out;
  const K::Plane_3 plane(K::Point_3(t[0].x, t[0].y, t[0].z), K::Point_3(t[1].x, t[1].y, t[1].z),
                         K::Point_3(t[2].x, t[2].y, t[2].z));
  // A plane that is vertical in z has no single depth at a plan point, and nearer divides by c.
  if (plane.c() == 0)
    return out;
  const auto span = CGAL::intersection(K::Line_2(p2, q2), triangle);
  // The intersection may also be nothing or a single point, as when the line just touches a
  // corner; only a segment gives a span to compare.
  const K::Segment_2* pSpan = span ? boost::get<K::Segment_2>(&*span) : nullptr;
  if (!pSpan)
    return out;
  const K::Vector_2 d = q2 - p2;
  // Projects x on the segment's direction: 0 at p, 1 at q, and beyond these for points past the
  // ends, since the span is cut from the whole line.
  const auto param = [&](const K::Point_2& x) { return ((x - p2) * d) / (d * d); };
  // Triangle depth minus segment depth at a plan point of the line.
  const auto nearer = [&](const K::Point_2& x) {
    const FT u = param(x);
    const FT zs = FT(p.z) + u * (FT(q.z) - FT(p.z));
    const FT zt = -(plane.a() * x.x() + plane.b() * x.y() + plane.d()) / plane.c();
    return zt - zs;
  };
  FT u0 = param(pSpan->source()), u1 = param(pSpan->target());
  FT f0 = nearer(pSpan->source()), f1 = nearer(pSpan->target());
  // The span may run against the segment; the depth differences have to be swapped together with
  // their parameters.
  if (u1 < u0)
  {
    std::swap(u0, u1);
    std::swap(f0, f1);
  }
  // Drops pairs with a very short span, or with the plane almost touching the line at an end of
  // it, where tolerances could decide the answer.
  const double margin = 1e-6;
  if (CGAL::to_double(u1 - u0) < margin || CGAL::abs(CGAL::to_double(f0)) < margin ||
      CGAL::abs(CGAL::to_double(f1)) < margin)
    return out;
  FT low = u0, high = u1;
  // A positive difference means hidden. It is linear along the span, so with u0 = 0, u1 = 2, f0 =
  // 1 and f1 = -3 the crossing is at 2 * 1 / 4 = 0.5, and that becomes high. With no positive end,
  // high is put below low to mark the interval empty.
  if (f0 <= 0 && f1 <= 0)
    high = low - 1;
  else if (f0 > 0 && f1 < 0)
    high = u0 + (u1 - u0) * f0 / (f0 - f1);
  else if (f0 < 0 && f1 > 0)
    low = u0 + (u1 - u0) * f0 / (f0 - f1);
  out.low = std::max(0.0, CGAL::to_double(low));
  out.high = std::min(1.0, CGAL::to_double(high));
  // Also catches spans off the segment: 1.2 to 1.5 clips to low 1.2 and high 1.0.
  out.empty = out.high - out.low < margin;
  const auto nearEnd = [&](double x) { return std::abs(x) < margin || std::abs(x - 1.0) < margin; };
  // A bound close to 0 or 1 could tip the result code either way, so such a pair is used only if
  // the clipped interval is empty or covers the whole segment.
  out.usable = out.empty || (!nearEnd(CGAL::to_double(low)) && !nearEnd(CGAL::to_double(high))) ||
               (out.low == 0.0 && out.high == 1.0);
  return out;
}

TEST(WyHLRVisibility, SegmentTestAgreesWithExactArithmetic)
{
  std::vector<WyHLR::ParentEntity*> entities;
  const int options = 0;
  const WyHLR::Processor processor(entities, nullptr, options);
  // The fixed seed lets a failing trial number be reproduced with the same standard library.
  std::mt19937 random(151229);
  std::uniform_real_distribution<double> coordinate(0.0, 10.0);
  std::uniform_real_distribution<double> depth(-3.0, 3.0);
  int compared = 0;
  int hiddenSome = 0;
  for (int trial = 0; trial < 20000; ++trial)
  {
    OdGePoint3d t[3];
    for (OdGePoint3d& v : t)
      v.set(coordinate(random), coordinate(random), depth(random));
    const OdGePoint3d p(coordinate(random), coordinate(random), depth(random));
    const OdGePoint3d q(coordinate(random), coordinate(random), depth(random));
    const Exact exact = exactHidden(p, q, t);
    if (!exact.usable)
      continue;
    WyHLR::Triangle triangle;
    triangle.set(&t[0], &t[1], &t[2]);
    WyHLR::Interval hidden{0, 0};
    const int result = processor.checkSegmentVisiblity(p, q - p, triangle, hidden, nullptr);
    ++compared;
    if (exact.empty)
    {
      EXPECT_EQ(result, 2) << "trial " << trial;
      continue;
    }
    ++hiddenSome;
    if (exact.low == 0.0 && exact.high == 1.0)
    {
      EXPECT_EQ(result, 0) << "trial " << trial;
      continue;
    }
    ASSERT_EQ(result, 1) << "trial " << trial;
    // The processor's bounds are not clipped to the segment, so -0.5 has to count as 0 before it
    // is compared.
    EXPECT_NEAR(std::max(0.0, hidden.low), exact.low, 1e-9) << "trial " << trial;
    EXPECT_NEAR(std::min(1.0, hidden.high), exact.high, 1e-9) << "trial " << trial;
  }
  // Without these floors the test would pass even if nearly every pair were skipped as unusable.
  EXPECT_GT(compared, 5000);
  EXPECT_GT(hiddenSome, 1000);
}
} // namespace
