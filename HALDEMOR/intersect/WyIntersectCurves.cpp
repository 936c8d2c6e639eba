/*
 * Intersects straight curves and circular arcs, in the plane and in space, through overloads on
 * the ordered pair of classes. An overload either wraps the caller's outputs in a Leaf call object
 * and runs a shared leaf template, or exchanges the operands and forwards to another overload. The
 * template takes the extension masks into account, meets the operands and lets the call object
 * finish the results. Overloads on the linear base class first find the concrete class. Whenever
 * operands are exchanged, their masks and parameter arrays must be exchanged with them, while
 * points, count and extents belong to the pair.
 */
#include "intersect/WyIntersectCurves.h"

#include "intersect/WyIntersectFormsPrivate.h"
#include "intersect/WyIntersectWorkingPrivate.h"

// The analytic leaves meet their working curves in closed form
// (WyIntersectAnalytic.cpp), which decides tangents, meetings at ends,
// collinear and concentric pieces within the tolerance and reports each
// meeting once. They never poll the abort event: the flag is accepted only.

namespace WyIntersect
{
using Working::asLinear;
using WyCurvesHelper::IsLinearType;
using Working::working;

namespace
{
// The meeting of the operands' working curves in analytic form; the SDK's
// working curves are built only when the caller asks for parameters on
// them or for their boxes.
template <class Call, class C1, class C2, class Meet>
bool leaf(const C1& c1, const C2& c2, ExtendPoint e1, ExtendPoint e2, Call& call, Meet&& meet)
{
  // Form maps each operand class to the type of its analytic form, which lets this template serve
  // different pairings.
  typename Analytic::Form<C1>::type form1;
  typename Analytic::Form<C2>::type form2;
  // The masks go into the forms here, so meet needs no extension argument. If either operand
  // yields no form, nothing is met and finish is not called.
  if (!Analytic::formOf(c1, e1, form1) || !Analytic::formOf(c2, e2, form2))
    return false;
  // Computed once from the forms alone; both ways out below report this same meeting.
  const auto meeting = meet(form1, form2);
  if (!call.needsCurves())
    return call.finish(meeting);
  // finish runs inside the inner lambda because w1 and w2 can be named only there, and its result
  // comes back through both calls. The masks must be the ones given to formOf, or parameters would
  // be taken on curves other than those that were met.
  return working(c1, e1, [&](const auto& w1) {
    return working(c2, e2, [&](const auto& w2) { return call.finish(w1, w2, meeting); });
  });
}

// Call&& binds to the temporary that the overloads pass in. It lives until their return statement
// has finished, so the lambda may capture it by reference.
template <class Call, class C1, class C2>
bool lineLeaf(const C1& c1, const C2& c2, ExtendPoint e1, ExtendPoint e2, Call&& call)
{
  // A named call is an lvalue, as the Call& parameter of leaf requires. The two form types select
  // the overload of Analytic::lineLine.
  return leaf(c1, c2, e1, e2, call,
              [&](const auto& f1, const auto& f2) { return Analytic::lineLine(f1, f2, call.tol()); });
}

// The straight operand must come first, since its form goes to lineArc first; overloads that hold
// an arc first exchange the operands before they get here.
template <class Call, class C1, class C2>
bool lineArcLeaf(const C1& c1, const C2& c2, ExtendPoint e1, ExtendPoint e2, Call&& call)
{
  return leaf(c1, c2, e1, e2, call,
              [&](const auto& f1, const auto& f2) { return Analytic::lineArc(f1, f2, call.tol()); });
}

template <class Call>
bool arcArcLeaf(const OdGeCircArc2d& c1, const OdGeCircArc2d& c2, ExtendPoint e1, ExtendPoint e2, Call&& call)
{
  // In the plane the two circle forms are enough, so this pair goes through leaf and skips the SDK
  // curves when the call does not need them.
  return leaf(c1, c2, e1, e2, call,
              [&](const auto& f1, const auto& f2) { return Analytic::arcArc(f1, f2, call.tol()); });
}

// Circles in planes that cross are met by the SDK's own intersection of the
// working curves, which are therefore always built.
template <class Call>
bool arcArcLeaf(const OdGeCircArc3d& c1, const OdGeCircArc3d& c2, ExtendPoint e1, ExtendPoint e2, Call&& call)
{
  // The extensions are already in w1 and w2, so the forms are made from these with no mask. With
  // both curves at hand, the finish that takes them is called without asking needsCurves.
  return working(c1, e1, [&](const OdGeCircArc3d& w1) {
    return working(c2, e2, [&](const OdGeCircArc3d& w2) {
      return call.finish(w1, w2, Analytic::arcArc(Analytic::arc(w1), Analytic::arc(w2), w1, w2, call.tol()));
    });
  });
}

} // namespace

// For example, (0,0)-(1,0) and (2,-1)-(2,1) do not meet as given; with e1 = kExtendEnd the first
// runs on past (1,0) and meets the second at (2,0). The closing true stands where the arc
// overloads pass extentsFlag, because straight pairs have no such parameter.
bool intersectLineLine(const OdGeLineSeg2d& c1, const OdGeLineSeg2d& c2, ExtendPoint e1, ExtendPoint e2,
                       int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents2d* extents, const OdGeTol& tol, bool /*abortable*/,
                       bool append)
{
  return lineLeaf(c1, c2, e1, e2, Leaf::Call2d(count, points, params1, params2, extents, tol, append, true));
}

// The line-segment order runs the leaf, so this one exchanges. With e1 = kExtendEnd for the
// segment and e2 = kExtendNone for the line, the callee gets kExtendNone, then kExtendEnd, and its
// params2 is the params1 of this call.
bool intersectLineLine(const OdGeLineSeg2d& c1, const OdGeLine2d& c2, ExtendPoint e1, ExtendPoint e2,
                       int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable,
                       bool append)
{
  return intersectLineLine(c2, c1, e2, e1, count, points, params2, params1, extents, tol, abortable, append);
}

// Segment before ray is the order that runs the leaf. The ray-segment overload forwards here, so
// forwarding back from here would make the two call each other without end.
bool intersectLineLine(const OdGeLineSeg2d& c1, const OdGeRay2d& c2, ExtendPoint e1, ExtendPoint e2,
                       int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents2d* extents, const OdGeTol& tol, bool /*abortable*/,
                       bool append)
{
  return lineLeaf(c1, c2, e1, e2, Leaf::Call2d(count, points, params1, params2, extents, tol, append, true));
}

// Receives segment-line pairs too, already exchanged, so c1 is the line whichever operand the
// caller named first.
bool intersectLineLine(const OdGeLine2d& c1, const OdGeLineSeg2d& c2, ExtendPoint e1, ExtendPoint e2,
                       int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents2d* extents, const OdGeTol& tol, bool /*abortable*/,
                       bool append)
{
  return lineLeaf(c1, c2, e1, e2, Leaf::Call2d(count, points, params1, params2, extents, tol, append, true));
}

// The masks still go through to formOf although a line has no ends to extend, which keeps the
// straight leaf calls alike.
bool intersectLineLine(const OdGeLine2d& c1, const OdGeLine2d& c2, ExtendPoint e1, ExtendPoint e2,
                       int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents2d* extents, const OdGeTol& tol, bool /*abortable*/,
                       bool append)
{
  return lineLeaf(c1, c2, e1, e2, Leaf::Call2d(count, points, params1, params2, extents, tol, append, true));
}

// Line before ray is the direct order, so a ray-line pair arrives here with its masks and
// parameter arrays exchanged.
bool intersectLineLine(const OdGeLine2d& c1, const OdGeRay2d& c2, ExtendPoint e1, ExtendPoint e2,
                       int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents2d* extents, const OdGeTol& tol, bool /*abortable*/,
                       bool append)
{
  return lineLeaf(c1, c2, e1, e2, Leaf::Call2d(count, points, params1, params2, extents, tol, append, true));
}

// Forwards to segment-ray. Only what is tied to an operand trades places: params2 goes in as the
// callee's params1 because the segment is c2 here.
bool intersectLineLine(const OdGeRay2d& c1, const OdGeLineSeg2d& c2, ExtendPoint e1, ExtendPoint e2,
                       int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable,
                       bool append)
{
  return intersectLineLine(c2, c1, e2, e1, count, points, params2, params1, extents, tol, abortable, append);
}

// The static types OdGeLine2d and OdGeRay2d select the line-ray overload, which runs the leaf, so
// the chain ends after one exchange.
bool intersectLineLine(const OdGeRay2d& c1, const OdGeLine2d& c2, ExtendPoint e1, ExtendPoint e2,
                       int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable,
                       bool append)
{
  return intersectLineLine(c2, c1, e2, e1, count, points, params2, params1, extents, tol, abortable, append);
}

// With two operands of one class there is no order to prefer, and params1 stays with the first
// ray.
bool intersectLineLine(const OdGeRay2d& c1, const OdGeRay2d& c2, ExtendPoint e1, ExtendPoint e2,
                       int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents2d* extents, const OdGeTol& tol, bool /*abortable*/,
                       bool append)
{
  return lineLeaf(c1, c2, e1, e2, Leaf::Call2d(count, points, params1, params2, extents, tol, append, true));
}

// No exchange takes place at this level, but the overload a mixed pair lands in may make one. For
// a segment c1 and a line c2 the path is this method, segment-line, line-segment, then the leaf.
bool intersectLineLine(const OdGeLinearEnt2d& c1, const OdGeLinearEnt2d& c2, ExtendPoint e1,
                       ExtendPoint e2, int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable,
                       bool append)
{
  // c2 is tested before c1 is dispatched, so an unsupported second operand is refused up front.
  if (!IsLinearType(c2.type()))
    return false;
  return asLinear(c1, [&](const auto& l1) {
    // l1 and l2 have concrete classes, so the name resolves to one of the nine overloads above and
    // not back to this one.
    return asLinear(c2, [&](const auto& l2) { return intersectLineLine(l1, l2, e1, e2, count, points, params1, params2, extents, tol, abortable, append); });
  });
}

// A line can cut a circle twice, and the bounds of the segment choose among the cuts: the x axis
// meets the full unit circle at (-1,0) and (1,0), but the segment (0,0)-(2,0) meets it at (1,0)
// only.
bool intersectLineArc(const OdGeLineSeg2d& c1, const OdGeCircArc2d& c2, ExtendPoint e1, ExtendPoint e2,
                      int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents2d* extents, const OdGeTol& tol, bool /*abortable*/,
                       bool append, bool extentsFlag)
{
  return lineArcLeaf(c1, c2, e1, e2, Leaf::Call2d(count, points, params1, params2, extents, tol, append, extentsFlag));
}

// Against the full unit circle the line y = 0.5 gives two points, y = 2 none and y = 1 the single
// point (0,1). The tolerance handed to lineArc matters near that last case.
bool intersectLineArc(const OdGeLine2d& c1, const OdGeCircArc2d& c2, ExtendPoint e1, ExtendPoint e2,
                      int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents2d* extents, const OdGeTol& tol, bool /*abortable*/,
                       bool append, bool extentsFlag)
{
  return lineArcLeaf(c1, c2, e1, e2, Leaf::Call2d(count, points, params1, params2, extents, tol, append, extentsFlag));
}

// From (0,0) along +x a ray meets the full unit circle at (1,0) only, where its whole line would
// also give (-1,0), so the form has to keep the ray's start.
bool intersectLineArc(const OdGeRay2d& c1, const OdGeCircArc2d& c2, ExtendPoint e1, ExtendPoint e2,
                      int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents2d* extents, const OdGeTol& tol, bool /*abortable*/,
                       bool append, bool extentsFlag)
{
  return lineArcLeaf(c1, c2, e1, e2, Leaf::Call2d(count, points, params1, params2, extents, tol, append, extentsFlag));
}

// Exchanged so that the segment comes first, as lineArcLeaf needs. The arc's mask e1 arrives as
// the callee's e2, and its array params1 as the callee's params2.
bool intersectArcLine(const OdGeCircArc2d& c1, const OdGeLineSeg2d& c2, ExtendPoint e1, ExtendPoint e2,
                      int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable,
                       bool append, bool extentsFlag)
{
  return intersectLineArc(c2, c1, e2, e1, count, points, params2, params1, extents, tol, abortable, append, extentsFlag);
}

// abortable and extentsFlag keep their places in the exchange, as neither belongs to one operand.
bool intersectArcLine(const OdGeCircArc2d& c1, const OdGeLine2d& c2, ExtendPoint e1, ExtendPoint e2,
                      int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable,
                       bool append, bool extentsFlag)
{
  return intersectLineArc(c2, c1, e2, e1, count, points, params2, params1, extents, tol, abortable, append, extentsFlag);
}

// Ends in the ray-arc overload, so both orders of this pair run the same computation.
bool intersectArcLine(const OdGeCircArc2d& c1, const OdGeRay2d& c2, ExtendPoint e1, ExtendPoint e2,
                      int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable,
                       bool append, bool extentsFlag)
{
  return intersectLineArc(c2, c1, e2, e1, count, points, params2, params1, extents, tol, abortable, append, extentsFlag);
}

// c2 is known only as the linear base, so the forwarded call resolves to the base-class
// intersectLineArc, which finds the concrete class afterwards. That overload is defined further
// down, so its declaration must already be visible here.
bool intersectArcLine(const OdGeCircArc2d& c1, const OdGeLinearEnt2d& c2, ExtendPoint e1, ExtendPoint e2,
                      int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable,
                       bool append, bool extentsFlag)
{
  return intersectLineArc(c2, c1, e2, e1, count, points, params2, params1, extents, tol, abortable, append, extentsFlag);
}

// The class of l1 picks the segment, line or ray overload. c2 needs no type test, its class being
// fixed by the parameter.
bool intersectLineArc(const OdGeLinearEnt2d& c1, const OdGeCircArc2d& c2, ExtendPoint e1, ExtendPoint e2,
                      int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable,
                       bool append, bool extentsFlag)
{
  return asLinear(c1, [&](const auto& l1) { return intersectLineArc(l1, c2, e1, e2, count, points, params1, params2, extents, tol, abortable, append, extentsFlag); });
}

// Full circles of radius 1 about (0,0) and (1,0) cross at x = 0.5, y = 0.866 and y = -0.866; for
// arcs a crossing counts only where both sweeps reach it.
bool intersectArcArc(const OdGeCircArc2d& c1, const OdGeCircArc2d& c2, ExtendPoint e1, ExtendPoint e2,
                     int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents2d* extents, const OdGeTol& tol, bool /*abortable*/,
                       bool append, bool extentsFlag)
{
  return arcArcLeaf(c1, c2, e1, e2, Leaf::Call2d(count, points, params1, params2, extents, tol, append, extentsFlag));
}

// Runs the same template as in the plane, with Leaf::Call3d for the outputs and the 3D forms
// chosen by the operand classes. In space two lines that are not parallel can still miss: the x
// axis and the line x = 0, z = 1 stay 1 apart.
bool intersectLineLine(const OdGeLineSeg3d& c1, const OdGeLineSeg3d& c2, ExtendPoint e1, ExtendPoint e2,
                       int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents3d* extents, const OdGeTol& tol, bool /*abortable*/,
                       bool append)
{
  return lineLeaf(c1, c2, e1, e2, Leaf::Call3d(count, points, params1, params2, extents, tol, append, true));
}

// Keeps the division used in the plane: line-segment runs the leaf, and segment-line exchanges and
// forwards to it.
bool intersectLineLine(const OdGeLineSeg3d& c1, const OdGeLine3d& c2, ExtendPoint e1, ExtendPoint e2,
                       int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable,
                       bool append)
{
  return intersectLineLine(c2, c1, e2, e1, count, points, params2, params1, extents, tol, abortable, append);
}

// Ray-segment forwards here, so a change to this call reaches both orders of the pair.
bool intersectLineLine(const OdGeLineSeg3d& c1, const OdGeRay3d& c2, ExtendPoint e1, ExtendPoint e2,
                       int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents3d* extents, const OdGeTol& tol, bool /*abortable*/,
                       bool append)
{
  return lineLeaf(c1, c2, e1, e2, Leaf::Call3d(count, points, params1, params2, extents, tol, append, true));
}

// e1 is the line's mask and e2 the segment's, also when the call comes exchanged from
// segment-line.
bool intersectLineLine(const OdGeLine3d& c1, const OdGeLineSeg3d& c2, ExtendPoint e1, ExtendPoint e2,
                       int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents3d* extents, const OdGeTol& tol, bool /*abortable*/,
                       bool append)
{
  return lineLeaf(c1, c2, e1, e2, Leaf::Call3d(count, points, params1, params2, extents, tol, append, true));
}

bool intersectLineLine(const OdGeLine3d& c1, const OdGeLine3d& c2, ExtendPoint e1, ExtendPoint e2,
                       int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents3d* extents, const OdGeTol& tol, bool /*abortable*/,
                       bool append)
{
  return lineLeaf(c1, c2, e1, e2, Leaf::Call3d(count, points, params1, params2, extents, tol, append, true));
}

// Serves ray-line as well; params1 is the line's array here, whatever the outer caller named it.
bool intersectLineLine(const OdGeLine3d& c1, const OdGeRay3d& c2, ExtendPoint e1, ExtendPoint e2,
                       int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents3d* extents, const OdGeTol& tol, bool /*abortable*/,
                       bool append)
{
  return lineLeaf(c1, c2, e1, e2, Leaf::Call3d(count, points, params1, params2, extents, tol, append, true));
}

// One exchange leads to segment-ray, which runs the leaf, so the chain stops there.
bool intersectLineLine(const OdGeRay3d& c1, const OdGeLineSeg3d& c2, ExtendPoint e1, ExtendPoint e2,
                       int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable,
                       bool append)
{
  return intersectLineLine(c2, c1, e2, e1, count, points, params2, params1, extents, tol, abortable, append);
}

// The line's array params2 becomes the callee's params1. Leaving out that exchange would still
// compile, as both arrays have one type, and would give each curve the other's parameters.
bool intersectLineLine(const OdGeRay3d& c1, const OdGeLine3d& c2, ExtendPoint e1, ExtendPoint e2,
                       int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable,
                       bool append)
{
  return intersectLineLine(c2, c1, e2, e1, count, points, params2, params1, extents, tol, abortable, append);
}

// Nothing is exchanged for two rays, so masks and parameter arrays stay in the caller's order.
bool intersectLineLine(const OdGeRay3d& c1, const OdGeRay3d& c2, ExtendPoint e1, ExtendPoint e2,
                       int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents3d* extents, const OdGeTol& tol, bool /*abortable*/,
                       bool append)
{
  return lineLeaf(c1, c2, e1, e2, Leaf::Call3d(count, points, params1, params2, extents, tol, append, true));
}

// Finds both concrete classes before the pair is met. Calling lineLeaf with the base references
// would ask for the Analytic::Form of OdGeLinearEnt3d instead of that of the real class.
bool intersectLineLine(const OdGeLinearEnt3d& c1, const OdGeLinearEnt3d& c2, ExtendPoint e1,
                       ExtendPoint e2, int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable,
                       bool append)
{
  if (!IsLinearType(c2.type()))
    return false;
  return asLinear(c1, [&](const auto& l1) {
    return asLinear(c2, [&](const auto& l2) { return intersectLineLine(l1, l2, e1, e2, count, points, params1, params2, extents, tol, abortable, append); });
  });
}

// In space a line may pierce the circle's plane instead of lying in it, and then at most one point
// is possible. The z axis pierces the plane of the unit circle in xy at its centre and so does not
// meet the circle.
bool intersectLineArc(const OdGeLineSeg3d& c1, const OdGeCircArc3d& c2, ExtendPoint e1, ExtendPoint e2,
                      int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents3d* extents, const OdGeTol& tol, bool /*abortable*/,
                       bool append, bool extentsFlag)
{
  return lineArcLeaf(c1, c2, e1, e2, Leaf::Call3d(count, points, params1, params2, extents, tol, append, extentsFlag));
}

// The line through (1,0,0) parallel to z does meet that unit circle, at (1,0,0) alone.
bool intersectLineArc(const OdGeLine3d& c1, const OdGeCircArc3d& c2, ExtendPoint e1, ExtendPoint e2,
                      int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents3d* extents, const OdGeTol& tol, bool /*abortable*/,
                       bool append, bool extentsFlag)
{
  return lineArcLeaf(c1, c2, e1, e2, Leaf::Call3d(count, points, params1, params2, extents, tol, append, extentsFlag));
}

// Here the ray's direction counts as well: from (1,0,1) along -z it reaches the unit circle in xy
// at (1,0,0), along +z it does not.
bool intersectLineArc(const OdGeRay3d& c1, const OdGeCircArc3d& c2, ExtendPoint e1, ExtendPoint e2,
                      int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents3d* extents, const OdGeTol& tol, bool /*abortable*/,
                       bool append, bool extentsFlag)
{
  return lineArcLeaf(c1, c2, e1, e2, Leaf::Call3d(count, points, params1, params2, extents, tol, append, extentsFlag));
}

// count, points and extents are handed on as the caller's own pointers, so nothing has to be
// copied back after the exchange.
bool intersectArcLine(const OdGeCircArc3d& c1, const OdGeLineSeg3d& c2, ExtendPoint e1, ExtendPoint e2,
                      int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable,
                       bool append, bool extentsFlag)
{
  return intersectLineArc(c2, c1, e2, e1, count, points, params2, params1, extents, tol, abortable, append, extentsFlag);
}

// The choice of wanted outputs moves with the exchange: a caller that passes only params1 makes
// the callee see only params2.
bool intersectArcLine(const OdGeCircArc3d& c1, const OdGeLine3d& c2, ExtendPoint e1, ExtendPoint e2,
                      int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable,
                       bool append, bool extentsFlag)
{
  return intersectLineArc(c2, c1, e2, e1, count, points, params2, params1, extents, tol, abortable, append, extentsFlag);
}

// The callee's result is returned as it stands, so false means the same in either order of arc and
// ray.
bool intersectArcLine(const OdGeCircArc3d& c1, const OdGeRay3d& c2, ExtendPoint e1, ExtendPoint e2,
                      int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable,
                       bool append, bool extentsFlag)
{
  return intersectLineArc(c2, c1, e2, e1, count, points, params2, params1, extents, tol, abortable, append, extentsFlag);
}

// Two steps follow, the base-class intersectLineArc and then the overload for the concrete class,
// with this single exchange in all.
bool intersectArcLine(const OdGeCircArc3d& c1, const OdGeLinearEnt3d& c2, ExtendPoint e1, ExtendPoint e2,
                      int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable,
                       bool append, bool extentsFlag)
{
  return intersectLineArc(c2, c1, e2, e1, count, points, params2, params1, extents, tol, abortable, append, extentsFlag);
}

// The segment, line and ray overloads take the straight operand first, so masks and arrays go
// through in the order they came.
bool intersectLineArc(const OdGeLinearEnt3d& c1, const OdGeCircArc3d& c2, ExtendPoint e1, ExtendPoint e2,
                      int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable,
                       bool append, bool extentsFlag)
{
  return asLinear(c1, [&](const auto& l1) { return intersectLineArc(l1, c2, e1, e2, count, points, params1, params2, extents, tol, abortable, append, extentsFlag); });
}

// The 3D operand classes select the arcArcLeaf that builds both working curves on each call, even
// when the caller wants points only.
bool intersectArcArc(const OdGeCircArc3d& c1, const OdGeCircArc3d& c2, ExtendPoint e1, ExtendPoint e2,
                     int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents3d* extents, const OdGeTol& tol, bool /*abortable*/,
                       bool append, bool extentsFlag)
{
  return arcArcLeaf(c1, c2, e1, e2, Leaf::Call3d(count, points, params1, params2, extents, tol, append, extentsFlag));
}

} // namespace WyIntersect
