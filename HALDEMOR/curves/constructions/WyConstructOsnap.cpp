/*
 * Builds a line segment from a point or along a vector to a curve, perpendicular or tangent as the
 * osnap mode asks. The overloads that start with the point or vector wrap the two constructions in
 * lambdas and let BySnapMode run the one that fits. Those that start with the curve call the
 * former through DeliverReversed, so each direction shares one implementation. The 3D versions
 * differ only in also passing a VectorComposition along.
 */
#include "curves/constructions/WyConstructOsnap.h"

#include "curves/constructions/WyConstructPerpendicular.h"
#include "curves/constructions/WyConstructTangent.h"
#include "curves/constructions/WyConstructionsPrivate.h"

namespace WyCurvesHelper
{
using namespace Construct;

namespace
{
// The perpendicular construction on the curve, or the tangent one on a
// circular arc; each called with the status pointer to hand on.
template <class Curve, class Perpendicular, class Tangent>
bool BySnapMode(CWyOsnapPoint::OsnapMode mode, const Curve& curve, int* pStatus, Perpendicular&& perpendicular,
                Tangent&& tangent)
{
  CWyConstructionStatus status(pStatus);
  // At most one of the two callables runs, and any other mode fails without touching the result.
  switch (mode)
  {
  case CWyOsnapPoint::kOsnapPerpendicular:
    return perpendicular(status.Forward());
  case CWyOsnapPoint::kOsnapTangent:
    // The kind check must stay in front of the cast: the static_cast verifies nothing at run time,
    // and the short circuit keeps other curves away from it. A tangent to a linear curve therefore
    // fails, while the perpendicular construction receives whatever curve was given.
    return OperandKindOf(curve.type()) == kOperandCircular &&
           tangent(static_cast<const typename OperandTypes<Curve>::Arc&>(curve), status.Forward());
  default:
    return false;
  }
}
} // namespace

// The lambdas capture by reference and run before BySnapMode returns, so the result is written
// directly by the chosen construction.
bool CalculateLineOsnapTo(const OdGePoint2d& point, const OdGeCurve2d& curve, const OdGePoint2d& pick, ExtendPoint e,
                          CWyOsnapPoint::OsnapMode mode, OdGeLineSeg2d& result, const OdGeTol& tol, int* pStatus)
{
  return BySnapMode(
    mode, curve, pStatus,
    [&](int* pInner) { return CalculateLinePerpendicularTo(point, curve, pick, e, result, tol, pInner); },
    [&](const OdGeCircArc2d& arc, int* pInner) {
      return CalculateLineTangentTo(point, arc, pick, e, result, tol, pInner);
    });
}

// Takes a direction in place of a start point; the overloads of the two constructions are selected
// by that first argument.
bool CalculateLineOsnapTo(const OdGeVector2d& vector, const OdGeCurve2d& curve, const OdGePoint2d& pick,
                          ExtendPoint e, CWyOsnapPoint::OsnapMode mode, OdGeLineSeg2d& result, const OdGeTol& tol,
                          int* pStatus)
{
  return BySnapMode(
    mode, curve, pStatus,
    [&](int* pInner) { return CalculateLinePerpendicularTo(vector, curve, pick, e, result, tol, pInner); },
    [&](const OdGeCircArc2d& arc, int* pInner) {
      return CalculateLineTangentTo(vector, arc, pick, e, result, tol, pInner);
    });
}

bool CalculateLineOsnapTo(const OdGePoint3d& point, const OdGeCurve3d& curve, const OdGePoint3d& pick, ExtendPoint e,
                          CWyOsnapPoint::OsnapMode mode, OdGeLineSeg3d& result, const OdGeTol& tol,
                          VectorComposition composition, int* pStatus)
{
  // Each lambda takes the inner status pointer as its argument and must hand that on, not pStatus,
  // which BySnapMode has already wrapped.
  return BySnapMode(
    mode, curve, pStatus,
    [&](int* pInner) {
      return CalculateLinePerpendicularTo(point, curve, pick, e, result, tol, composition, pInner);
    },
    [&](const OdGeCircArc3d& arc, int* pInner) {
      return CalculateLineTangentTo(point, arc, pick, e, result, tol, composition, pInner);
    });
}

bool CalculateLineOsnapTo(const OdGeVector3d& vector, const OdGeCurve3d& curve, const OdGePoint3d& pick,
                          ExtendPoint e, CWyOsnapPoint::OsnapMode mode, OdGeLineSeg3d& result, const OdGeTol& tol,
                          VectorComposition composition, int* pStatus)
{
  return BySnapMode(
    mode, curve, pStatus,
    [&](int* pInner) {
      return CalculateLinePerpendicularTo(vector, curve, pick, e, result, tol, composition, pInner);
    },
    [&](const OdGeCircArc3d& arc, int* pInner) {
      return CalculateLineTangentTo(vector, arc, pick, e, result, tol, composition, pInner);
    });
}

// The segment is built from the point to the curve and then turned round, so that it starts at the
// curve and ends at the point.
bool CalculateLineOsnapTo(const OdGeCurve2d& curve, const OdGePoint2d& pick, ExtendPoint e,
                          CWyOsnapPoint::OsnapMode mode, const OdGePoint2d& point, OdGeLineSeg2d& result,
                          const OdGeTol& tol, int* pStatus)
{
  return DeliverReversed(result, pStatus, [&](OdGeLineSeg2d& forward, int* pInner) {
    // The point in first place selects the forward overload; with the curve first the call would
    // come back to this function.
    return CalculateLineOsnapTo(point, curve, pick, e, mode, forward, tol, pInner);
  });
}

bool CalculateLineOsnapTo(const OdGeCurve2d& curve, const OdGePoint2d& pick, ExtendPoint e,
                          CWyOsnapPoint::OsnapMode mode, const OdGeVector2d& vector, OdGeLineSeg2d& result,
                          const OdGeTol& tol, int* pStatus)
{
  return DeliverReversed(result, pStatus, [&](OdGeLineSeg2d& forward, int* pInner) {
    // The vector is negated because the reversal turns the direction round once more: for (1,0)
    // the forward segment is built with (-1,0), and once reversed it runs along (1,0) again.
    // Without the sign the result would point the wrong way.
    return CalculateLineOsnapTo(-vector, curve, pick, e, mode, forward, tol, pInner);
  });
}

bool CalculateLineOsnapTo(const OdGeCurve3d& curve, const OdGePoint3d& pick, ExtendPoint e,
                          CWyOsnapPoint::OsnapMode mode, const OdGePoint3d& point, OdGeLineSeg3d& result,
                          const OdGeTol& tol, VectorComposition composition, int* pStatus)
{
  return DeliverReversed(result, pStatus, [&](OdGeLineSeg3d& forward, int* pInner) {
    return CalculateLineOsnapTo(point, curve, pick, e, mode, forward, tol, composition, pInner);
  });
}

bool CalculateLineOsnapTo(const OdGeCurve3d& curve, const OdGePoint3d& pick, ExtendPoint e,
                          CWyOsnapPoint::OsnapMode mode, const OdGeVector3d& vector, OdGeLineSeg3d& result,
                          const OdGeTol& tol, VectorComposition composition, int* pStatus)
{
  return DeliverReversed(result, pStatus, [&](OdGeLineSeg3d& forward, int* pInner) {
    // Same double reversal as in 2D: both the sign here and the swap in DeliverReversed are
    // needed, and dropping either one alone would turn the segment round.
    return CalculateLineOsnapTo(-vector, curve, pick, e, mode, forward, tol, composition, pInner);
  });
}
} // namespace WyCurvesHelper
