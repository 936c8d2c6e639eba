// NURBS curves through SISL against ezdxf.math.BSpline (data/ge/nurbs_ezdxf.txt,
// written by tests/sdk/oracles/ge_nurbs_oracle.py), closed forms and dense
// sampling.
#include <QFile>
#include <QString>
#include <QTextStream>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ge/GeNurbCurve2d.h"
#include "ge/GeMatrix2d.h"
#include "ge/GeNurbCurve3d.h"
#include "ge/GePlane.h"
#include "root/OdError.h"
#include "GeSampling.h"
#include "GeTestUtil.h"
#include "support/ErrorOf.h"

namespace
{
// One curve of the data file, filled line by line by readOracle. Points and evaluations hold three
// coordinates even when dim is 2, and empty weights mean a curve that is not rational.
struct OracleCurve
{
  std::string name;
  int dim = 3;
  int degree = 0;
  std::vector<double> knots;
  OdGePoint3dArray points;
  OdGeDoubleArray weights;
  // Each row has ten numbers: t at 0, the point at 1 to 3, the first derivative at 4 to 6 and the
  // second at 7 to 9.
  std::vector<std::vector<double>> evals; // t, point, first, second derivative
};

// Takes what is left of a line after its key has been read. Trailing blanks yield an empty word at
// the end, which is skipped so that it does not become an extra 0.
std::vector<double> numbers(QTextStream& line)
{
  std::vector<double> values;
  while (!line.atEnd())
  {
    QString word;
    line >> word;
    if (!word.isEmpty())
      values.push_back(word.toDouble());
  }
  return values;
}

// A small state machine: a "curve" line opens a record and the other keys add to the latest one,
// so "curve" has to come first. Lines with an unknown key are ignored. The open check is an EXPECT
// because ASSERT cannot be used in a function that returns a value; if opening fails, the result
// is empty.
std::vector<OracleCurve> readOracle()
{
  QFile file(QStringLiteral(HALDEMOR_TEST_DATA_DIR "/ge/nurbs_ezdxf.txt"));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
  std::vector<OracleCurve> curves;
  QTextStream in(&file);
  while (!in.atEnd())
  {
    QString text = in.readLine();
    // The stream reads from text without copying it, so text has to live as long as line does.
    QTextStream line(&text);
    QString key;
    line >> key;
    if (key == QLatin1String("curve"))
    {
      curves.emplace_back();
      QString name;
      line >> name >> curves.back().dim >> curves.back().degree;
      curves.back().name = name.toStdString();
    }
    else if (key == QLatin1String("knots"))
      curves.back().knots = numbers(line);
    else if (key == QLatin1String("point"))
    {
      const std::vector<double> c = numbers(line);
      curves.back().points.append(OdGePoint3d(c[0], c[1], c[2]));
    }
    else if (key == QLatin1String("weights"))
      for (double w : numbers(line))
        curves.back().weights.append(w);
    else if (key == QLatin1String("eval"))
      curves.back().evals.push_back(numbers(line));
  }
  return curves;
}

// Planar records are built in 3D too, so the 3D tests cover every curve in the file.
OdGeNurbCurve3d curve3d(const OracleCurve& c)
{
  return OdGeNurbCurve3d(c.degree, OdGeKnotVector(static_cast<int>(c.knots.size()), c.knots.data()), c.points,
                         c.weights);
}

// Turns a fixed tolerance into a relative one for large values and leaves it absolute below 1. For
// (0.2, -40, 3) the scale is 40, so 1e-13 becomes 4e-12. The vector must hold at least from + 3
// values.
double scaleOf(const std::vector<double>& v, std::size_t from)
{
  double s = 1.0;
  for (std::size_t i = from; i < from + 3; ++i)
    s = std::fmax(s, std::fabs(v[i]));
  return s;
}
} // namespace

TEST(OdGeNurbCurve3d, B9_EvaluationMatchesEzdxfRationalToo)
{
  const std::vector<OracleCurve> curves = readOracle();
  // An unreadable file gives no curves, and the loop below would then pass without checking
  // anything. Other tests also pick curves by index.
  ASSERT_EQ(curves.size(), 5u);
  for (const OracleCurve& c : curves)
  {
    SCOPED_TRACE(c.name);
    const OdGeNurbCurve3d curve = curve3d(c);
    EXPECT_EQ(curve.isRational(), !c.weights.isEmpty());
    for (const std::vector<double>& e : c.evals)
    {
      OdGeVector3dArray d;
      // The 2 asks for two derivatives, returned in order: d[0] is the first and d[1] the second.
      const OdGePoint3d p = curve.evalPoint(e[0], 2, d);
      ASSERT_EQ(d.size(), 2u);
      // The limit is loosened tenfold with each derivative order, because differentiating
      // magnifies rounding errors.
      EXPECT_LT(p.distanceTo(OdGePoint3d(e[1], e[2], e[3])), 1e-13 * scaleOf(e, 1)) << e[0];
      EXPECT_LT((d[0] - OdGeVector3d(e[4], e[5], e[6])).length(), 1e-12 * scaleOf(e, 4)) << e[0];
      EXPECT_LT((d[1] - OdGeVector3d(e[7], e[8], e[9])).length(), 1e-11 * scaleOf(e, 7)) << e[0];
    }
  }
}

TEST(OdGeNurbCurve2d, B9_EvaluationMatchesEzdxfInThePlane)
{
  for (const OracleCurve& c : readOracle())
  {
    // Only planar records can be compared after z is dropped.
    if (c.dim != 2)
      continue;
    OdGePoint2dArray points;
    for (const OdGePoint3d& p : c.points)
      points.append(OdGePoint2d(p.x, p.y));
    const OdGeNurbCurve2d curve(c.degree, OdGeKnotVector(static_cast<int>(c.knots.size()), c.knots.data()),
                                points, c.weights);
    for (const std::vector<double>& e : c.evals)
    {
      OdGeVector2dArray d;
      const OdGePoint2d p = curve.evalPoint(e[0], 1, d);
      EXPECT_LT(p.distanceTo(OdGePoint2d(e[1], e[2])), 1e-13 * scaleOf(e, 1));
      // Rows keep the three-coordinate layout, so the first derivative starts at 4 and the unused
      // z values at 3 and 6 are passed over.
      EXPECT_LT((d[0] - OdGeVector2d(e[4], e[5])).length(), 1e-12 * scaleOf(e, 4));
    }
    OdGeInterval range;
    curve.getInterval(range);
    for (const OdGePoint2d& q : {OdGePoint2d(3, 1), OdGePoint2d(-1, 4), OdGePoint2d(7, 7)})
    {
      const double oracle = GeTest::sampledClosestParam(curve, q, range.lowerBound(), range.upperBound());
      // Distances are compared instead of parameters, since different parameters can be equally
      // close to q.
      EXPECT_NEAR(curve.distanceTo(q), curve.evalPoint(oracle).distanceTo(q), 1e-9);
    }
  }
}

TEST(OdGeNurbCurve3d, TheRationalCircleHasTheCirclesLengthAndClosestPoints)
{
  const std::vector<OracleCurve> curves = readOracle();
  const OdGeNurbCurve3d circle = curve3d(curves[1]);
  // The curve was picked by position, so its name confirms that it is the circle before its
  // geometry is tested.
  ASSERT_EQ(curves[1].name, "rational_circle");
  EXPECT_TRUE(circle.isClosed());
  // The parameter runs from 0 to 4 for one full turn, so the length is the circumference of a unit
  // circle.
  EXPECT_NEAR(circle.length(0.0, 4.0), 2.0 * kPi, 1e-11);
  for (double angle : {0.1, 1.0, 2.5, 4.0, 5.9})
  {
    // The query is outside the circle and above its plane. The squared distance to the circle
    // point at angle offset u is 12.25 - 6 cos u, smallest at u = 0, so the nearest point has the
    // same angle and lies 2.5 away.
    const OdGePoint3d q(3.0 * std::cos(angle), 3.0 * std::sin(angle), 1.5);
    EXPECT_LT(circle.closestPointTo(q).distanceTo(OdGePoint3d(std::cos(angle), std::sin(angle), 0.0)), 1e-10)
      << angle;
  }
}

TEST(OdGeNurbCurve3d, ClosestPointsMatchDenseSampling)
{
  for (const OracleCurve& c : readOracle())
  {
    SCOPED_TRACE(c.name);
    const OdGeNurbCurve3d curve = curve3d(c);
    OdGeInterval range;
    curve.getInterval(range);
    const OdGePoint3d queries[] = {{2, 2, 2}, {-3, 1, 0}, {5, -4, 1}, {8, 3, -2}, {1, 1, 0.5}, {4.5, 1, 1}};
    for (const OdGePoint3d& q : queries)
    {
      const double oracle = GeTest::sampledClosestParam(curve, q, range.lowerBound(), range.upperBound());
      const double ours = curve.distanceTo(q);
      // The two limits differ on purpose. The result may hardly be farther away than the sampled
      // point, but it may be a little closer, since sampling only approximates the minimum.
      EXPECT_LE(ours, curve.evalPoint(oracle).distanceTo(q) + 1e-12);
      EXPECT_GE(ours, curve.evalPoint(oracle).distanceTo(q) - 1e-9);
    }
  }
}

TEST(OdGeNurbCurve3d, ReverseTrimProjectAndTransformKeepTheGeometry)
{
  const OracleCurve c = readOracle()[2];
  const OdGeNurbCurve3d curve = curve3d(c);
  OdGeNurbCurve3d reversed = curve;
  reversed.reverseParam();
  // This curve's parameters run from 0 to 5, and reversing keeps that range, so the old point at t
  // is found at 5 - t.
  for (double t : {0.0, 0.4, 1.7, 3.3, 5.0})
    EXPECT_LT(reversed.evalPoint(5.0 - t).distanceTo(curve.evalPoint(t)), 1e-12) << t;

  OdGeNurbCurve3d trimmed = curve;
  // Trimming shortens the range to 0.5..4 without rescaling it, so the same t must give the same
  // point on both curves.
  ASSERT_TRUE(trimmed.hardTrimByParams(0.5, 4.0));
  OdGeInterval range;
  trimmed.getInterval(range);
  EXPECT_NEAR(range.lowerBound(), 0.5, 1e-14);
  EXPECT_NEAR(range.upperBound(), 4.0, 1e-14);
  for (double t : {0.5, 1.0, 2.75, 4.0})
    EXPECT_LT(trimmed.evalPoint(t).distanceTo(curve.evalPoint(t)), 1e-12) << t;
  // Bounds in decreasing order are refused through the return value, not by an exception.
  EXPECT_FALSE(trimmed.hardTrimByParams(3.0, 1.0));

  // A parallel projection is affine: the image at t is the projection of the
  // point at t, rational weights included.
  const OdGePlane plane(OdGePoint3d(0, 0, -4), OdGeVector3d(0.2, 0.1, 1.0));
  // The direction is not parallel to the plane's normal, so the projection is oblique; a
  // perpendicular one would give different points.
  const OdGeVector3d dir(0.3, -0.2, 1.0);
  // project hands over a new entity, which the unique_ptr deletes.
  std::unique_ptr<OdGeEntity3d> image(curve.project(plane, dir));
  ASSERT_TRUE(image);
  const auto& projected = static_cast<const OdGeNurbCurve3d&>(*image);
  for (double t : {0.0, 0.9, 2.2, 4.6})
    EXPECT_LT(projected.evalPoint(t).distanceTo(curve.evalPoint(t).project(plane, dir)), 1e-12) << t;
}

TEST(OdGeNurbCurve3d, DefinitionsThatDoNotFitAreRefused)
{
  // Six knots fit three points at degree 2, as 3 + 2 + 1 = 6.
  const double knots[] = {0, 0, 0, 1, 1, 1};
  OdGePoint3dArray points;
  points.append(OdGePoint3d(0, 0, 0));
  points.append(OdGePoint3d(1, 1, 0));
  points.append(OdGePoint3d(2, 0, 0));
  OdGeDoubleArray weights;
  OdGeNurbCurve3d curve;
  // Degree 3 with three points would need seven knots, so six are refused.
  EXPECT_EQ(errorOf([&] { curve.set(3, OdGeKnotVector(6, knots), points, weights); }), eInvalidInput);
  weights.append(1.0);
  // One weight for three points: the count has to match unless the array is empty.
  EXPECT_EQ(errorOf([&] { curve.set(2, OdGeKnotVector(6, knots), points, weights); }), eInvalidInput);
  weights.append(-1.0);
  weights.append(1.0);
  // The weights are now 1, -1, 1. Their count is right, so it is the negative value that is
  // refused.
  EXPECT_EQ(errorOf([&] { curve.set(2, OdGeKnotVector(6, knots), points, weights); }), eInvalidInput);
  const double decreasing[] = {0, 1, 0.5};
  // The knot vector's own constructor rejects the step from 1 down to 0.5, before any curve is
  // involved.
  EXPECT_EQ(errorOf([&] { OdGeKnotVector(3, decreasing); }), eInvalidInput);
  // After three refused calls the curve is still empty, so set must check everything before it
  // stores anything.
  EXPECT_EQ(curve.numControlPoints(), 0);
  curve.set(2, OdGeKnotVector(6, knots), points, OdGeDoubleArray());
  int degree;
  bool rational, periodic;
  OdGeKnotVector k;
  OdGePoint3dArray p;
  OdGeDoubleArray w;
  curve.getDefinitionData(degree, rational, periodic, k, p, w);
  EXPECT_EQ(degree, 2);
  EXPECT_FALSE(rational);
  EXPECT_EQ(k.length(), 6);
  EXPECT_EQ(p.size(), 3u);
  // At 1/2 the weights are 1/4, 1/2 and 1/4: x = 0.5 + 0.5 = 1 and y = 0.5.
  EXPECT_EQ(curve.evalPoint(0.5), OdGePoint3d(1, 0.5, 0));
}

TEST(OdGeNurbCurve2d, AnAssignedCurveKeepsItsOwnDefinitionAndFitData)
{
  const double knots[] = {0, 0, 0, 1, 1, 1};
  OdGePoint2dArray points;
  points.append(OdGePoint2d(0, 0));
  points.append(OdGePoint2d(1, 2));
  points.append(OdGePoint2d(2, 0));
  OdGeNurbCurve2d source(2, OdGeKnotVector(6, knots), points);
  OdGePoint2dArray fit;
  fit.append(OdGePoint2d(0, 0));
  fit.append(OdGePoint2d(2, 0));
  source.setFitData(fit, OdGeVector2d(1, 0), OdGeVector2d(), OdGeTol(1e-6));

  OdGeNurbCurve2d assigned;
  assigned = source;
  // The source is moved after the assignment. If the two shared their data, the assigned curve
  // would move as well.
  source.transformBy(OdGeMatrix2d::translation(OdGeVector2d(5, 0)));
  // The quadratic Bezier at 1/2: P0/4 + P1/2 + P2/4.
  EXPECT_EQ(assigned.evalPoint(0.5), OdGePoint2d(1, 1));
  // Every control point moved by 5 in x, so the point does too, from (1, 1) to (6, 1).
  EXPECT_EQ(source.evalPoint(0.5), OdGePoint2d(6, 1));
  OdGePoint2dArray gotFit;
  OdGeTol gotTol;
  bool tangents = false;
  OdGeVector2d start, end;
  ASSERT_TRUE(assigned.getFitData(gotFit, gotTol, tangents, start, end));
  EXPECT_EQ(gotFit.size(), 2u);
  EXPECT_EQ(gotTol.equalPoint(), 1e-6);
  // The flag is set although only the start tangent was given explicit components.
  EXPECT_TRUE(tangents);
  EXPECT_EQ(start, OdGeVector2d(1, 0));

  // Assigning an empty curve has to clear the fit data along with the control points; otherwise
  // getFitData would still report the old fit.
  assigned = OdGeNurbCurve2d();
  EXPECT_EQ(assigned.numControlPoints(), 0);
  EXPECT_FALSE(assigned.getFitData(gotFit, gotTol, tangents, start, end));
  // A curve without a definition has no point to return, so evaluating it throws.
  EXPECT_EQ(errorOf([&] { assigned.evalPoint(0.5); }), eNotApplicable);
}
