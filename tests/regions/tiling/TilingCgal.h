// CGAL's exact arrangement of segments and circles, the independent truth
// of the tiling tests: segments as x0 y0 x1 y1, circles as cx cy r, given
// as numbers both sides hold exactly (integers, binary fractions).
#pragma once
#include <CGAL/Arr_circle_segment_traits_2.h>
#include <CGAL/Arrangement_2.h>
#include <CGAL/Exact_predicates_exact_constructions_kernel.h>

#include <vector>

namespace TilingCgal
{
typedef CGAL::Exact_predicates_exact_constructions_kernel Kernel;
typedef CGAL::Arr_circle_segment_traits_2<Kernel> Traits;
typedef CGAL::Arrangement_2<Traits> Arrangement;

// Inserts the segments and circles into the empty arrangement.
template <class Segments, class Circles>
void arrange(const Segments& segments, const Circles& circles, Arrangement& arrangement)
{
  std::vector<Traits::Curve_2> curves;
  for (const auto& s : segments)
    curves.emplace_back(Kernel::Segment_2(Kernel::Point_2(s[0], s[1]), Kernel::Point_2(s[2], s[3])));
  for (const auto& c : circles)
    curves.emplace_back(Kernel::Circle_2(Kernel::Point_2(c[0], c[1]), Kernel::FT(c[2]) * c[2]));
  CGAL::insert(arrangement, curves.begin(), curves.end());
}

// The faces of the arrangement less the unbounded one.
template <class Segments, class Circles>
long boundedFaces(const Segments& segments, const Circles& circles)
{
  Arrangement arrangement;
  arrange(segments, circles, arrangement);
  return long(arrangement.number_of_faces()) - 1;
}
} // namespace TilingCgal
