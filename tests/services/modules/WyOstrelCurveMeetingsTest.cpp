// The region modeler's meetings of lines, arcs and circles in closed form
// against the general path they replace: OdDbEntity::intersectWith on both
// curves, then each curve's getParamAtPoint and its end points, on 10^4
// random pairs in the XY plane, in it with arcs about -Z and in a tilted
// plane. The pairs include tangent lines and circles, curves touching at an
// end or at a circle's seam, near-parallel, collinear and co-circular pieces,
// and pairs that are not coplanar. Points, parameters, codes and their order
// must be the same.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbLine.h"
#include "ge/GeTol.h"
#include "ostrel_modeler/OstrelRegionModeler.h"

namespace
{
constexpr double kPi = 3.141592653589793;

// The records of the general path, as the modeler made them before.
struct Reference
{
  std::vector<OdGePoint3d> points;
  std::vector<CWyCurveIntersection> records;
};

OdInt32 endCodeOf(const OdDbCurve& curve, const OdGePoint3d& point)
{
  OdGePoint3d start, end;
  if (curve.getStartPoint(start) == eOk && start.isEqualTo(point))
    return 1;
  if (curve.getEndPoint(end) == eOk && end.isEqualTo(point))
    return 2;
  return 0;
}

double paramAt(const OdDbCurve& curve, const OdGePoint3d& point)
{
  double param = 0.0;
  curve.getParamAtPoint(point, param);
  return param;
}

Reference generalPath(const OdDbCurvePtr& one, const OdDbCurvePtr& two)
{
  Reference made;
  OdGePoint3dArray found;
  EXPECT_EQ(one->intersectWith(two.get(), OdDb::kOnBothOperands, found), eOk);
  for (const OdGePoint3d& point : found)
  {
    CWyCurveIntersection record;
    record.param1 = paramAt(*one, point);
    record.param2 = paramAt(*two, point);
    record.code1 = endCodeOf(*one, point);
    record.code2 = endCodeOf(*two, point);
    made.points.push_back(point);
    made.records.push_back(record);
  }
  return made;
}

// A plane with its axes; curves are drawn in its coordinates.
struct Plane
{
  OdGePoint3d origin;
  OdGeVector3d u, v, normal;

  OdGePoint3d at(double x, double y) const { return origin + u * x + v * y; }
};

class PairMaker
{
public:
  explicit PairMaker(unsigned seed) : m_rng(seed) {}

  void setPlane(const Plane& plane, bool arcsReversed)
  {
    m_plane = plane;
    m_reversed = arcsReversed;
  }

  double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(m_rng); }
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_rng); }

  OdGePoint3d point() { return m_plane.at(uniform(-5, 5), uniform(-5, 5)); }
  OdGeVector3d direction()
  {
    const double a = uniform(0, 2 * kPi);
    return m_plane.u * std::cos(a) + m_plane.v * std::sin(a);
  }

  OdDbCurvePtr line(const OdGePoint3d& a, const OdGePoint3d& b) const
  {
    const OdDbLinePtr p = OdDbLine::createObject();
    p->setStartPoint(a);
    p->setEndPoint(b);
    return OdDbCurvePtr(p);
  }
  OdDbCurvePtr line() { return line(point(), point()); }

  OdGeVector3d arcNormal() const { return m_reversed ? -m_plane.normal : m_plane.normal; }

  OdDbCurvePtr arc(const OdGePoint3d& centre, double radius, double start, double end) const
  {
    const OdDbArcPtr p = OdDbArc::createObject();
    p->setCenter(centre);
    p->setRadius(radius);
    p->setNormal(arcNormal());
    p->setStartAngle(start);
    p->setEndAngle(end);
    return OdDbCurvePtr(p);
  }
  OdDbCurvePtr circle(const OdGePoint3d& centre, double radius) const
  {
    const OdDbCirclePtr p = OdDbCircle::createObject();
    p->setCenter(centre);
    p->setRadius(radius);
    p->setNormal(arcNormal());
    return OdDbCurvePtr(p);
  }
  OdDbCurvePtr arc()
  {
    const double s = uniform(0, 2 * kPi);
    return arc(point(), uniform(0.3, 4), s, s + uniform(0.2, 6));
  }
  OdDbCurvePtr round() { return pick(4) == 0 ? circle(point(), uniform(0.3, 4)) : arc(); }
  OdDbCurvePtr any() { return pick(3) == 0 ? line() : round(); }

  // The angle of the point about the centre in the arcs' own frame.
  double angleOf(const OdGePoint3d& centre, const OdGePoint3d& p) const
  {
    const OdGeVector3d x = arcNormal().perpVector(), y = arcNormal().crossProduct(x);
    return std::atan2((p - centre).dotProduct(y), (p - centre).dotProduct(x));
  }

  // A point of the curve at a random parameter, with its tangent.
  OdGePoint3d pointOn(const OdDbCurvePtr& curve, OdGeVector3d& tangent)
  {
    double s = 0.0, e = 0.0;
    curve->getStartParam(s);
    curve->getEndParam(e);
    const double t = pick(4) == 0 ? (pick(2) ? s : e) : uniform(s, e);
    OdGePoint3d p;
    curve->getPointAtParam(t, p);
    curve->getFirstDeriv(t, tangent);
    return p;
  }

  OdGePoint3d endOf(const OdDbCurvePtr& curve)
  {
    OdGePoint3d p;
    pick(2) ? curve->getStartPoint(p) : curve->getEndPoint(p);
    return p;
  }

  // A line that starts or ends at the point.
  OdDbCurvePtr lineFrom(const OdGePoint3d& p)
  {
    const OdGePoint3d q = p + direction() * uniform(0.5, 6);
    return pick(2) ? line(p, q) : line(q, p);
  }

  // An arc through the point, starting or ending there or passing it.
  OdDbCurvePtr arcThrough(const OdGePoint3d& p)
  {
    const OdGePoint3d centre = point();
    const double radius = centre.distanceTo(p), at = angleOf(centre, p), sweep = uniform(0.3, 5);
    if (radius < 0.05)
      return lineFrom(p);
    switch (pick(3))
    {
    case 0:
      return arc(centre, radius, at, at + sweep);
    case 1:
      return arc(centre, radius, at - sweep, at);
    default:
      return arc(centre, radius, at - 0.5 * sweep, at + 0.5 * sweep);
    }
  }

  void make(OdDbCurvePtr& one, OdDbCurvePtr& two)
  {
    switch (pick(12))
    {
    case 0:
      one = line(), two = line();
      return;
    case 1:
      one = line(), two = round();
      return;
    case 2:
      one = round(), two = round();
      return;
    case 3:
    {
      // Tangent line.
      one = round();
      OdGeVector3d tangent;
      const OdGePoint3d p = pointOn(one, tangent);
      const OdGeVector3d d = tangent.normal();
      two = line(p - d * uniform(0.01, 3), p + d * uniform(0.01, 3));
      return;
    }
    case 4:
    {
      // Tangent circles, outside or inside each other.
      const OdGePoint3d c = point();
      const double r1 = uniform(0.3, 4), r2 = uniform(0.3, 4);
      const double d = pick(2) ? r1 + r2 : std::fabs(r1 - r2);
      const OdGePoint3d c2 = c + direction() * d;
      const double at = angleOf(c, c2);
      one = pick(2) ? circle(c, r1) : arc(c, r1, at - uniform(0.1, 2), at + uniform(0.1, 2));
      two = pick(2) ? circle(c2, r2) : arc(c2, r2, uniform(0, 2 * kPi), uniform(0, 2 * kPi));
      return;
    }
    case 5:
    {
      // Touching at an end, or an end on the other curve.
      one = any();
      OdGeVector3d tangent;
      const OdGePoint3d p = pick(2) ? endOf(one) : pointOn(one, tangent);
      two = pick(2) ? lineFrom(p) : arcThrough(p);
      return;
    }
    case 6:
    {
      // Near-parallel lines.
      const OdGePoint3d a = point();
      const OdGeVector3d d = direction();
      const double tilt = std::pow(10.0, -uniform(3, 13)) * (pick(2) ? 1 : -1);
      const OdGeVector3d e = (d + d.crossProduct(m_plane.normal) * tilt).normal();
      const OdGePoint3d b = a + d * uniform(-2, 2) + d.crossProduct(m_plane.normal) * uniform(-1e-6, 1e-6);
      one = line(a, a + d * uniform(1, 6));
      two = line(b, b + e * uniform(1, 6));
      return;
    }
    case 7:
    {
      // Collinear pieces, overlapping, touching or apart.
      const OdGePoint3d a = point();
      const OdGeVector3d d = direction();
      one = line(a, a + d * 4.0);
      const double s = uniform(-5, 5), e = pick(3) == 0 ? (pick(2) ? 0.0 : 4.0) : uniform(-5, 5);
      two = line(a + d * s, a + d * e);
      if (std::fabs(s - e) < 1e-3)
        two = line(a + d * s, a + d * (s + 1));
      return;
    }
    case 8:
    {
      // Co-circular pieces.
      const OdGePoint3d c = point();
      const double r = uniform(0.3, 4), s = uniform(0, 2 * kPi), e = s + uniform(0.2, 6);
      one = pick(3) == 0 ? circle(c, r) : arc(c, r, s, e);
      const double s2 = pick(2) ? e : uniform(0, 2 * kPi);
      two = pick(3) == 0 ? circle(c, r) : arc(c, r, s2, s2 + uniform(0.2, 6));
      return;
    }
    case 9:
    {
      // Through the seam of a circle.
      const OdGePoint3d c = point();
      const double r = uniform(0.3, 4);
      one = circle(c, r);
      const OdGePoint3d seam = c + arcNormal().perpVector() * r;
      const OdGeVector3d d = direction();
      two = pick(2) ? lineFrom(seam) : line(seam - d * 2.0, seam + d * 2.0);
      return;
    }
    case 10:
    {
      // Not coplanar: an arc about a tilted normal.
      const OdDbArcPtr tilted = OdDbArc::createObject();
      tilted->setCenter(point());
      tilted->setRadius(uniform(0.5, 4));
      tilted->setNormal(m_plane.normal + m_plane.u * uniform(0.1, 1));
      tilted->setStartAngle(0.0);
      tilted->setEndAngle(uniform(1, 6));
      one = OdDbCurvePtr(tilted);
      two = pick(2) ? line() : round();
      return;
    }
    default:
      one = any(), two = any();
      return;
    }
  }

private:
  std::mt19937 m_rng;
  Plane m_plane;
  bool m_reversed = false;
};

// Sets the global tolerances for its lifetime, as the region builder's
// second try does with the point tolerance.
class ToleranceScope
{
public:
  explicit ToleranceScope(double equalPoint) : m_saved(OdGeContext::gTol)
  {
    OdGeContext::gTol = OdGeTol(1e-10, equalPoint);
  }
  ~ToleranceScope() { OdGeContext::gTol = m_saved; }
  ToleranceScope(const ToleranceScope&) = delete;
  ToleranceScope& operator=(const ToleranceScope&) = delete;

private:
  const OdGeTol m_saved;
};

struct Tally
{
  int withPoints = 0, single = 0, atEnds = 0;
};

// The pairs of the maker in three planes, each compared record by record.
Tally compareOnPairs(unsigned seed, int count)
{
  CWyOstrelRegionModeler modeler;
  PairMaker maker(seed);
  const OdGeVector3d tilt = OdGeVector3d(0.3, -0.5, 0.8).normal();
  const OdGeVector3d tu = tilt.perpVector(), tv = tilt.crossProduct(tu);
  const Plane planes[] = {{OdGePoint3d(), OdGeVector3d::kXAxis, OdGeVector3d::kYAxis, OdGeVector3d::kZAxis},
                          {OdGePoint3d(0, 0, 2), OdGeVector3d::kXAxis, OdGeVector3d::kYAxis, OdGeVector3d::kZAxis},
                          {OdGePoint3d(1, -2, 3), tu, tv, tilt}};
  Tally tally;
  for (int i = 0; i < count; ++i)
  {
    maker.setPlane(planes[i % 3], i % 3 == 1);
    OdDbCurvePtr one, two;
    maker.make(one, two);
    if (maker.pick(2))
      std::swap(one, two);
    const Reference expected = generalPath(one, two);
    std::vector<OdGePoint3d> points;
    std::vector<CWyCurveIntersection> records;
    EXPECT_TRUE(modeler.CurveIntersections(one, two, points, records));
    SCOPED_TRACE("pair " + std::to_string(i));
    EXPECT_EQ(points.size(), expected.points.size());
    EXPECT_EQ(records.size(), points.size());
    if (points.size() != expected.points.size() || records.size() != points.size())
      continue;
    tally.withPoints += points.empty() ? 0 : 1;
    tally.single += points.size() == 1 ? 1 : 0;
    for (std::size_t k = 0; k < points.size(); ++k)
    {
      EXPECT_LE(points[k].distanceTo(expected.points[k]), 1e-9) << "point " << k;
      EXPECT_NEAR(records[k].param1, expected.records[k].param1, 1e-9) << "point " << k;
      EXPECT_NEAR(records[k].param2, expected.records[k].param2, 1e-9) << "point " << k;
      EXPECT_EQ(records[k].code1, expected.records[k].code1) << "point " << k;
      EXPECT_EQ(records[k].code2, expected.records[k].code2) << "point " << k;
      tally.atEnds += records[k].code1 != 0 || records[k].code2 != 0 ? 1 : 0;
    }
  }
  return tally;
}

TEST(WyOstrelCurveMeetings, ClosedFormsGiveTheRecordsOfTheGeneralPath)
{
  const ToleranceScope defaults(1e-10);
  const Tally tally = compareOnPairs(81, 10000);
  // The drawing reached the cases it was made for.
  EXPECT_GT(tally.withPoints, 4000);
  EXPECT_GT(tally.single, 1500);
  EXPECT_GT(tally.atEnds, 1000);
}

TEST(WyOstrelCurveMeetings, AndUnderALooserPointTolerance)
{
  const ToleranceScope looser(1.15e-5);
  const Tally tally = compareOnPairs(82, 3000);
  EXPECT_GT(tally.withPoints, 1200);
  EXPECT_GT(tally.atEnds, 300);
}
} // namespace
