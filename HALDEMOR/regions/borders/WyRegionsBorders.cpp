#include "regions/borders/WyRegionsBorders.h"

#include <limits>
#include <memory>

#include "br/BrBrep.h"
#include "br/BrEdge.h"
#include "br/BrTraversers.h"
#include "br/BrVertex.h"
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
  if (region.isNull() || region.brep(brep) != eOk)
    return false;
  if (!brep.getTransformation(xform))
    xform = OdGeMatrix3d::kIdentity;
  return true;
}

bool firstEdgeStart(const OdBrBrep& brep, OdGePoint3d& point)
{
  OdBrBrepEdgeTraverser edges;
  if (edges.setBrep(brep) != odbrOK || edges.done())
    return false;
  const std::unique_ptr<OdGeCurve3d> pCurve(edges.getEdge().getCurve());
  OdGePoint3d start;
  if (!pCurve || !pCurve->hasStartPoint(start))
    return false;
  point = start;
  return true;
}
} // namespace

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
  if (region.isNull() || !(fraction >= 1e-5 && fraction < 1.0))
    return false;
  OdGePoint3d point;
  if (CWyOstrelModelerExtension* pModeler = GetWyOstrelModelerExtension())
  {
    std::vector<OdSmartPtr<OdDbCurve>> curves;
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
    if (d < best)
    {
      best = d;
      closest = near;
      index = static_cast<int>(i) + 1;
    }
  }
  return best;
}
