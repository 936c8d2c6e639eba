/*
 * Finds the points where two drawing entities meet and appends to the caller's array those it does
 * not already hold. A query either meets the two entities directly or breaks both into pieces and
 * tries each piece of one against each of the other. Multilines in the direct branch are exploded
 * into segments first. The length of the array at entry divides the caller's points from new ones,
 * so it is recorded before anything is appended and the filter at the end works behind it. The
 * return value is the answer, while a status written as the query ends reports separately whether
 * something was found or the work was aborted.
 */
#include "intersect/WyIntersectEntity.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "curves/classify/WyCurvesClassify.h"
#include "curves/geometry/WyCurvesExtents.h"
#include "db/entities/DbMline.h"
#include "documents/utils/WyCalculationAbort.h"
#include "selection/WySelectionSetHelper.h"
#include "intersect/WyIntersectContract.h"
#include "intersect/WyIntersectDbCurvesPrivate.h"
#include "intersect/WyIntersectEntityPrivate.h"
#include "intersect/WyRemoveDuplicates.h"

namespace WyIntersect
{
namespace Entity
{
// The table is indexed by kind minus 2, so it must follow the numbering of the kinds: kind 7 reads
// entry 5 and weighs 4. Kinds 14 to 19 and those outside 2 to 30 weigh 0.
int complexityWeight(int kind)
{
  static const int weights[29] = {1, 1, 1, 1, 1, 4, 2, 2, 2, 4, 2, 4, 0, 0, 0, 0, 0, 0,
                                  2, 2, 2, 4, 4, 4, 8, 4, 8, 4, 4};
  return kind >= 2 && kind <= 30 ? weights[kind - 2] : 0;
}

// A zero weight on either side makes the whole product 0. Kind 7 against kind 26 gives 4 * 8 = 32.
int GetIntersectionComplexity(WyCurvesHelper::DbObjectType a, WyCurvesHelper::DbObjectType b)
{
  return complexityWeight(a) * complexityWeight(b);
}

// An entity with a valid object id is named by that id. One without an id cannot be found that
// way, so the path holds the object itself through a smart pointer.
CWyDetailedSubentPath wholeEntityPath(const OdDbEntity* pEntity)
{
  const OdDbObjectId id = pEntity->objectId();
  if (id.isValid())
  {
    CWySubentPathPtr pPath = OdRxObjectImpl<CWySubentPath>::createObject();
    OdDbObjectIdArray ids;
    ids.append(id);
    pPath->set(OdDbFullSubentPath(ids, OdDbSubentId()));
    return CWyDetailedSubentPath(pPath, CWySubentRxPathPtr());
  }
  OdRxObjectPtrArray objects;
  objects.append(OdRxObjectPtr(pEntity));
  CWySubentRxPathPtr pDetail = OdRxObjectImpl<CWySubentRxPath>::createObject();
  pDetail->set(objects);
  return CWyDetailedSubentPath(CWySubentPathPtr(), pDetail);
}

// Grows more slowly than the product of the counts: 1 and 1 give 2, 10 and 10 give floor(200 /
// 36.97) = 5. Both counts must be at least 1, since the logarithm of 0 is not finite; collectBoth
// asks only after both sides were found non-empty.
unsigned int capacityEstimate(unsigned int p, unsigned int q)
{
  const double a = std::log(double(p)) + 1.0;
  const double b = (std::log(double(q)) + 1.0) * a;
  return static_cast<unsigned int>(std::floor(2.0 * p * q / ((std::log(b) + 1.0) * b)));
}

// Adds to m_paths without clearing it, so each Pieces object is meant to be filled once. A filter
// result of 2 means aborted and leaves the list untouched.
Pieces::Result Pieces::collect(const OdDbEntity* pEntity, int flags, const OdGeTol& tol, bool abortable)
{
  CWySubentPaths paths;
  if (WySelectionSetHelper::FilterObjectByAperture(1, nullptr, wholeEntityPath(pEntity), flags, paths,
                                                   OdGePoint3d::kOrigin, tol, 0.0, abortable, true) == 2)
    return kAborted;
  for (const CWySubentPaths::Entry& entry : paths)
  {
    // An entry without details still counts as one piece, filed with a null detail; the loop below
    // then adds nothing for it.
    if (entry.second.isEmpty())
      m_paths.emplace_back(entry.first, CWySubentRxPathPtr());
    for (const CWySubentRxPathPtr& pDetail : entry.second)
      m_paths.emplace_back(entry.first, pDetail);
  }
  return m_paths.empty() ? kEmpty : kFound;
}

// Gives null for a piece that is not a curve, which walkPairs skips. The index must be below
// size().
OdDbCurvePtr Pieces::curveAt(unsigned int i) const
{
  const OdDbEntityPtr pEntity = m_paths[i].subentPtr(CWyDetailedSubentPath::kPiece);
  return OdDbCurve::cast(pEntity.get());
}

// The caller's points filed by grid cells no smaller than the tolerance, so
// that a point equal to one of them lies in its own cell or a neighbouring one.
class PointGrid
{
public:
  // Stores indices, not points, and keeps a reference to the tolerance, which must outlive the
  // grid. Both arrays set the cell size, so the points asked about get bounded cell numbers too:
  // with a largest coordinate of 1e6 the cell is at least 1e-6 and numbers reach about 1e12. The
  // 1e-300 keeps the divisor above zero when everything is at the origin and the tolerance is 0.
  PointGrid(const OdGePoint3dArray& filed, const OdGePoint3dArray& asked, const OdGeTol& tol) : m_tol(tol)
  {
    double largest = 0.0;
    for (const OdGePoint3dArray* pPoints : {&filed, &asked})
      for (const OdGePoint3d& p : *pPoints)
        largest = std::max({largest, std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)});
    // Coarse enough that cell numbers stay well inside 64 bits.
    m_cell = std::max({tol.equalPoint(), largest * 1e-12, 1e-300});
    for (unsigned int i = 0; i < filed.size(); ++i)
      m_cells[cellOf(filed[i])].push_back(i);
  }

  // The array passed in must still hold the filed points at their filed indices; appending behind
  // them is fine. The 27 cells only narrow the search, and isEqualTo decides.
  bool holdsEqual(const OdGePoint3dArray& points, const OdGePoint3d& p) const
  {
    const Cell c = cellOf(p);
    for (std::int64_t dx = -1; dx <= 1; ++dx)
      for (std::int64_t dy = -1; dy <= 1; ++dy)
        for (std::int64_t dz = -1; dz <= 1; ++dz)
        {
          const auto it = m_cells.find(Cell{c[0] + dx, c[1] + dy, c[2] + dz});
          if (it == m_cells.end())
            continue;
          for (const unsigned int i : it->second)
            if (points[i].isEqualTo(p, m_tol))
              return true;
        }
    return false;
  }

private:
  typedef std::array<std::int64_t, 3> Cell;
  struct CellHash
  {
    size_t operator()(const Cell& c) const
    {
      return std::hash<std::int64_t>()(c[0] * 73856093 ^ c[1] * 19349663 ^ c[2] * 83492791);
    }
  };

  Cell cellOf(const OdGePoint3d& p) const
  {
    // Values no more than one cell apart get numbers that differ by at most 1: with a cell of 0.5,
    // 0.4 falls in cell 0 and 0.6 in cell 1.
    const auto index = [&](double v) { return static_cast<std::int64_t>(std::floor(v / m_cell)); };
    return Cell{index(p.x), index(p.y), index(p.z)};
  }

  const OdGeTol& m_tol;
  double m_cell;
  std::unordered_map<Cell, std::vector<unsigned int>, CellHash> m_cells;
};

// The new points, each once, and only when no point of the caller's equals
// it: the caller's points stay as they are.
void keepNewPoints(OdGePoint3dArray& points, unsigned int entryLength, const OdGeTol& tol)
{
  // The new points are copied out before the array is cut back. With A, B at entry and B, C, C
  // found, added becomes B, C, the grid rejects B, and the result is A, B, C.
  OdGePoint3dArray added;
  added.reserve(points.size() - entryLength);
  for (unsigned int i = entryLength; i < points.size(); ++i)
    added.append(points[i]);
  Wy::RemoveDuplicates(added, tol);
  points.resize(entryLength);
  // Built after the cut, so it files the caller's points alone. Points appended in the loop are
  // not filed, and need not be, because duplicates among the new ones are already gone.
  const PointGrid grid(points, added, tol);
  for (const OdGePoint3d& p : added)
    if (!grid.holdsEqual(points, p))
      points.append(p);
}

// Judged after filtering: a query whose finds all repeat the caller's points answers
// kNothingAdded, though its status may still be 1.
int newPointsAnswer(OdGePoint3dArray& points, unsigned int entryLength, const OdGeTol& tol)
{
  keepNewPoints(points, entryLength, tol);
  return points.size() == entryLength ? kNothingAdded : 0;
}

bool aborted(bool abortable)
{
  return abortable && Wy::IsCalculationAbortEvent();
}

bool pairInto(const OdDbCurvePtr& c1, const OdDbCurvePtr& c2, ExtendPoint e1, ExtendPoint e2,
              OdGePoint3dArray& pair, const OdGeTol& tol, bool abortable)
{
  // walkPairs reuses one array for all its pairs, so without this the points of earlier pairs
  // would be appended again.
  pair.clear();
  return intersectCurveCurve(c1, c2, e1, e2, nullptr, &pair, nullptr, nullptr, nullptr, tol, abortable, true, true);
}

// With the same pieces on both sides this also meets each piece with itself and each pair in both
// orders: 3 pieces make 9 calls. The repeated points are removed later by keepNewPoints. On abort,
// points already appended stay.
int walkPairs(const Pieces& first, const Pieces& second, ExtendPoint e1, ExtendPoint e2, OdGePoint3dArray& points,
              const OdGeTol& tol, bool abortable, int& status)
{
  OdGePoint3dArray pair;
  for (unsigned int i = 0; i < first.size(); ++i)
  {
    if (aborted(abortable))
      return kWalkAborted;
    const OdDbCurvePtr c1 = first.curveAt(i);
    if (c1.isNull())
      continue;
    for (unsigned int j = 0; j < second.size(); ++j)
    {
      if (aborted(abortable))
        return kWalkAborted;
      const OdDbCurvePtr c2 = second.curveAt(j);
      if (c2.isNull() || !pairInto(c1, c2, e1, e2, pair, tol, abortable))
        continue;
      points.append(pair);
      status = 1;
    }
  }
  return kWalkDone;
}

int collectBoth(const OdDbEntity* pFirst, const OdDbEntity* pSecond, int flags, const OdGeTol& tol, bool abortable,
                Pieces& first, Pieces& second, OdGePoint3dArray& points)
{
  const Pieces::Result r1 = first.collect(pFirst, flags, tol, abortable);
  if (r1 != Pieces::kFound)
    return r1 == Pieces::kAborted ? kWalkAborted : kWalkEmpty;
  // An entity met with itself is collected once and second stays empty, so whoever walks the
  // pieces must use first for both sides.
  const bool same = pFirst == pSecond;
  if (!same)
  {
    const Pieces::Result r2 = second.collect(pSecond, flags, tol, abortable);
    if (r2 != Pieces::kFound)
      return r2 == Pieces::kAborted ? kWalkAborted : kWalkEmpty;
  }
  const Pieces& other = same ? first : second;
  // Room once for the points expected, but no more than a few per piece:
  // the estimate grows with the product of the piece counts.
  const unsigned int expected = std::min(capacityEstimate(first.size(), other.size()), 4 * (first.size() + other.size()));
  // Small estimates are lifted to 32. For 2000 by 2000 pieces the estimate of about 20390 is held
  // to 4 * 4000 = 16000.
  points.reserve(std::max(points.size() + expected, 32u));
  return kWalkDone;
}

// Both operands decomposed into their pieces and every ordered pair met.
int decomposed(const OdDbEntity* pFirst, const OdDbEntity* pSecond, int flags, ExtendPoint e1, ExtendPoint e2,
               OdGePoint3dArray& points, const OdGeTol& tol, bool abortable, int& status)
{
  Pieces first, second;
  const int collected = collectBoth(pFirst, pSecond, flags, tol, abortable, first, second, points);
  if (collected != kWalkDone)
    return collected;
  // Has to make the same choice as collectBoth; walking the empty second would find nothing for an
  // entity met with itself.
  return walkPairs(first, pFirst == pSecond ? first : second, e1, e2, points, tol, abortable, status);
}

// The status written on every way out, exceptions included.
StatusOut::~StatusOut()
{
  if (m_pStatus)
    *m_pStatus = m_status;
}

// One separated axis is enough. The boxes are widened by 100 tolerances: with 0.001 the margin is
// 0.1, so a box ending at 10 and one starting at 10.05 are not apart, but one starting at 10.2 is.
bool extentsApart(const OdGeExtents3d& a, const OdGeExtents3d& b, const OdGeTol& tol)
{
  const double d = 100.0 * tol.equalPoint();
  for (int k = 0; k < 3; ++k)
    if (b.minPoint()[k] - d > a.maxPoint()[k] || a.minPoint()[k] > b.maxPoint()[k] + d)
      return true;
  return false;
}

// If either box cannot be had the answer is false, so the pair is not ruled out by a missing box.
bool boxesApart(const OdDbEntity* pFirst, const OdDbEntity* pSecond, const OdGeTol& tol)
{
  OdGeExtents3d a, b;
  return WyCurvesHelper::GetDbObjectExtents(pFirst, a) && WyCurvesHelper::GetDbObjectExtents(pSecond, b) &&
         extentsApart(a, b, tol);
}

// Each exploded entity in turn, with a fresh array appended when f says so.
template <class F>
void forEachExploded(const OdDbEntity* pEntity, F&& f)
{
  // A failed explode ends quietly with no calls to f, and pieces that are not entities are passed
  // over.
  OdRxObjectPtrArray pieces;
  if (pEntity->explode(pieces) != eOk)
    return;
  for (const OdRxObjectPtr& pObject : pieces)
    if (const OdDbEntityPtr pPiece = OdDbEntityPtr(pObject.get()); !pPiece.isNull())
      f(pPiece);
}

// The decomposed pair walked into the points: the answer when the walk
// ends the query (kNothingAdded with nothing to walk, 0 with status 2 when
// aborted), else kWalkOn.
constexpr int kWalkOn = -1;
int walkDecomposed(const OdDbEntity* pFirst, const OdDbEntity* pSecond, int flags, ExtendPoint e1, ExtendPoint e2,
                   OdGePoint3dArray& points, const OdGeTol& tol, bool abortable, StatusOut& status)
{
  int s = 0;
  const int walk = decomposed(pFirst, pSecond, flags, e1, e2, points, tol, abortable, s);
  // Set before the abort test, so that status 2 replaces a 1 left by pairs met earlier.
  status.set(s);
  if (walk == kWalkAborted)
    return status.set(2), 0;
  return walk == kWalkEmpty ? kNothingAdded : kWalkOn;
}
} // namespace Entity

using namespace Entity;

void intersectWithBothMlineSegments(OdSmartPtr<OdDbEntity> pSegment, const OdDbEntity* pMline,
                                    OdDb::Intersect extension, OdGePoint3dArray& points)
{
  // Each pair gets its own array, so whatever a failed call left in it is dropped and the other
  // pairs still count.
  forEachExploded(pMline, [&](const OdDbEntityPtr& pOther) {
    OdGePoint3dArray found;
    if (pSegment->intersectWith(pOther.get(), extension, found, 0, 0) == eOk)
      points.append(found);
  });
}

// The extension is read with the multiline as first operand, so a caller whose multiline comes
// second must swap it. pOther must not be null.
void intersectWithMlineSegments(const OdDbEntity* pMline, const OdDbEntity* pOther, OdDb::Intersect extension,
                                OdGePoint3dArray& points)
{
  if (!pMline || !pMline->isKindOf(OdDbMline::desc()))
    return;
  const bool bothMlines = pOther->isKindOf(OdDbMline::desc());
  forEachExploded(pMline, [&](const OdDbEntityPtr& pSegment) {
    OdGePoint3dArray found;
    // Another multiline is exploded in its turn, so plain pieces meet plain pieces.
    if (bothMlines)
      intersectWithBothMlineSegments(pSegment, pOther, extension, found);
    else if (pSegment->intersectWith(pOther, extension, found, 0, 0) != eOk)
      return;
    points.append(found);
  });
}

bool BoxesApart(const OdGeExtents3d& first, const OdGeExtents3d& second, const OdGeTol& tol)
{
  return extentsApart(first, second, tol);
}

int intersectWith(const OdDbEntity* pFirst, const OdDbEntity* pSecond, int decompositionFlags,
                  OdDb::Intersect extension, OdGePoint3dArray& points, const OdGeTol& tol, bool abortable,
                  bool decompose, int* pStatus)
{
  if (!pFirst || !pSecond)
    return kNothingAdded;
  // The entity's own routine answers here: its result code is returned as it is, and its points go
  // into the array without the duplicate filter.
  if (!WyCurvesHelper::IsIntersectionSupported(pFirst))
    return pFirst->intersectWith(pSecond, extension, points, 0, 0);
  // The operands change places, so the extension is swapped to keep each half with its own entity.
  if (!WyCurvesHelper::IsIntersectionSupported(pSecond))
    return pSecond->intersectWith(pFirst, swapIntTypes(extension), points, 0, 0);
  // Created after the exits above, which therefore leave *pStatus as the caller had it.
  StatusOut status(pStatus);
  Operands operands;
  // The box test is handed over as a callable, so its cost arises only if readOperands calls it.
  // An answer other than kReadOn ends the query.
  if (const int answer =
        readOperands(pFirst, pSecond, extension, [&] { return boxesApart(pFirst, pSecond, tol); }, operands);
      answer != kReadOn)
    return answer;
  const unsigned int entryLength = points.size();
  if (!decompose || operands.simple)
  {
    OdGePoint3dArray pair;
    // Not curves (multilines, hatches) meet in the branch below.
    const OdDbCurvePtr c1 = OdDbCurve::cast(pFirst), c2 = OdDbCurve::cast(pSecond);
    if (!c1.isNull() && !c2.isNull())
    {
      const bool found = pairInto(c1, c2, operands.e1, operands.e2, pair, tol, abortable);
      // Tested before the append, so the points of an aborted pair never reach the caller.
      if (aborted(abortable))
        return status.set(2), 0;
      if (found)
        points.append(pair), status.set(1);
    }
    else
    {
      // The second operand is tested first; with two multilines it is the one exploded in the
      // outer loop, under the swapped extension.
      if (pSecond->isKindOf(OdDbMline::desc()))
        intersectWithMlineSegments(pSecond, pFirst, swapIntTypes(extension), pair);
      else if (pFirst->isKindOf(OdDbMline::desc()))
        intersectWithMlineSegments(pFirst, pSecond, extension, pair);
      else if (pFirst->intersectWith(pSecond, extension, pair, 0, 0) == eOk)
        status.set(1);
      // For multilines this is the only place that sets status 1, so they need at least one point
      // for it. The plain call above sets it on success even with no points.
      if (!pair.isEmpty())
        points.append(pair), status.set(1);
    }
  }
  else if (const int answer = walkDecomposed(pFirst, pSecond, decompositionFlags, operands.e1, operands.e2, points,
                                             tol, abortable, status);
           answer != kWalkOn)
    return answer;
  return newPointsAnswer(points, entryLength, tol);
}

// Takes curves directly, without the support check, the box test or the multiline branch of the
// entity overload. The status object comes first, so even the null exit writes a status.
int intersectWith(const OdDbCurve* pFirst, const OdDbCurve* pSecond, int decompositionFlags,
                  OdDb::Intersect extension, OdGePoint3dArray& points, const OdGeTol& tol, bool abortable,
                  bool decompose, int* pStatus)
{
  StatusOut status(pStatus);
  if (!pFirst || !pSecond)
    return kNothingAdded;
  ExtendPoint e1 = kExtendNone, e2 = kExtendNone;
  // An extension that cannot be turned into two masks is refused before the array is touched.
  if (!convertToExtendPoint(extension, e1, e2))
    return kUnknownRequest;
  const unsigned int entryLength = points.size();
  if (!decompose)
  {
    OdGePoint3dArray pair;
    if (pairInto(OdDbCurvePtr(pFirst), OdDbCurvePtr(pSecond), e1, e2, pair, tol, abortable))
      points.append(pair), status.set(1);
  }
  else if (const int answer = walkDecomposed(pFirst, pSecond, decompositionFlags, e1, e2, points, tol, abortable,
                                             status);
           answer != kWalkOn)
    return answer;
  return newPointsAnswer(points, entryLength, tol);
}
} // namespace WyIntersect
