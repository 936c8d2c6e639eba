/*
 * Finds where the collected sub-entities meet and files the points as groups in CWyData.
 * CreateIntersection builds the view plane and then runs up to two passes over the same data.
 * intersectPairs hands pairs of opened entities to the engine, in space or projected on that
 * plane; intersectOutlines harvests 2D outlines, crosses them and lifts each crossing back onto
 * both entities. The indexes of CWyData point at groups in its list, so a group must stay there as
 * long as an index is used. A user break ends a pass and keeps the groups made so far.
 */
#include "snap/WySimpleIntersector.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "curves/classify/WyCurvesClassify.h"
#include "curves/edit/WyCurvesSimplify.h"
#include "curves/geometry/WyCurvesExtents.h"
#include "db/entities/DbSpline.h"
#include "db/entities/DbXline.h"
#include "documents/utils/WyCalculationAbort.h"
#include "documents/utils/WyUtilsDocuments.h"
#include "fm/FMGeometry.h"
#include "intersect/WyIntersectEntity.h"
#include "snap/WyGeometryHarvester.h"
#include "views/WyView.h"

namespace WyIntersect
{
namespace
{
// A contour's ends closer than this coincide.
constexpr double kCoincidentEnds = 1e-10;
// The engine's status for a computation the user stopped.
constexpr int kEngineAborted = 2;
// The engine meets polylines and other compound curves piece by piece only.
constexpr bool kPieces = true;

bool userBreak(bool abortable)
{
  return abortable && Wy::IsCalculationAbortEvent();
}

// The view plane through the target, spanned by the screen axes; false when
// the view has no frame.
bool planeToWorldOf(const CWyView* pView, OdGeMatrix3d& planeToWorld)
{
  OdGeVector3d direction;
  OdGeVector3d right;
  OdGeVector3d up;
  if (!CWyUtilsDocuments::GetViewCoords(pView, direction, nullptr, &right, &up))
    return false;
  // The matrix takes plane coordinates to world ones: with right (1,0,0) and up (0,1,0), the plane
  // point (2,3,0) lands at target + (2,3,0) and the third axis, (0,0,1), is square to the screen.
  planeToWorld.setCoordSystem(pView->target(), right, up, right.crossProduct(up));
  return true;
}

// The entity of the path, a spline that is a line or a polyline in disguise
// replaced by that curve.
OdDbEntityPtr openSimplified(const CWyDetailedSubentPath& path)
{
  OdDbEntityPtr pEntity = path.subentPtr(CWyDetailedSubentPath::kPiece);
  if (OdDbSplinePtr pSpline = OdDbSpline::cast(pEntity.get()))
  {
    OdDbCurvePtr pSimpler;
    // The simpler curve steps in only when the call reports success. Groups are tagged with the
    // path, so the swap does not show in them.
    if (WyCurvesHelper::SimplifySpline(pSpline, pSimpler))
      pEntity = pSimpler;
  }
  return pEntity;
}

// The box of a bounded curve the engine meets itself, which holds every
// point it can meet without extension; false for any other entity.
bool boxOfBounded(const OdDbEntity* pEntity, OdGeExtents3d& box)
{
  if (!pEntity || !WyCurvesHelper::IsIntersectionSupported(pEntity))
    return false;
  switch (WyCurvesHelper::GetDbObjectType(pEntity))
  {
  case WyCurvesHelper::kDbObjectTypeLine:
  case WyCurvesHelper::kDbObjectTypeArc:
  case WyCurvesHelper::kDbObjectTypeCircle:
  case WyCurvesHelper::kDbObjectTypeEllipse:
  case WyCurvesHelper::kDbObjectTypePolyline:
  case WyCurvesHelper::kDbObjectType2dPolyline:
  case WyCurvesHelper::kDbObjectType3dPolyline:
  case WyCurvesHelper::kDbObjectTypeSpline:
    return WyCurvesHelper::GetDbObjectExtents(pEntity, box) && box.isValidExtents();
  // A type not listed gets no box, so its pairs are never ruled out by Apart. Add a type only if
  // its box encloses the whole curve, or real meetings would be lost.
  default:
    return false;
  }
}

// The items' boxes, taken once for all pairs; an item without one meets
// every other.
class ItemBoxes
{
public:
  ItemBoxes(const std::vector<OdDbEntityPtr>& entities, OdDb::Intersect type, const OdGeTol& tol)
    : m_boxes(entities.size()), m_bounded(entities.size(), false), m_tol(tol)
  {
    // With an extending type, curves may meet outside their boxes, so no box is taken and Apart
    // answers false for every pair.
    if (type != OdDb::kOnBothOperands)
      return;
    for (size_t i = 0; i < entities.size(); ++i)
      m_bounded[i] = boxOfBounded(entities[i].get(), m_boxes[i]);
  }

  bool Apart(size_t i, size_t j) const
  {
    return m_bounded[i] && m_bounded[j] && BoxesApart(m_boxes[i], m_boxes[j], m_tol);
  }

private:
  std::vector<OdGeExtents3d> m_boxes;
  std::vector<bool> m_bounded;
  // Held by reference, so the tolerance must outlive this object.
  const OdGeTol& m_tol;
};

std::vector<CWyDetailedSubentPath> itemsOf(const CWySubentPaths& objects)
{
  std::vector<CWyDetailedSubentPath> items;
  items.reserve(objects.totalCount());
  for (CWySubentPathsConstIterator2 it(objects.begin()), end(objects.end()); it != end; ++it)
    items.push_back(GetDetailedSubentPath(it));
  return items;
}

bool hasPoints(const CWyData& data)
{
  // A group can exist with both arrays empty, because the lifting makes it before it knows whether
  // the line hits anything. So the points are tested, not the number of groups.
  for (const CWyPointsGroup& group : data.m_groups)
    if (!group.m_points.isEmpty() || !group.m_secondPoints.isEmpty())
      return true;
  return false;
}

// Null for kModeNone and kBoth, which name no single index; newGroup then leaves the group out of
// the indexes.
CWyData::Index* indexOf(CWyData& data, Mode mode)
{
  return mode == kIntersection ? &data.m_intersections : mode == kApparent ? &data.m_apparent : nullptr;
}

CWyPointsGroup& newGroup(CWyData& data, const CWyDetailedSubentPath& path1, const CWyDetailedSubentPath& path2,
                         Mode mode)
{
  data.m_groups.emplace_back();
  CWyPointsGroup& group = data.m_groups.back();
  // emplace leaves a present key alone: a later group of the same pair joins the list, but the
  // index still points at the earlier one.
  if (CWyData::Index* pIndex = indexOf(data, mode))
    pIndex->emplace(CWyDetailedSubentPathKeyPair(CWyDetailedSubentPathPair(path1, path2)), &group);
  return group;
}

// Appends the points and makes the entry describe them.
void appendTo(OdGePoint3dArray& target, CWyPointsGroup::Entry& entry, const CWyDetailedSubentPath& path,
              const OdGePoint3dArray& points)
{
  entry.m_path = path;
  // The start is read before the append: with 3 points present and 2 new ones the entry gets index
  // 3 and count 2. After the append it would be 5.
  entry.m_firstIndex = static_cast<OdInt32>(target.size());
  entry.m_count = static_cast<OdInt32>(points.size());
  target.append(points);
}

// The group of a finished array of points, both entries on all of them.
void fill(CWyPointsGroup& group, const CWyDetailedSubentPath& path1, const CWyDetailedSubentPath& path2, Mode mode,
          const OdGePoint3dArray& points)
{
  appendTo(group.m_points, group.m_first, path1, points);
  // One array serves both entries, so the second copies index and count and differs only in its
  // path.
  group.m_second = group.m_first;
  group.m_second.m_path = path2;
  group.m_mode = mode;
}

// The groups of the pair loop enter the indexes when it ends. The items are
// put in the keys' order once, so that the pairs sort by two numbers and
// reach each index in its own order, instead of a search of the map with
// path comparisons for every group.
class PairIndexer
{
public:
  explicit PairIndexer(const std::vector<CWyDetailedSubentPath>& paths) : m_paths(paths), m_ranks(paths.size())
  {
    const auto keyOf = [&](size_t i) {
      // Compare takes key pairs, so each single path is paired with an empty one to be ordered.
      return CWyDetailedSubentPathKeyPair(CWyDetailedSubentPathPair(paths[i], CWyDetailedSubentPath()));
    };
    std::vector<CWyDetailedSubentPathKeyPair> keys;
    keys.reserve(paths.size());
    for (size_t i = 0; i < paths.size(); ++i)
      keys.push_back(keyOf(i));
    std::vector<size_t> order(paths.size());
    for (size_t i = 0; i < order.size(); ++i)
      order[i] = i;
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return Compare(keys[a], keys[b]) > 0; });
    OdUInt64 rank = 0;
    for (size_t k = 0; k < order.size(); ++k)
    {
      // Items with equal keys share a rank, as they would share a key in the map: sorted keys A,
      // A, B get ranks 0, 0, 1.
      if (k > 0 && Compare(keys[order[k - 1]], keys[order[k]]) != 0)
        ++rank;
      m_ranks[order[k]] = rank;
    }
  }

  void add(Mode mode, size_t i, size_t j, CWyPointsGroup* pGroup)
  {
    const OdUInt64 a = m_ranks[i], b = m_ranks[j];
    // Ranks 3 and 5 give 5 * 2^31 + 3 whichever comes first, so the order within a pair does not
    // matter. The second number is the group's place in m_groups and must be read before the push
    // below.
    m_order.push_back({(OdUInt64(mode == kApparent) << 62) | (std::max(a, b) << 31) | std::min(a, b),
                       m_groups.size()});
    m_groups.push_back({mode, i, j, pGroup});
  }

  // In each index the first group of a key stays.
  void fileInto(CWyData& data)
  {
    // The mode, the greater rank and the lesser one packed in one number
    // (ranks stay below 2^31), the order of making breaking ties.
    std::sort(m_order.begin(), m_order.end());
    for (const std::pair<OdUInt64, size_t>& entry : m_order)
    {
      const Group& e = m_groups[entry.second];
      // The dereference needs a mode that has an index; intersectPairs adds only kIntersection and
      // kApparent.
      CWyData::Index& index = *indexOf(data, e.mode);
      // The end hint makes insertion cheap while keys arrive in the map's order; a wrong hint
      // costs only a search.
      index.emplace_hint(index.end(),
                         CWyDetailedSubentPathKeyPair(CWyDetailedSubentPathPair(m_paths[e.i], m_paths[e.j])),
                         e.pGroup);
    }
    m_order.clear();
    m_groups.clear();
  }

private:
  struct Group
  {
    Mode mode;
    size_t i;
    size_t j;
    CWyPointsGroup* pGroup;
  };

  // Held by reference and read again in fileInto, so the vector must outlive the indexer
  // unchanged.
  const std::vector<CWyDetailedSubentPath>& m_paths;
  std::vector<OdUInt64> m_ranks;
  std::vector<std::pair<OdUInt64, size_t>> m_order;
  std::vector<Group> m_groups;
};

// One pairwise call of the engine; kAborted when it was stopped.
int intersectOnce(const OdDbEntity* pFirst, const OdDbEntity* pSecond, OdDb::Intersect type,
                  const OdGePlane* pPlane, const OdGeTol& tol, bool abortable, OdGePoint3dArray& points)
{
  int status = 0;
  const int result = pPlane ? intersectWith(pFirst, pSecond, 0, type, *pPlane, points, tol, abortable, kPieces, &status)
                            : intersectWith(pFirst, pSecond, 0, type, points, tol, abortable, kPieces, &status);
  // A failed call counts as no meeting, so one bad pair does not end the loop. kFound here only
  // means not stopped; the caller has to look at the points.
  if (result != 0)
    points.clear();
  return result == 0 && status == kEngineAborted ? kAborted : kFound;
}

// The records a contour met with itself hands on: the engine reports the
// start of an open contour first and the meeting of coinciding ends last,
// neither of them a crossing.
std::pair<size_t, size_t> ownCrossings(const FacetModeler::Contour2D& contour, size_t count)
{
  if (count == 0 || contour.numVerts() == 0)
    return {0, count};
  OdGePoint2d first;
  OdGePoint2d last;
  contour.getVertexAt(0, &first);
  contour.getVertexAt(contour.numVerts() - 1, &last);
  // Of 4 records, coinciding ends keep {0, 3} and an open contour keeps {1, 4}. An open contour
  // with a single record gives the empty range {1, 1}, which the caller must test for.
  if (first.distanceTo(last) < kCoincidentEnds)
    return {0, count - 1};
  return {size_t(contour.isClosed() ? 0 : 1), count};
}
} // namespace

// The view is a plain pointer that is not owned and must outlive the calls of CreateIntersection.
// The mode is tested bit by bit, so kBoth (3) passes the tests for both kinds.
CWySimpleIntersector::CWySimpleIntersector(const CWyView* pView, int mode, int flags, OdDb::Intersect intersectType)
  : m_pView(pView), m_mode(static_cast<Mode>(mode)), m_flags(static_cast<Flags>(flags)), m_intersectType(intersectType)
{
}

CWySimpleIntersector::~CWySimpleIntersector() = default;

void CWySimpleIntersector::AddObjects(const CWySubentPaths& objects)
{
  for (const CWySubentPaths::Entry& entry : objects)
    m_objects.insert({entry.first, entry.second});
}

int CWySimpleIntersector::CreateIntersection(CWyData& data, const OdGeTol& tol, bool abortable)
{
  // Tested before the view, so an empty collection gives kNothing even when the view has no frame.
  if (m_objects.totalCount() == 0)
    return kNothing;
  OdGeMatrix3d planeToWorld;
  if (!planeToWorldOf(m_pView, planeToWorld))
    return kNoViewCoords;
  const OdGePlane viewPlane(planeToWorld * OdGePoint3d::kOrigin, planeToWorld * OdGeVector3d::kXAxis,
                            planeToWorld * OdGeVector3d::kYAxis);
  if (intersectPairs(data, tol, abortable, viewPlane) == kAborted)
    return kAborted;
  // Runs second, so with kBoth the groups met in space come first in the list. The harvester wants
  // world to plane, hence the inverse.
  if ((m_mode & kApparent) && (m_flags & kHarvestedOutlines) &&
      intersectOutlines(data, tol, abortable, planeToWorld.inverse()) == kAborted)
    return kAborted;
  return hasPoints(data) ? kFound : kNothing;
}

int CWySimpleIntersector::intersectPairs(CWyData& data, const OdGeTol& tol, bool abortable,
                                         const OdGePlane& viewPlane) const
{
  // Apparent points come from one pass or the other. With kApparent and kHarvestedOutlines nothing
  // is left to do here, and no entity is opened.
  const bool perPairApparent = (m_mode & kApparent) && !(m_flags & kHarvestedOutlines);
  if (!(m_mode & kIntersection) && !perPairApparent)
    return kFound;
  // Each item is opened once for all its pairs.
  const std::vector<CWyDetailedSubentPath> paths = itemsOf(m_objects);
  std::vector<OdDbEntityPtr> entities;
  entities.reserve(paths.size());
  // A path that opens to null still takes its place, so that paths, entities and boxes share one
  // numbering.
  for (const CWyDetailedSubentPath& path : paths)
    entities.push_back(openSimplified(path));
  PairIndexer indexer(paths);
  const ItemBoxes boxes(entities, m_intersectType, tol);
  // Meets one pair in space (null plane) or projected on the plane. A group is made only when
  // there are points, and its index entry waits in the indexer.
  const auto meet = [&](size_t i, size_t j, Mode mode, const OdGePlane* pPlane, OdGePoint3dArray& points) {
    points.clear();
    if (intersectOnce(entities[i], entities[j], m_intersectType, pPlane, tol, abortable, points) == kAborted)
      return kAborted;
    if (!points.isEmpty())
    {
      data.m_groups.emplace_back();
      fill(data.m_groups.back(), paths[i], paths[j], mode, points);
      indexer.add(mode, i, j, &data.m_groups.back());
    }
    return kFound;
  };
  const auto walk = [&] {
    OdGePoint3dArray points;
    for (size_t i = 0; i < paths.size(); ++i)
    {
      if (userBreak(abortable))
        return kAborted;
      if (entities[i].isNull())
        continue;
      // Starting at i + 1 takes each pair once and no item with itself: 4 items give 6 pairs.
      for (size_t j = i + 1; j < paths.size(); ++j)
      {
        if (userBreak(abortable))
          return kAborted;
        if (entities[j].isNull())
          continue;
        // The boxes rule out meetings in space only. Curves far apart in depth can still cross in
        // the view, so the apparent call below goes without this test.
        if ((m_mode & kIntersection) && !boxes.Apart(i, j) && meet(i, j, kIntersection, nullptr, points) == kAborted)
          return kAborted;
        if (perPairApparent && meet(i, j, kApparent, &viewPlane, points) == kAborted)
          return kAborted;
      }
    }
    return kFound;
  };
  const int walked = walk();
  // Runs after a break too: the groups made until then are already in the list and would otherwise
  // be missing from the indexes.
  indexer.fileInto(data);
  return walked;
}

int CWySimpleIntersector::intersectOutlines(CWyData& data, const OdGeTol& tol, bool abortable,
                                            const OdGeMatrix3d& worldToPlane) const
{
  CWyGeometryHarvester harvester(m_pView, worldToPlane);
  harvester.setIsProjectOnUCS(m_projectOnUcs);
  harvester.Reserve(m_objects.totalCount());
  harvester.Clear();
  for (const CWyDetailedSubentPath& path : itemsOf(m_objects))
  {
    if (userBreak(abortable))
      return kAborted;
    harvester.Append(path);
  }
  // Every item must be appended before this call, and the records are read after it. They are a
  // reference into the harvester, which has to live through the loops.
  harvester.Draw();
  const std::vector<CWyObjectGeometryRef>& records = harvester.GetGeometries();
  // Both orders of two records are visited because the callee crosses contours of its first record
  // with segments of its second; the reversed call covers the other combination.
  for (size_t a = 0; a < records.size(); ++a)
    for (size_t b = 0; b < records.size(); ++b)
      if (_AddApparentIntersectionData(data, records[a], records[b], harvester.GetProjectionMatrix(), tol, a == b,
                                       abortable) != 0)
        return kAborted;
  return kFound;
}

// The group enters its index at once through newGroup, while intersectPairs leaves that to
// PairIndexer.
void CWySimpleIntersector::_AddIntersectionData(CWyData& data, const CWyDetailedSubentPath& path1,
                                                const CWyDetailedSubentPath& path2, Mode mode,
                                                const OdGePoint3dArray& points, const OdGeTol&, const OdGeMatrix3d*)
{
  fill(newGroup(data, path1, path2, mode), path1, path2, mode, points);
}

int CWySimpleIntersector::_AddApparentIntersectionData(CWyData& data, const CWyObjectGeometryRef& geometry1,
                                                       const CWyObjectGeometryRef& geometry2,
                                                       const OdGeMatrix3d& projection, const OdGeTol& tol, bool same,
                                                       bool abortable)
{
  const CWyObjectCtx::AecGeometry& a = *geometry1.m_pGeometry;
  const CWyObjectCtx::AecGeometry& b = *geometry2.m_pGeometry;
  // The 2D crossings use the modeler's global tolerance; tol serves only the lifting in space.
  const OdGeTol& fmTol = FacetModeler::FMGeGbl::gTol;
  const auto handOn = [&](const FacetModeler::Intersection* pRecords, size_t count) {
    return _AddApparentIntersectionData(data, geometry1.m_path, geometry2.m_path, projection, pRecords,
                                        static_cast<int>(count), tol, abortable);
  };
  FacetModeler::Intersection crossings[2];
  // Within one record a segment skips itself and earlier ones: 3 segments give (0,1), (0,2) and
  // (1,2).
  for (OdUInt32 i = 0; i < a.m_segments.size(); ++i)
    for (OdUInt32 j = same ? i + 1 : 0; j < b.m_segments.size(); ++j)
    {
      if (userBreak(abortable))
        return 1;
      // Reset for every pair, so that a crossing of the previous pair is not handed on again. Both
      // records are passed, and the lifting skips those of type eiNone.
      crossings[0] = crossings[1] = FacetModeler::Intersection();
      a.m_segments[i].intersect(b.m_segments[j], crossings[0], crossings[1], fmTol);
      if (handOn(crossings, 2) != 0)
        return 1;
    }
  std::vector<FacetModeler::Intersection> list;
  // Within one record j starts at i, not i + 1, because a contour can cross itself; ownCrossings
  // then trims that case.
  for (OdUInt32 i = 0; i < a.m_contours.size(); ++i)
    for (OdUInt32 j = same ? i : 0; j < b.m_contours.size(); ++j)
    {
      if (userBreak(abortable))
        return 1;
      list.clear();
      a.m_contours[i].intersect(b.m_contours[j], list, fmTol);
      const std::pair<size_t, size_t> range =
        same && i == j ? ownCrossings(a.m_contours[i], list.size()) : std::make_pair(size_t(0), list.size());
      if (range.second > range.first && handOn(list.data() + range.first, range.second - range.first) != 0)
        return 1;
    }
  // Contours and segments are separate lists, so j starts at 0 even within one record without
  // repeating a pair.
  for (OdUInt32 i = 0; i < a.m_contours.size(); ++i)
    for (OdUInt32 j = 0; j < b.m_segments.size(); ++j)
    {
      if (userBreak(abortable))
        return 1;
      list.clear();
      a.m_contours[i].intersect(b.m_segments[j], list, fmTol);
      if (handOn(list.data(), list.size()) != 0)
        return 1;
    }
  return 0;
}

int CWySimpleIntersector::_AddApparentIntersectionData(CWyData& data, const CWyDetailedSubentPath& path1,
                                                       const CWyDetailedSubentPath& path2,
                                                       const OdGeMatrix3d& projection,
                                                       const FacetModeler::Intersection* pRecords, int count,
                                                       const OdGeTol& tol, bool abortable)
{
  // A contour and a segment that do not meet arrive with count 0; leaving here spares opening both
  // entities.
  if (count <= 0)
    return 0;
  const OdDbEntityPtr pFirst = path1.subentPtr(CWyDetailedSubentPath::kPiece);
  const OdDbEntityPtr pSecond = path2.subentPtr(CWyDetailedSubentPath::kPiece);
  if (pFirst.isNull() || pSecond.isNull())
    return 0;
  // projection must take plane coordinates to world, so that its image of the Z axis is the line
  // of sight. setUnitDir needs it at length 1.
  OdGeVector3d direction = projection * OdGeVector3d::kZAxis;
  direction.normalize(OdGeContext::gTol);
  const OdDbXlinePtr pLine = OdDbXline::createObject();
  pLine->setUnitDir(direction);
  CWyPointsGroup* pGroup = nullptr;
  OdGePoint3dArray points;
  for (int k = 0; k < count; ++k)
  {
    if (userBreak(abortable))
      return 1;
    const FacetModeler::Intersection& record = pRecords[k];
    if (record.type == FacetModeler::eiNone)
      continue;
    // Made at the first real crossing, so records that are all eiNone leave no group behind.
    if (!pGroup)
      pGroup = &newGroup(data, path1, path2, kApparent);
    // The line is endless both ways, so the depth 0.0 of its base point does not matter. One line
    // is moved from crossing to crossing.
    pLine->setBasePoint(projection * OdGePoint3d(record.pt.x, record.pt.y, 0.0));
    pGroup->m_mode = kApparent;
    points.clear();
    intersectWith(pFirst.get(), pLine.get(), 0, OdDb::kOnBothOperands, points, tol, false, kPieces, nullptr);
    appendTo(pGroup->m_points, pGroup->m_first, path1, points);
    points.clear();
    // When the line misses the second entity, its array and entry stay as they were. The two
    // arrays can therefore differ in length, and equal positions in them need not belong to one
    // crossing.
    if (intersectWith(pSecond.get(), pLine.get(), 0, OdDb::kOnBothOperands, points, tol, false, kPieces, nullptr) ==
          0 &&
        !points.isEmpty())
      appendTo(pGroup->m_secondPoints, pGroup->m_second, path2, points);
  }
  return 0;
}
} // namespace WyIntersect
