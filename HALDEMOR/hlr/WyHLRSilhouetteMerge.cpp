/*
 * Turns a solid's silhouette pieces into curves: spans lying on existing edges go to those edges,
 * and the rest becomes a graph of two-point segments. Touching or crossing segments are linked,
 * numbered by group while cycles are cut, oriented, and measured for their longest walk; that walk
 * is cut at corners and fitted with geometry. The passes share the segments' links, component,
 * direction and pathLength, so their order matters. Links hold raw pointers into the segment
 * vector, which must not grow or move once linking starts. A negative component means unvisited, 0
 * on the current walk, a positive value the group.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <unordered_set>

#include "curves/classify/WyCurvesConvert.h"
#include "curves/geometry/WyCurvesTolerance.h"
#include "curves/sample/WyCurvesFit.h"
#include "db/core/DbDatabase.h"
#include "db/entities/DbSpline.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeExtents3d.h"
#include "ge/GeLineSeg2d.h"
#include "ge/GeLineSeg3d.h"
#include "ge/GeNurbCurve3d.h"
#include "hlr/WyHLRCurve.h"
#include "hlr/WyHLRParentSolid.h"
#include "hlr/WyHLRSilhouetteParentCurve.h"
#include "hlr/WyHLRSilhouetteSegmentPrivate.h"

namespace WyHLR
{
namespace Silhouette
{
namespace
{
constexpr double kTwoPi = 6.283185307179586;
// Chains are cut where they turn by more than 12 degrees.
constexpr double kCornerAngle = 0.20943951023931953;
// How often the linking asks whether to stop, in pair tests.
constexpr std::size_t kAbortPollPeriod = 1024;

struct Box
{
  double x0, y0, x1, y1;
};

Box boxOf(const Segment& segment, double margin)
{
  return {std::min(segment.start.x, segment.end.x) - margin, std::min(segment.start.y, segment.end.y) - margin,
          std::max(segment.start.x, segment.end.x) + margin, std::max(segment.start.y, segment.end.y) + margin};
}

// Boxes that merely share a border count as meeting, so two flat boxes of axis-parallel segments
// are not lost as a pair.
bool overlap(const Box& a, const Box& b)
{
  return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}

bool contains(const Box& outer, const Box& inner)
{
  return outer.x0 <= inner.x0 && outer.y0 <= inner.y0 && inner.x1 <= outer.x1 && inner.y1 <= outer.y1;
}

Box unite(const Box& a, const Box& b)
{
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// A uniform grid over the boxes, about one cell per box, no smaller than
// the mean box: the pairs whose boxes meet share a cell.
class CellGrid
{
public:
  // Needs at least one box, since the union starts from the first. The origin, the cell size and
  // the cell counts must be set before the first forCells call, which reads them.
  explicit CellGrid(const std::vector<Box>& boxes)
  {
    Box all = boxes.front();
    double sides = 0.0;
    for (const Box& box : boxes)
    {
      all = unite(all, box);
      sides += std::max(box.x1 - box.x0, box.y1 - box.y0);
    }
    const double n = double(boxes.size());
    const double w = all.x1 - all.x0;
    const double h = all.y1 - all.y0;
    // The three lower bounds keep the grid small: with n boxes there are at most about 3n + 1
    // cells. The last one matters for flat input: 100 tiny boxes along a line of length 100 have
    // no area, yet get cells of size 1 and thus 101 columns in one row.
    m_cell = std::max({sides / n, std::sqrt(w * h / n), std::max(w, h) / n});
    // Written as a negation so that a NaN ends up here as well as zero, which occurs when the
    // boxes are all the same single point; the divisions below need a positive size.
    if (!(m_cell > 0.0))
      m_cell = 1.0;
    m_x0 = all.x0;
    m_y0 = all.y0;
    m_nx = int(w / m_cell) + 1;
    m_ny = int(h / m_cell) + 1;
    std::vector<std::size_t> counts(std::size_t(m_nx) * std::size_t(m_ny) + 1, 0);
    // Counting sort: each cell's count is kept one slot further on, so the running sum turns
    // counts[c] into the first item position of cell c. With 2, 0 and 3 items the array becomes 0,
    // 2, 2, 5.
    for (const Box& box : boxes)
      forCells(box, [&](std::size_t cell) { ++counts[cell + 1]; });
    for (std::size_t c = 1; c < counts.size(); ++c)
      counts[c] += counts[c - 1];
    // The starts are copied before the filling loop, because that loop uses counts as write
    // positions and advances them.
    m_start = counts;
    m_items.resize(counts.back());
    for (std::size_t i = 0; i < boxes.size(); ++i)
      forCells(boxes[i], [&](std::size_t cell) { m_items[counts[cell]++] = i; });
  }

  // A box that spans several cells is reported once per shared cell, and a reported box need not
  // meet the given one; the caller has to drop repeats and test the boxes itself.
  template <class F>
  void forEach(const Box& box, F f) const
  {
    forCells(box, [&](std::size_t cell) {
      for (std::size_t k = m_start[cell]; k < m_start[cell + 1]; ++k)
        f(m_items[k]);
    });
  }

private:
  int column(double x, double origin, int count) const
  {
    const double at = (x - origin) / m_cell;
    // The limits are applied before the conversion to int, so a box that reaches outside the grid
    // falls into the border cells and a huge quotient cannot overflow. With 5 columns, 7.3 gives
    // column 4 and -2 gives column 0.
    return at <= 0.0 ? 0 : at >= double(count - 1) ? count - 1 : int(at);
  }

  template <class F>
  void forCells(const Box& box, F f) const
  {
    const int i1 = column(box.x1, m_x0, m_nx);
    const int j1 = column(box.y1, m_y0, m_ny);
    for (int j = column(box.y0, m_y0, m_ny); j <= j1; ++j)
      for (int i = column(box.x0, m_x0, m_nx); i <= i1; ++i)
        f(std::size_t(j) * std::size_t(m_nx) + std::size_t(i));
  }

  double m_x0 = 0.0, m_y0 = 0.0, m_cell = 1.0;
  int m_nx = 1, m_ny = 1;
  std::vector<std::size_t> m_start;
  std::vector<std::size_t> m_items;
};

// Compares exactly, without a tolerance, because the caller wants to notice even the smallest move
// of an end.
bool samePlace(const OdGePoint2d& a, const OdGePoint2d& b)
{
  return a.x == b.x && a.y == b.y;
}
} // namespace

// Adds at most one link per pair, recorded on both segments with the ends swapped. The tests run
// from the most specific to the least: common ends, an end on the other's inside, then a crossing.
// Two segments that share an end therefore never get a crossing link as well. Only the first
// segment is ever moved; LinkSegments relies on that for its boxes.
bool LinkPair(Segment& first, Segment& second, const OdGeTol& tol)
{
  const auto link = [&](int own, int other, const OdGePoint2d& junction) {
    first.links.push_back({own, other, &second, junction});
    second.links.push_back({other, own, &first, junction});
    return true;
  };
  if (first.start.isEqualTo(second.start, tol))
    return first.start = second.start, link(kStart, kStart, second.start);
  if (first.start.isEqualTo(second.end, tol))
    return first.start = second.end, link(kStart, kEnd, second.end);
  if (first.end.isEqualTo(second.start, tol))
    return first.end = second.start, link(kEnd, kStart, second.start);
  if (first.end.isEqualTo(second.end, tol))
    return first.end = second.end, link(kEnd, kEnd, second.end);
  const OdGeLineSeg2d a(first.start, first.end);
  if (a.isOn(second.start, tol))
    return link(kInside, kStart, second.start);
  if (a.isOn(second.end, tol))
    return link(kInside, kEnd, second.end);
  const OdGeLineSeg2d b(second.start, second.end);
  if (b.isOn(first.start, tol))
    return link(kStart, kInside, first.start);
  if (b.isOn(first.end, tol))
    return link(kEnd, kInside, first.end);
  OdGePoint2d crossing;
  if (a.intersectWith(b, crossing, tol))
    return link(kInside, kInside, crossing);
  return false;
}

// Tests each pair once, with the lower index as the first segment. Returns false when stopped, and
// the links made up to then are incomplete. As LinkPair moves just the first segment, those with a
// higher index still have the places their boxes in the grid were made from.
bool LinkSegments(std::vector<Segment>& segments, const OdGeTol& tol, const std::function<bool()>& aborted)
{
  if (segments.empty())
    return !(aborted && aborted());
  // Pairs that touch within the tolerance have boxes that meet.
  const double margin = 2.0 * tol.equalPoint();
  std::vector<Box> boxes;
  boxes.reserve(segments.size());
  for (const Segment& segment : segments)
    boxes.push_back(boxOf(segment, margin));
  const CellGrid grid(boxes);
  // Holds for each segment the last i that collected it, which removes the grid's repeats without
  // clearing anything between rounds. The initial maximum matches no index.
  std::vector<std::size_t> stamp(segments.size(), std::numeric_limits<std::size_t>::max());
  std::vector<std::size_t> candidates;
  std::size_t tests = 0;
  for (std::size_t i = 0; i < segments.size(); ++i)
  {
    if (aborted && aborted())
      return false;
    Box reach = boxOf(segments[i], margin);
    // Collects the segments after the given index that this round has not seen yet, and sorts the
    // new part alone. Ascending order makes the links independent of how the grid lays out its
    // cells.
    const auto gather = [&](std::size_t after) {
      const std::size_t from = candidates.size();
      grid.forEach(reach, [&](std::size_t j) {
        if (j > after && stamp[j] != i)
        {
          stamp[j] = i;
          candidates.push_back(j);
        }
      });
      std::sort(candidates.begin() + std::ptrdiff_t(from), candidates.end());
    };
    candidates.clear();
    gather(i);
    for (std::size_t k = 0; k < candidates.size(); ++k)
    {
      const std::size_t j = candidates[k];
      if (!overlap(reach, boxes[j]))
        continue;
      const OdGePoint2d start = segments[i].start;
      const OdGePoint2d end = segments[i].end;
      LinkPair(segments[i], segments[j], tol);
      if (!samePlace(start, segments[i].start) || !samePlace(end, segments[i].end))
      {
        // An end moved onto its neighbour's: the pairs still to come are
        // tested with the moved segment.
        const Box moved = boxOf(segments[i], margin);
        if (!contains(reach, moved))
        {
          reach = unite(reach, moved);
          const std::size_t before = candidates.size();
          // Only indices above j are added, as lower ones have had their turn in this round. If j
          // is 5 and the wider box now also reaches 3 and 9, just 9 joins.
          gather(j);
          // Both the untested rest and the newcomers are sorted, so merging them keeps the
          // remaining candidates ascending.
          std::inplace_merge(candidates.begin() + std::ptrdiff_t(k + 1),
                             candidates.begin() + std::ptrdiff_t(before), candidates.end());
        }
      }
      if (aborted && ++tests % kAbortPollPeriod == 0 && aborted())
        return false;
    }
  }
  return true;
}

namespace
{
OdGeVector2d along(const Segment& segment)
{
  return segment.end - segment.start;
}

// Erasing one link is enough, because a pair of segments is linked at most once.
void removeLinkTo(Segment& from, const Segment* pTo)
{
  const auto it = std::find_if(from.links.begin(), from.links.end(),
                               [pTo](const Link& link) { return link.pNeighbour == pTo; });
  if (it != from.links.end())
    from.links.erase(it);
}

// The four walks are depth first with a stack of their own: chains may be
// longer than a pool thread's stack allows recursion. A frame keeps the
// component it found, restored when the walk leaves it or an exception
// passes.
template <class Frame>
void restoreComponents(std::vector<Frame>& stack)
{
  for (auto it = stack.rbegin(); it != stack.rend(); ++it)
    it->pSegment->component = it->saved;
}

struct GroupFrame
{
  Segment* pSegment;
  int saved;
  bool hasArrival;
  OdGePoint2d arrival;
  std::size_t p;
};

// Numbers the group of the segment and cuts the links that close a cycle
// through a junction other than the one a walk arrived by.
bool SetComponentAndBreakCycles(Segment& first, int group)
{
  if (first.component >= 0)
    return false;
  std::vector<GroupFrame> stack{{&first, first.component, false, OdGePoint2d(), 0}};
  first.component = 0;
  bool answer = false;
  bool returning = false;
  try
  {
    while (!stack.empty())
    {
      GroupFrame& frame = stack.back();
      std::vector<Link>& links = frame.pSegment->links;
      // A child or a dead end has just answered for the link at frame.p, which is still the
      // current one; the index moves on only here, or the link is removed.
      if (returning)
      {
        returning = false;
        const Link& link = links[frame.p];
        // The link stays at the walk's first segment, after a finished neighbour, or when it lies
        // at the arrival junction. Otherwise it closes a loop: for a triangle A, B, C with three
        // distinct corners, the walk A, B, C finds A busy at a corner other than the one between B
        // and C, and the link C to A is cut, leaving an open chain.
        if (!frame.hasArrival || answer || link.junction.isEqualTo(frame.arrival, OdGeContext::gTol))
          ++frame.p;
        else
        {
          // The neighbour's side goes first, as link refers into the list erased from next. The
          // neighbour is still on the stack, but its link to this segment comes after the one it
          // is walking, so its index stays right.
          removeLinkTo(*link.pNeighbour, frame.pSegment);
          links.erase(links.begin() + std::ptrdiff_t(frame.p));
        }
        continue;
      }
      if (frame.p == links.size())
      {
        // The number is written on leaving, not on entering; until then 0 tells the deeper frames
        // that the segment is busy.
        frame.pSegment->component = group;
        stack.pop_back();
        answer = returning = true;
        continue;
      }
      if (!links[frame.p].pNeighbour)
      {
        links.erase(links.begin() + std::ptrdiff_t(frame.p));
        continue;
      }
      Segment& next = *links[frame.p].pNeighbour;
      if (next.component >= 0)
      {
        // Busy: a dead end; numbered: reached through a junction.
        answer = next.component > 0;
        returning = true;
        continue;
      }
      const OdGePoint2d junction = links[frame.p].junction;
      stack.push_back({&next, next.component, true, junction, 0});
      next.component = 0;
    }
  }
  catch (...)
  {
    restoreComponents(stack);
    throw;
  }
  return true;
}

struct WalkFrame
{
  Segment* pSegment;
  int saved;
  std::size_t p;
  double best;
};

// Whether the link leads back instead of onwards, and the neighbour's
// direction.
bool leadsBack(const Segment& segment, const Link& link, const OdGePoint2d* pArrival, int& neighbourDirection)
{
  const OdGeVector2d v = along(segment);
  const OdGeVector2d w = along(*link.pNeighbour);
  const double vw = v.dotProduct(w);
  // A direction of 1 runs from start to end, -1 from end to start. The neighbour takes the same
  // sign when the two vectors point the same way, else the opposite one, so both are travelled
  // roughly alike.
  neighbourDirection = vw >= 0.0 ? segment.direction : -segment.direction;
  bool back = false;
  if (link.ownEnd == kInside)
  {
    if (link.otherEnd != kInside)
    {
      // The junction lies within this segment and at an end of the neighbour: the link leads back
      // when leaving along the neighbour turns by more than 90 degrees from the travel direction.
      const OdGeVector2d forward = segment.direction == -1 ? -v : v;
      const OdGeVector2d leaving = link.otherEnd == kEnd ? -w : w;
      back = forward.dotProduct(leaving) < 0.0;
    }
  }
  else if (link.ownEnd == (segment.direction == 1 ? kStart : kEnd))
    back = true;
  else if (link.otherEnd != kInside)
    back = (link.ownEnd == link.otherEnd) != (vw < 0.0);
  // The only link of a chain's end stays, unless it is the junction the walk
  // came by: a walk would enter and leave the segment there.
  if (back && segment.links.size() == 1 && link.ownEnd != kInside && link.otherEnd != kInside &&
      !(pArrival && link.junction.isEqualTo(*pArrival)))
    back = false;
  return back;
}

struct DirectionFrame
{
  Segment* pSegment;
  int saved;
  std::size_t p;
  bool hasArrival;
  OdGePoint2d arrival;
};

// Orients the group and keeps only the links that lead onwards.
void ChooseDirection(Segment& first, int direction)
{
  if (first.component == 0 || first.direction != 0)
    return;
  std::vector<DirectionFrame> stack{{&first, first.component, 0, false, OdGePoint2d()}};
  first.component = 0;
  first.direction = direction;
  try
  {
    while (!stack.empty())
    {
      DirectionFrame& frame = stack.back();
      Segment& segment = *frame.pSegment;
      if (frame.p >= segment.links.size())
      {
        segment.component = frame.saved;
        stack.pop_back();
        continue;
      }
      // Copied, because the erase below would invalidate a reference while the neighbour is still
      // needed.
      const Link link = segment.links[frame.p];
      int neighbourDirection = 0;
      if (leadsBack(segment, link, frame.hasArrival ? &frame.arrival : nullptr, neighbourDirection))
        segment.links.erase(segment.links.begin() + std::ptrdiff_t(frame.p));
      else
        ++frame.p;
      // The neighbour is visited even when the link to it was just dropped; otherwise the part of
      // the group behind it would stay without a direction from this walk.
      Segment& next = *link.pNeighbour;
      if (next.component != 0 && next.direction == 0)
      {
        stack.push_back({&next, next.component, 0, true, link.junction});
        next.component = 0;
        next.direction = neighbourDirection;
      }
    }
  }
  catch (...)
  {
    restoreComponents(stack);
    throw;
  }
}

// The length of the longest walk from the segment, computed once; a busy
// segment is a dead end.
double FindPath(Segment& first, std::vector<char>& known, const Segment* pBase)
{
  // The index is the distance from pBase, so the segments must all lie in the one vector that
  // starts there.
  const auto isKnown = [&](const Segment& segment) { return known[std::size_t(&segment - pBase)] != 0; };
  if (first.component == 0)
    return 0.0;
  if (isKnown(first))
    return first.pathLength;
  std::vector<WalkFrame> stack{{&first, first.component, 0, 0.0}};
  first.component = 0;
  double answer = 0.0;
  bool returning = false;
  try
  {
    while (!stack.empty())
    {
      WalkFrame& frame = stack.back();
      Segment& segment = *frame.pSegment;
      if (returning)
      {
        returning = false;
        frame.best = std::max(frame.best, answer);
        ++frame.p;
      }
      if (frame.p == segment.links.size())
      {
        segment.pathLength = frame.best + along(segment).length();
        known[std::size_t(&segment - pBase)] = 1;
        segment.component = frame.saved;
        answer = segment.pathLength;
        stack.pop_back();
        returning = true;
        continue;
      }
      Segment& next = *segment.links[frame.p].pNeighbour;
      if (next.component == 0 || isKnown(next))
      {
        answer = next.component == 0 ? 0.0 : next.pathLength;
        returning = true;
        continue;
      }
      stack.push_back({&next, next.component, 0, 0.0});
      next.component = 0;
    }
  }
  catch (...)
  {
    restoreComponents(stack);
    throw;
  }
  return answer;
}

void piecePoints(const Curve& piece, OdGePoint3d& a, OdGePoint3d& b)
{
  // Expects exactly two points over both lists, which takeSegments ensures for the pieces it
  // keeps.
  OdGePoint3dArray all = piece.data().visible;
  all.append(piece.data().hidden);
  a = all[0];
  b = all[1];
}

// An end of the segment with the depth of the piece's point there.
OdGePoint3d endPoint(const Segment& segment, const OdGePoint2d& end)
{
  OdGePoint3d a, b;
  piecePoints(*segment.pPiece, a, b);
  const double z = end.isEqualTo(OdGePoint2d(a.x, a.y)) ? a.z : b.z;
  return OdGePoint3d(end.x, end.y, z);
}

OdGePoint3d junctionPoint(const Segment& segment, const OdGePoint2d& junction)
{
  OdGePoint3d a, b;
  piecePoints(*segment.pPiece, a, b);
  // A junction within the piece gets the mean depth of the two ends, such as 4 for depths 2 and 6;
  // one at an end takes that end's own depth.
  double z = (a.z + b.z) / 2.0;
  if (junction.isEqualTo(OdGePoint2d(a.x, a.y)))
    z = a.z;
  else if (junction.isEqualTo(OdGePoint2d(b.x, b.y)))
    z = b.z;
  return OdGePoint3d(junction.x, junction.y, z);
}

// The end of the segment away from a junction at one of its ends, where a
// walk enters or leaves it; else the end its direction gives.
const OdGePoint2d& awayFrom(const Segment& segment, int junctionEnd, bool entry)
{
  if (junctionEnd == kStart)
    return segment.end;
  if (junctionEnd == kEnd)
    return segment.start;
  // With direction 1 the walk enters at the start and leaves at the end; with -1 it is the
  // reverse.
  return (segment.direction == 1) == entry ? segment.start : segment.end;
}

// Appends the longest walk from the segment: its points and its pieces.
int BuildPath(Segment& first, OdGePoint3dArray& points, OdArray<Curve*>& pieces, std::vector<char>& known,
              const Segment* pBase)
{
  if (first.component == 0)
    return 0;
  std::vector<WalkFrame> path;
  int arrivalEnd = 0;
  try
  {
    for (Segment* pSegment = &first; pSegment;)
    {
      Segment& segment = *pSegment;
      path.push_back({pSegment, segment.component, 0, 0.0});
      // Marks the segment as busy, so FindPath gives 0 for it and the strict comparison below
      // cannot choose it again. This keeps the walk from repeating a segment and makes it end.
      segment.component = 0;
      pieces.append(segment.pPiece);
      const Link* pNext = nullptr;
      double best = 0.0;
      for (const Link& link : segment.links)
      {
        const double length = FindPath(*link.pNeighbour, known, pBase);
        if (length > best)
        {
          best = length;
          pNext = &link;
        }
      }
      // The first segment adds its far end as well as its exit point, later ones add one point
      // each. A walk of n pieces thus has n + 1 points, and piece m lies between points m and m +
      // 1.
      if (points.isEmpty())
        points.append(endPoint(segment, awayFrom(segment, pNext ? pNext->ownEnd : 0, true)));
      if (pNext)
        points.append(junctionPoint(segment, pNext->junction));
      else
        points.append(endPoint(segment, awayFrom(segment, arrivalEnd, false)));
      arrivalEnd = pNext ? pNext->otherEnd : 0;
      pSegment = pNext ? pNext->pNeighbour : nullptr;
    }
  }
  catch (...)
  {
    restoreComponents(path);
    throw;
  }
  restoreComponents(path);
  return first.component;
}

// The runs of the walk between corners sharper than 12 degrees, as index
// pairs; neighbouring runs share their corner.
std::vector<std::pair<unsigned, unsigned>> cutAtCorners(const OdGePoint3dArray& points)
{
  std::vector<std::pair<unsigned, unsigned>> runs;
  OdGeVector3d previous;
  unsigned a = 0;
  for (unsigned m = 0; m < points.size(); ++m)
  {
    // Stands before the difference because there is no point after the last. Six points with a
    // corner at index 2 give the runs 0 to 2 and 2 to 5.
    if (m + 1 == points.size())
    {
      runs.emplace_back(a, m);
      break;
    }
    const OdGeVector3d d = points[m + 1] - points[m];
    // The angle is measured in the view plane, so a jump in depth alone makes no corner. The first
    // step has a zero predecessor and cannot cut, hence no run is empty.
    if (!previous.isZeroLength() &&
        OdGeVector2d(previous.x, previous.y).angleTo(OdGeVector2d(d.x, d.y)) > kCornerAngle)
    {
      runs.emplace_back(a, m);
      a = m;
    }
    previous = d;
  }
  return runs;
}

bool allOn(const OdGeCurve3d& curve, const OdGePoint3dArray& points, const OdGeTol& tol)
{
  return std::all_of(points.begin(), points.end(), [&](const OdGePoint3d& p) { return curve.isOn(p, tol); });
}

// The circle candidate: through three points of the run, a full circle when
// the run closes, else the arc from its first to its last point.
std::unique_ptr<OdGeCircArc3d> circleThrough(const OdGePoint3dArray& points, bool closed)
{
  const unsigned n = points.size();
  auto pArc = std::make_unique<OdGeCircArc3d>();
  OdGe::ErrorCondition status = OdGe::kOk;
  // In a closed run the last point repeats the first and cannot serve as the third one. With 13
  // points the indices are 0, 4 and 8, a third of the way round apart when the points are evenly
  // spaced.
  if (closed)
    pArc->set(points[0], points[n / 3], points[2 * n / 3], status);
  else
    pArc->set(points[0], points[n / 3], points[n - 1], status);
  if (status != OdGe::kOk)
    return nullptr;
  if (closed)
    pArc->setAngles(0.0, kTwoPi);
  return pArc;
}

// The chordal deviation of the drawing's facet angle on the circle, or the
// size-normalised tolerance without a drawing.
OdGeTol circleTolerance(const OdGeCircArc3d& arc, OdDbDatabase* pDb, const OdGeTol& tolR)
{
  if (!pDb)
    return tolR;
  const double angle = GetAngleToleranceFromFacetRes(pDb->getFACETRES());
  // The height of a chord's arc, r (1 - cos(angle / 2)): radius 100 and an angle of 0.2 allow
  // about 0.5. The facets of a tessellated circle depart from it by this much.
  const double deviation = std::max(arc.radius() * (1.0 - std::cos(angle / 2.0)), tolR.equalPoint());
  return OdGeTol(deviation, deviation);
}

std::unique_ptr<OdGeCurve3d> splineThrough(const OdGePoint3dArray& points)
{
  OdDbSplinePtr pSpline;
  OdGeNurbCurve3d nurbs;
  if (!WyCurvesHelper::CreateDbSplineByFitPoints(points, pSpline, OdGeContext::gTol) || pSpline.isNull() ||
      !WyCurvesHelper::ConvertToGeObject(pSpline.get(), nurbs))
    return nullptr;
  return std::make_unique<OdGeNurbCurve3d>(nurbs);
}

// The line, circle or arc on which every point lies, else a spline through
// them; none for fewer than 5 points.
std::unique_ptr<OdGeCurve3d> fitRun(const OdGePoint3dArray& points, OdDbDatabase* pDb)
{
  const unsigned n = points.size();
  if (n < 5)
    return nullptr;
  OdGeExtents3d extents;
  for (const OdGePoint3d& point : points)
    extents.addPoint(point);
  const OdGeTol tolR = WyCurvesHelper::NormalizeGeometricTolerance(OdGeTol(1e-10, 1e-10), extents);
  const bool closed = points[0].isEqualTo(points[n - 1], tolR);
  // A closed run has no usable chord between its first and last point, so the line is tried for
  // open runs only.
  if (!closed)
  {
    auto pLine = std::make_unique<OdGeLineSeg3d>(points[0], points[n - 1]);
    if (allOn(*pLine, points, tolR))
      return pLine;
  }
  // Three points in a line define no circle; the cross product filters them out before the circle
  // is built.
  const OdGeVector3d cross = (points[n / 3] - points[0]).crossProduct(points[2 * n / 3] - points[0]);
  if (!cross.isZeroLength(tolR))
    if (std::unique_ptr<OdGeCircArc3d> pArc = circleThrough(points, closed))
      if (allOn(*pArc, points, circleTolerance(*pArc, pDb, tolR)))
        return pArc;
  return splineThrough(points);
}

bool isFinite(const OdGePoint3d& point)
{
  return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}
} // namespace
} // namespace Silhouette

using namespace Silhouette;

namespace
{
// The segments of the two-point pieces of the silhouettes, which are
// deleted together with every other piece.
std::vector<Segment> takeSegments(OdArray<SilhouetteParentCurve*>& silhouettes, OdGeExtents3d& extents)
{
  std::vector<Segment> segments;
  for (SilhouetteParentCurve* pSilhouette : silhouettes)
  {
    for (Curve* pPiece : pSilhouette->GetChildren())
    {
      OdGePoint3dArray points = pPiece->data().visible;
      points.append(pPiece->data().hidden);
      // Pieces whose span went to an edge can arrive here without points. Coordinates that are not
      // finite would spoil the extents, the tolerance and the grid built from them.
      if (points.size() != 2 || !isFinite(points[0]) || !isFinite(points[1]))
      {
        delete pPiece;
        continue;
      }
      Segment segment;
      segment.start.set(points[0].x, points[0].y);
      segment.end.set(points[1].x, points[1].y);
      segment.pPiece = pPiece;
      segments.push_back(segment);
      extents.addPoint(points[0]);
      extents.addPoint(points[1]);
    }
    // The list is emptied before the silhouette is deleted, as the kept pieces now belong to the
    // segments until a curve takes them or the caller deletes them.
    pSilhouette->GetChildren().clear();
    delete pSilhouette;
  }
  silhouettes.clear();
  return segments;
}

// The pieces of a run in a new parent curve: a projected one when the run
// has a geometry.
ParentCurve* curveOfRun(const OdGePoint3dArray& walk, const OdArray<Curve*>& pieces, unsigned a, unsigned b,
                        OdDbDatabase* pDb)
{
  OdGePoint3dArray points;
  double zMean = 0.0;
  for (unsigned m = a; m <= b; ++m)
  {
    points.append(walk[m]);
    zMean += walk[m].z;
  }
  // All points get the mean depth, so the fit sees a plane figure parallel to the view plane and
  // depth differences cannot spoil a line or circle.
  zMean /= double(points.size());
  for (OdGePoint3d& point : points)
    point.z = zMean;
  OdGiHlrResults::Traits* pTraits = pieces[a]->data().pTraits;
  const std::unique_ptr<OdGeCurve3d> pGeometry = fitRun(points, pDb);
  ParentCurve* pCurve = pGeometry ? new ProjectedParentCurve(pTraits, zMean, pGeometry.get())
                                  : new ParentCurve(pTraits, nullptr);
  // A run has one piece fewer than points: points 2 to 5 take pieces 2, 3 and 4. The shared corner
  // point therefore never puts a piece into two curves.
  for (unsigned m = a; m < b; ++m)
    pCurve->AppendCurve(pieces[m]);
  return pCurve;
}
} // namespace

void ParentSolid::MergeSilhouttesToEdges(OdDbDatabase* pDb)
{
  // Comes before the new curves are appended, so silhouettes are merged into the edges already
  // present and not into one another's results.
  for (SilhouetteParentCurve* pSilhouette : m_silhouettes)
    pSilhouette->MergeTo(GetParentCurves());
  OdGeExtents3d extents;
  std::vector<Segment> segments = takeSegments(m_silhouettes, extents);
  if (segments.empty())
    return;
  const OdGeTol tolS = WyCurvesHelper::NormalizeGeometricTolerance(OdGeTol(1e-10, 1e-10), extents);
  std::unordered_set<Curve*> used;
  // When linking is stopped, used stays empty and the loop at the end deletes all the pieces.
  if (LinkSegments(segments, tolS, m_aborted))
  {
    int groups = 0;
    for (Segment& segment : segments)
      if (SetComponentAndBreakCycles(segment, groups + 1))
        ++groups;
    for (Segment& segment : segments)
      ChooseDirection(segment, 1);
    std::vector<char> known(segments.size(), 0);
    // Groups count from 1, so slot 0 stays unused. The strict comparison below keeps the first of
    // equally long walks and leaves a group of zero length without a start.
    std::vector<Segment*> best(std::size_t(groups) + 1, nullptr);
    std::vector<double> bestLength(std::size_t(groups) + 1, 0.0);
    for (Segment& segment : segments)
    {
      const double length = FindPath(segment, known, segments.data());
      if (segment.component > 0 && length > bestLength[std::size_t(segment.component)])
      {
        best[std::size_t(segment.component)] = &segment;
        bestLength[std::size_t(segment.component)] = length;
      }
    }
    for (int group = 1; group <= groups; ++group)
    {
      if (!best[std::size_t(group)])
        continue;
      OdGePoint3dArray walk;
      OdArray<Curve*> pieces;
      BuildPath(*best[std::size_t(group)], walk, pieces, known, segments.data());
      if (walk.size() < 2 || walk.size() != pieces.size() + 1)
        continue;
      for (const auto& run : cutAtCorners(walk))
        GetParentCurves().append(curveOfRun(walk, pieces, run.first, run.second, pDb));
      // Marks the pieces the new curves hold. Those on side branches of a group, outside its
      // longest walk, are not marked and get deleted below.
      used.insert(pieces.begin(), pieces.end());
    }
  }
  for (const Segment& segment : segments)
    if (!used.count(segment.pPiece))
      delete segment.pPiece;
}
} // namespace WyHLR
