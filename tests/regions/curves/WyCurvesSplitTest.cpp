/*
 * Checks WyCurves::splitCurve, which cuts a curve in two at a point, and the functions that
 * recognize closed circles, ellipses and splines and put the two halves of one into a contour.
 * Expected parameters, points and lengths come partly from tables read by oracleTableOf and partly
 * from cases written out here. In a successful cut the first piece ends and the second begins at
 * the point; a refused cut returns false and leaves both output pointers as they were. The small
 * helpers read the ends of a piece and record a failure if the curve does not supply them.
 */
#include "regions/curves/WyCurvesSplit.h"

#include <gtest/gtest.h>

#include <sstream>

#include "db/entities/DbPolyline.h"
#include "db/entities/DbSpline.h"
#include "regions/curves/CurvesFixture.h"
#include "regions/curves/WyCurvesBasics.h"
#include "support/DbCurveBuilders.h"
#include "support/DbTestUtil.h"
#include "support/OracleTable.h"

using namespace CurvesTest;

namespace
{
OdGePoint3d startOf(const CurvePtr& c)
{
  OdGePoint3d p;
  EXPECT_EQ(c->getStartPoint(p), eOk);
  return p;
}

OdGePoint3d endOf(const CurvePtr& c)
{
  OdGePoint3d p;
  EXPECT_EQ(c->getEndPoint(p), eOk);
  return p;
}

double param(const CurvePtr& c, bool start)
{
  // Keeps a defined value if the call fails, since EXPECT records the failure and carries on.
  double t = 0.0;
  EXPECT_EQ(start ? c->getStartParam(t) : c->getEndParam(t), eOk);
  return t;
}

// The two outputs hold these markers until a cut succeeds.
struct Outputs
{
  CurvePtr first = line(9, 9, 9, 10), second = line(8, 8, 8, 9);
  // Initialized from first, so it has to be declared after it; the same holds for secondWas.
  const OdDbCurve* firstWas = first.get();
  const OdDbCurve* secondWas = second.get();
  // Compares addresses, so even an equal copy put in place of a marker counts as a change.
  bool untouched() const { return first.get() == firstWas && second.get() == secondWas; }
};
} // namespace

TEST(WyCurvesSplit, CutsAgainstExactParametersAndLengths)
{
  struct Row
  {
    std::string kind, data;
    // The cut point, the curve's parameter there, and the lengths of the two pieces.
    double x, y, t, first, second;
  };
  const auto rows = oracleTableOf<Row>("curve_splits.txt", &Row::kind, &Row::data, &Row::x, &Row::y, &Row::t,
                                       &Row::first, &Row::second);
  for (const Row& r : rows)
  {
    CurvePtr curve = curveOf(r.kind, numbersOf(r.data));
    const OdGePoint3d point(r.x, r.y, 0);
    CurvePtr first, second;
    ASSERT_TRUE(WyCurves::splitCurve(curve, point, first, second, 1e-9)) << r.kind << " " << r.data;
    EXPECT_NEAR(WyCurves::getLength(first), r.first, 1e-9) << r.kind << " " << r.data;
    EXPECT_NEAR(WyCurves::getLength(second), r.second, 1e-9) << r.kind << " " << r.data;
    // The input curve is read again after the cut, so it must still have its own ends.
    expectNear(startOf(first), startOf(curve), 1e-9);
    expectNear(endOf(first), point, 1e-9);
    expectNear(startOf(second), point, 1e-9);
    expectNear(endOf(second), endOf(curve), 1e-9);
    // The type tells what the pieces are: 0 for lines, 2 for ellipses and 3 for arcs. Circles fall
    // under 3 too, since cutting one leaves arcs.
    EXPECT_EQ(WyCurves::getType(first), r.kind == "line" ? 0 : r.kind == "ellipse" ? 2 : 3) << r.kind;
    // Lines are left out because their parameter is the distance from their own start: the second
    // piece begins at 0 again, not at t.
    if (r.kind != "line")
    {
      EXPECT_NEAR(param(first, false), r.t, 1e-9) << r.kind << " " << r.data;
      EXPECT_NEAR(param(second, true), r.t, 1e-9) << r.kind << " " << r.data;
    }
  }
}

TEST(WyCurvesSplit, TheLineAndTheUnitCircleOfTheExamples)
{
  CurvePtr l = line(0, 0, 10, 0);
  CurvePtr first, second;
  ASSERT_TRUE(WyCurves::splitCurve(l, OdGePoint3d(4, 0, 0), first, second, 1e-9));
  EXPECT_EQ(startOf(first), OdGePoint3d(0, 0, 0));
  EXPECT_EQ(endOf(first), OdGePoint3d(4, 0, 0));
  EXPECT_EQ(startOf(second), OdGePoint3d(4, 0, 0));
  EXPECT_EQ(endOf(second), OdGePoint3d(10, 0, 0));

  CurvePtr c = circle(0, 0, 1);
  ASSERT_TRUE(WyCurves::splitCurve(c, OdGePoint3d(0, 1, 0), first, second, 1e-9));
  ASSERT_EQ(WyCurves::getType(first), 3);
  ASSERT_EQ(WyCurves::getType(second), 3);
  // The circle's own start at angle 0 remains an end of both results: cutting at 90 degrees gives
  // 0 to pi/2 and pi/2 to 2 pi, not one arc opened at the cut.
  EXPECT_NEAR(param(first, true), 0.0, 1e-12);
  EXPECT_NEAR(param(first, false), kPi / 2, 1e-12);
  EXPECT_NEAR(param(second, true), kPi / 2, 1e-12);
  EXPECT_NEAR(param(second, false), 2 * kPi, 1e-12);
  EXPECT_EQ(OdDbArc::cast(first.get())->normal(), OdGeVector3d::kZAxis);

  Outputs out;
  // Being closed does not help here: a cut at angle 0 would leave a first piece of no length.
  EXPECT_FALSE(WyCurves::splitCurve(c, OdGePoint3d(1, 0, 0), out.first, out.second, 1e-9)) << "at the start";
  EXPECT_TRUE(out.untouched());
}

TEST(WyCurvesSplit, RefusedCutsLeaveTheOutputs)
{
  const struct
  {
    const char* name;
    CurvePtr curve;
    OdGePoint3d point;
    // Points this close to an end count as the end: 1e-7 before the end of the line is refused
    // with 1e-6. Lying on the carrier is not enough either: (-2, 0) is on the arc's circle, but at
    // angle pi, outside 0 to pi/2.
    double tol;
  } cases[] = {
    {"line at its start", line(0, 0, 10, 0), {0, 0, 0}, 1e-9},
    {"line at its end", line(0, 0, 10, 0), {10, 0, 0}, 1e-9},
    {"line within tol of its end", line(0, 0, 10, 0), {10 - 1e-7, 0, 0}, 1e-6},
    {"line past its end", line(0, 0, 10, 0), {12, 0, 0}, 1e-9},
    {"arc at its end", arc(0, 0, 2, 0, kPi / 2), {0, 2, 0}, 1e-9},
    {"arc beyond its end", arc(0, 0, 2, 0, kPi / 2), {-2, 0, 0}, 1e-9},
    {"closed ellipse at its start", ellipse(0, 0, 3, 1), {3, 0, 0}, 1e-9},
    {"closed spline at its start", CurvePtr(DbTest::unitCircleSpline()), {1, 0, 0}, 1e-9},
    {"a point not a number", line(0, 0, 10, 0), {kNaN, 0, 0}, 1e-9},
    {"a point at infinity", line(0, 0, 10, 0), {HUGE_VAL, 0, 0}, 1e-9},
    {"empty", CurvePtr(), {1, 0, 0}, 1e-9},
  };
  for (const auto& c : cases)
  {
    Outputs out;
    // A copy of the pointer, because the case is const and splitCurve wants a pointer it may
    // change.
    CurvePtr curve = c.curve;
    EXPECT_FALSE(WyCurves::splitCurve(curve, c.point, out.first, out.second, c.tol)) << c.name;
    EXPECT_TRUE(out.untouched()) << c.name;
  }
}

TEST(WyCurvesSplit, EllipsePiecesAreClonesAndOtherKindsSplitThemselves)
{
  const CurvePtr e = ellipse(1, 1, 4, 2, 0.5, 4.0);
  // The colour shows that the pieces are clones: ellipses built from the geometry alone would not
  // carry it.
  e->setColorIndex(3);
  CurvePtr curve = e, first, second;
  OdGePoint3d point;
  // Taking the point from the curve guarantees that it lies on it, at parameter 2.0 between 0.5
  // and 4.0.
  ASSERT_EQ(e->getPointAtParam(2.0, point), eOk);
  ASSERT_TRUE(WyCurves::splitCurve(curve, point, first, second, 1e-9));
  EXPECT_EQ(first->colorIndex(), 3);
  EXPECT_EQ(second->colorIndex(), 3);
  EXPECT_NEAR(param(first, true), 0.5, 1e-12);
  EXPECT_NEAR(param(second, false), 4.0, 1e-12);

  // The rational unit circle: the cut at (0, 1) leaves a quarter and three.
  curve = CurvePtr(DbTest::unitCircleSpline());
  ASSERT_TRUE(WyCurves::splitCurve(curve, OdGePoint3d(0, 1, 0), first, second, 1e-9));
  EXPECT_EQ(WyCurves::getType(first), 4);
  EXPECT_NEAR(WyCurves::getLength(first), kPi / 2, 1e-8);
  EXPECT_NEAR(WyCurves::getLength(second), 3 * kPi / 2, 1e-8);

  // A polyline of 10^5 pieces cut inside piece 54321.
  std::vector<DbTest::LwVertex> vertices;
  for (int i = 0; i <= 100000; ++i)
    vertices.push_back({double(i), double(i % 2), 0.0});
  curve = CurvePtr(DbTest::lightweight(vertices));
  // Piece 54321 runs from (54321, 1) down to (54322, 0), so a quarter of the way along y is 0.75.
  ASSERT_TRUE(WyCurves::splitCurve(curve, OdGePoint3d(54321.25, 0.75, 0), first, second, 1e-9));
  // The first piece holds vertices 0 to 54321 and the cut point.
  EXPECT_EQ(param(first, false), 54322.0);
  expectNear(endOf(first), OdGePoint3d(54321.25, 0.75, 0), 1e-9);
  expectNear(startOf(second), OdGePoint3d(54321.25, 0.75, 0), 1e-9);
  // The steps of 1 in x and in y make every piece sqrt(2) long. The tolerance is wider than
  // elsewhere because rounding adds up over 100000 pieces.
  EXPECT_NEAR(WyCurves::getLength(first) + WyCurves::getLength(second), 100000 * std::sqrt(2.0), 1e-6);
}

TEST(WyCurvesSplit, ClosedCirclesEllipsesAndSplines)
{
  const struct
  {
    const char* name;
    CurvePtr curve;
    // Needs the right kind as well as closure: a closed polyline is refused, and so is an arc from
    // 0 to 6, just short of 2 pi.
    bool closed;
  } cases[] = {
    {"circle", circle(0, 0, 1), true},
    {"closed ellipse", ellipse(0, 0, 2, 1), true},
    {"closed spline", CurvePtr(DbTest::unitCircleSpline()), true},
    {"elliptical arc", ellipse(0, 0, 2, 1, 0, 3), false},
    {"open spline", CurvePtr(DbTest::splineOf({2, {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, {0, 0, 0, 1, 1, 1}, {}})),
     false},
    {"arc", arc(0, 0, 1, 0, 6), false},
    {"line", line(0, 0, 1, 0), false},
    {"closed polyline", CurvePtr(DbTest::lightweight({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, true)), false},
    {"empty", CurvePtr(), false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WyCurves::isClosedCircleEllipseSpline(c.curve), c.closed) << c.name;

  // An open curve leaves the contour as it was.
  WyContour contour;
  contour.curves = {line(0, 0, 1, 0)};
  WyCurves::splitClosedCircleEllipseSpline(arc(0, 0, 1, 0, 1), contour, 1e-9);
  ASSERT_EQ(contour.curves.size(), 1u);

  // A closed circle leaves exactly its two halves, whatever the contour held.
  contour.normal = OdGeVector3d(0, 0, 1);
  WyCurves::splitClosedCircleEllipseSpline(circle(2, 3, 1), contour, 1e-9);
  // The line put in earlier is gone: the halves replace the contour's curves instead of joining
  // them.
  ASSERT_EQ(contour.curves.size(), 2u);
  EXPECT_NEAR(param(contour.curves[0], true), 0.0, 1e-12);
  EXPECT_NEAR(param(contour.curves[0], false), kPi, 1e-12);
  EXPECT_NEAR(param(contour.curves[1], true), kPi, 1e-12);
  EXPECT_NEAR(param(contour.curves[1], false), 2 * kPi, 1e-12);
  // The curves are exchanged, but the normal set before the call stays.
  EXPECT_EQ(contour.normal, OdGeVector3d(0, 0, 1));

  WyCurves::splitClosedCircleEllipseSpline(ellipse(0, 0, 3, 1, 1, 1 + 2 * kPi), contour, 1e-9);
  ASSERT_EQ(contour.curves.size(), 2u);
  EXPECT_EQ(WyCurves::getType(contour.curves[0]), 2);
  // The middle is taken from the ellipse's own range, 1 to 1 + 2 pi, and not from 0 to 2 pi.
  EXPECT_NEAR(param(contour.curves[0], false), 1 + kPi, 1e-12);

  WyCurves::splitClosedCircleEllipseSpline(CurvePtr(DbTest::unitCircleSpline()), contour, 1e-9);
  ASSERT_EQ(contour.curves.size(), 2u);
  EXPECT_NEAR(WyCurves::getLength(contour.curves[0]), kPi, 1e-8);
  EXPECT_NEAR(WyCurves::getLength(contour.curves[1]), kPi, 1e-8);
}

TEST(WyCurvesSplit, ArcAndEllipseParametersAsEzdxfGivesThem)
{
  struct Row
  {
    std::string kind;
    // For an arc: centre, radius, start and end angle, start point, end point. For an ellipse:
    // centre, major axis, ratio of the axes, a parameter and its point, with v[8] unused.
    double v[9];
  };
  const auto rows = oracleTableOf<Row>("curve_conventions_ezdxf.txt", &Row::kind, &Row::v);
  for (const Row& r : rows)
  {
    const double* v = r.v;
    if (r.kind == "arc")
    {
      const CurvePtr a = arc(v[0], v[1], v[2], v[3], v[4]);
      expectNear(startOf(a), OdGePoint3d(v[5], v[6], 0), 1e-12);
      expectNear(endOf(a), OdGePoint3d(v[7], v[8], 0), 1e-12);
      continue;
    }
    const OdDbEllipsePtr pEllipse = OdDbEllipse::createObject();
    ASSERT_EQ(pEllipse->set(OdGePoint3d(v[0], v[1], 0), OdGeVector3d::kZAxis, OdGeVector3d(v[2], v[3], 0), v[4]), eOk);
    CurvePtr e(pEllipse);
    const OdGePoint3d point(v[6], v[7], 0);
    OdGePoint3d at;
    ASSERT_EQ(e->getPointAtParam(v[5], at), eOk);
    // An ellipse parameter is not the polar angle: with half axes 3 and 1, pi/4 gives (2.12,
    // 0.71), seen at about 18 degrees.
    expectNear(at, point, 1e-12);
    CurvePtr first, second;
    ASSERT_TRUE(WyCurves::splitCurve(e, point, first, second, 1e-9)) << v[5];
    // The way back: from the point alone, the cut has to recover the parameter that produced it.
    EXPECT_NEAR(param(first, false), v[5], 1e-9);
    EXPECT_NEAR(param(second, true), v[5], 1e-9);
  }
}
