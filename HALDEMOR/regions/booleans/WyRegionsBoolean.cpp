/*
 * Combines regions and tests whether two of them meet. The three boolean operations share one
 * helper that works on clones and reports through the result code. Both tests reject by bounding
 * boxes before the costlier work: intersect then asks the region for intersection points, while
 * doIntersect compares border curves pair by pair, using region boxes supplied by the caller.
 */
#include "regions/booleans/WyRegionsBoolean.h"

#include <vector>

#include "regions/curves/WyCurvesBasics.h"
#include "regions/curves/WyCurvesIntersect.h"
#include "root/OdError.h"
#include "services/modules/WyOstrelModelerExtension.h"
#include "services/resources/WyResources.h"

namespace
{
typedef OdSmartPtr<OdDbCurve> CurvePtr;

OdDbRegionPtr booleanOf(const OdDbRegionPtr& a, const OdDbRegionPtr& b, OdDb::BoolOperType operation,
                        OdResult& code)
{
  code = eOk;
  if (a.isNull() || b.isNull())
  {
    code = eNotApplicable;
    return OdDbRegionPtr();
  }
  // The operation changes the region it is called on, so both operands are cloned and the caller's
  // regions keep their shape.
  const OdDbRegionPtr pResult = OdDbRegion::cast(a->clone());
  const OdDbRegionPtr pOther = OdDbRegion::cast(b->clone());
  try
  {
    code = pResult->booleanOper(operation, pOther);
  }
  catch (const OdError& error)
  {
    // A failure must not look like success; an abort goes on up.
    if (error.code() == eUserBreakTiling)
      throw;
    // The region returned after a failure is not null, so callers must judge by the code and not
    // by the pointer.
    code = error.code();
  }
  pOther->erase();
  return pResult;
}

OdGeExtents3d boxOf(const OdDbRegionPtr& region)
{
  OdGeExtents3d box;
  // The modeler measures the region when the feature is on and the extension is available;
  // otherwise the region's own extents serve.
  CWyOstrelModelerExtension* pModeler = WyFeatureAcis() ? GetWyOstrelModelerExtension() : nullptr;
  if (pModeler)
    pModeler->GetEntityExtents(OdDbEntityPtr(region), box);
  else
    region->getGeomExtents(box);
  return box;
}

// A border curve with its box, computed once here because the pairwise loop in doIntersect reads
// it again and again.
struct BoxedCurve
{
  CurvePtr curve;
  OdGeExtents3d box;
};

std::vector<BoxedCurve> borderOf(CWyOstrelModelerExtension& modeler, const OdDbRegionPtr& region)
{
  std::vector<CurvePtr> curves;
  modeler.GetBorderCurves(OdDbEntityPtr(region), curves);
  std::vector<BoxedCurve> border;
  border.reserve(curves.size());
  for (const CurvePtr& curve : curves)
  {
    BoxedCurve boxed{curve, OdGeExtents3d()};
    WyCurves::getBBox(curve, boxed.box);
    border.push_back(boxed);
  }
  return border;
}
} // namespace

OdSmartPtr<OdDbRegion> WyRegions::subtractRegions(OdSmartPtr<OdDbRegion> a, OdSmartPtr<OdDbRegion> b, OdResult& code)
{
  return booleanOf(a, b, OdDb::kBoolSubtract, code);
}

OdSmartPtr<OdDbRegion> WyRegions::intersectRegions(OdSmartPtr<OdDbRegion> a, OdSmartPtr<OdDbRegion> b,
                                                   OdResult& code)
{
  return booleanOf(a, b, OdDb::kBoolIntersect, code);
}

OdSmartPtr<OdDbRegion> WyRegions::uniteRegions(OdSmartPtr<OdDbRegion> a, OdSmartPtr<OdDbRegion> b, OdResult& code)
{
  return booleanOf(a, b, OdDb::kBoolUnite, code);
}

bool WyRegions::boxesOverlap(const OdGeExtents3d& a, const OdGeExtents3d& b)
{
  const double t = OdGeContext::gTol.equalPoint();
  // One separated axis is enough to part the boxes. A gap of up to the tolerance still counts as
  // overlap: with t = 0.1, a box ending at 1.0 and one starting at 1.05 overlap on that axis.
  for (unsigned int axis = 0; axis < 3; ++axis)
    if (!(a.minPoint()[axis] <= b.maxPoint()[axis] + t) || !(b.minPoint()[axis] <= a.maxPoint()[axis] + t))
      return false;
  return true;
}

bool WyRegions::intersect(OdSmartPtr<OdDbRegion> a, OdSmartPtr<OdDbRegion> b, double)
{
  if (a.isNull() || b.isNull() || !boxesOverlap(boxOf(a), boxOf(b)))
    return false;
  OdGePoint3dArray points;
  // A failed call counts as no intersection, even if points were collected.
  return a->intersectWith(b, OdDb::kOnBothOperands, points) == eOk && !points.isEmpty();
}

bool WyRegions::doIntersect(OdSmartPtr<OdDbRegion> a, const OdGeExtents3d& boxA, OdSmartPtr<OdDbRegion> b,
                            const OdGeExtents3d& boxB, double tol)
{
  // The given boxes are not checked against the regions: one that is too small can give false
  // before a curve is looked at.
  if (a.isNull() || b.isNull() || !boxesOverlap(boxA, boxB))
    return false;
  CWyOstrelModelerExtension* pModeler = GetWyOstrelModelerExtension();
  if (!pModeler)
    return false;
  const std::vector<BoxedCurve> borderA = borderOf(*pModeler, a), borderB = borderOf(*pModeler, b);
  for (const BoxedCurve& p : borderA)
  {
    // A curve that misses the whole box of b is not compared with b's curves one by one.
    if (!boxesOverlap(p.box, boxB))
      continue;
    for (const BoxedCurve& q : borderB)
      if (boxesOverlap(p.box, q.box) && WyCurves::doIntersectCurves(p.curve, q.curve, tol))
        return true;
  }
  // Only borders are compared, so a region lying inside the other without touching its border ends
  // here as well.
  return false;
}
