// CGAL's exact arrangement of segments, circles and arcs, the independent
// truth of the tiling tests: segments as x0 y0 x1 y1, circles as cx cy r,
// given as numbers both sides hold exactly (integers, binary fractions); the
// exact area of the face that holds a point.
#pragma once
#include <CGAL/Arr_circle_segment_traits_2.h>
#include <CGAL/Arr_walk_along_line_point_location.h>
#include <CGAL/Arrangement_2.h>
#include <CGAL/Exact_predicates_exact_constructions_kernel.h>

#include <cmath>
#include <vector>

#include "../CgalAreas.h"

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

// Circular arcs centred at cx cy of radius r, counter-clockwise from sx sy
// to tx ty; both ends lie on the circle exactly (Pythagorean offsets).
struct Arc
{
  double cx, cy, r, sx, sy, tx, ty;
};

inline void insertArcs(const std::vector<Arc>& arcs, Arrangement& arrangement)
{
  std::vector<Traits::Curve_2> curves;
  for (const Arc& a : arcs)
    curves.emplace_back(Kernel::Circle_2(Kernel::Point_2(a.cx, a.cy), Kernel::FT(a.r) * a.r, CGAL::COUNTERCLOCKWISE),
                        Traits::Point_2(Kernel::FT(a.sx), Kernel::FT(a.sy)),
                        Traits::Point_2(Kernel::FT(a.tx), Kernel::FT(a.ty)));
  CGAL::insert(arrangement, curves.begin(), curves.end());
}

// The integral of (x dy - y dx) / 2 along the halfedge, in its direction.
inline double swept(const Arrangement::Halfedge_const_handle& halfedge)
{
  return CgalAreas::swept(halfedge->curve(), halfedge->curve().source() == halfedge->source()->point());
}

inline double ccbArea(Arrangement::Ccb_halfedge_const_circulator first)
{
  double area = 0.0;
  Arrangement::Ccb_halfedge_const_circulator it = first;
  do
    area += swept(it);
  while (++it != first);
  return area;
}

// The area of the bounded face that holds the point, its holes taken out;
// 0 in the unbounded face or on a curve. Holes with an area counted too.
inline double faceAreaAt(const Arrangement& arrangement, double x, double y, int* pHoles = nullptr)
{
  const CGAL::Arr_walk_along_line_point_location<Arrangement> locator(arrangement);
  const auto located = locator.locate(Traits::Point_2(Kernel::FT(x), Kernel::FT(y)));
  const Arrangement::Face_const_handle* pFace = boost::get<Arrangement::Face_const_handle>(&located);
  if (!pFace || (*pFace)->is_unbounded())
    return 0.0;
  double area = ccbArea((*pFace)->outer_ccb());
  int holes = 0;
  for (auto hole = (*pFace)->inner_ccbs_begin(); hole != (*pFace)->inner_ccbs_end(); ++hole)
  {
    const double inner = ccbArea(*hole);
    area += inner;
    holes += std::fabs(inner) > 1e-12;
  }
  if (pHoles)
    *pHoles = holes;
  return area;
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
