/*
 * Intersects polylines held as arrays of line or arc records with each other, with geometry curves
 * and with spline-library curves, in 2D and 3D. The exported overloads forward to shared
 * templates: asGeometry picks the line or arc out of a record, and the leaf for that pair of
 * shapes does the geometry. Array calls collect through a Gather, which takes each pair's results
 * into scratch arrays and then hands them to the caller's outputs. Array against array goes row by
 * row, with RecordIndex narrowing the records tried. Forms with the curve first exchange operands,
 * masks and parameter arrays and call the record-first form.
 */
#include "intersect/WyIntersectPolyline.h"

#include <algorithm>
#include <vector>

#include "documents/utils/WyCalculationAbort.h"
#include "intersect/WyIntersectCountPrivate.h"
#include "intersect/WyIntersectCurveCurve.h"
#include "intersect/WyIntersectSpline.h"

namespace WyIntersect
{
namespace
{
// Maps a record type to the point, array and extents types of its dimension, so that one template
// serves 2D and 3D. The primary template has no definition, so any other record type fails to
// compile.
template <class Segment>
struct Dim;
template <>
struct Dim<Segment2d>
{
  typedef OdGePoint2d Point;
  typedef OdGePoint2dArray Points;
  typedef OdGeWcsExtents2d Extents;
  // Limits the coordinates boxOf reads from a point: a 2D point has no index 2.
  static constexpr unsigned int kDims = 2;
};
template <>
struct Dim<Segment3d>
{
  typedef OdGePoint3d Point;
  typedef OdGePoint3dArray Points;
  typedef OdGeWcsExtents3d Extents;
  static constexpr unsigned int kDims = 3;
};

// The record's own geometry handed to f; false for a record of another kind.
template <class Segment, class F>
bool asGeometry(const Segment& s, F&& f)
{
  // f may be called with a line or with an arc, so it has to compile for both.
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
  // The unnamed last parameter is extentsFlag, accepted so that segmentSegment can call every
  // recordLeaf overload with the same arguments.
  return intersectLineLine(a, b, e1, e2, count, points, params1, params2, extents, tol, false, append);
}

// Writes the overloads for pairs with an arc. Two arcs also match the template above, with Line as
// the arc type, but these name their operand types, so overload resolution prefers them as more
// specialized. A line with an arc cannot match it, as Line would have to be two types at once.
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
    : m_count(pCount, append), m_pPoints(pPoints), m_pParams1(pParams1), m_pParams2(pParams2)
  {
    // Done on construction, so the outputs are dealt with before the array functions return early
    // for an empty array.
    clearUnlessAppending(append, pPoints, pParams1, pParams2, pExtents);
  }

  // Room for about the points expected, in outputs and scratch arrays alike.
  void reserve(unsigned int n)
  {
    reserveBoth(m_pPoints, m_points, n);
    reserveBoth(m_pParams1, m_params1, n);
    reserveBoth(m_pParams2, m_params2, n);
  }

  // One pair function into the scratch arrays, which go to the outputs as
  // one block when it answers true. Points that coincide with one of drops
  // (the vertex two neighbouring records share, the points the pair's other
  // orientation found) are left out and the kept ones are added to pKept; to
  // see them the scratch points are kept even when the caller asked for none.
  template <class F>
  void run(F&& pair, Extents* pExtents, const Points& drops, Points* pKept, const OdGeTol& tol)
  {
    // With no drops and no pKept nobody has to see the points, so a caller who wants only the
    // count or the extents has none gathered.
    const bool watched = !drops.isEmpty() || pKept;
    Points* pPoints = (m_pPoints || watched) ? &m_points : nullptr;
    int found = 0;
    // On false nothing is counted or copied to the outputs. The extents go straight to the
    // caller's object; only points and parameters are held back in scratch arrays.
    if (!pair(&found, pPoints, m_pParams1 ? &m_params1 : nullptr, m_pParams2 ? &m_params2 : nullptr, pExtents))
      return;
    // The drops come out before counting and copying, so the count, the points and the parameters
    // agree.
    for (const Point& point : drops)
      drop(point, tol);
    // When watched, the scratch size is what the drops left: a pair that found 2 points, one of
    // them on the shared vertex, adds 1. Otherwise found is used, as there may be no points to
    // count.
    m_count.n += watched ? static_cast<int>(m_points.size()) : found;
    // Has to come before the flush, which empties m_points.
    if (pKept)
      pKept->append(m_points);
    flush(m_pPoints, m_points);
    flush(m_pParams1, m_params1);
    flush(m_pParams2, m_params2);
  }

  bool grew() const { return m_count.grew(); }

private:
  void drop(const Point& vertex, const OdGeTol& tol)
  {
    // Walks from the back, so removing an entry does not shift those still to be tested. An empty
    // array is passed over because i-- > 0 fails at 0. Every point within tolerance of vertex
    // goes, not just the first.
    for (unsigned int i = m_points.size(); i-- > 0;)
    {
      if (!m_points[i].isEqualTo(vertex, tol))
        continue;
      m_points.removeAt(i);
      // The parameter arrays run parallel to the points, so the same index goes from each one
      // being filled. One that was not asked for stays empty and must not be indexed.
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
    // The output may already hold earlier results, so n is added to its size; the scratch array
    // needs room for the new ones only.
    pOut->reserve(pOut->size() + n);
    scratch.reserve(n);
  }

  template <class Array>
  static void flush(Array* pOut, Array& scratch)
  {
    if (pOut)
      pOut->append(scratch);
    // Cleared even without an output: m_points is also filled for a watched pair whose caller
    // wants no points, and leftovers would be counted with the next pair.
    scratch.clear();
  }

  RunningCount m_count;
  Points* m_pPoints;
  OdGeDoubleArray* m_pParams1;
  OdGeDoubleArray* m_pParams2;
  // Results of the pair in hand, held until flush moves them to the caller's arrays above. Those
  // are not owned and are null when not asked for.
  Points m_points;
  OdGeDoubleArray m_params1;
  OdGeDoubleArray m_params2;
};

// The masks of an array's records: its first one's, its last one's, and
// that of a one-record array.
struct EndMasks
{
  // A closed polyline has no free ends, so both masks are cleared here and of() needs no closed
  // flag.
  EndMasks(ExtendPoint e, bool closed)
    : start(closed ? kExtendNone : extendByMask(e, kExtendStart)),
      end(closed ? kExtendNone : extendByMask(e, kExtendEnd))
  {
  }
  // The ends that either of two arrays' masks extends.
  static EndMasks either(const EndMasks& a, const EndMasks& b)
  {
    // For a polyline met with itself, where a record may be extended in one orientation only: a
    // start set in a and an end set in b give both.
    EndMasks masks = a;
    masks.start = static_cast<ExtendPoint>(a.start | b.start);
    masks.end = static_cast<ExtendPoint>(a.end | b.end);
    return masks;
  }
  ExtendPoint of(unsigned int i, unsigned int n) const
  {
    // The only record is both first and last, so it takes both ends. With n = 3 the indexes 0, 1
    // and 2 give start, kExtendNone and end.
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
  // With n = 5, k = 0 to 4 gives 0, 4, 1, 2, 3, so each record comes up once. With n = 1 only k =
  // 0 is asked for.
  if (k == 0)
    return 0;
  return k == 1 ? n - 1 : k - 1;
}

// Meets each record of c1 with the one curve c2 through single, the record-level function. No
// vertex is dropped here: a crossing that two neighbouring records both report is kept twice.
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
  // A guess of one point for every two records, rounded up: 5 records reserve 3.
  gather.reserve((n + 1) / 2);
  const EndMasks masks(e1, closed);
  for (unsigned int k = 0; k < n; ++k)
  {
    const unsigned int i = visitedRecord(k, n);
    gather.run(
        [&](int* pCount, auto* pPoints, OdGeDoubleArray* p1, OdGeDoubleArray* p2, auto* pExtents) {
          // append is true whatever the caller chose, since Gather has already started the
          // outputs; false would ask each record to start the shared extents afresh. The mask
          // follows the record index i, not the visiting step k.
          return single(c1[i], c2, masks.of(i, n), e2, pCount, pPoints, p1, p2, pExtents, tol, abortable, true,
                        extentsFlag);
        },
        extents, typename Dim<Segment>::Points(), nullptr, tol);
  }
  return gather.grew();
}

// An axis-aligned box around a record: the segment's ends, or the whole
// circle of an arc.
struct RecordBox
{
  double lo[3], hi[3];
};

// Fills box with bounds widened by margin on every side; false for a kind that is neither line nor
// arc. An arc gets its centre plus and minus its radius on each axis, whatever its sweep or plane,
// which may be too large but never too small. Centre (2, 3), radius 1 and margin 0.1 give x from
// 0.9 to 3.1 and y from 1.9 to 4.1.
template <class Segment>
bool boxOf(const Segment& s, unsigned int dims, double margin, RecordBox& box)
{
  const auto extend = [&](const auto& p, double r) {
    for (unsigned int k = 0; k < dims; ++k)
    {
      box.lo[k] = std::min(box.lo[k], p[k] - r - margin);
      box.hi[k] = std::max(box.hi[k], p[k] + r + margin);
    }
  };
  // Inverted bounds, so that the first point given to extend replaces both.
  for (unsigned int k = 0; k < 3; ++k)
    box.lo[k] = 1e300, box.hi[k] = -1e300;
  if (s.m_kind == WyCurvesHelper::kSegmentLine)
    extend(s.m_line.startPoint(), 0.0), extend(s.m_line.endPoint(), 0.0);
  else if (s.m_kind == WyCurvesHelper::kSegmentArc)
    extend(s.m_arc.center(), s.m_arc.radius());
  else
    return false;
  // Axes the record does not have become 0 to 0, so boxesMeet can test three axes for 2D records
  // too.
  for (unsigned int k = dims; k < 3; ++k)
    box.lo[k] = box.hi[k] = 0.0;
  return true;
}

bool boxesMeet(const RecordBox& a, const RecordBox& b)
{
  // One separating axis is enough to keep boxes apart. The comparisons are strict, so boxes that
  // just touch still meet.
  for (unsigned int k = 0; k < 3; ++k)
    if (a.lo[k] > b.hi[k] || b.lo[k] > a.hi[k])
      return false;
  return true;
}

// The records of one array that a box may meet, found without trying every
// record: bounded records sorted by their least x, searched in the window a
// box's x range and the widest record allow. Extended records are always
// candidates; records of other kinds never are (their leaves find nothing).
template <class Segment>
class RecordIndex
{
public:
  // Splits the records into bounded and extended ones. Only boxes and indexes are kept, so the
  // index no longer fits once c changes.
  RecordIndex(const OdArray<Segment>& c, const EndMasks& masks, unsigned int dims, double margin)
    : m_boxes(c.size())
  {
    const unsigned int n = c.size();
    for (unsigned int j = 0; j < n; ++j)
    {
      // A skipped record keeps its place in m_boxes, so m_boxes[j] belongs to record j throughout.
      if (!boxOf(c[j], dims, margin, m_boxes[j]))
        continue;
      // An extended record can be met outside its box, so neither the x window nor boxesMeet may
      // rule it out.
      if (masks.of(j, n) != kExtendNone)
        m_unbounded.push_back(j);
      else
        m_byX.push_back(j), m_widest = std::max(m_widest, m_boxes[j].hi[0] - m_boxes[j].lo[0]);
    }
    // The binary search in candidates depends on this order.
    std::sort(m_byX.begin(), m_byX.end(), [&](unsigned int a, unsigned int b) { return lowX(a) < lowX(b); });
  }

  // The candidates from index from on, ascending, for a record's box.
  void candidates(const RecordBox& box, unsigned int from, std::vector<unsigned int>& out) const
  {
    out.clear();
    // A record that reaches box.lo[0] starts at most m_widest before it, so the search can begin
    // there. With m_widest 4 and a box from x = 10 to 12, records whose least x lies from 6 to 12
    // are looked at, and boxesMeet then rejects those that end short of 10 or miss on another
    // axis.
    auto it = std::lower_bound(m_byX.begin(), m_byX.end(), box.lo[0] - m_widest,
                               [&](unsigned int j, double x) { return lowX(j) < x; });
    for (; it != m_byX.end() && lowX(*it) <= box.hi[0]; ++it)
      if (*it >= from && boxesMeet(box, m_boxes[*it]))
        out.push_back(*it);
    for (const unsigned int j : m_unbounded)
      if (j >= from)
        out.push_back(j);
    // The window comes in x order with the extended records after it; sorting restores index
    // order, so pairs are met in the same order as with allFrom.
    std::sort(out.begin(), out.end());
  }

private:
  double lowX(unsigned int j) const { return m_boxes[j].lo[0]; }

  std::vector<RecordBox> m_boxes;
  std::vector<unsigned int> m_byX;
  std::vector<unsigned int> m_unbounded;
  // Greatest x width among the records in m_byX, margins included; 0 when there are none.
  double m_widest = 0.0;
};

// Every index from from to n - 1.
void allFrom(unsigned int from, unsigned int n, std::vector<unsigned int>& out)
{
  // from may equal n, as in the last row of a self call, and the list is then empty.
  out.clear();
  for (unsigned int j = from; j < n; ++j)
    out.push_back(j);
}

// The vertex records i < j of one polyline share, when they are neighbours.
template <class Segment, class Point>
bool sharedVertex(const OdArray<Segment>& c, unsigned int i, unsigned int j, bool closed, Point& vertex)
{
  // Relies on i < j, which the self walk ensures by starting each row at i + 1. vertex is written
  // only when the answer is true.
  if (j == i + 1)
  {
    vertex = c[i].EndPoint();
    return true;
  }
  // On a closed polyline the last record ends where the first one starts: with 4 records, 0 and 3
  // share the start of record 0.
  if (closed && i == 0 && j + 1 == c.size())
  {
    vertex = c[0].StartPoint();
    return true;
  }
  return false;
}

// With self set, c1 and c2 must hold the same records: the mirrored run reads c1[j] and c2[i], and
// the shared vertex is looked up in c1 alone.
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
  // A polyline met with itself visits each pair of records once; where the
  // two masks extend a record differently, the pair is also met the other
  // way round, for the points only that orientation finds.
  const EndMasks either = EndMasks::either(masks1, masks2);
  // Boxes may be trusted only for records that neither orientation extends. One extended just as
  // second operand still reaches past its box in one of the two runs, so the combined masks
  // decide.
  const EndMasks& rowMasks = self ? either : masks1;
  const EndMasks& columnMasks = self ? either : masks2;
  // Pairs whose boxes are apart by more than the tolerance find nothing and
  // are not tried; the extents output grows with every pair tried, so it
  // keeps the full walk.
  const unsigned int dims = Dim<Segment>::kDims;
  // The margin goes on the column boxes only, as row boxes are built with 0. Two records are
  // therefore still tried when their boxes are up to twice equalPoint apart.
  const RecordIndex<Segment> index(c2, columnMasks, dims, 2.0 * tol.equalPoint());
  std::vector<unsigned int> row;
  typedef typename Dim<Segment>::Points Points;
  const auto pair = [&](const Segment& a, const Segment& b, ExtendPoint ea, ExtendPoint eb) {
    // ea and eb are copied because they are parameters of the outer lambda and are gone when this
    // closure runs. a and b refer to array elements, which outlive it.
    return [&, ea, eb](int* pCount, auto* pPoints, OdGeDoubleArray* p1, OdGeDoubleArray* p2, auto* pExtents) {
      return intersectSegmentSegment(a, b, ea, eb, pCount, pPoints, p1, p2, pExtents, tol, abortable, true,
                                     extentsFlag);
    };
  };
  for (unsigned int i = 0; i < m; ++i)
  {
    // Asked once per row, so every pair of the earlier rows has already reached the outputs when
    // the walk stops.
    if (abortable && Wy::IsCalculationAbortEvent())
      return false;
    // A self walk takes only j > i: 4 records give 3 + 2 + 1 + 0 = 6 pairs, and no record meets
    // itself.
    const unsigned int from = self ? i + 1 : 0;
    RecordBox box;
    // boxOf stands last because it fills box; the else branch is reached only when it succeeded.
    // An extended row record has to try every column, as its box does not bound it.
    if (extents || rowMasks.of(i, m) != kExtendNone || !boxOf(c1[i], dims, 0.0, box))
      allFrom(from, n, row);
    else
      index.candidates(box, from, row);
    for (const unsigned int j : row)
    {
      Points drops;
      typename Dim<Segment>::Point vertex;
      if (self && sharedVertex(c1, i, j, closed1, vertex))
        drops.append(vertex);
      // The other orientation matters only if i or j is masked differently as first and as second
      // operand. If e1 extends the start and e2 nothing, record 0 of an open polyline is extended
      // only as first operand, so its pairs run twice: once with 0 extended, then with j first and
      // 0 plain. Pairs of inner records run once.
      const bool mirrored = self && (masks1.of(i, m) != masks2.of(i, n) || masks1.of(j, m) != masks2.of(j, n));
      Points found;
      gather.run(pair(c1[i], c2[j], masks1.of(i, m), masks2.of(j, n)), extents, drops, mirrored ? &found : nullptr,
                 tol);
      if (!mirrored)
        continue;
      // found holds what the first run kept, so a crossing seen both ways is reported once. In the
      // second run params1 belongs to record j and params2 to record i.
      drops.append(found);
      gather.run(pair(c1[j], c2[i], masks1.of(j, m), masks2.of(i, n)), extents, drops, nullptr, tol);
    }
  }
  return gather.grew();
}

template <class Segment, class Points, class Extents>
bool segmentSegment(const Segment& c1, const Segment& c2, ExtendPoint e1, ExtendPoint e2, int* count, Points* points,
                    OdGeDoubleArray* params1, OdGeDoubleArray* params2, Extents* extents, const OdGeTol& tol,
                    bool append, bool extentsFlag)
{
  // The two nested picks fix both concrete types, which lets overload resolution choose the
  // recordLeaf for line-line, line-arc, arc-line or arc-arc. An unknown kind in either record ends
  // in false before a leaf is reached.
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
  // Unlike record against record, abortable is passed on here.
  return asGeometry(c1, [&](const auto& a) {
    return intersectCurveCurve(a, c2, e1, e2, count, points, params1, params2, extents, tol, abortable, append,
                               extentsFlag);
  });
}

// Two overloads under one name, so that the generic lambda in intersectSegmentSpline compiles for
// a line and for an arc; the functions behind them have different names.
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

// The unnamed bool is abortable; it goes no further, as segmentSegment and the leaves have no such
// parameter.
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
  // Operands, masks and parameter arrays are exchanged together: the curve becomes the second
  // operand with its own mask e1, and params1 receives the second operand's parameters, which are
  // the curve's. Exchanging only some of them would tie a mask or a parameter to the wrong
  // operand.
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
  // c2 is the record here, so an unknown kind gives false before the spline is used.
  return intersectSegmentSpline(c2, c1, e2, e1, count, points, params2, params1, extents, tol, abortable, append,
                                extentsFlag);
}

bool intersectSegmentsCurve(const Segments2d& c1, const OdGeCurve2d& c2, ExtendPoint e1, ExtendPoint e2, int* count,
                            OdGePoint2dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                            OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable, bool append,
                            bool extentsFlag, bool closed)
{
  // An overloaded name cannot be deduced as a template argument, so a generic lambda stands in for
  // it and the overload is chosen from the arguments of the call.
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
  // The kind is looked up anew for each record, so one array may mix lines and arcs.
  return segmentsAgainst(c1, c2, e1, e2, count, points, params1, params2, extents, tol, abortable, append,
                         extentsFlag, closed, [](const auto&... args) { return intersectSegmentSpline(args...); });
}

bool intersectCurveSegments(const OdGeCurve2d& c1, const Segments2d& c2, ExtendPoint e1, ExtendPoint e2, int* count,
                            OdGePoint2dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                            OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable, bool append,
                            bool extentsFlag, bool closed)
{
  // closed describes the array, whichever operand it is, and is passed on unchanged. The points
  // follow the array's visiting order, not the direction of the curve.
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
  // Here e2 is the mask of the array and reaches its end records, while e1 goes with the spline.
  return intersectSegmentsSpline(c2, c1, e2, e1, count, points, params2, params1, extents, tol, abortable, append,
                                 extentsFlag, closed);
}

bool intersectSegmentsSegments(const Segments2d& c1, const Segments2d& c2, ExtendPoint e1, ExtendPoint e2,
                               int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1,
                               OdGeDoubleArray* params2, OdGeWcsExtents2d* extents, const OdGeTol& tol,
                               bool abortable, bool append, bool extentsFlag, bool self, bool closed1, bool closed2)
{
  // With self the caller gives one polyline twice, with closed1 and closed2 alike: closed1 decides
  // whether the first and last records share a vertex, and each flag clears the masks of its own
  // operand.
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
