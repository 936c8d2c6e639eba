// Expected points are computed in the test from the closed form of a circle,
// centre + r (cos t u + sin t (n x u)), not by the conversions under test.
#include <cmath>

#include "core/WyCurvesCore.h"
#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbLine.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeEllipArc3d.h"
#include "support/GeConstants.h"
#include "support/GeExpect.h"

using namespace WyCurvesHelper;

namespace
{
// The reference may have any length and may lean out of the plane, since its part along n is
// removed first, but it must not be parallel to n. With n = z and the reference along y, t = 0
// gives the +y side and t = pi / 2 the -x side.
OdGePoint3d circlePoint(const OdGePoint3d& centre, const OdGeVector3d& normal,
                        const OdGeVector3d& reference, double radius, double t)
{
  const OdGeVector3d n = normal.normal();
  const OdGeVector3d u = (reference - n * reference.dotProduct(n)).normal();
  const OdGeVector3d v = n.crossProduct(u);
  return centre + (u * std::cos(t) + v * std::sin(t)) * radius;
}

struct ArcCase
{
  const char* name;
  OdGePoint3d centre;
  OdGeVector3d normal;
  OdGeVector3d reference;
  double radius;
  double start;
  double end;
};
} // namespace

TEST(WyCurvesConvert, OpenArcsBecomeDatabaseArcsThroughTheSamePoints)
{
  // Every sweep is shorter than a full turn, so each case must give an arc. The last runs from 5.0
  // to 7.5, past 2 pi (about 6.28), a sweep of 2.5.
  const ArcCase cases[] = {
    {"xy plane, x reference", {0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 2.0, 0.25, 1.75},
    {"xy plane, rotated reference", {1, 2, 3}, {0, 0, 1}, {0, 1, 0}, 1.5, 0.0, M_PI},
    {"tilted plane", {-1, 0.5, 2}, {1, 1, 1}, {1, -1, 0}, 3.0, 1.0, 4.0},
    {"reversed normal", {0, 0, 0}, {0, 0, -1}, {1, 1, 0}, 1.0, 0.5, 2.5},
    {"start beyond a turn", {0, 0, 0}, {0, 1, 0}, {0, 0, 1}, 2.0, 5.0, 7.5},
  };
  for (const ArcCase& c : cases)
  {
    const OdGeCircArc3d arc(c.centre, c.normal, c.reference, c.radius, c.start, c.end);
    OdSmartPtr<OdDbArc> pArc;
    OdSmartPtr<OdDbCircle> pCircle;
    // The result tells which pointer was filled: 1 for the arc, 2 for the circle.
    ASSERT_EQ(ConvertToDbObject(arc, pArc, pCircle, kTol), 1) << c.name;
    ASSERT_FALSE(pArc.isNull());
    EXPECT_TRUE(pCircle.isNull());
    EXPECT_NEAR(pArc->radius(), c.radius, 1e-12);
    EXPECT_TRUE(pArc->normal().isCodirectionalTo(c.normal));
    EXPECT_TRUE(IsNear(pArc->center(), c.centre, 1e-9));
    // Points are compared instead of angles: a database arc counts its angles from an axis that
    // follows from its normal, not from the case's reference, so the numbers may differ for the
    // same arc.
    OdGePoint3d start;
    OdGePoint3d end;
    ASSERT_EQ(pArc->getStartPoint(start), eOk);
    ASSERT_EQ(pArc->getEndPoint(end), eOk);
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(IsNear(start, circlePoint(c.centre, c.normal, c.reference, c.radius, c.start), 1e-9));
    EXPECT_TRUE(IsNear(end, circlePoint(c.centre, c.normal, c.reference, c.radius, c.end), 1e-9));
    EXPECT_FALSE(pArc->ownerId().isValid()); // not in a database
  }
}

TEST(WyCurvesConvert, ClosedArcsBecomeCirclesAndLeaveTheArcPointer)
{
  // The sweep of 2 pi makes the arc closed; starting at 0.3 shows that the start angle does not
  // matter.
  const OdGeCircArc3d full(OdGePoint3d(1, 2, 3), OdGeVector3d(0, 1, 1), OdGeVector3d(1, 0, 0), 4.0,
                           0.3, 0.3 + 2 * M_PI);
  // A second reference to the arc, to prove afterwards that the call neither replaced nor cleared
  // the pointer.
  OdSmartPtr<OdDbArc> pKept = OdDbArc::createObject();
  OdSmartPtr<OdDbArc> pArc = pKept;
  OdSmartPtr<OdDbCircle> pCircle;
  ASSERT_EQ(ConvertToDbObject(full, pArc, pCircle, kTol), 2);
  EXPECT_EQ(pArc.get(), pKept.get());
  ASSERT_FALSE(pCircle.isNull());
  EXPECT_TRUE(IsNear(pCircle->center(), OdGePoint3d(1, 2, 3), 1e-9));
  EXPECT_NEAR(pCircle->radius(), 4.0, 1e-12);
  EXPECT_TRUE(pCircle->normal().isCodirectionalTo(OdGeVector3d(0, 1, 1)));

  // A previous circle in the pointer is replaced by the new one.
  OdSmartPtr<OdDbCircle> pOld = pCircle;
  // pOld keeps the first circle alive, so the new one cannot get the same address and the
  // inequality below is meaningful.
  ASSERT_EQ(ConvertToDbObject(full, pArc, pCircle, kTol), 2);
  EXPECT_NE(pCircle.get(), pOld.get());
}

TEST(WyCurvesConvert, ArcIntoAnExistingCircleIgnoresTheAngles)
{
  // A sweep of only 0.1, which still has to give the whole circle, because this overload fills a
  // circle that the caller supplies.
  const OdGeCircArc3d arc(OdGePoint3d(5, 0, 0), OdGeVector3d(1, 0, 0), OdGeVector3d(0, 1, 0), 2.5,
                          0.1, 0.2);
  OdSmartPtr<OdDbCircle> pCircle = OdDbCircle::createObject();
  EXPECT_TRUE(ConvertToDbObject(arc, pCircle.get()));
  EXPECT_TRUE(IsNear(pCircle->center(), OdGePoint3d(5, 0, 0), 1e-9));
  EXPECT_NEAR(pCircle->radius(), 2.5, 1e-12);
  EXPECT_TRUE(pCircle->normal().isCodirectionalTo(OdGeVector3d(1, 0, 0)));
  EXPECT_TRUE(pCircle->isClosed());
}

TEST(WyCurvesConvert, CircularEllipsesBecomeCircularArcsWithinTheVectorTolerance)
{
  const OdGeTol tol(1e-3, 1e-9); // vector, point
  // The radii may differ by up to the vector tolerance of 1e-3: 0.00099 passes and 0.002 does not.
  // The point tolerance of 1e-9 would already refuse 0.0005.
  struct
  {
    double minor;
    int expected;
  } cases[] = {{2.0, 1}, {2.0 - 0.5e-3, 1}, {2.0 - 0.99e-3, 1}, {2.0 - 2e-3, 0}, {1.0, 0}};
  for (const auto& c : cases)
  {
    // Major axis y and minor axis -x give the normal y x (-x) = +z, which is checked below.
    const OdGeEllipArc3d ellipse(OdGePoint3d(1, 1, 0), OdGeVector3d(0, 1, 0), OdGeVector3d(-1, 0, 0),
                                 2.0, c.minor, 0.5, 2.0);
    // Starts with a centre and radius that no case uses, so a refused conversion that wrote
    // anything to the radius would show.
    OdGeCircArc3d circle(OdGePoint3d(9, 9, 9), OdGeVector3d::kZAxis, 7.0);
    EXPECT_EQ(ConvertToGeObject(ellipse, circle, tol), c.expected) << c.minor;
    if (c.expected == 0)
    {
      EXPECT_EQ(circle.radius(), 7.0); // untouched
      continue;
    }
    // The major radius is taken, not a mean, even where the minor one is slightly smaller. Radius
    // and angles are passed on unchanged, hence the exact comparisons.
    EXPECT_EQ(circle.radius(), 2.0);
    EXPECT_EQ(circle.startAng(), 0.5);
    EXPECT_EQ(circle.endAng(), 2.0);
    EXPECT_TRUE(circle.refVec().isCodirectionalTo(OdGeVector3d(0, 1, 0)));
    EXPECT_TRUE(circle.normal().isCodirectionalTo(OdGeVector3d(0, 0, 1)));
    EXPECT_TRUE(IsNear(circle.startPoint(), circlePoint(OdGePoint3d(1, 1, 0), OdGeVector3d::kZAxis,
                                                     OdGeVector3d(0, 1, 0), 2.0, 0.5), 1e-9));
  }
}

TEST(WyCurvesConvert, DatabaseEllipseBecomesTheSameEllipticalArc)
{
  OdSmartPtr<OdDbEllipse> pEllipse = OdDbEllipse::createObject();
  const OdGeVector3d normal = OdGeVector3d(0, 0, 1);
  // The ratio 0.5 on a major axis of length 3 gives the minor radius 1.5.
  ASSERT_EQ(pEllipse->set(OdGePoint3d(2, 3, 4), normal, OdGeVector3d(3, 0, 0), 0.5, 0.4, 2.9), eOk);
  OdGeEllipArc3d arc;
  ASSERT_TRUE(ConvertToGeObject(pEllipse.get(), arc));
  EXPECT_NEAR(arc.majorRadius(), 3.0, 1e-12);
  EXPECT_NEAR(arc.minorRadius(), 1.5, 1e-12);
  EXPECT_TRUE(arc.majorAxis().isCodirectionalTo(OdGeVector3d(1, 0, 0)));
  EXPECT_TRUE(arc.normal().isCodirectionalTo(normal));
  // The geometric angles 0.4 and 2.9 as parameters: tan(t) = tan(angle) / ratio.
  const auto parameterOf = [](double angle) {
    // atan2 keeps the quadrant: 2.9 becomes about 2.68, where a plain arctangent of the quotient
    // would give about -0.46.
    return std::atan2(std::sin(angle) / 0.5, std::cos(angle));
  };
  EXPECT_NEAR(arc.startAng(), parameterOf(0.4), 1e-12);
  EXPECT_NEAR(arc.endAng(), parameterOf(2.9), 1e-12);
  OdGePoint3d dbStart;
  ASSERT_EQ(pEllipse->getStartPoint(dbStart), eOk);
  EXPECT_TRUE(IsNear(arc.startPoint(), dbStart, 1e-9));
  // The point at geometric angle 0.4 on x^2/9 + y^2/2.25 = 1 about (2, 3, 4).
  const double r = 1.0 / std::sqrt(std::pow(std::cos(0.4) / 3.0, 2) + std::pow(std::sin(0.4) / 1.5, 2));
  // Ties the result to the ellipse's equation; the check before only shows that arc and database
  // ellipse agree with each other.
  EXPECT_TRUE(IsNear(arc.startPoint(), OdGePoint3d(2 + r * std::cos(0.4), 3 + r * std::sin(0.4), 4), 1e-9));

  // The cast selects the ellipse overload, which must refuse a null pointer.
  EXPECT_FALSE(ConvertToGeObject(static_cast<const OdDbEllipse*>(nullptr), arc));
}

TEST(WyCurvesSegments, DbPolylineSegmentHoldsOneReference)
{
  const DbPolylineSegment empty;
  EXPECT_EQ(empty.m_index, -1);
  EXPECT_TRUE(empty.m_pCurve.isNull());

  OdSmartPtr<OdDbLine> pLine = OdDbLine::createObject();
  // Taken as the base because pLine holds a reference of its own.
  const long before = pLine->numRefs();
  {
    DbPolylineSegment segment(3, pLine.get(), 0.5, 1.0, 2.0);
    EXPECT_EQ(segment.m_index, 3);
    EXPECT_EQ(segment.m_pCurve.get(), pLine.get());
    EXPECT_EQ(segment.m_bulge, 0.5);
    EXPECT_EQ(segment.m_startWidth, 1.0);
    EXPECT_EQ(segment.m_endWidth, 2.0);
    EXPECT_EQ(pLine->numRefs(), before + 1);
    // A copy counts its own reference. Both segments end with the inner block, and the count must
    // then be back at the base.
    DbPolylineSegment copy = segment;
    EXPECT_EQ(pLine->numRefs(), before + 2);
  }
  EXPECT_EQ(pLine->numRefs(), before);
}
