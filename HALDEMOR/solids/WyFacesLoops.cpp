#include "solids/WyFacesLoops.h"

#include <algorithm>
#include <deque>
#include <unordered_set>

#include "br/BrLoop.h"
#include "br/BrTraversers.h"
#include "br/BrVertex.h"
#include "regions/curves/WyCurvesJoints.h"
#include "services/accessors/WySystemServices.h"
#include "services/accessors/WyUserBreakMonitor.h"
#include "solids/WyFacesBrep.h"
#include "solids/WyFacesPrivate.h"

namespace WyFaces
{
namespace
{
// Answers whether the user asked to stop; never when not abortable or
// the application has no monitor.
class BreakPoll
{
public:
  explicit BreakPoll(bool abortable)
  {
    CWySystemServices* pServices = abortable ? GetWySystemServices() : nullptr;
    m_pMonitor = pServices ? pServices->GetUserBreakMonitor() : nullptr;
  }
  bool asked() const { return m_pMonitor && m_pMonitor->CheckUserBreak(true, true, true, true); }

private:
  CWyUserBreakMonitor* m_pMonitor = nullptr;
};

using Loop = std::vector<OdBrEdge>;

// The loops of the face, each in loop order; false on a break.
bool loopsOfFace(const OdBrFace& face, std::vector<Loop>& loops, const BreakPoll& poll)
{
  OdBrFaceLoopTraverser faceLoops;
  for (faceLoops.setFace(face); !faceLoops.done(); faceLoops.next())
  {
    if (poll.asked())
      return false;
    Loop loop;
    OdBrLoopEdgeTraverser edges;
    for (edges.setLoop(faceLoops.getLoop()); !edges.done(); edges.next())
    {
      if (poll.asked())
        return false;
      loop.push_back(edges.getEdge());
    }
    loops.push_back(std::move(loop));
  }
  return true;
}

OdDbFullSubentPath edgePath(const OdSmartPtr<OdDbEntity>& entity, OdBrBrep& brep, OdBrEdge edge)
{
  return pathOf(entity, getSubentId(brep, edge));
}

void appendPaths(const OdSmartPtr<OdDbEntity>& entity, OdBrBrep& brep, const Loop& edges,
                 OdArray<OdDbFullSubentPath>& out)
{
  out.reserve(out.size() + static_cast<unsigned int>(edges.size()));
  for (const OdBrEdge& edge : edges)
    out.append(edgePath(entity, brep, edge));
}

// The position of the edge in the loop; -1 when the loop does not use it.
int positionIn(const Loop& loop, const OdBrEdge& edge)
{
  for (std::size_t i = 0; i < loop.size(); ++i)
    if (loop[i].isEqualTo(&edge))
      return static_cast<int>(i);
  return -1;
}

// The first loop of the solid's face that uses the edge, and its position
// there; false when the face or such a loop is missing.
bool loopThrough(OdBrBrep& brep, const OdDbFullSubentPath& face, const OdBrEdge& edge, Loop& loop, int& position)
{
  OdBrFace theFace;
  std::vector<Loop> loops;
  if (!getBrFace(brep, face.subentId(), theFace) || !loopsOfFace(theFace, loops, BreakPoll(false)))
    return false;
  for (Loop& candidate : loops)
    if ((position = positionIn(candidate, edge)) >= 0)
    {
      loop = std::move(candidate);
      return true;
    }
  return false;
}

// The run of smooth joints about position s of the loop.
std::deque<OdBrEdge> smoothRun(Loop& loop, int s)
{
  const int n = static_cast<int>(loop.size());
  std::vector<bool> visited(loop.size(), false);
  visited[s] = true;
  int count = 1;
  std::deque<OdBrEdge> run{loop[s]};
  for (int step = 0, i = s; step < n; ++step, ++i)
  {
    const int cur = i % n, next = (i + 1) % n;
    if (!WyCurves::connectSmooth(loop[cur], loop[next]))
      break;
    if (!visited[next])
    {
      visited[next] = true;
      ++count;
      run.push_back(loop[next]);
    }
  }
  for (int step = 0, j = s; count < n && step < n; ++step, --j)
  {
    const int cur = ((j % n) + n) % n, prev = ((j - 1) % n + n) % n;
    if (!WyCurves::connectSmooth(loop[cur], loop[prev]))
      break;
    if (!visited[prev])
    {
      visited[prev] = true;
      ++count;
      run.push_front(loop[prev]);
    }
  }
  return run;
}

// The path form: the entity's edge at the path, then the edge form.
template <class EdgeForm>
bool withEdgeOfPath(const OdSmartPtr<OdDbEntity>& entity, const OdDbFullSubentPath& edge,
                    OdArray<OdDbFullSubentPath>& out, EdgeForm form)
{
  out.clear();
  OdBrBrep brep;
  OdBrEdge theEdge;
  if (!getBrep(entity, brep) || !getBrEdge(brep, edge.subentId(), theEdge))
    return false;
  return form(theEdge);
}

// Every edge of the B-rep filed under both of its end points.
EdgesByPoint edgesByEndPoints(OdBrBrep& brep)
{
  EdgesByPoint index;
  OdBrBrepEdgeTraverser edges;
  for (edges.setBrep(brep); !edges.done(); edges.next())
  {
    const OdBrEdge edge = edges.getEdge();
    OdBrVertex end;
    if (edge.getVertex1(end))
      index.emplace(end.getPoint(), edge);
    if (edge.getVertex2(end))
      index.emplace(end.getPoint(), edge);
  }
  return index;
}

// The smooth neighbours of the path's edge not yet held, appended to found.
void appendSmoothNeighbours(const OdDbFullSubentPath& path, const EdgesByPoint& index,
                            std::unordered_set<OdInt64>& held, std::vector<OdDbFullSubentPath>& found)
{
  const OdSmartPtr<OdDbEntity> entity = entityOfPath(path);
  OdBrBrep brep;
  OdBrEdge edge;
  if (!getBrep(entity, brep) || !getBrEdge(brep, path.subentId(), edge))
    return;
  OdBrVertex ends[2];
  edge.getVertex1(ends[0]);
  edge.getVertex2(ends[1]);
  for (const OdBrVertex& end : ends)
  {
    if (end.isNull())
      continue;
    OdArray<OdBrEdge> candidates;
    GetBrEdgesToVertex(index, end.getPoint(), candidates);
    for (OdBrEdge& candidate : candidates)
    {
      if (candidate.isEqualTo(&edge) || !WyCurves::connectSmooth(edge, candidate))
        continue;
      const OdDbSubentId id = getSubentId(brep, candidate);
      if (held.insert(id.index()).second)
        found.push_back(pathOf(entity, id));
    }
  }
}
} // namespace

bool GetEdgeLoopsFromFace(OdSmartPtr<OdDbEntity> entity, const OdDbFullSubentPath& face,
                          std::vector<OdArray<OdDbFullSubentPath>>& loops, bool abortable)
{
  loops.clear();
  OdBrBrep brep;
  if (!solidBrep(entity, brep))
    return false;
  const BreakPoll poll(abortable);
  if (poll.asked())
    return false;
  OdBrFace theFace;
  if (!getBrFace(brep, face.subentId(), theFace))
    return true;
  std::vector<Loop> found;
  if (!loopsOfFace(theFace, found, poll))
    return false;
  std::vector<OdArray<OdDbFullSubentPath>> filled(found.size());
  for (std::size_t i = 0; i < found.size(); ++i)
    for (const OdBrEdge& edge : found[i])
    {
      if (poll.asked())
        return false;
      filled[i].append(edgePath(entity, brep, edge));
    }
  loops = std::move(filled);
  return true;
}

namespace
{
// Hands the face's loop through the edge, with the edge's place in it, to
// use; false without a solid's B-rep, true with no such loop.
template <class Use>
bool withFaceLoop(const OdSmartPtr<OdDbEntity>& entity, OdBrEdge& edge, const OdDbFullSubentPath& face,
                  OdArray<OdDbFullSubentPath>& out, Use use)
{
  out.clear();
  OdBrBrep brep;
  if (!solidBrep(entity, brep))
    return false;
  Loop loop;
  int position = -1;
  if (loopThrough(brep, face, edge, loop, position))
    use(brep, loop, position);
  return true;
}
} // namespace

bool GetFaceLoopContainingEdge(OdSmartPtr<OdDbEntity> entity, OdBrEdge& edge, const OdDbFullSubentPath& face,
                               OdArray<OdDbFullSubentPath>& out)
{
  return withFaceLoop(entity, edge, face, out,
                      [&](OdBrBrep& brep, Loop& loop, int) { appendPaths(entity, brep, loop, out); });
}

bool GetFaceLoopContainingEdge(OdSmartPtr<OdDbEntity> entity, OdDbFullSubentPath& edge,
                               const OdDbFullSubentPath& face, OdArray<OdDbFullSubentPath>& out)
{
  return withEdgeOfPath(entity, edge, out,
                        [&](OdBrEdge& theEdge) { return GetFaceLoopContainingEdge(entity, theEdge, face, out); });
}

bool GetFaceChainContainingEdge(OdSmartPtr<OdDbEntity> entity, OdBrEdge& edge, const OdDbFullSubentPath& face,
                                OdArray<OdDbFullSubentPath>& out)
{
  return withFaceLoop(entity, edge, face, out, [&](OdBrBrep& brep, Loop& loop, int position) {
    const std::deque<OdBrEdge> run = smoothRun(loop, position);
    appendPaths(entity, brep, Loop(run.begin(), run.end()), out);
  });
}

bool GetFaceChainContainingEdge(OdSmartPtr<OdDbEntity> entity, OdDbFullSubentPath& edge,
                                const OdDbFullSubentPath& face, OdArray<OdDbFullSubentPath>& out)
{
  return withEdgeOfPath(entity, edge, out,
                        [&](OdBrEdge& theEdge) { return GetFaceChainContainingEdge(entity, theEdge, face, out); });
}

bool GetChainContainingEdge(OdDbFullSubentPath& edge, OdArray<OdDbFullSubentPath>& out)
{
  out.clear();
  out.append(edge);
  OdBrBrep brep;
  OdBrEdge theEdge;
  if (!getBrep(entityOfPath(edge), brep) || !getBrEdge(brep, edge.subentId(), theEdge))
    return true;
  const EdgesByPoint index = edgesByEndPoints(brep);
  // Edges are held by number: the given edge, whatever its path, is one of
  // them, so no neighbour leads back to it.
  std::unordered_set<OdInt64> held{edge.subentId().index()};
  std::vector<OdDbFullSubentPath> chain{edge};
  for (std::size_t next = 0; next < chain.size(); ++next)
  {
    const OdDbFullSubentPath path = chain[next];
    appendSmoothNeighbours(path, index, held, chain);
  }
  for (std::size_t i = 1; i < chain.size(); ++i)
    out.append(chain[i]);
  return true;
}
} // namespace WyFaces
