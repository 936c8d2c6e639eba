// The outlines of faces, regions and viewports as sample points, on the
// sampling of curves.
#include <memory>
#include <utility>

#include "br/BrBrep.h"
#include "br/BrEdge.h"
#include "br/BrTraversers.h"
#include "curves/sample/WyCurvesSample.h"
#include "db/entities/DbCurve.h"
#include "db/entities/DbFace.h"
#include "db/entities/DbRegion.h"
#include "db/entities/DbViewport.h"
#include "ge/GeCurve3d.h"
#include "ge/GePlane.h"

namespace WyCurvesHelper
{
namespace
{
// The point as the output keeps it: in space, or in the plane's frame.
struct InSpace
{
  typedef OdGePoint3dArray Points;
  OdGePoint3d operator()(const OdGePoint3d& p) const { return p; }
};

struct InPlane
{
  typedef OdGePoint2dArray Points;
  OdGePoint2d operator()(const OdGePoint3d& p) const { return p.convert2d(plane); }
  const OdGePlane& plane;
};

template <class Map>
bool sampleFace(const OdDbFace* pFace, typename Map::Points& points, const Map& map, bool append)
{
  if (!append)
    points.clear();
  points.reserve(points.size() + 4);
  for (OdUInt16 i = 0; i < 4; ++i)
  {
    OdGePoint3d corner(0.0, 0.0, 0.0);
    pFace->getVertexAt(i, corner);
    points.append(map(corner));
  }
  return true;
}

// The samples of one edge curve, in space or in the plane.
bool sampleEdge(const OdGeCurve3d* pCurve, OdGePoint3dArray& points, const InSpace&, double deviation,
                double angleDeviation)
{
  return CalculateSamplePoints(pCurve, points, deviation, angleDeviation, false);
}

bool sampleEdge(const OdGeCurve3d* pCurve, OdGePoint2dArray& points, const InPlane& map, double deviation,
                double angleDeviation)
{
  return CalculateSamplePoints(pCurve, points, map.plane, deviation, angleDeviation, false);
}

template <class Points>
void reverse(Points& points)
{
  const unsigned n = points.size();
  for (unsigned i = 0; i < n / 2; ++i)
    std::swap(points[i], points[n - 1 - i]);
}

// Joins the edge's points to the chain at whichever end they meet.
template <class Points>
void chain(Points& joined, Points& edge)
{
  if (joined.isEmpty())
  {
    joined = edge;
    return;
  }
  const bool lastFirst = joined.last().isEqualTo(edge.first()), lastLast = joined.last().isEqualTo(edge.last());
  const bool firstFirst = joined.first().isEqualTo(edge.first()), firstLast = joined.first().isEqualTo(edge.last());
  if (lastFirst || lastLast || firstFirst || firstLast)
  {
    if (!lastFirst && lastLast)
      reverse(edge);
    else if (!lastFirst && (firstFirst || firstLast))
    {
      reverse(joined);
      if (!firstFirst)
        reverse(edge);
    }
    joined.setLogicalLength(joined.size() - 1);
  }
  joined.append(edge);
}

template <class Map>
bool sampleRegion(const OdDbRegion* pRegion, typename Map::Points& points, const Map& map, double deviation,
                  double angleDeviation, bool append)
{
  if (!append)
    points.clear();
  OdBrBrep brep;
  pRegion->brep(brep);
  OdBrBrepEdgeTraverser edges;
  edges.setBrep(brep);
  typename Map::Points joined, edge;
  for (; !edges.done(); edges.next())
  {
    const std::unique_ptr<OdGeCurve3d> pCurve(edges.getEdge().getCurve());
    if (pCurve && sampleEdge(pCurve.get(), edge, map, deviation, angleDeviation) && !edge.isEmpty())
      chain(joined, edge);
  }
  if (joined.isEmpty())
    return false;
  points.append(joined);
  return true;
}

// The viewport's plane, the world XY plane when it has none.
OdGePlane planeOf(const OdDbViewport* pViewport)
{
  OdGePlane plane;
  OdDb::Planarity planarity = OdDb::kNonPlanar;
  if (pViewport->getPlane(plane, planarity) != eOk)
    plane.set(OdGePoint3d::kOrigin, OdGeVector3d::kXAxis, OdGeVector3d::kYAxis);
  return plane;
}

bool sampleClip(const OdDbEntity* pClip, OdGePoint3dArray& points, const OdGePlane&, double deviation,
                double angleDeviation)
{
  if (const OdDbCurve* pCurve = OdDbCurve::cast(pClip).get())
    return CalculateSamplePoints(pCurve, points, deviation, angleDeviation, true);
  if (const OdDbFace* pFace = OdDbFace::cast(pClip).get())
    return CalculateSamplePoints(pFace, points, true);
  if (const OdDbRegion* pRegion = OdDbRegion::cast(pClip).get())
    return CalculateSamplePoints(pRegion, points, deviation, angleDeviation, true);
  return false;
}

bool sampleClip(const OdDbEntity* pClip, OdGePoint2dArray& points, const OdGePlane& plane, double deviation,
                double angleDeviation)
{
  if (const OdDbCurve* pCurve = OdDbCurve::cast(pClip).get())
    return CalculateSamplePoints(pCurve, points, plane, deviation, angleDeviation, true);
  if (const OdDbFace* pFace = OdDbFace::cast(pClip).get())
    return CalculateSamplePoints(pFace, points, plane, true);
  if (const OdDbRegion* pRegion = OdDbRegion::cast(pClip).get())
    return CalculateSamplePoints(pRegion, points, plane, deviation, angleDeviation, true);
  return false;
}

template <class Points, class Map>
bool sampleViewport(const OdDbViewport* pViewport, Points& points, const OdGePlane& plane, const Map& map,
                    double deviation, double angleDeviation, bool append)
{
  if (!append)
    points.clear();
  if (pViewport->isNonRectClipOn())
  {
    const OdDbEntityPtr pClip = OdDbEntity::cast(pViewport->nonRectClipEntityId().openObject(OdDb::kForRead, true));
    return !pClip.isNull() && sampleClip(pClip.get(), points, plane, deviation, angleDeviation);
  }
  OdGePoint3d origin;
  OdGeVector3d x, y;
  plane.getCoordSystem(origin, x, y);
  const OdGePoint3d c = pViewport->centerPoint();
  const OdGeVector3d hw = x * (pViewport->width() * 0.5), hh = y * (pViewport->height() * 0.5);
  points.reserve(points.size() + 4);
  for (const OdGePoint3d& corner : {c - hw - hh, c + hw - hh, c + hw + hh, c - hw + hh})
    points.append(map(corner));
  return true;
}
} // namespace

bool CalculateSamplePoints(const OdDbFace* pFace, OdGePoint3dArray& points, bool append)
{
  return sampleFace(pFace, points, InSpace(), append);
}

bool CalculateSamplePoints(const OdDbFace* pFace, OdGePoint2dArray& points, const OdGePlane& plane, bool append)
{
  return sampleFace(pFace, points, InPlane{plane}, append);
}

bool CalculateSamplePoints(const OdDbRegion* pRegion, OdGePoint3dArray& points, double deviation,
                           double angleDeviation, bool append)
{
  return sampleRegion(pRegion, points, InSpace(), deviation, angleDeviation, append);
}

bool CalculateSamplePoints(const OdDbRegion* pRegion, OdGePoint2dArray& points, const OdGePlane& plane,
                           double deviation, double angleDeviation, bool append)
{
  return sampleRegion(pRegion, points, InPlane{plane}, deviation, angleDeviation, append);
}

bool CalculateSamplePoints(const OdDbViewport* pViewport, OdGePoint3dArray& points, double deviation,
                           double angleDeviation, bool append)
{
  const OdGePlane plane = planeOf(pViewport);
  return sampleViewport(pViewport, points, plane, InSpace(), deviation, angleDeviation, append);
}

bool CalculateSamplePoints(const OdDbViewport* pViewport, OdGePoint2dArray& points, double deviation,
                           double angleDeviation, bool append)
{
  const OdGePlane plane = planeOf(pViewport);
  return sampleViewport(pViewport, points, plane, InPlane{plane}, deviation, angleDeviation, append);
}
} // namespace WyCurvesHelper
