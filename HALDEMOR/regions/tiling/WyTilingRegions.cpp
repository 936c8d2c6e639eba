#include "regions/tiling/WyTilingRegions.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <unordered_map>

#include "db/entities/DbLine.h"
#include "regions/booleans/WyRegionsBoolean.h"
#include "regions/build/WyRegionsBuild.h"
#include "regions/curves/WyCurvesBasics.h"
#include "regions/combine/WyRegionsCombine.h"
#include "regions/nesting/WyRegionsNesting.h"
#include "regions/tiling/WyBoundarySplit.h"
#include "regions/tiling/WyTilingWalk.h"
#include "services/modules/WyOstrelModelerExtension.h"

namespace
{
typedef OdSmartPtr<OdDbRegion> RegionPtr;
using WyTiling::CurveList;

constexpr double kTol = 1e-6;
const OdGeTol kPointTol(kTol, kTol);

bool facesNormal(const RegionPtr& region, const OdGeVector3d& normal)
{
  OdGeVector3d own;
  return region->getNormal(own) == eOk && own.isEqualTo(normal, OdGeContext::gTol);
}

double areaOf(const RegionPtr& region)
{
  double area = 0.0;
  region->getArea(area);
  return area;
}

// Where the modeler hands the region's single outer contour back with
// another number of curves than the loop has pieces (it merged or split
// some), the loop becomes the pieces of that contour in its order.
void alignLoopWithRegion(CCurveExList& loop, const RegionPtr& region)
{
  CWyOstrelModelerExtension* pModeler = GetWyOstrelModelerExtension();
  if (!pModeler)
    return;
  std::vector<WyRegion> records;
  pModeler->RegionToWyRegions(region, records);
  if (records.size() != 1 || records.front().outer.curves.size() == loop.size())
    return;
  WyTiling::CurveList outer;
  records.front().outer.getCurvelemList(outer);
  CCurveExList found;
  for (const OdSmartPtr<OdDbCurve>& curve : outer)
    if (CCurveEx* node = loop.findEqualCCurveEx(curve))
      found.push_back(node);
  if (!found.empty())
    loop.swap(found);
}

// Points along the curve in the direction walked: its ends for a line, else
// 32 a unit of its parameter range.
void appendWalkedPoints(const OdSmartPtr<OdDbCurve>& curve, bool backwards, std::vector<OdGePoint3d>& points)
{
  double start = 0.0, end = 0.0;
  if (curve->getStartParam(start) != eOk || curve->getEndParam(end) != eOk)
    return;
  const double span = std::ceil(std::max(1.0, end - start));
  const int steps = curve->isKindOf(OdDbLine::desc()) ? 1 : static_cast<int>(std::min(4096.0, 32.0 * span));
  for (int k = 0; k <= steps; ++k)
  {
    const double fraction = static_cast<double>(backwards ? steps - k : k) / steps;
    OdGePoint3d point;
    if (curve->getPointAtParam(start + (end - start) * fraction, point) == eOk)
      points.push_back(point);
  }
}

// A piece of a loop and whether the walk ran it from its end to its start.
struct Walked
{
  CCurveEx* node;
  bool backwards;
};
typedef std::vector<Walked> WalkedLoop;

OdGePoint3d endOf(const OdSmartPtr<OdDbCurve>& curve, bool atStart)
{
  OdGePoint3d point;
  if (atStart)
    curve->getStartPoint(point);
  else
    curve->getEndPoint(point);
  return point;
}

// Whether the first piece of the loop is walked backwards: its end does not
// meet the second piece.
bool firstWalkedBackwards(const CCurveExList& loop)
{
  if (loop.size() < 2)
    return false;
  const OdGePoint3d end = endOf(loop.front()->m_pCurve, false);
  return WyCurves::curveConnectsinP((*std::next(loop.begin()))->m_pCurve, end, kPointTol) == 0;
}

// The pieces of the loop in the directions walked, each read from where the
// piece before it ended; the pieces walked there and back cancel.
WalkedLoop walkedPieces(const CCurveExList& loop, bool firstBackwards)
{
  std::unordered_map<const CCurveEx*, int> count;
  for (const CCurveEx* node : loop)
    ++count[node];
  WalkedLoop walked;
  OdGePoint3d point;
  bool first = true;
  for (CCurveEx* node : loop)
  {
    const bool backwards =
        first ? firstBackwards : WyCurves::curveConnectsinP(node->m_pCurve, point, kPointTol) == 1;
    first = false;
    point = endOf(node->m_pCurve, backwards);
    if (count[node] == 1)
      walked.push_back({node, backwards});
  }
  return walked;
}

double twiceSignedArea(const WalkedLoop& loop, const OdGeVector3d& normal)
{
  std::vector<OdGePoint3d> points;
  for (const Walked& piece : loop)
    appendWalkedPoints(piece.node->m_pCurve, piece.backwards, points);
  double twiceArea = 0.0;
  for (std::size_t k = 1; k + 1 < points.size(); ++k)
    twiceArea += (points[k] - points[0]).crossProduct(points[k + 1] - points[0]).dotProduct(normal);
  return twiceArea;
}

// Whether the loop, its first piece walked as given, runs clockwise about
// the normal: then it bounds the outside of its pieces, not a face.
bool runsClockwise(const CCurveExList& loop, bool firstBackwards, const OdGeVector3d& normal)
{
  return twiceSignedArea(walkedPieces(loop, firstBackwards), normal) < 0.0;
}

OdGePoint3d farEnd(const Walked& piece)
{
  return endOf(piece.node->m_pCurve, piece.backwards);
}

OdGePoint3d nearEnd(const Walked& piece)
{
  return endOf(piece.node->m_pCurve, !piece.backwards);
}

// The closed chains of the walked pieces. Where pieces walked there and
// back left the loop, its rest falls apart into the rings they joined, each
// ring nested in the walk inside the one it branched from: a piece that does
// not go on from the open chain begins a new one, a chain back at its start
// is a ring.
std::vector<WalkedLoop> ringsOf(const WalkedLoop& loop, bool cancelled)
{
  if (!cancelled)
    return {loop};
  std::vector<WalkedLoop> rings, open;
  for (const Walked& piece : loop)
  {
    if (open.empty() || !farEnd(open.back().back()).isEqualTo(nearEnd(piece), kPointTol))
      open.emplace_back();
    open.back().push_back(piece);
    if (farEnd(piece).isEqualTo(nearEnd(open.back().front()), kPointTol))
    {
      rings.push_back(open.back());
      open.pop_back();
    }
  }
  rings.insert(rings.end(), open.begin(), open.end());
  return rings;
}

// Moves the end of a line copy to the point.
OdSmartPtr<OdDbCurve> lineEndMoved(const OdSmartPtr<OdDbCurve>& curve, bool atStart, const OdGePoint3d& point)
{
  OdDbLinePtr line = OdDbLine::cast(curve->clone().get());
  if (atStart)
    line->setStartPoint(point);
  else
    line->setEndPoint(point);
  return line;
}

// The curves of the ring in walk order; where a piece ends a gap within the
// tolerance before the next one begins, copies of lines close it, so the
// ring is the one the walk closed.
CurveList ringCurves(const WalkedLoop& ring)
{
  std::vector<OdSmartPtr<OdDbCurve>> curves;
  for (const Walked& piece : ring)
    curves.push_back(piece.node->m_pCurve);
  for (std::size_t k = 0; k < ring.size() && ring.size() > 1; ++k)
  {
    const std::size_t n = (k + 1) % ring.size();
    const bool endAtStart = ring[k].backwards, nextAtStart = !ring[n].backwards;
    const OdGePoint3d end = endOf(curves[k], endAtStart), next = endOf(curves[n], nextAtStart);
    if (end.isEqualTo(next, OdGeTol(0.0, 0.0)) || !end.isEqualTo(next, kPointTol))
      continue;
    const bool lineEnds = curves[k]->isKindOf(OdDbLine::desc()), lineNext = curves[n]->isKindOf(OdDbLine::desc());
    const OdGePoint3d meet = lineEnds && lineNext ? end + (next - end) * 0.5 : (lineEnds ? next : end);
    if (lineEnds)
      curves[k] = lineEndMoved(curves[k], endAtStart, meet);
    if (lineNext)
      curves[n] = lineEndMoved(curves[n], nextAtStart, meet);
  }
  return CurveList(curves.begin(), curves.end());
}

// The region of the curves on the normal, built again from the reversed
// list when it faces the other way; the answer of the last construction.
bool regionOnNormal(CurveList& curves, RegionPtr& region, const OdGeVector3d& normal)
{
  bool result = WyRegions::createRegionFromCurves(curves, region, kTol);
  if (region.isNull() || facesNormal(region, normal))
    return result;
  curves.reverse();
  return WyRegions::createRegionFromCurves(curves, region, kTol);
}

// The region that the rings enclose as walked: those running as the whole
// loop united, those running the other way cut out.
bool regionOfRings(const std::vector<WalkedLoop>& rings, RegionPtr& region, const OdGeVector3d& normal,
                   double twiceArea)
{
  RegionPtr kept, cut;
  bool result = true;
  for (const WalkedLoop& ring : rings)
  {
    CurveList curves = ringCurves(ring);
    RegionPtr part;
    result = regionOnNormal(curves, part, normal) && result;
    if (part.isNull())
    {
      region = RegionPtr();
      return false;
    }
    const bool same = (twiceSignedArea(ring, normal) < 0.0) == (twiceArea < 0.0);
    RegionPtr& into = same ? kept : cut;
    OdResult code = eOk;
    into = into.isNull() ? part : WyRegions::uniteRegions(into, part, code);
    if (code != eOk)
      result = false;
  }
  region = kept;
  if (!region.isNull() && !cut.isNull())
  {
    OdResult code = eOk;
    region = WyRegions::subtractRegions(region, cut, code);
    result = code == eOk && result;
  }
  return result && !region.isNull();
}

// The walk from the piece at it in the direction, and the region of the
// loop when it closes; with facesOnly, not of a loop around the outside.
void walkToRegion(CCurveExList::iterator it, CCurveExList& list, const OdGeVector3d& normal, CCurveExList& loop,
                  int direction, RegionPtr& region, bool facesOnly)
{
  if (WyTiling::createClosedCurve(it, list, normal, loop, direction) && !loop.empty() &&
      !(facesOnly && runsClockwise(loop, direction != 1, normal)))
    WyTiling::createRegionToCurve(loop, region, normal);
}

// The first region that the SDK makes of the curves; false when it makes
// none.
bool firstRegionOf(const OdRxObjectPtrArray& curves, RegionPtr& region)
{
  OdRxObjectPtrArray made;
  OdDbRegion::createFromCurves(curves, made);
  if (made.isEmpty())
    return false;
  region = OdDbRegion::cast(made[0].get());
  return true;
}

WyRegions::CurveArray arrayOf(const std::vector<OdSmartPtr<OdDbCurve>>& curves)
{
  WyRegions::CurveArray array;
  for (const OdSmartPtr<OdDbCurve>& curve : curves)
    array.append(curve);
  return array;
}

void appendRegionOf(WyRegions::CurveArray group, std::vector<RegionPtr>& out)
{
  RegionPtr region;
  WyRegions::createRegionFromCurves(group, region, kTol);
  if (!region.isNull())
    out.push_back(region);
}

// Frees the nodes of a graph on every way out.
class GraphOwner
{
public:
  explicit GraphOwner(CCurveExList& graph) : m_graph(graph) {}
  ~GraphOwner() { m_graph.removeAll(); }
  GraphOwner(const GraphOwner&) = delete;
  GraphOwner& operator=(const GraphOwner&) = delete;

private:
  CCurveExList& m_graph;
};
} // namespace

namespace WyTiling
{
void createLoop(const CCurveExList& loop, CurveList& curves)
{
  curves.clear();
  for (const CCurveEx* node : loop)
    curves.push_back(node->m_pCurve);
}

void createLoopReversed(const CCurveExList& loop, CurveList& curves)
{
  curves.clear();
  for (auto it = loop.rbegin(); it != loop.rend(); ++it)
    curves.push_back((*it)->m_pCurve);
}

bool createRegionToCurve(CCurveExList& loop, OdSmartPtr<OdDbRegion>& region, const OdGeVector3d& normal)
{
  const WalkedLoop walked = walkedPieces(loop, firstWalkedBackwards(loop));
  if (walked.empty())
    return false;
  const bool cancelled = walked.size() < loop.size();
  const std::vector<WalkedLoop> rings = ringsOf(walked, cancelled);
  if (rings.size() > 1)
    return regionOfRings(rings, region, normal, twiceSignedArea(walked, normal));
  CurveList curves = ringCurves(rings.front());
  const bool result = regionOnNormal(curves, region, normal);
  if (!region.isNull() && !cancelled)
    alignLoopWithRegion(loop, region);
  return result;
}

void createRegionToCurveOld(CCurveExList& loop, OdSmartPtr<OdDbRegion>& region, const OdGeVector3d& normal)
{
  OdRxObjectPtrArray curves;
  for (const CCurveEx* node : loop)
    curves.append(node->m_pCurve);
  if (!firstRegionOf(curves, region) || facesNormal(region, normal))
    return;
  OdRxObjectPtrArray reversed;
  for (auto it = loop.rbegin(); it != loop.rend(); ++it)
    reversed.append((*it)->m_pCurve);
  firstRegionOf(reversed, region);
}

int regionsToTiling(OdSmartPtr<OdDbRegion> first, OdSmartPtr<OdDbRegion> second, CWyTiling& tiling)
{
  std::vector<RegionPtr>& regions = tiling.m_regions;
  if (first.isNull() || second.isNull())
  {
    if (!first.isNull())
      regions.push_back(first);
    if (!second.isNull())
      regions.push_back(second);
    return first.isNull() ? (second.isNull() ? 0 : 2) : 1;
  }
  switch (WyRegions::CalcLocation(first, second, kTol, true))
  {
  case kWyLocationOutside:
    regions.push_back(first);
    regions.push_back(second);
    return 3;
  case kWyLocationFirstInside:
    regions.push_back(first);
    return 1;
  case kWyLocationSecondInside:
    regions.push_back(second);
    return 2;
  case kWyLocationUndecided:
    if (areaOf(second) < areaOf(first))
    {
      regions.push_back(second);
      return 2;
    }
    regions.push_back(first);
    return 1;
  default:
    return 0;
  }
}

void createDisjointRegions(CCurveExList& list, const OdGeVector3d& normal, CWyTiling& tiling)
{
  tiling.m_regions.clear();
  int number = 0;
  for (CCurveEx* node : list)
    if (node->isLive())
    {
      node->m_nFlags = 0;
      node->m_nIndex = number++;
    }
  // Walks only add bits, so the pieces before the scan position stay dead
  // or walked both ways: going on from the piece just done visits what a
  // scan from the first piece again would. A loop around the outside of the
  // pieces is no face: where its piece had been walked the other way before,
  // nothing pairs it with the face it holds.
  for (CCurveExList::iterator scan = list.begin(); scan != list.end(); ++scan)
  {
    CCurveEx* node = *scan;
    if (!node->isLive() || node->isFullyWalked())
      continue;
    const bool forwardOnly = (node->m_nFlags & CCurveEx::kWalkedBoth) == CCurveEx::kWalkedForward;
    const int direction = forwardOnly ? 2 : 1;
    CCurveExList loop;
    RegionPtr first, second;
    walkToRegion(scan, list, normal, loop, direction, first, true);
    if (!node->isFullyWalked())
    {
      node->m_nFlags |= CCurveEx::kWalkedBoth;
      walkToRegion(scan, list, normal, loop, direction == 1 ? 2 : 1, second, true);
    }
    regionsToTiling(first, second, tiling);
  }
}

int createRegionsFromWyRegions(std::vector<WyRegion>& regions, const OdRxObjectPtrArray& curves,
                               std::vector<OdSmartPtr<OdDbRegion>>& out)
{
  out.clear();
  for (const WyRegion& region : regions)
  {
    appendRegionOf(arrayOf(region.outer.curves), out);
    for (const WyContour& hole : region.holes)
      appendRegionOf(arrayOf(hole.curves), out);
  }
  if (!curves.isEmpty())
    appendRegionOf(curves, out);
  WyRegions::combineRegions(out, kTol, true);
  return out.empty() ? 3 : 0;
}

int createPlaneTiling(const OdGeExtents3d& box, std::vector<WyRegion>& regions, OdRxObjectPtrArray& curves,
                      const OdGeVector3d& normal, CWyTiling& tiling)
{
  tiling.m_regions.clear();
  CCurveExList graph;
  const GraphOwner owner(graph);
  unsigned int splits = 0, points = 0;
  const int result = WyBoundary::intersectNSplitAll_ALL(box, regions, curves, normal, splits, points, graph);
  if (result != 0)
    return result;
  if (splits == 0 && points == 0)
  {
    graph.removeAll();
    return createRegionsFromWyRegions(regions, curves, tiling.m_regions);
  }
  createDisjointRegions(graph, normal, tiling);
  WyRegions::combineRegions(tiling.m_regions, kTol, true);
  return tiling.m_regions.empty() ? 3 : 0;
}

int findRegionIndexToPoint(CWyTiling& tiling, const OdGePoint3d& point)
{
  for (std::size_t i = 0; i < tiling.m_regions.size(); ++i)
  {
    CONTAINMENTDATA data;
    if (WyRegions::pointInsideRegion(tiling.m_regions[i], point, data, kTol))
      return static_cast<int>(i);
  }
  return -1;
}
} // namespace WyTiling

namespace WyBoundary
{
int create2Regions(CCurveEx* start, CCurveExList& list, const OdGeVector3d& normal, CCurveExList& forwardLoop,
                   CCurveExList& backwardLoop, OdSmartPtr<OdDbRegion>& forwardRegion,
                   OdSmartPtr<OdDbRegion>& backwardRegion)
{
  const CCurveExList::iterator node = std::find(list.begin(), list.end(), start);
  if (node == list.end())
    return 0;
  walkToRegion(node, list, normal, forwardLoop, 1, forwardRegion, false);
  start->m_nFlags |= CCurveEx::kWalkedBoth;
  walkToRegion(node, list, normal, backwardLoop, 2, backwardRegion, false);
  return 0;
}

int create2RegionsOld(const OdGeVector3d& normal, CCurveExList& firstLoop, CCurveExList& secondLoop,
                      OdSmartPtr<OdDbRegion>& firstRegion, OdSmartPtr<OdDbRegion>& secondRegion)
{
  WyTiling::createRegionToCurveOld(firstLoop, firstRegion, normal);
  WyTiling::createRegionToCurveOld(secondLoop, secondRegion, normal);
  return firstRegion.isNull() || secondRegion.isNull() ? 1 : 0;
}
} // namespace WyBoundary
