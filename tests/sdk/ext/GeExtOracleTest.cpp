// Bulged arcs, arcs through three points and ellipse parameters against
// ezdxf.math (data/ext/ge_ext_ezdxf.txt, written by
// tests/sdk/oracles/ge_ext_oracle.py): bulge_to_arc, arc_to_bulge,
// ConstructionArc.from_3p and angle_to_param.
#include <QFile>
#include <QString>
#include <QTextStream>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "db/entities/DbEllipse.h"
#include "ext/GeExtAngle.h"
#include "ext/GeExtArc.h"
#include "ge/GeCircArc2d.h"
#include "ge/GeEllipArc3d.h"

namespace
{
// The records of the file by kind, each a row of numbers.
std::map<std::string, std::vector<std::vector<double>>> readOracle()
{
  // Each line holds a kind followed by numbers: "arc 1 2" adds the row {1, 2} under "arc". Rows
  // keep the order of the file.
  std::map<std::string, std::vector<std::vector<double>>> records;
  QFile file(QStringLiteral(HALDEMOR_TEST_DATA_DIR "/ext/ge_ext_ezdxf.txt"));
  // An ASSERT cannot be used in a function that returns a value. If the file does not open, the
  // map stays empty and the at() calls in the tests throw, so they fail rather than pass without
  // data.
  EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
  QTextStream in(&file);
  while (!in.atEnd())
  {
    const QStringList words = in.readLine().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty() || words.front().startsWith(QLatin1Char('#')))
      continue;
    std::vector<double> row;
    for (int i = 1; i < words.size(); ++i)
      row.push_back(words[i].toDouble());
    records[words.front().toStdString()].push_back(row);
  }
  return records;
}

// The file is read on the first call and shared by the tests after that.
const std::map<std::string, std::vector<std::vector<double>>>& oracle()
{
  static const auto records = readOracle();
  return records;
}

// The largest magnitude, but at least 1: tolerances are relative for large figures and absolute
// for small ones. {3, -40} gives 40, {0.2} gives 1.
double scaleOf(std::initializer_list<double> values)
{
  double s = 1.0;
  for (double v : values)
    s = std::fmax(s, std::fabs(v));
  return s;
}
} // namespace

TEST(GeExtOracle, BulgedArcsMatchEzdxfBulgeToArc)
{
  // A loop over too few rows would pass while checking little, so the number of records is checked
  // first.
  ASSERT_GE(oracle().at("bulge").size(), 19u);
  // A row holds start (0, 1), end (2, 3), bulge (4), centre (5, 6), radius (7) and middle point
  // (8, 9).
  for (const std::vector<double>& r : oracle().at("bulge"))
  {
    const OdGePoint2d start(r[0], r[1]), end(r[2], r[3]);
    const double bulge = r[4];
    // The radius is part of the scale because a shallow bulge puts the centre far away even when
    // the end points are close together.
    const double tol = 1e-12 * scaleOf({r[0], r[1], r[2], r[3], r[7]});
    OdGePoint2d center, middle;
    ASSERT_TRUE(geCalculateArcCenterPoint(start, end, bulge, OdGeTol(), center));
    EXPECT_NEAR(center.distanceTo(OdGePoint2d(r[5], r[6])), 0.0, tol) << bulge;
    ASSERT_TRUE(geCalculateArcMiddlePoint(start, end, bulge, OdGeTol(), middle));
    EXPECT_NEAR(middle.distanceTo(OdGePoint2d(r[8], r[9])), 0.0, tol) << bulge;
    OdGeCircArc2d arc;
    ASSERT_TRUE(geCreateGeObject(start, end, bulge, OdGeTol(), arc));
    EXPECT_NEAR(arc.radius(), r[7], tol);
    EXPECT_NEAR(arc.center().distanceTo(OdGePoint2d(r[5], r[6])), 0.0, tol);
  }
}

TEST(GeExtOracle, ArcsFromEzdxfArcToBulge)
{
  // A row holds centre (0, 1), radius (2), start and end angle (3, 4), start point (5, 6), end
  // point (7, 8) and bulge (9).
  for (const std::vector<double>& r : oracle().at("arc"))
  {
    // ezdxf's counter-clockwise arc from its start to its end point.
    OdGeCircArc2d arc;
    ASSERT_TRUE(geCreateGeObject(OdGePoint2d(r[5], r[6]), OdGePoint2d(r[7], r[8]), r[9], OdGeTol(), arc));
    const double tol = 1e-12 * scaleOf({r[0], r[1], r[2]});
    EXPECT_NEAR(arc.center().distanceTo(OdGePoint2d(r[0], r[1])), 0.0, tol);
    EXPECT_NEAR(arc.radius(), r[2], tol);
    EXPECT_FALSE(arc.isClockWise());
    double sweep = 0.0;
    ASSERT_TRUE(geGetArcAngle(arc, sweep));
    double s = r[3], e = r[4];
    EXPECT_NEAR(sweep, geNormalizeArcBounds(s, e, OdGeX::kArcRangeTypeTwoPi, OdGeX::kArcRangeOrderCounterClockwise),
                1e-12);
    // Closes the circle back to the bulge: a quarter turn has tan(22.5 degrees), about 0.414. The
    // value grows without bound towards a full turn, hence its own scale.
    EXPECT_NEAR(std::tan(sweep / 4), r[9], 1e-12 * scaleOf({r[9]}));
  }
}

TEST(GeExtOracle, CirclesThroughThreePointsMatchEzdxf)
{
  // A row holds the three points (0 to 5), the centre (6, 7) and the radius (8).
  for (const std::vector<double>& r : oracle().at("circle"))
  {
    const OdGePoint2d p1(r[0], r[1]), p2(r[2], r[3]), p3(r[4], r[5]);
    const double tol = 1e-11 * scaleOf({r[6], r[7], r[8]});
    OdGeCircArc2d arc;
    ASSERT_TRUE(geCreateGeObject(p1, p2, p3, OdGeTol(), arc));
    EXPECT_NEAR(arc.center().distanceTo(OdGePoint2d(r[6], r[7])), 0.0, tol);
    EXPECT_NEAR(arc.radius(), r[8], tol);
    // The second point must lie on the arc as well, not merely help to fix its circle.
    EXPECT_NEAR(arc.distanceTo(p2), 0.0, tol);
  }
}

TEST(GeExtOracle, EllipseAnglesBecomeEzdxfParameters)
{
  for (const std::vector<double>& r : oracle().at("ellipse"))
  {
    const double ratio = r[0], angle = r[1], param = r[2];
    const OdDbEllipsePtr pEllipse = OdDbEllipse::createObject();
    // The entity is given angles, while the converted arc holds parameters, atan2(sin(angle),
    // ratio * cos(angle)): 45 degrees at ratio 0.5 becomes about 63.4 degrees. The end angle
    // merely gives the arc a length; only the start is compared.
    ASSERT_EQ(pEllipse->set(OdGePoint3d(), OdGeVector3d::kZAxis, OdGeVector3d(3, 0, 0), ratio, angle, angle + 1.0),
              eOk);
    OdGeEllipArc3d arc;
    ASSERT_TRUE(geConvertToGeObject(pEllipse, arc));
    // Both sides are brought into the same turn, so values a whole turn apart compare equal.
    const double expected = geNormalizeArcBound(param, OdGeX::kArcRangeTypeTwoPi, OdGeX::kArcRangeOrderCounterClockwise);
    EXPECT_NEAR(geNormalizeArcBound(arc.startAng(), OdGeX::kArcRangeTypeTwoPi, OdGeX::kArcRangeOrderCounterClockwise),
                expected, 1e-12)
      << ratio << " " << angle;
  }
}
