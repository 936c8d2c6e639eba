// The simplifier: curves become chords in equal steps, as few as keep
// each chord within the deviation of its kind, checked against the closed
// forms of tests/sdk/oracles/simplifier_oracle.py; faces become polygons.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "ge/GeEllipArc3d.h"
#include "ge/GeKnotVector.h"
#include "ge/GeMatrix3d.h"
#include "ge/GeNurbCurve3d.h"
#include "gi/GiGeometrySimplifier.h"
#include "root/OdError.h"
#include "support/GeConstants.h"
#include "support/GeExpect.h"
#include "support/OracleTable.h"

namespace
{
// A tilted frame, so that no coordinate is trivially zero.
const OdGePoint3d kCenter(1.5, -2.0, 3.25);
const OdGeVector3d kNormal = OdGeVector3d(1.0, 2.0, 2.0) / 3.0;
const OdGeVector3d kXAxis = kNormal.perpVector();
const OdGeVector3d kYAxis = kNormal.crossProduct(kXAxis);

OdGeVector3d direction(double angle)
{
  return kXAxis * std::cos(angle) + kYAxis * std::sin(angle);
}

// Distance of a point from the line through a and b.
double distanceToLine(const OdGePoint3d& p, const OdGePoint3d& a, const OdGePoint3d& b)
{
  const OdGeVector3d chord = b - a;
  return chord.crossProduct(p - a).length() / chord.length();
}

// A pline of two vertices in the tilted plane at its elevation.
class Segment : public OdStaticRxObject<OdGiPolyline>
{
public:
  Segment(double length, double bulge) : m_length(length), m_bulge(bulge) {}
  unsigned int numVerts() const override { return 2; }
  bool isClosed() const override { return false; }
  OdGeVector3d normal() const override { return kNormal; }
  double elevation() const override { return 0.75; }
  void getPointAt(unsigned int index, OdGePoint2d& point) const override { point.set(index * m_length, 1.0); }
  double getBulgeAt(unsigned int index) const override { return index == 0 ? m_bulge : 0.0; }
  // The vertex in the world, as the plane's arbitrary-axis frame puts it.
  OdGePoint3d world(unsigned int index) const
  {
    OdGePoint2d q;
    getPointAt(index, q);
    return OdGeMatrix3d::planeToWorld(kNormal) * OdGePoint3d(q.x, q.y, elevation());
  }

private:
  double m_length, m_bulge;
};

// One polyline of the simplifier's output.
const OdGePoint3dArray& onlyPolyline(const OdGiRecordingSimplifier& s, const std::string& name)
{
  static const OdGePoint3dArray s_none;
  EXPECT_EQ(s.pieces().size(), 1u) << name;
  if (s.pieces().size() != 1)
    return s_none;
  EXPECT_FALSE(s.pieces()[0].polygon) << name;
  return s.pieces()[0].points;
}

// Every point on the circle of the centre and radius in the plane, and the
// largest sagitta of the chords, r - sqrt(r^2 - (L/2)^2).
double largestSagitta(const OdGePoint3dArray& points, const OdGePoint3d& center, double radius,
                      const OdGeVector3d& normal, const std::string& name)
{
  double largest = 0.0;
  for (unsigned int i = 0; i < points.size(); ++i)
  {
    EXPECT_NEAR(points[i].distanceTo(center), radius, 1e-12 * std::max(1.0, radius)) << name << " point " << i;
    EXPECT_NEAR((points[i] - center).dotProduct(normal), 0.0, 1e-12 * std::max(1.0, radius)) << name;
    if (i == 0)
      continue;
    // The same without the cancellation of small sagittas.
    const double half = 0.5 * points[i].distanceTo(points[i - 1]);
    largest = std::max(largest, half * half / (radius + std::sqrt(radius * radius - half * half)));
  }
  return largest;
}

OdGeDoubleArray deviations(double circle, double curve)
{
  OdGeDoubleArray values;
  for (const double value : {circle, curve, 0.5, 0.5, 0.5})
    values.append(value);
  return values;
}

void checkArc(const OracleRecord& row)
{
  const std::string name = row.text(0);
  const double r = row.number(2), start = row.number(3), sweep = row.number(4), eps = row.number(5);
  const unsigned int chords = unsigned(row.integer(6));
  const double expected = row.number(7);
  OdGiRecordingSimplifier s;
  // The curve deviation is looser: circles take theirs.
  s.setDeviation(deviations(eps, 100.0 * eps));
  s.circularArcProc(kCenter, r, kNormal, direction(start), sweep, kOdGiArcSimple);
  const OdGePoint3dArray& points = onlyPolyline(s, name);
  ASSERT_EQ(points.size(), chords + 1) << name;
  EXPECT_TRUE(IsWithin(points.first(), kCenter + direction(start) * r, 1e-12 * r)) << name;
  EXPECT_TRUE(IsWithin(points.last(), kCenter + direction(start + sweep) * r, 1e-12 * r)) << name;
  // The turn runs the sweep's way about the normal.
  const double turn = (points[0] - kCenter).crossProduct(points[1] - kCenter).dotProduct(kNormal);
  EXPECT_GT(turn * sweep, 0.0) << name;
  const double sagitta = largestSagitta(points, kCenter, r, kNormal, name);
  EXPECT_NEAR(sagitta, expected, 1e-9 * expected) << name;
  EXPECT_LE(sagitta, eps * (1 + 1e-9)) << name;
  if (std::fabs(sweep - kTwoPi) > 1e-15)
    return;
  // The circle takes the same chords from the arbitrary-axis X of its normal.
  s.clear();
  s.circleProc(kCenter, r, kNormal);
  ASSERT_EQ(onlyPolyline(s, name).size(), chords + 1) << name;
  EXPECT_TRUE(IsWithin(s.pieces()[0].points.first(), kCenter + kXAxis * r, 1e-12 * r)) << name;
  EXPECT_TRUE(IsWithin(s.pieces()[0].points.last(), kCenter + kXAxis * r, 1e-12 * r)) << name;
}

void checkEllipse(const OracleRecord& row)
{
  const std::string name = row.text(0);
  const double a = row.number(2), b = row.number(3), start = row.number(4), sweep = row.number(5);
  const double eps = row.number(6), expected = row.number(8);
  const unsigned int chords = unsigned(row.integer(7));
  OdGiRecordingSimplifier s;
  s.setDeviation(deviations(100.0 * eps, eps));
  s.ellipArcProc(OdGeEllipArc3d(kCenter, kXAxis, kYAxis, a, b, start, start + sweep), nullptr, kOdGiArcSimple);
  const OdGePoint3dArray& points = onlyPolyline(s, name);
  ASSERT_EQ(points.size(), chords + 1) << name;
  // Each point lies on the ellipse at its parameter, in equal steps; a
  // chord's farthest point is the one at its middle parameter.
  const auto pointAt = [&](double t) { return kCenter + kXAxis * (a * std::cos(t)) + kYAxis * (b * std::sin(t)); };
  double largest = 0.0;
  for (unsigned int i = 0; i < points.size(); ++i)
  {
    const double t = start + sweep * i / chords;
    EXPECT_TRUE(IsWithin(points[i], pointAt(t), 1e-11 * a)) << name << " point " << i;
    if (i > 0)
      largest = std::max(largest, distanceToLine(pointAt(t - 0.5 * sweep / chords), points[i - 1], points[i]));
  }
  EXPECT_NEAR(largest, expected, 1e-8 * expected) << name;
  EXPECT_LE(largest, eps * (1 + 1e-9)) << name;
}

void checkBulge(const OracleRecord& row)
{
  const std::string name = row.text(0);
  const double length = row.number(2), bulge = row.number(3), eps = row.number(4), expected = row.number(6);
  const unsigned int chords = unsigned(row.integer(5));
  const Segment segment(length, bulge);
  OdGiRecordingSimplifier s;
  s.setDeviation(deviations(eps, 100.0 * eps));
  s.plineProc(segment, 0, 0);
  const OdGePoint3dArray& points = onlyPolyline(s, name);
  ASSERT_EQ(points.size(), chords + 1) << name;
  EXPECT_EQ(points.first(), segment.world(0)) << name;
  EXPECT_EQ(points.last(), segment.world(1)) << name;
  // The centre lies off the chord's middle by r - sagitta, to the left of
  // the chord for a positive bulge (the arc turns counter-clockwise).
  const double r = length * (1 + bulge * bulge) / (4 * std::fabs(bulge));
  const double sagitta = std::fabs(bulge) * length / 2;
  const OdGeVector3d chord = (segment.world(1) - segment.world(0)).normal();
  const OdGeVector3d left = kNormal.crossProduct(chord) * (bulge > 0 ? 1.0 : -1.0);
  const OdGePoint3d center = segment.world(0) + (segment.world(1) - segment.world(0)) * 0.5 + left * (r - sagitta);
  const double largest = largestSagitta(points, center, r, kNormal, name);
  EXPECT_NEAR(largest, expected, 1e-8 * expected) << name;
  EXPECT_LE(largest, eps * (1 + 1e-9)) << name;
}

TEST(GiGeometrySimplifier, ChordsOfArcsEllipsesAndBulgesMatchTheClosedForms)
{
  int checked = 0;
  for (const OracleRecord& row : oracleRecords("gi_simplifier_chords.txt"))
  {
    const std::string kind = row.text(1);
    if (kind == "arc")
      checkArc(row);
    else if (kind == "ellipse")
      checkEllipse(row);
    else
      checkBulge(row);
    ++checked;
  }
  EXPECT_EQ(checked, 12);
}

// A rational quadratic quarter circle is the circle exactly: its chords lie
// within the curve deviation and their ends on the circle.
TEST(GiGeometrySimplifier, NurbsChordsStayWithinTheCurveDeviation)
{
  const double r = 4.0, w = std::sqrt(0.5);
  const double knots[] = {0, 0, 0, 1, 1, 1};
  OdGePoint3dArray controls;
  for (const OdGePoint3d& p : {OdGePoint3d(r, 0, 0), OdGePoint3d(r, r, 0), OdGePoint3d(0, r, 0)})
    controls.append(p);
  OdGeDoubleArray weights;
  for (const double value : {1.0, w, 1.0})
    weights.append(value);
  const OdGeNurbCurve3d quarter(2, OdGeKnotVector(6, knots), controls, weights, false);
  for (const double eps : {1e-2, 1e-4, 1e-6})
  {
    OdGiRecordingSimplifier s;
    s.setDeviation(deviations(1.0, eps));
    s.nurbsProc(quarter);
    const std::string name = "eps " + std::to_string(eps);
    const OdGePoint3dArray& points = onlyPolyline(s, name);
    ASSERT_GE(points.size(), 3u) << name;
    EXPECT_TRUE(IsWithin(points.first(), {r, 0, 0}, 1e-12)) << name;
    EXPECT_TRUE(IsWithin(points.last(), {0, r, 0}, 1e-12)) << name;
    EXPECT_LE(largestSagitta(points, OdGePoint3d::kOrigin, r, OdGeVector3d::kZAxis, name), eps) << name;
  }
}

// Filled arcs close through the centre (sector) or along the chord; an
// elliptical arc's end points may be given; three points make the circle or
// the arc through them, and points on one line nothing.
TEST(GiGeometrySimplifier, ArcTypesEndPointsAndThreePointForms)
{
  OdGiRecordingSimplifier s;
  s.setDeviation(deviations(1e-3, 1e-3));
  s.circularArcProc(kCenter, 2.0, kNormal, kXAxis, kPi / 2, kOdGiArcSector);
  s.circularArcProc(kCenter, 2.0, kNormal, kXAxis, kPi / 2, kOdGiArcChord);
  const OdGePoint3d ends[2] = {{9, 9, 9}, {-9, -9, -9}};
  s.ellipArcProc(OdGeEllipArc3d(kCenter, kXAxis, kYAxis, 3.0, 1.0, 0.0, kPi), ends, kOdGiArcSimple);
  s.circleProc(OdGePoint3d(1, 0, 0), OdGePoint3d(0, 1, 0), OdGePoint3d(-1, 0, 0));
  s.circularArcProc(OdGePoint3d(1, 0, 0), OdGePoint3d(0, 1, 0), OdGePoint3d(-1, 0, 0), kOdGiArcSimple);
  s.circleProc(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 1, 1), OdGePoint3d(2, 2, 2));
  s.circularArcProc(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 1, 1), OdGePoint3d(2, 2, 2), kOdGiArcSimple);
  ASSERT_EQ(s.pieces().size(), 5u);

  const OdGiRecordingSimplifier::Piece &sector = s.pieces()[0], &chord = s.pieces()[1];
  EXPECT_TRUE(sector.polygon);
  EXPECT_TRUE(chord.polygon);
  EXPECT_EQ(sector.points.first(), kCenter);
  EXPECT_EQ(sector.points.size(), chord.points.size() + 1);
  EXPECT_TRUE(IsWithin(chord.points.first(), kCenter + kXAxis * 2.0, 1e-12));
  EXPECT_TRUE(IsWithin(chord.points.last(), kCenter + kYAxis * 2.0, 1e-12));

  const OdGePoint3dArray& ellipse = s.pieces()[2].points;
  EXPECT_EQ(ellipse.first(), ends[0]);
  EXPECT_EQ(ellipse.last(), ends[1]);

  // The whole circle from the first point, and the half through the second.
  const OdGePoint3dArray &circle = s.pieces()[3].points, &half = s.pieces()[4].points;
  EXPECT_TRUE(IsWithin(circle.first(), {1, 0, 0}, 1e-12));
  EXPECT_TRUE(IsWithin(circle.last(), {1, 0, 0}, 1e-12));
  const double step = 2.0 * std::acos(1.0 - 1e-3);
  EXPECT_EQ(circle.size() - 1, unsigned(std::ceil(kTwoPi / step)));
  ASSERT_EQ(half.size() - 1, unsigned(std::ceil(kPi / step)));
  EXPECT_TRUE(IsWithin(half[(half.size() - 1) / 2], {0, 1, 0}, 1e-12));
  EXPECT_TRUE(IsWithin(half.last(), {-1, 0, 0}, 1e-12));
}

// Every deviation type is read where its curves are made; a deviation object
// is asked for the type at the curve's centre or first control point; a
// deviation that is not positive and finite, or too small for the curve,
// gives a bounded count instead of a failure.
TEST(GiGeometrySimplifier, DeviationByTypeObjectAndBadValues)
{
  struct Asked : OdGiDeviation
  {
    mutable std::vector<std::pair<OdGiDeviationType, OdGePoint3d>> calls;
    double deviation(OdGiDeviationType type, const OdGePoint3d& point) const override
    {
      calls.emplace_back(type, point);
      return 0.01;
    }
  } asked;
  OdGiRecordingSimplifier s;
  s.setDeviation(&asked);
  s.circleProc(kCenter, 1.0, kNormal);
  s.ellipArcProc(OdGeEllipArc3d(kCenter, kXAxis, kYAxis, 3.0, 1.0), nullptr, kOdGiArcSimple);
  ASSERT_EQ(asked.calls.size(), 2u);
  EXPECT_EQ(asked.calls[0].first, kOdGiMaxDevForCircle);
  EXPECT_EQ(asked.calls[1].first, kOdGiMaxDevForCurve);
  EXPECT_EQ(asked.calls[0].second, kCenter);
  // 23 chords for the unit circle at 0.01, as the closed form has it.
  EXPECT_EQ(s.pieces()[0].points.size(), 24u);

  // An array replaces the object; a shorter one keeps the later types.
  s.setDeviation(deviations(0.01, 0.2));
  OdGeDoubleArray circleOnly;
  circleOnly.append(0.5);
  s.setDeviation(circleOnly);
  EXPECT_EQ(s.deviation(kOdGiMaxDevForCircle, kCenter), 0.5);
  EXPECT_EQ(s.deviation(kOdGiMaxDevForCurve, kCenter), 0.2);

  // Zero and negative deviations are refused, from the array and from the
  // object, and the values in force stay.
  struct Fixed : OdGiDeviation
  {
    double value = 0.0;
    double deviation(OdGiDeviationType, const OdGePoint3d&) const override { return value; }
  };
  for (const double eps : {0.0, -0.0, -1.0, -std::numeric_limits<double>::infinity()})
  {
    s.clear();
    s.setDeviation(deviations(0.01, 0.2));
    try
    {
      s.setDeviation(deviations(eps, eps));
      ADD_FAILURE() << eps;
    }
    catch (const OdError& e)
    {
      EXPECT_EQ(e.code(), eInvalidInput) << eps;
    }
    EXPECT_EQ(s.deviation(kOdGiMaxDevForCircle, kCenter), 0.01) << eps;
    Fixed fixed;
    fixed.value = eps;
    s.setDeviation(&fixed);
    EXPECT_THROW(s.circleProc(kCenter, 1.0, kNormal), OdError) << eps;
    EXPECT_THROW(s.ellipArcProc(OdGeEllipArc3d(kCenter, kXAxis, kYAxis, 3.0, 1.0), nullptr, kOdGiArcSimple),
                 OdError)
        << eps;
    EXPECT_TRUE(s.pieces().empty()) << eps;
  }

  // Values a display cannot resolve are taken as the smallest useful one.
  const double bad[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 1e-300};
  for (const double eps : bad)
  {
    s.clear();
    s.setDeviation(deviations(eps, eps));
    s.circleProc(kCenter, 1.0, kNormal);
    ASSERT_EQ(s.pieces().size(), 1u) << eps;
    const unsigned int n = s.pieces()[0].points.size();
    EXPECT_GT(n, 1000u) << eps;
    EXPECT_LT(n, 300000u) << eps;
  }
}

// Shell faces with their holes and mesh cells come out as polygons of the
// vertices, in order; a face running past the list or the vertices ends it.
TEST(GiGeometrySimplifier, ShellFacesAndMeshCellsBecomePolygons)
{
  class Indexed : public OdGiRecordingSimplifier
  {
  protected:
    using OdGiRecordingSimplifier::polylineOut;
    // Each face also as the polyline of its first loop, by index.
    void shellFaceOut(OdInt32 faceListSize, const OdInt32* faceList) override
    {
      OdGiRecordingSimplifier::shellFaceOut(faceListSize, faceList);
      polylineOut(faceList[0], faceList + 1);
    }
  };
  OdGePoint3dArray v;
  for (int i = 0; i < 9; ++i)
    v.append(OdGePoint3d(i % 3, i / 3, 0.5 * i));
  Indexed s;
  // A triangle, a square with a triangular hole, a face with an index past
  // the vertices.
  const OdInt32 faces[] = {3, 0, 1, 4, 4, 0, 2, 8, 6, -3, 1, 5, 3, 3, 0, 1, 99};
  s.shellProc(OdInt32(v.size()), v.getPtr(), OdInt32(std::size(faces)), faces);
  const auto text = [](const OdGiRecordingSimplifier::Piece& piece) {
    std::string out = piece.polygon ? "polygon" : "polyline";
    for (const OdGePoint3d& p : piece.points)
      out += " " + std::to_string(int(p.x + 3 * p.y));
    return out;
  };
  std::vector<std::string> out;
  for (const auto& piece : s.pieces())
    out.push_back(text(piece));
  EXPECT_EQ(out, (std::vector<std::string>{"polygon 0 1 4", "polyline 0 1 4", "polygon 0 2 8 6", "polygon 1 5 3",
                                          "polyline 0 2 8 6"}));
  EXPECT_EQ(s.vertexDataList(), nullptr);

  s.clear();
  s.meshProc(3, 3, v.getPtr());
  out.clear();
  for (const auto& piece : s.pieces())
    if (piece.polygon)
      out.push_back(text(piece));
  EXPECT_EQ(out, (std::vector<std::string>{"polygon 0 1 4 3", "polygon 1 2 5 4", "polygon 3 4 7 6",
                                          "polygon 4 5 8 7"}));
}
} // namespace
