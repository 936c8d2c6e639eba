// Collinearity and coplanarity of points, vectors, linear entities and
// arcs. Crossings, planes and deviations are worked out by hand on lines
// along the axes.
#include <gtest/gtest.h>

#include <cmath>

#include "curves/classify/WyCurvesPredicatesLinear.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeLine2d.h"
#include "ge/GeLine3d.h"
#include "ge/GeLineSeg2d.h"
#include "ge/GeLineSeg3d.h"
#include "ge/GePlane3d.h"
#include "ge/GeWcsExtents3d.h"
#include "support/GeConstants.h"

using namespace WyCurvesHelper;

namespace
{
// Segments shorter than the caller's tolerance but long enough to have a
// direction of their own: the degenerate cases the tests tell apart. A
// segment of no length has no direction at all and gives status -1.
const OdGeTol kCoarse(1e-6, 1e-6);
// This is a hundredth of the 1e-6 in kCoarse, so rows that use it have to pass kCoarse for the
// segment to count as a point.
constexpr double kTiny = 1e-8;
// Loops run over both values because the answer and the status must not depend on which one the
// caller picks. Other values are tried separately, by casting a number.
const VectorComposition kCompositions[] = {kVectorCompositionCross, kVectorCompositionDirect};

OdGeLineSeg3d segment(double x0, double y0, double z0, double x1, double y1, double z1)
{
  return OdGeLineSeg3d(OdGePoint3d(x0, y0, z0), OdGePoint3d(x1, y1, z1));
}
} // namespace

TEST(WyCurvesPredicatesLinear, PointAtAFraction)
{
  // The odd start value shows that a refused call, here for a zero denominator, leaves the output
  // as it was.
  OdGePoint2d point(7, 7);
  EXPECT_FALSE(CalculatePointOnLine(OdGePoint2d(0, 0), OdGePoint2d(2, 4), point, 1, 0u));
  EXPECT_EQ(point, OdGePoint2d(7, 7));
  // 3 / 2 is taken as a real fraction: (0, 0) + 1.5 * (2, 4) = (3, 6). Integer division would give
  // 1 and stop at B.
  ASSERT_TRUE(CalculatePointOnLine(OdGePoint2d(0, 0), OdGePoint2d(2, 4), point, 3, 2u));
  EXPECT_EQ(point, OdGePoint2d(3, 6)) << "1.5 times the distance, past B";
  OdGePoint3d point3d;
  // The numerator is signed and the denominator unsigned, so dividing them without conversion
  // would turn -1 into a huge number. The right result is (1, 1, 1) - 0.5 * (2, 0, -2) = (0, 1,
  // 2), before A.
  ASSERT_TRUE(CalculatePointOnLine(OdGePoint3d(1, 1, 1), OdGePoint3d(3, 1, -1), point3d, -1, 2u));
  EXPECT_EQ(point3d, OdGePoint3d(0, 1, 2));
  // This overload takes the fraction itself: 0.25 * (4, 0, 8) = (1, 0, 2).
  ASSERT_TRUE(CalculatePointOnLine(OdGePoint3d(0, 0, 0), OdGePoint3d(4, 0, 8), point3d, 0.25));
  EXPECT_EQ(point3d, OdGePoint3d(1, 0, 2));
}

TEST(WyCurvesPredicatesLinear, PointAndLinearEntity)
{
  struct Case
  {
    const char* name;
    OdGePoint3d point;
    OdGeLineSeg3d line;
    bool on;
    int status;
    // Rows that leave this out run at kTol; the point-sized rows override it.
    OdGeTol tol = kTol;
  };
  // Answer and status have to be read together. A point-sized segment gives true in both of its
  // rows, and only status 1 tells that the point coincides with it. The last row shrinks the
  // length from 1e-8 to zero, which turns the answer to false with -1.
  const Case cases[] = {
    {"on the line past its end", OdGePoint3d(5, 0, 0), segment(0, 0, 0, 1, 0, 0), true, 0},
    {"off the line", OdGePoint3d(5, 1, 0), segment(0, 0, 0, 1, 0, 0), false, 0},
    {"at the start of a point-sized segment", OdGePoint3d(2, 2, 2), segment(2, 2, 2, 2, 2, 2 + kTiny), true, 1,
     kCoarse},
    {"elsewhere with a point-sized segment", OdGePoint3d(0, 0, 0), segment(2, 2, 2, 2, 2, 2 + kTiny), true, 0,
     kCoarse},
    {"a segment of no length", OdGePoint3d(2, 2, 2), segment(2, 2, 2, 2, 2, 2), false, -1},
  };
  for (const Case& c : cases)
    for (VectorComposition composition : kCompositions)
    {
      SCOPED_TRACE(c.name);
      // No row expects 9, so a status that is never written fails the check.
      int status = 9, statusSwapped = 9;
      EXPECT_EQ(IsGeObjectsOnLine(c.point, c.line, c.tol, composition, &status), c.on);
      EXPECT_EQ(status, c.status);
      // Swapping the arguments selects another overload, which must agree in both answer and
      // status.
      EXPECT_EQ(IsGeObjectsOnLine(c.line, c.point, c.tol, composition, &statusSwapped), c.on);
      EXPECT_EQ(statusSwapped, c.status);
    }
  int status = 0;
  // The same point and segment pass in the first row of the table; here the unknown composition
  // alone makes the answer false.
  EXPECT_FALSE(IsGeObjectsOnLine(OdGePoint3d(5, 0, 0), segment(0, 0, 0, 1, 0, 0), kTol, VectorComposition(3),
                                 &status));
  EXPECT_TRUE(IsGeObjectsOnLine(OdGePoint3d(2, 2, 2), segment(2, 2, 2, 2, 2, 2 + kTiny), kCoarse,
                                VectorComposition(3), &status))
    << "the degenerate branches answer whatever the composition";
  // A line built on a zero vector is treated like the segment of no length: false with -1, even
  // though the composition is a valid one.
  const OdGeLine3d noDirection(OdGePoint3d::kOrigin, OdGeVector3d::kIdentity);
  EXPECT_FALSE(IsGeObjectsOnLine(OdGePoint3d(), noDirection, kTol, kVectorCompositionCross, &status));
  EXPECT_EQ(status, -1);
  // (4, 4) - (1, 1) = (3, 3) runs along (1, 1). The status pointer may be left out.
  EXPECT_TRUE(IsGeObjectsOnLine(OdGePoint2d(4, 4), OdGeLine2d(OdGePoint2d(1, 1), OdGeVector2d(1, 1)), kTol,
                                kVectorCompositionDirect));
}

TEST(WyCurvesPredicatesLinear, ArcsAndVectors)
{
  const OdGeCircArc3d flat(OdGePoint3d(0, 0, 0), OdGeVector3d::kZAxis, 1.0);
  const OdGeCircArc3d raised(OdGePoint3d(0, 0, 5), OdGeVector3d::kZAxis, 2.0);
  const OdGeCircArc3d tilted(OdGePoint3d(0, 0, 0), OdGeVector3d::kXAxis, 1.0);
  // With radius 0 this arc stands for a single point, the arc counterpart of the point-sized
  // segment.
  const OdGeCircArc3d dot(OdGePoint3d(1, 1, 1), OdGeVector3d::kZAxis, 0.0);
  for (VectorComposition composition : kCompositions)
  {
    int status = 9;
    EXPECT_TRUE(IsGeObjectsOnPlane(OdGePoint3d(3, 4, 0), flat, kTol, composition, &status));
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(IsGeObjectsOnPlane(OdGePoint3d(3, 4, 1), flat, kTol, composition, &status));
    // Both calls with the point-like arc pass, and the status tells them apart: 2 when the point
    // is its centre, 1 when it lies elsewhere. In the line overloads above, 1 means coincidence,
    // so a status can't be read without knowing the overload.
    EXPECT_TRUE(IsGeObjectsOnPlane(OdGePoint3d(1, 1, 1), dot, kTol, composition, &status));
    EXPECT_EQ(status, 2);
    EXPECT_TRUE(IsGeObjectsOnPlane(OdGePoint3d(9, 1, 1), dot, kTol, composition, &status));
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(IsGeObjectsOnPlane(OdGeVector3d(), flat, kTol, composition, &status));
    EXPECT_EQ(status, 0) << "a zero vector against a proper arc";
    EXPECT_TRUE(IsGeObjectsOnPlane(OdGeVector3d(), segment(0, 0, 0, 1, 0, 0), kTol, composition, &status));
    EXPECT_EQ(status, 1) << "a zero vector against a proper line";
    // Against a line, a vector passes when it is perpendicular to the line's direction: (0, 3, 3)
    // . (1, 0, 0) = 0, while (1, 3, 3) gives 1 and fails.
    EXPECT_TRUE(IsGeObjectsOnPlane(OdGeVector3d(0, 3, 3), segment(0, 0, 0, 1, 0, 0), kTol, composition, &status));
    EXPECT_FALSE(IsGeObjectsOnPlane(OdGeVector3d(1, 3, 3), segment(0, 0, 0, 1, 0, 0), kTol, composition));
    EXPECT_TRUE(IsGeObjectsOnPlane(flat, raised, kTol, composition, &status));
    EXPECT_EQ(status, 0) << "parallel planes at different heights pass";
    EXPECT_FALSE(IsGeObjectsOnPlane(flat, tilted, kTol, composition, &status));
    // Only the segment's direction is held against the arc's normal, so lying 7 above the arc does
    // no harm. The next segment runs along the normal and fails.
    EXPECT_TRUE(IsGeObjectsOnPlane(segment(0, 0, 7, 1, 1, 7), flat, kTol, composition, &status));
    EXPECT_FALSE(IsGeObjectsOnPlane(flat, segment(0, 0, 0, 0, 0, 1), kTol, composition, &status));
    EXPECT_TRUE(IsGeObjectsOnPlane(segment(1, 1, 1, 1, 1, 1 + kTiny), dot, kCoarse, composition, &status));
    EXPECT_EQ(status, 2) << "a point-sized segment at the centre of a point-sized arc";
    // Through the base class the arc has to be recognised at run time, and must then answer as the
    // typed overload did above.
    EXPECT_TRUE(IsGeObjectsOnPlane(static_cast<const OdGeCurve3d&>(flat), segment(0, 0, 7, 1, 1, 7), kTol,
                                   composition, &status));
  }
  int status = 9;
  // An arc against its own copy would pass with a valid composition. The status is still written,
  // as 0 replaces the 9.
  EXPECT_FALSE(IsGeObjectsOnPlane(static_cast<const OdGeCurve3d&>(flat), OdGeCircArc3d(flat), kTol,
                                  VectorComposition(7), &status));
  EXPECT_EQ(status, 0);
}

TEST(WyCurvesPredicatesLinear, CrossingLines)
{
  // The segments meet at (1, 0, 0). That is 1 of 2 along a, parameter 0.5, and 1 of 4 along b,
  // which starts at y = -1, parameter 0.25.
  const OdGeLineSeg3d a = segment(0, 0, 0, 2, 0, 0), b = segment(1, -1, 0, 1, 3, 0);
  int status = 9, count = 9;
  OdGePoint3d point;
  double paramA = -1, paramB = -1;
  // False only says that the lines are not collinear. The crossing outputs are filled all the
  // same, so they must not be skipped on a false result.
  EXPECT_FALSE(IsGeObjectsOnLine(a, b, kTol, kVectorCompositionCross, &status, &count, &point, &paramA, &paramB));
  EXPECT_EQ(count, 1);
  EXPECT_EQ(point, OdGePoint3d(1, 0, 0));
  EXPECT_NEAR(paramA, 0.5, 1e-12);
  EXPECT_NEAR(paramB, 0.25, 1e-12);

  OdGePlane3d plane;
  EXPECT_TRUE(IsGeObjectsOnPlane(a, b, kTol, kVectorCompositionCross, &status, &count, &point, &paramA, &paramB,
                                 nullptr, &plane, true));
  EXPECT_EQ(count, 1);
  EXPECT_EQ(status, 0);
  // For crossing lines the plane passes through the crossing point, not through the start of a.
  EXPECT_EQ(plane.m_origin, OdGePoint3d(1, 0, 0));
  EXPECT_TRUE(plane.m_normal.isEqualTo(OdGeVector3d::kZAxis));
  // Without normalising, the normal is the raw cross product (2,0,0)x(0,4,0).
  EXPECT_TRUE(IsGeObjectsOnPlane(a, b, kTol, kVectorCompositionDirect, &status, &count, nullptr, nullptr, nullptr,
                                 nullptr, &plane, false));
  // The z component is 2 * 4 - 0 * 0 = 8, so the length of a raw normal depends on the lengths of
  // the segments.
  EXPECT_TRUE(plane.m_normal.isEqualTo(OdGeVector3d(0, 0, 8)));
}

TEST(WyCurvesPredicatesLinear, ParallelSkewAndOverlappingLines)
{
  for (VectorComposition composition : kCompositions)
  {
    SCOPED_TRACE(int(composition));
    int status = 9, count = 9;
    OdGePlane3d plane;
    // The second segment is the first one run backwards; parallel lines must be found whichever
    // way they point.
    for (const OdGeLineSeg3d& other : {segment(0, 1, 0, 3, 1, 0), segment(3, 1, 0, 0, 1, 0)})
    {
      const OdGeLineSeg3d a = segment(0, 0, 0, 2, 0, 0);
      EXPECT_FALSE(IsGeObjectsOnLine(a, other, kTol, composition, &status, &count));
      EXPECT_EQ(count, 0);
      EXPECT_TRUE(IsGeObjectsOnPlane(a, other, kTol, composition, &status, &count, nullptr, nullptr, nullptr,
                                     nullptr, &plane));
      EXPECT_EQ(status, 0);
      EXPECT_EQ(count, 0);
      EXPECT_EQ(plane.m_origin, OdGePoint3d(0, 0, 0)) << "through the first line's start";
      // The cross product of two parallel directions is zero, so the normal has to involve the
      // offset between the lines. Either sign of it is accepted here.
      EXPECT_TRUE(plane.m_normal.isParallelTo(OdGeVector3d::kZAxis));
    }
    // Seen from above these two meet at the origin, but they lie 1 apart in z, so there is no
    // crossing and no common plane.
    const OdGeLineSeg3d a = segment(0, 0, 0, 2, 0, 0), skew = segment(0, 0, 1, 0, 2, 1);
    EXPECT_FALSE(IsGeObjectsOnPlane(a, skew, kTol, composition, &status, &count));
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(IsGeObjectsOnPlane(a, skew, kTol, composition)) << "also without outputs";

    // The segments share the stretch from x = 1 to 2, yet the count stays 0 because there is no
    // single crossing point. Status 1 sets this apart from the merely parallel pair, which gave 0.
    const OdGeLineSeg3d overlapping = segment(1, 0, 0, 5, 0, 0);
    EXPECT_TRUE(IsGeObjectsOnLine(a, overlapping, kTol, composition, &status, &count));
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(IsGeObjectsOnPlane(a, overlapping, kTol, composition, &status, &count));
    EXPECT_EQ(status, 1);
    EXPECT_EQ(count, 0);
  }
  OdGeWcsExtents3d box;
  // The answer is ignored here; the call is made for the box, which must cover both segments, with
  // x up to 3, y up to 1 and z up to 5.
  IsGeObjectsOnLine(segment(0, 0, 0, 2, 0, 0), segment(0, 1, 0, 3, 1, 5), kTol, kVectorCompositionCross, nullptr,
                    nullptr, nullptr, nullptr, nullptr, &box);
  EXPECT_EQ(box.minPoint(), OdGePoint3d(0, 0, 0));
  EXPECT_EQ(box.maxPoint(), OdGePoint3d(3, 1, 5));
  int status = 9;
  EXPECT_FALSE(IsGeObjectsOnLine(OdGeLine3d(OdGePoint3d(), OdGeVector3d()), segment(0, 0, 0, 1, 0, 0), kTol,
                                 kVectorCompositionCross, &status));
  EXPECT_EQ(status, -1);
}

TEST(WyCurvesPredicatesLinear, LargestDeviation)
{
  double deviation = -1.0;
  // The ends lie 1 and 3 from the x axis, and the larger counts. The reference is taken as
  // unbounded: measured to its end at (1, 0, 0), the point (4, 3, 0) would be about 4.24 away.
  EXPECT_TRUE(GetGeObjectMaximalDeviationFromLinearObject(segment(0, 1, 0, 4, 3, 0), segment(0, 0, 0, 1, 0, 0),
                                                          deviation, 1e-10));
  EXPECT_DOUBLE_EQ(deviation, 3.0);
  deviation = -1.0;
  // A reference of no length has no direction to measure from, so the call fails and leaves the
  // output at -1.
  EXPECT_FALSE(GetGeObjectMaximalDeviationFromLinearObject(segment(0, 1, 0, 4, 3, 0), segment(1, 1, 1, 1, 1, 1),
                                                           deviation, 1e-10));
  EXPECT_EQ(deviation, -1.0);
  // The reference is the whole y axis, so (3, 4) lies 3 away although the segment itself ends at y
  // = 1.
  EXPECT_TRUE(GetGeObjectMaximalDeviationFromLinearObject(OdGeLineSeg2d(OdGePoint2d(0, 0), OdGePoint2d(3, 4)),
                                                          OdGeLineSeg2d(OdGePoint2d(0, 0), OdGePoint2d(0, 1)),
                                                          deviation, 1e-10));
  EXPECT_DOUBLE_EQ(deviation, 3.0);
}
