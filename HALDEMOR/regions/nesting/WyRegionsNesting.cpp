/*
 * Places planar regions relative to each other and builds from the answers a tree in which a
 * node's children lie inside its region. A query goes from boxes to border intersections to single
 * points, so the costlier modeler calls run only when the earlier steps leave the case open.
 * Insertion walks down the tree with the same query, moving nodes when a new region encloses them.
 * Result regions are derived by subtraction once the insertions are done, and point lookup reads
 * those stored results.
 */
#include "regions/nesting/WyRegionsNesting.h"

#include <algorithm>
#include <memory>

#include "ge/GeExtents3d.h"
#include "regions/booleans/WyRegionsBoolean.h"
#include "regions/borders/WyRegionsBorders.h"

namespace
{
typedef OdSmartPtr<OdDbRegion> RegionPtr;

// Below this much shared area two regions only touch.
constexpr double kAreaTol = 1e-5;

double pointTol()
{
  return OdGeContext::gTol.equalPoint();
}

OdGeExtents3d modelerBox(CWyOstrelModelerExtension* pModeler, const OdDbEntityPtr& entity)
{
  OdGeExtents3d box;
  if (pModeler)
    pModeler->GetEntityExtents(entity, box);
  return box;
}

// Apart by more than the point tolerance on some axis.
bool boxesApart(const OdGeExtents3d& a, const OdGeExtents3d& b)
{
  const double e = pointTol();
  for (unsigned int axis = 0; axis < 3; ++axis)
    if (a.maxPoint()[axis] < b.minPoint()[axis] - e || a.minPoint()[axis] > b.maxPoint()[axis] + e)
      return true;
  return false;
}

// The inner box within the outer one grown by the point tolerance.
bool boxWithin(const OdGeExtents3d& inner, const OdGeExtents3d& outer)
{
  // The comparisons are negated so that a coordinate that is not a number fails them and the box
  // counts as not within.
  const double e = pointTol();
  for (unsigned int axis = 0; axis < 3; ++axis)
    if (!(outer.minPoint()[axis] <= inner.minPoint()[axis] + e) ||
        !(inner.maxPoint()[axis] - e <= outer.maxPoint()[axis]))
      return false;
  return true;
}

bool inside(const RegionPtr& region, const OdGePoint3d& point, double tol)
{
  CONTAINMENTDATA data;
  return WyRegions::pointInsideRegion(region, point, data, tol) && data.inside != 0;
}

// The first sampled border point of a inside b.
bool borderPointInside(const RegionPtr& a, const RegionPtr& b, double tol)
{
  // Without any sampled point the answer is false, just as when no point lies inside.
  std::vector<OdGePoint3d> points;
  WyRegions::getBorderIntermediatePoints(a, points, 0.3);
  return std::any_of(points.begin(), points.end(), [&](const OdGePoint3d& p) { return inside(b, p, tol); });
}

// Crossing borders: overlapping only when the shared part has area.
WyLocation crossingLocation(const RegionPtr& first, const RegionPtr& second)
{
  OdResult code = eOk;
  const RegionPtr common = WyRegions::intersectRegions(first, second, code);
  double area = 0.0;
  if (common.isNull() || code != eOk || common->isNull() || common->getArea(area) != eOk)
    return kWyLocationOutside;
  // The sign of the area does not matter. Two unit squares sharing only an edge have a common area
  // of 0 and count as apart; shifted to overlap by half, they share 0.5 and are undecided. An
  // intersection that fails or is empty has already been answered as apart.
  return area > kAreaTol || area < -kAreaTol ? kWyLocationUndecided : kWyLocationOutside;
}
} // namespace

WyLocation WyRegions::CalcLocation(OdSmartPtr<OdDbRegion> first, OdSmartPtr<OdDbRegion> second, double tol,
                                   bool useBoxes)
{
  if (first.isNull() || second.isNull())
    return kWyLocationUndecided;
  if (useBoxes)
  {
    CWyOstrelModelerExtension* pModeler = GetWyOstrelModelerExtension();
    const OdGeExtents3d boxA = modelerBox(pModeler, OdDbEntityPtr(first));
    const OdGeExtents3d boxB = modelerBox(pModeler, OdDbEntityPtr(second));
    if (boxesApart(boxA, boxB))
      return kWyLocationOutside;
    // Once the borders cross, a sampled point could be inside while others are not, so the shared
    // area decides and the point tests below are skipped.
    if (doIntersect(first, boxA, second, boxB, tol))
      return crossingLocation(first, second);
  }
  // The second region's points are tried first, so second inside first wins if both tests would
  // succeed.
  if (borderPointInside(second, first, tol))
    return kWyLocationSecondInside;
  if (borderPointInside(first, second, tol))
    return kWyLocationFirstInside;
  return kWyLocationOutside;
}

bool WyRegions::pointInsideRegion(OdSmartPtr<OdDbRegion> region, const OdGePoint3d& point, CONTAINMENTDATA& data,
                                  double tol)
{
  CWyOstrelModelerExtension* pModeler = GetWyOstrelModelerExtension();
  return region.get() && pModeler && pModeler->PointInRegion(region, point, data, tol) == 1;
}

bool WyRegions::curveInsideRegion(OdSmartPtr<OdDbRegion> region, OdSmartPtr<OdDbCurve> curve, double tol)
{
  if (region.isNull() || curve.isNull())
    return false;
  OdGeExtents3d regionBox, curveBox;
  if (CWyOstrelModelerExtension* pModeler = GetWyOstrelModelerExtension())
  {
    pModeler->GetEntityExtents(OdDbEntityPtr(region), regionBox);
    pModeler->GetCurveExtents(curve, curveBox);
  }
  else
  {
    region->getGeomExtents(regionBox);
    curve->getGeomExtents(curveBox);
  }
  // The box test is a cheap necessary condition. After it, a curve that meets the border is
  // refused, and one that does not lies wholly on one side, so its start point can answer for all
  // of it.
  if (!boxWithin(curveBox, regionBox))
    return false;
  OdGePoint3dArray points;
  if (region->intersectWith(curve, OdDb::kOnBothOperands, points) == eOk && !points.isEmpty())
    return false;
  OdGePoint3d start;
  return curve->getStartPoint(start) == eOk && inside(region, start, tol);
}

bool WyRegions::regionInsideRegion(OdSmartPtr<OdDbRegion> outer, OdSmartPtr<OdDbRegion> inner, double tol)
{
  if (outer.isNull() || inner.isNull())
    return false;
  CWyOstrelModelerExtension* pModeler = GetWyOstrelModelerExtension();
  const OdGeExtents3d outerBox = modelerBox(pModeler, OdDbEntityPtr(outer));
  const OdGeExtents3d innerBox = modelerBox(pModeler, OdDbEntityPtr(inner));
  if (!boxWithin(innerBox, outerBox) || doIntersect(outer, outerBox, inner, innerBox, tol))
    return false;
  OdGePoint3d point;
  // With no border crossing left, any one border point of the inner region stands for the whole
  // region.
  return getPointOnBorder(inner, point) && inside(outer, point, tol);
}

// Regions that hold the point are intersected as they come, the others set aside, because they can
// be subtracted only from the finished intersection. For a point held by A and B but not by C, the
// result is A cut with B, then less C.
OdSmartPtr<OdDbRegion> WyRegions::smallestEnclosingRegion(std::vector<OdSmartPtr<OdDbRegion>>& regions,
                                                          const OdGePoint3d& point, double tol)
{
  RegionPtr result;
  std::vector<RegionPtr> outside;
  for (const RegionPtr& region : regions)
  {
    CONTAINMENTDATA data;
    if (!pointInsideRegion(region, point, data, tol))
      outside.push_back(region);
    else if (result.isNull())
      result = region;
    else
    {
      OdResult code = eOk;
      result = intersectRegions(result, region, code);
    }
  }
  for (const RegionPtr& region : outside)
  {
    if (result.isNull())
      break;
    OdResult code = eOk;
    result = subtractRegions(result, region, code);
  }
  return result;
}

// The node starts with a new region object, not a null pointer; createRegionTree replaces it for
// the root, addChild and enclose for the nodes they make.
WyRegions::CRegionTree::CRegionTree() : region(OdDbRegion::createObject())
{
}

// Hangs the region directly below this node without any location test, so the caller must already
// know that it lies inside this region and clear of the other children. The node belongs to the
// tree and is freed by destroy.
WyRegions::CRegionTree* WyRegions::CRegionTree::addChild(OdSmartPtr<OdDbRegion> childRegion)
{
  if (childRegion.isNull())
    return nullptr;
  CRegionTree* pChild = new CRegionTree;
  pChild->region = childRegion;
  pChild->parent = this;
  children.push_back(pChild);
  return pChild;
}

WyRegions::CRegionTree* WyRegions::CRegionTree::insertRegion(OdSmartPtr<OdDbRegion> newRegion, double tol,
                                                            bool useBoxes)
{
  if (newRegion.isNull())
    return nullptr;
  // Boxes apart answer 1 before any location query, so each is taken once.
  CWyOstrelModelerExtension* pModeler = useBoxes ? GetWyOstrelModelerExtension() : nullptr;
  // A null box switches off the quick box comparison in insertBoxed, and the location query alone
  // decides.
  if (!pModeler)
    return insertBoxed(newRegion, nullptr, tol, useBoxes);
  // The box lives in this frame for the whole recursion, which only passes its address down.
  const OdGeExtents3d newBox = modelerBox(pModeler, OdDbEntityPtr(newRegion));
  return insertBoxed(newRegion, &newBox, tol, useBoxes);
}

// Compares the new region with the children in turn. Being inside one continues the search below
// that child, enclosing one hands the remaining children over to enclose, and being apart from all
// of them makes it a new child here.
WyRegions::CRegionTree* WyRegions::CRegionTree::insertBoxed(const OdSmartPtr<OdDbRegion>& newRegion,
                                                           const OdGeExtents3d* pBox, double tol, bool useBoxes)
{
  bool overlaps = false;
  for (std::size_t j = 0; j < children.size(); ++j)
  {
    if (pBox && boxesApart(*pBox, children[j]->box()))
      continue;
    switch (CalcLocation(newRegion, children[j]->region, tol, useBoxes))
    {
    case kWyLocationOutside:
      break;
    case kWyLocationFirstInside:
      return children[j]->insertBoxed(newRegion, pBox, tol, useBoxes);
    case kWyLocationSecondInside:
      enclose(newRegion, j, tol, useBoxes);
      // The loop must end here, because enclose has removed entries from the children it runs
      // over.
      return nullptr;
    default:
      // An overlap does not end the search, since a later child may still contain the region or be
      // enclosed by it; it only prevents adding the region at this level.
      overlaps = true;
      break;
    }
  }
  return overlaps ? nullptr : addChild(newRegion);
}

// The cached box is tied to the address of the region object. Replacing the region pointer
// refreshes it, but changing the same object in place does not. A null region matches the initial
// null key and returns the untouched box without a modeler call.
const OdGeExtents3d& WyRegions::CRegionTree::box()
{
  if (m_pBoxOf != region.get())
  {
    m_box = modelerBox(GetWyOstrelModelerExtension(), OdDbEntityPtr(region));
    m_pBoxOf = region.get();
  }
  return m_box;
}

// The new node takes the child at first and every later child inside it.
void WyRegions::CRegionTree::enclose(OdSmartPtr<OdDbRegion> newRegion, std::size_t first, double tol, bool useBoxes)
{
  CRegionTree* pNode = new CRegionTree;
  pNode->region = newRegion;
  pNode->parent = this;
  // Erasing shifts the later children down by one, so after a move the same index already names
  // the next child.
  auto moveUnder = [&](std::size_t j) {
    CRegionTree* pChild = children[j];
    pChild->parent = pNode;
    pNode->children.push_back(pChild);
    children.erase(children.begin() + static_cast<std::ptrdiff_t>(j));
  };
  moveUnder(first);
  try
  {
    // Children before first were already found not to be enclosed. With children A, B, C, D, first
    // 1 and a new region around B and D: B moves at once, C stays at index 1, D moves from index
    // 2, and the node is appended to give A, C, new.
    for (std::size_t j = first; j < children.size();)
      if (CalcLocation(newRegion, children[j]->region, tol, useBoxes) == kWyLocationSecondInside)
        moveUnder(j);
      else
        ++j;
  }
  catch (...)
  {
    // Kept in the tree, so that its owner frees it with the rest.
    children.push_back(pNode);
    throw;
  }
  children.push_back(pNode);
}

// The region less each direct child, until a difference leaves nothing.
OdSmartPtr<OdDbRegion> WyRegions::CRegionTree::withoutChildren() const
{
  // Grandchildren need no subtraction, because they lie inside the children. A region of area 100
  // with children of 20 and 30 leaves 50. A root without region gives null.
  RegionPtr r = region;
  for (const CRegionTree* pChild : children)
  {
    if (r.isNull())
      break;
    OdResult code = eOk;
    r = subtractRegions(r, pChild->region, code);
  }
  return r;
}

void WyRegions::CRegionTree::buildAllResultRegions()
{
  const RegionPtr r = withoutChildren();
  for (CRegionTree* pChild : children)
    pChild->buildAllResultRegions();
  // An empty difference leaves the previous result in place.
  if (r.get())
    result = r;
}

void WyRegions::CRegionTree::buildAllRegions(std::vector<OdSmartPtr<OdDbRegion>>& results)
{
  results.clear();
  const RegionPtr r = withoutChildren();
  for (CRegionTree* pChild : children)
  {
    // Each call clears the vector it is given, so a child needs its own and the parent appends it.
    std::vector<RegionPtr> below;
    pChild->buildAllRegions(below);
    results.insert(results.end(), below.begin(), below.end());
  }
  if (r.get())
    results.push_back(r);
}

// Needs the results stored beforehand. A node's result excludes its children, so a point within a
// child fails here and is searched for further down; a null result, as in a root without region,
// is passed over the same way.
OdSmartPtr<OdDbRegion> WyRegions::CRegionTree::find(const OdGePoint3d& point, double tol)
{
  CONTAINMENTDATA data;
  if (pointInsideRegion(result, point, data, tol))
    return result;
  for (CRegionTree* pChild : children)
  {
    const RegionPtr found = pChild->find(point, tol);
    if (found.get())
      return found;
  }
  return RegionPtr();
}

// Must be called on the root: a freed inner node would stay listed among its parent's children.
void WyRegions::CRegionTree::destroy(CRegionTree* root)
{
  if (!root)
    return;
  for (CRegionTree* pChild : root->children)
    destroy(pChild);
  delete root;
}

bool WyRegions::createRegionTree(std::vector<OdSmartPtr<OdDbRegion>>& regions, CRegionTree*& root, double tol,
                                 bool useBoxes)
{
  if (regions.empty())
    return false;
  // The caller gets the tree only when it is whole; an abort frees it.
  std::unique_ptr<CRegionTree, void (*)(CRegionTree*)> tree(new CRegionTree, &CRegionTree::destroy);
  if (regions.size() == 1)
  {
    tree->region = regions.front();
    tree->result = regions.front();
  }
  else
  {
    tree->region = RegionPtr();
    for (const RegionPtr& region : regions)
      tree->insertRegion(region, tol, useBoxes);
    // Results come after the last insertion, since any insertion can still add or regroup children
    // and so change what is subtracted.
    tree->buildAllResultRegions();
  }
  root = tree.release();
  return true;
}
