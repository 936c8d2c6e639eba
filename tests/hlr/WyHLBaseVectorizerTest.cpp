/*
 * Feeds single primitives to the recording vectorizer through its geometry simplifier interface
 * and checks the database entity that comes out: a circle, arc, ellipse, line, point or spline.
 * The recording tests build a Recorder, which ties the vectorizer to a result array and a node,
 * call one primitive method and then ask only() for the sole result, cast to the expected class.
 * Values that should pass through unchanged are compared directly, recomputed ones within a
 * tolerance. The last test records nothing and checks the camera that the vectorizer's viewport
 * reports.
 */
#include "hlr/WyHLBaseVectorizer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbPoint.h"
#include "db/entities/DbSpline.h"
#include "ge/GeEllipArc3d.h"
#include "ge/GeKnotVector.h"
#include "ge/GeNurbCurve3d.h"
#include "hlr/WyHLRemoverImpl.h"
#include "support/AssertRecorder.h"
#include "support/DbTestUtil.h"
#include "support/OracleTable.h"

namespace
{
constexpr double kPi = 3.141592653589793;
constexpr double kDeg = kPi / 180.0;

// Reads three consecutive columns, so pointAt(r, 12) takes x, y and z from columns 12, 13 and 14.
OdGePoint3d pointAt(const OracleRecord& r, std::size_t first)
{
  return OdGePoint3d(r.number(first), r.number(first + 1), r.number(first + 2));
}

// A recording vectorizer outside a run: its node draws nothing, so every
// record carries no source.
class Recorder
{
public:
  // The vectorizer is given the addresses of the two members declared before it. Members are
  // destroyed in reverse order, so it goes away before the array and the node it was pointed to;
  // keep it declared last.
  Recorder() { m_vectorizer.setData(&m_results, &m_node); }
  ~Recorder()
  {
    // The array holds plain pointers and does not free them, so the recorder owns the results. A
    // pointer taken from results() is dead once the recorder leaves its scope.
    for (WyHLR::Data* pData : m_results)
      delete pData;
  }
  OdGiGeometrySimplifier& input() { return m_vectorizer; }
  WyHLR::HLBaseVectorizer& vectorizer() { return m_vectorizer; }
  const OdArray<WyHLR::Data*>& results() const { return m_results; }
  // The single result, of the class asked for.
  template <class T>
  OdSmartPtr<T> only() const
  {
    // A fatal ASSERT_EQ needs a function returning void, so the count is checked without stopping
    // and the wrong count is handled by returning null. The callers' own null check then ends the
    // test.
    EXPECT_EQ(m_results.size(), 1u);
    if (m_results.size() != 1)
      return OdSmartPtr<T>();
    // The cast gives null for an entity of another class, so a wrong class also ends at the
    // caller's null check.
    return T::cast(m_results[0]->GetResultEntity().get());
  }

private:
  OdArray<WyHLR::Data*> m_results;
  OdStaticRxObject<CWyHLRemoverImpl> m_node;
  OdStaticRxObject<WyHLR::HLBaseVectorizer> m_vectorizer;
};

// The distance from the point to its closest point on the curve is zero only if the point lies on
// the curve. This says nothing of direction or extent, which is why callers also check end points
// or length.
void expectOnCurve(const OdDbCurve& curve, const OdGePoint3d& point, double tolerance)
{
  OdGePoint3d closest;
  // A fatal failure here leaves only this helper; the calling test goes on.
  ASSERT_EQ(curve.getClosestPointTo(point, closest), eOk);
  EXPECT_NEAR(closest.distanceTo(point), 0.0, tolerance);
}

TEST(WyHLBaseVectorizer, CircleKeepsCentreRadiusAndNormal)
{
  Recorder recorder;
  // The vector has length 3, so the unit normal is (1/3, 2/3, 2/3), which doubles cannot hold
  // exactly. The normal is therefore compared within 1e-12, while centre and radius use plain
  // equality.
  const OdGeVector3d normal = OdGeVector3d(1, 2, 2).normal();
  recorder.input().circleProc(OdGePoint3d(1, 2, 3), 4.0, normal);
  const OdDbCirclePtr pCircle = recorder.only<OdDbCircle>();
  ASSERT_FALSE(pCircle.isNull());
  EXPECT_EQ(pCircle->center(), OdGePoint3d(1, 2, 3));
  EXPECT_EQ(pCircle->radius(), 4.0);
  EXPECT_TRUE(pCircle->normal().isEqualTo(normal, OdGeTol(1e-12)));
  const WyHLR::Data& data = *recorder.results()[0];
  EXPECT_EQ(data.GetHlrVisibility(), WyHLR::Data::kUnset);
  EXPECT_EQ(data.GetSubentId(), OdDbSubentId());
  EXPECT_TRUE(data.GetObjectIds().isEmpty());
}

// The arcs of the ezdxf table: an arc drawn from its world start point over
// its sweep becomes a database arc with the table's angles, which the
// arbitrary-axis algorithm measures in the normal's own frame.
TEST(WyHLBaseVectorizer, ArcAnglesAreThoseOfItsObjectFrame)
{
  // Columns as read below: 0 the label, 1 to 3 the normal, 7 the radius, 8 and 9 the start and end
  // angle in degrees, 12 to 14 the centre, 15 to 17 the start point, 18 to 20 the end point.
  for (const OracleRecord& r : oracleRecords("hlr_arc_ocs.txt"))
  {
    SCOPED_TRACE(r.text(0));
    Recorder recorder;
    const OdGeVector3d normal = OdGeVector3d(r.number(1), r.number(2), r.number(3)).normal();
    const OdGePoint3d center = pointAt(r, 12);
    // Adding 360 before taking the remainder keeps the sweep counterclockwise when the arc crosses
    // zero: from 350 to 10 the difference is -340, which becomes 20 degrees.
    const double sweep = std::fmod(r.number(9) - r.number(8) + 360.0, 360.0) * kDeg;
    recorder.input().circularArcProc(center, r.number(7), normal, pointAt(r, 15) - center, sweep, kOdGiArcSimple);
    const OdDbArcPtr pArc = recorder.only<OdDbArc>();
    ASSERT_FALSE(pArc.isNull());
    EXPECT_NEAR(pArc->startAngle(), r.number(8) * kDeg, 1e-9);
    // Both sides are reduced to one turn, because an end angle may be stored past it: 350 degrees
    // plus a sweep of 20 is 370, which has to match a 10 in the table.
    EXPECT_NEAR(std::fmod(pArc->endAngle(), 2 * kPi), std::fmod(r.number(9) * kDeg, 2 * kPi), 1e-9);
    OdGePoint3d end;
    ASSERT_EQ(pArc->getEndPoint(end), eOk);
    DbTest::expectNear(end, pointAt(r, 18), 1e-9);
  }
}

TEST(WyHLBaseVectorizer, ArcFromTheReferenceDirectionStartsAtZero)
{
  const struct
  {
    const char* name;
    OdGeVector3d normal;
    double sweep;
  } cases[] = {
    {"plan", OdGeVector3d::kZAxis, 1.25},
    {"tilted", OdGeVector3d(1, 2, 3).normal(), 2.5},
    {"upside down", -OdGeVector3d::kZAxis, 0.5},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    Recorder recorder;
    // The X axis of the plane's own frame, from which the database arc measures its angles. For
    // the upside down normal it points along world -X, so passing world X there would not give a
    // start angle of zero.
    const OdGeVector3d reference = OdGeMatrix3d::planeToWorld(c.normal) * OdGeVector3d::kXAxis;
    recorder.input().circularArcProc(OdGePoint3d(1, 1, 1), 2.0, c.normal, reference, c.sweep, kOdGiArcSimple);
    const OdDbArcPtr pArc = recorder.only<OdDbArc>();
    ASSERT_FALSE(pArc.isNull());
    EXPECT_NEAR(pArc->startAngle(), 0.0, 1e-12);
    EXPECT_NEAR(pArc->endAngle(), c.sweep, 1e-12);
  }
}

// A clockwise sweep is the same arc about the other normal: its points are
// those of the primitive.
TEST(WyHLBaseVectorizer, ClockwiseArcCoversTheSamePoints)
{
  Recorder recorder;
  const OdGePoint3d center(2, 0, 0);
  // The sweep starts at (2, 1, 0) and turns clockwise by a quarter to (3, 0, 0).
  recorder.input().circularArcProc(center, 1.0, OdGeVector3d::kZAxis, OdGeVector3d::kYAxis, -kPi / 2,
                                   kOdGiArcSimple);
  const OdDbArcPtr pArc = recorder.only<OdDbArc>();
  ASSERT_FALSE(pArc.isNull());
  // This is the middle of the quarter, 45 degrees from both ends. An arc that covered the other
  // three quarters of the circle would miss it.
  expectOnCurve(*pArc, OdGePoint3d(2 + std::sqrt(0.5), std::sqrt(0.5), 0), 1e-12);
  double length = 0.0, endParam = 0.0;
  ASSERT_EQ(pArc->getEndParam(endParam), eOk);
  ASSERT_EQ(pArc->getDistAtParam(endParam, length), eOk);
  // The distance at the end parameter is the whole length. With radius 1 a quarter turn measures
  // pi / 2, whereas the complementary arc would measure 3 * pi / 2.
  EXPECT_NEAR(length, kPi / 2, 1e-12);
}

// Minor or major radius zero: the segment the ellipse flattens to, as long
// as the points of its parameter range; a full turn spans both semi-axes.
TEST(WyHLBaseVectorizer, FlatEllipseBecomesTheSegmentOfItsPoints)
{
  const OdGePoint3d c(1, 2, 3);
  const OdGeVector3d x = OdGeVector3d::kXAxis, y = OdGeVector3d::kYAxis;
  // The point at parameter t is c + x * major * cos(t) + y * minor * sin(t). From pi / 2 to 3 * pi
  // / 2 with major 2, the offset along x runs from 0 to -2 and back, so the segment lies between c
  // - x * 2 and c. The expected start is the lower end along the axis, not the arc's first point:
  // the quarter with minor 0 begins at c + x * 2, yet its line starts at c.
  const struct
  {
    const char* name;
    double major, minor, from, to;
    OdGePoint3d start, end;
  } cases[] = {
    {"full, minor 0", 2.0, 0.0, 0.0, 2 * kPi, c - x * 2.0, c + x * 2.0},
    {"quarter, minor 0", 2.0, 0.0, 0.0, kPi / 2, c, c + x * 2.0},
    {"half from the top, minor 0", 2.0, 0.0, kPi / 2, 3 * kPi / 2, c - x * 2.0, c},
    {"quarter, major 0", 0.0, 3.0, 0.0, kPi / 2, c, c + y * 3.0},
    {"within 1e-10 of 0", 2.0, 5e-11, 0.0, 2 * kPi, c - x * 2.0, c + x * 2.0},
  };
  for (const auto& k : cases)
  {
    SCOPED_TRACE(k.name);
    Recorder recorder;
    const OdGeEllipArc3d arc(c, x, y, k.major, k.minor, k.from, k.to);
    recorder.input().ellipArcProc(arc, nullptr, kOdGiArcSimple);
    const OdDbLinePtr pLine = recorder.only<OdDbLine>();
    ASSERT_FALSE(pLine.isNull());
    DbTest::expectNear(pLine->startPoint(), k.start, 1e-12);
    DbTest::expectNear(pLine->endPoint(), k.end, 1e-12);
  }
  // A fresh recorder, since only() accepts exactly one result.
  Recorder point;
  point.input().ellipArcProc(OdGeEllipArc3d(c, x, y, 0.0, 0.0), nullptr, kOdGiArcSimple);
  const OdDbPointPtr pPoint = point.only<OdDbPoint>();
  ASSERT_FALSE(pPoint.isNull()) << "both radii 0: a point at the centre";
  EXPECT_EQ(pPoint->position(), c);
}

TEST(WyHLBaseVectorizer, EllipseWithPerpendicularAxesBecomesAnEllipse)
{
  Recorder recorder;
  // The dot product is -1 + 1 + 0 = 0, so the axes are perpendicular although neither lies along a
  // world axis.
  const OdGeVector3d major = OdGeVector3d(1, 1, 0).normal(), minor = OdGeVector3d(-1, 1, 1).normal();
  const OdGeEllipArc3d arc(OdGePoint3d(0, 1, 2), major, minor, 3.0, 1.0, 0.5, 4.0);
  recorder.input().ellipArcProc(arc, nullptr, kOdGiArcSimple);
  const OdDbEllipsePtr pEllipse = recorder.only<OdDbEllipse>();
  ASSERT_FALSE(pEllipse.isNull());
  OdGePoint3d start, end;
  ASSERT_EQ(pEllipse->getStartPoint(start), eOk);
  ASSERT_EQ(pEllipse->getEndPoint(end), eOk);
  // Start and end are compared one by one with the source arc, so an ellipse with its ends swapped
  // fails here even though its points would all lie on the curve.
  DbTest::expectNear(start, arc.evalPoint(0.5), 1e-9);
  DbTest::expectNear(end, arc.evalPoint(4.0), 1e-9);
  // Samples parameters 0.5 to 3.5, seven points; the end at 4.0 has been compared above.
  for (double t = 0.5; t < 4.0; t += 0.5)
    expectOnCurve(*pEllipse, arc.evalPoint(t), 1e-9);
}

TEST(WyHLBaseVectorizer, TwoPointPolylineBecomesALineOrAPoint)
{
  // The third case differs by 1e-12 in z only, so it tells a comparison within tolerance from an
  // exact one.
  const struct
  {
    const char* name;
    OdGePoint3d a, b;
    bool point;
  } cases[] = {
    {"segment", OdGePoint3d(0, 0, 0), OdGePoint3d(1, 2, 3), false},
    {"zero length", OdGePoint3d(4, 5, 6), OdGePoint3d(4, 5, 6), true},
    {"within the global tolerance", OdGePoint3d(4, 5, 6), OdGePoint3d(4, 5, 6 + 1e-12), true},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    Recorder recorder;
    const OdGePoint3d points[2] = {c.a, c.b};
    recorder.input().polylineProc(2, points, nullptr, -1);
    if (c.point)
    {
      const OdDbPointPtr pPoint = recorder.only<OdDbPoint>();
      ASSERT_FALSE(pPoint.isNull());
      EXPECT_EQ(pPoint->position(), c.a);
      continue;
    }
    const OdDbLinePtr pLine = recorder.only<OdDbLine>();
    ASSERT_FALSE(pLine.isNull());
    EXPECT_EQ(pLine->startPoint(), c.a);
    EXPECT_EQ(pLine->endPoint(), c.b);
  }
}

TEST(WyHLBaseVectorizer, LongerPolylineIsReportedAndKeptAsLines)
{
  // Has to exist before polylineProc is called, since the text of the failed check is read from it
  // afterwards.
  AssertRecorder asserts;
  Recorder recorder;
  const OdGePoint3d points[3] = {OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0), OdGePoint3d(1, 1, 0)};
  recorder.input().polylineProc(3, points, nullptr, -1);
  ASSERT_EQ(asserts.texts().size(), 1u);
  EXPECT_EQ(asserts.texts()[0], "numPoints == 2");
  // Three points give two segments, one result each, so only() cannot be used here.
  ASSERT_EQ(recorder.results().size(), 2u);
}

// A uniform knot vector defines the curve over its inner knots only: the
// recorded spline is cut to them, clamped, and passes through the same
// points; a clamped one is taken as it is.
TEST(WyHLBaseVectorizer, SplineIsCutToItsParameterRange)
{
  OdGePoint3dArray points;
  for (const OdGePoint3d& p : {OdGePoint3d(0, 0, 0), OdGePoint3d(1, 2, 0), OdGePoint3d(3, 2, 1), OdGePoint3d(4, 0, 1)})
    points.append(p);
  // A cubic with four control points has 4 + 3 + 1 = 8 knots and is defined from knots[3] to
  // knots[4], here from 3 to 4.
  const double uniform[] = {0, 1, 2, 3, 4, 5, 6, 7};
  const double clamped[] = {0, 0, 0, 0, 1, 1, 1, 1};
  const struct
  {
    const char* name;
    const double* knots;
    // Index of the knot at which the curve's range begins. For the clamped vector the first four
    // knots are equal, so index 0 gives the same value as index 3.
    int firstKnot;
  } cases[] = {{"uniform", uniform, 3}, {"clamped", clamped, 0}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    const OdGeNurbCurve3d curve(3, OdGeKnotVector(8, c.knots), points, OdGeDoubleArray());
    Recorder recorder;
    recorder.input().nurbsProc(curve);
    const OdDbSplinePtr pSpline = recorder.only<OdDbSpline>();
    ASSERT_FALSE(pSpline.isNull());
    int degree = 0;
    // rational and closed start as true, so the checks for false below also prove that
    // getNurbsData wrote them.
    bool rational = true, closed = true, periodic = true;
    OdGePoint3dArray controlPoints;
    OdGeDoubleArray knots, weights;
    double tolerance = 0.0, knotTolerance = 0.0;
    pSpline->getNurbsData(degree, rational, closed, periodic, controlPoints, knots, weights, tolerance,
                          knotTolerance);
    EXPECT_EQ(degree, 3);
    EXPECT_FALSE(rational);
    EXPECT_FALSE(closed);
    ASSERT_EQ(knots.size(), 8u);
    // Knots never decrease, so equal values at 0 and 3 mean that all four are equal.
    EXPECT_EQ(knots[0], knots[3]) << "clamped at the start";
    EXPECT_EQ(knots[4], knots[7]) << "clamped at the end";
    OdGeInterval range;
    curve.getInterval(range);
    EXPECT_EQ(range.lowerBound(), c.knots[c.firstKnot]);
    // Nine samples with both ends included; for the uniform curve t runs 3, 3.125 and so on up to
    // 4. They are compared by position only, so the spline may use other parameter values.
    for (int i = 0; i <= 8; ++i)
    {
      const double t = range.lowerBound() + range.length() * i / 8.0;
      expectOnCurve(*pSpline, curve.evalPoint(t), 1e-9);
    }
    OdGePoint3d start;
    ASSERT_EQ(pSpline->getStartPoint(start), eOk);
    // The samples above would also pass on a reversed spline; the start point settles the
    // direction.
    DbTest::expectNear(start, curve.evalPoint(range.lowerBound()), 1e-9);
  }
}

TEST(WyHLBaseVectorizer, ViewportAnswersTheCamera)
{
  OdStaticRxObject<WyHLR::HLBaseVectorizer> vectorizer;
  // The reference is taken once and read again after setCamera, so the viewport has to answer the
  // current camera and not the one it had when it was obtained.
  OdGiViewport& viewport = vectorizer.viewport();
  EXPECT_EQ(viewport.getCameraLocation(), OdGePoint3d::kOrigin);
  EXPECT_EQ(viewport.getCameraTarget(), OdGePoint3d(0, 0, 1));
  EXPECT_EQ(viewport.getCameraUpVector(), OdGeVector3d::kYAxis);
  vectorizer.setCamera(OdGePoint3d(2, 2, 2), OdGePoint3d(1, 1, 1), OdGeVector3d(-1, 1, 0));
  EXPECT_EQ(viewport.getCameraLocation(), OdGePoint3d(2, 2, 2));
  EXPECT_EQ(viewport.getCameraTarget(), OdGePoint3d(1, 1, 1));
  EXPECT_EQ(viewport.getCameraUpVector(), OdGeVector3d(-1, 1, 0));
  // The direction is expected at its full length, the square root of 3, and not as a unit vector.
  EXPECT_EQ(viewport.viewDir(), OdGeVector3d(-1, -1, -1)) << "target minus location";
}
} // namespace
