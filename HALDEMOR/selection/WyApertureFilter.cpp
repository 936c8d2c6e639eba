/*
 * Breaks picked objects down into leaf pieces, pass after pass, and drops leaves that miss the
 * pick square in the view. FilterObjectsByAperture walks a selection set and its viewport sets
 * through SetFilter, which completes each path and sends it to FilterObjectByAperture with one
 * shared output. There Passes gathers the leaves, which then go out untested or one by one through
 * the aperture test. An abort travels as an exception up to the public method, which turns it into
 * a result code; SetFilter throws again on that code, so the whole walk ends.
 */
#include <cmath>

#include "core/WyCurvesCore.h"
#include "curves/classify/WyCurvesConvert.h"
#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbRay.h"
#include "db/entities/DbViewport.h"
#include "db/entities/DbXline.h"
#include "documents/utils/WyApertureScreen.h"
#include "documents/utils/WyCalculationAbort.h"
#include "documents/utils/WyGeomUtils.h"
#include "documents/utils/WyUtilsDocuments.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeTol.h"
#include "ge/GeEllipArc3d.h"
#include "ge/GeLine3d.h"
#include "ge/GeLineSeg3d.h"
#include "ge/GeRay3d.h"
#include "selection/WySelectionSet.h"
#include "selection/WySelectionSetHelper.h"
#include "selection/WySubentDecomposePrivate.h"

namespace
{
// Carries no data. The handlers catch this type alone, so any other exception goes on to the
// caller.
struct Aborted
{
};

// The request polls of one call; an abort ends the call by an exception of
// its own, caught where the call answers.
class Poll
{
public:
  explicit Poll(bool abortable) : m_abortable(abortable) {}
  void operator()() const
  {
    if (m_abortable && Wy::IsCalculationAbortEvent())
      throw Aborted();
  }

private:
  bool m_abortable;
};

// An empty value stands for the whole path without a detail; Passes and appendTested read it that
// way, so a null detail must not be appended.
CWySubentPaths::Value detailOf(const CWyDetailedSubentPath& path)
{
  CWySubentPaths::Value value;
  if (!path.m_pDetail.isNull())
    value.append(path.m_pDetail);
  return value;
}

void appendAll(const CWySubentPaths& from, CWySubentPaths& to)
{
  for (const CWySubentPaths::Entry& entry : from)
    to.insert({entry.first, entry.second});
}

// The same into an output that holds nothing yet by taking the entries over.
void appendAll(CWySubentPaths&& from, CWySubentPaths& to)
{
  // The named parameter is an lvalue here, so the call in the else branch picks the copying
  // overload and does not recurse.
  if (to.empty())
    to = std::move(from);
  else
    appendAll(from, to);
}

// The passes of one picked path: every leaf decomposed again until a whole
// pass splits nothing.
class Passes
{
public:
  Passes(int level, int flags, const OdGeTol& tol, bool abortable, const OdGePoint3d& pick, double aperture,
         const CWyApertureScreen* pScreen)
    : m_level(level), m_flags(flags), m_tol(tol), m_abortable(abortable), m_poll(abortable), m_pick(pick),
      m_aperture(aperture)
  {
    m_screen.m_pScreen = pScreen;
  }

  // Has to run before Run: it marks in m_known the leaves that Run starts from, by their index in
  // the output. It is also the one step that fills the object's parameters.
  int First(const CWyDetailedSubentPath& path, CWySubentPaths& out, CWyDetailedObjectParams& params)
  {
    return Decompose(path, out, &params, &m_known);
  }

  // From the collection of the first step to the gathered leaves. Known
  // leaves are carried over unopened, and a pass over nothing but known
  // leaves, which would split nothing, is not run: only its first poll is.
  void Run(CWySubentPaths& current)
  {
    for (;;)
    {
      // Marks come from steps on whole paths only. Entries with details are never marked, so a
      // collection that holds one still gets its pass.
      if (m_known.AllOf(current.size()))
      {
        if (!current.empty())
          m_poll();
        return;
      }
      CWySubentPaths next;
      CWyKnownLeaves nextKnown;
      m_split = false;
      // Counts the entries in step with the loop, because the marks are kept by position. For the
      // same reason the collection and its marks are replaced together after the pass.
      std::size_t index = 0;
      for (const CWySubentPaths::Entry& entry : current)
        Pass(entry, m_known.IsKnown(index++), next, nextKnown);
      current = std::move(next);
      m_known = std::move(nextKnown);
      // Only a real split asks for another pass; a capped or failing leaf does not, which would
      // otherwise be tried again without end.
      if (!m_split)
        return;
    }
  }

  bool Capped() const { return m_capped; }
  // The pieces left out unbuilt, which the aperture test would have dropped.
  OdUInt64 LeftOut() const { return m_screen.m_leftOut; }

private:
  void Pass(const CWySubentPaths::Entry& entry, bool known, CWySubentPaths& next, CWyKnownLeaves& nextKnown)
  {
    if (entry.second.isEmpty())
    {
      m_poll();
      if (known)
      {
        next.insert({entry.first, entry.second});
        // The mark takes the new position, not the old one: if the entry before split into two
        // pieces, a leaf known at index 1 now stands at index 2.
        nextKnown.Mark(next.size() - 1);
      }
      else
        Decompose(CWyDetailedSubentPath(entry.first, CWySubentRxPathPtr()), next, nullptr, &nextKnown);
      return;
    }
    // The pieces of one entry that stay below its path are merged back into
    // one entry, so that a split piece does not become an entry of its own.
    CWySubentPaths scratch;
    for (const CWySubentRxPathPtr& pDetail : entry.second)
    {
      m_poll();
      // No marks are asked for here: they would count positions in the scratch collection, which
      // Merge changes on the way to the next one.
      Decompose(CWyDetailedSubentPath(entry.first, pDetail), scratch, nullptr, nullptr);
    }
    Merge(entry.first, scratch, next);
  }

  // Joins only neighbouring pieces of the same path object, compared by pointer, and so keeps the
  // order. With P as the path, the pieces P{a}, P{b}, Q{c}, P{d} become P{a,b}, Q{c}, P{d}. A
  // piece of P without details also ends the run, since it stands for the whole path.
  void Merge(const CWySubentPathPtr& pPath, const CWySubentPaths& scratch, CWySubentPaths& next) const
  {
    CWySubentPaths::Value run;
    for (const CWySubentPaths::Entry& piece : scratch)
    {
      m_poll();
      if (piece.first.get() == pPath.get() && !piece.second.isEmpty())
      {
        run.append(piece.second);
        continue;
      }
      if (!run.isEmpty())
        next.insert({pPath, run});
      run.clear();
      next.insert({piece.first, piece.second});
    }
    // The last run has no other piece after it to write it out.
    if (!run.isEmpty())
      next.insert({pPath, run});
  }

  // A failing leaf stays whole, as the step appended it, and the passes go
  // on; an abort ends them.
  int Decompose(const CWyDetailedSubentPath& path, CWySubentPaths& out, CWyDetailedObjectParams* pParams,
                CWyKnownLeaves* pKnown)
  {
    const int result = _DetailSubentPathToSubentPaths(m_level, path, m_flags, out, m_tol, m_abortable, false, pParams,
                                                      m_pick, m_aperture, &m_screen, pKnown);
    if (result == WySubentDecompose::kAborted)
      throw Aborted();
    // Both flags gather over many steps. Run clears m_split before each pass, while m_capped stays
    // set for the life of the object, so a single capped leaf marks the final result.
    m_split = m_split || result == WySubentDecompose::kSplit;
    m_capped = m_capped || result == WySubentDecompose::kCapped;
    return result;
  }

  int m_level;
  int m_flags;
  // This and the pick point are references to the caller's arguments, so the object must not
  // outlive the call that made it.
  const OdGeTol& m_tol;
  bool m_abortable;
  Poll m_poll;
  const OdGePoint3d& m_pick;
  double m_aperture;
  CWyPieceScreen m_screen;
  // The known leaves among the entries of the collection the passes go on
  // from.
  CWyKnownLeaves m_known;
  bool m_split = false;
  bool m_capped = false;
};

// Two answers: the return value says whether the entity is of the class, converted whether its
// geometry could be made. The caller needs both, to tell a failed conversion from a wrong class.
template <class DbClass, class GeClass>
bool convertsTo(const OdDbEntity* pEntity, GeClass& geometry, bool& converted)
{
  const DbClass* pCurve = DbClass::cast(pEntity).get();
  if (!pCurve)
    return false;
  converted = WyCurvesHelper::ConvertToGeObject(pCurve, geometry);
  return true;
}

// Lines, rays, arcs, circles and ellipses are kept when they touch the pick
// square; a failed conversion and any other class are kept untested.
bool touchesAperture(const CWyView* pView, const OdDbEntity* pEntity, const OdGePoint3d& pick, double aperture)
{
  bool converted = false;
  OdGeLineSeg3d segment;
  if (convertsTo<OdDbLine>(pEntity, segment, converted))
    return !converted || CWyUtilsDocuments::IsLineInsidePointViewAperture(pView, segment, pick, aperture);
  OdGeLine3d line;
  if (convertsTo<OdDbXline>(pEntity, line, converted))
    return !converted || CWyUtilsDocuments::IsLineInsidePointViewAperture(pView, line, pick, aperture);
  OdGeRay3d ray;
  if (convertsTo<OdDbRay>(pEntity, ray, converted))
    return !converted || CWyUtilsDocuments::IsLineInsidePointViewAperture(pView, ray, pick, aperture);
  OdGeCircArc3d arc;
  // Arc and circle share one geometry object; when the entity is an arc, the circle is not tried
  // and cannot overwrite converted.
  if (convertsTo<OdDbArc>(pEntity, arc, converted) || convertsTo<OdDbCircle>(pEntity, arc, converted))
    return !converted || CWyUtilsDocuments::IsArcInsidePointViewAperture(pView, arc, pick, aperture);
  OdGeEllipArc3d ellipse;
  if (convertsTo<OdDbEllipse>(pEntity, ellipse, converted))
    return !converted || CWyUtilsDocuments::IsArcInsidePointViewAperture(pView, ellipse, pick, aperture);
  return true;
}

// A leaf is tested where it lies in the world: inside a block, after the
// nesting's transform.
bool keepsLeaf(const CWyView* pView, const CWyDetailedSubentPath& leaf, const OdGePoint3d& pick, double aperture)
{
  OdGeMatrix3d transform;
  bool transformed = false;
  OdDbEntityPtr pEntity = leaf.subentPtr(CWyDetailedSubentPath::kPiece, &transform, nullptr, false, nullptr, &transformed);
  // A leaf without an entity is dropped, whereas one whose transformed copy fails below is kept
  // untested.
  if (pEntity.isNull())
    return false;
  // The copy is made only for a transform that changes something; the entity itself is never
  // moved, as it may belong to the drawing.
  if (transformed && !transform.isEqualTo(OdGeMatrix3d::kIdentity, OdGeContext::gTol))
  {
    OdDbEntityPtr pCopy;
    if (pEntity->getTransformedCopy(transform, pCopy) != eOk || pCopy.isNull())
      return true;
    pEntity = pCopy;
  }
  return touchesAperture(pView, pEntity.get(), pick, aperture);
}

void appendTested(const CWySubentPaths& gathered, CWySubentPaths& out, const CWyView* pView, const OdGePoint3d& pick,
                  double aperture, const Poll& poll)
{
  for (const CWySubentPaths::Entry& entry : gathered)
  {
    poll();
    // A whole path has no detail to test and goes out as it is.
    if (entry.second.isEmpty())
    {
      out.insert({entry.first, entry.second});
      continue;
    }
    CWySubentPaths::Value kept;
    for (const CWySubentRxPathPtr& pDetail : entry.second)
    {
      poll();
      if (keepsLeaf(pView, CWyDetailedSubentPath(entry.first, pDetail), pick, aperture))
        kept.append(pDetail);
    }
    // An entry that lost all its details must not go out with an empty list, which would be read
    // as the whole path.
    if (!kept.isEmpty())
      out.insert({entry.first, kept});
  }
}

// The test needs a view, a finite aperture other than zero and at least two leaves, so an object
// that came down to a single leaf keeps it. An object whose thickness exceeds the tolerance, in
// either direction, is not tested.
bool testsAperture(const CWyView* pView, double aperture, OdUInt64 leaves, const CWyDetailedObjectParams& params,
                   const OdGeTol& tol)
{
  return pView && aperture != 0.0 && std::isfinite(aperture) && leaves >= 2 &&
         std::fabs(params.m_dThickness) <= tol.equalPoint();
}

bool opensAsViewport(const OdDbObjectId& id)
{
  // An id that opens to nothing gives a null cast and counts as no viewport.
  return !OdDbViewport::cast(id.openObject(OdDb::kForRead)).isNull();
}

// The paths of one visited set into the output; 2 on abort, 3 when a path
// was capped, 1 when one gave leaves.
class SetFilter
{
public:
  SetFilter(int level, const CWyView* pView, int flags, CWySubentPaths& out, const OdGePoint3d& pick,
            const OdGeTol& tol, double aperture, bool abortable)
    : m_level(level), m_pView(pView), m_flags(flags), m_out(out), m_pick(pick), m_tol(tol), m_aperture(aperture),
      m_abortable(abortable), m_poll(abortable)
  {
  }

  void Visit(const CWySelectionSet& set, const OdDbObjectId& viewportId)
  {
    const CWySelectionSetImpl* pImpl = ss_impl(&set);
    for (OdUInt64 i = 0; i < set.GetEntityCount(); ++i)
    {
      m_poll();
      // An entry without subentities was picked as a whole and gives one path; otherwise each
      // subentity gives its own, with its own markers.
      const OdDbObjectId& id = set.GetObjectId(i);
      const OdUInt64 count = set.GetSubentCount(i);
      if (count == 0)
      {
        // The whole object: its one-id path, asked of the set, not read.
        const OdDbFullSubentPath whole(id, OdDbSubentId());
        if (set.ContainsObjectPath(whole))
          Filter(whole, OdArray<long>(), viewportId);
      }
      for (OdUInt64 k = 0; k < count; ++k)
      {
        m_poll();
        OdDbFullSubentPath full = set.GetSubentPath(i, k);
        // Filter reads the first id of the path, so an empty path has to get the entry's id first.
        // The path is a copy, and the set stays as it was.
        if (full.objectIds().isEmpty())
          full.objectIds().append(id);
        Filter(full, pImpl->GetSubentMarkers(i, k), viewportId);
      }
    }
  }

  void Check() const { m_poll(); }
  // Capped outranks leaves, so a caller learns of a limit reached on one path even when others
  // gave complete results.
  int Result() const { return m_capped ? WySelectionSetHelper::kFilterCapped : m_result; }

private:
  void Filter(OdDbFullSubentPath full, const OdArray<long>& markers, const OdDbObjectId& viewportId)
  {
    // With viewport V, the path {E} becomes {V, E}, while a path that already starts with a
    // viewport stays as it is. This has to come before the transform is computed, which is taken
    // from the completed path.
    if (!viewportId.isNull() && !opensAsViewport(full.objectIds().first()))
      full.objectIds().insertAt(0, viewportId);
    const OdGeMatrix3d transform = CWyGeomUtils::GetTransform(full);
    CWySubentPathPtr pPath = OdRxObjectImpl<CWySubentPath>::createObject();
    pPath->set(full, nullptr, &transform, 0, &markers);
    // The closing true appends; without it each path would empty the output of the ones before.
    const int result = WySelectionSetHelper::FilterObjectByAperture(
      m_level, m_pView, CWyDetailedSubentPath(pPath, CWySubentRxPathPtr()), m_flags, m_out, m_pick, m_tol,
      m_aperture, m_abortable, true);
    // The call has already turned its own abort into a code, so it is thrown anew to leave the
    // loops of Visit.
    if (result == WySelectionSetHelper::kFilterAborted)
      throw Aborted();
    m_capped = m_capped || result == WySelectionSetHelper::kFilterCapped;
    // Set only on leaves, so a later path that gives nothing does not erase an earlier success.
    if (result == WySelectionSetHelper::kFilterLeaves)
      m_result = WySelectionSetHelper::kFilterLeaves;
  }

  int m_level;
  const CWyView* m_pView;
  int m_flags;
  CWySubentPaths& m_out;
  const OdGePoint3d& m_pick;
  const OdGeTol& m_tol;
  double m_aperture;
  bool m_abortable;
  Poll m_poll;
  int m_result = WySelectionSetHelper::kFilterNothing;
  bool m_capped = false;
};
} // namespace

int WySelectionSetHelper::FilterObjectByAperture(int level, const CWyView* pView, const CWyDetailedSubentPath& path,
                                                 int flags, CWySubentPaths& paths, const OdGePoint3d& point,
                                                 const OdGeTol& tol, double aperture, bool abortable, bool append)
{
  if (!append)
    paths = CWySubentPaths();
  // A negative level switches decomposition off: the path goes out unchanged, yet the answer is
  // kFilterNothing, so that code does not mean an empty output.
  if (level < 0)
  {
    paths.insert({path.m_pPath, detailOf(path)});
    return kFilterNothing;
  }
  try
  {
    CWyApertureScreen screen;
    screen.Init(pView, point, aperture);
    Passes passes(level, flags, tol, abortable, point, aperture, &screen);
    CWyDetailedObjectParams params;
    CWySubentPaths gathered;
    const int first = passes.First(path, gathered, params);
    if (first != WySubentDecompose::kSplit || gathered.totalCount() + passes.LeftOut() == 0)
    {
      // Not split: what the step appended (a failing leaf whole) goes out.
      appendAll(std::move(gathered), paths);
      return first == WySubentDecompose::kCapped ? kFilterCapped : kFilterNothing;
    }
    passes.Run(gathered);
    if (gathered.totalCount() == 0 && passes.LeftOut() == 0)
      return kFilterNothing;
    const int leaves = passes.Capped() ? kFilterCapped : kFilterLeaves;
    // Pieces left out unbuilt count as leaves too. With one leaf gathered and three left out the
    // count is 4 and the test runs; counting the gathered one alone would let it through untested.
    if (!testsAperture(pView, aperture, gathered.totalCount() + passes.LeftOut(), params, tol))
    {
      appendAll(std::move(gathered), paths);
      return leaves;
    }
    appendTested(gathered, paths, pView, point, aperture, Poll(abortable));
    return paths.totalCount() != 0 ? leaves : kFilterNothing;
  }
  catch (const Aborted&)
  {
    // Nothing is rolled back: leaves that passed the test before the abort stay in the output.
    return kFilterAborted;
  }
}

int WySelectionSetHelper::FilterObjectsByAperture(int level, const CWyView* pView, const CWySelectionSet* pSet,
                                                  int flags, CWySubentPaths& paths, const OdGePoint3d& point,
                                                  const OdGeTol& tol, double aperture, bool abortable)
{
  paths = CWySubentPaths();
  if (!pSet)
    return kFilterNothing;
  SetFilter filter(level, pView, flags, paths, point, tol, aperture, abortable);
  try
  {
    // Polls once up front, so that an abort is noticed even when the set is empty.
    filter.Check();
    filter.Visit(*pSet, OdDbObjectId());
    for (const CWySelectionSetImpl::ViewportSelection& sub : ss_impl(pSet)->GetViewportSelections())
    {
      filter.Check();
      // A viewport's set is visited only when it exists and its id still opens as a viewport; its
      // id then leads the paths built from it.
      if (sub.second && opensAsViewport(sub.first))
        filter.Visit(*sub.second, sub.first);
    }
  }
  catch (const Aborted&)
  {
    return kFilterAborted;
  }
  return filter.Result();
}
