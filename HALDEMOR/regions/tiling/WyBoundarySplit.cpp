#include "regions/tiling/WyBoundarySplit.h"

#include <cmath>

#include "curves/geometry/WyCurvesSelfIntersect.h"
#include "ge/GeTol.h"
#include "regions/curves/WyCurvesBasics.h"
#include "regions/tiling/WyTiling.h"
#include "regions/tiling/WyTilingPrivate.h"
#include "regions/tiling/WyTilingSplit.h"

namespace
{
typedef OdSmartPtr<OdDbCurve> CurvePtr;

const double kInitialStep = 0.01;

bool isFinitePoint(const OdGePoint3d& p)
{
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// Whether the ends and the box the curve has are finite points.
bool hasFiniteGeometry(const OdDbCurve& curve)
{
  OdGePoint3d p;
  if (curve.getStartPoint(p) == eOk && !isFinitePoint(p))
    return false;
  if (curve.getEndPoint(p) == eOk && !isFinitePoint(p))
    return false;
  OdGeExtents3d box;
  return curve.getGeomExtents(box) != eOk ||
         (isFinitePoint(box.minPoint()) && isFinitePoint(box.maxPoint()));
}

CCurveEx* appendNode(CCurveExList& list, const CurvePtr& curve, int source)
{
  CCurveEx* pNode = list.append(curve);
  pNode->m_nSourceIndex = source;
  return pNode;
}

// Appends the contour's curves that the list does not hold yet, linked as
// a closed chain; whether any was appended.
bool appendContour(CCurveExList& list, const WyContour& contour, int source)
{
  CCurveEx* pFirst = nullptr;
  for (const CurvePtr& curve : contour.curves)
  {
    WyTilingPrivate::stopWhenAborted();
    if (curve.isNull() || !hasFiniteGeometry(*curve) || list.findEqual(curve))
      continue;
    CCurveEx* pNode = appendNode(list, curve, source);
    if (!pFirst)
      pFirst = pNode;
  }
  if (pFirst)
    WyBoundary::setNextPrev(list, pFirst, list.back(), true);
  return pFirst != nullptr;
}

// The pieces of a loose curve to append: the curve itself when it does not
// explode, else its curve pieces that are not degenerate. False when the
// curve or a piece has coordinates that are not finite.
bool piecesOf(const CurvePtr& curve, double tol, std::vector<CurvePtr>& pieces, bool& exploded)
{
  if (!hasFiniteGeometry(*curve))
    return false;
  OdRxObjectPtrArray parts;
  curve->explode(parts);
  exploded = !parts.isEmpty();
  if (!exploded)
  {
    pieces.push_back(curve);
    return true;
  }
  for (const OdRxObjectPtr& part : parts)
  {
    const CurvePtr piece = OdDbCurve::cast(part.get());
    if (piece.isNull() || WyCurves::isDegenerate(piece, tol))
      continue;
    if (!hasFiniteGeometry(*piece))
      return false;
    pieces.push_back(piece);
  }
  return true;
}

// Appends a loose curve's pieces with source index k, each with its own
// when the curve crosses itself, and moves k on past what they used.
void appendLooseCurve(CCurveExList& list, const CurvePtr& curve, double tol, int& k)
{
  std::vector<CurvePtr> pieces;
  bool exploded = false;
  if (!piecesOf(curve, tol, pieces, exploded))
    return;
  const bool crossesItself = WyCurvesHelper::IsSelfIntersectingCurve(curve.get(), OdGeContext::gTol);
  CCurveEx* pFirst = nullptr;
  for (const CurvePtr& piece : pieces)
  {
    CCurveEx* pNode = appendNode(list, piece, k);
    if (!pFirst)
      pFirst = pNode;
    if (exploded && crossesItself)
      ++k;
  }
  // A closed curve that stays whole is its own loop: linked to itself at
  // both ends, so that the open-end removal keeps it.
  if (pFirst)
    WyBoundary::setNextPrev(list, pFirst, list.back(), curve->isClosed());
  if (!(exploded && crossesItself))
    ++k;
}

// The last cell of the list that holds the entry, searched from the end.
CCurveExList::iterator lastCellOf(CCurveExList& list, const CCurveEx* pEntry)
{
  for (auto it = list.end(); it != list.begin();)
    if (*--it == pEntry)
      return it;
  return list.end();
}

// Links a to b where a's start or else its end meets b.
void linkPair(CCurveEx& a, CCurveEx& b)
{
  const double tol = WyTiling::Tilingtol();
  const int c = WyCurves::curvesAreConnected(a.m_pCurve, b.m_pCurve, OdGeTol(tol, tol));
  using WyTilingPrivate::addLink;
  if (c & 3)
  {
    addLink(a.m_prev, &b);
    addLink((c & 2) ? b.m_next : b.m_prev, &a);
  }
  else if (c)
  {
    addLink(a.m_next, &b);
    addLink((c & 4) ? b.m_prev : b.m_next, &a);
  }
}
} // namespace

void WyBoundary::setNextPrev(CCurveExList& list, CCurveEx* first, CCurveEx* last, bool closed)
{
  const auto from = lastCellOf(list, first), to = lastCellOf(list, last);
  if (from == list.end() || to == list.end() || std::next(to) == from)
    return;
  // A last entry before the first ends the range at the list's end.
  for (auto it = from; it != list.end(); ++it)
  {
    const auto following = std::next(it);
    if (following != list.end())
      linkPair(**it, **following);
    else if (closed)
      linkPair(**it, **from);
    if (it == to)
      break;
  }
}

void WyBoundary::evaluateBoxes(CCurveExList& list, std::vector<OdGeExtents3d>& boxes)
{
  boxes.clear();
  if (list.empty())
    return;
  int position = 0;
  for (CCurveEx* pNode : list)
    pNode->m_nIndex = position++;
  OdGeExtents3d current = list.front()->m_extents;
  int source = list.front()->m_nSourceIndex;
  for (auto it = std::next(list.begin()); it != list.end(); ++it)
  {
    if ((*it)->m_nSourceIndex == source)
    {
      current.addExt((*it)->m_extents);
      continue;
    }
    boxes.push_back(current);
    current = (*it)->m_extents;
    source = (*it)->m_nSourceIndex;
  }
  boxes.push_back(current);
}

int WyBoundary::intersectNSplitAll_ALL(const OdGeExtents3d& box, std::vector<WyRegion>& regions,
                                       OdRxObjectPtrArray& curves, const OdGeVector3d& /*normal*/,
                                       unsigned int& splits, unsigned int& points, CCurveExList& list)
{
  // Each run samples with its own step, whatever the runs before it met.
  WyTiling::tilingeps = kInitialStep;
  list.removeAll();
  if (curves.isEmpty() && regions.empty())
    return 2;
  const double tol = WyTiling::Tilingtol();
  for (std::size_t r = 0; r < regions.size(); ++r)
  {
    WyRegion& region = regions[r];
    if (!appendContour(list, region.outer, int(r)))
    {
      region.clear();
      continue;
    }
    for (WyContour& hole : region.holes)
      if (!appendContour(list, hole, int(r)))
        hole.curves.clear();
  }
  int k = int(regions.size());
  for (const OdRxObjectPtr& object : curves)
  {
    WyTilingPrivate::stopWhenAborted();
    const CurvePtr curve = OdDbCurve::cast(object.get());
    if (curve.isNull() || WyCurves::isDegenerate(curve, tol))
      continue;
    appendLooseCurve(list, curve, tol, k);
  }

  WyTiling::removeEqualSegments(list, true, tol);
  std::vector<OdGeExtents3d> boxes;
  evaluateBoxes(list, boxes);
  WyTiling::IntersectionTable intersections;
  WyTiling::intersectAll_All(list, boxes, intersections);
  splits = 0;
  points = 0;
  WyTiling::splitSegmentsInIntersections(intersections, list, splits, points);
  if (splits == 0 && points == 0)
    return 0;
  WyTiling::removeSegmentsOutsideBox(box, list);
  WyTiling::removeEqualSegments(list, false, tol);
  WyTiling::computeCurvelistLen(list);
  WyTiling::initFlagCurvelist(list);
  WyTiling::createFans(intersections, list, tol);
  WyTiling::removeOpenEnds(list, tol);
  WyTiling::initIndices(list);
  return 0;
}
