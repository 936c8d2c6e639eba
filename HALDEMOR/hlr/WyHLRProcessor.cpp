/*
 * Splits the collected curves into pieces that are seen and pieces that the shells' triangles
 * hide. process indexes the shells, derives the tolerances from the index's box, moves the shells
 * slightly away from the eye and runs three stages on the pool. In the middle stage a curve's
 * hidden list is the input polyline: each segment queries the index for candidate triangles, the
 * triangle tests turn these into parameter intervals, and the gaps between intervals become point
 * pairs. Results gather in the worker's Buffers and reach the curve after its last segment.
 */
#include "hlr/WyHLRProcessor.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "hlr/WyHLRCurve.h"
#include "hlr/WyHLRGeometryPrivate.h"
#include "hlr/WyHLRMTProcess.h"
#include "hlr/WyHLROverLineSeg.h"
#include "hlr/WyHLRParentCurve.h"
#include "hlr/WyHLRParentEntity.h"
#include "hlr/WyHLRParentSolid.h"
#include "hlr/WyHLRShell.h"
#include "hlr/WyHLRTriangleCollector.h"

namespace WyHLR
{
namespace
{
// Where the segment's line meets one triangle edge in plan: u along the
// segment, s along the edge (0 at its start).
struct Crossing
{
  double u;
  double s;
  int edge;
};

double cross2d(const OdGeVector3d& a, const OdGeVector3d& b)
{
  return a.x * b.y - a.y * b.x;
}

// Whether the first interval covers [0, 1] within the tolerance.
bool coversSegment(const IntervalMerger& intervals, double t)
{
  if (intervals.m_intervals.isEmpty())
    return false;
  const Interval& first = intervals.m_intervals.first();
  return first.low - t < 0.0 && first.high + t > 1.0;
}

void appendPair(OdGePoint3dArray& out, const OdGePoint3d& from, const OdGePoint3d& to)
{
  out.append(from);
  out.append(to);
}

// The tree below the nodes, each node before its children.
void forEachEntity(const std::vector<ParentEntity*>& nodes, const std::function<void(ParentEntity&)>& function)
{
  for (ParentEntity* pNode : nodes)
  {
    function(*pNode);
    forEachEntity(pNode->GetChildren(), function);
  }
}

// One stage over the items on the pool's jobs, each item reporting its
// percentage; items are passed over once the run is aborted.
template <class T>
void runStage(std::vector<T>& items, ProgressCallback* pProgress, const std::function<void(T, int)>& work)
{
  ContainerMTProcess<T> stage(items, [&](T item, int job, int percent) {
    if (pProgress && pProgress->IsAborted())
      return true;
    work(item, job);
    if (pProgress)
      pProgress->SetProgress(percent);
    return true;
  });
  GoMTProcess(stage, int(items.size()));
}

template <class Cmp, class Shape>
void processWith(Processor& processor, Curve& curve, Buffers& buffers)
{
  Shape shape;
  TriangleCollector<Cmp> collector(buffers.m_candidates);
  processor.processPolyline(curve, buffers, shape, collector);
}
} // namespace

Processor::Processor(std::vector<ParentEntity*>& entities, const OdGiConveyorContext* pContext, const int& options)
  : m_entities(entities), m_pContext(pContext), m_options(options)
{
}

Processor::~Processor() = default;

OdResult Processor::process(ProgressCallback* pProgress)
{
  int base = 0;
  int next = 100;
  if (pProgress && pProgress->GetNextBaseProgress() > pProgress->GetBaseProgress())
  {
    base = pProgress->GetBaseProgress();
    next = pProgress->GetNextBaseProgress();
  }
  // Maps a stage into the caller's range: with base 40 and next 100, the stage from 30 to 70
  // reports 58 to 82.
  const std::function<int(int)> map = [base, next](int percent) { return base + (next - base) * percent / 100; };
  const auto enter = [&](int from, int to) {
    if (pProgress)
      pProgress->Init(map(from), map(to));
  };
  const auto aborted = [pProgress] { return pProgress && pProgress->IsAborted(); };

  std::vector<Shell*> shells;
  ParentEntity::CollectShells(m_entities, shells);
  std::sort(shells.begin(), shells.end(),
            [](const Shell* a, const Shell* b) { return a->largestFaceDiagonal() > b->largestFaceDiagonal(); });
  std::vector<Shell*> used;
  std::copy_if(shells.begin(), shells.end(), std::back_inserter(used), [](const Shell* p) { return !p->IsEmpty(); });
  m_pTriangleIndex = OdSiSpatialIndex::createObject(0, 0, 30, 30, 1e-10);
  for (Shell* pShell : used)
    m_pTriangleIndex->insert(pShell);

  const double duplicateTol = setTolerances();
  m_pieceTol = duplicateTol;
  // With a valid box, half the duplicate tolerance always exceeds the depth tolerance, so a curve
  // lying in a face ends up in front of it and is not hidden by it. For a depth of 200 the shift
  // is 5e-7 against 1e-9.
  for (Shell* pShell : shells)
    pShell->AdjustTrianglesByZCoordinate(0.5 * duplicateTol);
  std::vector<ParentCurve*> parentCurves;
  ParentEntity::CollectParentCurves(m_entities, parentCurves);
  ParentCurve::FindReferences(parentCurves, OdGeTol(duplicateTol, duplicateTol));

  if (pProgress)
    forEachEntity(m_entities, [pProgress](ParentEntity& entity) {
      if (auto* pSolid = dynamic_cast<ParentSolid*>(&entity))
        pSolid->SetAbortCheck([pProgress] { return pProgress->IsAborted(); });
    });
  enter(0, 30);
  if (!aborted())
    runStage<ParentEntity*>(m_entities, pProgress, [](ParentEntity* pEntity, int) { pEntity->PreProcess(); });

  // Built after pre-processing to take up curves that stage may add, and even after an abort,
  // because the clean-up below walks this list.
  m_curves.clear();
  ParentEntity::CollectCurves(m_entities, m_curves);
  for (const Shell* pShell : used)
    m_curves.insert(m_curves.end(), pShell->curves().begin(), pShell->curves().end());

  enter(30, 70);
  if (!aborted())
  {
    // Jobs pick their buffers by job number modulo the count: with 8 sets, job 9 uses set 1.
    // Nothing guards a set, so jobs running at once must not share one.
    std::vector<Buffers> buffers(static_cast<std::size_t>(ThreadPoolThreadCount()));
    runStage<Curve*>(m_curves, pProgress, [&](Curve* pCurve, int job) {
      processPolyline(*pCurve, buffers[std::size_t(job) % buffers.size()]);
    });
  }
  enter(70, 100);
  if (!aborted())
    runStage<ParentEntity*>(m_entities, pProgress, [](ParentEntity* pEntity, int) { pEntity->PostProcess(); });
  enter(100, 100);
  if (!aborted())
    return eOk;
  // hidden is also the input of curves not yet processed, so both lists are emptied; otherwise
  // untested polylines would pass as hidden pieces.
  for (Curve* pCurve : m_curves)
  {
    pCurve->data().visible.clear();
    pCurve->data().hidden.clear();
  }
  return eUserBreakTiling;
}

double Processor::setTolerances()
{
  const double t = m_baseTol;
  OdGeExtents3d extents(OdGePoint3d(1e20, 1e20, 1e20), OdGePoint3d(-1e20, -1e20, -1e20));
  m_pTriangleIndex->extents(extents);
  if (!extents.isValidExtents())
  {
    // Nothing indexed: nothing hides, and curves are equal only within t.
    m_planTol = t;
    m_depthTol = t;
    return t;
  }
  const OdGeVector3d diagonal = extents.maxPoint() - extents.minPoint();
  const double plan = std::hypot(diagonal.x, diagonal.y);
  const double depth = std::fabs(diagonal.z);
  m_planTol = plan < 1.0 ? t * plan : t;
  m_depthTol = std::min(depth * t, t);
  // Grows with the depth, while the depth tolerance stops at t: a depth of 200 gives 1e-6, one of
  // 0.1 the floor of 1e-9.
  return std::max(5.0 * depth * t, t);
}

void Processor::processPolyline(Curve& curve, Buffers& buffers)
{
  if (curve.data().hidden.isEmpty())
    return;
  if (depthInverted())
    processWith<TrianglePtrCmpZInv, OverLineSegZInv>(*this, curve, buffers);
  else
    processWith<TrianglePtrCmp, OverLineSeg>(*this, curve, buffers);
}

void Processor::processPolyline(Curve& curve, Buffers& buffers, OverLineSeg& shape, OdSiVisitor& collector)
{
  const OdGePoint3dArray& points = curve.data().hidden;
  const int n = int(points.size());
  const bool keep = option(kKeepHidden);
  buffers.m_visible.clear();
  buffers.m_visible.reserve(OdGePoint3dArray::size_type(std::max(2 * n - 2, 0)));
  if (keep)
  {
    buffers.m_hidden.clear();
    buffers.m_hidden.reserve(OdGePoint3dArray::size_type(std::max(2 * n - 2, 0)));
  }
  for (int i = 0; i + 1 < n; ++i)
  {
    shape.m_start = points[OdGePoint3dArray::size_type(i)];
    shape.m_end = points[OdGePoint3dArray::size_type(i + 1)];
    buffers.m_candidates.clear();
    ShellsVisitor visitor(this, &curve, i, &buffers, &shape, &collector);
    if (m_pTriangleIndex)
      m_pTriangleIndex->query(shape, visitor);
    processSegment(curve, i, buffers);
  }
  // Written back only now, because processSegment reads its points from hidden. Visible pieces are
  // added to those already there; hidden is replaced or emptied.
  curve.data().visible.append(buffers.m_visible);
  if (keep)
    curve.data().hidden = buffers.m_hidden;
  else
    curve.data().hidden.clear();
}

void Processor::processSegment(Curve& curve, int index, Buffers& buffers)
{
  const OdGePoint3d* pPoints = curve.data().hidden.getPtr() + index;
  const OdGePoint3d& p = pPoints[0];
  const OdGeVector3d direction = pPoints[1] - p;
  if (buffers.m_candidates.empty())
    return appendPair(buffers.m_visible, p, pPoints[1]);
  const bool keep = option(kKeepHidden);
  if (keep)
  {
    buffers.m_edgeIntervals.m_intervals.clear();
    buffers.m_edgeIntervals.m_intervals.reserve(IntervalArray::size_type(buffers.m_candidates.size() + 2));
  }
  // A flat segment is a point in plan, and its depth extent tells an end-on line from a true
  // point. Outside projection mode an end-on line goes to processGeneral, which gives it a
  // substitute direction.
  const bool flat = std::fabs(direction.x) <= m_planTol && std::fabs(direction.y) <= m_planTol;
  const bool alongDepth = std::fabs(direction.z) > m_depthTol;
  if (flat && alongDepth && option(kProjectionMode))
    return processEndOn(p, direction, buffers);
  if (flat && !alongDepth)
    return processPoint(p, buffers);
  processGeneral(pPoints, direction, flat, buffers);
}

void Processor::processEndOn(const OdGePoint3d& p, const OdGeVector3d& direction, Buffers& buffers) const
{
  // The segment shows as its end nearer to the eye: the probe runs flat
  // from that end, raised towards the eye by the depth tolerance.
  const bool inverted = depthInverted();
  // For z from 2 to 7 this is 7, or 2 when the depth is inverted.
  const double nearer = inverted == (direction.z < 0.0) ? p.z + direction.z : p.z;
  const OdGePoint3d start(p.x, p.y, nearer + (inverted ? -m_depthTol : m_depthTol));
  const OdGeVector3d probe(3.0 * m_planTol, 0.0, 0.0);
  const double t = m_baseTol;
  for (const Triangle* pTriangle : buffers.m_candidates)
  {
    Interval hidden{0.0, 0.0};
    const int r = checkSegmentVisiblity(start, probe, *pTriangle, hidden, nullptr);
    // The probe's start stands for the line, so a partial result counts only if it contains u = 0.
    // One such triangle is enough, and then nothing is output, not even as hidden.
    if (r == 0 || (r == 1 && hidden.low - t < 0.0 && hidden.high + t > 0.0))
      return;
  }
  appendPair(buffers.m_visible, p, p);
}

void Processor::processPoint(const OdGePoint3d& p, Buffers& buffers) const
{
  for (const Triangle* pTriangle : buffers.m_candidates)
    if (checkPointVisiblity(p, *pTriangle) == 0)
      return;
  appendPair(buffers.m_visible, p, p);
}

void Processor::processGeneral(const OdGePoint3d* pPoints, const OdGeVector3d& direction, bool flat,
                               Buffers& buffers) const
{
  const double t = m_baseTol;
  const OdGePoint3d& p = pPoints[0];
  OdGeVector3d v1 = direction;
  OdGeVector3d v2 = direction;
  if (flat)
  {
    // A flat segment may have no usable direction in plan, so a short step along x replaces it.
    // The opposite step is tried when this one finds nothing, as for a point on the right border
    // of a triangle. Pieces are still cut from the original direction.
    v1.x = 3.0 * m_planTol;
    v2.x = -3.0 * m_planTol;
  }
  IntervalMerger& hidden = buffers.m_hiddenIntervals;
  IntervalMerger& edges = buffers.m_edgeIntervals;
  hidden.m_intervals.clear();
  hidden.m_intervals.reserve(IntervalArray::size_type(buffers.m_candidates.size() + 2));
  const bool askEdge = option(kKeepHidden) && option(kProjectionMode);
  bool stillVisible = true;
  bool keepHidden = option(kKeepHidden);
  for (const Triangle* pTriangle : buffers.m_candidates)
  {
    if (!stillVisible && !keepHidden)
      break;
    Interval part{0.0, 0.0};
    bool onEdge = false;
    int r = checkSegmentVisiblity(p, v1, *pTriangle, part, askEdge ? &onEdge : nullptr);
    if (r == 2 && flat)
      r = checkSegmentVisiblity(p, v2, *pTriangle, part, askEdge ? &onEdge : nullptr);
    if (keepHidden)
    {
      if (r == 1 && onEdge)
      {
        // Stretches on an edge of the hiding triangle are kept out of the hidden output; once they
        // cover the segment, it is output neither as visible nor as hidden.
        edges.merge(part, t);
        if (coversSegment(edges, t))
        {
          keepHidden = stillVisible = false;
          continue;
        }
      }
      if (r == 0 && onEdge)
        keepHidden = stillVisible = false;
      else if (r == 0)
      {
        // One triangle hides it all, so earlier partial intervals are replaced. The loop goes on,
        // since a later triangle may still find the segment on its edge.
        hidden.m_intervals.clear();
        hidden.m_intervals.append(Interval{0.0, 1.0});
      }
    }
    if (stillVisible && r == 1)
    {
      hidden.merge(part, t);
      stillVisible = !coversSegment(hidden, t);
    }
    else if (stillVisible && r == 0)
      stillVisible = false;
  }
  // True means that there was no interval and the whole segment went out as visible, which leaves
  // no hidden piece.
  if (stillVisible && evaluateSegments(pPoints, direction, hidden, buffers.m_visible))
    return;
  if (keepHidden && !hidden.m_intervals.isEmpty())
  {
    postprocessHidden(buffers);
    evaluateSegments(pPoints, direction, hidden, buffers.m_hidden);
  }
}

bool Processor::evaluateSegments(const OdGePoint3d* pPoints, const OdGeVector3d& direction,
                                 IntervalMerger& intervals, OdGePoint3dArray& out) const
{
  const IntervalArray& list = intervals.m_intervals;
  const OdGePoint3d& p = pPoints[0];
  if (list.isEmpty())
  {
    appendPair(out, p, pPoints[1]);
    return true;
  }
  // Cuts within the tolerance within which points coincide of an end of the
  // segment go to that end: what lies between is a sliver of the shells'
  // offset where a curve leaves a face at a vertex.
  const double length = direction.length();
  // Turns the length tolerance into a parameter: 1e-6 on a segment of length 10 gives 1e-7, so a
  // cut at 5e-8 moves to 0. The test for zero length avoids the division.
  const double t = std::max(m_baseTol, length > 0.0 ? m_pieceTol / length : 0.0);
  const auto snap = [t](double u) { return u <= t ? 0.0 : u >= 1.0 - t ? 1.0 : u; };
  // The ends are returned as stored, not computed, so that neighbouring segments still meet
  // exactly.
  const auto at = [&](double u) { return u <= 0.0 ? p : u >= 1.0 ? pPoints[1] : p + u * direction; };
  const auto piece = [&](double from, double to) {
    if (from < to)
      appendPair(out, at(from), at(to));
  };
  // The intervals must be sorted and disjoint. [-0.5, 0.25] and [0.5, 0.75] leave 0.25 to 0.5 and
  // 0.75 to 1; the first gap is empty because -0.5 snaps to 0.
  piece(0.0, snap(list.first().low));
  for (IntervalArray::size_type j = 0; j + 1 < list.size(); ++j)
    piece(snap(list[j].high), snap(list[j + 1].low));
  piece(snap(list.last().high), 1.0);
  return false;
}

void Processor::postprocessHidden(Buffers& buffers) const
{
  const double t = m_baseTol;
  // evaluateSegments outputs what the intervals leave free, hence the inversion. Hidden [0.2, 0.6]
  // becomes [0, 0.2] and [0.6, 1]; merging an edge stretch [0.2, 0.3] gives [0, 0.3] and [0.6, 1],
  // so 0.3 to 0.6 is output as hidden.
  buffers.m_hiddenIntervals.invertIntervals(0.0, 1.0, t);
  const IntervalArray& edges = buffers.m_edgeIntervals.m_intervals;
  buffers.m_hiddenIntervals.merge(edges.getPtr(), edges.getPtr() + edges.size(), t);
}

// Takes iterators into m_curves, so the curves must be collected before this and the list must not
// change while jobs run.
Processor::Apc::Apc(Processor* pProcessor) : m_cursor(pProcessor->m_curves.begin()), m_end(pProcessor->m_curves.end())
{
}

void Processor::Apc::apcEntryPoint(OdRxObject* pProcessor)
{
  Processor* pOwner = static_cast<Processor*>(pProcessor);
  Buffers buffers;
  for (;;)
  {
    // The lock covers only the claim of a curve; the work runs unlocked on buffers local to this
    // call.
    std::unique_lock<std::recursive_mutex> lock(m_mutex);
    if (m_cursor == m_end)
      return;
    Curve* pCurve = *m_cursor++;
    lock.unlock();
    pOwner->processPolyline(*pCurve, buffers);
  }
}

int Processor::checkSegmentVisiblity(const OdGePoint3d& start, const OdGeVector3d& direction,
                                     const Triangle& triangle, Interval& hidden, bool* pOnEdge) const
{
  const double t = m_baseTol;
  const double d = m_depthTol;
  const OdGePoint3d* corners[3] = {triangle.a(), triangle.b(), triangle.c()};
  Crossing crossings[3];
  int count = 0;
  for (int k = 0; k < 3; ++k)
  {
    const OdGeVector3d edge = *corners[(k + 1) % 3] - *corners[k];
    // Solves start + u · direction = corner + s · edge in x and y, with c as the determinant; z
    // plays no part until the depths are compared.
    const double c = edge.x * direction.y - edge.y * direction.x;
    // An edge parallel to the segment in plan, to rounding, meets its line
    // nowhere or everywhere: its crossing would be noise.
    if (std::fabs(c) <= t * std::hypot(edge.x, edge.y) * std::hypot(direction.x, direction.y))
      continue;
    const OdGeVector3d w = *corners[k] - start;
    const double s = (w.y * direction.x - w.x * direction.y) / c;
    // The margin lets a line through a corner meet both edges there, which is how three crossings
    // can arise.
    if (-t < s && s < 1.0 + t)
      crossings[count++] = {(edge.x * w.y - edge.y * w.x) / c, s, k};
  }
  if (count < 2)
    return 2;
  Crossing lo = crossings[0];
  Crossing hi = crossings[1];
  if (hi.u < lo.u)
    std::swap(lo, hi);
  if (count == 3 && crossings[2].u < lo.u)
    lo = crossings[2];
  else if (count == 3 && crossings[2].u > hi.u)
    hi = crossings[2];
  // The triangle's stretch lies off the segment or meets it only at an end, or the line just
  // touches a corner.
  if (lo.u > 1.0 - t || hi.u < t || std::fabs(lo.u - hi.u) <= t)
    return 2;

  const auto segmentZ = [&](const Crossing& x) { return start.z + x.u * direction.z; };
  const auto triangleZ = [&](const Crossing& x) {
    const OdGePoint3d& v = *corners[x.edge];
    return v.z + x.s * (corners[(x.edge + 1) % 3]->z - v.z);
  };
  const double d1 = segmentZ(lo) - triangleZ(lo);
  const double d2 = segmentZ(hi) - triangleZ(hi);
  Interval part{lo.u, hi.u};
  if ((d1 > d && d2 < -d) || (d1 < -d && d2 > d))
  {
    // The segment passes through the triangle's plane: only the side where
    // the triangle is nearer to the eye is hidden.
    const double pierce = lo.u + (hi.u - lo.u) * d1 / (d1 - d2);
    // With d1 = 3 and d2 = -1 between u = 0 and 1 the pierce is at 0.75; the triangle is nearer at
    // the high end, so [0.75, 1] is hidden, or [0, 0.75] when the depth is inverted.
    const bool nearerAtLow = triangleZ(lo) > segmentZ(lo);
    part = nearerAtLow != depthInverted() ? Interval{lo.u, pierce} : Interval{pierce, hi.u};
  }
  else
  {
    // Without a clear change of side the mean depths decide, so one end may touch the plane.
    const double meanSegment = (segmentZ(lo) + segmentZ(hi)) / 2.0;
    const double meanTriangle = (triangleZ(lo) + triangleZ(hi)) / 2.0;
    const bool behind = depthInverted() ? meanSegment >= meanTriangle + d : meanSegment <= meanTriangle - d;
    if (!behind)
      return 2;
  }
  if (part.low > 1.0 || part.high < 0.0)
    return 2;
  if (pOnEdge)
  {
    const auto near = [t](double value, double target) { return std::fabs(value - target) <= t; };
    // The side from the corner at one crossing to the corner at the other;
    // a diagonal inside a face is no edge that a piece could run behind.
    const auto corner = [&](const Crossing& x) { return near(x.s, 0.0) ? x.edge : (x.edge + 1) % 3; };
    // A side that the segment runs along is parallel and gave no crossing, so its two corners
    // reveal it. Along edge 0 the segment meets edge 1 at s = 0 and edge 2 at s = 1, which are
    // corners 1 and 0, hence side 0.
    const int from = corner(lo), to = corner(hi);
    const int side = to == (from + 1) % 3 ? from : from == (to + 1) % 3 ? to : -1;
    *pOnEdge = ((near(lo.s, 0.0) && near(hi.s, 1.0)) || (near(lo.s, 1.0) && near(hi.s, 0.0))) &&
               !(side >= 0 && triangle.isInnerSide(side));
  }
  // Compared without tolerance: a part that falls short by rounding is returned as 1, and
  // coversSegment accepts it. hidden is written only for result 1.
  if (part.low <= 0.0 && part.high >= 1.0)
    return 0;
  hidden = part;
  return 1;
}

int Processor::checkPointVisiblity(const OdGePoint3d& point, const Triangle& triangle) const
{
  const OdGePoint3d& a = *triangle.a();
  const OdGePoint3d& b = *triangle.b();
  const OdGePoint3d& c = *triangle.c();
  // Equal signs against the three edges put the point inside in plan, whichever way the corners
  // turn.
  const bool n1 = negativeAsFloat(cross2d(point - b, a - b));
  const bool n2 = negativeAsFloat(cross2d(point - c, b - c));
  const bool n3 = negativeAsFloat(cross2d(point - a, c - a));
  if (n1 != n2 || n2 != n3)
    return 2;
  OdGeVector3d normal;
  if (!awayNormal(a, b, c, depthInverted(), normal))
    return 2;
  // The point must lie behind by more than the depth tolerance along the normal; one in the plane
  // stays visible.
  return (point - a).dotProduct(normal) - m_depthTol > 0.0 ? 0 : 2;
}
} // namespace WyHLR
