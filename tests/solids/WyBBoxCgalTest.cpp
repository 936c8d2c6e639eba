// Line, ray and segment clipping checked against CGAL's exact intersection
// with Iso_cuboid_3, axis-parallel lines and lines in face planes included;
// the regression planes of oriented boxes against CGAL's least-squares plane
// fitting, vertical planes included.
#include <gtest/gtest.h>

#include <CGAL/Exact_predicates_exact_constructions_kernel.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/intersections.h>
#include <CGAL/linear_least_squares_fitting_3.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "db/entities/DbLine.h"
#include "db/entities/DbRay.h"
#include "solids/WyBBoxClip.h"
#include "solids/WyBBoxOriented.h"

namespace
{
using Exact = CGAL::Exact_predicates_exact_constructions_kernel;

Exact::Point_3 exact(const OdGePoint3d& p)
{
  return {p.x, p.y, p.z};
}

OdGePoint3d approx(const Exact::Point_3& p)
{
  return {CGAL::to_double(p.x()), CGAL::to_double(p.y()), CGAL::to_double(p.z())};
}

// The same segment either way round.
bool samePiece(const OdGePoint3d& a, const OdGePoint3d& b, const OdGePoint3d& c, const OdGePoint3d& d)
{
  const OdGeTol tol(1e-9);
  return (a.isEqualTo(c, tol) && b.isEqualTo(d, tol)) || (a.isEqualTo(d, tol) && b.isEqualTo(c, tol));
}

// What CGAL finds of the object in the box.
enum class Meeting
{
  kNone,
  kTouch, // one point, which floating point may find or miss
  kPiece
};

template <class Object>
Meeting cgalPiece(const Object& object, const Exact::Iso_cuboid_3& box, OdGePoint3d& a, OdGePoint3d& b)
{
  const auto result = CGAL::intersection(object, box);
  if (!result)
    return Meeting::kNone;
  if (const Exact::Segment_3* s = boost::get<Exact::Segment_3>(&*result))
  {
    a = approx(s->source());
    b = approx(s->target());
    return Meeting::kPiece;
  }
  const Exact::Point_3* p = boost::get<Exact::Point_3>(&*result);
  a = b = approx(*p);
  return Meeting::kTouch;
}

// Ours agrees with CGAL's: the same piece, none where CGAL finds none, and
// for a touch either nothing or that point.
void expectSame(Meeting cgal, bool found, const OdGePoint3d& start, const OdGePoint3d& end, const OdGePoint3d& a,
                const OdGePoint3d& b, const std::string& what)
{
  if (cgal == Meeting::kPiece || (cgal == Meeting::kTouch && found))
  {
    ASSERT_TRUE(found) << what;
    EXPECT_TRUE(samePiece(start, end, a, b)) << what;
  }
  else
    EXPECT_FALSE(found) << what;
}

// Directions with components that are either 0 or well away from it, and
// points on grid planes so that lines run in the box's face planes.
struct Generator
{
  std::mt19937 random{89};
  std::uniform_int_distribution<int> grid{-4, 12};
  std::uniform_int_distribution<int> component{-3, 3};

  OdGePoint3d point() { return {grid(random) * 0.5, grid(random) * 0.5, grid(random) * 0.5}; }
  OdGeVector3d direction()
  {
    OdGeVector3d v;
    while (v.isZeroLength())
      v = OdGeVector3d(component(random), component(random), component(random));
    return v;
  }
};
} // namespace

TEST(WyBBoxClipCgal, LinesRaysAndSegmentsMatchExactIntersections)
{
  const OdGeExtents3d box(OdGePoint3d(0, 0, 0), OdGePoint3d(4, 3, 2));
  const Exact::Iso_cuboid_3 cuboid(exact(box.minPoint()), exact(box.maxPoint()));
  Generator gen;
  int hits[3] = {};
  int parallel = 0;
  for (int round = 0; round < 3000; ++round)
  {
    const OdGePoint3d p = gen.point();
    const OdGeVector3d v = gen.direction();
    parallel += (v.x == 0) + (v.y == 0) + (v.z == 0) > 0;
    const OdGePoint3d q = p + v;
    OdGePoint3d a;
    OdGePoint3d b;

    std::ostringstream what;
    what << round << ": (" << p.x << ", " << p.y << ", " << p.z << ") along (" << v.x << ", " << v.y << ", " << v.z
         << ")";

    // The infinite line.
    double t0 = 0;
    double t1 = 0;
    const bool lineFound = WyBBox::clipInfiniteLineAgainstBox(p, v, box, t0, t1);
    const Meeting line = cgalPiece(Exact::Line_3(exact(p), exact(q)), cuboid, a, b);
    expectSame(line, lineFound, p + v * t0, p + v * t1, a, b, "line " + what.str());
    hits[0] += line == Meeting::kPiece;

    // The ray from p along v; one that only touches the box at its base
    // point gives nothing here.
    OdDbRayPtr pRay = OdDbRay::createObject();
    pRay->setBasePoint(p);
    pRay->setUnitDir(v.normal());
    OdDbLinePtr pOut;
    WyBBox::clipRayAgainstBox(pRay, box, pOut);
    Meeting ray = cgalPiece(Exact::Ray_3(exact(p), exact(q)), cuboid, a, b);
    if (ray == Meeting::kTouch && a.isEqualTo(p, OdGeTol(1e-12)))
      ray = Meeting::kNone;
    expectSame(ray, !pOut.isNull(), pOut.isNull() ? p : pOut->startPoint(), pOut.isNull() ? p : pOut->endPoint(), a,
               b, "ray " + what.str());
    hits[1] += ray == Meeting::kPiece;

    // The segment from p to p + 2v.
    OdDbLinePtr pLine = OdDbLine::createObject();
    pLine->setStartPoint(p);
    pLine->setEndPoint(p + v * 2);
    pOut = OdDbLinePtr();
    WyBBox::clipLineAgainstBox(pLine, box, pOut);
    const Meeting segment = cgalPiece(Exact::Segment_3(exact(p), exact(p + v * 2)), cuboid, a, b);
    expectSame(segment, !pOut.isNull(), pOut.isNull() ? p : pOut->startPoint(), pOut.isNull() ? p : pOut->endPoint(),
               a, b, "segment " + what.str());
    hits[2] += segment == Meeting::kPiece;
  }
  // The sample reaches every kind, many of them parallel to an axis.
  EXPECT_GT(hits[0], 300);
  EXPECT_GT(hits[1], 200);
  EXPECT_GT(hits[2], 200);
  EXPECT_GT(parallel, 1000);
}

TEST(WyBBoxRegressionCgal, LeastSpreadAxisIsTheFittedPlanesNormal)
{
  using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
  std::mt19937 random(3);
  std::normal_distribution<double> normal;
  const OdGeVector3d normals[] = {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 2, 3}, {-2, 0.5, 0.1}};
  for (const OdGeVector3d& n0 : normals)
  {
    const OdGeVector3d n = n0.normal();
    const OdGeVector3d u = n.perpVector().normal();
    const OdGeVector3d w = n.crossProduct(u);
    std::vector<OdGePoint3d> points;
    std::vector<Kernel::Point_3> cgalPoints;
    for (int i = 0; i < 400; ++i)
    {
      const OdGePoint3d p =
        OdGePoint3d(3, -2, 5) + u * (10 * normal(random)) + w * (4 * normal(random)) + n * (0.05 * normal(random));
      points.push_back(p);
      cgalPoints.emplace_back(p.x, p.y, p.z);
    }
    Kernel::Plane_3 plane;
    CGAL::linear_least_squares_fitting_3(cgalPoints.begin(), cgalPoints.end(), plane, CGAL::Dimension_tag<0>());
    const Kernel::Vector_3 cn = plane.orthogonal_vector();
    const OdGeVector3d fitted = OdGeVector3d(cn.x(), cn.y(), cn.z()).normal();
    WyBBox::COBBox3 box;
    OdGeVector3d axes[3];
    ASSERT_TRUE(box.calcOrientation(points, axes));
    EXPECT_NEAR(std::fabs(axes[0].dotProduct(fitted)), 1.0, 1e-9) << n.x << " " << n.y << " " << n.z;
  }
}
