// Parameter lengths and offsets, by hand: the quarter circle from 0 to pi/2
// with points at pi/4 (inside) and pi (outside), an ellipse whose offsets
// map back to its parameters, and the choice among several points.
#include <gtest/gtest.h>

#include <cmath>

#include "curves/closest/WyCurvesParamLength.h"
#include "ge/GeNurbCurve3d.h"
#include "support/GeConstants.h"

using namespace WyCurvesHelper;

namespace
{
// Angles run counter-clockwise from the positive x axis, so a negative angle gives a point below
// the axis. The clockwise cases depend on that.
OdGePoint2d onUnitCircle(double angle)
{
  return OdGePoint2d(std::cos(angle), std::sin(angle));
}
} // namespace

TEST(ParamOffset, QuarterArcTable)
{
  struct Case
  {
    double angle;
    bool negate, fromEnd, wrap;
    double expected;
  };
  // The arc covers 0 to pi/2. For the inner point the sign is kept unless wrap is set: from the
  // end, pi/4 - pi/2 = -pi/4, or 7pi/4 when wrapped. For the outer point the result lies in the
  // positive turn even without wrap: from the end it is pi/2, and negated it is 3pi/2 rather than
  // -pi/2.
  const Case cases[] = {
      {kPi / 4, false, false, false, kPi / 4},     {kPi / 4, true, false, false, -kPi / 4},
      {kPi / 4, false, true, false, -kPi / 4},     {kPi / 4, true, true, false, kPi / 4},
      {kPi / 4, false, true, true, 7 * kPi / 4},   {kPi, false, false, false, kPi},
      {kPi, true, false, false, kPi},              {kPi, false, true, false, kPi / 2},
      {kPi, true, true, false, 3 * kPi / 2},       {kPi / 4, true, false, true, 7 * kPi / 4},
  };
  const OdGeCircArc2d arc2(OdGePoint2d(0, 0), 1.0, 0.0, kPi / 2);
  // The same quarter in space about -z with its reference along -y; its own
  // evaluation places the points.
  const OdGeCircArc3d arc3(OdGePoint3d(0, 0, 0), -OdGeVector3d::kZAxis, -OdGeVector3d::kYAxis, 1.0, 0.0,
                           kPi / 2);
  for (const Case& c : cases)
  {
    // Not a possible result, so a call that returned true without writing the offset would fail
    // the comparison.
    double offset = 99.0;
    EXPECT_TRUE(GetGeObjectParamOffsetByPoint(arc2, onUnitCircle(c.angle), offset, true, c.negate,
                                              c.fromEnd, c.wrap, kTol));
    EXPECT_NEAR(offset, c.expected, 1e-12) << c.angle << c.negate << c.fromEnd << c.wrap;
    const OdGePoint3d p3 = arc3.evalPoint(c.angle);
    EXPECT_TRUE(GetGeObjectParamOffsetByPoint(arc3, p3, offset, true, c.negate, c.fromEnd, c.wrap, kTol));
    EXPECT_NEAR(offset, c.expected, 1e-12);
    // The offset does not depend on the point's distance from the centre.
    EXPECT_TRUE(GetGeObjectParamOffsetByPoint(arc3, OdGePoint3d(p3.x * 3, p3.y * 3, 2.0), offset, true,
                                              c.negate, c.fromEnd, c.wrap, kTol));
    // Here the point is three times as far out and 2 off the arc's plane, but its angle about the
    // centre is unchanged.
    EXPECT_NEAR(offset, c.expected, 1e-12);
  }
}

TEST(ParamOffset, ClockwiseArcsMeasuredClockwise)
{
  // Clockwise in its own sense from 0 to pi/2: from (1, 0) to (0, -1).
  const OdGeCircArc2d arc(OdGePoint2d(0, 0), 1.0, 0.0, kPi / 2, OdGeVector2d::kXAxis, true);
  double offset = 0.0;
  EXPECT_TRUE(GetGeObjectParamOffsetByPoint(arc, onUnitCircle(-kPi / 6), offset, false, false, false, false, kTol));
  // The point is 30 degrees clockwise from (1, 0), which is forward in the arc's own sense, so the
  // offset is positive.
  EXPECT_NEAR(offset, kPi / 6, 1e-12);
  // With the order flag set the arc is the counter-clockwise one from
  // (1, 0) to (0, -1), three quarters long: the point lies at 11pi/6.
  EXPECT_TRUE(GetGeObjectParamOffsetByPoint(arc, onUnitCircle(-kPi / 6), offset, true, false, false, false, kTol));
  EXPECT_NEAR(offset, 11 * kPi / 6, 1e-12);
}

TEST(ParamOffset, EllipseOffsetsAreParameters)
{
  const OdGeEllipArc2d arc(OdGePoint2d(1, 1), OdGeVector2d::kXAxis, OdGeVector2d::kYAxis, 2.0, 1.0, 0.0, kPi);
  double offset = 0.0;
  // The parameter of an ellipse is not the angle about its centre. At pi/3 the point is offset by
  // (1, 0.866) from the centre, an angle of about 0.714, while the parameter is 1.047. A result
  // left as the angle would fail here.
  EXPECT_TRUE(GetGeObjectParamOffsetByPoint(arc, arc.evalPoint(kPi / 3), offset, true, false, false, false, kTol));
  EXPECT_NEAR(offset, kPi / 3, 1e-12);
  // From the end, wrapped: a whole turn less the 2pi/3 still to go, mapped
  // from the angle about the centre as one offset.
  EXPECT_TRUE(GetGeObjectParamOffsetByPoint(arc, arc.evalPoint(kPi / 3), offset, true, false, true, true, kTol));
  EXPECT_NEAR(offset, 4 * kPi / 3, 1e-12);
  // At the ends the offsets come out exactly 0 and 2pi.
  const OdGeEllipArc3d full(OdGePoint3d(0, 0, 0), OdGeVector3d::kXAxis, OdGeVector3d::kYAxis, 3.0, 1.0);
  EXPECT_TRUE(GetGeObjectParamOffsetByPoint(full, full.startPoint(), offset, true, false, false, false, kTol));
  EXPECT_EQ(offset, 0.0);
  EXPECT_TRUE(GetGeObjectParamOffsetByPoint(full, full.startPoint(), offset, true, true, true, false, kTol));
  // Measured from the end the start point is at -2pi, and negated at 2pi. The comparison is exact,
  // so neither rounding nor folding a full turn to 0 is accepted.
  EXPECT_EQ(offset, kTwoPi);
}

TEST(ParamOffset, StraightCurvesFromTheirLowerBound)
{
  // The direction has length 2 and is the unit of the parameter: (6, 3) drops to (6, 1), which is
  // 5 / 2 = 2.5 along the ray. The distance of the point from the ray does not matter.
  const OdGeRay2d ray(OdGePoint2d(1, 1), OdGeVector2d(2, 0));
  double offset = 0.0;
  EXPECT_TRUE(GetGeObjectParamOffsetByPoint(ray, OdGePoint2d(6, 3), offset, false, kTol));
  EXPECT_NEAR(offset, 2.5, 1e-12);
  EXPECT_TRUE(GetGeObjectParamOffsetByPoint(ray, OdGePoint2d(6, 3), offset, true, kTol));
  EXPECT_NEAR(offset, -2.5, 1e-12);
  const OdGeLine2d line(OdGePoint2d(0, 0), OdGeVector2d(1, 0));
  EXPECT_TRUE(GetGeObjectParamOffsetByPoint(line, OdGePoint2d(3, 1), offset, false, kTol));
  // An unbounded line has no lower bound to measure from, so the offset is infinite while the call
  // still succeeds.
  EXPECT_TRUE(std::isinf(offset));
  const OdGeLineSeg3d seg(OdGePoint3d(0, 0, 0), OdGePoint3d(0, 0, 4));
  // The point is at 3 / 4 of the segment. From the end that is 0.75 - 1 = -0.25, and the negated
  // call below turns the sign.
  EXPECT_TRUE(GetGeObjectParamOffsetByPoint(seg, OdGePoint3d(1, 0, 3), offset, false, true, kTol));
  EXPECT_NEAR(offset, -0.25, 1e-12);
  EXPECT_TRUE(GetGeObjectParamOffsetByPoint(seg, OdGePoint3d(1, 0, 3), offset, true, true, kTol));
  EXPECT_NEAR(offset, 0.25, 1e-12);
}

TEST(ParamLength, ByKind)
{
  const OdGeLineSeg3d seg(OdGePoint3d(0, 0, 0), OdGePoint3d(3, 4, 0));
  const OdGeCircArc3d arc(OdGePoint3d(0, 0, 0), OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, 2.0, 5.0, 1.0);
  const OdGeEllipArc2d ellipse(OdGePoint2d(0, 0), OdGeVector2d::kXAxis, OdGeVector2d::kYAxis, 2.0, 1.0, -1.0, 2.0);
  // A segment's parameter runs from 0 to 1, so the result is 1 although the segment is 5 long.
  EXPECT_DOUBLE_EQ(GetGeObjectParamLen(seg), 1.0);
  // From 5 round to 1 + 2pi.
  EXPECT_NEAR(GetGeObjectParamLen(arc), kTwoPi - 4.0, 1e-12);
  EXPECT_NEAR(GetGeObjectParamLen(ellipse), 3.0, 1e-12);
  // The same curves through their base classes: the length must follow the curve's actual kind,
  // not the static type of the reference.
  EXPECT_NEAR(GetGeObjectParamLen(static_cast<const OdGeCurve3d&>(arc)), kTwoPi - 4.0, 1e-12);
  EXPECT_NEAR(GetGeObjectParamLen(static_cast<const OdGeCurve2d&>(ellipse)), 3.0, 1e-12);
  EXPECT_DOUBLE_EQ(GetGeObjectParamLen(static_cast<const OdGeCurve3d&>(seg)), 1.0);
  EXPECT_EQ(GetGeObjectParamLen(static_cast<const OdGeCurve3d&>(OdGeLine3d(OdGePoint3d(), OdGeVector3d::kXAxis))),
            0.0);
  const double knots[] = {0, 0, 1, 1};
  OdGePoint3dArray points;
  points.append(OdGePoint3d(0, 0, 0));
  points.append(OdGePoint3d(1, 0, 0));
  // The knots span 0 to 1, but this kind has no parameter length here and gives 0, as the
  // unbounded line does.
  EXPECT_EQ(GetGeObjectParamLen(OdGeNurbCurve3d(1, OdGeKnotVector(4, knots), points)), 0.0);
}

TEST(ClosestParamOffset, PicksTheExtremeEarliestOnTies)
{
  const OdGeLineSeg2d seg(OdGePoint2d(0, 0), OdGePoint2d(10, 0));
  OdArray<OdGePoint2d> points;
  OdArray<double> offsets;
  // The array and the index start with stale values. With no points the call fails, sets the index
  // to -1 and empties the array.
  offsets.append(42.0);
  int index = 7;
  EXPECT_FALSE(GetGeObjectPointByClosestParamOffset(seg, points, &offsets, index, true, false, false, kTol));
  EXPECT_EQ(index, -1);
  EXPECT_TRUE(offsets.isEmpty());
  points.append(OdGePoint2d(4, 1));
  // The array of offsets is optional, and a single point wins whatever its offset.
  EXPECT_TRUE(GetGeObjectPointByClosestParamOffset(seg, points, nullptr, index, true, false, false, kTol));
  EXPECT_EQ(index, 0);
  points.append(OdGePoint2d(2, -1));
  points.append(OdGePoint2d(8, 0));
  points.append(OdGePoint2d(2, 5));
  EXPECT_TRUE(GetGeObjectPointByClosestParamOffset(seg, points, &offsets, index, true, false, false, kTol));
  // The offsets are 0.4, 0.2, 0.8 and 0.2. The smallest occurs at 1 and 3, and the earlier index
  // is returned.
  EXPECT_EQ(index, 1);
  ASSERT_EQ(offsets.size(), 4u);
  EXPECT_NEAR(offsets[2], 0.8, 1e-12);
  EXPECT_TRUE(GetGeObjectPointByClosestParamOffset(seg, points, &offsets, index, false, false, false, kTol));
  // With the first flag false the largest offset wins, 0.8 at index 2.
  EXPECT_EQ(index, 2);
  // Negated, from the end: the largest is the earliest of the two at 0.2.
  EXPECT_TRUE(GetGeObjectPointByClosestParamOffset(seg, points, &offsets, index, false, true, true, kTol));
  EXPECT_EQ(index, 1);
  // Measured back from the end the offsets become 0.6, 0.8, 0.2 and 0.8, so the former smallest
  // are now the largest.
  EXPECT_NEAR(offsets[3], 0.8, 1e-12);

  const OdGeCircArc3d arc(OdGePoint3d(0, 0, 0), OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, 1.0, 0.0, kPi / 2);
  OdArray<OdGePoint3d> onArc;
  for (double a : {1.0, 0.25, 3.0, 0.25})
    onArc.append(arc.evalPoint(a));
  EXPECT_TRUE(GetGeObjectPointByClosestParamOffset(arc, onArc, &offsets, index, true, true, false, false, false,
                                                   kTol));
  EXPECT_EQ(index, 1);
  EXPECT_TRUE(GetGeObjectPointByClosestParamOffset(arc, onArc, &offsets, index, false, true, false, false, false,
                                                   kTol));
  // The angle 3.0 lies beyond the arc's end at pi/2, yet the point takes part in the choice with
  // its full offset.
  EXPECT_EQ(index, 2);
  EXPECT_NEAR(offsets[2], 3.0, 1e-12);
}

TEST(ExtractLineSegment, FlagsPassedOn)
{
  const OdGeRay3d ray(OdGePoint3d(1, 1, 1), OdGeVector3d(0, 3, 0));
  OdGeLineSeg3d seg;
  EXPECT_TRUE(ExtractLineSegmentFromLinearObject(ray, seg, true, true));
  // With both flags set the segment has length 1, although the ray's direction has length 3, and
  // it runs back to the ray's origin.
  EXPECT_TRUE(seg.startPoint().isEqualTo(OdGePoint3d(1, 2, 1)));
  EXPECT_TRUE(seg.endPoint().isEqualTo(OdGePoint3d(1, 1, 1)));
  const OdGeLine2d stuck(OdGePoint2d(0, 0), OdGeVector2d(0, 0));
  OdGeLineSeg2d seg2;
  // A zero direction gives no segment, so the extraction reports failure.
  EXPECT_FALSE(ExtractLineSegmentFromLinearObject(stuck, seg2, false, false));
}
