// What the entity-level and curve-level intersections share. Internal to
// the engine.
#pragma once
#include <vector>

#include "HaldemorExport.h"
#include "core/WySubentId.h"
#include "curves/classify/WyCurvesClassify.h"
#include "db/entities/DbCurve.h"
#include "ge/GeArrays.h"
#include "ge/GeExtents3d.h"
#include "intersect/WyIntersectContract.h"
#include "intersect/WyIntersectEntity.h"

namespace WyIntersect
{
namespace Entity
{
// The product of the kinds' weights; pairs of 4 and more are first tested
// by their boxes.
int GetIntersectionComplexity(WyCurvesHelper::DbObjectType a, WyCurvesHelper::DbObjectType b);
// 2·P·Q / ((ln b + 1)·b) with a = ln P + 1 and b = (ln Q + 1)·a.
unsigned int capacityEstimate(unsigned int p, unsigned int q);

// The piece paths of an entity, in the walk order of its path collection.
class Pieces
{
public:
  enum Result
  {
    kFound,
    kEmpty,
    kAborted
  };
  Result collect(const OdDbEntity* pEntity, int flags, const OdGeTol& tol, bool abortable);
  unsigned int size() const { return static_cast<unsigned int>(m_paths.size()); }
  // Null for a path without an entity or whose entity is no curve.
  OdDbCurvePtr curveAt(unsigned int i) const;

private:
  std::vector<CWyDetailedSubentPath> m_paths;
};

enum Walk
{
  kWalkDone,
  kWalkEmpty,
  kWalkAborted
};

class StatusOut
{
public:
  explicit StatusOut(int* pStatus) : m_pStatus(pStatus) {}
  ~StatusOut();
  StatusOut(const StatusOut&) = delete;
  StatusOut& operator=(const StatusOut&) = delete;
  void set(int status) { m_status = status; }

private:
  int* m_pStatus;
  int m_status = 0;
};

// Boxes more than 100 point tolerances apart on some axis.
bool extentsApart(const OdGeExtents3d& a, const OdGeExtents3d& b, const OdGeTol& tol);
// The pieces of both operands (the second left empty when both are one
// object), with room reserved in points for those expected; a Walk code.
int collectBoth(const OdDbEntity* pFirst, const OdDbEntity* pSecond, int flags, const OdGeTol& tol, bool abortable,
                Pieces& first, Pieces& second, OdGePoint3dArray& points);
HALDEMOR_EXPORT void keepNewPoints(OdGePoint3dArray& points, unsigned int entryLength, const OdGeTol& tol);
// The new points kept: kNothingAdded when none is left, else 0.
int newPointsAnswer(OdGePoint3dArray& points, unsigned int entryLength, const OdGeTol& tol);

// What both forms of intersectWith read from their operands before they
// look for points.
struct Operands
{
  ExtendPoint e1 = kExtendNone, e2 = kExtendNone;
  // Both are lines, arcs or circles.
  bool simple = false;
};
constexpr int kReadOn = -1;
// kUnknownRequest for an unknown extension, kNothingAdded when the kinds call
// for a box test and boxesApart() says so, else kReadOn.
template <class BoxesApart>
int readOperands(const OdDbEntity* pFirst, const OdDbEntity* pSecond, OdDb::Intersect extension,
                 BoxesApart&& boxesApart, Operands& operands)
{
  if (!convertToExtendPoint(extension, operands.e1, operands.e2))
    return kUnknownRequest;
  const bool same = pFirst == pSecond;
  const WyCurvesHelper::DbObjectType k1 = WyCurvesHelper::GetDbObjectType(pFirst);
  const WyCurvesHelper::DbObjectType k2 = same ? k1 : WyCurvesHelper::GetDbObjectType(pSecond);
  if (!same && extension == OdDb::kOnBothOperands && GetIntersectionComplexity(k1, k2) >= 4 && boxesApart())
    return kNothingAdded;
  operands.simple = k1 <= WyCurvesHelper::kDbObjectTypeCircle && k2 <= WyCurvesHelper::kDbObjectTypeCircle;
  return kReadOn;
}
bool aborted(bool abortable);
bool pairInto(const OdDbCurvePtr& c1, const OdDbCurvePtr& c2, ExtendPoint e1, ExtendPoint e2,
              OdGePoint3dArray& pair, const OdGeTol& tol, bool abortable);
} // namespace Entity
} // namespace WyIntersect
