// Boxes of database lines, splines and 2D and 3D polylines: closed forms
// where the curve has one (a cubic Bezier's turning points, circles written
// as rational splines, bulge arcs in their OCS), Open CASCADE's
// BndLib_Add3dCurve::AddOptimal on the same B-splines, and dense sampling.
#include <BndLib_Add3dCurve.hxx>
#include <Bnd_Box.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "db/entities/Db2dPolyline.h"
#include "db/entities/Db3dPolyline.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbSpline.h"
#include "db/entities/DbVertex.h"
#include "ext/GeExtExtents.h"
#include "ge/GeExtents3d.h"

namespace
{
struct SplineData
{
  int degree;
  std::vector<OdGePoint3d> points;
  std::vector<double> knots;
  std::vector<double> weights; // empty: polynomial
};

OdDbSplinePtr splineOf(const SplineData& data)
{
  OdGePoint3dArray points;
  OdGeDoubleArray knots, weights;
  for (const OdGePoint3d& p : data.points)
    points.append(p);
  for (const double k : data.knots)
    knots.append(k);
  for (const double w : data.weights)
    weights.append(w);
  const OdDbSplinePtr p = OdDbSpline::createObject();
  p->setNurbsData(data.degree, !data.weights.empty(), false, false, points, knots, weights, 1e-10);
  return p;
}

Handle(Geom_BSplineCurve) occtSplineOf(const SplineData& data)
{
  const int count = static_cast<int>(data.points.size());
  TColgp_Array1OfPnt poles(1, count);
  TColStd_Array1OfReal weights(1, count);
  for (int i = 0; i < count; ++i)
  {
    const OdGePoint3d& p = data.points[std::size_t(i)];
    poles.SetValue(i + 1, gp_Pnt(p.x, p.y, p.z));
    weights.SetValue(i + 1, data.weights.empty() ? 1.0 : data.weights[std::size_t(i)]);
  }
  std::vector<double> unique;
  std::vector<int> mults;
  for (const double k : data.knots)
    if (!unique.empty() && k == unique.back())
      ++mults.back();
    else
      unique.push_back(k), mults.push_back(1);
  TColStd_Array1OfReal knots(1, static_cast<int>(unique.size()));
  TColStd_Array1OfInteger multiplicities(1, static_cast<int>(unique.size()));
  for (std::size_t i = 0; i < unique.size(); ++i)
  {
    knots.SetValue(static_cast<int>(i) + 1, unique[i]);
    multiplicities.SetValue(static_cast<int>(i) + 1, mults[i]);
  }
  return new Geom_BSplineCurve(poles, weights, knots, multiplicities, data.degree);
}

OdGeExtents3d occtBox(const Handle(Geom_BSplineCurve) & curve)
{
  Bnd_Box box;
  BndLib_Add3dCurve::AddOptimal(GeomAdaptor_Curve(curve), curve->FirstParameter(), curve->LastParameter(), 0.0,
                                box);
  box.SetGap(0.0);
  double x0, y0, z0, x1, y1, z1;
  box.Get(x0, y0, z0, x1, y1, z1);
  return OdGeExtents3d(OdGePoint3d(x0, y0, z0), OdGePoint3d(x1, y1, z1));
}

// Samples over each knot span, the knots included: corners (degree 1, or
// knots as often as the degree) lie there.
OdGeExtents3d sampledBox(const OdDbCurve& curve, const std::vector<double>& knots, int samplesPerSpan)
{
  OdGeExtents3d box;
  for (std::size_t i = 0; i + 1 < knots.size(); ++i)
    for (int k = 0; k <= samplesPerSpan && knots[i + 1] > knots[i]; ++k)
    {
      OdGePoint3d p;
      curve.getPointAtParam(knots[i] + (knots[i + 1] - knots[i]) * k / samplesPerSpan, p);
      box.addPoint(p);
    }
  return box;
}

void expectBox(const OdGeExtents3d& box, const OdGePoint3d& low, const OdGePoint3d& high, double tol,
               const char* name)
{
  for (unsigned int i = 0; i < 3; ++i)
  {
    EXPECT_NEAR(box.minPoint()[i], low[i], tol) << name << " axis " << i;
    EXPECT_NEAR(box.maxPoint()[i], high[i], tol) << name << " axis " << i;
  }
}

OdGeExtents3d boxOf(const OdDbEntity& entity)
{
  OdGeExtents3d box;
  EXPECT_EQ(entity.getGeomExtents(box), eOk);
  OdGeExtents3d viaEdition;
  EXPECT_TRUE(geGetObjectExtents(&entity, viaEdition));
  EXPECT_EQ(viaEdition.minPoint(), box.minPoint());
  EXPECT_EQ(viaEdition.maxPoint(), box.maxPoint());
  return box;
}

TEST(DbCurveBoxes, SplinesInClosedForm)
{
  const double s = std::sqrt(0.5);
  const double h = std::sqrt(3.0) / 2.0;
  const struct
  {
    const char* name;
    SplineData data;
    OdGePoint3d low, high;
  } cases[] = {
    // y(t) = 9 t (1 - t) (1 - 2t) turns at t = 1/2 -+ sqrt(3)/6 with the
    // values +-sqrt(3)/2; x(t) = 3t. The control points reach +-3.
    {"cubic Bezier",
     {3, {{0, 0, 0}, {1, 3, 0}, {2, -3, 0}, {3, 0, 0}}, {0, 0, 0, 0, 1, 1, 1, 1}, {}},
     {0, -h, 0},
     {3, h, 0}},
    {"rational quarter circle",
     {2, {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {0, 0, 0, 1, 1, 1}, {1, s, 1}},
     {0, 0, 0},
     {1, 1, 0}},
    // The nine-point circle of radius 2 about (1, 1, 1) in the plane x = 1.
    {"rational full circle",
     {2,
      {{1, 3, 1}, {1, 3, 3}, {1, 1, 3}, {1, -1, 3}, {1, -1, 1}, {1, -1, -1}, {1, 1, -1}, {1, 3, -1}, {1, 3, 1}},
      {0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 4},
      {1, s, 1, s, 1, s, 1, s, 1}},
     {1, -1, -1},
     {1, 3, 3}},
  };
  for (const auto& c : cases)
  {
    const OdDbSplinePtr pSpline = splineOf(c.data);
    expectBox(boxOf(*pSpline), c.low, c.high, 1e-12, c.name);
  }
}

TEST(DbCurveBoxes, SplinesMatchOpenCascadeAndSampling)
{
  std::mt19937 rng(271);
  std::uniform_real_distribution<double> coordinate(-10.0, 10.0);
  std::uniform_real_distribution<double> weight(0.3, 3.0);
  for (int round = 0; round < 40; ++round)
  {
    SplineData data;
    data.degree = 1 + round % 4;
    const int count = data.degree + 2 + round % 7;
    for (int i = 0; i < count; ++i)
      data.points.emplace_back(coordinate(rng), coordinate(rng), coordinate(rng));
    // Clamped knots with uneven inner spans, some of them doubled where the
    // degree keeps the curve continuous.
    data.knots.assign(std::size_t(data.degree + 1), 0.0);
    double knot = 0.0;
    for (int i = 0; i < count - data.degree - 1; ++i)
    {
      if (i % 3 != 2 || data.degree == 1)
        knot += 0.2 + std::fabs(coordinate(rng)) / 10.0;
      data.knots.push_back(knot);
    }
    data.knots.insert(data.knots.end(), std::size_t(data.degree + 1), knot + 1.0);
    if (round % 2)
      for (int i = 0; i < count; ++i)
        data.weights.push_back(weight(rng));

    const OdDbSplinePtr pSpline = splineOf(data);
    const OdGeExtents3d box = boxOf(*pSpline);
    const OdGeExtents3d occt = occtBox(occtSplineOf(data));
    expectBox(box, occt.minPoint(), occt.maxPoint(), 1e-7, "Open CASCADE");
    const OdGeExtents3d sampled = sampledBox(*pSpline, data.knots, 4000);
    expectBox(box, sampled.minPoint(), sampled.maxPoint(), 1e-5, "sampling");
    EXPECT_TRUE(box.contains(sampled.minPoint()) && box.contains(sampled.maxPoint())) << round;
  }
}

OdDb2dPolylinePtr polyline2d(std::initializer_list<std::pair<OdGePoint2d, double>> vertices)
{
  const OdDb2dPolylinePtr p = OdDb2dPolyline::createObject();
  for (const auto& v : vertices)
  {
    const OdDb2dVertexPtr pVertex = OdDb2dVertex::createObject();
    pVertex->setPosition(OdGePoint3d(v.first.x, v.first.y, 0));
    pVertex->setBulge(v.second);
    p->appendVertex(pVertex);
  }
  return p;
}

TEST(DbCurveBoxes, PolylinesWithTheirArcExtremes)
{
  // A half circle bulging below the chord from (0, 0) to (2, 0) reaches
  // y = -1; the polyline then runs up to (2, 3).
  const OdDb2dPolylinePtr pFlat = polyline2d({{{0, 0}, 1.0}, {{2, 0}, 0.0}, {{2, 3}, 0.0}});
  pFlat->setElevation(5.0);
  expectBox(boxOf(*pFlat), OdGePoint3d(0, -1, 5), OdGePoint3d(2, 3, 5), 1e-15, "2D polyline");

  // Normal -Z: the arbitrary-axis frame has X = Wy x N = (-1, 0, 0) and
  // Y = N x X = (0, 1, 0), so OCS (x, y, 5) is world (-x, y, -5).
  pFlat->setNormal(-OdGeVector3d::kZAxis);
  expectBox(boxOf(*pFlat), OdGePoint3d(-2, -1, -5), OdGePoint3d(0, 3, -5), 1e-15, "2D polyline below");

  // A closed quarter-bulge square: each side bulges outwards by the
  // sagitta (1 - cos 45deg) r with r = 1 / sin 45deg over the chord 2.
  const double b = std::tan(M_PI / 8);
  const OdDb2dPolylinePtr pRound =
    polyline2d({{{-1, -1}, b}, {{1, -1}, b}, {{1, 1}, b}, {{-1, 1}, b}});
  pRound->makeClosed();
  const double reach = std::sqrt(2.0);
  expectBox(boxOf(*pRound), OdGePoint3d(-reach, -reach, 0), OdGePoint3d(reach, reach, 0), 1e-14, "rounded");

  const OdDb3dPolylinePtr p3d = OdDb3dPolyline::createObject();
  for (const OdGePoint3d& point : {OdGePoint3d(1, 2, 3), OdGePoint3d(-4, 5, 0), OdGePoint3d(2, -1, 7)})
  {
    const OdDb3dPolylineVertexPtr pVertex = OdDb3dPolylineVertex::createObject();
    pVertex->setPosition(point);
    p3d->appendVertex(pVertex);
  }
  expectBox(boxOf(*p3d), OdGePoint3d(-4, -1, 0), OdGePoint3d(2, 5, 7), 0.0, "3D polyline");
}

// A line's box is the component-wise minimum and maximum of its ends,
// exactly, whatever its thickness and normal; a zero-length line gives its
// point.
TEST(DbCurveBoxes, LinesAsTheBoxOfTheirEnds)
{
  std::mt19937 rng(4242);
  std::uniform_real_distribution<double> u(-1e3, 1e3);
  for (int i = 0; i < 200; ++i)
  {
    const OdGePoint3d a(u(rng), u(rng), u(rng)), b(u(rng), u(rng), i % 4 == 0 ? a.z : u(rng));
    const OdDbLinePtr pLine = OdDbLine::createObject();
    pLine->setStartPoint(a);
    pLine->setEndPoint(i % 10 == 0 ? a : b);
    pLine->setThickness(i % 3 == 0 ? 0.0 : u(rng));
    pLine->setNormal(OdGeVector3d(u(rng), u(rng), 1e3));
    const OdGePoint3d e = pLine->endPoint();
    expectBox(boxOf(*pLine), OdGePoint3d(std::min(a.x, e.x), std::min(a.y, e.y), std::min(a.z, e.z)),
              OdGePoint3d(std::max(a.x, e.x), std::max(a.y, e.y), std::max(a.z, e.z)), 0.0, "line");
  }
}

TEST(DbCurveBoxes, CurvesWithoutABox)
{
  OdGeExtents3d box(OdGePoint3d(1, 1, 1), OdGePoint3d(2, 2, 2));
  EXPECT_EQ(OdDbSpline::createObject()->getGeomExtents(box), eInvalidExtents);
  EXPECT_EQ(polyline2d({{{4, 4}, 0.0}})->getGeomExtents(box), eInvalidExtents) << "one vertex";
  EXPECT_EQ(OdDb3dPolyline::createObject()->getGeomExtents(box), eInvalidExtents);
  EXPECT_EQ(box.minPoint(), OdGePoint3d(1, 1, 1));
}

TEST(DbCurveBoxes, NurbsDataWithAKnotVector)
{
  const SplineData data{2, {{0, 0, 0}, {1, 2, 0}, {3, 1, 0}, {4, 0, 1}}, {0, 0, 0, 0.4, 1, 1, 1}, {1, 2, 1, 1}};
  const OdDbSplinePtr pSpline = splineOf(data);
  int degree = 0;
  bool rational = false, closed = true, periodic = true;
  OdGePoint3dArray points;
  OdGeKnotVector knots;
  OdGeDoubleArray weights;
  double pointTol = 0.0;
  pSpline->getNurbsData(degree, rational, closed, periodic, points, knots, weights, pointTol);
  EXPECT_EQ(degree, 2);
  EXPECT_TRUE(rational);
  EXPECT_FALSE(closed);
  EXPECT_FALSE(periodic);
  ASSERT_EQ(points.size(), 4u);
  EXPECT_EQ(points[3], OdGePoint3d(4, 0, 1));
  ASSERT_EQ(knots.length(), 7);
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(knots[i], data.knots[std::size_t(i)]);
  EXPECT_EQ(knots.tolerance(), 1e-10);
  ASSERT_EQ(weights.size(), 4u);
  EXPECT_EQ(weights[1], 2.0);
  EXPECT_EQ(pointTol, 1e-10);
}
} // namespace
