// Bulges, sagittas, arc centres and middles against ezdxf 0.18.1's
// bulge_to_arc and arc_to_bulge (data/text/bulges_ezdxf.txt, written by
// tests/curves/oracles/curves_oracle.py), and the closed form bulge =
// tan(sweep / 4).
#include <gtest/gtest.h>

#include <cmath>

#include "curves/geometry/WyCurvesAngles.h"
#include "curves/geometry/WyCurvesArcPoints.h"
#include "db/entities/DbArc.h"
#include "ge/GeCircArc2d.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeEllipArc2d.h"
#include "support/GeConstants.h"
#include "support/OracleLines.h"

using namespace WyCurvesHelper;

namespace
{
std::vector<std::vector<double>> oracleRecords(const char* kind)
{
  std::vector<std::vector<double>> records;
  for (const QString& line : oracleLines("bulges_ezdxf.txt"))
  {
    const QStringList fields = line.split(QLatin1Char(' '));
    if (fields.value(0) != QLatin1String(kind))
      continue;
    std::vector<double> values;
    for (int i = 1; i < fields.size(); ++i)
      values.push_back(fields[i].toDouble());
    records.push_back(values);
  }
  return records;
}

void expectNear(const OdGePoint2d& actual, double x, double y, double tol, const std::string& what)
{
  EXPECT_NEAR(actual.x, x, tol) << what;
  EXPECT_NEAR(actual.y, y, tol) << what;
}
} // namespace

// A record: start (x, y), end (x, y), bulge, then ezdxf's centre (x, y),
// start and end angle of its counter-clockwise arc, radius, and the middle of
// that arc (x, y).
TEST(WyCurvesBulge, ChordsAndBulgesMatchEzdxf)
{
  const auto records = oracleRecords("chord");
  ASSERT_EQ(records.size(), 25u);
  for (const auto& r : records)
  {
    const OdGePoint2d start(r[0], r[1]), end(r[2], r[3]), centre(r[5], r[6]);
    const double bulge = r[4], radius = r[9];
    const std::string what = "bulge " + std::to_string(bulge);
    const double tol = 1e-10 * std::max(1.0, radius);
    OdGeVector2d sagitta;
    ASSERT_TRUE(ConvertArcAngleBulgeTo(start, end, bulge, sagitta)) << what;
    const OdGePoint2d chordMiddle(0.5 * (start.x + end.x), 0.5 * (start.y + end.y));
    expectNear(chordMiddle + sagitta, r[10], r[11], tol, what + " sagitta");

    OdGePoint2d found, middle;
    int status = 7;
    EXPECT_TRUE(CalculateArcCenterPoint(start, end, bulge, kTol, found, false, &status)) << what;
    EXPECT_EQ(status, 0) << what;
    expectNear(found, centre.x, centre.y, tol, what + " centre");
    status = 7;
    EXPECT_TRUE(CalculateArcMiddlePoint(start, end, bulge, kTol, middle, false, &status)) << what;
    EXPECT_EQ(status, 0) << what;
    expectNear(middle, r[10], r[11], tol, what + " middle");

    // The arc itself: counter-clockwise from the start for a positive bulge;
    // for a negative one ezdxf's arc runs from the end, and ours clockwise
    // from the start.
    const double sweep = std::fmod(r[8] - r[7] + 4 * kPi, 2 * kPi);
    const OdGeCircArc2d arc = bulge > 0
                                ? OdGeCircArc2d(centre, radius, r[7], r[7] + sweep)
                                : OdGeCircArc2d(centre, radius, -r[8], -r[8] + sweep, OdGeVector2d::kXAxis, true);
    expectNear(arc.startPoint(), start.x, start.y, tol, what + " arc start");
    expectNear(arc.endPoint(), end.x, end.y, tol, what + " arc end");
    EXPECT_NEAR(GetBulgeAngle(arc), bulge, 1e-12 * std::max(1.0, std::fabs(bulge))) << what;
    double found2d = 0.0;
    EXPECT_TRUE(GetArcAngle(arc, found2d)) << what;
    EXPECT_NEAR(found2d, 4.0 * std::atan(std::fabs(bulge)), 1e-12) << what;
  }
}

// A record: centre (x, y), start and end angle, radius, then ezdxf's start
// and end point and bulge.
TEST(WyCurvesBulge, ArcsToBulgesMatchEzdxf)
{
  const auto records = oracleRecords("arc");
  ASSERT_EQ(records.size(), 20u);
  for (const auto& r : records)
  {
    const std::string what = "arc " + std::to_string(r[2]) + " " + std::to_string(r[3]);
    const OdGeCircArc2d arc(OdGePoint2d(r[0], r[1]), r[4], r[2], r[3]);
    const double tol = 1e-10 * std::max(1.0, r[4]);
    expectNear(arc.startPoint(), r[5], r[6], tol, what);
    expectNear(arc.endPoint(), r[7], r[8], tol, what);
    EXPECT_NEAR(GetBulgeAngle(arc), r[9], 1e-12 * std::max(1.0, r[9])) << what;

    const OdGeCircArc3d arc3d(OdGePoint3d(r[0], r[1], 2.0), OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, r[4], r[2],
                              r[3]);
    EXPECT_NEAR(GetBulgeAngle(arc3d, false), r[9], 1e-12 * std::max(1.0, r[9])) << what;
    EXPECT_NEAR(GetBulgeAngle(arc3d, true), -r[9], 1e-12 * std::max(1.0, r[9])) << what;
    const OdGeEllipArc2d ellipse(OdGePoint2d(r[0], r[1]), OdGeVector2d::kXAxis, OdGeVector2d::kYAxis, r[4], r[4],
                                 r[2], r[3]);
    EXPECT_NEAR(GetBulgeAngle(ellipse), r[9], 1e-12 * std::max(1.0, r[9])) << what;

    const OdDbArcPtr pArc = OdDbArc::createObject();
    pArc->setRadius(r[4]);
    pArc->setStartAngle(r[2]);
    pArc->setEndAngle(r[3]);
    double sweep = 0.0;
    EXPECT_TRUE(GetArcAngle(pArc, sweep)) << what;
    EXPECT_NEAR(sweep, 4.0 * std::atan(r[9]), 1e-12) << what;
  }
}

TEST(WyCurvesBulge, HalfAndQuarterCircles)
{
  const OdGeCircArc2d half(OdGePoint2d(1, 0), 1.0, kPi, 2 * kPi);
  const OdGeCircArc2d halfClockwise(OdGePoint2d(1, 0), 1.0, kPi, 2 * kPi, OdGeVector2d::kXAxis, true);
  const OdGeCircArc2d quarter(OdGePoint2d(0, 0), 2.0, 0.0, kPi / 2);
  EXPECT_NEAR(GetBulgeAngle(half), 1.0, 1e-15);
  EXPECT_NEAR(GetBulgeAngle(halfClockwise), -1.0, 1e-15);
  EXPECT_NEAR(GetBulgeAngle(quarter), std::tan(kPi / 8), 1e-15);
  // Angles beyond a turn, and an end below the start, still give the sweep.
  const OdGeCircArc2d shifted(OdGePoint2d(0, 0), 1.0, 7 * kPi / 2, 4 * kPi);
  EXPECT_NEAR(GetBulgeAngle(shifted), std::tan(kPi / 8), 1e-12);
  const OdDbArcPtr pArc = OdDbArc::createObject();
  pArc->setStartAngle(3 * kPi / 2);
  pArc->setEndAngle(kPi / 2);
  double sweep = 0.0;
  EXPECT_TRUE(GetArcAngle(pArc, sweep));
  EXPECT_NEAR(sweep, kPi, 1e-15);

  OdGeVector2d sagitta(7, 7);
  EXPECT_TRUE(ConvertArcAngleBulgeTo({0, 0}, {2, 0}, 1.0, sagitta));
  EXPECT_TRUE(sagitta.isEqualTo(OdGeVector2d(0, -1)));
  EXPECT_TRUE(ConvertArcAngleBulgeTo({0, 0}, {2, 0}, 0.0, sagitta));
  EXPECT_TRUE(sagitta.isEqualTo(OdGeVector2d(0, 0)));
  sagitta.set(7, 7);
  EXPECT_FALSE(ConvertArcAngleBulgeTo({3, 4}, {3, 4}, 1.0, sagitta));
  EXPECT_TRUE(sagitta.isEqualTo(OdGeVector2d(7, 7)));
}
