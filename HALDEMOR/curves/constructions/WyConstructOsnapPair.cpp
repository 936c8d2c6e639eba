/*
 * Builds a line between two curves when each end has its own object snap, by turning the two modes
 * into one pair kind and calling the matching two-object construction. The 2D and 3D entry points
 * differ in their geometry types and in the composition handed on; both go through ByModePair,
 * which rejects unsupported pairs before any geometry is looked at. Picks and masks pass through
 * unchanged, and the chosen construction writes the result and reports its own status.
 */
#include "curves/constructions/WyConstructTwoObjects.h"

#include "curves/constructions/WyConstructionsPrivate.h"

namespace WyCurvesHelper
{
using namespace Construct;

namespace
{
// The order in a name is the order of the operands: the first word belongs to curve1, the second
// to curve2.
enum PairKind
{
  kPairNone,
  kPairTangentTangent,
  kPairTangentPerpendicular,
  kPairPerpendicularTangent,
  kPairPerpendicularPerpendicular
};

// Swapping the modes gives a different kind: perpendicular then tangent is
// kPairPerpendicularTangent, tangent then perpendicular is kPairTangentPerpendicular. One
// unsupported mode is enough for kPairNone, even when the other is tangent or perpendicular.
PairKind PairKindOf(CWyOsnapPoint::OsnapMode mode1, CWyOsnapPoint::OsnapMode mode2)
{
  const bool tangent1 = mode1 == CWyOsnapPoint::kOsnapTangent, tangent2 = mode2 == CWyOsnapPoint::kOsnapTangent;
  const bool square1 = mode1 == CWyOsnapPoint::kOsnapPerpendicular, square2 = mode2 == CWyOsnapPoint::kOsnapPerpendicular;
  if (tangent1 && tangent2)
    return kPairTangentTangent;
  if (tangent1 && square2)
    return kPairTangentPerpendicular;
  if (square1 && tangent2)
    return kPairPerpendicularTangent;
  return square1 && square2 ? kPairPerpendicularPerpendicular : kPairNone;
}

// The general-curve construction of the mode pair, called with the status
// pointer to hand on; -1 for any other pair.
template <class Construction>
bool ByModePair(CWyOsnapPoint::OsnapMode mode1, CWyOsnapPoint::OsnapMode mode2, int* pStatus,
                Construction&& construction)
{
  CWyConstructionStatus status(pStatus);
  const PairKind kind = PairKindOf(mode1, mode2);
  // The short circuit keeps kPairNone away from the construction. The callers' switches rely on
  // this, because their default branch would otherwise treat it as perpendicular to perpendicular.
  return kind != kPairNone && construction(kind, status.Forward());
}
} // namespace

bool CalculateLineOsnapOsnapTo(const OdGeCurve2d& curve1, const OdGePoint2d& pick1, ExtendPoint e1,
                               CWyOsnapPoint::OsnapMode mode1, const OdGeCurve2d& curve2, const OdGePoint2d& pick2,
                               ExtendPoint e2, CWyOsnapPoint::OsnapMode mode2, OdGeLineSeg2d& result,
                               const OdGeTol& tol, int* pStatus)
{
  // The lambda captures by reference, which holds because ByModePair calls it before returning. It
  // must report through pInner, the pointer ByModePair forwards, and not through the captured
  // pStatus.
  return ByModePair(mode1, mode2, pStatus, [&](PairKind kind, int* pInner) {
    switch (kind)
    {
    case kPairTangentTangent:
      return CalculateLineTangentTangentTo(curve1, pick1, e1, curve2, pick2, e2, result, tol, pInner);
    case kPairTangentPerpendicular:
      return CalculateLineTangentPerpendicularTo(curve1, pick1, e1, curve2, pick2, e2, result, tol, pInner);
    case kPairPerpendicularTangent:
      return CalculateLinePerpendicularTangentTo(curve1, pick1, e1, curve2, pick2, e2, result, tol, pInner);
    // Stands for kPairPerpendicularPerpendicular, the one kind left here. A kind added to PairKind
    // needs its own case in both switches, or it lands in this branch.
    default:
      return CalculateLinePerpendicularPerpendicularTo(curve1, pick1, e1, curve2, pick2, e2, result, tol, pInner);
    }
  });
}

bool CalculateLineOsnapOsnapTo(const OdGeCurve3d& curve1, const OdGePoint3d& pick1, ExtendPoint e1,
                               CWyOsnapPoint::OsnapMode mode1, const OdGeCurve3d& curve2, const OdGePoint3d& pick2,
                               ExtendPoint e2, CWyOsnapPoint::OsnapMode mode2, OdGeLineSeg3d& result,
                               const OdGeTol& tol, VectorComposition composition, int* pStatus)
{
  // Same choice as in 2D; the composition is not examined here but goes to the construction with
  // the tolerance.
  return ByModePair(mode1, mode2, pStatus, [&](PairKind kind, int* pInner) {
    switch (kind)
    {
    case kPairTangentTangent:
      return CalculateLineTangentTangentTo(curve1, pick1, e1, curve2, pick2, e2, result, tol, composition, pInner);
    case kPairTangentPerpendicular:
      return CalculateLineTangentPerpendicularTo(curve1, pick1, e1, curve2, pick2, e2, result, tol, composition,
                                                 pInner);
    case kPairPerpendicularTangent:
      return CalculateLinePerpendicularTangentTo(curve1, pick1, e1, curve2, pick2, e2, result, tol, composition,
                                                 pInner);
    default:
      return CalculateLinePerpendicularPerpendicularTo(curve1, pick1, e1, curve2, pick2, e2, result, tol,
                                                       composition, pInner);
    }
  });
}
} // namespace WyCurvesHelper
