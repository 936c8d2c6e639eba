/*
 * Decides how well a silhouette lies on the model's edges and moves the matching spans over to
 * them. MergeTo takes the hidden points of each child in pairs, rates both ends of a span against
 * one edge after another through IsOn, and hands the span to the first edge it lies on in space.
 * The levels are compared as numbers: kNotOn must be zero, and kOnInSpace must rank above
 * kOnInView.
 */
#include "hlr/WyHLRSilhouetteParentCurve.h"

#include <algorithm>
#include <cmath>

#include "curves/closest/WyCurvesClosest.h"
#include "curves/geometry/WyCurvesTolerance.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeEllipArc3d.h"
#include "ge/GePoint2d.h"
#include "hlr/WyHLRCurve.h"
#include "root/OdError.h"

namespace WyHLR
{
namespace
{
OdGePoint2d inView(const OdGePoint3d& point)
{
  return OdGePoint2d(point.x, point.y);
}

int onVertices(const ParentCurve& edge, const OdGePoint3d& point, const OdGeTol& tol)
{
  for (const Curve* pChild : edge.GetChildren())
    for (const OdGePoint3d& vertex : pChild->data().hidden)
      if (const int level = SilhouetteParentCurve::IsEqual(vertex, point, tol))
        return level;
  return SilhouetteParentCurve::kNotOn;
}

// The point next to a circle or ellipse edge, where the foot point may miss
// a coarse tessellation by a share of the radius.
int onArcOrEllipse(const OdGeCurve3d& edge, const OdGePoint3d& foot, const OdGePoint3d& point, const OdGeTol& tolE)
{
  OdGePoint3d center;
  OdGeVector3d normal;
  double radius = 0.0;
  if (edge.type() == OdGe::kCircArc3d)
  {
    const auto& arc = static_cast<const OdGeCircArc3d&>(edge);
    center = arc.center();
    normal = arc.normal();
    radius = arc.radius();
  }
  else if (edge.type() == OdGe::kEllipArc3d)
  {
    const auto& ellipse = static_cast<const OdGeEllipArc3d&>(edge);
    center = ellipse.center();
    normal = ellipse.normal();
    radius = ellipse.majorRadius();
  }
  else
    return SilhouetteParentCurve::kNotOn;
  // The height of the arc over a chord spanning 22.5 degrees, as a share of the radius, about
  // 0.0192. A radius of 100 thus lets the point lie about 1.92 from its foot point in the view
  // plane.
  static const double dCenterTolerance = 1.0 - std::cos(3.141592653589793 / 16.0);
  const double centerTol = radius * dCenterTolerance;
  if (!inView(foot).isEqualTo(inView(point), OdGeTol(centerTol, centerTol)))
    return SilhouetteParentCurve::kNotOn;
  // The distance from the curve's plane tells the two levels apart: a point near the edge in view
  // may still lie well in front of it or behind it.
  const double offPlane = normal.dotProduct(point - center);
  return std::fabs(offPlane) <= tolE.equalVector() ? SilhouetteParentCurve::kOnInSpace
                                                   : SilhouetteParentCurve::kOnInView;
}

// The level of a point against the edge's geometry by its closest point:
// what is left when the database curve fails.
int onGeometry(const ParentCurve& edge, const OdGePoint3d& point, const OdGeTol& tol)
{
  OdGePoint3d closest;
  if (!edge.GetCurve() || !WyCurvesHelper::GetClosestPointTo(*edge.GetCurve(), WyIntersect::kExtendNone, point,
                                                            closest, OdGeContext::gTol, nullptr))
    return SilhouetteParentCurve::kNotOn;
  return SilhouetteParentCurve::IsEqual(closest, point, tol);
}

// The lower level of the span's two points.
int spanLevel(ParentCurve* pEdge, const OdGePoint3d& a, const OdGePoint3d& b, const OdGeTol& tol)
{
  // Both ends must lie on the edge, so the worse one decides; points between them are not tested.
  // If the database curve throws for either end, both are rated again by the geometry, so that the
  // two levels come from the same method.
  try
  {
    return std::min(SilhouetteParentCurve::IsOn(pEdge, a, tol), SilhouetteParentCurve::IsOn(pEdge, b, tol));
  }
  catch (const OdError&)
  {
    return std::min(onGeometry(*pEdge, a, tol), onGeometry(*pEdge, b, tol));
  }
}

void handOver(const Curve& from, const OdGePoint3d& a, const OdGePoint3d& b, ParentCurve& edge)
{
  const OdGePoint3d points[2] = {a, b};
  auto* pPiece = new Curve(from.GetParentEntity());
  // The edge's traits: the piece is drawn as a part of the edge.
  pPiece->set(from.data().number, 2, points, edge.GetTraits() ? edge.GetTraits() : from.data().pTraits);
  edge.AppendCurve(pPiece);
}
} // namespace

SilhouetteParentCurve::SilhouetteParentCurve(OdGiHlrResults::Traits* pTraits) : ParentCurve(pTraits, nullptr) {}

SilhouetteParentCurve::~SilhouetteParentCurve() = default;

// Any one of the three flags is enough to draw. The hidden state changes only then; a false answer
// leaves the former one in place.
bool SilhouetteParentCurve::NeedDraw(bool visible, bool second, bool third)
{
  if (!visible && !second && !third)
    return false;
  m_hidden = !visible;
  return true;
}

int SilhouetteParentCurve::IsEqual(const OdGePoint3d& a, const OdGePoint3d& b, const OdGeTol& tol)
{
  // The test in space comes first because it implies the one in view. (1, 2, 0) and (1, 2, 5)
  // differ in depth alone and give kOnInView.
  if (a.isEqualTo(b, tol))
    return kOnInSpace;
  return inView(a).isEqualTo(inView(b), tol) ? kOnInView : kNotOn;
}

int SilhouetteParentCurve::IsOn(ParentCurve* pEdge, const OdGePoint3d& point, const OdGeTol& tol)
{
  const OdDbCurvePtr pDbCurve = pEdge->GetCurve() ? pEdge->GetDbCurve() : OdDbCurvePtr();
  // An edge without geometry or a database curve is compared by its stored points, using the
  // caller's tolerance. The path below uses one scaled to the edge's extents instead.
  if (pDbCurve.isNull())
    return onVertices(*pEdge, point, tol);
  const OdGeTol tolE = WyCurvesHelper::NormalizeGeometricTolerance(OdGeTol(1e-10, 1e-10), pEdge->GetExtents());
  OdGePoint3d foot;
  double param = 0.0;
  // The parameter lookup is tried first; the closest point, without extending the curve, is the
  // fallback when it fails.
  const OdResult made = pDbCurve->getParamAtPoint(point, param) == eOk ? pDbCurve->getPointAtParam(param, foot)
                                                                        : pDbCurve->getClosestPointTo(point, foot, false);
  if (made != eOk)
    return kNotOn;
  if (const int level = IsEqual(foot, point, tolE))
    return level;
  return onArcOrEllipse(*pEdge->GetCurve(), foot, point, tolE);
}

void SilhouetteParentCurve::MergeTo(OdArray<ParentCurve*>& edges)
{
  static const OdGeTol geTol = OdGeContext::gTol;
  if (edges.isEmpty())
    return;
  for (Curve* pChild : GetChildren())
  {
    OdGePoint3dArray& points = pChild->data().hidden;
    OdGePoint3dArray kept;
    OdGePoint3dArray::size_type i = 0;
    for (; i + 1 < points.size(); i += 2)
    {
      int best = kNotOn;
      for (ParentCurve* pEdge : edges)
      {
        const int level = spanLevel(pEdge, points[i], points[i + 1], geTol);
        best = std::max(best, level);
        if (level != kOnInSpace)
          continue;
        // An edge without geometry receives no piece, yet the span still counts as covered and is
        // dropped from the silhouette.
        if (pEdge->GetCurve())
          handOver(*pChild, points[i], points[i + 1], *pEdge);
        break;
      }
      if (best == kOnInSpace)
        continue;
      kept.append(points[i]);
      kept.append(points[i + 1]);
    }
    // An odd last point belongs to no span and is kept: of five points, 0-1 and 2-3 are tested and
    // 4 stays.
    if (i < points.size())
      kept.append(points[i]);
    points = kept;
  }
}
} // namespace WyHLR
