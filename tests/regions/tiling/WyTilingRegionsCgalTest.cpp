// The faces of the plane tiling of circles and segments against CGAL's
// exact arrangement of the same curves: the faces of the regions are the
// bounded faces of the arrangement (a face with holes stays one face).
#include <gtest/gtest.h>

#include <CGAL/Arr_circle_segment_traits_2.h>
#include <CGAL/Arrangement_2.h>
#include <CGAL/Exact_predicates_exact_constructions_kernel.h>

#include <array>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "regions/RegionShapes.h"
#include "regions/tiling/TilingGraph.h"
#include "regions/tiling/WyTilingRegions.h"
#include "support/DbCurveBuilders.h"

namespace
{
typedef CGAL::Exact_predicates_exact_constructions_kernel Kernel;
typedef CGAL::Arr_circle_segment_traits_2<Kernel> Traits;
typedef CGAL::Arrangement_2<Traits> Arrangement;

struct Drawing
{
  // Segments x0 y0 x1 y1 and circles cx cy r; binary fractions, exact in
  // both.
  std::vector<std::array<double, 4>> segments;
  std::vector<std::array<double, 3>> circles;
};

long boundedFacesOf(const Drawing& d)
{
  std::vector<Traits::Curve_2> curves;
  for (const auto& s : d.segments)
    curves.emplace_back(Kernel::Segment_2(Kernel::Point_2(s[0], s[1]), Kernel::Point_2(s[2], s[3])));
  for (const auto& c : d.circles)
    curves.emplace_back(Kernel::Circle_2(Kernel::Point_2(c[0], c[1]), c[2] * c[2]));
  Arrangement arrangement;
  CGAL::insert(arrangement, curves.begin(), curves.end());
  return long(arrangement.number_of_faces()) - 1;
}

Drawing randomDrawing(unsigned int seed)
{
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> at(0, 20), radius(2, 6);
  Drawing d;
  for (int i = 0; i < 6; ++i)
    d.segments.push_back({double(at(random)), double(at(random)), double(at(random)), double(at(random))});
  // Centres off the grid keep the circles' start points and tangencies
  // off the segments; each circle is crossed by a line through its centre,
  // so that none stands alone.
  std::uniform_int_distribution<int> slope(-3, 3);
  for (int i = 0; i < 4; ++i)
  {
    const double x = at(random) + 0.25, y = at(random) + 0.375, rise = slope(random);
    d.circles.push_back({x, y, double(radius(random))});
    d.segments.push_back({x - 7, y - rise, x + 7, y + rise});
  }
  return d;
}

class TilingRegionsAgainstCgal : public TilingGraph
{
protected:
  long facesOf(const Drawing& d, int& result)
  {
    OdRxObjectPtrArray curves;
    for (const auto& s : d.segments)
      curves.append(DbTest::line(OdGePoint3d(s[0], s[1], 0), OdGePoint3d(s[2], s[3], 0)));
    for (const auto& c : d.circles)
      curves.append(DbTest::circle(OdGePoint3d(c[0], c[1], 0), c[2]));
    std::vector<WyRegion> records;
    CWyTiling tiling;
    result = WyTiling::createPlaneTiling(OdGeExtents3d(), records, curves, OdGeVector3d::kZAxis, tiling);
    long faces = 0;
    for (const OdDbRegionPtr& region : tiling.m_regions)
      faces += RegionShapes::loopsOf(region).faces;
    return faces;
  }
};

TEST_F(TilingRegionsAgainstCgal, FacesOfCirclesAndSegments)
{
  const struct
  {
    std::string name;
    Drawing drawing;
  } cases[] = {
    {"a circle and its diameter", {{{-10, 0, 10, 0}}, {{0, 0, 5}}}},
    {"two crossing circles and a chord through both", {{{-8, 1, 12, 1}}, {{0, 0, 5}, {6, 0, 5}}}},
    {"three circles of a Venn diagram", {{}, {{0, 0, 5}, {6, 0, 5}, {3, 5, 5}}}},
    {"a circle round a crossed square",
     {{{-3, -3, 3, -3}, {3, -3, 3, 3}, {3, 3, -3, 3}, {-3, 3, -3, -3}, {-3, -3, 3, 3}}, {{0, 0, 4}}}},
    {"a circle touching a line in a square",
     {{{-5, -5, 5, -5}, {5, -5, 5, 5}, {5, 5, -5, 5}, {-5, 5, -5, -5}, {3, -5, 3, 5}}, {{0, 0, 3}}}},
    {"a chord off the centre", {{{4, 7, 19, 20}}, {{16.25, 18.375, 2}}}},
    {"random seed 3", randomDrawing(3)},
    {"random seed 5", randomDrawing(5)},
    {"random seed 8", randomDrawing(8)},
    {"random seed 13", randomDrawing(13)},
  };
  for (const auto& c : cases)
  {
    int result = -1;
    const long faces = facesOf(c.drawing, result);
    const long exact = boundedFacesOf(c.drawing);
    EXPECT_EQ(result, exact ? 0 : 3) << c.name;
    EXPECT_EQ(faces, exact) << c.name;
  }
}
} // namespace
