/*
 * Intersects two curves of a drawing by turning each into a working form and calling the engine
 * function for that pair of forms. The smart-pointer curve form of intersectCurveCurve classifies
 * both operands and switches on their ordered kinds to a function stamped out from the kind table.
 * That function packs its arguments into Args and calls pair, which converts both operands and
 * lets overload resolution on leaf choose the engine call. Two splines have their own pair
 * overload, and a spline-library curve held by the caller enters through againstSisl. The working
 * forms are locals, alive until the engine call returns.
 */
#include "intersect/WyIntersectDbCurvesPrivate.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

#include "core/WySislAutoPtr.h"
#include "curves/classify/WyCurvesClassify.h"
#include "curves/classify/WyCurvesConvert.h"
#include "curves/sisl/WyCurvesDerivs.h"
#include "curves/explode/WyCurvesExplodeQuery.h"
#include "curves/geometry/WyCurvesExtents.h"
#include "curves/geometry/WyCurvesNormalize.h"
#include "curves/sisl/WyCurvesSisl.h"
#include "ext/GeExtExtents.h"
#include "ge/GeEllipArc3d.h"
#include "intersect/WyIntersectArgsPrivate.h"
#include "intersect/WyIntersectCurveCurve.h"
#include "intersect/WyIntersectDbSplinePrivate.h"
#include "intersect/WyIntersectEllipse.h"
#include "intersect/WyIntersectPolyline.h"
#include "intersect/WyIntersectSplinePrivate.h"

// Compares two splines by their stored data, not by shape: the same curve with other knots or an
// added control point counts as different. sameSpline uses the answer to decide whether a pair of
// splines is really one spline met twice.
bool WyCurvesHelper::SplineNurbsData1::IsEqual(const SplineNurbsData1& other, const OdGeTol& tol) const
{
  // The sizes are compared before the contents because the loops below index both splines with one
  // counter; without this check they could run past the end of the other's arrays.
  if (m_degree != other.m_degree || m_rational != other.m_rational || m_closed != other.m_closed ||
      m_periodic != other.m_periodic || m_controlPoints.size() != other.m_controlPoints.size() ||
      m_knots.size() != other.m_knots.size() || m_weights.size() != other.m_weights.size())
    return false;
  // Control points are compared under a tolerance combined from both splines' own control-point
  // tolerances and the caller's.
  const OdGeTol pointTol =
      GetEffectiveTolerance(GetEffectiveTolerance(OdGeTol(m_controlPointTol, m_controlPointTol),
                                                  OdGeTol(other.m_controlPointTol, other.m_controlPointTol)),
                            tol);
  for (unsigned int i = 0; i < m_controlPoints.size(); ++i)
    if (!m_controlPoints[i].isEqualTo(other.m_controlPoints[i], pointTol))
      return false;
  // The loosest of the three tolerances decides. With 1e-6 from the caller and knot tolerances of
  // 1e-9 and 1e-4, the limit is 1e-4, so knots 0.5 and 0.50005 still agree.
  const double knotTol = std::max({tol.equalVector(), m_knotTol, other.m_knotTol});
  for (unsigned int i = 0; i < m_knots.size(); ++i)
    if (std::fabs(m_knots[i] - other.m_knots[i]) > knotTol)
      return false;
  // Weights carry no tolerance of their own, so the caller's vector tolerance is used alone. Two
  // splines without weights skip this loop.
  for (unsigned int i = 0; i < m_weights.size(); ++i)
    if (std::fabs(m_weights[i] - other.m_weights[i]) > tol.equalVector())
      return false;
  return true;
}

namespace WyIntersect
{
namespace
{
// The parameter of a point that lies on a spline's extension ray only.
constexpr double kOnExtension = std::numeric_limits<double>::max();

typedef PairArgs3d Args;

// A polyline as the engine meets it: its cached records.
struct Segments
{
  // Borrowed from the polyline's cache and not freed here, so it may be used only while the
  // polyline and its cached records stay as they are.
  const Segments3d* pSegments = nullptr;
  bool closed = false;
  // Kept for its address alone: the leaf for two polylines compares it to tell whether both
  // operands are the same object.
  const OdDbObject* pObject = nullptr;
};

// A spline's NURBS copy and the spline-library curve that borrows its arrays.
struct Spline
{
  // Declared before curve on purpose. Members are destroyed in reverse order, so the library curve
  // goes first and never outlives the arrays it borrows.
  WyCurvesHelper::SplineNurbsData1 data;
  CWySislCurveAutoPtr curve;

  // Call this after data is filled, and leave data alone afterwards, since the curve points into
  // its arrays. It answers false when the library call fails or yields no curve.
  bool build()
  {
    // The view holds the address of data together with the tag that tells the callee which
    // structure it points to, so the curve is built over the member and not over a temporary.
    const WyCurvesHelper::SplineNurbsData view{WyCurvesHelper::SplineNurbsData::kData1, &data};
    return WyCurvesHelper::CreateSislObjectFromDbObject(view, curve.slot(), false, 0) && curve.get();
  }
};

// The convert overloads give the templates below one name for all ten kinds. A null operand
// answers false, and the tolerance matters to the polylines alone, where it goes to the explode
// query.
bool convert(const OdDbLine* p, const OdGeTol&, OdGeLineSeg3d& out)
{
  return p && WyCurvesHelper::ConvertToGeObject(p, out);
}
bool convert(const OdDbXline* p, const OdGeTol&, OdGeLine3d& out)
{
  return p && WyCurvesHelper::ConvertToGeObject(p, out);
}
bool convert(const OdDbRay* p, const OdGeTol&, OdGeRay3d& out)
{
  return p && WyCurvesHelper::ConvertToGeObject(p, out);
}
bool convert(const OdDbArc* p, const OdGeTol&, OdGeCircArc3d& out)
{
  return p && WyCurvesHelper::ConvertToGeObject(p, out);
}
bool convert(const OdDbCircle* p, const OdGeTol&, OdGeCircArc3d& out)
{
  return p && WyCurvesHelper::ConvertToGeObject(p, out);
}
bool convert(const OdDbEllipse* p, const OdGeTol&, OdGeEllipArc3d& out)
{
  if (!p)
    return false;
  // Ellipses take the general curve conversion, which yields a shared curve of a type known only
  // at run time.
  const OdSharedPtr<OdGeCurve3d> pCurve = WyCurvesHelper::ConvertToGeObject(static_cast<const OdDbCurve*>(p));
  // static_cast checks nothing at run time, so the type has to be tested before the downcast
  // below.
  if (!pCurve.get() || pCurve->type() != OdGe::kEllipArc3d)
    return false;
  // Copied by value because pCurve gives up its hold on the curve when this function returns.
  out = static_cast<const OdGeEllipArc3d&>(*pCurve);
  return true;
}
// One body for the three polyline classes, whose isClosed and explode query are called alike. A
// polyline without segments counts as a failed conversion, so the leaves reached from here are not
// given an empty record array.
template <class Polyline>
bool convertPolyline(const Polyline* p, const OdGeTol& tol, Segments& out)
{
  if (!p || !WyCurvesHelper::QueryExplodePolylineToGeCurves(p, nullptr, &out.pSegments, tol) || !out.pSegments ||
      out.pSegments->isEmpty())
    return false;
  out.closed = p->isClosed();
  out.pObject = p;
  return true;
}
bool convert(const OdDbPolyline* p, const OdGeTol& tol, Segments& out)
{
  return convertPolyline(p, tol, out);
}
bool convert(const OdDb2dPolyline* p, const OdGeTol& tol, Segments& out)
{
  return convertPolyline(p, tol, out);
}
bool convert(const OdDb3dPolyline* p, const OdGeTol& tol, Segments& out)
{
  return convertPolyline(p, tol, out);
}
bool convert(const OdDbSpline* p, const OdGeTol&, Spline& out)
{
  if (!p)
    return false;
  // The data must be in its final place before build runs, because the curve borrows the arrays of
  // out.data itself.
  out.data = WyCurvesHelper::GetSplineNurbsData(*p);
  return out.build();
}

// Maps a database class to the type its operand is converted into. The primary template has no
// body, so using pair or againstSisl with a class that lacks a specialization fails to compile.
// Kinds with the same working type, such as arc and circle, share their leaves.
template <class T>
struct Rep;
template <>
struct Rep<OdDbLine>
{
  typedef OdGeLineSeg3d Type;
};
template <>
struct Rep<OdDbXline>
{
  typedef OdGeLine3d Type;
};
template <>
struct Rep<OdDbRay>
{
  typedef OdGeRay3d Type;
};
template <>
struct Rep<OdDbArc>
{
  typedef OdGeCircArc3d Type;
};
template <>
struct Rep<OdDbCircle>
{
  typedef OdGeCircArc3d Type;
};
template <>
struct Rep<OdDbEllipse>
{
  typedef OdGeEllipArc3d Type;
};
template <>
struct Rep<OdDbPolyline>
{
  typedef Segments Type;
};
template <>
struct Rep<OdDb2dPolyline>
{
  typedef Segments Type;
};
template <>
struct Rep<OdDb3dPolyline>
{
  typedef Segments Type;
};
template <>
struct Rep<OdDbSpline>
{
  typedef Spline Type;
};

// True for working types derived from OdGeCurve3d, false for Segments and Spline. The leaf and
// sislLeaf templates use it in enable_if, so that a polyline or spline operand does not match the
// overloads for plain geometry.
template <class T>
constexpr bool isGeometry()
{
  return std::is_base_of<OdGeCurve3d, T>::value;
}

// Two geometry curves: the geometric dispatch.
template <class A, class B, std::enable_if_t<isGeometry<A>() && isGeometry<B>(), int> = 0>
bool leaf(const A& a, const B& b, const Args& x)
{
  // Both operands are passed as the base class so that the overload for two general curves is
  // chosen, whatever A and B are.
  return intersectCurveCurve(static_cast<const OdGeCurve3d&>(a), static_cast<const OdGeCurve3d&>(b), x.e1, x.e2,
                             x.count, x.points, x.params1, x.params2, x.extents, x.tol, x.abortable, x.append,
                             x.extentsFlag);
}

template <class A, std::enable_if_t<isGeometry<A>(), int> = 0>
bool leaf(const A& a, const Segments& b, const Args& x)
{
  // The closed flag travels beside the records because the segment array is passed on without the
  // polyline it came from.
  return intersectCurveSegments(a, *b.pSegments, x.e1, x.e2, x.count, x.points, x.params1, x.params2, x.extents,
                                x.tol, x.abortable, x.append, x.extentsFlag, b.closed);
}

template <class B, std::enable_if_t<isGeometry<B>(), int> = 0>
bool leaf(const Segments& a, const B& b, const Args& x)
{
  return intersectSegmentsCurve(*a.pSegments, b, x.e1, x.e2, x.count, x.points, x.params1, x.params2, x.extents,
                                x.tol, x.abortable, x.append, x.extentsFlag, a.closed);
}

bool leaf(const Segments& a, const Segments& b, const Args& x)
{
  // The address comparison tells the engine that a polyline is being met with itself. Such a pair
  // gets this far because pair returns early only for identical geometry curves.
  return intersectSegmentsSegments(*a.pSegments, *b.pSegments, x.e1, x.e2, x.count, x.points, x.params1, x.params2,
                                   x.extents, x.tol, x.abortable, x.append, x.extentsFlag, a.pObject == b.pObject,
                                   a.closed, b.closed);
}

bool leaf(const Segments& a, const Spline& b, const Args& x)
{
  return intersectSegmentsSpline(*a.pSegments, b.curve.get(), x.e1, x.e2, x.count, x.points, x.params1, x.params2,
                                 x.extents, x.tol, x.abortable, x.append, x.extentsFlag, a.closed);
}

// Straight curves and arcs, each by its own class.
template <class A>
bool splineLeaf(const A& a, SISLCurve* s, const Args& x)
{
  // The choice is made at compile time, so only the branch that suits A is instantiated. What is
  // not linear here is a circular or elliptical arc.
  if constexpr (std::is_base_of<OdGeLinearEnt3d, A>::value)
    return intersectLineSpline(a, s, x.e1, x.e2, x.count, x.points, x.params1, x.params2, x.extents, x.tol,
                               x.abortable, x.append, x.extentsFlag);
  else
    return intersectArcSpline(a, s, x.e1, x.e2, x.count, x.points, x.params1, x.params2, x.extents, x.tol,
                              x.abortable, x.append, x.extentsFlag);
}

// The spline leaf cuts an unbounded straight operand to the box of the
// control points, so the crossings with the spline's end rays beyond that
// box are looked for here. They lie on no part of the spline: their spline
// parameter is the marker, set over the entries these rays added.
template <class Unbounded>
bool withEndRays(const Unbounded& a, SISLCurve* s, const Args& x)
{
  // This pass runs first because it follows the caller's append setting. The ray passes below
  // append unconditionally, so their points land behind the ones found here.
  const bool found = splineLeaf(a, s, x);
  // Masks outside the range from kExtendStart to kExtendBoth ask for no end ray, and the base
  // result stands as it is.
  if (x.e2 < kExtendStart || x.e2 > kExtendBoth)
    return found;
  // Marks where the rays' entries begin. If params2 holds 2 values after the base pass and the
  // rays add 3, entries 2 to 4 receive the marker and the first two keep their true spline
  // parameters.
  const unsigned int k0 = x.params2 ? x.params2->size() : 0;
  bool onRays = false;
  for (const bool atStart : {true, false})
  {
    OdGeRay3d ray;
    // The mask bit is tested first, so a ray is computed only for an end that is to be extended.
    // An end for which no ray can be had is skipped, and the other end is still tried.
    if ((x.e2 & (atStart ? kExtendStart : kExtendEnd)) == 0 || !WyCurvesHelper::GetRayAsSplineExtend(s, ray, atStart))
      continue;
    // The ray already is the extension, hence kExtendNone for it, while the unbounded operand
    // keeps its own mask. The result is gathered with |=, which does not short-circuit, so a hit
    // at the start does not suppress the search at the end.
    onRays |= intersectLineLine(a, ray, x.e1, kExtendNone, x.count, x.points, x.params1, x.params2, x.extents,
                                x.tol, false, true);
  }
  if (x.params2)
    std::fill(x.params2->begin() + k0, x.params2->end(), kOnExtension);
  return found || onRays;
}

template <class A, std::enable_if_t<isGeometry<A>(), int> = 0>
bool leaf(const A& a, const Spline& b, const Args& x)
{
  return splineLeaf(a, b.curve.get(), x);
}
// As an ordinary function it wins over the template above on an equal match, which is how xlines
// reach the end-ray step while segments and arcs go straight to splineLeaf. The overload for rays
// works the same way.
bool leaf(const OdGeLine3d& a, const Spline& b, const Args& x)
{
  return withEndRays(a, b.curve.get(), x);
}
bool leaf(const OdGeRay3d& a, const Spline& b, const Args& x)
{
  return withEndRays(a, b.curve.get(), x);
}

// The spline first: the pair the other way round.
template <class B>
bool leaf(const Spline& a, const B& b, const Args& x)
{
  // The exchanged arguments keep each mask and parameter array with its own operand, so
  // withEndRays still finds the spline's parameters in params2. Two splines do not come here, as
  // they have a pair overload of their own.
  return leaf(b, a, x.swapped());
}

// True for lines, xlines, rays, arcs, circles and ellipses. Polylines and splines are left out
// because they can cross themselves, so meeting one with itself is a real question.
template <class T>
constexpr bool hasIdentityShortcut()
{
  return isGeometry<typename Rep<T>::Type>();
}

template <class T1, class T2>
bool pair(const OdSmartPtr<T1>& c1, const OdSmartPtr<T2>& c2, const Args& x)
{
  // The same object on both sides answers false before any output is touched: the arrays are not
  // cleared and the count is not written, even without append.
  if constexpr (std::is_same<T1, T2>::value && hasIdentityShortcut<T1>())
    if (c1.get() == c2.get())
      return false;
  typename Rep<T1>::Type r1;
  typename Rep<T2>::Type r2;
  // Both conversions finish before the leaf runs, because it is the leaf that starts the outputs.
  // If the first fails, the second is not attempted.
  if (!convert(c1.get(), x.tol, r1) || !convert(c2.get(), x.tol, r2))
    return false;
  return leaf(r1, r2, x);
}

// Two spline-library curves: the base pass, then the one over their end
// rays; both always run.
bool splinePair(SISLCurve* s1, SISLCurve* s2, const Args& x)
{
  // The results are kept in two variables because joining the calls directly with || would skip
  // the second pass whenever the first found something.
  const bool base = _intersectSplineSpline(s1, s2, x.e1, x.e2, x.count, x.points, x.params1, x.params2, x.extents,
                                           x.tol, x.abortable, x.append, x.extentsFlag);
  // This pass takes no append argument, so it has to follow the base pass, which does the clearing
  // when append is false.
  const bool more = _intersectSplineSplineExtend(s1, s2, x.e1, x.e2, x.count, x.points, x.params1, x.params2,
                                                 x.extents, x.tol, x.abortable, x.extentsFlag);
  return base || more;
}

// A converted drawing curve against a spline-library curve of the caller's.
template <class A, std::enable_if_t<isGeometry<A>(), int> = 0>
bool sislLeaf(const A& a, SISLCurve* s, const Args& x)
{
  return splineLeaf(a, s, x);
}
bool sislLeaf(const Segments& a, SISLCurve* s, const Args& x)
{
  return intersectSegmentsSpline(*a.pSegments, s, x.e1, x.e2, x.count, x.points, x.params1, x.params2, x.extents,
                                 x.tol, x.abortable, x.append, x.extentsFlag, a.closed);
}
bool sislLeaf(const Spline& a, SISLCurve* s, const Args& x)
{
  return splinePair(a.curve.get(), s, x);
}

// The drawing curve comes first here. The intersectSpline functions, where it is the second
// operand, therefore pass Args with masks and parameter arrays already exchanged.
template <class T>
bool againstSisl(const OdSmartPtr<T>& c, SISLCurve* s, const Args& x)
{
  typename Rep<T>::Type r;
  if (!s || !convert(c.get(), x.tol, r))
    return false;
  return sislLeaf(r, s, x);
}

// Whether the splines' NURBS data agree within the tolerance their size
// allows: equal splines are searched for their self-intersections.
bool sameSpline(const OdDbSpline& s1, const OdDbSpline& s2, const Spline& r1, Spline& r2, const OdGeTol& tol)
{
  OdGeExtents3d box1, box2;
  s1.getGeomExtents(box1);
  s2.getGeomExtents(box2);
  // The base tolerance of 1e-6 is normalized once for each spline's box, so that the comparison
  // takes the size and position of both into account.
  const OdGeTol base(1e-6, 1e-6);
  const OdGeTol t = WyCurvesHelper::GetEffectiveTolerance(
      tol, WyCurvesHelper::GetEffectiveTolerance(geNormalizeGeometricTolerance(base, box1),
                                                 geNormalizeGeometricTolerance(base, box2)));
  // Besides being compared, this data stays in r2 for the caller, which builds the second curve
  // from it when the splines differ. r1.data must have been filled before the call.
  r2.data = WyCurvesHelper::GetSplineNurbsData(s2);
  return r1.data.IsEqual(r2.data, t);
}

bool pair(const OdSmartPtr<OdDbSpline>& c1, const OdSmartPtr<OdDbSpline>& c2, const Args& x)
{
  if (!c1.get() || !c2.get())
    return false;
  Spline r1, r2;
  r1.data = WyCurvesHelper::GetSplineNurbsData(*c1);
  // The address test comes first and spares the comparison for one and the same object. r2.data
  // then stays unfilled, which does no harm because r2 is not built when equal is true.
  const bool equal = c1.get() == c2.get() || sameSpline(*c1, *c2, r1, r2, x.tol);
  if (!r1.build() || (!equal && !r2.build()))
    return false;
  // For equal splines the same library curve is passed twice, even when the operands are two
  // separate objects with matching data.
  return splinePair(r1.curve.get(), equal ? r1.curve.get() : r2.curve.get(), x);
}

template <class C>
constexpr int kindOf();
// Each table row becomes a constexpr specialization, so the kinds can serve as case labels. The
// row for OdDbCircle, for instance, gives kindOf<OdDbCircle>() the value kDbObjectTypeCircle.
#define WY_DB_KIND_OF(G, K, C, S, ...)                                                                         \
  template <>                                                                                                  \
  constexpr int kindOf<C>()                                                                                    \
  {                                                                                                            \
    return WyCurvesHelper::kDbObjectType##K;                                                                   \
  }
WY_DB_KINDS_FIRST(WY_DB_KIND_OF, )
#undef WY_DB_KIND_OF

constexpr int pairKey(int k1, int k2)
{
  // Unique for ordered pairs while k2 stays within 0 to 15: kinds 2 and 3 give 35, and 3 and 2
  // give 50. Should two table pairs ever share a key, the switch would not compile, because its
  // case labels would repeat.
  return k1 * 16 + k2;
}

bool isDispatched(int kind)
{
  // Relies on the enumeration keeping the ten kinds between Line and Spline, so a kind moved
  // outside that range would be treated as one without an intersection.
  return kind >= WyCurvesHelper::kDbObjectTypeLine && kind <= WyCurvesHelper::kDbObjectTypeSpline;
}

WyCurvesHelper::DbObjectType classify(const OdDbObject* pObject)
{
  return WyCurvesHelper::GetDbObjectType(pObject, WyCurvesHelper::kDbObjectTypeGroupCurves, nullptr, false);
}

// A pair the engine does not intersect still answers like a leaf that found
// nothing: the count written back, the outputs started afresh, and the
// operands' boxes in the extents.
bool extentsOnly(const OdDbEntity* c1, const OdDbEntity* c2, const Args& x)
{
  // Nothing is counted here, so this start value is also what gets written back: a count of 7
  // stays 7 with append and becomes 0 without it.
  int n = x.count && x.append ? *x.count : 0;
  // The destructor stores the count, which covers both return statements below without repeating
  // the assignment.
  struct WriteBack
  {
    int* p;
    int& n;
    ~WriteBack()
    {
      if (p)
        *p = n;
    }
  } writeBack{x.count, n};
  if (!x.append)
  {
    if (x.points)
      x.points->clear();
    if (x.params1)
      x.params1->clear();
    if (x.params2)
      x.params2->clear();
    if (x.extents)
      *x.extents = OdGeWcsExtents3d();
  }
  if (!x.extents)
    return false;
  // A null operand, or one whose box cannot be had or is not valid, is passed over and the other
  // one still contributes. The answer remains false because growing the extents is not an
  // intersection.
  for (const OdDbEntity* pEntity : {c1, c2})
  {
    OdGeExtents3d box;
    if (pEntity && WyCurvesHelper::GetDbObjectExtents(pEntity, box, x.extentsFlag, true) && box.isValidExtents())
      x.extents->addExt(box);
  }
  return false;
}
} // namespace

// Yields one function for each of the 100 ordered pairs. Names carry the groups alone, so kinds of
// one group become overloads told apart by their smart-pointer types. Two simple kinds, such as
// OdDbLine with OdDbCircle, get no extentsFlag parameter and pass true to pair.
#define WY_DB_DEFINE_PAIR(G1, C1, S1, G2, C2, S2)                                                              \
  bool WY_DB_PAIR_NAME(G1, G2)(OdSmartPtr<C1> c1, OdSmartPtr<C2> c2, ExtendPoint e1, ExtendPoint e2, int* count, \
                               OdGePoint3dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,  \
                               OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable,                 \
                               bool append WY_DB_FLAG_PARAM(S1, S2))                                           \
  {                                                                                                            \
    return pair(c1, c2,                                                                                        \
                Args{e1, e2, count, points, params1, params2, extents, tol, abortable, append,                \
                     WY_DB_FLAG_VALUE(S1, S2)});                                                               \
  }
WY_DB_PAIRS(WY_DB_DEFINE_PAIR)
#undef WY_DB_DEFINE_PAIR

#define WY_SISL_DEFINE(G, K, C, S, ...)                                                                        \
  bool intersect##G##Spline(OdSmartPtr<C> c1, SISLCurve* c2, ExtendPoint e1, ExtendPoint e2, int* count,      \
                            OdGePoint3dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,     \
                            OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable, bool append,       \
                            bool extentsFlag)                                                                 \
  {                                                                                                            \
    return againstSisl(c1, c2,                                                                                 \
                       Args{e1, e2, count, points, params1, params2, extents, tol, abortable, append,         \
                            extentsFlag});                                                                     \
  }                                                                                                            \
  bool intersectSpline##G(SISLCurve* c1, OdSmartPtr<C> c2, ExtendPoint e1, ExtendPoint e2, int* count,        \
                          OdGePoint3dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,       \
                          OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable, bool append,         \
                          bool extentsFlag)                                                                   \
  {                                                                                                            \
    return againstSisl(c2, c1,                                                                                 \
                       Args{e2, e1, count, points, params2, params1, extents, tol, abortable, append,         \
                            extentsFlag});                                                                     \
  }
WY_DB_KINDS_FIRST(WY_SISL_DEFINE, )
#undef WY_SISL_DEFINE

bool intersectCurveCurve(OdSmartPtr<OdDbCurve> c1, OdSmartPtr<OdDbCurve> c2, ExtendPoint e1, ExtendPoint e2,
                         int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                         OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag)
{
  const int k1 = classify(c1.get());
  const int k2 = classify(c2.get());
  // One unsupported operand is enough to end the search, but the boxes of both operands still go
  // into the extents.
  if (!isDispatched(k1) || !isDispatched(k2))
    return extentsOnly(c1.get(), c2.get(),
                       Args{e1, e2, count, points, params1, params2, extents, tol, abortable, append, extentsFlag});
  switch (pairKey(k1, k2))
  {
// The switch has settled both classes, so each pointer is wrapped again as its own class to select
// the matching overload. The flag argument vanishes where the pair function does not take one.
#define WY_DB_DISPATCH_PAIR(G1, C1, S1, G2, C2, S2)                                                            \
  case pairKey(kindOf<C1>(), kindOf<C2>()):                                                                    \
    return WY_DB_PAIR_NAME(G1, G2)(OdSmartPtr<C1>(c1.get()), OdSmartPtr<C2>(c2.get()), e1, e2, count, points,   \
                                   params1, params2, extents, tol, abortable,                                  \
                                   append WY_DB_FLAG_ARG(S1, S2));
    WY_DB_PAIRS(WY_DB_DISPATCH_PAIR)
#undef WY_DB_DISPATCH_PAIR
  default:
    // Reached by a kind inside the accepted range that has no table row. Unlike extentsOnly, it
    // leaves the outputs as they were.
    return false;
  }
}

bool intersectCurveCurve(const OdDbCurve* c1, const OdDbCurve* c2, ExtendPoint e1, ExtendPoint e2, int* count,
                         OdGePoint3dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                         OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag)
{
  // The explicit smart-pointer types select the overload above, which does the work, and not this
  // one again.
  return intersectCurveCurve(OdSmartPtr<OdDbCurve>(c1), OdSmartPtr<OdDbCurve>(c2), e1, e2, count, points, params1,
                             params2, extents, tol, abortable, append, extentsFlag);
}

bool intersectCurveCurve(OdSmartPtr<OdDbEntity> c1, OdSmartPtr<OdDbEntity> c2, ExtendPoint e1, ExtendPoint e2,
                         int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                         OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag)
{
  // Tested before the operands are wrapped as OdDbCurve, so an entity that classify does not
  // recognize as a curve is not treated as one. Curves outside the ten kinds pass this test and
  // are turned away by the next overload.
  if (classify(c1.get()) == WyCurvesHelper::kDbObjectTypeNone ||
      classify(c2.get()) == WyCurvesHelper::kDbObjectTypeNone)
    return extentsOnly(c1.get(), c2.get(),
                       Args{e1, e2, count, points, params1, params2, extents, tol, abortable, append, extentsFlag});
  return intersectCurveCurve(OdSmartPtr<OdDbCurve>(c1.get()), OdSmartPtr<OdDbCurve>(c2.get()), e1, e2, count,
                             points, params1, params2, extents, tol, abortable, append, extentsFlag);
}

bool intersectCurveCurve(const OdDbEntity* c1, const OdDbEntity* c2, ExtendPoint e1, ExtendPoint e2, int* count,
                         OdGePoint3dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                         OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag)
{
  return intersectCurveCurve(OdSmartPtr<OdDbEntity>(c1), OdSmartPtr<OdDbEntity>(c2), e1, e2, count, points, params1,
                             params2, extents, tol, abortable, append, extentsFlag);
}
} // namespace WyIntersect
