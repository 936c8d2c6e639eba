// The faces of the plane tiling of circles and segments against CGAL's
// exact arrangement of the same curves: the faces of the regions are the
// bounded faces of the arrangement (a face with holes stays one face).
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "regions/RegionShapes.h"
#include "regions/tiling/TilingCgal.h"
#include "regions/tiling/TilingGraph.h"
#include "regions/tiling/WyTilingRegions.h"
#include "support/DbCurveBuilders.h"

namespace
{
struct Drawing
{
  // Segments x0 y0 x1 y1 and circles cx cy r; binary fractions, exact in
  // both.
  std::vector<std::array<double, 4>> segments;
  std::vector<std::array<double, 3>> circles;
};

Drawing randomDrawing(unsigned int seed)
{
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> at(0, 20), radius(2, 6);
  Drawing d;
  for (int i = 0; i < 10; ++i)
    d.segments.push_back({double(at(random)), double(at(random)), double(at(random)), double(at(random))});
  // Centres on the grid: segment ends may fall on a circle's start point,
  // and a circle may meet nothing.
  for (int i = 0; i < 4; ++i)
    d.circles.push_back({double(at(random)), double(at(random)), double(radius(random))});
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
    {"two crossing circles and one that meets nothing", {{}, {{0, 0, 5}, {6, 0, 5}, {30, 0, 2}}}},
    {"a circle touched at its start and crossed on both halves", {{{3, -5, 3, 5}, {-5, -5, 5, 5}}, {{0, 0, 3}}}},
    {"random seed 3", randomDrawing(3)},
    {"random seed 5", randomDrawing(5)},
    {"random seed 8", randomDrawing(8)},
    {"random seed 13", randomDrawing(13)},
    {"random seed 21", randomDrawing(21)},
    {"random seed 34", randomDrawing(34)},
    {"random seed 55", randomDrawing(55)},
    {"random seed 89", randomDrawing(89)},
  };
  for (const auto& c : cases)
  {
    int result = -1;
    const long faces = facesOf(c.drawing, result);
    const long exact = TilingCgal::boundedFaces(c.drawing.segments, c.drawing.circles);
    EXPECT_EQ(result, exact ? 0 : 3) << c.name;
    EXPECT_EQ(faces, exact) << c.name;
  }
}
} // namespace
