// Expected values come from ezdxf's B-spline evaluation
// (data/text/sisl_bridge_ezdxf.txt, tests/curves/oracles/sisl_bridge_oracle.py),
// from the closed forms of circles and ellipses and from hand computation.
// SISL's own statuses are checked against SISL itself.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <sisl.h>

#include "core/WySislAutoPtr.h"
#include "curves/geometry/WyCurvesSegments.h"
#include "curves/sisl/WyCurvesSisl.h"
#include "curves/sisl/WyCurvesSislEnds.h"
#include "curves/sisl/WyCurvesSislEval.h"
#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbSpline.h"
#include "ge/GeCircArc2d.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeEllipArc3d.h"
#include "ge/GeKnotVector.h"
#include "ge/GeLineSeg2d.h"
#include "ge/GeNurbCurve2d.h"
#include "support/GeConstants.h"
#include "support/GeExpect.h"
#include "support/OracleLines.h"
#include "curves/MallocCounter.h"

using namespace WyCurvesHelper;

namespace
{
// One expected evaluation: a parameter with the point and the first derivative there.
struct OracleEval
{
  double t;
  OdGePoint3d point;
  OdGeVector3d deriv;
};

struct OracleCurve
{
  SplineNurbsData1 data;
  std::vector<OracleEval> evals;
};

// Reads the oracle file into curves by name. A "curve" line opens a record with its name and
// degree, and the "knots", "cp" and "eval" lines after it go to that record, so a "curve" line has
// to come first.
std::map<std::string, OracleCurve> oracleCurves()
{
  std::map<std::string, OracleCurve> curves;
  OracleCurve* pCurrent = nullptr;
  for (const QString& line : oracleLines("sisl_bridge_ezdxf.txt"))
  {
    const QStringList f = line.split(QLatin1Char(' '));
    const auto v = [&f](int i) { return f[i].toDouble(); };
    if (f[0] == QLatin1String("curve"))
    {
      // The pointer stays good while further curves are added, since a std::map does not move its
      // elements.
      pCurrent = &curves[f[1].toStdString()];
      pCurrent->data.m_degree = f[2].toInt();
    }
    else if (f[0] == QLatin1String("knots"))
      for (int i = 1; i < f.size(); ++i)
        pCurrent->data.m_knots.append(v(i));
    else if (f[0] == QLatin1String("cp"))
    {
      // A fourth value of 0 means no weight. A curve whose points all carry 0 ends with an empty
      // weight array, which is what marks it as polynomial.
      pCurrent->data.m_controlPoints.append(OdGePoint3d(v(1), v(2), v(3)));
      if (v(4) != 0.0)
        pCurrent->data.m_weights.append(v(4));
    }
    else if (f[0] == QLatin1String("eval"))
      pCurrent->evals.push_back({v(1), OdGePoint3d(v(2), v(3), v(4)), OdGeVector3d(v(5), v(6), v(7))});
  }
  return curves;
}

// Wraps the data without copying it, leaving the kind at its default. The view holds a bare
// pointer, so the data must outlive it, and must outlive the curve as well when copy mode 0
// borrows the arrays.
SplineNurbsData viewOf(const SplineNurbsData1& data)
{
  SplineNurbsData view;
  view.m_pData = &data;
  return view;
}

// Returns the end of the parameter range and puts the start into the argument.
double range(SISLCurve* pCurve, double& start)
{
  double end = 0.0;
  EXPECT_TRUE(GetSplineParamsRange(pCurve, start, end));
  return end;
}

// The largest distance from the centre's radius over n evaluations.
double radiusError(SISLCurve* pCurve, const OdGePoint3d& centre, double radius, int n = 200)
{
  // Samples both ends too: n = 200 gives 201 points.
  double start = 0.0;
  const double end = range(pCurve, start);
  double worst = 0.0;
  for (int i = 0; i <= n; ++i)
  {
    OdGePoint3d p;
    EXPECT_TRUE(GetPointByParam(pCurve, start + (end - start) * i / n, p));
    worst = std::max(worst, std::fabs(p.distanceTo(centre) - radius));
  }
  return worst;
}

OdGePoint3d pointAt(SISLCurve* pCurve, double t)
{
  OdGePoint3d p;
  EXPECT_TRUE(GetPointByParam(pCurve, t, p));
  return p;
}

// The exact circle of radius r about the origin: four rational quarter
// arcs, the corners weighted sqrt(2)/2.
OdSmartPtr<OdDbSpline> exactCircle(double r, bool rational)
{
  // The corner weight is the cosine of half a quarter turn. Halfway along the first arc x is (1 +
  // 2w) / (2 + 2w) = 2.4142 / 3.4142 = 0.7071, as on the unit circle. With the weights at 1 it
  // would be 0.75, so that variant bulges past the circle and serves just for comparing curves.
  const double w = std::sqrt(0.5);
  OdGePoint3dArray points;
  OdGeDoubleArray weights;
  const double xy[9][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}};
  for (int i = 0; i < 9; ++i)
  {
    points.append(OdGePoint3d(r * xy[i][0], r * xy[i][1], 0.0));
    weights.append(rational ? (i % 2 ? w : 1.0) : 1.0);
  }
  // Nine points of degree 2 need 12 knots. The double knots at 1, 2 and 3 make the curve pass
  // through the points on the axes, where one quarter arc hands over to the next.
  OdGeDoubleArray knots;
  for (double k : {0.0, 0.0, 0.0, 1.0, 1.0, 2.0, 2.0, 3.0, 3.0, 4.0, 4.0, 4.0})
    knots.append(k);
  OdSmartPtr<OdDbSpline> pSpline = OdDbSpline::createObject();
  pSpline->setNurbsData(2, true, true, false, points, knots, weights, 1e-10);
  return pSpline;
}
} // namespace

TEST(WyCurvesSisl, SplinesEvaluateAsEzdxfInEveryCopyMode)
{
  const auto curves = oracleCurves();
  ASSERT_EQ(curves.size(), 3u);
  for (const auto& [name, curve] : curves)
  {
    for (int copyMode : {0, 1, 2})
    {
      SCOPED_TRACE(name + " copy mode " + std::to_string(copyMode));
      // The data is declared before the curve's owner and so destroyed after it: a curve that
      // borrows these arrays is gone before they are.
      SplineNurbsData1 data = curve.data;
      CWySislCurveAutoPtr sisl;
      SISLCurve* pCurve = nullptr;
      ASSERT_TRUE(CreateSislObjectFromDbObject(viewOf(data), pCurve, false, copyMode));
      sisl = pCurve;
      // The presence of weights picks the kind: 1 is SISL's polynomial B-spline, 2 its rational
      // one.
      EXPECT_EQ(pCurve->ikind, data.m_weights.isEmpty() ? 1 : 2);
      for (const OracleEval& e : curve.evals)
      {
        OdGePoint3d p;
        OdGeVector3d d;
        ASSERT_TRUE(GetPointByParam(pCurve, e.t, p, &d));
        EXPECT_TRUE(IsNear(p, e.point, 1e-12));
        EXPECT_TRUE(IsNear(d, e.deriv, 1e-9));
      }
      // SISL trims a superfluous start knot by moving the arrays it is
      // given; the caller's arrays stay as they were.
      EXPECT_EQ(data.m_knots.size(), curve.data.m_knots.size());
      for (unsigned i = 0; i < data.m_knots.size(); ++i)
        EXPECT_EQ(data.m_knots[i], curve.data.m_knots[i]);
      EXPECT_EQ(data.m_controlPoints[0], curve.data.m_controlPoints[0]);
    }
  }
}

// A reversed curve is the same point set run backwards over the same range:
// C'(a + b - t) = C(t), C''s derivative there the negated one.
TEST(WyCurvesSisl, ReversedSplinesRunBackwardsOverTheSameRange)
{
  for (const auto& [name, curve] : oracleCurves())
  {
    SCOPED_TRACE(name);
    CWySislCurveAutoPtr forward, backward;
    SISLCurve* pForward = nullptr;
    SISLCurve* pBackward = nullptr;
    ASSERT_TRUE(CreateSislObjectFromDbObject(viewOf(curve.data), pForward, false, 1));
    forward = pForward;
    ASSERT_TRUE(CreateSislObjectFromDbObject(viewOf(curve.data), pBackward, true, 1));
    backward = pBackward;
    double a = 0.0, a2 = 0.0;
    const double b = range(pForward, a);
    // The range is compared exactly: reversal has to mirror the knots within a and b, not shift or
    // negate them.
    EXPECT_EQ(range(pBackward, a2), b);
    EXPECT_EQ(a2, a);
    OdGePoint3d first, last;
    ASSERT_TRUE(GetStartPoint(pBackward, first));
    ASSERT_TRUE(GetEndPoint(pForward, last));
    EXPECT_TRUE(IsNear(first, last, 1e-12));
    for (const OracleEval& e : curve.evals)
    {
      OdGePoint3d p;
      OdGeVector3d d;
      // On a range of 0 to 4, the oracle's value for t = 1 is looked up at 3.
      ASSERT_TRUE(GetPointByParam(pBackward, a + b - e.t, p, &d));
      EXPECT_TRUE(IsNear(p, e.point, 1e-12));
      EXPECT_TRUE(IsNear(d, -e.deriv, 1e-9));
    }
  }
}

TEST(WyCurvesSisl, ExactCircleStaysOnItsRadius)
{
  const double r = 2.5;
  const OdGePoint3d centre(1.0, -2.0, 3.0);
  // The database circle goes through SISL's own rational circle.
  OdSmartPtr<OdDbCircle> pCircle = OdDbCircle::createObject();
  pCircle->setCenter(centre);
  pCircle->setRadius(r);
  // A unit normal (0.36 + 0.64 = 1) tilted out of the axes, so that a circle laid into the wrong
  // plane would miss the centre distance or show in the coordinates.
  pCircle->setNormal(OdGeVector3d(0.0, 0.6, 0.8));
  CWySislCurveAutoPtr circle;
  SISLCurve* pCurve = nullptr;
  ASSERT_TRUE(CreateSislObjectFromDbObject(pCircle.get(), pCurve));
  circle = pCurve;
  // SISL's mark for a closed, periodic curve.
  EXPECT_EQ(pCurve->cuopen, -1);
  EXPECT_TRUE(IsSislCurveRational(pCurve));
  EXPECT_LT(radiusError(pCurve, centre, r), 1e-12);
  // rcoef holds four values per vertex, the weight last: vertex 1 has it at index 7. The odd
  // vertices are the corners between the quarter arcs.
  for (int i = 1; i < pCurve->in; i += 2)
    EXPECT_NEAR(pCurve->rcoef[4 * i + 3], std::sqrt(0.5), 1e-15);

  // The spline of four quarter arcs, and its polynomial twin: weights all
  // 1 are the same curve as no weights.
  CWySislCurveAutoPtr spline, ones, plain;
  SISLCurve* pSpline = nullptr;
  // The spline is a temporary that goes at the end of this statement, while the curve is evaluated
  // after it. The curve must therefore not lean on the spline's arrays.
  ASSERT_TRUE(CreateSislObjectFromDbObject(exactCircle(r, true).get(), pSpline, false));
  spline = pSpline;
  EXPECT_LT(radiusError(pSpline, OdGePoint3d(), r), 1e-12);

  SplineNurbsData1 data;
  // Takes the arrays out of the entity so that the same data can be converted twice, first with
  // its weights of 1 and then without them.
  exactCircle(r, false)->getNurbsData(data.m_degree, data.m_rational, data.m_closed, data.m_periodic,
                                      data.m_controlPoints, data.m_knots, data.m_weights, data.m_controlPointTol,
                                      data.m_knotTol);
  SISLCurve* pOnes = nullptr;
  ASSERT_TRUE(CreateSislObjectFromDbObject(viewOf(data), pOnes, false, 1));
  ones = pOnes;
  data.m_weights.clear();
  data.m_rational = true; // the flag is not what makes a curve rational
  SISLCurve* pPlain = nullptr;
  ASSERT_TRUE(CreateSislObjectFromDbObject(viewOf(data), pPlain, false, 1));
  plain = pPlain;
  // The kinds differ although the curves agree: an array of ones still counts as weights.
  EXPECT_EQ(pOnes->ikind, 2);
  EXPECT_EQ(pPlain->ikind, 1);
  // 41 parameters from 0 to 4, the whole knot range, with the joints at 1, 2 and 3 among them.
  for (int i = 0; i <= 40; ++i)
    EXPECT_TRUE(IsNear(pointAt(pOnes, i * 0.1), pointAt(pPlain, i * 0.1), 1e-14));
}

TEST(WyCurvesSisl, CopyModeZeroBorrowsWithoutCopying)
{
  // The map is a temporary, so after this statement the data is the sole holder of its buffers.
  // That matters for the count below: shared buffers would have to be separated first, as the next
  // test shows.
  SplineNurbsData1 data = oracleCurves().at("cubic").data;
  CWySislCurveAutoPtr curve;
  SISLCurve* pCurve = nullptr;
  int allocations = 0;
  {
    // The counter lives for the conversion alone. The result is checked after the block, so that
    // the assertions stay out of the count.
    const MallocCounter counter;
    CreateSislObjectFromDbObject(viewOf(data), pCurve, false, 0);
    allocations = counter.count();
  }
  curve = pCurve;
  ASSERT_NE(pCurve, nullptr);
  // Only the curve record itself is allocated; its arrays are the data's.
  if (MallocCounter::available())
  {
    EXPECT_EQ(allocations, 1);
  }
  EXPECT_EQ(pCurve->et, data.m_knots.getPtr());
  // The points are read as a run of doubles x, y, z, x, y, z, so the address of the first x is the
  // start of SISL's coefficients.
  EXPECT_EQ(pCurve->ecoef, &data.m_controlPoints.getPtr()->x);
  // With icopy 0 SISL leaves the arrays alone when it frees the curve; they remain the data's to
  // release.
  EXPECT_EQ(pCurve->icopy, 0);
}

// The entity's arrays share their buffers with the data (copy on write):
// whatever SISL does, they keep their values.
TEST(WyCurvesSisl, BorrowingNeverWritesIntoSharedBuffers)
{
  const SplineNurbsData1 entity = oracleCurves().at("cubic").data;
  for (bool periodic : {false, true})
  {
    SCOPED_TRACE(periodic);
    SplineNurbsData1 data = entity;
    data.m_periodic = periodic;
    // The test's precondition: without a shared buffer at the start, the differing pointers below
    // would prove nothing.
    ASSERT_EQ(data.m_knots.getPtr(), entity.m_knots.getPtr());
    CWySislCurveAutoPtr curve;
    SISLCurve* pCurve = nullptr;
    ASSERT_TRUE(CreateSislObjectFromDbObject(viewOf(data), pCurve, false, 0));
    curve = pCurve;
    // The curve must not point into the buffers that the entity still uses, whether the data was
    // given its own or the curve was.
    EXPECT_NE(pCurve->et, entity.m_knots.getPtr());
    EXPECT_NE(pCurve->ecoef, &entity.m_controlPoints.getPtr()->x);
    EXPECT_EQ(pCurve->cuopen, periodic ? -1 : 1);
    // A periodic curve gets arrays of its own: the data keeps its knots.
    EXPECT_EQ(pCurve->icopy, periodic ? 1 : 0);
    // Read from the file again, because entity and data began with one buffer: a write into it
    // would alter both alike, and comparing them with each other would miss it.
    const SplineNurbsData1 original = oracleCurves().at("cubic").data;
    for (unsigned i = 0; i < entity.m_knots.size(); ++i)
    {
      EXPECT_EQ(entity.m_knots[i], original.m_knots[i]);
      EXPECT_EQ(data.m_knots[i], original.m_knots[i]);
    }
    for (unsigned i = 0; i < entity.m_controlPoints.size(); ++i)
      EXPECT_EQ(data.m_controlPoints[i], original.m_controlPoints[i]);
  }
}

TEST(WyCurvesSisl, InvalidNurbsDataIsRefused)
{
  const SplineNurbsData1 good = oracleCurves().at("cubic").data;
  struct Case
  {
    const char* name;
    // Damages a good record in one way. The lambdas capture nothing, which lets them convert to
    // plain function pointers.
    void (*spoil)(SplineNurbsData1&);
  };
  // The rules broken here: knots number points + degree + 1, weights are either absent or one per
  // point, and a degree of 5 needs at least six points.
  const Case cases[] = {
    {"knot missing", [](SplineNurbsData1& d) { d.m_knots.removeAt(d.m_knots.size() - 1); }},
    {"weight missing", [](SplineNurbsData1& d) { d.m_weights.append(1.0); }},
    {"too few points", [](SplineNurbsData1& d) { d.m_degree = 5; }},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // A fresh copy for each case, so that one kind of damage does not carry over into the next.
    SplineNurbsData1 data = good;
    c.spoil(data);
    SISLCurve* pCurve = nullptr;
    EXPECT_FALSE(CreateSislObjectFromDbObject(viewOf(data), pCurve, false, 1));
    // A refusal leaves the caller's pointer null, so there is nothing to free.
    EXPECT_EQ(pCurve, nullptr);
  }
  SplineNurbsData view;
  // The record behind the pointer is valid, so the refusal can come from the unknown kind alone.
  view.m_kind = SplineNurbsData::Kind(3);
  view.m_pData = &good;
  SISLCurve* pCurve = nullptr;
  EXPECT_FALSE(CreateSislObjectFromDbObject(view, pCurve, false, 1));
}

TEST(WyCurvesSisl, RationalCoefficientRecordsAndTheirReversal)
{
  // Kind 2: the homogeneous records of the rational oracle curve.
  const OracleCurve rational = oracleCurves().at("rational");
  SplineNurbsData2 data;
  data.m_degree = rational.data.m_degree;
  data.m_knots = rational.data.m_knots;
  for (unsigned i = 0; i < rational.data.m_controlPoints.size(); ++i)
  {
    const OdGePoint3d& p = rational.data.m_controlPoints[i];
    const double w = rational.data.m_weights[i];
    // The coordinates are stored multiplied by the weight: (2, 4, 6) with weight 0.5 becomes (1,
    // 2, 3, 0.5).
    data.m_controlPoints.append({p.x * w, p.y * w, p.z * w, w});
  }
  SplineNurbsData view;
  // The same pointer member takes either record type, so the kind has to be set to match what it
  // points at.
  view.m_kind = SplineNurbsData::kData2;
  view.m_pData = &data;
  // Both rounds use one data record in copy mode 0. The reversed round comes second and would give
  // wrong points if the first conversion, or the freeing of its curve, had disturbed the arrays.
  for (bool reverse : {false, true})
  {
    CWySislCurveAutoPtr curve;
    SISLCurve* pCurve = nullptr;
    ASSERT_TRUE(CreateSislObjectFromDbObject(view, pCurve, reverse, 0));
    curve = pCurve;
    double a = 0.0;
    const double b = range(pCurve, a);
    for (const OracleEval& e : rational.evals)
      EXPECT_TRUE(IsNear(pointAt(pCurve, reverse ? a + b - e.t : e.t), e.point, 1e-12));
  }
}

TEST(WyCurvesSisl, LinesRunOverTheUnitRange)
{
  OdSmartPtr<OdDbLine> pLine = OdDbLine::createObject();
  pLine->setStartPoint(OdGePoint3d(1, 2, 3));
  pLine->setEndPoint(OdGePoint3d(4, 6, 3));
  CWySislCurveAutoPtr line, segment;
  SISLCurve* pCurve = nullptr;
  ASSERT_TRUE(CreateSislObjectFromDbObject(pLine.get(), pCurve));
  line = pCurve;
  double start = -1.0;
  // The line is 5 long, so a range of 1 shows that the parameter is the fraction of the way and
  // not the distance.
  EXPECT_EQ(range(pCurve, start), 1.0);
  EXPECT_EQ(start, 0.0);
  EXPECT_TRUE(IsNear(pointAt(pCurve, 0.5), OdGePoint3d(2.5, 4, 3), 1e-15));

  SISLCurve* p2d = nullptr;
  ASSERT_TRUE(CreateSislObjectFromGeObject(OdGeLineSeg2d(OdGePoint2d(0, 0), OdGePoint2d(2, 2)), p2d));
  segment = p2d;
  EXPECT_EQ(p2d->idim, 2);
  OdGePoint2d end;
  ASSERT_TRUE(GetEndPoint(p2d, end));
  EXPECT_EQ(end, OdGePoint2d(2, 2));
}

TEST(WyCurvesSisl, ArcsBecomeTheirPiecesOfTheEllipse)
{
  const double r = 3.0;
  const OdGePoint3d centre(1, 1, 0);
  struct Case
  {
    const char* name;
    double start, end; // angles of a counter-clockwise arc
  };
  // The second arc runs from 270 to 405 degrees, past the start of the circle's own parameter
  // range, so its piece has to be taken across the joint. The third leaves out just a twentieth of
  // the turn.
  const Case cases[] = {{"quarter", 0.25, 0.25 + kPi / 2}, {"across the seam", 1.5 * kPi, 2.25 * kPi},
                        {"most of a turn", 0.1, 0.1 + 1.9 * kPi}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdSmartPtr<OdDbArc> pArc = OdDbArc::createObject();
    pArc->setCenter(centre);
    pArc->setRadius(r);
    pArc->setStartAngle(c.start);
    pArc->setEndAngle(c.end);
    CWySislCurveAutoPtr arc;
    SISLCurve* pCurve = nullptr;
    ASSERT_TRUE(CreateSislObjectFromDbObject(pArc.get(), pCurve, kTol));
    arc = pCurve;
    OdGePoint3d arcStart, arcEnd, first, last;
    pArc->getStartPoint(arcStart);
    pArc->getEndPoint(arcEnd);
    double a = 0.0;
    const double b = range(pCurve, a);
    // The ends come from the entity itself, which checks the angles and the direction of the piece
    // together.
    EXPECT_TRUE(IsNear(pointAt(pCurve, a), arcStart, 1e-9));
    EXPECT_TRUE(IsNear(pointAt(pCurve, b), arcEnd, 1e-9));
    EXPECT_LT(radiusError(pCurve, centre, r), 1e-12);
    // The middle of the piece is the middle of the arc.
    const double mid = 0.5 * (c.start + c.end);
    OdGePoint3d middle;
    // The two arcs between the same ends both pass the end and radius checks up to direction; this
    // point tells them apart. It lies on the wanted arc, so the closest point must be the point
    // itself. The start parameter is no longer needed, and its variable takes the result.
    ASSERT_TRUE(GetClosestPointTo(pCurve, centre + OdGeVector3d(std::cos(mid), std::sin(mid), 0) * r, a, kTol,
                                  true, &middle));
    EXPECT_TRUE(IsNear(middle, centre + OdGeVector3d(std::cos(mid), std::sin(mid), 0) * r, 1e-9));
  }
}

TEST(WyCurvesSisl, ClockwiseArcsAndFullTurns)
{
  // A clockwise 2D arc from angle 0 down to -pi/2: the piece runs from its
  // end (0, -1) to its start (1, 0).
  const OdGeCircArc2d clockwise(OdGePoint2d(), 1.0, 0.0, kPi / 2, OdGeVector2d::kXAxis, true);
  CWySislCurveAutoPtr piece, full, closed;
  SISLCurve* pPiece = nullptr;
  ASSERT_TRUE(CreateSislObjectFromGeObject(clockwise, pPiece, kTol));
  piece = pPiece;
  OdGePoint2d p;
  double a = 0.0;
  // Calling the lambda on the spot lets b be const while a is filled in the same step.
  const double b = [&] {
    double s = 0.0, e = 0.0;
    GetSplineParamsRange(pPiece, s, e);
    a = s;
    return e;
  }();
  ASSERT_TRUE(GetPointByParam(pPiece, a, p));
  // The piece runs counter-clockwise, as SISL's ellipse does, so its ends are the arc's in
  // exchanged order. Callers that need the arc's own direction cannot take it from the curve.
  EXPECT_NEAR(p.distanceTo(clockwise.endPoint()), 0.0, 1e-9);
  ASSERT_TRUE(GetPointByParam(pPiece, b, p));
  EXPECT_NEAR(p.distanceTo(clockwise.startPoint()), 0.0, 1e-9);

  // Start and end on one point, treated as open: the full ellipse.
  const OdGeCircArc3d turn(OdGePoint3d(), OdGeVector3d::kZAxis, 2.0);
  const bool open = false;
  SISLCurve* pFull = nullptr;
  // The optional argument is false here and overrides the arc's own closedness. The result still
  // closes on itself, but with cuopen 0, without the periodic mark of the conversion below.
  ASSERT_TRUE(CreateSislObjectFromGeObject(turn, pFull, kTol, OptionalClosed(open)));
  full = pFull;
  EXPECT_EQ(pFull->cuopen, 0);
  EXPECT_LT(radiusError(pFull, OdGePoint3d(), 2.0), 1e-12);
  // Its own closedness: the periodic ellipse.
  SISLCurve* pClosed = nullptr;
  ASSERT_TRUE(CreateSislObjectFromGeObject(turn, pClosed, kTol));
  closed = pClosed;
  EXPECT_TRUE(IsSislCurveClosed(pClosed));
  EXPECT_EQ(pClosed->cuopen, -1);
}

TEST(WyCurvesSisl, EllipsesStayOnTheirEllipse)
{
  // Major radius 4 along (1,1,0)/sqrt 2, minor 1.5, in the plane z = 2.
  const OdGeVector3d major = OdGeVector3d(1, 1, 0).normal();
  // The cross product of the plane's normal and the major axis gives a unit vector a quarter turn
  // ahead, here (-1, 1, 0) / sqrt 2, so the angles run counter-clockwise about z.
  const OdGeVector3d minor = OdGeVector3d::kZAxis.crossProduct(major);
  const OdGeEllipArc3d arc(OdGePoint3d(0, 0, 2), major, minor, 4.0, 1.5, 0.3, 2.0);
  CWySislCurveAutoPtr curve;
  SISLCurve* pCurve = nullptr;
  ASSERT_TRUE(CreateSislObjectFromGeObject(arc, pCurve, kTol));
  curve = pCurve;
  double a = 0.0;
  const double b = range(pCurve, a);
  for (int i = 0; i <= 50; ++i)
  {
    const OdGeVector3d v = pointAt(pCurve, a + (b - a) * i / 50) - OdGePoint3d(0, 0, 2);
    // Dividing the components along the axes by their radii maps the ellipse onto the unit circle,
    // where x^2 + y^2 = 1 holds for any parameter. The check therefore does not depend on how SISL
    // spaces its parameter.
    const double x = v.dotProduct(major) / 4.0;
    const double y = v.dotProduct(minor) / 1.5;
    EXPECT_NEAR(x * x + y * y, 1.0, 1e-12);
    EXPECT_NEAR(v.z, 0.0, 1e-12);
  }
  EXPECT_TRUE(IsNear(pointAt(pCurve, a), arc.startPoint(), 1e-9));
  EXPECT_TRUE(IsNear(pointAt(pCurve, b), arc.endPoint(), 1e-9));
}

TEST(WyCurvesSisl, NurbCurves2dBecomeSislCurves)
{
  OdGePoint2dArray points;
  for (const OdGePoint2d& p : {OdGePoint2d(0, 0), OdGePoint2d(1, 2), OdGePoint2d(3, 1)})
    points.append(p);
  const double knots[] = {0, 0, 0, 1, 1, 1};
  OdGeDoubleArray weights;
  for (double w : {1.0, 3.0, 1.0})
    weights.append(w);
  for (bool rational : {false, true})
  {
    const OdGeNurbCurve2d nurb(2, OdGeKnotVector(6, knots), points,
                               rational ? weights : OdGeDoubleArray());
    CWySislCurveAutoPtr curve;
    SISLCurve* pCurve = nullptr;
    ASSERT_TRUE(CreateSislObjectFromGeObject(nurb, pCurve, kTol));
    curve = pCurve;
    EXPECT_EQ(pCurve->idim, 2);
    // The middle: (P0 + 2 w P1 + P2) / (2 + 2 w).
    const double w = rational ? 3.0 : 1.0;
    OdGePoint2d middle;
    ASSERT_TRUE(GetPointByParam(pCurve, 0.5, middle));
    // At 0.5 the quadratic basis is 1/4, 1/2, 1/4. Weight 3 gives (6 + 3) / 8 = 1.125 and (12 + 1)
    // / 8 = 1.625, pulled towards the middle point; weight 1 gives 1.25 for both.
    EXPECT_NEAR(middle.x, (0 + 2 * w * 1 + 3) / (2 + 2 * w), 1e-14);
    EXPECT_NEAR(middle.y, (0 + 2 * w * 2 + 1) / (2 + 2 * w), 1e-14);
  }
  // No data: a failure, and the out-parameter untouched.
  SISLCurve* pNone = nullptr;
  EXPECT_FALSE(CreateSislObjectFromGeObject(OdGeNurbCurve2d(), pNone, kTol));
  EXPECT_EQ(pNone, nullptr);
}

TEST(WyCurvesSisl, ClosestParameters)
{
  SplineNurbsData1 data = oracleCurves().at("cubic").data;
  CWySislCurveAutoPtr curve;
  SISLCurve* pCurve = nullptr;
  ASSERT_TRUE(CreateSislObjectFromDbObject(viewOf(data), pCurve, false, 1));
  curve = pCurve;
  for (double t : {0.05, 0.3, 0.77})
  {
    double found = -1.0;
    OdGePoint3d closest;
    // The target lies on the curve, so the search should return the parameter it was made from.
    // The start value of -1 shows that the result was written.
    ASSERT_TRUE(GetClosestPointTo(pCurve, pointAt(pCurve, t), found, kTol, true, &closest));
    EXPECT_NEAR(found, t, 1e-9);
    EXPECT_TRUE(IsNear(closest, pointAt(pCurve, t), 1e-9));
  }
  // SISL's local search: status 0 for an interior minimum, 1 at an end;
  // both are results.
  struct Case
  {
    OdGePoint3d point;
    int status;
    double param;
  };
  // A line of length 2 along x over the range 0 to 1: the closest parameter is x / 2, held to the
  // range. So x = 1 gives 0.5, x = -1 gives 0 and x = 3 gives 1.
  double line[] = {0, 0, 0, 2, 0, 0};
  double knots[] = {0, 0, 1, 1};
  CWySislCurveAutoPtr sislLine(newCurve(2, 2, knots, line, 1, 3, 1));
  const Case cases[] = {{OdGePoint3d(1, 1, 0), 0, 0.5}, {OdGePoint3d(-1, 1, 0), 1, 0.0},
                        {OdGePoint3d(3, 0, 0), 1, 1.0}};
  for (const Case& c : cases)
  {
    double p[] = {c.point.x, c.point.y, c.point.z};
    double t = 0.5, distance = 0.0;
    int status = -9;
    s1957(sislLine.get(), p, 3, 1e-10, 1e-10, &t, &distance, &status);
    EXPECT_EQ(status, c.status);
    // Starts from the same 0.5 as the direct SISL call above. Status 1 has to come through as
    // success, otherwise points beyond the ends would seem to have no closest point.
    double found = 0.5;
    ASSERT_TRUE(GetClosestPointTo(sislLine.get(), c.point, found, kTol, false));
    EXPECT_NEAR(found, c.param, 1e-12);
  }
  // Points of the wrong dimension.
  double param = 7.0;
  EXPECT_FALSE(GetClosestPointTo(pCurve, OdGePoint2d(0, 0), param, kTol, true));
  EXPECT_EQ(param, 7.0);
}

TEST(WyCurvesSisl, PiecesAndTheirSwap)
{
  double line[] = {0, 0, 0, 2, 0, 0};
  double knots[] = {0, 0, 1, 1};
  CWySislCurveAutoPtr sislLine(newCurve(2, 2, knots, line, 1, 3, 1));
  for (bool swap : {false, true})
  {
    CWySislCurveAutoPtr piece;
    SISLCurve* pPiece = nullptr;
    // The swapped round passes 0.75 before 0.25 and lets the flag put them in order. Both rounds
    // therefore start at 0.25, which is x = 0.5 on this line of length 2.
    ASSERT_TRUE(CreateSplineSegment(sislLine.get(), swap ? 0.75 : 0.25, swap ? 0.25 : 0.75, pPiece, swap));
    piece = pPiece;
    OdGePoint3d first;
    ASSERT_TRUE(GetStartPoint(pPiece, first));
    EXPECT_EQ(first, OdGePoint3d(0.5, 0, 0));
  }
}

TEST(WyCurvesSislEnds, FirstAndLastControlPoints)
{
  double knots[] = {0, 0, 0, 1, 1, 1};
  double plain2d[] = {0, 0, 1, 2, 3, 1};
  // Four values per vertex with the weight multiplied in: the last one, 4, 6, 8 with weight 2, is
  // the point (2, 3, 4). Reading the end point without the division would give (4, 6, 8).
  double rational3d[] = {0, 0, 0, 1, 1, 1, 1, 2, 4, 6, 8, 2};
  CWySislCurveAutoPtr planar(newCurve(3, 3, knots, plain2d, 1, 2, 1));
  CWySislCurveAutoPtr spatial(newCurve(3, 3, knots, rational3d, 2, 3, 1));
  OdGePoint2d p2;
  OdGePoint3d p3;
  ASSERT_TRUE(GetStartPoint(planar.get(), p2));
  EXPECT_EQ(p2, OdGePoint2d(0, 0));
  ASSERT_TRUE(GetEndPoint(planar.get(), p2));
  EXPECT_EQ(p2, OdGePoint2d(3, 1));
  ASSERT_TRUE(GetEndPoint(spatial.get(), p3));
  EXPECT_EQ(p3, OdGePoint3d(2, 3, 4));
  // The other dimension: false, the point untouched.
  p3.set(7, 7, 7);
  EXPECT_FALSE(GetStartPoint(planar.get(), p3));
  EXPECT_EQ(p3, OdGePoint3d(7, 7, 7));
  EXPECT_FALSE(GetEndPoint(spatial.get(), p2));
  EXPECT_EQ(p2, OdGePoint2d(3, 1));
  EXPECT_FALSE(GetStartPoint(static_cast<SISLCurve*>(nullptr), p2));
  // The kind alone decides rationality.
  SISLCurve record = *planar.get();
  for (int kind : {1, 2, 3, 4})
  {
    record.ikind = kind;
    // SISL's even kinds are the rational ones: 2 for B-splines and 4 for Bezier curves.
    EXPECT_EQ(IsSislCurveRational(&record), kind % 2 == 0);
  }
}

TEST(WyCurvesSislEnds, TangentRaysAtTheEnds)
{
  OdSmartPtr<OdDbLine> pLine = OdDbLine::createObject();
  pLine->setStartPoint(OdGePoint3d(0, 0, 0));
  pLine->setEndPoint(OdGePoint3d(2, 0, 0));
  const OdSmartPtr<OdDbRay> pStart = GetStartTangentAsRay(pLine.get());
  const OdSmartPtr<OdDbRay> pEnd = GetEndTangentAsRay(pLine.get());
  ASSERT_FALSE(pStart.isNull());
  ASSERT_FALSE(pEnd.isNull());
  EXPECT_EQ(pStart->basePoint(), OdGePoint3d(0, 0, 0));
  // Both rays lead away from the curve: the start ray runs against the line's direction, the end
  // ray along it.
  EXPECT_EQ(pStart->unitDir(), OdGeVector3d(-1, 0, 0));
  EXPECT_EQ(pEnd->basePoint(), OdGePoint3d(2, 0, 0));
  EXPECT_EQ(pEnd->unitDir(), OdGeVector3d(1, 0, 0));
  // The ray is a free object that belongs to no database; the smart pointer keeps it alive.
  EXPECT_TRUE(pStart->objectId().isNull());

  // A ray has no end point; a spline whose first control points coincide
  // has no tangent direction at its start.
  EXPECT_TRUE(GetEndTangentAsRay(pStart.get()).isNull());
  OdGePoint3dArray points;
  for (const OdGePoint3d& p : {OdGePoint3d(0, 0, 0), OdGePoint3d(0, 0, 0), OdGePoint3d(1, 1, 0)})
    points.append(p);
  OdGeDoubleArray knots;
  for (double k : {0.0, 0.0, 0.0, 1.0, 1.0, 1.0})
    knots.append(k);
  OdSmartPtr<OdDbSpline> pCusp = OdDbSpline::createObject();
  pCusp->setNurbsData(2, false, false, false, points, knots, OdGeDoubleArray(), 1e-10);
  EXPECT_TRUE(GetStartTangentAsRay(pCusp.get()).isNull());
  const OdSmartPtr<OdDbRay> pCuspEnd = GetEndTangentAsRay(pCusp.get());
  ASSERT_FALSE(pCuspEnd.isNull());
  // The end is unaffected by the doubled start point: its derivative is 2 * (P2 - P1) = (2, 2, 0),
  // scaled to unit length for the ray.
  EXPECT_TRUE(IsNear(pCuspEnd->unitDir(), OdGeVector3d(1, 1, 0).normal(), 1e-15));
}

TEST(WyCurvesSislEnds, SplineDerivativeThroughSisl)
{
  OdGePoint3dArray points;
  points.append(OdGePoint3d(0, 0, 0));
  points.append(OdGePoint3d(1, 0, 0));
  OdGeDoubleArray knots;
  for (double k : {0.0, 0.0, 1.0, 1.0})
    knots.append(k);
  OdSmartPtr<OdDbSpline> pSpline = OdDbSpline::createObject();
  pSpline->setNurbsData(1, false, false, false, points, knots, OdGeDoubleArray(), 1e-10);
  OdGeVector3d deriv;
  ASSERT_TRUE(GetFirstDeriv(pSpline.get(), 0.5, deriv));
  // Degree 1 over a range of 1: the derivative is the difference of the two points at any
  // parameter.
  EXPECT_EQ(deriv, OdGeVector3d(1, 0, 0));
  // The exact circle: the derivative is tangent, of SISL's own length.
  ASSERT_TRUE(GetFirstDeriv(exactCircle(1.0, true).get(), 0.5, deriv));
  OdGePoint3d p;
  // A second, equal circle supplies the point through the database's own evaluation. The centre is
  // the origin, so the point is also the radius vector, and a tangent must be at right angles to
  // it.
  pSpline = exactCircle(1.0, true);
  ASSERT_EQ(pSpline->getPointAtParam(0.5, p), eOk);
  EXPECT_NEAR(deriv.dotProduct(p - OdGePoint3d()), 0.0, 1e-12);
  EXPECT_FALSE(GetFirstDeriv(nullptr, 0.5, deriv));
}
