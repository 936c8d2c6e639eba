/*
 * Intersects elliptical arcs with lines, circular arcs, splines and each other by putting a spline
 * curve in the ellipse's place. ellipseLeaf opens a Scope that holds the running count, then
 * onEllipse prepares the ellipse for its extension mask, builds the form through withForm and
 * hands it to a pass. The passes count into the scope and append, because the scope has already
 * started the outputs. For an open arc in space a filter then removes what lies off the arc.
 * Functions taking the operands the other way round exchange them and call these.
 */
#include "intersect/WyIntersectEllipse.h"

#include "core/WySislAutoPtr.h"
#include "curves/sisl/WyCurvesSisl.h"
#include "intersect/WyIntersectSplinePrivate.h"
#include "intersect/WyIntersectWorkingPrivate.h"

// The engine meets ellipses only through their spline forms. In the plane
// an open arc's form covers the arc alone; in space the form is always the
// full ellipse and the points off an open arc are taken back afterwards.

namespace WyIntersect
{
namespace
{
constexpr double kTwoPi = 6.283185307179586;
const bool kClosed = true;

// An extended ellipse is made closed at once; an arc as it is is closed
// exactly when it is closed within the tolerance.
WyCurvesHelper::OptionalClosed closedFlag(ExtendPoint e)
{
  return e != kExtendNone ? WyCurvesHelper::OptionalClosed(kClosed) : WyCurvesHelper::OptionalClosed();
}

// Lends the form to f for the length of one call. The auto pointer frees it on return, so f must
// not keep the pointer. If no form can be made, f is not called and the answer is false.
template <class Ellipse, class F>
bool withForm(const Ellipse& ellipse, ExtendPoint e, const OdGeTol& tol, F&& f)
{
  CWySislCurveAutoPtr form;
  if (!WyCurvesHelper::CreateSislObjectFromGeObject(ellipse, form.slot(), tol, closedFlag(e)) || !form.get())
    return false;
  return f(form.get());
}

// The pass runs on the spline form of the prepared ellipse. In space an
// open arc arms the filter: the form is its full ellipse, and the points
// the pass added off the arc are removed again, with their parameters.
template <class Pass>
bool onEllipse(const OdGeEllipArc2d& ellipse, ExtendPoint e, int&, OdGePoint2dArray* points,
               OdGeDoubleArray* params1, OdGeDoubleArray* params2, const OdGeTol& tol, Pass&& pass)
{
  // The unnamed count parameter is there so that ellipseLeaf can call the plane and space versions
  // alike. No filter is needed here, so the count is not touched and the pass's own answer is
  // returned.
  return Working::working(ellipse, e, [&](const OdGeEllipArc2d& w) {
    return withForm(w, e, tol, [&](SISLCurve* form) { return pass(form, points, params1, params2); });
  });
}

template <class Pass>
bool onEllipse(const OdGeEllipArc3d& ellipse, ExtendPoint e, int& n, OdGePoint3dArray* points,
               OdGeDoubleArray* params1, OdGeDoubleArray* params2, const OdGeTol& tol, Pass&& pass)
{
  // The prepared ellipse w, not the one passed in, decides everything below: whether a filter is
  // needed, which form is built and which points stay.
  return Working::working(ellipse, e, [&](const OdGeEllipArc3d& w) {
    // A closed ellipse has no part to leave out, so the pass runs unfiltered and its own answer
    // counts.
    if (w.isClosed(tol))
      return withForm(w, e, tol, [&](SISLCurve* form) { return pass(form, points, params1, params2); });
    // A copy is widened because w must keep its angles: the filter below still asks it which
    // points lie on the arc.
    OdGeEllipArc3d full = w;
    full.setAngles(0.0, kTwoPi);
    return withForm(full, e, tol, [&](SISLCurve* form) {
      // The count may already hold earlier points, from an append or an enclosing leaf, so success
      // is measured against its value at this moment.
      const int entry = n;
      // Take an arc from angle 0 to pi/2 and a line that meets the full ellipse at angles 1.0 and
      // 4.0. The pass adds two points, isOn accepts the first and refuses the second, and one
      // point remains with its parameters.
      Spline::filtered(
        n, points, params1, params2,
        [&](OdGePoint3dArray* pPoints, OdGeDoubleArray* pParams1, OdGeDoubleArray* pParams2) {
          // The pass has to write to the arrays it is handed here, not to the caller's directly,
          // since filtered decides where the points are collected. Its answer is dropped because
          // it was given before the filter ran.
          pass(form, pPoints, pParams1, pParams2);
        },
        [&](const OdGePoint3d& point, unsigned) { return w.isOn(point, tol); });
      // True only if something survived the filter. A pass that found two points, both off the
      // arc, leaves n at entry and so answers false.
      return n > entry;
    });
  });
}

// A leaf on one ellipse: the contract's start and write-back around it.
template <class Scope, class Ellipse, class Points, class Extents, class Pass>
bool ellipseLeaf(const Ellipse& ellipse, ExtendPoint e, int* count, Points* points, OdGeDoubleArray* params1,
                 OdGeDoubleArray* params2, Extents* extents, const OdGeTol& tol, bool append, Pass&& pass)
{
  // Has to outlive the call below, because n lives in it and is changed by the pass and again by
  // the filter. It is set up before the form is built, so a form that cannot be made still leaves
  // the outputs started.
  Scope scope(count, points, params1, params2, extents, append);
  return onEllipse(ellipse, e, scope.n, points, params1, params2, tol,
                   [&](SISLCurve* form, Points* pPoints, OdGeDoubleArray* pParams1, OdGeDoubleArray* pParams2) {
                     // The pass receives the address of the scope's count instead of the caller's
                     // pointer. The count therefore exists for the filter even when the caller
                     // passed none.
                     return pass(form, &scope.n, pPoints, pParams1, pParams2);
                   });
}

// The other operand against the ellipse's form; the form is never extended.
#define WY_OTHER_ELLIPSE(Name, Callee, Other, Ellipse, Dim, Scope)                                                   \
  bool Name(const Other& c1, const Ellipse& c2, ExtendPoint e1, ExtendPoint e2, int* count,             \
                       OdGePoint##Dim##dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,         \
                       OdGeWcsExtents##Dim##d* extents, const OdGeTol& tol, bool abortable, bool append,           \
                       bool extentsFlag)                                                                          \
  {                                                                                                              \
    return ellipseLeaf<Scope>(                                                                                   \
      c2, e2, count, points, params1, params2, extents, tol, append,                                             \
      [&](SISLCurve* form, int* n, auto* pPoints, OdGeDoubleArray* pParams1, OdGeDoubleArray* pParams2) {        \
        return Callee(c1, form, e1, kExtendNone, n, pPoints, pParams1, pParams2, extents, tol,    \
                                     abortable, true, extentsFlag);                                              \
      });                                                                                                        \
  }
} // namespace

// These lines define the leaves with the ellipse as second operand. Its mask e2 is used up in
// preparing it, so the spline function gets kExtendNone for the form and e1 for the other curve.
// That inner call appends, since clearing again would lose the points kept by an appending caller.
WY_OTHER_ELLIPSE(intersectLineArc, intersectLineSpline, OdGeLineSeg2d, OdGeEllipArc2d, 2, Spline::Scope2d)
WY_OTHER_ELLIPSE(intersectLineArc, intersectLineSpline, OdGeLine2d, OdGeEllipArc2d, 2, Spline::Scope2d)
WY_OTHER_ELLIPSE(intersectLineArc, intersectLineSpline, OdGeRay2d, OdGeEllipArc2d, 2, Spline::Scope2d)
WY_OTHER_ELLIPSE(intersectArcArc, intersectArcSpline, OdGeCircArc2d, OdGeEllipArc2d, 2, Spline::Scope2d)
WY_OTHER_ELLIPSE(intersectLineArc, intersectLineSpline, OdGeLineSeg3d, OdGeEllipArc3d, 3, Spline::Scope3d)
WY_OTHER_ELLIPSE(intersectLineArc, intersectLineSpline, OdGeLine3d, OdGeEllipArc3d, 3, Spline::Scope3d)
WY_OTHER_ELLIPSE(intersectLineArc, intersectLineSpline, OdGeRay3d, OdGeEllipArc3d, 3, Spline::Scope3d)
WY_OTHER_ELLIPSE(intersectArcArc, intersectArcSpline, OdGeCircArc3d, OdGeEllipArc3d, 3, Spline::Scope3d)
#undef WY_OTHER_ELLIPSE

namespace
{
// The ellipse's form against the spline, which its own mask may extend.
template <class Scope, class Ellipse, class Points, class Extents>
bool ellipseSpline(const Ellipse& c1, SISLCurve* c2, ExtendPoint e1, ExtendPoint e2, int* count, Points* points,
                   OdGeDoubleArray* params1, OdGeDoubleArray* params2, Extents* extents, const OdGeTol& tol,
                   bool abortable, bool append, bool extentsFlag)
{
  // The ellipse is the first operand here, so its mask e1 goes into the preparation, while e2
  // travels on to the spline passes.
  return ellipseLeaf<Scope>(
    c1, e1, count, points, params1, params2, extents, tol, append,
    [&](SISLCurve* form, int* n, Points* pPoints, OdGeDoubleArray* pParams1, OdGeDoubleArray* pParams2) {
      // Both passes sit in one lambda, so in space the filter checks the points from the spline's
      // end rays as well as those from the spline itself.
      const bool base = _intersectSplineSpline(form, c2, kExtendNone, e2, n, pPoints, pParams1, pParams2, extents,
                                               tol, abortable, true, extentsFlag);
      // Run whether or not the base pass found anything. The result of each is kept in a variable,
      // because || between the calls would skip this one after a hit.
      const bool more = _intersectSplineSplineExtend(form, c2, kExtendNone, e2, n, pPoints, pParams1, pParams2,
                                                     extents, tol, abortable, extentsFlag);
      return base || more;
    });
}

// Both forms; the second ellipse's filter runs before the first's, so a
// point stays only when it lies on both prepared ellipses.
template <class Scope, class Ellipse, class Points, class Extents>
bool ellipseEllipse(const Ellipse& c1, const Ellipse& c2, ExtendPoint e1, ExtendPoint e2, int* count,
                    Points* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2, Extents* extents,
                    const OdGeTol& tol, bool abortable, bool append, bool extentsFlag)
{
  // The calls are nested: the first ellipse's form is made outside, the second's inside, and the
  // innermost pass meets the two. Both forms are alive while it runs.
  return ellipseLeaf<Scope>(
    c1, e1, count, points, params1, params2, extents, tol, append,
    [&](SISLCurve* form1, int* n, Points* pPoints, OdGeDoubleArray* pParams1, OdGeDoubleArray* pParams2) {
      // n points to the scope's count, so both filters work on the same number. For two open arcs
      // in space whose full ellipses cross at 4 points, with 3 on the second arc and 2 of those on
      // the first, it goes from 4 to 3 to 2.
      return onEllipse(c2, e2, *n, pPoints, pParams1, pParams2, tol,
                       [&](SISLCurve* form2, Points* qPoints, OdGeDoubleArray* qParams1, OdGeDoubleArray* qParams2) {
                         // Extension was settled when the ellipses were prepared, so neither form
                         // is extended and, unlike ellipseSpline, no end-ray pass follows.
                         return _intersectSplineSpline(form1, form2, kExtendNone, kExtendNone, n, qPoints, qParams1,
                                                       qParams2, extents, tol, abortable, true, extentsFlag);
                       });
    });
}
} // namespace

// Scope cannot be deduced from the arguments, so this overload and the one for space name it
// themselves. The other template parameters follow from the operands and arrays.
bool intersectArcSpline(const OdGeEllipArc2d& c1, SISLCurve* c2, ExtendPoint e1, ExtendPoint e2, int* count,
                        OdGePoint2dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                        OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag)
{
  return ellipseSpline<Spline::Scope2d>(c1, c2, e1, e2, count, points, params1, params2, extents, tol, abortable,
                                        append, extentsFlag);
}

bool intersectArcSpline(const OdGeEllipArc3d& c1, SISLCurve* c2, ExtendPoint e1, ExtendPoint e2, int* count,
                        OdGePoint3dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                        OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag)
{
  return ellipseSpline<Spline::Scope3d>(c1, c2, e1, e2, count, points, params1, params2, extents, tol, abortable,
                                        append, extentsFlag);
}

bool intersectArcArc(const OdGeEllipArc2d& c1, const OdGeEllipArc2d& c2, ExtendPoint e1, ExtendPoint e2, int* count,
                     OdGePoint2dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                     OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag)
{
  return ellipseEllipse<Spline::Scope2d>(c1, c2, e1, e2, count, points, params1, params2, extents, tol, abortable,
                                         append, extentsFlag);
}

bool intersectArcArc(const OdGeEllipArc3d& c1, const OdGeEllipArc3d& c2, ExtendPoint e1, ExtendPoint e2, int* count,
                     OdGePoint3dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                     OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag)
{
  return ellipseEllipse<Spline::Scope3d>(c1, c2, e1, e2, count, points, params1, params2, extents, tol, abortable,
                                         append, extentsFlag);
}

// A linear entity of another type than line, linear entity, segment or ray
// touches nothing.
bool intersectLineArc(const OdGeLinearEnt2d& c1, const OdGeEllipArc2d& c2, ExtendPoint e1, ExtendPoint e2,
                      int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                      OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag)
{
  // asLinear passes the entity on under a concrete type, and the generic lambda lets overload
  // resolution pick the intersectLineArc defined for that type.
  return Working::asLinear(c1, [&](const auto& c) {
    return intersectLineArc(c, c2, e1, e2, count, points, params1, params2, extents, tol, abortable, append,
                            extentsFlag);
  });
}

bool intersectLineArc(const OdGeLinearEnt3d& c1, const OdGeEllipArc3d& c2, ExtendPoint e1, ExtendPoint e2,
                      int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                      OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag)
{
  return Working::asLinear(c1, [&](const auto& c) {
    return intersectLineArc(c, c2, e1, e2, count, points, params1, params2, extents, tol, abortable, append,
                            extentsFlag);
  });
}

// The swapped forms: operands, masks and parameter arrays exchanged.
#define WY_SWAPPED(Name, Callee, First, Second, Dim)                                                               \
  bool Name(const First& c1, Second c2, ExtendPoint e1, ExtendPoint e2, int* count,                               \
            OdGePoint##Dim##dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,                    \
            OdGeWcsExtents##Dim##d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag)   \
  {                                                                                                                \
    return Callee(c2, c1, e2, e1, count, points, params2, params1, extents, tol, abortable, append, extentsFlag); \
  }
// The ellipse comes first in these functions. A call with masks e1, e2 and arrays params1, params2
// is passed on as e2, e1 and params2, params1, so params1 still receives the ellipse's parameters.
// The intersectArcArc lines do not call themselves, because the exchanged operand types select the
// overload with the circular arc first.
WY_SWAPPED(intersectArcLine, intersectLineArc, OdGeEllipArc2d, const OdGeLinearEnt2d&, 2)
WY_SWAPPED(intersectArcLine, intersectLineArc, OdGeEllipArc2d, const OdGeLineSeg2d&, 2)
WY_SWAPPED(intersectArcLine, intersectLineArc, OdGeEllipArc2d, const OdGeLine2d&, 2)
WY_SWAPPED(intersectArcLine, intersectLineArc, OdGeEllipArc2d, const OdGeRay2d&, 2)
WY_SWAPPED(intersectArcArc, intersectArcArc, OdGeEllipArc2d, const OdGeCircArc2d&, 2)
WY_SWAPPED(intersectArcLine, intersectLineArc, OdGeEllipArc3d, const OdGeLinearEnt3d&, 3)
WY_SWAPPED(intersectArcLine, intersectLineArc, OdGeEllipArc3d, const OdGeLineSeg3d&, 3)
WY_SWAPPED(intersectArcLine, intersectLineArc, OdGeEllipArc3d, const OdGeLine3d&, 3)
WY_SWAPPED(intersectArcLine, intersectLineArc, OdGeEllipArc3d, const OdGeRay3d&, 3)
WY_SWAPPED(intersectArcArc, intersectArcArc, OdGeEllipArc3d, const OdGeCircArc3d&, 3)
#undef WY_SWAPPED

bool intersectSplineArc(SISLCurve* c1, const OdGeEllipArc2d& c2, ExtendPoint e1, ExtendPoint e2, int* count,
                        OdGePoint2dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                        OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag)
{
  // The same exchange written out by hand, with the spline as first operand. Points and extents
  // belong to the pair as a whole and keep their places.
  return intersectArcSpline(c2, c1, e2, e1, count, points, params2, params1, extents, tol, abortable, append,
                            extentsFlag);
}

bool intersectSplineArc(SISLCurve* c1, const OdGeEllipArc3d& c2, ExtendPoint e1, ExtendPoint e2, int* count,
                        OdGePoint3dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                        OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag)
{
  // Passing params2 ahead of params1 keeps the spline's parameters in the caller's params1.
  // Exchanging the operands without the arrays would give each curve the other's parameters.
  return intersectArcSpline(c2, c1, e2, e1, count, points, params2, params1, extents, tol, abortable, append,
                            extentsFlag);
}
} // namespace WyIntersect
