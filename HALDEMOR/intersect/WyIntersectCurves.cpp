#include "intersect/WyIntersectCurves.h"

#include "curves/WyCurvesExtend.h"
#include "intersect/WyIntersectAnalyticPrivate.h"

// The analytic leaves meet their working curves in closed form
// (WyIntersectAnalytic.cpp), which decides tangents, meetings at ends,
// collinear and concentric pieces within the tolerance and reports each
// meeting once. They never poll the abort event: the flag is accepted only.

namespace WyIntersect
{
namespace
{
template <class Segment>
struct Kinds;
template <>
struct Kinds<OdGeLineSeg2d>
{
  typedef OdGeRay2d Ray;
  typedef OdGeLine2d Line;
};
template <>
struct Kinds<OdGeLineSeg3d>
{
  typedef OdGeRay3d Ray;
  typedef OdGeLine3d Line;
};
template <>
struct Kinds<OdGeRay2d>
{
  typedef OdGeLine2d Line;
};
template <>
struct Kinds<OdGeRay3d>
{
  typedef OdGeLine3d Line;
};

// The working curve of each operand by its mask, handed to f; false when
// the mask is out of range or the extension cannot be built.
template <class Segment, class F>
bool segmentWorking(const Segment& c, ExtendPoint e, F&& f)
{
  typename Kinds<Segment>::Ray ray;
  typename Kinds<Segment>::Line line;
  switch (e)
  {
  case kExtendNone:
    return f(c);
  case kExtendStart:
    return WyCurvesHelper::ExtendGeObject(c, ray, nullptr, false) && f(ray);
  case kExtendEnd:
    return WyCurvesHelper::ExtendGeObject(c, ray, nullptr, true) && f(ray);
  case kExtendBoth:
    return WyCurvesHelper::ExtendGeObject(c, line, nullptr, nullptr, true) && f(line);
  default:
    return false;
  }
}

template <class F>
bool working(const OdGeLineSeg2d& c, ExtendPoint e, F&& f)
{
  return segmentWorking(c, e, f);
}

template <class F>
bool working(const OdGeLineSeg3d& c, ExtendPoint e, F&& f)
{
  return segmentWorking(c, e, f);
}

template <class F>
bool working(const OdGeRay2d& c, ExtendPoint e, F&& f);
template <class F>
bool working(const OdGeRay3d& c, ExtendPoint e, F&& f);

// A ray's end is unbounded already: only its start can be extended.
template <class Ray, class F>
bool rayWorking(const Ray& c, ExtendPoint e, F&& f)
{
  typename Kinds<Ray>::Line line;
  switch (e)
  {
  case kExtendNone:
  case kExtendEnd:
    return f(c);
  case kExtendStart:
  case kExtendBoth:
    return WyCurvesHelper::ExtendGeObject(c, line, nullptr, true) && f(line);
  default:
    return false;
  }
}

template <class F>
bool working(const OdGeRay2d& c, ExtendPoint e, F&& f)
{
  return rayWorking(c, e, f);
}

template <class F>
bool working(const OdGeRay3d& c, ExtendPoint e, F&& f)
{
  return rayWorking(c, e, f);
}

// An infinite line cannot be extended; its mask is not looked at.
template <class F>
bool working(const OdGeLine2d& c, ExtendPoint, F&& f)
{
  return f(c);
}

template <class F>
bool working(const OdGeLine3d& c, ExtendPoint, F&& f)
{
  return f(c);
}

template <class Arc, class F>
bool arcWorking(const Arc& c, ExtendPoint e, F&& f)
{
  Arc full;
  switch (e)
  {
  case kExtendNone:
    return f(c);
  case kExtendStart:
    return WyCurvesHelper::ExtendGeObject(c, full, nullptr, false) && f(full);
  case kExtendEnd:
  case kExtendBoth:
    return WyCurvesHelper::ExtendGeObject(c, full, nullptr, true) && f(full);
  default:
    return false;
  }
}

template <class F>
bool working(const OdGeCircArc2d& c, ExtendPoint e, F&& f)
{
  return arcWorking(c, e, f);
}

template <class F>
bool working(const OdGeCircArc3d& c, ExtendPoint e, F&& f)
{
  return arcWorking(c, e, f);
}

template <class Call, class C1, class C2, class Meet>
bool leaf(const C1& c1, const C2& c2, ExtendPoint e1, ExtendPoint e2, Call& call, Meet&& meet)
{
  return working(c1, e1, [&](const auto& w1) {
    return working(c2, e2, [&](const auto& w2) { return call.finish(w1, w2, meet(w1, w2)); });
  });
}

template <class Call, class C1, class C2>
bool lineLeaf(const C1& c1, const C2& c2, ExtendPoint e1, ExtendPoint e2, Call&& call)
{
  return leaf(c1, c2, e1, e2, call, [&](const auto& w1, const auto& w2) {
    return Analytic::lineLine(Analytic::linear(w1), Analytic::linear(w2), call.tol());
  });
}

template <class Call, class C1, class C2>
bool lineArcLeaf(const C1& c1, const C2& c2, ExtendPoint e1, ExtendPoint e2, Call&& call)
{
  return leaf(c1, c2, e1, e2, call, [&](const auto& w1, const auto& w2) {
    return Analytic::lineArc(Analytic::linear(w1), Analytic::arc(w2), call.tol());
  });
}

Leaf::Meeting<OdGePoint2d> arcsMeet(const OdGeCircArc2d& a, const OdGeCircArc2d& b, const OdGeTol& tol)
{
  return Analytic::arcArc(Analytic::arc(a), Analytic::arc(b), tol);
}

Leaf::Meeting<OdGePoint3d> arcsMeet(const OdGeCircArc3d& a, const OdGeCircArc3d& b, const OdGeTol& tol)
{
  return Analytic::arcArc(Analytic::arc(a), Analytic::arc(b), a, b, tol);
}

template <class Call, class Arc>
bool arcArcLeaf(const Arc& c1, const Arc& c2, ExtendPoint e1, ExtendPoint e2, Call&& call)
{
  return leaf(c1, c2, e1, e2, call,
              [&](const auto& w1, const auto& w2) { return arcsMeet(w1, w2, call.tol()); });
}

// The linear entity as its own class, handed to f; false for another type.
// A plain linear entity counts as a line.
template <class Linear, class Line, class Segment, class Ray, class F>
bool asLinear(const Linear& c, F&& f)
{
  switch (c.type())
  {
  case OdGe::kLine2d:
  case OdGe::kLine3d:
  case OdGe::kLinearEnt2d:
  case OdGe::kLinearEnt3d:
    return f(Line(c.pointOnLine(), c.direction()));
  case OdGe::kLineSeg2d:
  case OdGe::kLineSeg3d:
    return f(static_cast<const Segment&>(c));
  case OdGe::kRay2d:
  case OdGe::kRay3d:
    return f(static_cast<const Ray&>(c));
  default:
    return false;
  }
}

template <class F>
bool asLinear(const OdGeLinearEnt2d& c, F&& f)
{
  return asLinear<OdGeLinearEnt2d, OdGeLine2d, OdGeLineSeg2d, OdGeRay2d>(c, f);
}

template <class F>
bool asLinear(const OdGeLinearEnt3d& c, F&& f)
{
  return asLinear<OdGeLinearEnt3d, OdGeLine3d, OdGeLineSeg3d, OdGeRay3d>(c, f);
}

bool isLinear(OdGe::EntityId type)
{
  switch (type)
  {
  case OdGe::kLine2d:
  case OdGe::kLine3d:
  case OdGe::kLinearEnt2d:
  case OdGe::kLinearEnt3d:
  case OdGe::kLineSeg2d:
  case OdGe::kLineSeg3d:
  case OdGe::kRay2d:
  case OdGe::kRay3d:
    return true;
  default:
    return false;
  }
}
} // namespace

bool intersectLineLine(const OdGeLineSeg2d& c1, const OdGeLineSeg2d& c2, ExtendPoint e1, ExtendPoint e2,
                       int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents2d* extents, const OdGeTol& tol, bool /*abortable*/,
                       bool append)
{
  return lineLeaf(c1, c2, e1, e2, Leaf::Call2d(count, points, params1, params2, extents, tol, append, true));
}

bool intersectLineLine(const OdGeLineSeg2d& c1, const OdGeLine2d& c2, ExtendPoint e1, ExtendPoint e2,
                       int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable,
                       bool append)
{
  return intersectLineLine(c2, c1, e2, e1, count, points, params2, params1, extents, tol, abortable, append);
}

bool intersectLineLine(const OdGeLineSeg2d& c1, const OdGeRay2d& c2, ExtendPoint e1, ExtendPoint e2,
                       int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents2d* extents, const OdGeTol& tol, bool /*abortable*/,
                       bool append)
{
  return lineLeaf(c1, c2, e1, e2, Leaf::Call2d(count, points, params1, params2, extents, tol, append, true));
}

bool intersectLineLine(const OdGeLine2d& c1, const OdGeLineSeg2d& c2, ExtendPoint e1, ExtendPoint e2,
                       int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents2d* extents, const OdGeTol& tol, bool /*abortable*/,
                       bool append)
{
  return lineLeaf(c1, c2, e1, e2, Leaf::Call2d(count, points, params1, params2, extents, tol, append, true));
}

bool intersectLineLine(const OdGeLine2d& c1, const OdGeLine2d& c2, ExtendPoint e1, ExtendPoint e2,
                       int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents2d* extents, const OdGeTol& tol, bool /*abortable*/,
                       bool append)
{
  return lineLeaf(c1, c2, e1, e2, Leaf::Call2d(count, points, params1, params2, extents, tol, append, true));
}

bool intersectLineLine(const OdGeLine2d& c1, const OdGeRay2d& c2, ExtendPoint e1, ExtendPoint e2,
                       int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents2d* extents, const OdGeTol& tol, bool /*abortable*/,
                       bool append)
{
  return lineLeaf(c1, c2, e1, e2, Leaf::Call2d(count, points, params1, params2, extents, tol, append, true));
}

bool intersectLineLine(const OdGeRay2d& c1, const OdGeLineSeg2d& c2, ExtendPoint e1, ExtendPoint e2,
                       int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable,
                       bool append)
{
  return intersectLineLine(c2, c1, e2, e1, count, points, params2, params1, extents, tol, abortable, append);
}

bool intersectLineLine(const OdGeRay2d& c1, const OdGeLine2d& c2, ExtendPoint e1, ExtendPoint e2,
                       int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable,
                       bool append)
{
  return intersectLineLine(c2, c1, e2, e1, count, points, params2, params1, extents, tol, abortable, append);
}

bool intersectLineLine(const OdGeRay2d& c1, const OdGeRay2d& c2, ExtendPoint e1, ExtendPoint e2,
                       int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents2d* extents, const OdGeTol& tol, bool /*abortable*/,
                       bool append)
{
  return lineLeaf(c1, c2, e1, e2, Leaf::Call2d(count, points, params1, params2, extents, tol, append, true));
}

bool intersectLineLine(const OdGeLinearEnt2d& c1, const OdGeLinearEnt2d& c2, ExtendPoint e1,
                       ExtendPoint e2, int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable,
                       bool append)
{
  if (!isLinear(c2.type()))
    return false;
  return asLinear(c1, [&](const auto& l1) {
    return asLinear(c2, [&](const auto& l2) { return intersectLineLine(l1, l2, e1, e2, count, points, params1, params2, extents, tol, abortable, append); });
  });
}

bool intersectLineArc(const OdGeLineSeg2d& c1, const OdGeCircArc2d& c2, ExtendPoint e1, ExtendPoint e2,
                      int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents2d* extents, const OdGeTol& tol, bool /*abortable*/,
                       bool append, bool extentsFlag)
{
  return lineArcLeaf(c1, c2, e1, e2, Leaf::Call2d(count, points, params1, params2, extents, tol, append, extentsFlag));
}

bool intersectLineArc(const OdGeLine2d& c1, const OdGeCircArc2d& c2, ExtendPoint e1, ExtendPoint e2,
                      int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents2d* extents, const OdGeTol& tol, bool /*abortable*/,
                       bool append, bool extentsFlag)
{
  return lineArcLeaf(c1, c2, e1, e2, Leaf::Call2d(count, points, params1, params2, extents, tol, append, extentsFlag));
}

bool intersectLineArc(const OdGeRay2d& c1, const OdGeCircArc2d& c2, ExtendPoint e1, ExtendPoint e2,
                      int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents2d* extents, const OdGeTol& tol, bool /*abortable*/,
                       bool append, bool extentsFlag)
{
  return lineArcLeaf(c1, c2, e1, e2, Leaf::Call2d(count, points, params1, params2, extents, tol, append, extentsFlag));
}

bool intersectArcLine(const OdGeCircArc2d& c1, const OdGeLineSeg2d& c2, ExtendPoint e1, ExtendPoint e2,
                      int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable,
                       bool append, bool extentsFlag)
{
  return intersectLineArc(c2, c1, e2, e1, count, points, params2, params1, extents, tol, abortable, append, extentsFlag);
}

bool intersectArcLine(const OdGeCircArc2d& c1, const OdGeLine2d& c2, ExtendPoint e1, ExtendPoint e2,
                      int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable,
                       bool append, bool extentsFlag)
{
  return intersectLineArc(c2, c1, e2, e1, count, points, params2, params1, extents, tol, abortable, append, extentsFlag);
}

bool intersectArcLine(const OdGeCircArc2d& c1, const OdGeRay2d& c2, ExtendPoint e1, ExtendPoint e2,
                      int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable,
                       bool append, bool extentsFlag)
{
  return intersectLineArc(c2, c1, e2, e1, count, points, params2, params1, extents, tol, abortable, append, extentsFlag);
}

bool intersectArcLine(const OdGeCircArc2d& c1, const OdGeLinearEnt2d& c2, ExtendPoint e1, ExtendPoint e2,
                      int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable,
                       bool append, bool extentsFlag)
{
  return intersectLineArc(c2, c1, e2, e1, count, points, params2, params1, extents, tol, abortable, append, extentsFlag);
}

bool intersectLineArc(const OdGeLinearEnt2d& c1, const OdGeCircArc2d& c2, ExtendPoint e1, ExtendPoint e2,
                      int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable,
                       bool append, bool extentsFlag)
{
  return asLinear(c1, [&](const auto& l1) { return intersectLineArc(l1, c2, e1, e2, count, points, params1, params2, extents, tol, abortable, append, extentsFlag); });
}

bool intersectArcArc(const OdGeCircArc2d& c1, const OdGeCircArc2d& c2, ExtendPoint e1, ExtendPoint e2,
                     int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents2d* extents, const OdGeTol& tol, bool /*abortable*/,
                       bool append, bool extentsFlag)
{
  return arcArcLeaf(c1, c2, e1, e2, Leaf::Call2d(count, points, params1, params2, extents, tol, append, extentsFlag));
}

bool intersectLineLine(const OdGeLineSeg3d& c1, const OdGeLineSeg3d& c2, ExtendPoint e1, ExtendPoint e2,
                       int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents3d* extents, const OdGeTol& tol, bool /*abortable*/,
                       bool append)
{
  return lineLeaf(c1, c2, e1, e2, Leaf::Call3d(count, points, params1, params2, extents, tol, append, true));
}

bool intersectLineLine(const OdGeLineSeg3d& c1, const OdGeLine3d& c2, ExtendPoint e1, ExtendPoint e2,
                       int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable,
                       bool append)
{
  return intersectLineLine(c2, c1, e2, e1, count, points, params2, params1, extents, tol, abortable, append);
}

bool intersectLineLine(const OdGeLineSeg3d& c1, const OdGeRay3d& c2, ExtendPoint e1, ExtendPoint e2,
                       int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents3d* extents, const OdGeTol& tol, bool /*abortable*/,
                       bool append)
{
  return lineLeaf(c1, c2, e1, e2, Leaf::Call3d(count, points, params1, params2, extents, tol, append, true));
}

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

bool intersectLineLine(const OdGeLine3d& c1, const OdGeRay3d& c2, ExtendPoint e1, ExtendPoint e2,
                       int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents3d* extents, const OdGeTol& tol, bool /*abortable*/,
                       bool append)
{
  return lineLeaf(c1, c2, e1, e2, Leaf::Call3d(count, points, params1, params2, extents, tol, append, true));
}

bool intersectLineLine(const OdGeRay3d& c1, const OdGeLineSeg3d& c2, ExtendPoint e1, ExtendPoint e2,
                       int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable,
                       bool append)
{
  return intersectLineLine(c2, c1, e2, e1, count, points, params2, params1, extents, tol, abortable, append);
}

bool intersectLineLine(const OdGeRay3d& c1, const OdGeLine3d& c2, ExtendPoint e1, ExtendPoint e2,
                       int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable,
                       bool append)
{
  return intersectLineLine(c2, c1, e2, e1, count, points, params2, params1, extents, tol, abortable, append);
}

bool intersectLineLine(const OdGeRay3d& c1, const OdGeRay3d& c2, ExtendPoint e1, ExtendPoint e2,
                       int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents3d* extents, const OdGeTol& tol, bool /*abortable*/,
                       bool append)
{
  return lineLeaf(c1, c2, e1, e2, Leaf::Call3d(count, points, params1, params2, extents, tol, append, true));
}

bool intersectLineLine(const OdGeLinearEnt3d& c1, const OdGeLinearEnt3d& c2, ExtendPoint e1,
                       ExtendPoint e2, int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable,
                       bool append)
{
  if (!isLinear(c2.type()))
    return false;
  return asLinear(c1, [&](const auto& l1) {
    return asLinear(c2, [&](const auto& l2) { return intersectLineLine(l1, l2, e1, e2, count, points, params1, params2, extents, tol, abortable, append); });
  });
}

bool intersectLineArc(const OdGeLineSeg3d& c1, const OdGeCircArc3d& c2, ExtendPoint e1, ExtendPoint e2,
                      int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents3d* extents, const OdGeTol& tol, bool /*abortable*/,
                       bool append, bool extentsFlag)
{
  return lineArcLeaf(c1, c2, e1, e2, Leaf::Call3d(count, points, params1, params2, extents, tol, append, extentsFlag));
}

bool intersectLineArc(const OdGeLine3d& c1, const OdGeCircArc3d& c2, ExtendPoint e1, ExtendPoint e2,
                      int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents3d* extents, const OdGeTol& tol, bool /*abortable*/,
                       bool append, bool extentsFlag)
{
  return lineArcLeaf(c1, c2, e1, e2, Leaf::Call3d(count, points, params1, params2, extents, tol, append, extentsFlag));
}

bool intersectLineArc(const OdGeRay3d& c1, const OdGeCircArc3d& c2, ExtendPoint e1, ExtendPoint e2,
                      int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents3d* extents, const OdGeTol& tol, bool /*abortable*/,
                       bool append, bool extentsFlag)
{
  return lineArcLeaf(c1, c2, e1, e2, Leaf::Call3d(count, points, params1, params2, extents, tol, append, extentsFlag));
}

bool intersectArcLine(const OdGeCircArc3d& c1, const OdGeLineSeg3d& c2, ExtendPoint e1, ExtendPoint e2,
                      int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable,
                       bool append, bool extentsFlag)
{
  return intersectLineArc(c2, c1, e2, e1, count, points, params2, params1, extents, tol, abortable, append, extentsFlag);
}

bool intersectArcLine(const OdGeCircArc3d& c1, const OdGeLine3d& c2, ExtendPoint e1, ExtendPoint e2,
                      int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable,
                       bool append, bool extentsFlag)
{
  return intersectLineArc(c2, c1, e2, e1, count, points, params2, params1, extents, tol, abortable, append, extentsFlag);
}

bool intersectArcLine(const OdGeCircArc3d& c1, const OdGeRay3d& c2, ExtendPoint e1, ExtendPoint e2,
                      int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable,
                       bool append, bool extentsFlag)
{
  return intersectLineArc(c2, c1, e2, e1, count, points, params2, params1, extents, tol, abortable, append, extentsFlag);
}

bool intersectArcLine(const OdGeCircArc3d& c1, const OdGeLinearEnt3d& c2, ExtendPoint e1, ExtendPoint e2,
                      int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable,
                       bool append, bool extentsFlag)
{
  return intersectLineArc(c2, c1, e2, e1, count, points, params2, params1, extents, tol, abortable, append, extentsFlag);
}

bool intersectLineArc(const OdGeLinearEnt3d& c1, const OdGeCircArc3d& c2, ExtendPoint e1, ExtendPoint e2,
                      int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable,
                       bool append, bool extentsFlag)
{
  return asLinear(c1, [&](const auto& l1) { return intersectLineArc(l1, c2, e1, e2, count, points, params1, params2, extents, tol, abortable, append, extentsFlag); });
}

bool intersectArcArc(const OdGeCircArc3d& c1, const OdGeCircArc3d& c2, ExtendPoint e1, ExtendPoint e2,
                     int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1,
                       OdGeDoubleArray* params2, OdGeWcsExtents3d* extents, const OdGeTol& tol, bool /*abortable*/,
                       bool append, bool extentsFlag)
{
  return arcArcLeaf(c1, c2, e1, e2, Leaf::Call3d(count, points, params1, params2, extents, tol, append, extentsFlag));
}

} // namespace WyIntersect
