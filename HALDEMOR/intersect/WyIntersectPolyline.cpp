#include "intersect/WyIntersectPolyline.h"

#include <algorithm>

#include "documents/WyCalculationAbort.h"
#include "intersect/WyIntersectCurveCurve.h"
#include "intersect/WyIntersectSpline.h"

namespace WyIntersect
{
namespace
{
template <class Segment>
struct Dim;
template <>
struct Dim<Segment2d>
{
  typedef OdGePoint2d Point;
  typedef OdGePoint2dArray Points;
  typedef OdGeWcsExtents2d Extents;
};
template <>
struct Dim<Segment3d>
{
  typedef OdGePoint3d Point;
  typedef OdGePoint3dArray Points;
  typedef OdGeWcsExtents3d Extents;
};

// The record's own geometry handed to f; false for a record of another kind.
template <class Segment, class F>
bool asGeometry(const Segment& s, F&& f)
{
  if (s.m_kind == WyCurvesHelper::kSegmentLine)
    return f(s.m_line);
  if (s.m_kind == WyCurvesHelper::kSegmentArc)
    return f(s.m_arc);
  return false;
}

// The leaf of two record geometries; straight pairs take no extents flag.
template <class Line, class Points, class Extents>
bool recordLeaf(const Line& a, const Line& b, ExtendPoint e1, ExtendPoint e2, int* count, Points* points,
                OdGeDoubleArray* params1, OdGeDoubleArray* params2, Extents* extents, const OdGeTol& tol,
                bool append, bool)
{
  return intersectLineLine(a, b, e1, e2, count, points, params1, params2, extents, tol, false, append);
}

#define WY_RECORD_LEAF(First, Second, Leaf)                                                                    \
  template <class Points, class Extents>                                                                       \
  bool recordLeaf(const First& a, const Second& b, ExtendPoint e1, ExtendPoint e2, int* count, Points* points, \
                  OdGeDoubleArray* params1, OdGeDoubleArray* params2, Extents* extents, const OdGeTol& tol,    \
                  bool append, bool extentsFlag)                                                               \
  {                                                                                                            \
    return Leaf(a, b, e1, e2, count, points, params1, params2, extents, tol, false, append, extentsFlag);      \
  }
WY_RECORD_LEAF(OdGeLineSeg2d, OdGeCircArc2d, intersectLineArc)
WY_RECORD_LEAF(OdGeCircArc2d, OdGeLineSeg2d, intersectArcLine)
WY_RECORD_LEAF(OdGeCircArc2d, OdGeCircArc2d, intersectArcArc)
WY_RECORD_LEAF(OdGeLineSeg3d, OdGeCircArc3d, intersectLineArc)
WY_RECORD_LEAF(OdGeCircArc3d, OdGeLineSeg3d, intersectArcLine)
WY_RECORD_LEAF(OdGeCircArc3d, OdGeCircArc3d, intersectArcArc)
#undef WY_RECORD_LEAF

// The pair call contract over a whole array function: the running count,
// written back on every way out, and the outputs started afresh.
template <class Segment>
class Gather
{
public:
  typedef typename Dim<Segment>::Point Point;
  typedef typename Dim<Segment>::Points Points;
  typedef typename Dim<Segment>::Extents Extents;

  Gather(int* pCount, Points* pPoints, OdGeDoubleArray* pParams1, OdGeDoubleArray* pParams2, Extents* pExtents,
         bool append)
    : m_pCount(pCount), m_pPoints(pPoints), m_pParams1(pParams1), m_pParams2(pParams2), m_n(pCount && append ? *pCount : 0), m_start(m_n)
  {
    if (append)
      return;
    if (pPoints)
      pPoints->clear();
    if (pParams1)
      pParams1->clear();
    if (pParams2)
      pParams2->clear();
    if (pExtents)
      *pExtents = Extents();
  }
  ~Gather()
  {
    if (m_pCount)
      *m_pCount = m_n;
  }
  Gather(const Gather&) = delete;
  Gather& operator=(const Gather&) = delete;

  // Room for about the points expected, in outputs and scratch arrays alike.
  void reserve(unsigned int n)
  {
    reserveBoth(m_pPoints, m_points, n);
    reserveBoth(m_pParams1, m_params1, n);
    reserveBoth(m_pParams2, m_params2, n);
  }

  // One pair function into the scratch arrays, which go to the outputs as
  // one block when it answers true. Points that coincide with pDrop (the
  // vertex two neighbouring records share) are left out; to see them the
  // scratch points are kept even when the caller asked for none.
  template <class F>
  void run(F&& pair, Extents* pExtents, const Point* pDrop, const OdGeTol& tol)
  {
    Points* pPoints = (m_pPoints || pDrop) ? &m_points : nullptr;
    int found = 0;
    if (!pair(&found, pPoints, m_pParams1 ? &m_params1 : nullptr, m_pParams2 ? &m_params2 : nullptr, pExtents))
      return;
    if (pDrop)
      drop(*pDrop, tol);
    m_n += pDrop ? static_cast<int>(m_points.size()) : found;
    flush(m_pPoints, m_points);
    flush(m_pParams1, m_params1);
    flush(m_pParams2, m_params2);
  }

  bool grew() const { return m_n > m_start; }

private:
  void drop(const Point& vertex, const OdGeTol& tol)
  {
    for (unsigned int i = m_points.size(); i-- > 0;)
    {
      if (!m_points[i].isEqualTo(vertex, tol))
        continue;
      m_points.removeAt(i);
      if (m_pParams1)
        m_params1.removeAt(i);
      if (m_pParams2)
        m_params2.removeAt(i);
    }
  }

  template <class Array>
  static void reserveBoth(Array* pOut, Array& scratch, unsigned int n)
  {
    if (!pOut)
      return;
    pOut->reserve(pOut->size() + n);
    scratch.reserve(n);
  }

  template <class Array>
  static void flush(Array* pOut, Array& scratch)
  {
    if (pOut)
      pOut->append(scratch);
    scratch.clear();
  }

  int* m_pCount;
  Points* m_pPoints;
  OdGeDoubleArray* m_pParams1;
  OdGeDoubleArray* m_pParams2;
  Points m_points;
  OdGeDoubleArray m_params1;
  OdGeDoubleArray m_params2;
  int m_n;
  int m_start;
};

// The masks of an array's records: its first one's, its last one's, and
// that of a one-record array.
struct EndMasks
{
  EndMasks(ExtendPoint e, bool closed)
    : start(closed ? kExtendNone : extendByMask(e, kExtendStart)),
      end(closed ? kExtendNone : extendByMask(e, kExtendEnd))
  {
  }
  ExtendPoint of(unsigned int i, unsigned int n) const
  {
    if (n == 1)
      return static_cast<ExtendPoint>(start | end);
    if (i == 0)
      return start;
    return i + 1 == n ? end : kExtendNone;
  }
  ExtendPoint start;
  ExtendPoint end;
};

// The first record, the last one, then those between.
unsigned int visitedRecord(unsigned int k, unsigned int n)
{
  if (k == 0)
    return 0;
  return k == 1 ? n - 1 : k - 1;
}

template <class Segment, class Other, class Single>
bool segmentsAgainst(const OdArray<Segment>& c1, const Other& c2, ExtendPoint e1, ExtendPoint e2, int* count,
                     typename Dim<Segment>::Points* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                     typename Dim<Segment>::Extents* extents, const OdGeTol& tol, bool abortable, bool append,
                     bool extentsFlag, bool closed, Single&& single)
{
  Gather<Segment> gather(count, points, params1, params2, extents, append);
  const unsigned int n = c1.size();
  if (n == 0)
    return false;
  gather.reserve((n + 1) / 2);
  const EndMasks masks(e1, closed);
  for (unsigned int k = 0; k < n; ++k)
  {
    const unsigned int i = visitedRecord(k, n);
    gather.run(
        [&](int* pCount, auto* pPoints, OdGeDoubleArray* p1, OdGeDoubleArray* p2, auto* pExtents) {
          return single(c1[i], c2, masks.of(i, n), e2, pCount, pPoints, p1, p2, pExtents, tol, abortable, true,
                        extentsFlag);
        },
        extents, nullptr, tol);
  }
  return gather.grew();
}

// The vertex records i < j of one polyline share, when they are neighbours.
template <class Segment, class Point>
bool sharedVertex(const OdArray<Segment>& c, unsigned int i, unsigned int j, bool closed, Point& vertex)
{
  if (j == i + 1)
  {
    vertex = c[i].EndPoint();
    return true;
  }
  if (closed && i == 0 && j + 1 == c.size())
  {
    vertex = c[0].StartPoint();
    return true;
  }
  return false;
}

template <class Segment>
bool segmentsSegments(const OdArray<Segment>& c1, const OdArray<Segment>& c2, ExtendPoint e1, ExtendPoint e2,
                      int* count, typename Dim<Segment>::Points* points, OdGeDoubleArray* params1,
                      OdGeDoubleArray* params2, typename Dim<Segment>::Extents* extents, const OdGeTol& tol,
                      bool abortable, bool append, bool extentsFlag, bool self, bool closed1, bool closed2)
{
  Gather<Segment> gather(count, points, params1, params2, extents, append);
  const unsigned int m = c1.size(), n = c2.size();
  if (m == 0 || n == 0)
    return false;
  // About one point per record, growing as they come: the product of the
  // record counts would reserve gigabytes for two long polylines.
  gather.reserve(m + n);
  const EndMasks masks1(e1, closed1), masks2(e2, closed2);
  for (unsigned int i = 0; i < m; ++i)
  {
    if (abortable && Wy::IsCalculationAbortEvent())
      return false;
    for (unsigned int j = self ? i + 1 : 0; j < n; ++j)
    {
      typename Dim<Segment>::Point vertex;
      const bool neighbours = self && sharedVertex(c1, i, j, closed1, vertex);
      gather.run(
          [&](int* pCount, auto* pPoints, OdGeDoubleArray* p1, OdGeDoubleArray* p2, auto* pExtents) {
            return intersectSegmentSegment(c1[i], c2[j], masks1.of(i, m), masks2.of(j, n), pCount, pPoints, p1, p2,
                                           pExtents, tol, abortable, true, extentsFlag);
          },
          extents, neighbours ? &vertex : nullptr, tol);
    }
  }
  return gather.grew();
}

template <class Segment, class Points, class Extents>
bool segmentSegment(const Segment& c1, const Segment& c2, ExtendPoint e1, ExtendPoint e2, int* count, Points* points,
                    OdGeDoubleArray* params1, OdGeDoubleArray* params2, Extents* extents, const OdGeTol& tol,
                    bool append, bool extentsFlag)
{
  return asGeometry(c1, [&](const auto& a) {
    return asGeometry(c2, [&](const auto& b) {
      return recordLeaf(a, b, e1, e2, count, points, params1, params2, extents, tol, append, extentsFlag);
    });
  });
}

template <class Segment, class Curve, class Points, class Extents>
bool segmentCurve(const Segment& c1, const Curve& c2, ExtendPoint e1, ExtendPoint e2, int* count, Points* points,
                  OdGeDoubleArray* params1, OdGeDoubleArray* params2, Extents* extents, const OdGeTol& tol,
                  bool abortable, bool append, bool extentsFlag)
{
  return asGeometry(c1, [&](const auto& a) {
    return intersectCurveCurve(a, c2, e1, e2, count, points, params1, params2, extents, tol, abortable, append,
                               extentsFlag);
  });
}

bool lineOrArcSpline(const OdGeLineSeg3d& a, SISLCurve* c2, ExtendPoint e1, ExtendPoint e2, int* count,
                     OdGePoint3dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                     OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag)
{
  return intersectLineSpline(a, c2, e1, e2, count, points, params1, params2, extents, tol, abortable, append,
                             extentsFlag);
}

bool lineOrArcSpline(const OdGeCircArc3d& a, SISLCurve* c2, ExtendPoint e1, ExtendPoint e2, int* count,
                     OdGePoint3dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                     OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable, bool append, bool extentsFlag)
{
  return intersectArcSpline(a, c2, e1, e2, count, points, params1, params2, extents, tol, abortable, append,
                            extentsFlag);
}
} // namespace

bool intersectSegmentSegment(const Segment2d& c1, const Segment2d& c2, ExtendPoint e1, ExtendPoint e2, int* count,
                             OdGePoint2dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                             OdGeWcsExtents2d* extents, const OdGeTol& tol, bool, bool append, bool extentsFlag)
{
  return segmentSegment(c1, c2, e1, e2, count, points, params1, params2, extents, tol, append, extentsFlag);
}

bool intersectSegmentSegment(const Segment3d& c1, const Segment3d& c2, ExtendPoint e1, ExtendPoint e2, int* count,
                             OdGePoint3dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                             OdGeWcsExtents3d* extents, const OdGeTol& tol, bool, bool append, bool extentsFlag)
{
  return segmentSegment(c1, c2, e1, e2, count, points, params1, params2, extents, tol, append, extentsFlag);
}

bool intersectSegmentCurve(const Segment2d& c1, const OdGeCurve2d& c2, ExtendPoint e1, ExtendPoint e2, int* count,
                           OdGePoint2dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                           OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable, bool append,
                           bool extentsFlag)
{
  return segmentCurve(c1, c2, e1, e2, count, points, params1, params2, extents, tol, abortable, append, extentsFlag);
}

bool intersectSegmentCurve(const Segment3d& c1, const OdGeCurve3d& c2, ExtendPoint e1, ExtendPoint e2, int* count,
                           OdGePoint3dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                           OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable, bool append,
                           bool extentsFlag)
{
  return segmentCurve(c1, c2, e1, e2, count, points, params1, params2, extents, tol, abortable, append, extentsFlag);
}

bool intersectCurveSegment(const OdGeCurve2d& c1, const Segment2d& c2, ExtendPoint e1, ExtendPoint e2, int* count,
                           OdGePoint2dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                           OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable, bool append,
                           bool extentsFlag)
{
  return segmentCurve(c2, c1, e2, e1, count, points, params2, params1, extents, tol, abortable, append, extentsFlag);
}

bool intersectCurveSegment(const OdGeCurve3d& c1, const Segment3d& c2, ExtendPoint e1, ExtendPoint e2, int* count,
                           OdGePoint3dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                           OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable, bool append,
                           bool extentsFlag)
{
  return segmentCurve(c2, c1, e2, e1, count, points, params2, params1, extents, tol, abortable, append, extentsFlag);
}

bool intersectSegmentSpline(const Segment3d& c1, SISLCurve* c2, ExtendPoint e1, ExtendPoint e2, int* count,
                            OdGePoint3dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                            OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable, bool append,
                            bool extentsFlag)
{
  return asGeometry(c1, [&](const auto& a) {
    return lineOrArcSpline(a, c2, e1, e2, count, points, params1, params2, extents, tol, abortable, append,
                           extentsFlag);
  });
}

bool intersectSplineSegment(SISLCurve* c1, const Segment3d& c2, ExtendPoint e1, ExtendPoint e2, int* count,
                            OdGePoint3dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                            OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable, bool append,
                            bool extentsFlag)
{
  return intersectSegmentSpline(c2, c1, e2, e1, count, points, params2, params1, extents, tol, abortable, append,
                                extentsFlag);
}

bool intersectSegmentsCurve(const Segments2d& c1, const OdGeCurve2d& c2, ExtendPoint e1, ExtendPoint e2, int* count,
                            OdGePoint2dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                            OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable, bool append,
                            bool extentsFlag, bool closed)
{
  return segmentsAgainst(c1, c2, e1, e2, count, points, params1, params2, extents, tol, abortable, append,
                         extentsFlag, closed, [](const auto&... args) { return intersectSegmentCurve(args...); });
}

bool intersectSegmentsCurve(const Segments3d& c1, const OdGeCurve3d& c2, ExtendPoint e1, ExtendPoint e2, int* count,
                            OdGePoint3dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                            OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable, bool append,
                            bool extentsFlag, bool closed)
{
  return segmentsAgainst(c1, c2, e1, e2, count, points, params1, params2, extents, tol, abortable, append,
                         extentsFlag, closed, [](const auto&... args) { return intersectSegmentCurve(args...); });
}

bool intersectSegmentsSpline(const Segments3d& c1, SISLCurve* c2, ExtendPoint e1, ExtendPoint e2, int* count,
                             OdGePoint3dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                             OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable, bool append,
                             bool extentsFlag, bool closed)
{
  return segmentsAgainst(c1, c2, e1, e2, count, points, params1, params2, extents, tol, abortable, append,
                         extentsFlag, closed, [](const auto&... args) { return intersectSegmentSpline(args...); });
}

bool intersectCurveSegments(const OdGeCurve2d& c1, const Segments2d& c2, ExtendPoint e1, ExtendPoint e2, int* count,
                            OdGePoint2dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                            OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable, bool append,
                            bool extentsFlag, bool closed)
{
  return intersectSegmentsCurve(c2, c1, e2, e1, count, points, params2, params1, extents, tol, abortable, append,
                                extentsFlag, closed);
}

bool intersectCurveSegments(const OdGeCurve3d& c1, const Segments3d& c2, ExtendPoint e1, ExtendPoint e2, int* count,
                            OdGePoint3dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                            OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable, bool append,
                            bool extentsFlag, bool closed)
{
  return intersectSegmentsCurve(c2, c1, e2, e1, count, points, params2, params1, extents, tol, abortable, append,
                                extentsFlag, closed);
}

bool intersectSplineSegments(SISLCurve* c1, const Segments3d& c2, ExtendPoint e1, ExtendPoint e2, int* count,
                             OdGePoint3dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                             OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable, bool append,
                             bool extentsFlag, bool closed)
{
  return intersectSegmentsSpline(c2, c1, e2, e1, count, points, params2, params1, extents, tol, abortable, append,
                                 extentsFlag, closed);
}

bool intersectSegmentsSegments(const Segments2d& c1, const Segments2d& c2, ExtendPoint e1, ExtendPoint e2,
                               int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1,
                               OdGeDoubleArray* params2, OdGeWcsExtents2d* extents, const OdGeTol& tol,
                               bool abortable, bool append, bool extentsFlag, bool self, bool closed1, bool closed2)
{
  return segmentsSegments(c1, c2, e1, e2, count, points, params1, params2, extents, tol, abortable, append,
                          extentsFlag, self, closed1, closed2);
}

bool intersectSegmentsSegments(const Segments3d& c1, const Segments3d& c2, ExtendPoint e1, ExtendPoint e2,
                               int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1,
                               OdGeDoubleArray* params2, OdGeWcsExtents3d* extents, const OdGeTol& tol,
                               bool abortable, bool append, bool extentsFlag, bool self, bool closed1, bool closed2)
{
  return segmentsSegments(c1, c2, e1, e2, count, points, params1, params2, extents, tol, abortable, append,
                          extentsFlag, self, closed1, closed2);
}
} // namespace WyIntersect
