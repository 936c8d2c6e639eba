/*
 * Answers questions about a region's border from three sources: its B-rep, the modeler extensions
 * and, for contour records, the distances to single curves. B-rep points come in the body's own
 * frame, so the functions that read them fetch the B-rep and its matrix together through brepOf
 * and move each point before handing it out. Work on faces first splits the region through
 * facesOf. getBorderIntermediatePoints prefers the modeler and turns to the B-rep only when there
 * is none, while the offset and the centroid fail without their extension.
 */
#include "regions/borders/WyRegionsBorders.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "br/BrBrep.h"
#include "br/BrEdge.h"
#include "br/BrTraversers.h"
#include "br/BrVertex.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbSpline.h"
#include "ext/WyModelerExtension.h"
#include "ge/GeCurve3d.h"
#include "ge/GeMatrix3d.h"
#include "regions/curves/WyCurvesBasics.h"
#include "regions/curves/WyCurvesPoints.h"
#include "services/modules/WyOstrelModelerExtension.h"

namespace
{
constexpr double kLargest = std::numeric_limits<double>::max();

// The region's B-rep and the move of its points; false without a body.
bool brepOf(const OdDbRegion& region, OdBrBrep& brep, OdGeMatrix3d& xform)
{
  // isNull here asks the entity whether it has a body; callers must test the smart pointer
  // themselves before they dereference it.
  if (region.isNull() || region.brep(brep) != eOk)
    return false;
  // A B-rep that gives no matrix is taken as already in place, so callers can apply xform without
  // a test.
  if (!brep.getTransformation(xform))
    xform = OdGeMatrix3d::kIdentity;
  return true;
}

bool firstEdgeStart(const OdBrBrep& brep, OdGePoint3d& point)
{
  OdBrBrepEdgeTraverser edges;
  if (edges.setBrep(brep) != odbrOK || edges.done())
    return false;
  // The curve belongs to this function, and the unique_ptr frees it on every return.
  const std::unique_ptr<OdGeCurve3d> pCurve(edges.getEdge().getCurve());
  OdGePoint3d start;
  if (!pCurve || !pCurve->hasStartPoint(start))
    return false;
  point = start;
  return true;
}
// The faces of the region as regions of their own; false for an empty
// region.
bool facesOf(const OdSmartPtr<OdDbRegion>& region, OdArray<OdDbRegionPtr>& parts)
{
  const CWyModelerExtension* pExtension = GetWyModelerExtension();
  return !region.isNull() && !region->isNull() && pExtension && pExtension->GetSingleLoopRegions(region, parts);
}

// The offset of a further face united into result; false when either fails.
bool uniteOffset(CWyOstrelModelerExtension& modeler, const OdDbRegionPtr& part, double distance, int mode, bool flag,
                 OdDbRegion& result)
{
  // The part is raised to write access for the modeler's call and lowered again before the outcome
  // is returned, so a failed offset or union also leaves it lowered.
  part->upgradeOpen();
  OdDbRegionPtr offset;
  const bool united = modeler.MakeOffsetRegion(part, distance, mode, flag, offset) && !offset.isNull() &&
                      result.booleanOper(OdDb::kBoolUnite, offset.get()) == eOk;
  part->downgradeOpen();
  return united;
}

bool isEllipseOrSpline(const OdRxObjectPtr& piece)
{
  return piece->isKindOf(OdDbEllipse::desc()) || piece->isKindOf(OdDbSpline::desc());
}
} // namespace

bool WyRegions::offsetRegion(OdSmartPtr<OdDbRegion> region, double distance, int mode, bool flag,
                             OdSmartPtr<OdDbRegion>& result)
{
  CWyOstrelModelerExtension* pModeler = GetWyOstrelModelerExtension();
  OdArray<OdDbRegionPtr> parts;
  if (!pModeler || !facesOf(region, parts))
    return false;
  if (parts.isEmpty())
    return true;
  // The first offset becomes the target of the later unions. With faces 0, 1 and 2, result holds
  // offset 0, then 0 and 1, then all three; a failure at face 2 leaves the union of 0 and 1.
  if (!pModeler->MakeOffsetRegion(parts[0], distance, mode, flag, result) || result.isNull())
    return false;
  for (std::size_t i = 1; i < parts.size(); ++i)
    if (!uniteOffset(*pModeler, parts[i], distance, mode, flag, *result))
      return false;
  return true;
}

bool WyRegions::getCentroid(OdSmartPtr<OdDbRegion> region, OdGePoint2d& centroid)
{
  const CWyModelerExtension* pExtension = GetWyModelerExtension();
  return !region.isNull() && pExtension && pExtension->GetRegionCentroid(region, centroid) == eOk;
}

bool WyRegions::containsEllipseOrSplines(OdSmartPtr<OdDbRegion> region)
{
  OdArray<OdDbRegionPtr> parts;
  if (!facesOf(region, parts))
    return false;
  for (const OdDbRegionPtr& part : parts)
  {
    OdRxObjectPtrArray pieces;
    // A face that cannot be exploded counts as one without such curves, and the search goes on.
    if (!part.isNull() && part->explode(pieces) == eOk &&
        std::any_of(pieces.begin(), pieces.end(), isEllipseOrSpline))
      return true;
  }
  return false;
}

bool WyRegions::getPointOnBorder(OdSmartPtr<OdDbRegion> region, OdGePoint3d& point)
{
  OdBrBrep brep;
  OdGeMatrix3d xform;
  if (region.isNull() || !brepOf(*region, brep, xform))
    return false;
  OdBrBrepVertexTraverser vertices;
  OdGePoint3d found;
  if (vertices.setBrep(brep) == odbrOK && !vertices.done())
    found = vertices.getVertex().getPoint();
  else if (!firstEdgeStart(brep, found))
    return false;
  point = found.transformBy(xform);
  return true;
}

bool WyRegions::getBorderEndPoints(OdSmartPtr<OdDbRegion> region, std::vector<OdGePoint3d>& points)
{
  points.clear();
  OdBrBrep brep;
  OdGeMatrix3d xform;
  if (region.isNull() || !brepOf(*region, brep, xform))
    return false;
  OdBrBrepVertexTraverser vertices;
  // A border without vertices still answers true with an empty vector, so callers must look at the
  // vector as well.
  if (vertices.setBrep(brep) != odbrOK)
    return true;
  for (; !vertices.done(); vertices.next())
    points.push_back(vertices.getVertex().getPoint().transformBy(xform));
  return true;
}

bool WyRegions::getBorderIntermediatePoints(OdSmartPtr<OdDbRegion> region, std::vector<OdGePoint3d>& points,
                                            double fraction)
{
  points.clear();
  // The range test is written as a negation so that a NaN fraction, for which both comparisons are
  // false, is refused too.
  if (region.isNull() || !(fraction >= 1e-5 && fraction < 1.0))
    return false;
  OdGePoint3d point;
  if (CWyOstrelModelerExtension* pModeler = GetWyOstrelModelerExtension())
  {
    std::vector<OdSmartPtr<OdDbCurve>> curves;
    // With a modeler its curves are final: the B-rep is not tried even when none come back. Curves
    // that yield no point are skipped, so positions in points need not match positions among the
    // curves.
    pModeler->GetBorderCurves(OdDbEntityPtr(region), curves);
    for (const OdSmartPtr<OdDbCurve>& curve : curves)
      if (WyCurves::getIntermediatePoint(curve, point, fraction))
        points.push_back(point);
    return true;
  }
  OdBrBrep brep;
  OdGeMatrix3d xform;
  if (!brepOf(*region, brep, xform))
    return false;
  OdBrBrepEdgeTraverser edges;
  if (edges.setBrep(brep) != odbrOK)
    return true;
  for (; !edges.done(); edges.next())
    if (WyCurves::getIntermediatePoint(edges.getEdge(), point, fraction))
      points.push_back(point.transformBy(xform));
  return true;
}

double WyRegions::distancePointContour(const OdGePoint3d& point, WyContour& contour, OdGePoint3d& closest,
                                       bool& found)
{
  found = false;
  double best = kLargest;
  for (const OdSmartPtr<OdDbCurve>& curve : contour.curves)
  {
    OdGePoint3d near;
    const double d = WyCurves::distancePointCurve(point, curve, near);
    // The strict comparison leaves closest alone until a curve improves on best: distances 4, 2.5
    // and 2.5 keep the point of the second curve.
    if (d < best)
    {
      best = d;
      closest = near;
      found = true;
    }
  }
  return best;
}

double WyRegions::distancePointRegion(const OdGePoint3d& point, WyRegion& region, OdGePoint3d& closest, int& index)
{
  bool found = false;
  double best = distancePointContour(point, region.outer, closest, found);
  index = 0;
  for (std::size_t i = 0; i < region.holes.size(); ++i)
  {
    OdGePoint3d near;
    const double d = distancePointContour(point, region.holes[i], near, found);
    // A hole without a measurable curve returns the largest double and cannot win, so found need
    // not be read. An outer distance of 5 with holes at 7 and 3 gives 3 and index 2. Index 0 also
    // stands when nothing was measurable; only the returned distance tells the two apart.
    if (d < best)
    {
      best = d;
      closest = near;
      index = static_cast<int>(i) + 1;
    }
  }
  return best;
}
