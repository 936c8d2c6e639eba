// What every construction shares: the status written once on every way out,
// the test of a point found against an operand extended by its mask, the
// smallest usable arc, the choice by the pick's side, the quarter turns and
// the dispatch on a general curve's type. Expected answers are read off
// axis-aligned operands and the unit circle.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "curves/constructions/WyConstructionsPrivate.h"
#include "ge/GeEllipArc2d.h"
#include "ge/GeEllipArc3d.h"
#include "ge/GeLine2d.h"
#include "ge/GeLine3d.h"
#include "ge/GeRay2d.h"
#include "ge/GeRay3d.h"
#include "support/GeConstants.h"
#include "support/GeExpect.h"

using namespace WyCurvesHelper;
using namespace WyCurvesHelper::Construct;
using WyIntersect::ExtendPoint;

namespace
{
// NaN compares false with every number, so as a radius or a pick coordinate it shows which way a
// test falls when its comparison cannot hold.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(WyConstructionStatus, IsWrittenOnceWhenTheCallLeaves)
{
  // The start value differs from the status expected later, so a write that comes too early or not
  // at all shows up.
  int status = 7;
  {
    // The inner braces matter: the guard writes in its destructor, so the status can only be
    // checked after the block has closed.
    CWyConstructionStatus guard(&status);
    EXPECT_EQ(status, 7) << "written only on the way out";
  }
  EXPECT_EQ(status, kConstructionFailed) << "a path without a result leaves the preset";

  OdGeLineSeg2d result;
  {
    // The status still holds kConstructionFailed from the block before, so kConstructionDone below
    // must come from this guard.
    CWyConstructionStatus guard(&status);
    EXPECT_TRUE(guard.Deliver(result, OdGePoint2d(1, 2), OdGePoint2d(4, 6), kTol));
  }
  EXPECT_EQ(status, kConstructionDone);
  EXPECT_TRUE(IsNear(result.startPoint(), OdGePoint2d(1, 2), 0.0));
  EXPECT_TRUE(IsNear(result.endPoint(), OdGePoint2d(4, 6), 0.0));

  {
    CWyConstructionStatus guard(&status);
    // The ends differ by 1e-11 in y alone. Deliver's return value is left unchecked here; the
    // dispatch test further down shows that it is true for a zero-length result as well.
    guard.Deliver(result, OdGePoint2d(1, 2), OdGePoint2d(1, 2 + 1e-11), kTol);
  }
  EXPECT_EQ(status, kConstructionZeroLength) << "ends equal within the point tolerance";

  {
    CWyConstructionStatus guard(&status);
    // Fail hands back false, which lets a construction leave with a single return statement that
    // also records the reason.
    EXPECT_FALSE(guard.Fail(kConstructionAtCentre));
  }
  EXPECT_EQ(status, kConstructionAtCentre);
}

TEST(WyConstructionStatus, NullPointerComputesTheSameAndWritesNothing)
{
  OdGeLineSeg3d result;
  // This guard lives to the end of the test, so its destructor also runs with the null pointer.
  CWyConstructionStatus guard(nullptr);
  EXPECT_EQ(guard.Forward(), nullptr) << "an inner call gets no pointer either";
  EXPECT_TRUE(guard.Deliver(result, OdGePoint3d(0, 0, 0), OdGePoint3d(0, 0, 5), kTol));
  EXPECT_TRUE(IsNear(result.endPoint(), OdGePoint3d(0, 0, 5), 0.0));
}

// A forwarding form shows its caller the inner status, also when an
// exception from the SDK passes through it.
TEST(WyConstructionStatus, ForwardingShowsTheInnerStatusEvenThroughAnException)
{
  int status = 5;
  // Stands for a typed construction called by a forwarding one: it opens its own guard on the
  // pointer it is given. When it throws, Fail has not been reached and the guard still carries its
  // preset.
  auto inner = [](int* pStatus, bool raise) {
    CWyConstructionStatus guard(pStatus);
    if (raise)
      throw std::runtime_error("from the SDK");
    return guard.Fail(kConstructionAtCentre);
  };
  {
    CWyConstructionStatus outer(&status);
    // The outer guard gets no result of its own, so the status seen below can only have travelled
    // through the pointer from Forward. The inner guard is destroyed first, then the outer one
    // writes to the caller.
    EXPECT_FALSE(inner(outer.Forward(), false));
  }
  EXPECT_EQ(status, kConstructionAtCentre);

  status = 5;
  // The outer guard is declared inside the statement so that unwinding destroys it before the
  // exception is caught; the status is final when it is checked afterwards.
  EXPECT_THROW(
    {
      CWyConstructionStatus outer(&status);
      inner(outer.Forward(), true);
    },
    std::runtime_error);
  EXPECT_EQ(status, kConstructionFailed) << "the inner preset, copied out while unwinding";
}

// The mask table: which points a segment, a ray, a line and an arc admit.
struct MaskCase
{
  const char* what;
  int mask;
  // Expected answers for the three probe points of the test below: (12, 0), (-3, 0) and (4, 0).
  bool beyondEnd, behindStart, inside;
};

TEST(WyConstructionMask, LinearOperandsAsTheMaskExtendsThem)
{
  const OdGeLineSeg2d segment(OdGePoint2d(0, 0), OdGePoint2d(10, 0));
  const OdGeRay2d ray(OdGePoint2d(0, 0), OdGeVector2d(1, 0));
  const OdGeLine2d line(OdGePoint2d(0, 0), OdGeVector2d(1, 0));
  const OdGePoint2d beyondEnd(12, 0), behindStart(-3, 0), inside(4, 0);
  // Bit 1 opens the start and bit 2 the end: mask 1 admits (-3, 0) but not (12, 0), mask 2 the
  // reverse, mask 3 both. A value outside 0 to 3 is no valid mask and refuses even the point
  // inside the segment.
  const MaskCase segmentCases[] = {
    {"segment", 0, false, false, true}, {"segment", 1, false, true, true}, {"segment", 2, true, false, true},
    {"segment", 3, true, true, true},   {"segment", 4, false, false, false}, {"segment", -1, false, false, false},
  };
  // A ray has no end to extend: only masks with the start bit reach behind it.
  const MaskCase rayCases[] = {
    {"ray", 0, true, false, true}, {"ray", 1, true, true, true},     {"ray", 2, true, false, true},
    {"ray", 3, true, true, true},  {"ray", 4, false, false, false},
  };
  // A line has no ends, so the mask does not count: 9 is accepted here, although 4 makes a segment
  // or a ray refuse everything.
  const MaskCase lineCases[] = {
    {"line", 0, true, true, true}, {"line", 3, true, true, true}, {"line", 9, true, true, true},
  };
  auto check = [&](const auto& operand, const MaskCase& c) {
    SCOPED_TRACE(testing::Message() << c.what << " mask " << c.mask);
    const ExtendPoint e = ExtendPoint(c.mask);
    EXPECT_EQ(IsAcceptedOnLinear(beyondEnd, operand, e, kTol), c.beyondEnd);
    EXPECT_EQ(IsAcceptedOnLinear(behindStart, operand, e, kTol), c.behindStart);
    EXPECT_EQ(IsAcceptedOnLinear(inside, operand, e, kTol), c.inside);
    // Extension runs along the carrier only, so a point 1e-6 beside it is refused whatever the
    // mask.
    EXPECT_FALSE(IsAcceptedOnLinear(OdGePoint2d(4, 1e-6), operand, e, kTol)) << "off the carrier line";
  };
  for (const MaskCase& c : segmentCases)
    check(segment, c);
  for (const MaskCase& c : rayCases)
    check(ray, c);
  for (const MaskCase& c : lineCases)
    check(line, c);
}

TEST(WyConstructionMask, ArcsExtendToTheFullCircle)
{
  // The upper half of the unit circle; (0, -1) lies on its circle only.
  const OdGeCircArc2d arc2d(OdGePoint2d(0, 0), 1.0, 0.0, kPi, OdGeVector2d::kXAxis, false);
  // The same half circle in the XY plane, so one expected value serves both the 2d and the 3d
  // test.
  const OdGeCircArc3d arc3d(OdGePoint3d(0, 0, 0), OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, 1.0, 0.0, kPi);
  const struct
  {
    int mask;
    // Either bit alone opens the whole circle, unlike on a segment, where each bit frees one end.
    // So masks 1, 2 and 3 all admit (0, -1), which lies at three quarters of a turn, outside the
    // sweep from 0 to kPi.
    bool outsideSweep;
  } cases[] = {{0, false}, {1, true}, {2, true}, {3, true}, {4, false}, {-2, false}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(testing::Message() << "mask " << c.mask);
    const ExtendPoint e = ExtendPoint(c.mask);
    EXPECT_EQ(IsAcceptedOnArc(OdGePoint2d(0, -1), arc2d, e, kTol), c.outsideSweep);
    EXPECT_EQ(IsAcceptedOnArc(OdGePoint3d(0, -1, 0), arc3d, e, kTol), c.outsideSweep);
    // (0, 1) is the middle of the sweep and needs no extension, so it depends only on the mask
    // being within 0 to 3.
    EXPECT_EQ(IsAcceptedOnArc(OdGePoint2d(0, 1), arc2d, e, kTol), c.mask >= 0 && c.mask <= 3);
    EXPECT_FALSE(IsAcceptedOnArc(OdGePoint2d(0, 1.001), arc2d, e, kTol));
    EXPECT_FALSE(IsAcceptedOnArc(OdGePoint3d(0, 1, 1e-6), arc3d, e, kTol)) << "off the arc's plane";
  }
}

TEST(WyConstructionTolerance, AnArcMustBeWiderThanTheVectorTolerance)
{
  const OdGeTol tol(1e-6, 1e-10);
  const struct
  {
    double radius;
    // The limit is strict and lies at a radius of half of 1e-6: exactly 0.5e-6 is refused, and a
    // factor of 1 + 1e-12 is enough to pass. NaN must be refused too, so the check has to ask
    // whether the radius is large enough; asking whether it is too small would let NaN through.
    bool usable;
  } cases[] = {{0.5e-6, false}, {0.5e-6 * (1 + 1e-12), true}, {0.0, false}, {-1.0, false}, {kNaN, false}, {1.0, true}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.radius);
    OdGeCircArc2d arc2d;
    arc2d.set(OdGePoint2d(3, 4), c.radius);
    OdGeCircArc3d arc3d;
    arc3d.set(OdGePoint3d(3, 4, 5), OdGeVector3d::kZAxis, c.radius);
    EXPECT_EQ(IsUsableArc(arc2d, tol), c.usable);
    EXPECT_EQ(IsUsableArc(arc3d, tol), c.usable);
  }
  // Both tolerances of the result take the 1e-9 of the argument; the coarser 1e-3 is dropped.
  const OdGeTol byPoint = PointTolerance(OdGeTol(1e-3, 1e-9));
  EXPECT_EQ(byPoint.equalVector(), 1e-9);
  EXPECT_EQ(byPoint.equalPoint(), 1e-9);
}

TEST(WyConstructionPick, SideOfTheAxisWithZeroCountedPositive)
{
  const OdGePoint2d centre(1, 1);
  // The side is the sign of (point - centre) dot axis, here positive above y = 1. Candidate (1, 0)
  // gives -2 and pick (5, 3) gives 4, so they are on different sides; (4, 1) gives 0 and counts as
  // positive. The NaN in x spoils the product even though the axis has no x part.
  const OdGeVector2d axis(0, 2);
  const struct
  {
    OdGePoint2d candidate, pick;
    bool sameSide;
  } cases[] = {
    {{1, 2}, {5, 3}, true},  {{1, 0}, {5, 3}, false}, {{1, 0}, {-5, -3}, true},
    {{4, 1}, {5, 3}, true},  {{4, 1}, {5, 0}, false}, {{4, 1}, {0, 1}, true},
    {{1, 2}, {kNaN, 3}, false},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(testing::Message() << GeExpect::text(c.candidate) << " pick " << GeExpect::text(c.pick));
    EXPECT_EQ(IsOnPickSide(axis, centre, c.candidate, c.pick), c.sameSide);
    // (7, 7) marks an exchange. The first point alone decides: for candidate (4, 1) and pick (5,
    // 0) both points lie on the positive side, yet they are exchanged because the first is not on
    // the pick's side.
    OdGePoint2d first = c.candidate, second(7, 7);
    OrderByPick(axis, centre, c.pick, first, second);
    EXPECT_TRUE(IsNear(first, c.sameSide ? c.candidate : OdGePoint2d(7, 7), 0.0));
  }
}

TEST(WyConstructionPick, QuarterTurnsArePositive)
{
  EXPECT_TRUE(IsNear(QuarterTurn(OdGeVector2d(3, 4)), OdGeVector2d(-4, 3), 0.0));
  const struct
  {
    // The turn is normal cross v, so reversing the normal reverses the result. With a unit normal
    // the length is kept: (0, 1, 0) cross (2, 0, 0) gives (0, 0, -2).
    OdGeVector3d v, normal, turned;
  } cases[] = {
    {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {{1, 0, 0}, {0, 0, -1}, {0, -1, 0}},
    {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
    {{2, 0, 0}, {0, 1, 0}, {0, 0, -2}},
  };
  for (const auto& c : cases)
    EXPECT_TRUE(IsNear(QuarterTurn(c.v, c.normal), c.turned, 1e-15));
}

TEST(WyConstructionDispatch, TypesThatHaveATypedForm)
{
  const OdGeLine2d line2d;
  const OdGeLineSeg2d segment2d;
  const OdGeRay2d ray2d;
  const OdGeCircArc2d arc2d;
  const OdGeEllipArc2d ellipse2d;
  const OdGeLine3d line3d;
  const OdGeLineSeg3d segment3d;
  const OdGeRay3d ray3d;
  const OdGeCircArc3d arc3d;
  const OdGeEllipArc3d ellipse3d;
  // The ids are read from default-constructed objects, which ties the table to what the SDK really
  // reports. The two kLinearEnt ids are named directly, since no object above supplies them.
  const struct
  {
    OdGe::EntityId type;
    OperandKind kind;
  } cases[] = {
    {line2d.type(), kOperandLinear},   {segment2d.type(), kOperandLinear}, {ray2d.type(), kOperandLinear},
    {arc2d.type(), kOperandCircular},  {ellipse2d.type(), kOperandOther},  {line3d.type(), kOperandLinear},
    {segment3d.type(), kOperandLinear}, {ray3d.type(), kOperandLinear},    {arc3d.type(), kOperandCircular},
    {ellipse3d.type(), kOperandOther},  {OdGe::kLinearEnt2d, kOperandLinear}, {OdGe::kLinearEnt3d, kOperandLinear},
  };
  for (const auto& c : cases)
    EXPECT_EQ(OperandKindOf(c.type), c.kind) << c.type;
  // Pins two numeric ids, so a changed numbering in the SDK's enum fails here.
  EXPECT_EQ(int(OdGe::kCircArc2d), 10);
  EXPECT_EQ(int(OdGe::kRay3d), 27);
}

// The general form calls the typed one with the caller's status; another
// type fails with -1 and calls nothing.
TEST(WyConstructionDispatch, GeneralCurveFormsPassTheStatusOn)
{
  // Counts the typed calls, which tells a type that was turned away from a typed form that ran and
  // failed.
  int calls = 0;
  auto onLinear = [&](const OdGeLinearEnt2d&, int* pStatus) {
    ++calls;
    CWyConstructionStatus status(pStatus);
    return status.Fail(kConstructionAtCentre);
  };
  auto onArc = [&](const OdGeCircArc2d& arc, int* pStatus) {
    ++calls;
    CWyConstructionStatus status(pStatus);
    OdGeLineSeg2d result;
    // Centre to centre gives a zero-length result that still returns true, so the return value and
    // the status must both be passed on correctly.
    return status.Deliver(result, arc.center(), arc.center(), kTol);
  };
  const OdGeLineSeg2d segment;
  const OdGeCircArc2d arc;
  const OdGeEllipArc2d ellipse;
  const OdGeLine2d line;
  // Base class references make the dispatch rely on the run-time type, as with a curve of unknown
  // kind.
  const OdGeCurve2d &asSegment = segment, &asArc = arc, &asEllipse = ellipse, &asLine = line;
  int status = 9;
  EXPECT_FALSE(DispatchOnCurve(asSegment, &status, onLinear, onArc));
  EXPECT_EQ(status, kConstructionAtCentre);
  EXPECT_TRUE(DispatchOnCurve(asArc, &status, onLinear, onArc));
  EXPECT_EQ(status, kConstructionZeroLength);
  EXPECT_EQ(calls, 2);

  status = 9;
  EXPECT_FALSE(DispatchOnCurve(asEllipse, &status, onLinear, onArc));
  EXPECT_EQ(status, kConstructionFailed);
  status = 9;
  EXPECT_FALSE(DispatchOnArc(asLine, &status, onArc)) << "a tangent form has no linear form";
  EXPECT_EQ(status, kConstructionFailed);
  // A null status must not stop the typed form from running; the count rises from 2 to 3, so the
  // ellipse and the line added nothing.
  EXPECT_TRUE(DispatchOnArc(asArc, nullptr, onArc));
  EXPECT_EQ(calls, 3);
}

TEST(WyConstructionReversal, ObjectFirstDeliversTheEndsExchanged)
{
  int status = 9;
  // The ends start with values that neither callback produces, so a result that was not written is
  // recognised.
  OdGeLineSeg3d result(OdGePoint3d(9, 9, 9), OdGePoint3d(8, 8, 8));
  auto forward = [](OdGeLineSeg3d& segment, int* pStatus) {
    CWyConstructionStatus status(pStatus);
    return status.Deliver(segment, OdGePoint3d(1, 2, 3), OdGePoint3d(4, 5, 6), kTol);
  };
  EXPECT_TRUE(DeliverReversed(result, &status, forward));
  EXPECT_EQ(status, kConstructionDone);
  EXPECT_TRUE(IsNear(result.startPoint(), OdGePoint3d(4, 5, 6), 0.0));
  EXPECT_TRUE(IsNear(result.endPoint(), OdGePoint3d(1, 2, 3), 0.0));

  // Taken after the successful reversal, so it holds (4, 5, 6) to (1, 2, 3). If the ends were
  // exchanged on failure as well, the start point would become (1, 2, 3) and the last check would
  // notice.
  const OdGeLineSeg3d before = result;
  auto failing = [](OdGeLineSeg3d&, int* pStatus) {
    CWyConstructionStatus status(pStatus);
    return status.Fail(kConstructionAtCentre);
  };
  EXPECT_FALSE(DeliverReversed(result, &status, failing));
  EXPECT_EQ(status, kConstructionAtCentre);
  EXPECT_TRUE(IsNear(result.startPoint(), before.startPoint(), 0.0)) << "untouched on failure";
}
} // namespace
