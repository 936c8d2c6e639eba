// Clipping spline-library curves by planes. It lives with the engine because
// it finds the crossings through it; the clips of database splines
// (curves/clip/WyCurvesClip.h) are made from it.
#include <sisl.h>

#include <algorithm>
#include <utility>

#include "core/WySislAutoPtr.h"
#include "intersect/WyCurvesClipSisl.h"
#include "curves/geometry/WyCurvesExtents.h"
#include "ext/GeEditExtension.h"
#include "ext/GeExtExtents.h"
#include "ext/SislExtension.h"
#include "intersect/WyIntersectPlanes.h"

namespace WyCurvesHelper
{
namespace
{
// The general template has no body, so PlaneClip compiles only for the two dimensions specialised
// below, 2 and 3.
template <int D>
struct ClipSpace;

template <>
struct ClipSpace<2>
{
  typedef OdGePoint2d Point;
  typedef OdGeVector2d Vector;
  typedef OdGePlane2d Plane;
  typedef OdGeExtents2d Extents;
  typedef OdGePoint2dArray Points;
  static Point ToPoint(const double* v) { return Point(v[0], v[1]); }
  static Vector ToVector(const double* v) { return Vector(v[0], v[1]); }
};

template <>
struct ClipSpace<3>
{
  typedef OdGePoint3d Point;
  typedef OdGeVector3d Vector;
  typedef OdGePlane3d Plane;
  typedef OdGeExtents3d Extents;
  typedef OdGePoint3dArray Points;
  static Point ToPoint(const double* v) { return Point(v[0], v[1], v[2]); }
  static Vector ToVector(const double* v) { return Vector(v[0], v[1], v[2]); }
};

// Sorts the crossings by parameter alone.
struct _ClipParamIndexPairLessFtor
{
  bool operator()(const std::pair<double, int>& a, const std::pair<double, int>& b) const
  {
    return a.first < b.first;
  }
};

// Each pair holds a curve parameter and the position of that crossing in m_points, m_params and
// m_planeIndex, so sorting the pairs leaves those arrays in the order they were filled.
typedef OdArray<std::pair<double, int>, OdObjectsAllocator<std::pair<double, int>>> OrderPairs;

// Does one clip of one curve. Run finds the crossings, and Walk then goes along them by parameter,
// switching between inside and outside and cutting out the inside spans. The crossing arrays only
// grow, so an object serves a single Run.
template <int D>
class PlaneClip
{
  typedef ClipSpace<D> Space;
  typedef typename Space::Point Point;
  typedef typename Space::Plane Plane;
  typedef OdArray<Plane, OdObjectsAllocator<Plane>> Planes;

public:
  PlaneClip(SISLCurve* pCurve, const Planes& planes, CWySislCurveAutoPtrArray& pieces, bool append)
      : m_pCurve(pCurve), m_planes(planes), m_pieces(pieces), m_append(append),
        m_keep(append ? pieces.size() : 0)
  {
  }

  // Returns kClipInside without adding a piece when nothing crosses and the curve lies inside; a
  // caller must then take the whole curve as the result. When crossings exist, kClipInside means
  // at least one piece was added.
  int Run()
  {
    typename Space::Extents box;
    if (m_pCurve == nullptr || m_pCurve->idim != D || !GetSislObjectExtents(m_pCurve, box))
      return Fail();
    // The tolerance is fitted to the size of the curve and must be set before FindCrossings,
    // Inside and IsDegenerate use it.
    m_T = geNormalizeGeometricTolerance(OdGeContext::gTol, box);
    m_t = m_T.equalPoint();
    FindCrossings();
    int stat = 0;
    double a = 0.0, b = 0.0;
    s1363(m_pCurve, &a, &b, &stat);
    Point S, F;
    if (stat != 0 || !Evaluate(a, S, nullptr) || !Evaluate(b, F, nullptr))
      return Fail();
    if (m_order.isEmpty())
    {
      if (!m_append)
        m_pieces.clear();
      if (m_planes.isEmpty())
        return kClipInside;
      // With no crossings the start point answers for the whole curve. A start exactly on a plane
      // gives 0 and counts as inside.
      for (const Plane& plane : m_planes)
        if (Side(S, plane) < 0.0)
          return kClipOutside;
      return kClipInside;
    }
    return Walk(a, b, S, F);
  }

private:
  // Drops whatever this run added: in append mode the caller's earlier pieces stay, otherwise the
  // array ends up empty.
  int Fail()
  {
    m_pieces.resize(m_keep);
    return kClipFailed;
  }

  // Positive on the side the normal points to, which is the side kept. For a plane through (10,
  // 10) with normal (-1, 0), the point (7, 3) gives 3 and (12, 3) gives -2.
  double Side(const Point& X, const Plane& plane) const { return (X - plane.m_origin).dotProduct(plane.m_normal); }

  // Within the margin of every plane but the one skipped (-1: none).
  bool Inside(const Point& X, int skipped) const
  {
    for (unsigned int i = 0; i < m_planes.size(); ++i)
      if (int(i) != skipped && Side(X, m_planes[i]) + m_t < 0.0)
        return false;
    return true;
  }

  bool Evaluate(double param, Point& point, typename Space::Vector* pDerivative) const
  {
    // Room for the position followed by the first derivative, D numbers each; asking s1221 for a
    // higher derivative would overrun it.
    double values[2 * D];
    int leftKnot = 0, stat = 0;
    s1221(m_pCurve, pDerivative ? 1 : 0, param, &leftKnot, values, &stat);
    if (stat != 0)
      return false;
    point = Space::ToPoint(values);
    if (pDerivative)
      *pDerivative = Space::ToVector(values + D);
    return true;
  }

  void FindCrossings()
  {
    m_planeIndex.reserve(8);
    m_order.reserve(8);
    OdArray<int> counts;
    counts.resize(m_planes.size(), 0);
    for (unsigned int i = 0; i < m_planes.size(); ++i)
    {
      if (!WyIntersect::intersectSplinePlane(m_pCurve, m_planes[i], WyIntersect::ExtendPoint(0), &counts[i],
                                             &m_points, &m_params, m_T, false, true))
        continue;
      for (int k = 0; k < counts[i]; ++k)
      {
        // The parameter is a placeholder until Walk fills it in. The second number counts
        // crossings over all planes, so it relies on m_points and m_params growing from one plane
        // to the next.
        m_order.append(std::make_pair(0.0, int(m_planeIndex.size())));
        m_planeIndex.append(int(i));
      }
    }
  }

  // The curve from s to p as a new piece; a cut that fails adds nothing.
  bool Keep(double s, double p)
  {
    SISLCurve* pPiece = nullptr;
    int stat = 0;
    // SISL has separate routines for picking a part of an open curve and of a closed one.
    if (m_pCurve->cuopen == SISL_CRV_OPEN)
      s1712(m_pCurve, s, p, &pPiece, &stat);
    else
      s1713(m_pCurve, s, p, &pPiece, &stat);
    CWySislCurveAutoPtr owner(pPiece);
    if (stat != 0 || pPiece == nullptr)
      return false;
    m_pieces.append(pPiece);
    // The piece now belongs to m_pieces, so the guard must let go of it or it would be freed
    // twice.
    owner.clear();
    return true;
  }

  // A span whose ends coincide and whose parameter length is negligible is
  // no piece.
  bool IsDegenerate(const Point& from, const Point& to, double s, double p) const
  {
    // Both tests are needed: a loop that returns to its starting point has coincident ends but a
    // real parameter length, and must be kept.
    return from.isEqualTo(to, m_T) && std::abs(p - s) <= m_u;
  }

  int Walk(double a, double b, const Point& S, const Point& F)
  {
    // The parameter tolerance is scaled to the length of the curve's own parameter range.
    m_u = sislNormalizeTolerance(gParamTol.equalPoint(), std::abs(b - a), 1.0);
    for (std::pair<double, int>& pair : m_order)
      pair.first = m_params[pair.second];
    // Crossings were gathered plane by plane, not along the curve. A line running right to left
    // through a box meets the left plane last, though that plane was listed first.
    std::sort(m_order.begin(), m_order.end(), _ClipParamIndexPairLessFtor());
    if (!m_append)
      m_pieces.clear();
    // Each piece between crossings uses two of them, and the curve's ends can add one more:
    // starting inside, leaving and coming back gives two crossings and two pieces.
    m_pieces.reserve(m_pieces.size() + int(m_order.size()) / 2 + 1);
    enum class State
    {
      kUndecided,
      kInside,
      kOutside
    };
    auto decided = [](bool inside) { return inside ? State::kInside : State::kOutside; };
    Point Q = S;
    double c = a;
    State state = State::kUndecided;
    int kept = 0;
    // Take the box 0..10 and a line from (-5, 5) to (15, 5) over parameters 0..1. At 0.25 it
    // enters the left plane and the state becomes inside; at 0.75 the derivative runs against the
    // right plane's normal, so 0.25..0.75 is cut out and the state becomes outside.
    for (const std::pair<double, int>& pair : m_order)
    {
      const Point& X = m_points[pair.second];
      const double p = pair.first;
      const int i = m_planeIndex[pair.second];
      const double s = c;
      c = p;
      Point onCurve;
      typename Space::Vector D1;
      if (!Evaluate(p, onCurve, &D1))
      {
        state = State::kUndecided;
        Q = X;
        continue;
      }
      // Plane i is skipped because X lies on it; only the other planes can tell whether the span
      // is inside there.
      if (state == State::kUndecided)
        state = decided(Inside(X, i));
      const double across = m_planes[i].m_normal.dotProduct(D1);
      if (across < 0.0 && state == State::kInside && !IsDegenerate(Q, X, s, p) && Keep(s, p))
        ++kept;
      // Past a crossing the curve is inside only where it enters the plane
      // there: one that leaves through a face is outside until it comes
      // back. A touch along the plane changes no side.
      if (across != 0.0)
        state = decided(across > 0.0 && Inside(X, i));
      Q = X;
    }
    if (state == State::kUndecided)
      state = decided(Inside(Q, -1));
    // The last span has no crossing at its end, so the curve's end point is tested against every
    // plane as well.
    if (state == State::kInside && Inside(F, -1) && !IsDegenerate(Q, F, c, b) && Keep(c, b))
      ++kept;
    return kept > 0 ? kClipInside : kClipNothingKept;
  }

  SISLCurve* m_pCurve;
  // Held by reference, like m_pieces, so both arrays must outlive the object.
  const Planes& m_planes;
  CWySislCurveAutoPtrArray& m_pieces;
  bool m_append;
  int m_keep;
  OdGeTol m_T;
  double m_t = 0.0;
  double m_u = 0.0;
  typename Space::Points m_points;
  OdGeDoubleArray m_params;
  OdArray<int> m_planeIndex;
  OrderPairs m_order;
};

template <int D, class Extents>
int clipByExtents(SISLCurve* pCurve, const Extents& extents, CWySislCurveAutoPtrArray& pieces, bool append)
{
  if (pCurve == nullptr || pCurve->idim != D)
  {
    pieces.resize(append ? pieces.size() : 0);
    return kClipFailed;
  }
  OdArray<typename ClipSpace<D>::Plane, OdObjectsAllocator<typename ClipSpace<D>::Plane>> planes;
  ExplodeObjectToWyPlanes(extents, planes);
  return ClipSislObject(pCurve, planes, pieces, append);
}
} // namespace

int ClipSislObject(SISLCurve* pCurve, const WyPlane3dArray& planes, CWySislCurveAutoPtrArray& pieces, bool append)
{
  return PlaneClip<3>(pCurve, planes, pieces, append).Run();
}

int ClipSislObject(SISLCurve* pCurve, const WyPlane2dArray& planes, CWySislCurveAutoPtrArray& pieces, bool append)
{
  return PlaneClip<2>(pCurve, planes, pieces, append).Run();
}

int ClipSislObject(SISLCurve* pCurve, const OdGeExtents2d& extents, CWySislCurveAutoPtrArray& pieces, bool append)
{
  return clipByExtents<2>(pCurve, extents, pieces, append);
}

int ClipSislObject(SISLCurve* pCurve, const OdGeExtents3d& extents, CWySislCurveAutoPtrArray& pieces, bool append)
{
  return clipByExtents<3>(pCurve, extents, pieces, append);
}

// All normals point into the box, as Side expects. Each corner lies on two of the edges and serves
// as origin for both: with corners (0, 0) and (10, 5), planes[0] keeps x >= 0 and planes[3] keeps
// y <= 5.
bool ExplodeObjectToWyPlanes(const OdGeExtents2d& extents, WyPlane2dArray& planes)
{
  const OdGePoint2d& lo = extents.minPoint();
  const OdGePoint2d& hi = extents.maxPoint();
  planes.resize(4);
  planes[0] = OdGePlane2d{lo, OdGeVector2d(1, 0)};
  planes[1] = OdGePlane2d{lo, OdGeVector2d(0, 1)};
  planes[2] = OdGePlane2d{hi, OdGeVector2d(-1, 0)};
  planes[3] = OdGePlane2d{hi, OdGeVector2d(0, -1)};
  return true;
}

// As in 2D, the normals point inwards; the first three planes pass through the minimum corner and
// the last three through the maximum.
bool ExplodeObjectToWyPlanes(const OdGeExtents3d& extents, WyPlane3dArray& planes)
{
  const OdGePoint3d& lo = extents.minPoint();
  const OdGePoint3d& hi = extents.maxPoint();
  planes.resize(6);
  planes[0] = OdGePlane3d{lo, OdGeVector3d(1, 0, 0)};
  planes[1] = OdGePlane3d{lo, OdGeVector3d(0, 1, 0)};
  planes[2] = OdGePlane3d{lo, OdGeVector3d(0, 0, 1)};
  planes[3] = OdGePlane3d{hi, OdGeVector3d(-1, 0, 0)};
  planes[4] = OdGePlane3d{hi, OdGeVector3d(0, -1, 0)};
  planes[5] = OdGePlane3d{hi, OdGeVector3d(0, 0, -1)};
  return true;
}
} // namespace WyCurvesHelper
