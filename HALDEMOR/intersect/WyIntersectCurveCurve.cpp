/*
 * Sorts each operand by its runtime entity type into a kind, casts it to the class of that kind
 * and picks the leaf by overload resolution on the two classes. Outputs and options travel as one
 * argument pack through the nested dispatch. In the plane a NURBS operand is first converted to a
 * SISL curve, which a local auto pointer holds while the leaf works on the raw pointer. Where just
 * one operand is a spline the other curve leads, so a leading spline goes through swapped
 * arguments.
 */
#include "intersect/WyIntersectCurveCurve.h"

#include "core/WySislAutoPtr.h"
#include "curves/geometry/WyCurvesQueries.h"
#include "curves/sisl/WyCurvesSisl.h"
#include "ge/GeNurbCurve2d.h"
#include "intersect/WyIntersectArgsPrivate.h"
#include "intersect/WyIntersectCurves.h"
#include "intersect/WyIntersectEllipse.h"
#include "intersect/WyIntersectSplinePrivate.h"
#include "intersect/WyIntersectWorkingPrivate.h"

namespace WyIntersect
{
namespace
{
// The unchecked casts in asClass, againstSpline and convert rely on a kind being given only to
// entity types of its class.
enum class Kind
{
  kLinear,
  kCircular,
  kElliptic,
  kNurbs,
  kOther
};

Kind kindOf(OdGe::EntityId type)
{
  if (WyCurvesHelper::IsLinearType(type))
    return Kind::kLinear;
  switch (type)
  {
  case OdGe::kCircArc2d:
  case OdGe::kCircArc3d:
    return Kind::kCircular;
  case OdGe::kEllipArc2d:
  case OdGe::kEllipArc3d:
    return Kind::kElliptic;
  case OdGe::kNurbCurve2d:
    return Kind::kNurbs;
  default:
    // A NURBS curve in space lands here too, as only the planar type has a case.
    return Kind::kOther;
  }
}

template <class Points, class Extents>
using Args = PairArgs<Points, Extents>;

// The analytic and elliptic cells; the straight pairs take no extents flag.
#define WY_CELL(First, Second, Leaf)                                                                           \
  template <class Points, class Extents>                                                                       \
  bool cell(const First& a, const Second& b, const Args<Points, Extents>& x)                                   \
  {                                                                                                            \
    return Leaf(a, b, x.e1, x.e2, x.count, x.points, x.params1, x.params2, x.extents, x.tol, x.abortable,      \
                x.append, x.extentsFlag);                                                                      \
  }
// Each ordered pair with a curved operand needs its own row, because analytic asks for all nine
// combinations of its three classes and the ninth, straight with straight, is the template below.
WY_CELL(OdGeLinearEnt2d, OdGeCircArc2d, intersectLineArc)
WY_CELL(OdGeLinearEnt2d, OdGeEllipArc2d, intersectLineArc)
WY_CELL(OdGeCircArc2d, OdGeLinearEnt2d, intersectArcLine)
WY_CELL(OdGeCircArc2d, OdGeCircArc2d, intersectArcArc)
WY_CELL(OdGeCircArc2d, OdGeEllipArc2d, intersectArcArc)
WY_CELL(OdGeEllipArc2d, OdGeLinearEnt2d, intersectArcLine)
WY_CELL(OdGeEllipArc2d, OdGeCircArc2d, intersectArcArc)
WY_CELL(OdGeEllipArc2d, OdGeEllipArc2d, intersectArcArc)
WY_CELL(OdGeLinearEnt3d, OdGeCircArc3d, intersectLineArc)
WY_CELL(OdGeLinearEnt3d, OdGeEllipArc3d, intersectLineArc)
WY_CELL(OdGeCircArc3d, OdGeLinearEnt3d, intersectArcLine)
WY_CELL(OdGeCircArc3d, OdGeCircArc3d, intersectArcArc)
WY_CELL(OdGeCircArc3d, OdGeEllipArc3d, intersectArcArc)
WY_CELL(OdGeEllipArc3d, OdGeLinearEnt3d, intersectArcLine)
WY_CELL(OdGeEllipArc3d, OdGeCircArc3d, intersectArcArc)
WY_CELL(OdGeEllipArc3d, OdGeEllipArc3d, intersectArcArc)
#undef WY_CELL

template <class Linear, class Points, class Extents>
bool cell(const Linear& a, const Linear& b, const Args<Points, Extents>& x)
{
  // Two arcs of one class match this template as well, but the rows above are more specialized and
  // win, so only straight pairs come here.
  return intersectLineLine(a, b, x.e1, x.e2, x.count, x.points, x.params1, x.params2, x.extents, x.tol, x.abortable,
                           x.append);
}

// The curve as its own class among the analytic and elliptic kinds.
template <class Linear, class Circular, class Elliptic, class Curve, class F>
bool asClass(const Curve& c, Kind kind, F&& f)
{
  // f runs at most once and its result is returned; kNurbs and kOther give false without calling
  // it. The casts hold only while kind comes from this curve's own type.
  switch (kind)
  {
  case Kind::kLinear:
    return f(static_cast<const Linear&>(c));
  case Kind::kCircular:
    return f(static_cast<const Circular&>(c));
  case Kind::kElliptic:
    return f(static_cast<const Elliptic&>(c));
  default:
    return false;
  }
}

template <class Linear, class Circular, class Elliptic, class Curve, class Points, class Extents>
bool analytic(const Curve& c1, Kind k1, const Curve& c2, Kind k2, const Args<Points, Extents>& x)
{
  // The outer lambda fixes the first class and the inner one the second, so cell sees both static
  // types. A circle against a line becomes cell(OdGeCircArc2d, OdGeLinearEnt2d) and ends in
  // intersectArcLine.
  return asClass<Linear, Circular, Elliptic>(c1, k1, [&](const auto& a) {
    return asClass<Linear, Circular, Elliptic>(c2, k2, [&](const auto& b) { return cell(a, b, x); });
  });
}

typedef PairArgs2d Args2d;

// The leaf for the operand and its analytic extension of the spline, both
// run; the leaf leaves the spline's rays to the analytic routine,
// which would otherwise meet the operand a second time on the same rays.
template <class Curve, class Extend>
bool withExtension(const Curve& c, SISLCurve* spline, const Args2d& x, Extend&& extend)
{
  // Both results are stored before they are joined; calls written straight into the || would skip
  // the rays once the leaf had succeeded.
  const bool first = extend.leaf(c, spline, x);
  const bool second = extend.rays(c, spline, x);
  return first || second;
}

// Lines and rays pass the spline's own mask e2 to the leaf, so no second call for its extension
// follows.
template <class Curve>
bool leafOnly(const Curve& c, SISLCurve* spline, const Args2d& x)
{
  return intersectLineSpline(c, spline, x.e1, x.e2, x.count, x.points, x.params1, x.params2, x.extents, x.tol,
                             x.abortable, x.append, x.extentsFlag);
}

// The leaf holds the spline to its own range with kExtendNone and only rays receives e2, while e1
// goes to both.
struct SegmentRows
{
  bool leaf(const OdGeLineSeg2d& c, SISLCurve* s, const Args2d& x) const
  {
    return intersectLineSpline(c, s, x.e1, kExtendNone, x.count, x.points, x.params1, x.params2, x.extents, x.tol,
                               x.abortable, x.append, x.extentsFlag);
  }
  bool rays(const OdGeLineSeg2d& c, SISLCurve* s, const Args2d& x) const
  {
    return _intersectLineSplineExtend(c, s, x.e1, x.e2, x.count, x.points, x.params1, x.params2, x.extents, x.tol,
                                      x.abortable, x.append, x.extentsFlag);
  }
};

struct ArcRows
{
  template <class Arc>
  bool leaf(const Arc& c, SISLCurve* s, const Args2d& x) const
  {
    return intersectArcSpline(c, s, x.e1, kExtendNone, x.count, x.points, x.params1, x.params2, x.extents, x.tol,
                              x.abortable, x.append, x.extentsFlag);
  }
  template <class Arc>
  bool rays(const Arc& c, SISLCurve* s, const Args2d& x) const
  {
    return _intersectArcSplineExtend(c, s, x.e1, x.e2, x.count, x.points, x.params1, x.params2, x.extents, x.tol,
                                     x.abortable, x.append, x.extentsFlag);
  }
};

// The first operand of the pair against the spline made of the second.
bool againstSpline(const OdGeCurve2d& c, Kind kind, SISLCurve* spline, const Args2d& x)
{
  if (kind == Kind::kLinear)
  {
    // The exact type decides here because a segment takes the two-call form while a line or a ray
    // takes the leaf alone.
    switch (c.type())
    {
    case OdGe::kLine2d:
      return leafOnly(static_cast<const OdGeLine2d&>(c), spline, x);
    case OdGe::kRay2d:
      return leafOnly(static_cast<const OdGeRay2d&>(c), spline, x);
    case OdGe::kLineSeg2d:
      return withExtension(static_cast<const OdGeLineSeg2d&>(c), spline, x, SegmentRows());
    default:
      return false;
    }
  }
  if (kind == Kind::kCircular)
    return withExtension(static_cast<const OdGeCircArc2d&>(c), spline, x, ArcRows());
  if (kind == Kind::kElliptic)
    return withExtension(static_cast<const OdGeEllipArc2d&>(c), spline, x, ArcRows());
  return false;
}

bool convert(const OdGeCurve2d& c, const OdGeTol& tol, CWySislCurveAutoPtr& spline)
{
  // The curve must be of kind kNurbs. A conversion that reports success but leaves a null curve
  // counts as a failure too.
  return WyCurvesHelper::CreateSislObjectFromGeObject(static_cast<const OdGeNurbCurve2d&>(c), spline.slot(), tol) &&
         spline.get();
}

// The plain linear entity has no leaf against a spline.
bool hasSplineLeaf(const OdGeCurve2d& c, Kind kind)
{
  // Asked before convert, so a pair that must fail anyway does not pay for a conversion.
  return kind != Kind::kLinear || c.type() != OdGe::kLinearEnt2d;
}
} // namespace

bool intersectCurveCurve(const OdGeCurve2d& c1, const OdGeCurve2d& c2, ExtendPoint e1, ExtendPoint e2, int* count,
                         OdGePoint2dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                         OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag)
{
  const Kind k1 = kindOf(c1.type()), k2 = kindOf(c2.type());
  if (k1 == Kind::kOther || k2 == Kind::kOther)
    return false;
  const Args2d x{e1, e2, count, points, params1, params2, extents, tol, abortable, append, extentsFlag};
  if (k1 != Kind::kNurbs && k2 != Kind::kNurbs)
    return analytic<OdGeLinearEnt2d, OdGeCircArc2d, OdGeEllipArc2d>(c1, k1, c2, k2, x);
  CWySislCurveAutoPtr s1, s2;
  if (k1 == Kind::kNurbs && k2 == Kind::kNurbs)
  {
    // Both conversions must succeed before any intersecting starts, so a failed one leaves the
    // outputs as they were.
    if (!convert(c1, tol, s1) || !convert(c2, tol, s2))
      return false;
    const bool base = _intersectSplineSpline(s1.get(), s2.get(), e1, e2, count, points, params1, params2, extents,
                                             tol, abortable, append, extentsFlag);
    // Runs whatever base gave, since the extensions can meet where the curves themselves do not.
    const bool more = _intersectSplineSplineExtend(s1.get(), s2.get(), e1, e2, count, points, params1, params2,
                                                   extents, tol, abortable, extentsFlag);
    return base || more;
  }
  if (k2 == Kind::kNurbs)
    return hasSplineLeaf(c1, k1) && convert(c2, tol, s2) && againstSpline(c1, k1, s2.get(), x);
  // The spline is the first operand here, so c2 takes the leading place and x.swapped() must go
  // with it; plain x would tie the masks and parameter arrays to the wrong curves.
  return hasSplineLeaf(c2, k2) && convert(c1, tol, s1) && againstSpline(c2, k2, s1.get(), x.swapped());
}

bool intersectCurveCurve(const OdGeCurve3d& c1, const OdGeCurve3d& c2, ExtendPoint e1, ExtendPoint e2, int* count,
                         OdGePoint3dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                         OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag)
{
  const Kind k1 = kindOf(c1.type()), k2 = kindOf(c2.type());
  const Args<OdGePoint3dArray, OdGeWcsExtents3d> x{e1,      e2,  count,     points, params1,    params2,
                                                   extents, tol, abortable, append, extentsFlag};
  // No check for kOther is needed: asClass answers false for it in either place before a cell is
  // reached.
  return analytic<OdGeLinearEnt3d, OdGeCircArc3d, OdGeEllipArc3d>(c1, k1, c2, k2, x);
}
} // namespace WyIntersect
