// Closest points of ellipses, elliptical arcs, arcs and circles against Open
// CASCADE's Extrema_ExtPElC on the same conics and ranges, its nearest
// extremum compared with the two ends of an open piece: random planes,
// eccentric and round ellipses, points inside the evolute, near the axes,
// outside and off the plane.
#include <gtest/gtest.h>

#include <ElCLib.hxx>
#include <Extrema_ExtPElC.hxx>
#include <gp_Ax2.hxx>
#include <gp_Circ.hxx>
#include <gp_Elips.hxx>

#include <algorithm>
#include <cmath>
#include <random>

#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbEllipse.h"
#include "support/GeConstants.h"

namespace
{
gp_Pnt gpOf(const OdGePoint3d& p)
{
  return gp_Pnt(p.x, p.y, p.z);
}

gp_Dir dirOf(const OdGeVector3d& v)
{
  return gp_Dir(v.x, v.y, v.z);
}

// The nearest of the extrema inside [s, e] and, for an open piece, its ends.
template <class Conic>
double extremaDistance(const gp_Pnt& q, const Conic& conic, double s, double e, bool open)
{
  double best = open ? std::min(q.Distance(ElCLib::Value(s, conic)), q.Distance(ElCLib::Value(e, conic))) : 1e300;
  const Extrema_ExtPElC extrema(q, conic, 1e-12, s, e);
  EXPECT_TRUE(extrema.IsDone());
  for (int k = 1; k <= extrema.NbExt(); ++k)
    best = std::min(best, std::sqrt(extrema.SquareDistance(k)));
  return best;
}

double foundDistance(const OdDbCurve& curve, const OdGePoint3d& q)
{
  OdGePoint3d closest;
  EXPECT_EQ(curve.getClosestPointTo(q, closest), eOk);
  return closest.distanceTo(q);
}

class Drawing
{
public:
  explicit Drawing(unsigned seed) : m_rng(seed) {}

  double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(m_rng); }

  OdGeVector3d normal()
  {
    if (uniform(0, 1) < 0.3)
      return OdGeVector3d::kZAxis;
    return OdGeVector3d(uniform(-1, 1), uniform(-1, 1), uniform(0.2, 1)).normal();
  }

  // A point of the plane through the centre in the axes' coordinates, lifted
  // off it for some.
  OdGePoint3d near(const OdGePoint3d& centre, const OdGeVector3d& x, const OdGeVector3d& y,
                   const OdGeVector3d& n, double a, double b)
  {
    double u = 0.0, v = 0.0;
    switch (int(uniform(0, 5)))
    {
    case 0: // inside the evolute, or near the centre of a circle
      u = uniform(-1, 1) * std::max((a * a - b * b) / a * 0.5, 1e-3 * a);
      v = uniform(-1, 1) * std::max((a * a - b * b) / b * 0.1, 1e-3 * a);
      break;
    case 1: // near the major axis
      u = uniform(-1.5, 1.5) * a;
      v = uniform(-1e-6, 1e-6) * b;
      break;
    case 2: // near the minor axis
      u = uniform(-1e-6, 1e-6) * a;
      v = uniform(-1.5, 1.5) * b;
      break;
    default:
      u = uniform(-3, 3) * a;
      v = uniform(-3, 3) * a;
    }
    const double off = uniform(0, 1) < 0.3 ? uniform(-2, 2) * a : 0.0;
    return centre + x * u + y * v + n * off;
  }

private:
  std::mt19937 m_rng;
};

TEST(DbClosestOcct, EllipsesAndEllipticalArcsMatchExtrema)
{
  Drawing drawing(5811);
  int compared = 0;
  for (int round = 0; round < 400; ++round)
  {
    const OdGeVector3d n = drawing.normal();
    const OdGeVector3d x = n.perpVector().rotateBy(drawing.uniform(0, 2 * kPi), n).normal(),
                       y = n.crossProduct(x);
    const double a = drawing.uniform(0.5, 20), ratio = round % 5 == 0 ? 1.0 : drawing.uniform(0.05, 1.0);
    const OdGePoint3d centre(drawing.uniform(-10, 10), drawing.uniform(-10, 10), drawing.uniform(-10, 10));
    const bool whole = round % 3 == 0;
    const double s = whole ? 0.0 : drawing.uniform(0, 2 * kPi), e = whole ? 2 * kPi : s + drawing.uniform(0.1, 6.1);
    const OdDbEllipsePtr pEllipse = OdDbEllipse::createObject();
    ASSERT_EQ(pEllipse->set(centre, n, x * a, ratio, s, e), eOk);
    const gp_Elips theirs(gp_Ax2(gpOf(centre), dirOf(n), dirOf(x)), a, a * ratio);
    double from = 0.0, to = 0.0;
    pEllipse->getStartParam(from);
    pEllipse->getEndParam(to);
    for (int k = 0; k < 25; ++k, ++compared)
    {
      const OdGePoint3d q = drawing.near(centre, x, y, n, a, a * ratio);
      EXPECT_NEAR(foundDistance(*pEllipse, q), extremaDistance(gpOf(q), theirs, from, to, !whole), 1e-9)
        << "round " << round << " point " << k;
    }
  }
  EXPECT_EQ(compared, 10000);
}

TEST(DbClosestOcct, ArcsAndCirclesMatchExtrema)
{
  Drawing drawing(5812);
  for (int round = 0; round < 200; ++round)
  {
    const OdGeVector3d n = drawing.normal();
    const OdGeVector3d x = n.perpVector(), y = n.crossProduct(x);
    const double r = drawing.uniform(0.1, 30);
    const OdGePoint3d centre(drawing.uniform(-10, 10), drawing.uniform(-10, 10), drawing.uniform(-10, 10));
    const gp_Circ theirs(gp_Ax2(gpOf(centre), dirOf(n), dirOf(x)), r);
    const double s = drawing.uniform(0, 2 * kPi), sweep = drawing.uniform(0.05, 6.2);
    const OdDbArcPtr pArc = OdDbArc::createObject();
    pArc->setCenter(centre);
    pArc->setRadius(r);
    pArc->setNormal(n);
    pArc->setStartAngle(s);
    pArc->setEndAngle(s + sweep);
    double arcStart = 0.0, arcEnd = 0.0;
    pArc->getStartParam(arcStart);
    pArc->getEndParam(arcEnd);
    const OdDbCirclePtr pCircle = OdDbCircle::createObject();
    pCircle->setCenter(centre);
    pCircle->setRadius(r);
    pCircle->setNormal(n);
    for (int k = 0; k < 25; ++k)
    {
      const OdGePoint3d q = drawing.near(centre, x, y, n, r, r * 0.5);
      EXPECT_NEAR(foundDistance(*pArc, q), extremaDistance(gpOf(q), theirs, arcStart, arcEnd, true), 1e-9)
        << "round " << round << " point " << k;
      EXPECT_NEAR(foundDistance(*pCircle, q), extremaDistance(gpOf(q), theirs, 0.0, 2 * kPi, false), 1e-9)
        << "round " << round << " point " << k;
    }
  }
}
} // namespace
