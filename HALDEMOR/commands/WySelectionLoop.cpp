// WySelectionSetHelper::Select: the user's selection through the command's
// user input and a temporary set, then the points it gives on the picked
// objects: nearest to a single pick, or where the edges of a window or an
// outline cross them as seen in the view.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <unordered_map>
#include <utility>

#include "commands/WyCommand.h"
#include "commands/WyCommandContext.h"
#include "commands/WyEdInputTracker.h"
#include "commands/WyKeywordArray.h"
#include "commands/WyUserIO.h"
#include "core/WyResultCodes.h"
#include "db/entities/DbHatch.h"
#include "db/entities/DbLine.h"
#include "documents/utils/WyUtilsDocuments.h"
#include "ge/GeExtents2d.h"
#include "ge/GeExtents3d.h"
#include "ge/GeLineSeg3d.h"
#include "ge/GePlane.h"
#include "intersect/WyIntersectEntity.h"
#include "selection/WySelectionSetHelper.h"
#include "views/WyView.h"

namespace
{
using Helper = WySelectionSetHelper;

// The decomposition the loop asks of the aperture filter.
constexpr int kFilterFlags = 0x30;
// Hatches with more lines than this are too costly to ask for snap points.
constexpr int kMaxSnappedHatchLines = 20000;
// Only the single-pick branch of prompt passes these flags to SelectObjects; the window branch
// passes 0 in the same place.
constexpr int kSinglePickFlags = 0x10;
constexpr int kOutlineMask = 0x7f1ff;
constexpr int kWindowPrompt = 3;
constexpr int kOutlinePrompt = 6;
constexpr unsigned kReservedCorners = 16;

// The ends of a selection: the status to write, the answer to give.
struct Finish
{
  // One of the Helper result constants. It is separate from inputStatus, which holds what the
  // prompt returned when choose ends the run early and kOk when points were looked for.
  int result;
  int mode;
  int inputStatus;
};

// Sole owner of the temporary set. Copying is deleted because two owners would delete the same set
// twice. Release can run before the destructor, as it does on every path through Select, because
// it nulls the pointer and deleting null does nothing.
class SetOwner
{
public:
  explicit SetOwner(CWySelectionSetImpl* pSet) : m_pSet(pSet) {}
  ~SetOwner() { Release(); }
  SetOwner(const SetOwner&) = delete;
  SetOwner& operator=(const SetOwner&) = delete;
  CWySelectionSetImpl* get() const { return m_pSet; }
  void Release()
  {
    delete m_pSet;
    m_pSet = nullptr;
  }

private:
  CWySelectionSetImpl* m_pSet;
};

void writeStatus(Helper::SelectionStatus* pStatus, const Finish& finish, const CWySelectionSet* pSet,
                 int filterStage = -1, int filterCode = -1)
{
  if (!pStatus)
    return;
  pStatus->result = finish.result;
  pStatus->mode = finish.mode;
  pStatus->filterStage = filterStage;
  pStatus->filterCode = filterCode;
  pStatus->inputStatus = finish.inputStatus;
  pStatus->selectionSet = pSet;
}

bool isFinite(const OdGePoint3d& point)
{
  return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

bool allFinite(const OdGePoint3dArray& points)
{
  return std::all_of(points.begin(), points.end(), isFinite);
}

bool isSinglePickMethod(int method)
{
  return method <= CWySelectionData::kPick || method >= CWySelectionData::kCrossingPolygon;
}

// Needed only when the prompt throws: there is no input to judge then, so the mode comes from the
// method asked for. In every other case choose derives it from what the user did.
int modeOfMethod(int method)
{
  if (method == CWySelectionData::kPolygon)
    return Helper::kOutline;
  return isSinglePickMethod(method) ? Helper::kSinglePick : Helper::kWindow;
}

// What the prompts gave.
struct Input
{
  // Status of the last prompt that ran: in the window branch the second prompt overwrites the
  // first one's status.
  int status = 0;
  OdGePoint3d picked;
  OdGePoint3dArray points;
  bool window = false;
};

void setKeywords(CWyUserIO& io, const CWyKeywordArray& keywords)
{
  if (keywords.empty())
    io.ResetKeywords(0);
  else
    io.SetKeywords(0, keywords);
}

// Runs one of three dialogues. A single-pick method asks for objects once and fills picked; the
// polygon method collects its outline in points; the others ask for objects first and go on to a
// window only if that prompt ends with kFailed. An OdError thrown here is caught in Select.
Input prompt(CWyUserIO& io, CWySelectionSetImpl& set, int method, int option, const CWyString& text,
             const CWyKeywordArray& keywords)
{
  Input input;
  int unused = 0;
  if (isSinglePickMethod(method))
  {
    io.SetKeywords(1, keywords);
    set.BeginSinglePick();
    io.SetSelectionSetting(0);
    set.SetSelectionFlag(false);
    input.status = io.SelectObjects(text, &set, 0, input.picked, unused, kSinglePickFlags, option, 0);
    return input;
  }
  setKeywords(io, keywords);
  // Room only: the corners are appended from index 0 on.
  input.points.reserve(kReservedCorners);
  if (method == CWySelectionData::kPolygon)
  {
    input.status = io.SelectByMode(kOutlinePrompt, &set, kOutlineMask, CWyString(), CWyString(), 0, input.points,
                                   1, option, 0);
    return input;
  }
  io.SetSelectionSetting(0);
  set.SetSelectionFlag(false);
  input.status = io.SelectObjects(text, &set, 0, input.picked, unused, 0, option, 0);
  // kFailed is the way into the window prompt here, not an error. The point the first prompt gave
  // becomes corner 0, so it must be appended before SelectByMode runs, and outlineOf later reads
  // corners 0 and 1.
  if (input.status == WyResult::kFailed)
  {
    input.points.append(input.picked);
    input.status = io.SelectByMode(kWindowPrompt, &set, 0, CWyString(), CWyString(), 0, input.points, 1, option, 0);
    input.window = true;
  }
  return input;
}

// The mode and the outline the input asks for, or the finish it comes to.
struct Choice
{
  bool finished = false;
  Finish finish{Helper::kFinished, Helper::kSinglePick, WyResult::kOk};
  int mode = Helper::kSinglePick;
};

// Only finish carries the mode given here. Choice::mode keeps its default, which does no harm
// because Select reads it only for a choice that is not finished.
Choice finished(int mode, int inputStatus)
{
  Choice choice;
  choice.finished = true;
  choice.finish = Finish{Helper::kFinished, mode, inputStatus};
  return choice;
}

// Settles how points will be looked for. A polygon goes on as an outline unless the prompt failed
// or the set is already complete. Otherwise the last step recorded in the set decides: a pick
// keeps the single or window mode, while another method supplies its own points as a closed
// outline that replaces those in input.
Choice choose(const CWySelectionSetImpl& set, int method, Input& input)
{
  Choice choice;
  if (method == CWySelectionData::kPolygon)
  {
    if (input.status != WyResult::kOk || set.IsSelectionComplete())
      return finished(Helper::kOutline, input.status);
    choice.mode = Helper::kOutline;
    return choice;
  }
  const int windowMode = input.window ? Helper::kWindow : Helper::kSinglePick;
  const OdUInt64 steps = set.GetSelectionDataCount();
  // A failed prompt or an empty set ends the run as kFinished without points, with the prompt's
  // status passed on. The test also keeps steps - 1 below from wrapping round at zero.
  if (input.status != WyResult::kOk || steps == 0)
    return finished(windowMode, input.status);
  const CWySelectionData* pStep = set.GetSelectionData(steps - 1);
  choice.mode = windowMode;
  if (!pStep || pStep->GetSelectionMethod() <= CWySelectionData::kPick)
    return choice;
  const int count = pStep->GetPointCount();
  // Fewer than two points make no edge, so nothing could be crossed.
  if (count < 2)
    return finished(windowMode, WyResult::kOk);
  input.points.clear();
  const CWySelectionData::InputPoint* pPoints = pStep->GetPoints();
  for (int i = 0; i < count; ++i)
    input.points.append(pPoints[i].m_point);
  // Repeats the first point because edgeCrossings only joins neighbours in the array: A, B, C
  // becomes A, B, C, A and so gives three edges instead of two.
  input.points.append(pPoints[0].m_point);
  choice.mode = Helper::kOutline;
  return choice;
}

// One piece of a picked path: the database entity it belongs to, the piece
// itself in world coordinates and the database path it was found under.
struct Item
{
  OdDbEntityPtr entity;
  OdDbEntityPtr piece;
  CWySubentPathPtr head;
};

// A picked path and its pieces, decomposed once for all edges.
struct Picked
{
  CWyDetailedSubentPath path;
  std::vector<Item> items;
};

// Breaks each path of the selection into pieces once, so that edgeCrossings need not repeat it for
// every edge. Null paths are left out, so the result can be shorter than paths, and a path whose
// pieces all drop out stays with an empty item list.
std::vector<Picked> decomposeAll(const CWySubentPaths& paths, const OdGeTol& tol)
{
  std::vector<Picked> picked;
  picked.reserve(paths.totalCount());
  for (CWySubentPathsConstIterator2 it(paths.begin()), end(paths.end()); it != end; ++it)
  {
    Picked one{GetDetailedSubentPath(it), {}};
    if (one.path.m_pPath.isNull())
      continue;
    CWySubentPaths pieces;
    Helper::FilterObjectByAperture(1, nullptr, one.path, kFilterFlags, pieces, OdGePoint3d::kOrigin, tol, 0.0,
                                   false, true);
    for (CWySubentPathsConstIterator2 p(pieces.begin()), last(pieces.end()); p != last; ++p)
    {
      const CWyDetailedSubentPath item = GetDetailedSubentPath(p);
      if (item.m_pPath.isNull())
        continue;
      OdGeMatrix3d unused;
      Item entry{item.subentPtr(CWyDetailedSubentPath::kAtLevel, &unused),
                 item.subentPtr(CWyDetailedSubentPath::kPiece), item.m_pPath};
      // Both pointers are dereferenced or handed on later without another check, so an item
      // lacking either must not get in.
      if (!entry.entity.isNull() && !entry.piece.isNull())
        one.items.push_back(std::move(entry));
    }
    picked.push_back(std::move(one));
  }
  return picked;
}

// The stage-1 verdicts over a run of items: an entity is asked when it is
// not the one accepted last; a refused one is asked again at its next item.
class EntityFilter
{
public:
  EntityFilter(Helper::SelectionFilter filter, void* pUserData, int mode)
    : m_filter(filter), m_pUserData(pUserData), m_mode(mode)
  {
  }

  // edgeCrossings calls this before each edge, so the user's filter is asked afresh about the
  // first entity of every edge.
  void Forget() { m_pAccepted = nullptr; }
  // 0 refused, 1 accepted as a new entity, 2 the entity accepted last.
  int Judge(const Item& item, const CWySubentPathPtr& shownPath)
  {
    // Comparing addresses is enough because the items hold smart pointers: no entity dies during
    // the run and leaves its address to another.
    if (m_pAccepted && item.entity.get() == m_pAccepted)
      return kSame;
    if (m_filter)
    {
      Helper::SelectionFilterInfo info;
      info.mode = m_mode;
      info.path = shownPath;
      info.entity = item.entity;
      if (!m_filter(1, &info, m_pUserData))
        return kRefused;
    }
    // A refusal leaves the earlier acceptance standing. With items A, B, A and B refused, the
    // second A is still kSame and the filter is not asked about it again.
    m_pAccepted = item.entity.get();
    return kNew;
  }

  static constexpr int kRefused = 0;
  static constexpr int kNew = 1;
  static constexpr int kSame = 2;

private:
  Helper::SelectionFilter m_filter;
  void* m_pUserData;
  int m_mode;
  const OdDbEntity* m_pAccepted = nullptr;
};

struct Candidate
{
  OdGePoint3d point;
  CWySubentPathPtr path;
  // Position along the edge, used for sorting in edgeCrossings; nearestPoints leaves it at 0.
  double order = 0.0;
};

// The earliest of the nearest.
const Candidate& best(const std::vector<Candidate>& candidates, const OdGePoint3d& picked)
{
  // The list must not be empty; flush checks that before calling. Squared distances rank the same
  // as real ones and save the root, and the strict comparison below lets the first of two equally
  // near candidates win.
  const Candidate* pBest = &candidates.front();
  double bestDistance = (pBest->point - picked).lengthSqrd();
  for (const Candidate& candidate : candidates)
  {
    const double distance = (candidate.point - picked).lengthSqrd();
    if (distance < bestDistance)
    {
      bestDistance = distance;
      pBest = &candidate;
    }
  }
  return *pBest;
}

// True for hatches whose own geometry is not asked for a nearest point: solid ones, ones without
// lines and ones above the limit. At 20000 lines a hatch is still asked, at 20001 the pick itself
// serves as its point.
bool snapsToThePick(const OdDbEntity& entity)
{
  const OdDbHatchPtr pHatch = OdDbHatch::cast(&entity);
  if (pHatch.isNull())
    return false;
  const int lines = pHatch->numHatchLines();
  return pHatch->isSolidFill() || lines > kMaxSnappedHatchLines || lines == 0;
}

// Gives at most one point per run of items of the same accepted entity. Candidates pile up while
// the verdict is kSame, and a new entity flushes the run before it. For items A1, A2, B1 the best
// of A1 and A2 is written when B1 arrives, and the flush after the loop writes B's.
void nearestPoints(const std::vector<Picked>& picked, const OdGePoint3d& pick, const OdGeMatrix3d& worldToEye,
                   EntityFilter& filter, std::vector<CWySelectionPoint>& points)
{
  std::vector<Candidate> candidates;
  auto flush = [&]() {
    if (candidates.empty())
      return;
    const Candidate& chosen = best(candidates, pick);
    // chosen refers into candidates, so the point must be copied out before the list is cleared.
    points.push_back(CWySelectionPoint{chosen.point, chosen.path});
    candidates.clear();
  };
  for (const Picked& one : picked)
    for (const Item& item : one.items)
    {
      const int verdict = filter.Judge(item, item.head);
      // A refused item adds nothing but also leaves the current run open, so a later item of the
      // accepted entity can still join it.
      if (verdict == EntityFilter::kRefused)
        continue;
      if (verdict == EntityFilter::kNew)
        flush();
      if (snapsToThePick(*item.entity))
      {
        candidates.push_back(Candidate{pick, item.head});
        continue;
      }
      OdGePoint3dArray snaps;
      if (item.piece->getOsnapPoints(OdDb::kOsModeNear, 0, pick, pick, worldToEye, snaps) != eOk)
        continue;
      for (const OdGePoint3d& snap : snaps)
        candidates.push_back(Candidate{snap, item.head});
    }
  flush();
}

// Two null paths count as equal, a null and a real one do not. Identical pointers skip the
// comparison of the paths' contents.
bool samePath(const CWySubentPathPtr& a, const CWySubentPathPtr& b)
{
  if (a.isNull() || b.isNull())
    return a.isNull() && b.isNull();
  return a.get() == b.get() || a->path() == b->path();
}

// The points appended so far, found by cells of twice the point tolerance,
// so that each new point is compared only with the points of the one to
// eight cells its tolerance reaches into.
class AppendedPoints
{
public:
  // A tolerance of zero or less gives reach 0 and cell 0, which keyOf takes as the sign to use
  // exact coordinates. The points are held by reference and addressed by index, so the vector may
  // reallocate while it grows.
  AppendedPoints(const std::vector<CWySelectionPoint>& points, const OdGeTol& tol)
    : m_points(points), m_tol(tol), m_reach(tol.equalPoint() > 0.0 ? tol.equalPoint() : 0.0), m_cell(2.0 * m_reach)
  {
  }

  // A point within the tolerance lies in a cell between those of the point
  // moved by minus and plus the tolerance, in each coordinate.
  bool Holds(const OdGePoint3d& point, const CWySubentPathPtr& path) const
  {
    // Twice the tolerance as cell size means the moved points span exactly one cell width, hence
    // at most two cells per axis. With tolerance 0.5 the cell is 1, and x = 0.75 gives 0.25, 0.75
    // and 1.25, so cells 0, 0 and 1.
    const std::array<Key, 3> around{keyOf(point, -m_reach), keyOf(point, 0.0), keyOf(point, m_reach)};
    Key key;
    for (int i = 0; i < 27; ++i)
    {
      // The base-3 digits of i choose minus, unmoved or plus for x, y and z. For example 14 gives
      // 2, 1, 1: x moved by plus the tolerance, y and z unmoved.
      const int pick[3] = {i % 3, i / 3 % 3, i / 9};
      for (int axis = 0; axis < 3; ++axis)
        key[axis] = around[pick[axis]][axis];
      if (isFirstOf(around, pick) && HoldsIn(key, point, path))
        return true;
    }
    return false;
  }
  // The point must already be in the vector at this index. It is filed under its own cell only,
  // since Holds does the spreading when it searches.
  void Add(size_t index) { m_cells[keyOf(m_points[index].point, 0.0)].push_back(index); }

private:
  typedef std::array<double, 3> Key;
  struct KeyHash
  {
    size_t operator()(const Key& key) const
    {
      size_t h = 0;
      for (const double k : key)
        h ^= std::hash<double>()(k) + 0x9e3779b97f4a7c15u + (h << 6) + (h >> 2);
      return h;
    }
  };

  // The cell of the point moved by the offset in each coordinate.
  Key keyOf(const OdGePoint3d& point, double offset) const
  {
    // Avoids dividing by zero. The three keys in Holds are then equal, so isFirstOf lets just one
    // lookup through.
    if (m_cell == 0.0)
      return Key{point.x, point.y, point.z};
    // The cell numbers stay doubles, so large coordinates divided by a tiny cell cannot overflow
    // an integer.
    return Key{std::floor((point.x + offset) / m_cell), std::floor((point.y + offset) / m_cell),
               std::floor((point.z + offset) / m_cell)};
  }
  // Whether no earlier choice of the same cells gives this key, so that each
  // cell is searched once.
  static bool isFirstOf(const std::array<Key, 3>& around, const int (&pick)[3])
  {
    for (int axis = 0; axis < 3; ++axis)
      for (int earlier = 0; earlier < pick[axis]; ++earlier)
        if (around[earlier][axis] == around[pick[axis]][axis])
          return false;
    return true;
  }
  bool HoldsIn(const Key& key, const OdGePoint3d& point, const CWySubentPathPtr& path) const
  {
    const auto found = m_cells.find(key);
    if (found == m_cells.end())
      return false;
    // Sharing a cell only makes a point a candidate; the tolerance decides. The path must match
    // too, so two objects crossed at the same place each keep their point.
    for (const size_t index : found->second)
      if (m_points[index].point.isEqualTo(point, m_tol) && samePath(m_points[index].path, path))
        return true;
    return false;
  }

  const std::vector<CWySelectionPoint>& m_points;
  OdGeTol m_tol;
  double m_reach;
  // Computed from m_reach in the constructor, so it has to be declared after it.
  double m_cell;
  std::unordered_map<Key, std::vector<size_t>, KeyHash> m_cells;
};

// Coordinates in the view plane along its axes.
struct PlaneAxes
{
  OdGePoint3d origin;
  OdGeVector3d X;
  OdGeVector3d Y;
  OdGePoint2d operator()(const OdGePoint3d& p) const
  {
    // Only the parts along X and Y count, so points that differ just in depth along the plane's
    // normal get the same coordinates.
    return OdGePoint2d((p - origin).dotProduct(X), (p - origin).dotProduct(Y));
  }
};

// The box of a piece in the view plane's coordinates, for a quick rejection
// of edges far from it; invalid when the piece has no box.
OdGeExtents2d boxInPlane(const OdDbEntity& piece, const PlaneAxes& toPlane)
{
  OdGeExtents3d box;
  OdGeExtents2d result;
  if (piece.getGeomExtents(box) != eOk || !box.isValidExtents())
    return result;
  const OdGePoint3d& lo = box.minPoint();
  const OdGePoint3d& hi = box.maxPoint();
  // All eight corners are needed because the view may be turned against the world axes, and two
  // opposite corners would then not bound the box in the plane. The bits of corner choose the high
  // side: 5 takes hi.x, lo.y and hi.z.
  for (int corner = 0; corner < 8; ++corner)
  {
    const OdGePoint3d p(corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z);
    result.addPoint(toPlane(p));
  }
  return result;
}

bool boxesApart(const OdGeExtents2d& a, const OdGeExtents2d& b, double margin)
{
  // An invalid box counts as not apart, so a piece without extents goes to the real intersection
  // test instead of being lost.
  if (!a.isValidExtents() || !b.isValidExtents())
    return false;
  // The margin keeps pieces that only nearly touch. With a ending at x = 1.0 and b starting at
  // 1.1, a margin of 0.05 separates them in x and one of 0.2 does not.
  return a.maxPoint().x + margin < b.minPoint().x || b.maxPoint().x + margin < a.minPoint().x ||
         a.maxPoint().y + margin < b.minPoint().y || b.maxPoint().y + margin < a.minPoint().y;
}

// Estimates a capacity to reserve; a wrong guess costs memory or a reallocation, never points.
// Both counts must be at least 1 because of the logarithms, which the callers ensure. 100 paths
// and 4 edges give 160; 1 path and 4 edges give 4, raised to the minimum of 32.
size_t crossingsRoom(size_t paths, size_t edges)
{
  const double P = double(paths);
  const double S = double(edges);
  const double F = (std::log(S) + 1.0) * (std::log(16.0 * P) + 1.0);
  const double estimate = std::floor(32.0 * P * S / (F * (std::log(F) + 1.0)));
  return std::max<size_t>(32, estimate > 0.0 ? size_t(estimate) : 0);
}

// Bundles references to the locals of crossingPoints, so it must not outlive that call.
struct Crossings
{
  const std::vector<Picked>& picked;
  const OdGePlane& viewPlane;
  const PlaneAxes& toPlane;
  const OdGeTol& tol;
  EntityFilter& filter;
};

// Walks the outline edge by edge. For each edge it filters the items, rejects distant boxes,
// intersects the rest with a temporary line, sorts the hits along the edge and appends those not
// yet present. The result therefore follows the outline from its first point, not the order of the
// picked objects.
void edgeCrossings(const Crossings& c, const OdGePoint3dArray& outline, std::vector<CWySelectionPoint>& points)
{
  std::vector<std::vector<OdGeExtents2d>> boxes(c.picked.size());
  // Built once and indexed like picked and its items, so boxes[p][k] below belongs to items[k] of
  // path p.
  for (size_t i = 0; i < c.picked.size(); ++i)
    for (const Item& item : c.picked[i].items)
      boxes[i].push_back(boxInPlane(*item.piece, c.toPlane));
  AppendedPoints appended(points, c.tol);
  std::vector<Candidate> candidates;
  // Written as i + 1 < size because size - 1 would wrap round for an empty outline.
  for (unsigned i = 0; i + 1 < outline.size(); ++i)
  {
    const OdGePoint3d& start = outline[i];
    const OdGePoint3d& end = outline[i + 1];
    if (start.isEqualTo(end, OdGeTol(0.0)))
      continue; // a repeated point: no edge
    OdDbLinePtr pLine = OdDbLine::createObject();
    pLine->setStartPoint(start);
    pLine->setEndPoint(end);
    const OdGeLineSeg3d segment(start, end);
    OdGeExtents2d edgeBox;
    edgeBox.addPoint(c.toPlane(start));
    edgeBox.addPoint(c.toPlane(end));
    candidates.clear();
    candidates.reserve(2 * c.picked.size());
    c.filter.Forget();
    for (size_t p = 0; p < c.picked.size(); ++p)
      for (size_t k = 0; k < c.picked[p].items.size(); ++k)
      {
        const Item& item = c.picked[p].items[k];
        // The filter is asked before the box test, so it also hears of entities far from the edge.
        // Swapping the two would change which calls the user's filter gets and which entity counts
        // as accepted last.
        if (c.filter.Judge(item, c.picked[p].path.m_pPath) == EntityFilter::kRefused)
          continue;
        if (boxesApart(boxes[p][k], edgeBox, c.tol.equalPoint()))
          continue;
        OdGePoint3dArray found;
        if (WyIntersect::intersectWith(item.piece.get(), pLine.get(), 0, OdDb::kOnBothOperands, c.viewPlane, found,
                                       c.tol, false, true, nullptr) != 0)
          continue;
        for (const OdGePoint3d& point : found)
          candidates.push_back(Candidate{point, item.head, segment.paramOf(point, OdGeTol(0.0))});
      }
    // Orders the hits from the edge's start to its end; the stable sort leaves hits at the same
    // parameter in the order of the picked items.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.order < b.order; });
    for (const Candidate& candidate : candidates)
    {
      // Drops repeats across edges as well: an object passing through a corner is hit by both
      // edges meeting there but yields one point.
      if (appended.Holds(candidate.point, candidate.path))
        continue;
      points.push_back(CWySelectionPoint{candidate.point, candidate.path});
      appended.Add(points.size() - 1);
    }
  }
}

// The outline of the mode projected along the view direction onto the
// working plane; a window turns the same way whichever way it was dragged.
OdGePoint3dArray outlineOf(int mode, const OdGePoint3dArray& points, const OdGeVector3d& X, const OdGeVector3d& Y,
                           const OdGeVector3d& direction, const OdGePlane& workingPlane)
{
  OdGePoint3dArray outline;
  // An outline is taken as it stands, while a window is built from its two corners, with fewer
  // than two giving an empty outline. In view axes from (0,0), a drag to (4,3) runs via (0,3) and
  // one to (4,-3) via (4,0): both go round clockwise.
  if (mode == Helper::kOutline)
    outline = points;
  else if (points.size() >= 2)
  {
    const OdGePoint3d& p0 = points[0];
    const OdGePoint3d& p1 = points[1];
    const double a = (p1 - p0).dotProduct(X);
    const double b = (p1 - p0).dotProduct(Y);
    const bool sameSign = (a >= 0.0 && b >= 0.0) || (a < 0.0 && b < 0.0);
    const OdGePoint3d first = sameSign ? p0 + Y * b : p0 + X * a;
    const OdGePoint3d third = sameSign ? p0 + X * a : p0 + Y * b;
    outline.append(p0);
    outline.append(first);
    outline.append(p1);
    outline.append(third);
    outline.append(p0);
  }
  for (OdGePoint3d& point : outline)
    point = point.project(workingPlane, direction);
  return outline;
}

OdGePlane workingPlaneOf(CWyCommandContext* pContext)
{
  return CWyEdInputTracker::WorkingPlaneOf(pContext ? pContext->GetWyDocument() : nullptr);
}

struct Run
{
  const CWyView* pView;
  CWyCommandContext* pContext;
  Helper::SelectionFilter filter;
  // Second entry of the user data, passed with every stage-1 question; Select hands the first
  // entry to stage 0 itself.
  void* pStageOne;
};

// Sets up the view plane and the projected outline for edgeCrossings. Missing view coordinates, an
// outline without an edge or a coordinate that is not finite ends it with kNothingToWorkWith
// before the filter is asked at stage 1.
Finish crossingPoints(const Run& run, int mode, const std::vector<Picked>& picked, size_t paths,
                      const OdGePoint3dArray& points, const OdGeTol& tol, std::vector<CWySelectionPoint>& result)
{
  const Finish nothing{Helper::kNothingToWorkWith, mode, WyResult::kOk};
  OdGeVector3d direction;
  OdGePoint3d origin;
  OdGeVector3d X;
  OdGeVector3d Y;
  if (!CWyUtilsDocuments::GetViewCoords(run.pView, direction, &origin, &X, &Y))
    return nothing;
  if (!run.pView->isPerspective())
  {
    const OdGeVector3d n = direction.normal();
    // Slides the origin along the view direction onto the plane through the world origin. With n =
    // (0,0,1) an origin of (5,2,7) becomes (5,2,0); the position across the view is kept.
    origin -= n * origin.asVector().dotProduct(n);
  }
  const OdGePlane viewPlane(origin, X, Y);
  const PlaneAxes toPlane{origin, X, Y};
  const OdGePoint3dArray outline = outlineOf(mode, points, X, Y, direction, workingPlaneOf(run.pContext));
  if (outline.size() < 2 || !allFinite(outline))
    return nothing;
  result.reserve(crossingsRoom(paths, outline.size() - 1));
  EntityFilter filter(run.filter, run.pStageOne, mode);
  edgeCrossings(Crossings{picked, viewPlane, toPlane, tol, filter}, outline, result);
  return Finish{Helper::kFinished, mode, WyResult::kOk};
}

// Reads the selected paths from the set, decomposes them and hands over to crossingPoints or
// nearestPoints by mode. A selection without paths is a normal finish with no points, whereas a
// single pick without a view or with a pick that is not finite reports kNothingToWorkWith.
Finish selectionPoints(const Run& run, int mode, const CWySelectionSetImpl& set, const Input& input,
                       std::vector<CWySelectionPoint>& result)
{
  OdGeTol tol(1e-10, 1e-10);
  CWyUtilsDocuments::GetViewportTolerance(run.pView, tol);
  CWySubentPaths paths;
  Helper::FilterObjectsByAperture(-1, nullptr, &set, kFilterFlags, paths, OdGePoint3d::kOrigin, tol, 0.0, false);
  if (paths.totalCount() == 0)
    return Finish{Helper::kFinished, mode, WyResult::kOk};
  const std::vector<Picked> picked = decomposeAll(paths, tol);
  if (mode != Helper::kSinglePick)
    return crossingPoints(run, mode, picked, paths.totalCount(), input.points, tol, result);
  if (!run.pView || !isFinite(input.picked))
    return Finish{Helper::kNothingToWorkWith, mode, WyResult::kOk};
  result.reserve(paths.totalCount());
  EntityFilter filter(run.filter, run.pStageOne, mode);
  nearestPoints(picked, input.picked, run.pView->GetWorldToEyeTransform(), filter, result);
  return Finish{Helper::kFinished, mode, WyResult::kOk};
}
} // namespace

// Returns false only when there is no user input or set, or when the prompt throws an OdError. A
// cancelled prompt, a refusing filter and an empty result all return true and differ in the status
// alone.
bool WySelectionSetHelper::Select(const CWyView* pView, CWyCommandContext* pContext,
                                  CWySelectionData::SelectionMethod method, int option, const CWyString& text,
                                  const CWyKeywordArray& keywords, std::vector<CWySelectionPoint>& points,
                                  SelectionFilter filter, SelectionUserData userData, SelectionStatus* pStatus,
                                  std::unique_ptr<CWySelectionSetFilter> setFilter)
{
  SetOwner set(CreateWySelectionSet(pContext));
  // The set is only lent the filter. setFilter is a parameter and so is destroyed after the local
  // set that uses it.
  if (set.get() && setFilter)
    set.get()->SetFilter(setFilter.get());
  points.clear();
  CWyUserIO* pIO = GetWyUserIO(pContext);
  const Finish noInput{kNothingToWorkWith, kNoMode, 0};
  if (!pIO || !set.get())
  {
    set.Release();
    writeStatus(pStatus, noInput, nullptr);
    return false;
  }
  const CWySelectionSet* pUsed = set.get();
  try
  {
    Input input;
    // Guards the prompt alone: its OdError becomes a kInputError status and a false return. The
    // same error from a later step goes to the outer handler.
    try
    {
      input = prompt(*pIO, *set.get(), method, option, text, keywords);
    }
    catch (const OdError& error)
    {
      set.Release();
      writeStatus(pStatus, Finish{kInputError, modeOfMethod(method), 0}, pUsed);
      if (pStatus)
        pStatus->error = error;
      return false;
    }
    const Choice choice = choose(*set.get(), method, input);
    Finish finish = choice.finish;
    // Both stay -1 unless stage 0 refuses; refusals at stage 1 just skip items and are not
    // reported here.
    int filterStage = -1;
    int filterCode = -1;
    if (!choice.finished && filter)
    {
      // Stage 0 asks once for the whole run, knowing only the mode, so a refusal saves the
      // decomposition. The code the filter leaves in info goes into the status.
      SelectionFilterInfo info;
      info.mode = choice.mode;
      if (!filter(0, &info, userData ? userData->at(0) : nullptr))
      {
        finish = Finish{kRefused, choice.mode, WyResult::kOk};
        filterStage = 0;
        filterCode = info.code;
      }
    }
    if (!choice.finished && filterStage != 0)
    {
      const Run run{pView, pContext, filter, userData ? userData->at(1) : nullptr};
      finish = selectionPoints(run, choice.mode, *set.get(), input, points);
    }
    set.Release();
    writeStatus(pStatus, finish, pUsed, filterStage, filterCode);
    return true;
  }
  catch (...)
  {
    // Reached for example when the caller's own filter throws. The set is freed and the status
    // written before the exception goes on to the caller.
    set.Release();
    writeStatus(pStatus, noInput, nullptr);
    throw;
  }
}
