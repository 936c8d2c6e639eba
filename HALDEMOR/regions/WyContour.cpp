/*
 * Copies, lists and traces a chain of curves. The central step is makePolyline, which projects the
 * curve ends into the contour's plane and turns each arc into a bulge. The self-intersection test
 * runs on that polyline rather than on the curves, so a chain that cannot be traced counts as not
 * crossing itself.
 */
#include "regions/WyContour.h"

#include <cmath>
#include <memory>

#include "curves/geometry/WyCurvesSelfIntersect.h"
#include "db/entities/DbArc.h"
#include "db/entities/DbLine.h"
#include "ge/GeMatrix3d.h"
#include "ge/GePoint2d.h"

namespace
{
constexpr double kTwoPi = 6.283185307179586;

// Counter-clockwise about the arc's own normal, negated when that normal
// faces away from the plane's.
double bulgeOf(const OdDbCurve& curve, const OdGeVector3d& planeNormal)
{
  const OdDbArcPtr pArc = OdDbArc::cast(&curve);
  // Anything that is not an arc gets bulge 0, which is a straight segment.
  if (pArc.isNull())
    return 0.0;
  // An arc may run through angle zero: from 270 to 90 degrees the difference is -180, and a full
  // turn added makes it 180.
  double sweep = pArc->endAngle() - pArc->startAngle();
  if (sweep < 0.0)
    sweep += kTwoPi;
  // A bulge is the tangent of a quarter of the sweep: a half circle gives tan(45°) = 1, a quarter
  // circle about 0.414.
  const double bulge = std::tan(sweep / 4.0);
  return pArc->normal().dotProduct(planeNormal) < 0.0 ? -bulge : bulge;
}

bool isLineOrArc(const OdDbCurve& curve)
{
  return curve.isKindOf(OdDbLine::desc()) || curve.isKindOf(OdDbArc::desc());
}
} // namespace

WyContour::~WyContour()
{
  // A vector's own destructor promises no order for its elements; popping from the back fixes it.
  while (!curves.empty())
    curves.pop_back();
}

WyContour* WyContour::clone() const
{
  // Held by a unique_ptr until release, so an exception while copying curves leaks nothing.
  auto pCopy = std::make_unique<WyContour>();
  pCopy->curves.reserve(curves.size());
  for (const OdSmartPtr<OdDbCurve>& pCurve : curves)
    pCopy->curves.push_back(OdDbCurve::cast(pCurve->clone().get()));
  pCopy->normal = normal;
  pCopy->extents = extents;
  return pCopy.release();
}

void WyContour::getCurvelemList(std::list<OdSmartPtr<OdDbCurve>>& list) const
{
  list.assign(curves.begin(), curves.end());
}

void WyContour::getCurvelemListReversed(std::list<OdSmartPtr<OdDbCurve>>& list) const
{
  list.assign(curves.rbegin(), curves.rend());
}

// The vertices are the curves' ends in the contour's plane (its normal's
// frame), so a contour off the world XY plane is traced where it lies rather
// than by its shadow.
OdSmartPtr<OdDbPolyline> WyContour::makePolyline() const
{
  const std::vector<OdSmartPtr<OdDbCurve>> chain = curves;
  if (chain.empty())
    return OdSmartPtr<OdDbPolyline>();
  for (const OdSmartPtr<OdDbCurve>& pCurve : chain)
    if (pCurve.isNull() || !isLineOrArc(*pCurve))
      return OdSmartPtr<OdDbPolyline>();
  const OdGeVector3d planeNormal = normal.isZeroLength() ? OdGeVector3d::kZAxis : normal.normal();
  const OdGeMatrix3d toPlane = OdGeMatrix3d::worldToPlane(planeNormal);
  const auto inPlane = [&](const OdGePoint3d& point) { return toPlane * point; };

  OdGePoint3d start;
  chain.front()->getStartPoint(start);
  const OdGePoint3d first = inPlane(start);
  const OdSmartPtr<OdDbPolyline> pPolyline = OdDbPolyline::createObject();
  pPolyline->setNormal(planeNormal);
  // The elevation comes from the first point alone and the z of later vertices is dropped, so the
  // chain is expected to lie in one plane.
  pPolyline->setElevation(first.z);
  pPolyline->addVertexAt(0, OdGePoint2d(first.x, first.y));
  // Curve i ends at vertex i + 1, while its bulge belongs to vertex i, where its segment begins.
  // Four lines of a rectangle give vertices 0 to 4, the last on top of the first.
  for (unsigned int i = 0; i < chain.size(); ++i)
  {
    OdGePoint3d end;
    chain[i]->getEndPoint(end);
    const OdGePoint3d vertex = inPlane(end);
    pPolyline->addVertexAt(i + 1, OdGePoint2d(vertex.x, vertex.y));
    pPolyline->setBulgeAt(i, bulgeOf(*chain[i], planeNormal));
  }
  pPolyline->setClosed(true);
  return pPolyline;
}

bool WyContour::isSelfintersectingPolyline(double tol) const
{
  const OdSmartPtr<OdDbPolyline> pPolyline = makePolyline();
  return !pPolyline.isNull() && WyCurvesHelper::IsSelfIntersectingCurve(pPolyline.get(), OdGeTol(tol, tol));
}
