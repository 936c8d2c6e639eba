/*
 * Finds where segments, lines, rays and circular arcs meet a SISL spline, in two and three
 * dimensions, and adds points, parameters and extents to the caller's outputs. An entry function
 * opens a scope that holds the running count, and Working::working turns the first operand and its
 * extension into the curve to intersect. The type of that curve then picks the route: straight to
 * the spline pass, through the clipping, or through the clipping and a filter. Parameters are
 * mapped and points dropped on the way back. The functions ending in Extend build no spline form
 * and meet the spline's end rays analytically.
 */
#include "core/WySislAutoPtr.h"
#include "curves/sisl/WyCurvesDerivs.h"
#include "curves/geometry/WyCurvesExtents.h"
#include "curves/geometry/WyCurvesSegments.h"
#include "curves/sisl/WyCurvesSisl.h"
#include "intersect/WyIntersectBox.h"
#include "intersect/WyIntersectCurves.h"
#include "intersect/WyIntersectEllipse.h"
#include "intersect/WyIntersectPoint.h"
#include "intersect/WyIntersectSpline.h"
#include "intersect/WyIntersectSplinePrivate.h"
#include "intersect/WyIntersectWorkingPrivate.h"

// A straight curve or an arc goes to the spline library as a spline of its
// own: a bounded straight piece of order 2, or the arc's spline form. An
// unbounded straight curve is cut to the box of the spline's control points
// first, so that the library only ever meets bounded curves.

namespace WyIntersect
{
namespace
{
// The outputs of a leaf, added to through the scope's running count.
template <class Points, class Extents>
struct Out
{
  // Refers to the scope's own counter, so the scope must outlive this struct. The passes get its
  // address and count on in place.
  int& n;
  Points* points;
  // Null when the caller does not want these parameters; the code that appends to the array or
  // maps it tests for that first.
  OdGeDoubleArray* params1;
  OdGeDoubleArray* params2;
  Extents* extents;
  const OdGeTol& tol;
  bool abortable;
  bool extentsFlag;
};

// The form goes in with kExtendNone because e1 was used up when the working curve was made; the
// spline still carries e2. Append is fixed at true, since the scope has dealt with the caller's
// append and the outputs may already hold entries that must stay.
template <class Points, class Extents>
bool splinePasses(SISLCurve* form, SISLCurve* spline, ExtendPoint e2, const Out<Points, Extents>& o)
{
  return intersectSplineSpline(form, spline, kExtendNone, e2, &o.n, o.points, o.params1, o.params2, o.extents, o.tol,
                               o.abortable, true, o.extentsFlag);
}

// A segment or a chord. A degenerate one is its midpoint on the spline; it
// is given the parameter 0, which names that same point, so that
// the parameters on the first operand stay in step with the points.
template <class Segment, class Points, class Extents>
bool boundedPiece(const Segment& piece, SISLCurve* spline, ExtendPoint e2, const Out<Points, Extents>& o)
{
  if (WyCurvesHelper::IsGeObjectDegenerated(piece, o.tol))
  {
    // The count before the call shows how many points the call adds: if it goes from 3 to 5, two
    // zeros are appended to params1.
    const int before = o.n;
    // The point has no parameter of its own, so the call takes one parameter array only, the
    // spline's, and params1 is filled by the loop below.
    const bool met = intersectPointSpline(piece.midPoint(), spline, kExtendNone, &o.n, o.points, o.params2, o.extents,
                                          o.tol, false, true, o.extentsFlag);
    for (int k = before; o.params1 && k < o.n; ++k)
      o.params1->append(0.0);
    return met;
  }
  // The holder owns the spline form for the length of this call, so nothing may keep a pointer to
  // it after splinePasses returns. A creation that reports success but leaves the slot empty
  // counts as a failure too.
  CWySislCurveAutoPtr form;
  if (!WyCurvesHelper::CreateSislObjectFromGeObject(piece, form.slot()) || !form.get())
    return false;
  return splinePasses(form.get(), spline, e2, o);
}

// The types clipped needs for an unbounded curve. The general template is only declared, so a
// curve type without a specialisation here fails to compile instead of taking a wrong route.
template <class Curve>
struct Unbounded;
template <>
struct Unbounded<OdGeLine2d>
{
  typedef OdGeLineSeg2d Segment;
  typedef OdGeExtents2d Box;
  typedef OdGeLine2d Line;
};
// A ray takes over its line's types. Line is therefore the full line for a ray as well, which
// clipped needs to get parameters behind the origin.
template <>
struct Unbounded<OdGeRay2d> : Unbounded<OdGeLine2d>
{
};
template <>
struct Unbounded<OdGeLine3d>
{
  typedef OdGeLineSeg3d Segment;
  typedef OdGeExtents3d Box;
  typedef OdGeLine3d Line;
};
template <>
struct Unbounded<OdGeRay3d> : Unbounded<OdGeLine3d>
{
};

// The chord of the prepared curve in the spline's box. Parameters on the
// first operand are those of the prepared curve, mapped from the chord's,
// so that a point beyond a segment's end has a parameter above 1 here as in
// the straight leaves.
template <class Prepared, class Points, class Extents>
bool clipped(const Prepared& prepared, SISLCurve* spline, ExtendPoint e2, const Out<Points, Extents>& o)
{
  typename Unbounded<Prepared>::Box box;
  typename Unbounded<Prepared>::Segment chord;
  // A spline that yields no box, or a box the line misses, ends the call before anything is
  // appended.
  if (!WyCurvesHelper::GetSislObjectExtents(spline, box) || intersectExtentsLine(box, prepared, chord, o.tol, 1) < 1)
    return false;
  // Entries below this index come from earlier calls and already carry their final parameters; the
  // mapping below must not touch them.
  const unsigned from = o.params1 ? o.params1->size() : 0;
  const bool met = boundedPiece(chord, spline, e2, o);
  if (!o.params1)
    return met;
  // A ray's own parameter query stops at its origin; its line's does not.
  const typename Unbounded<Prepared>::Line line(prepared.pointOnLine(), prepared.direction());
  // A chord parameter s between 0 and 1 becomes t0 + s * (t1 - t0): with t0 = 2 and t1 = 6, s =
  // 0.25 becomes 3. The 0 that boundedPiece gives a degenerate chord becomes t0. The loop runs
  // whatever met says, so that no chord parameter is left among the line's.
  const double t0 = line.paramOf(chord.startPoint(), o.tol), t1 = line.paramOf(chord.endPoint(), o.tol);
  for (unsigned i = from; i < o.params1->size(); ++i)
    (*o.params1)[i] = t0 + (*o.params1)[i] * (t1 - t0);
  return met;
}

// The prepared overloads are the routes that linearLeaf chooses between by curve type. A segment
// is bounded already, so it skips the clipping and its parameters stay as boundedPiece appends
// them.
template <class Points, class Extents>
bool prepared(const OdGeLineSeg2d& c, SISLCurve* spline, ExtendPoint e2, const Out<Points, Extents>& o)
{
  return boundedPiece(c, spline, e2, o);
}

template <class Points, class Extents>
bool prepared(const OdGeLineSeg3d& c, SISLCurve* spline, ExtendPoint e2, const Out<Points, Extents>& o)
{
  return boundedPiece(c, spline, e2, o);
}

// A line has no origin that points could lie behind, so what the chord yields stands and no filter
// follows.
template <class Points, class Extents>
bool prepared(const OdGeLine2d& c, SISLCurve* spline, ExtendPoint e2, const Out<Points, Extents>& o)
{
  return clipped(c, spline, e2, o);
}

template <class Points, class Extents>
bool prepared(const OdGeLine3d& c, SISLCurve* spline, ExtendPoint e2, const Out<Points, Extents>& o)
{
  return clipped(c, spline, e2, o);
}

// The chord runs along the ray's whole line: the points behind its origin
// are taken back.
template <class Ray, class Points, class Extents>
bool rayPrepared(const Ray& ray, SISLCurve* spline, ExtendPoint e2, const Out<Points, Extents>& o)
{
  // Kept because clipped may report points that the filter then drops. With 3 points on entry and
  // two found, one of them behind the origin, the count ends at 4 and the answer is true; with
  // both behind, it is back at 3 and the answer is false.
  const int entry = o.n;
  Spline::filtered(
    o.n, o.points, o.params1, o.params2,
    [&](Points* pPoints, OdGeDoubleArray* pParams1, OdGeDoubleArray* pParams2) {
      // The pass writes to the arrays the filter hands in, not to those of o, but it counts in o.n
      // itself. Its result is ignored, since only the count after filtering decides.
      clipped(ray, spline, e2, Out<Points, Extents>{o.n, pPoints, pParams1, pParams2, o.extents, o.tol, o.abortable,
                                                    o.extentsFlag});
    },
    [&](const auto& point, unsigned) {
      // isOn needs a place to write the parameter; only its verdict is used here.
      double t = 0.0;
      return ray.isOn(point, t, o.tol);
    });
  return o.n > entry;
}

// Clipping alone would let through points behind the origin, so both ray overloads take the
// filtered route.
template <class Points, class Extents>
bool prepared(const OdGeRay2d& c, SISLCurve* spline, ExtendPoint e2, const Out<Points, Extents>& o)
{
  return rayPrepared(c, spline, e2, o);
}

template <class Points, class Extents>
bool prepared(const OdGeRay3d& c, SISLCurve* spline, ExtendPoint e2, const Out<Points, Extents>& o)
{
  return rayPrepared(c, spline, e2, o);
}

// The shared body of the straight entries. Scope has to be named by the caller, because no
// argument lets the compiler deduce it.
template <class Scope, class Linear, class Points, class Extents>
bool linearLeaf(const Linear& c1, SISLCurve* c2, ExtendPoint e1, ExtendPoint e2, int* count, Points* points,
                OdGeDoubleArray* params1, OdGeDoubleArray* params2, Extents* extents, const OdGeTol& tol,
                bool abortable, bool append, bool extentsFlag)
{
  // The scope comes before o, which binds to its counter. The caller's append ends here: the
  // passes below are told to append in any case.
  Scope scope(count, points, params1, params2, extents, append);
  const Out<Points, Extents> o{scope.n, points, params1, params2, extents, tol, abortable, extentsFlag};
  // The lambda is generic so that overload resolution on w picks the matching prepared.
  return Working::working(c1, e1, [&](const auto& w) { return prepared(w, c2, e2, o); });
}

// An extended arc is its closed full circle; an arc as it is, closed
// exactly when it is closed within the tolerance.
template <class Scope, class Arc, class Points, class Extents>
bool arcLeaf(const Arc& c1, SISLCurve* c2, ExtendPoint e1, ExtendPoint e2, int* count, Points* points,
             OdGeDoubleArray* params1, OdGeDoubleArray* params2, Extents* extents, const OdGeTol& tol, bool abortable,
             bool append, bool extentsFlag)
{
  static const bool kClosed = true;
  Scope scope(count, points, params1, params2, extents, append);
  const Out<Points, Extents> o{scope.n, points, params1, params2, extents, tol, abortable, extentsFlag};
  // The type is fixed here, as an extended arc is still an arc. Parameters on it are appended as
  // the spline form yields them, without the mapping back that clipped does for a chord.
  return Working::working(c1, e1, [&](const Arc& w) {
    CWySislCurveAutoPtr form;
    const WyCurvesHelper::OptionalClosed closed =
      e1 != kExtendNone ? WyCurvesHelper::OptionalClosed(kClosed) : WyCurvesHelper::OptionalClosed();
    if (!WyCurvesHelper::CreateSislObjectFromGeObject(w, form.slot(), tol, closed) || !form.get())
      return false;
    return splinePasses(form.get(), c2, e2, o);
  });
}

// The spline's end rays that e2 names, against the operand; the points lie
// on the extension, so the spline's parameter of each is the marker (set
// on what the leaf appended to params2, whatever the count says).
template <class Meet>
bool analyticExtend(SISLCurve* spline, ExtendPoint e2, OdGeDoubleArray* params2, Meet&& meet)
{
  ExtendPoint ends[2];
  // Only the first nEnds places are filled, so the loop must not read beyond them.
  const int nEnds = Spline::endsOf(e2, ends);
  bool met = false;
  for (int i = 0; i < nEnds; ++i)
  {
    OdGeRay2d ray;
    WyCurvesHelper::GetRayAsSplineExtend(spline, ray, ends[i] == kExtendStart);
    // An end that gives no direction has no ray to meet; the other end is still tried.
    if (ray.direction().isZeroLength())
      continue;
    // Taken anew for each end, so that the marker lands only on what this ray appended: with 4
    // entries before and one added, only index 4 is overwritten. The value replaced is a parameter
    // on the ray, which says nothing about the spline.
    const unsigned from = params2 ? params2->size() : 0;
    // The call stands on the left so that the second end is tried even when the first has met; the
    // other way round, the short circuit would skip it.
    met = meet(ray) || met;
    for (unsigned k = from; params2 && k < params2->size(); ++k)
      (*params2)[k] = kExtensionMarker;
  }
  return met;
}
} // namespace

// The straight entries differ only in operand type and in the dimension of the scope; all the work
// is in linearLeaf.
bool intersectLineSpline(const OdGeLineSeg2d& c1, SISLCurve* c2, ExtendPoint e1, ExtendPoint e2, int* count,
                         OdGePoint2dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                         OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag)
{
  return linearLeaf<Spline::Scope2d>(c1, c2, e1, e2, count, points, params1, params2, extents, tol, abortable, append,
                                     extentsFlag);
}

bool intersectLineSpline(const OdGeLine2d& c1, SISLCurve* c2, ExtendPoint e1, ExtendPoint e2, int* count,
                         OdGePoint2dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                         OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag)
{
  return linearLeaf<Spline::Scope2d>(c1, c2, e1, e2, count, points, params1, params2, extents, tol, abortable, append,
                                     extentsFlag);
}

bool intersectLineSpline(const OdGeRay2d& c1, SISLCurve* c2, ExtendPoint e1, ExtendPoint e2, int* count,
                         OdGePoint2dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                         OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag)
{
  return linearLeaf<Spline::Scope2d>(c1, c2, e1, e2, count, points, params1, params2, extents, tol, abortable, append,
                                     extentsFlag);
}

// Any e1 other than kExtendNone closes the arc, whichever end it names.
bool intersectArcSpline(const OdGeCircArc2d& c1, SISLCurve* c2, ExtendPoint e1, ExtendPoint e2, int* count,
                        OdGePoint2dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                        OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag)
{
  return arcLeaf<Spline::Scope2d>(c1, c2, e1, e2, count, points, params1, params2, extents, tol, abortable, append,
                                  extentsFlag);
}

bool intersectLineSpline(const OdGeLineSeg3d& c1, SISLCurve* c2, ExtendPoint e1, ExtendPoint e2, int* count,
                         OdGePoint3dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                         OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag)
{
  return linearLeaf<Spline::Scope3d>(c1, c2, e1, e2, count, points, params1, params2, extents, tol, abortable, append,
                                     extentsFlag);
}

bool intersectLineSpline(const OdGeLine3d& c1, SISLCurve* c2, ExtendPoint e1, ExtendPoint e2, int* count,
                         OdGePoint3dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                         OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag)
{
  return linearLeaf<Spline::Scope3d>(c1, c2, e1, e2, count, points, params1, params2, extents, tol, abortable, append,
                                     extentsFlag);
}

bool intersectLineSpline(const OdGeRay3d& c1, SISLCurve* c2, ExtendPoint e1, ExtendPoint e2, int* count,
                         OdGePoint3dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                         OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag)
{
  return linearLeaf<Spline::Scope3d>(c1, c2, e1, e2, count, points, params1, params2, extents, tol, abortable, append,
                                     extentsFlag);
}

bool intersectArcSpline(const OdGeCircArc3d& c1, SISLCurve* c2, ExtendPoint e1, ExtendPoint e2, int* count,
                        OdGePoint3dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                        OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag)
{
  return arcLeaf<Spline::Scope3d>(c1, c2, e1, e2, count, points, params1, params2, extents, tol, abortable, append,
                                  extentsFlag);
}

// Defines the entry that takes the spline first by calling the one that takes it second.
// Extensions and parameter arrays must swap along with the operands: params1 belongs to the spline
// here and so becomes the leaf's params2. Points, count and extents belong to both operands and
// pass unchanged.
#define WY_SPLINE_FIRST(Name, Leaf, Class, Dim)                                                                    \
  bool Name(SISLCurve* c1, const Class& c2, ExtendPoint e1, ExtendPoint e2, int* count,                           \
            OdGePoint##Dim##dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,                    \
            OdGeWcsExtents##Dim##d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag)   \
  {                                                                                                                \
    return Leaf(c2, c1, e2, e1, count, points, params2, params1, extents, tol, abortable, append, extentsFlag);   \
  }
WY_SPLINE_FIRST(intersectSplineLine, intersectLineSpline, OdGeLineSeg2d, 2)
WY_SPLINE_FIRST(intersectSplineLine, intersectLineSpline, OdGeLine2d, 2)
WY_SPLINE_FIRST(intersectSplineLine, intersectLineSpline, OdGeRay2d, 2)
WY_SPLINE_FIRST(intersectSplineArc, intersectArcSpline, OdGeCircArc2d, 2)
WY_SPLINE_FIRST(intersectSplineLine, intersectLineSpline, OdGeLineSeg3d, 3)
WY_SPLINE_FIRST(intersectSplineLine, intersectLineSpline, OdGeLine3d, 3)
WY_SPLINE_FIRST(intersectSplineLine, intersectLineSpline, OdGeRay3d, 3)
WY_SPLINE_FIRST(intersectSplineArc, intersectArcSpline, OdGeCircArc3d, 3)
#undef WY_SPLINE_FIRST

bool _intersectLineSplineExtend(const OdGeLineSeg2d& c1, SISLCurve* c2, ExtendPoint e1, ExtendPoint e2, int* count,
                                OdGePoint2dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                                OdGeWcsExtents2d* extents, const OdGeTol& tol, bool, bool, bool)
{
  // The ray is itself the extension, so it goes in with kExtendNone, while e1 still applies to the
  // segment. Append is true whatever the caller passed, because the points of both end rays add up
  // on top of what the outputs already hold.
  return analyticExtend(c2, e2, params2, [&](const OdGeRay2d& ray) {
    return intersectLineLine(c1, ray, e1, kExtendNone, count, points, params1, params2, extents, tol, false, true);
  });
}

// Looks only at the spline's end rays; points on the spline itself are the business of
// intersectArcSpline.
bool _intersectArcSplineExtend(const OdGeCircArc2d& c1, SISLCurve* c2, ExtendPoint e1, ExtendPoint e2, int* count,
                               OdGePoint2dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                               OdGeWcsExtents2d* extents, const OdGeTol& tol, bool, bool, bool)
{
  return analyticExtend(c2, e2, params2, [&](const OdGeRay2d& ray) {
    return intersectArcLine(c1, ray, e1, kExtendNone, count, points, params1, params2, extents, tol, false, true,
                            false);
  });
}

// The elliptical arc goes to intersectArcLine as it is, so no spline form is needed for it.
bool _intersectArcSplineExtend(const OdGeEllipArc2d& c1, SISLCurve* c2, ExtendPoint e1, ExtendPoint e2, int* count,
                               OdGePoint2dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                               OdGeWcsExtents2d* extents, const OdGeTol& tol, bool, bool, bool)
{
  return analyticExtend(c2, e2, params2, [&](const OdGeRay2d& ray) {
    return intersectArcLine(c1, ray, e1, kExtendNone, count, points, params1, params2, extents, tol, false, true,
                            false);
  });
}
} // namespace WyIntersect
