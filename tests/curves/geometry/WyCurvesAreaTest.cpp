// Spline areas against closed forms (pi r^2, the half disc), the shoelace
// formula of a dense polygon on the curve, and Open CASCADE's area of the
// planar face the curve bounds.
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <Geom_BSplineCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Wire.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "curves/geometry/WyCurvesArea.h"
#include "db/entities/DbSpline.h"
#include "ge/GePlane.h"
#include "host/ObjectManagerHost.h"
#include "support/DbCurveBuilders.h"
#include "support/GeConstants.h"

using namespace WyCurvesHelper;

namespace
{
using Nurbs = DbTest::NurbsData;
using DbTest::splineOf;

// The full circle of radius r about c in the plane z = c.z, as nine
// rational quadratic control points.
Nurbs circle(const OdGePoint3d& c, double r)
{
  const double w = std::sqrt(0.5);
  const double ctrl[9][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}};
  Nurbs n{2, {}, {0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 4}, {}};
  for (int i = 0; i < 9; ++i)
  {
    n.points.push_back(OdGePoint3d(c.x + r * ctrl[i][0], c.y + r * ctrl[i][1], c.z));
    n.weights.push_back(i % 2 ? w : 1.0);
  }
  return n;
}

// A closed polynomial cubic: clamped, its last control point the first.
Nurbs blob()
{
  return {3,
          {{0, 0, 0}, {3, -1, 0}, {5, 1, 0}, {6, 4, 0}, {3, 6, 0}, {-1, 5, 0}, {-2, 2, 0}, {0, 0, 0}},
          {0, 0, 0, 0, 1, 2, 3, 4, 5, 5, 5, 5},
          {}};
}

// The shoelace area of a dense polygon along the curve.
double shoelace(const OdDbSpline& s, int samples = 20000)
{
  double a = 0.0, b = 0.0;
  s.getStartParam(a);
  s.getEndParam(b);
  double sum = 0.0;
  OdGePoint3d previous;
  s.getPointAtParam(b, previous);
  for (int i = 0; i < samples; ++i)
  {
    OdGePoint3d p;
    s.getPointAtParam(a + (b - a) * i / samples, p);
    sum += previous.x * p.y - p.x * previous.y;
    previous = p;
  }
  return std::fabs(sum) * 0.5;
}

double occtArea(const Nurbs& d)
{
  TColgp_Array1OfPnt poles(1, int(d.points.size()));
  for (size_t i = 0; i < d.points.size(); ++i)
    poles.SetValue(int(i) + 1, gp_Pnt(d.points[i].x, d.points[i].y, d.points[i].z));
  std::vector<double> unique;
  std::vector<int> mults;
  for (double k : d.knots)
  {
    if (!unique.empty() && k == unique.back())
      ++mults.back();
    else
    {
      unique.push_back(k);
      mults.push_back(1);
    }
  }
  TColStd_Array1OfReal u(1, int(unique.size()));
  TColStd_Array1OfInteger m(1, int(unique.size()));
  for (size_t i = 0; i < unique.size(); ++i)
  {
    u.SetValue(int(i) + 1, unique[i]);
    m.SetValue(int(i) + 1, mults[i]);
  }
  Handle(Geom_BSplineCurve) curve = new Geom_BSplineCurve(poles, u, m, d.degree);
  const TopoDS_Face face = BRepBuilderAPI_MakeFace(BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(curve)));
  GProp_GProps props;
  // The adaptive integration: the default one stops near 1e-4 here.
  BRepGProp::SurfaceProperties(face, props, 1e-12);
  return props.Mass();
}

const OdGePlane kXY(OdGePoint3d(0, 0, 0), OdGeVector3d::kZAxis);

TEST(SplineArea, RationalCircle)
{
  for (double r : {1.0, 2.5})
  {
    OdDbSplinePtr s = splineOf(circle(OdGePoint3d(3, -1, 2), r));
    double area = -1.0;
    ASSERT_TRUE(CalculateSplineArea(s.get(), kXY, area));
    EXPECT_NEAR(area, kPi * r * r, 1e-7 * r * r);
  }
}

// An open half circle: the area between the arc and its chord.
TEST(SplineArea, OpenHalfCircle)
{
  const double w = std::sqrt(0.5);
  OdDbSplinePtr s =
      splineOf({2, {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {-1, 1, 0}, {-1, 0, 0}}, {0, 0, 0, 1, 1, 2, 2, 2}, {1, w, 1, w, 1}});
  double area = 0.0;
  ASSERT_TRUE(CalculateSplineArea(s.get(), kXY, area));
  EXPECT_NEAR(area, kPi / 2, 1e-7);
}

TEST(SplineArea, PolynomialAgainstShoelaceAndOcct)
{
  OdDbSplinePtr s = splineOf(blob());
  double area = 0.0;
  ASSERT_TRUE(CalculateSplineArea(s.get(), kXY, area));
  EXPECT_NEAR(area, shoelace(*s), 1e-5);
  EXPECT_NEAR(area, occtArea(blob()), 1e-8);
}

// Onto a plane tilted by 60 degrees the projection has half the area; the
// normal's side and the curve's direction do not matter.
TEST(SplineArea, TiltedPlaneAndOrientation)
{
  OdDbSplinePtr s = splineOf(blob());
  double flat = 0.0, tilted = 0.0, flipped = 0.0;
  ASSERT_TRUE(CalculateSplineArea(s.get(), kXY, flat));
  const OdGeVector3d n(0, std::sin(kPi / 3), std::cos(kPi / 3));
  ASSERT_TRUE(CalculateSplineArea(s.get(), OdGePlane(OdGePoint3d(1, 2, 3), n), tilted));
  EXPECT_NEAR(tilted / flat, 0.5, 1e-9);
  ASSERT_TRUE(CalculateSplineArea(s.get(), OdGePlane(OdGePoint3d(0, 0, 5), -OdGeVector3d::kZAxis), flipped));
  EXPECT_NEAR(flipped, flat, 1e-9);
  Nurbs backwards = blob();
  std::reverse(backwards.points.begin(), backwards.points.end());
  double reversed = 0.0;
  ASSERT_TRUE(CalculateSplineArea(splineOf(backwards).get(), kXY, reversed));
  EXPECT_NEAR(reversed, flat, 1e-9);
}

TEST(SplineArea, SplineWithoutCurveLeavesTheArea)
{
  OdDbSplinePtr empty = OdDbSpline::createObject();
  double area = 7.0;
  EXPECT_FALSE(CalculateSplineArea(empty.get(), kXY, area));
  EXPECT_EQ(area, 7.0);
  EXPECT_FALSE(CalculateSplineArea(static_cast<const OdDbSpline*>(nullptr), kXY, area));
  EXPECT_EQ(area, 7.0);
}

// The cached area of the polygon through the sample points.

const OdGeTol kSampleTol(1e-10, 1e-10);

TEST(SplineAreaQuery, CircleWithinTheDeviation)
{
  CWyObjectManagerHost host;
  OdDbSplinePtr s = splineOf(circle(OdGePoint3d(3, -1, 2), 1.0));
  double previousError = 1.0;
  for (double deviation : {1e-2, 1e-3, 1e-4})
  {
    SCOPED_TRACE(deviation);
    host.manager.ResetObj(s.get(), s->objectId(), -1, nullptr);
    double area = 0.0;
    ASSERT_TRUE(QuerySplineAreaBySamplePoints(s.get(), kSampleTol, deviation, 0.0, area));
    // An inscribed polygon: each chord cuts off about 2/3 of chord x sagitta.
    const double error = kPi - area;
    EXPECT_GE(error, 0.0);
    EXPECT_LE(error, 5 * deviation);
    EXPECT_LT(error, previousError);
    previousError = error;
  }
}

TEST(SplineAreaQuery, OpenHalfCircleIsClosedByItsChord)
{
  CWyObjectManagerHost host;
  const double w = std::sqrt(0.5);
  OdDbSplinePtr s =
      splineOf({2, {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {-1, 1, 0}, {-1, 0, 0}}, {0, 0, 0, 1, 1, 2, 2, 2}, {1, w, 1, w, 1}});
  double area = 0.0;
  ASSERT_TRUE(QuerySplineAreaBySamplePoints(s.get(), kSampleTol, 1e-5, 0.0, area));
  EXPECT_NEAR(area, kPi / 2, 1e-4);
}

// Stored until the context is reset, whatever a later query asks for.
TEST(SplineAreaQuery, StoredUntilReset)
{
  CWyObjectManagerHost host;
  OdDbSplinePtr s = splineOf(blob());
  double coarse = 0.0, again = 0.0, fine = 0.0;
  ASSERT_TRUE(QuerySplineAreaBySamplePoints(s.get(), kSampleTol, 0.5, 0.0, coarse));
  ASSERT_TRUE(QuerySplineAreaBySamplePoints(s.get(), kSampleTol, 1e-6, 0.0, again));
  EXPECT_EQ(again, coarse);
  host.manager.ResetObj(s.get(), s->objectId(), -1, nullptr);
  ASSERT_TRUE(QuerySplineAreaBySamplePoints(s.get(), kSampleTol, 1e-6, 0.0, fine));
  EXPECT_NE(fine, coarse);
  double exact = 0.0;
  ASSERT_TRUE(CalculateSplineArea(s.get(), kXY, exact));
  EXPECT_NEAR(fine, exact, 1e-4);
}

TEST(SplineAreaQuery, Refusals)
{
  OdDbSplinePtr s = splineOf(blob());
  double area = 7.0;
  EXPECT_FALSE(QuerySplineAreaBySamplePoints(s.get(), kSampleTol, 1e-3, 0.0, area)) << "no object manager";
  CWyObjectManagerHost host;
  EXPECT_FALSE(QuerySplineAreaBySamplePoints(s.get(), kSampleTol, 0.0, 0.0, area)) << "no deviation";
  EXPECT_EQ(area, 7.0);
  EXPECT_EQ(host.manager.FindObj(s.get(), s->objectId()), nullptr) << "the failed query leaves no context";
}
} // namespace
