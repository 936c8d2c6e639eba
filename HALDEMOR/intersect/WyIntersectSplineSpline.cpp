#include <cmath>
#include <sisl.h>
#include <vector>

#include "core/WySislAutoPtr.h"
#include "curves/sisl/WyCurvesDerivs.h"
#include "curves/geometry/WyCurvesExtents.h"
#include "curves/sisl/WyCurvesSisl.h"
#include "curves/sisl/WyCurvesSislEnds.h"
#include "curves/sisl/WyCurvesSislEval.h"
#include "documents/utils/WyCalculationAbort.h"
#include "ge/sisl/SislAbort.h"
#include "intersect/WyIntersectCurves.h"
#include "intersect/WyIntersectSpline.h"
#include "intersect/WyIntersectSplinePiecesPrivate.h"
#include "intersect/WyIntersectSplinePrivate.h"

// The spline core. The spline library of this machine cannot be stopped
// inside its curve-curve intersection, so an abortable pass asks the abort
// hook between the pieces of its search.

namespace WyIntersect
{
namespace
{
template <int Dim>
struct Space;
template <>
struct Space<2>
{
  typedef OdGePoint2d Point;
  typedef OdGeRay2d Ray;
  typedef OdGePoint2dArray Points;
  typedef OdGeWcsExtents2d Extents;
  typedef OdGeExtents2d Box;
  static Point point(const double* v) { return Point(v[0], v[1]); }
};
template <>
struct Space<3>
{
  typedef OdGePoint3d Point;
  typedef OdGeRay3d Ray;
  typedef OdGePoint3dArray Points;
  typedef OdGeWcsExtents3d Extents;
  typedef OdGeExtents3d Box;
  static Point point(const double* v) { return Point(v[0], v[1], v[2]); }
};

template <int Dim>
bool hasDimension(const SISLCurve* c)
{
  return c && c->idim == Dim;
}

// The outputs of a pass, as the call gives them.
template <int Dim>
struct Outputs
{
  typename Space<Dim>::Points* points;
  OdGeDoubleArray* params1;
  OdGeDoubleArray* params2;
  typename Space<Dim>::Extents* extents;
};

template <class Array>
void reserveMore(Array* pArray, unsigned more)
{
  if (pArray)
    pArray->reserve(pArray->size() + more);
}

template <int Dim>
void reserveMore(const Outputs<Dim>& out, unsigned more)
{
  reserveMore(out.points, more);
  reserveMore(out.params1, more);
  if (out.params2 != out.params1)
    reserveMore(out.params2, more);
}

template <int Dim>
bool addBox(SISLCurve* c, typename Space<Dim>::Extents& extents)
{
  typename Space<Dim>::Box box;
  if (!WyCurvesHelper::GetSislObjectExtents(c, box))
    return false;
  extents.addExt(box);
  return true;
}

template <int Dim>
bool evaluate(SISLCurve* c, double param, int& hint, typename Space<Dim>::Point& point)
{
  double v[Dim];
  int status = 0;
  s1221(c, 0, param, &hint, v, &status);
  if (status != 0)
    return false;
  point = Space<Dim>::point(v);
  return true;
}

// The calling thread's abort hook, set to the user's abort poll for the
// time of one search and cleared also when the search throws.
class AbortHook
{
public:
  explicit AbortHook(bool abortable) : m_set(abortable)
  {
    if (m_set)
      initRegenAbort(&Wy::IsCalculationAbortEventWrapper);
  }
  ~AbortHook()
  {
    if (m_set)
      initRegenAbort(nullptr);
  }
  AbortHook(const AbortHook&) = delete;
  AbortHook& operator=(const AbortHook&) = delete;

private:
  const bool m_set;
};

// Two distinct curves. Only evaluated points are counted: a point
// counted but not stored would put the count out of step with the arrays.
// A failed or abandoned search adds nothing and answers -1, else the pass
// answers how many points it added.
template <int Dim>
int distinctPass(SISLCurve* c1, SISLCurve* c2, int& n, const Outputs<Dim>& out, const OdGeTol& tol,
                 bool abortable)
{
  std::vector<Spline::Meeting> meetings;
  {
    const AbortHook hook(abortable);
    // The point tolerance is the spline library's one distance tolerance.
    if (Spline::FindMeetings(c1, c2, tol, abortable, meetings) != Spline::SearchEnd::kDone)
      return -1;
  }
  if (meetings.empty())
    return 0;
  reserveMore(out, static_cast<unsigned>(meetings.size()));
  int hint = 0, added = 0;
  for (const Spline::Meeting& m : meetings)
  {
    typename Space<Dim>::Point point;
    if (!evaluate<Dim>(c1, m.param1, hint, point))
      continue;
    if (out.points)
      out.points->append(point);
    if (out.params1)
      out.params1->append(m.param1);
    if (out.params2)
      out.params2->append(m.param2);
    if (out.extents)
      out.extents->addPoint(point);
    ++added;
  }
  n += added;
  return added;
}

// The search of one curve for its self-intersections: pieces halved down
// to one sixty-fourth of the range, each pair of siblings intersected once,
// the junctions where neighbouring pieces merely meet dropped.
template <int Dim>
class LocalSelfIntersector
{
public:
  typedef typename Space<Dim>::Point Point;
  typedef typename Space<Dim>::Points Points;

  LocalSelfIntersector(SISLCurve* curve, int& n, const Outputs<Dim>& out) : m_curve(curve), m_n(n), m_out(out) {}

  int run(const OdGeTol& tol)
  {
    const bool closed = WyCurvesHelper::IsSislCurveClosed(m_curve);
    double t0 = 0.0, t1 = 0.0;
    if (!WyCurvesHelper::GetSplineParamsRange(m_curve, t0, t1) || t0 == t1)
      return -1;
    const double mid = t0 + (t1 - t0) * 0.5;
    CWySislCurveAutoPtr h1, h2;
    if (closed)
    {
      if (!WyCurvesHelper::CreateSplineSegment(m_curve, t0, mid, h1.slot(), false) ||
          !WyCurvesHelper::CreateSplineSegment(m_curve, mid, t1, h2.slot(), false))
        return -1;
    }
    else if (!split(m_curve, mid, h1, h2))
      return -1;
    if (!h1.get() || !h2.get() || siblings(h1.get(), h2.get(), tol, closed) < 0)
      return -1;
    return _FindIntersectPoints(1, h1.get(), h2.get(), tol);
  }

  // Keeps the points of a nested pass that are true crossings.
  int _FilterPoints(SISLCurve* a, SISLCurve* b, const Points& points, const OdGeDoubleArray& paramsA,
                    const OdGeDoubleArray& paramsB, const OdGeTol& tol, bool closed)
  {
    double a0 = 0.0, a1 = 0.0, b0 = 0.0, b1 = 0.0;
    if (!WyCurvesHelper::GetSplineParamsRange(a, a0, a1) || !WyCurvesHelper::GetSplineParamsRange(b, b0, b1))
      return -1;
    Point junction, closure;
    int hint = 0;
    if (!evaluate<Dim>(b, b0, hint, junction) || (closed && !evaluate<Dim>(b, b1, hint, closure)))
      return -1;
    for (unsigned i = 0; i < points.size(); ++i)
    {
      const Point& x = points[i];
      if (meetsAt(x, junction, a, a0, a1, a1, b, b0, b1, b0, tol))
        continue;
      if (closed && meetsAt(x, closure, a, a0, a1, a0, b, b0, b1, b1, tol))
        continue;
      keep(x, m_out.params1 ? paramsA[i] : 0.0, m_out.params2 ? paramsB[i] : 0.0);
    }
    return 0;
  }

  int _FindIntersectPoints(int depth, SISLCurve* a, SISLCurve* b, const OdGeTol& tol)
  {
    if (kMaxDepth <= depth)
      return 1;
    CWySislCurveAutoPtr a1, a2, b1, b2;
    if (halve(a, a1, a2, tol) < 0 || halve(b, b1, b2, tol) < 0)
      return -1;
    if (descend(depth, a1.get(), a2.get(), tol) < 0)
      return -1;
    return descend(depth, b1.get(), b2.get(), tol) < 0 ? -1 : 0;
  }

private:
  static constexpr int kMaxDepth = 6;
  static constexpr int kJunctionSplits = 3;

  static bool split(SISLCurve* c, double at, CWySislCurveAutoPtr& h1, CWySislCurveAutoPtr& h2)
  {
    int status = 0;
    s1710(c, at, &h1.slot(), &h2.slot(), &status);
    return status == 0 && h1.get() && h2.get();
  }

  // A piece with an empty range, or one the library cannot split, has no
  // halves; below the depth limit descending into them fails.
  int halve(SISLCurve* c, CWySislCurveAutoPtr& h1, CWySislCurveAutoPtr& h2, const OdGeTol& tol)
  {
    double t0 = 0.0, t1 = 0.0;
    if (!WyCurvesHelper::GetSplineParamsRange(c, t0, t1))
      return -1;
    if (t0 == t1 || !split(c, t0 + (t1 - t0) * 0.5, h1, h2))
      return 0;
    return siblings(h1.get(), h2.get(), tol, false);
  }

  int descend(int depth, SISLCurve* h1, SISLCurve* h2, const OdGeTol& tol)
  {
    if (!h1 || !h2)
      return -1;
    return _FindIntersectPoints(depth + 1, h1, h2, tol);
  }

  // Nested passes on two sibling pieces into local arrays, then the filter.
  // The library reports only the junction of two pieces that share an end
  // and misses their other crossings, so the piece after the junction is
  // halved a few times and its far half met on its own.
  int siblings(SISLCurve* h1, SISLCurve* h2, const OdGeTol& tol, bool closed, int level = 0)
  {
    CWySislCurveAutoPtr near, far;
    double t0 = 0.0, t1 = 0.0;
    if (level == kJunctionSplits || !WyCurvesHelper::GetSplineParamsRange(h2, t0, t1) || t0 == t1 ||
        !split(h2, t0 + (t1 - t0) * 0.5, near, far))
      return filteredPass(h1, h2, tol, closed);
    if (filteredPass(h1, far.get(), tol, closed) < 0)
      return -1;
    return siblings(h1, near.get(), tol, false, level + 1);
  }

  // A pass that fails fails the search, as a failure of the filter does.
  int filteredPass(SISLCurve* h1, SISLCurve* h2, const OdGeTol& tol, bool closed)
  {
    Points points;
    OdGeDoubleArray paramsA, paramsB;
    Outputs<Dim> local{&points, m_out.params1 ? &paramsA : nullptr, m_out.params2 ? &paramsB : nullptr, nullptr};
    int found = 0;
    if (const int added = distinctPass<Dim>(h1, h2, found, local, tol, false); added <= 0)
      return added;
    return _FilterPoints(h1, h2, points, paramsA, paramsB, tol, closed);
  }

  // Whether x is the place where the end of a (at aEnd) meets the end of b
  // (at bEnd), and not a crossing.
  static bool meetsAt(const Point& x, const Point& at, SISLCurve* a, double a0, double a1, double aEnd, SISLCurve* b,
                      double b0, double b1, double bEnd, const OdGeTol& tol)
  {
    if (!x.isEqualTo(at, tol))
      return false;
    bool onA = false, onB = false;
    if (!searchEnd(x, a, a0, a1, aEnd, tol, onA) || !searchEnd(x, b, b0, b1, bEnd, tol, onB))
      return true;
    return onA && onB;
  }

  // False when the library fails, which drops the point. The library's
  // parameter of an end may miss the knot by a few units in the last place,
  // so an end is taken within a parameter tolerance.
  static bool searchEnd(const Point& x, SISLCurve* c, double t0, double t1, double end, const OdGeTol& tol,
                        bool& onEnd)
  {
    if (t0 == t1)
      return onEnd = true;
    double xyz[Dim];
    for (int k = 0; k < Dim; ++k)
      xyz[k] = x[k];
    int found = 0, status = 0;
    CWySislParamsAutoPtr params;
    CWySislIntcurveAutoPtr curves;
    s1871(c, xyz, Dim, tol.equalPoint(), &found, &params.slot(), &curves.countSlot(), &curves.arraySlot(), &status);
    if (status != 0)
      return false;
    const double paramTol = 1e-10 * std::max(1.0, std::fabs(t1 - t0));
    onEnd = false;
    for (int i = 0; i < found; ++i)
      onEnd = onEnd || std::fabs(params.get()[i] - end) <= paramTol;
    return true;
  }

  void keep(const Point& x, double pA, double pB)
  {
    ++m_n;
    if (m_out.points)
      m_out.points->append(x);
    if (m_out.params1)
      m_out.params1->append(pA);
    if (m_out.params2 && m_out.params2 != m_out.params1)
      m_out.params2->append(pB);
  }

  SISLCurve* m_curve;
  int& m_n;
  Outputs<Dim> m_out;
};

template <int Dim>
bool basePass(SISLCurve* c1, SISLCurve* c2, int* count, const Outputs<Dim>& out, const OdGeTol& tol, bool abortable,
              bool append)
{
  RunningCount running(count, append);
  int& n = running.n;
  if (!hasDimension<Dim>(c1) || !hasDimension<Dim>(c2))
    return false;
  clearUnlessAppending(append, out.points, out.params1, out.params2, out.extents);
  if (c1 != c2)
  {
    if (out.extents)
    {
      addBox<Dim>(c1, *out.extents);
      addBox<Dim>(c2, *out.extents);
    }
    return distinctPass<Dim>(c1, c2, n, out, tol, abortable) > 0;
  }
  // Points of the self path do not grow the extents. The path is true
  // exactly when it added a point, whether or not the caller's
  // arrays held points before or were given at all.
  if (out.extents && !addBox<Dim>(c1, *out.extents))
    return false;
  Outputs<Dim> self{out.points, out.params1, out.params2, nullptr};
  reserveMore(self, 36);
  const int entry = n;
  LocalSelfIntersector<Dim>(c1, n, self).run(tol);
  return n > entry;
}

// What one extended end met: at most one point, kept in local arrays so
// that the caller's arrays, whose lengths need not agree, are indexed by
// nothing but their own appends.
template <int Dim>
struct EndMeeting
{
  typename Space<Dim>::Point point;
  double paramOther = 0.0;
  bool found = false;
};

template <int Dim>
bool endPoint(SISLCurve* c, ExtendPoint end, typename Space<Dim>::Point& point)
{
  return end == kExtendStart ? WyCurvesHelper::GetStartPoint(c, point) : WyCurvesHelper::GetEndPoint(c, point);
}

template <int Dim>
bool endRay(SISLCurve* c, ExtendPoint end, typename Space<Dim>::Ray& ray)
{
  WyCurvesHelper::GetRayAsSplineExtend(c, ray, end == kExtendStart);
  return !ray.direction().isZeroLength();
}

// One end of the extended curve against the other curve: the first
// crossing of the end's ray with the other curve beyond the end.
template <int Dim>
bool extendFirst(SISLCurve* extended, SISLCurve* other, ExtendPoint end, bool wantOther,
                 typename Space<Dim>::Extents* extents, const OdGeTol& tol, bool abortable, bool extentsFlag,
                 EndMeeting<Dim>& meeting)
{
  typename Space<Dim>::Point e, closest;
  double t = 0.0;
  if (!endPoint<Dim>(extended, end, e) || !WyCurvesHelper::GetClosestPointTo(other, e, t, tol, false, &closest) ||
      closest.isEqualTo(e, tol))
    return false;
  typename Space<Dim>::Ray ray;
  if (!endRay<Dim>(extended, end, ray))
    return false;
  typename Space<Dim>::Points points;
  OdGeDoubleArray paramsOther;
  int n = 0;
  if (!intersectLineSpline(ray, other, end, kExtendNone, &n, &points, nullptr, wantOther ? &paramsOther : nullptr,
                           extents, tol, abortable, true, extentsFlag))
    return false;
  double bestT = 0.0;
  for (unsigned i = 0; i < points.size(); ++i)
  {
    double at = 0.0;
    if (!ray.isOn(points[i], at, tol) || at <= 0.0 || (meeting.found && at >= bestT))
      continue;
    bestT = at;
    meeting.found = true;
    meeting.point = points[i];
    meeting.paramOther = wantOther ? paramsOther[i] : 0.0;
  }
  return meeting.found;
}

template <int Dim>
void append(const Outputs<Dim>& out, int* count, const typename Space<Dim>::Point& point, double param1,
            double param2)
{
  if (count)
    ++*count;
  if (out.points)
    out.points->append(point);
  if (out.params1)
    out.params1->append(param1);
  if (out.params2)
    out.params2->append(param2);
  if (out.extents)
    out.extents->addPoint(point);
}

bool isExtended(const SISLCurve* c, ExtendPoint e)
{
  return e != kExtendNone && c && c->ik >= 3;
}

// Both operands extended at one end each: of the meetings of each ray with
// the other curve and of the two rays, the one nearest both ends.
template <int Dim>
bool bothEnds(SISLCurve* c1, SISLCurve* c2, ExtendPoint end1, ExtendPoint end2, int* count, const Outputs<Dim>& out,
              const OdGeTol& tol, bool abortable, bool extentsFlag)
{
  typedef typename Space<Dim>::Point Point;
  EndMeeting<Dim> r1, r2;
  extendFirst<Dim>(c1, c2, end1, out.params2 != nullptr, out.extents, tol, abortable, extentsFlag, r1);
  extendFirst<Dim>(c2, c1, end2, out.params1 != nullptr, out.extents, tol, abortable, extentsFlag, r2);
  typename Space<Dim>::Ray ray1, ray2;
  // Both rays are made, whether or not the first one fails.
  const bool ray1Made = endRay<Dim>(c1, end1, ray1);
  const bool ray2Made = endRay<Dim>(c2, end2, ray2);
  const bool rays = ray1Made && ray2Made;
  typename Space<Dim>::Points crossing;
  int n3 = 0;
  if (rays)
    intersectLineLine(ray1, ray2, kExtendNone, kExtendNone, &n3, &crossing, nullptr, nullptr, out.extents, tol, false,
                      true);
  struct Candidate
  {
    Point point;
    double param1, param2;
  };
  Candidate candidates[4];
  int k = 0;
  if (r1.found)
    candidates[k++] = {r1.point, kExtensionMarker, r1.paramOther};
  if (r2.found)
    candidates[k++] = {r2.point, r2.paramOther, kExtensionMarker};
  for (unsigned i = 0; i < crossing.size() && k < 4; ++i)
    candidates[k++] = {crossing[i], kExtensionMarker, kExtensionMarker};
  if (k == 0)
    return false;
  const Point e1 = ray1.evalPoint(0.0), e2 = ray2.evalPoint(0.0);
  int best = 0;
  for (int i = 1; i < k; ++i)
    if (candidates[i].point.distanceTo(e1) + candidates[i].point.distanceTo(e2) <
        candidates[best].point.distanceTo(e1) + candidates[best].point.distanceTo(e2))
      best = i;
  append<Dim>(out, count, candidates[best].point, candidates[best].param1, candidates[best].param2);
  return true;
}

template <int Dim>
bool extendPass(SISLCurve* c1, SISLCurve* c2, ExtendPoint e1, ExtendPoint e2, int* count, const Outputs<Dim>& out,
                const OdGeTol& tol, bool abortable, bool extentsFlag)
{
  const bool x1 = isExtended(c1, e1), x2 = isExtended(c2, e2);
  ExtendPoint ends1[2], ends2[2];
  const int n1 = x1 ? Spline::endsOf(e1, ends1) : 0, n2 = x2 ? Spline::endsOf(e2, ends2) : 0;
  bool added = false;
  if (n1 > 0 && n2 > 0)
  {
    // Every end that a mask names takes part, also with mask 3 on
    // both operands; each pair of ends adds at most one point.
    for (int i = 0; i < n1; ++i)
      for (int j = 0; j < n2; ++j)
        added = bothEnds<Dim>(c1, c2, ends1[i], ends2[j], count, out, tol, abortable, extentsFlag) || added;
    return added;
  }
  for (int i = 0; i < n1; ++i)
  {
    EndMeeting<Dim> m;
    if (extendFirst<Dim>(c1, c2, ends1[i], out.params2 != nullptr, out.extents, tol, abortable, extentsFlag, m))
      append<Dim>(out, count, m.point, kExtensionMarker, m.paramOther), added = true;
  }
  for (int j = 0; j < n2; ++j)
  {
    EndMeeting<Dim> m;
    if (extendFirst<Dim>(c2, c1, ends2[j], out.params1 != nullptr, out.extents, tol, abortable, extentsFlag, m))
      append<Dim>(out, count, m.point, m.paramOther, kExtensionMarker), added = true;
  }
  return added;
}

// The extension pass adds to what the base pass left, through the same
// count; both always run.
template <class Points, class Extents>
bool bothPasses(SISLCurve* c1, SISLCurve* c2, ExtendPoint e1, ExtendPoint e2, int* count, Points* points,
                OdGeDoubleArray* params1, OdGeDoubleArray* params2, Extents* extents, const OdGeTol& tol,
                bool abortable, bool append, bool extentsFlag)
{
  const bool base = _intersectSplineSpline(c1, c2, e1, e2, count, points, params1, params2, extents, tol, abortable,
                                           append, extentsFlag);
  const bool more = _intersectSplineSplineExtend(c1, c2, e1, e2, count, points, params1, params2, extents, tol,
                                                 abortable, extentsFlag);
  return base || more;
}
} // namespace

bool _intersectSplineSpline(SISLCurve* c1, SISLCurve* c2, ExtendPoint, ExtendPoint, int* count,
                            OdGePoint2dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                            OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable, bool append, bool)
{
  return basePass<2>(c1, c2, count, {points, params1, params2, extents}, tol, abortable, append);
}

bool _intersectSplineSpline(SISLCurve* c1, SISLCurve* c2, ExtendPoint, ExtendPoint, int* count,
                            OdGePoint3dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                            OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable, bool append, bool)
{
  return basePass<3>(c1, c2, count, {points, params1, params2, extents}, tol, abortable, append);
}

bool _intersectSplineSplineExtend(SISLCurve* c1, SISLCurve* c2, ExtendPoint e1, ExtendPoint e2, int* count,
                                  OdGePoint2dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                                  OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable, bool extentsFlag)
{
  return extendPass<2>(c1, c2, e1, e2, count, {points, params1, params2, extents}, tol, abortable, extentsFlag);
}

bool _intersectSplineSplineExtend(SISLCurve* c1, SISLCurve* c2, ExtendPoint e1, ExtendPoint e2, int* count,
                                  OdGePoint3dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                                  OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable, bool extentsFlag)
{
  return extendPass<3>(c1, c2, e1, e2, count, {points, params1, params2, extents}, tol, abortable, extentsFlag);
}

bool intersectSplineSpline(SISLCurve* c1, SISLCurve* c2, ExtendPoint e1, ExtendPoint e2, int* count,
                           OdGePoint2dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                           OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable, bool append,
                           bool extentsFlag)
{
  return bothPasses(c1, c2, e1, e2, count, points, params1, params2, extents, tol, abortable, append, extentsFlag);
}

bool intersectSplineSpline(SISLCurve* c1, SISLCurve* c2, ExtendPoint e1, ExtendPoint e2, int* count,
                           OdGePoint3dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                           OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable, bool append,
                           bool extentsFlag)
{
  return bothPasses(c1, c2, e1, e2, count, points, params1, params2, extents, tol, abortable, append, extentsFlag);
}
} // namespace WyIntersect
