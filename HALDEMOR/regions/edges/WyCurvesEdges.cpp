#include "regions/edges/WyCurvesEdges.h"

#include <cmath>

#include "curves/geometry/WyCurvesAngles.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbPolyline.h"
#include "db/entities/DbSpline.h"
#include "ge/GeCircArc2d.h"
#include "ge/GeEllipArc2d.h"
#include "ge/GeKnotVector.h"
#include "ge/GeLineSeg2d.h"
#include "ge/GeNurbCurve2d.h"

namespace WyCurves
{
namespace
{
constexpr double kTwoPi = 6.283185307179586476925286766559;

bool isPolylinePiece(const OdGeCurve2d* pEdge)
{
  return pEdge->type() == OdGe::kLineSeg2d || pEdge->type() == OdGe::kCircArc2d;
}

// The bulge of a line (0) or a circular arc.
double bulgeOf(const OdGeCurve2d* pEdge)
{
  return pEdge->type() == OdGe::kCircArc2d
           ? WyCurvesHelper::GetBulgeAngle(*static_cast<const OdGeCircArc2d*>(pEdge))
           : 0.0;
}

OdGePoint2d startOf(const OdGeCurve2d* pEdge)
{
  OdGePoint2d point;
  pEdge->hasStartPoint(point);
  return point;
}

OdGePoint2d endOf(const OdGeCurve2d* pEdge)
{
  OdGePoint2d point;
  pEdge->hasEndPoint(point);
  return point;
}

OdDbPolylinePtr polylineWith(const OdGeVector3d& normal, bool closed)
{
  const OdDbPolylinePtr pPolyline = OdDbPolyline::createObject();
  pPolyline->setNormal(normal);
  pPolyline->setClosed(closed);
  return pPolyline;
}

void addVertex(OdDbPolyline& polyline, const OdGePoint2d& point, double bulge)
{
  polyline.addVertexAt(polyline.numVerts(), point, bulge, -1.0, -1.0);
}

// One closed polyline of the chain, or null when an edge is of another kind
// or does not meet the next.
OdDbPolylinePtr closedChain(const std::vector<OdGeCurve2d*>& edges, const OdGeVector3d& normal)
{
  const OdDbPolylinePtr pPolyline = polylineWith(normal, true);
  for (size_t i = 0; i < edges.size(); ++i)
  {
    const OdGeCurve2d* pEdge = edges[i];
    const OdGeCurve2d* pNext = edges[(i + 1) % edges.size()];
    if (!isPolylinePiece(pEdge) || !isPolylinePiece(pNext) ||
        !endOf(pEdge).isEqualTo(startOf(pNext), OdGeContext::gTol))
      return OdDbPolylinePtr();
    addVertex(*pPolyline, startOf(pEdge), bulgeOf(pEdge));
  }
  return pPolyline;
}

OdRxObjectPtr polylineOfPiece(const OdGeCurve2d* pEdge, const OdGeVector3d& normal)
{
  if (pEdge->type() == OdGe::kCircArc2d && pEdge->isClosed(OdGeContext::gTol))
  {
    OdGeInterval interval;
    pEdge->getInterval(interval);
    const OdDbPolylinePtr pCircle = polylineWith(normal, true);
    addVertex(*pCircle, startOf(pEdge), 1.0);
    addVertex(*pCircle, pEdge->evalPoint((interval.lowerBound() + interval.upperBound()) / 2), 1.0);
    addVertex(*pCircle, endOf(pEdge), 0.0);
    return pCircle;
  }
  const OdDbPolylinePtr pPiece = polylineWith(normal, false);
  addVertex(*pPiece, startOf(pEdge), bulgeOf(pEdge));
  addVertex(*pPiece, endOf(pEdge), 0.0);
  return pPiece;
}

OdGeVector3d in3d(const OdGeVector2d& v)
{
  return OdGeVector3d(v.x, v.y, 0.0);
}

OdRxObjectPtr ellipseOf(const OdGeEllipArc2d& arc, const OdGeVector3d& normal)
{
  const bool majorFirst = arc.majorRadius() > arc.minorRadius();
  const OdGeVector3d axis = majorFirst ? in3d(arc.majorAxis()) * arc.majorRadius()
                                       : in3d(arc.minorAxis()) * arc.minorRadius();
  const double ratio = majorFirst ? arc.minorRadius() / arc.majorRadius() : arc.majorRadius() / arc.minorRadius();
  double start = arc.startAng(), end = arc.endAng();
  if (arc.isClockWise())
  {
    start = kTwoPi - arc.endAng();
    end = start + std::fabs(arc.endAng() - arc.startAng());
  }
  const OdDbEllipsePtr pEllipse = OdDbEllipse::createObject();
  pEllipse->set(OdGePoint3d(arc.center().x, arc.center().y, 0.0), normal, axis, ratio, start, end);
  return pEllipse;
}

OdRxObjectPtr splineOf(const OdGeNurbCurve2d& curve)
{
  int degree = 0;
  bool rational = false, periodic = false;
  OdGeKnotVector knots(1e-9);
  OdGePoint2dArray points2d;
  OdGeDoubleArray weights;
  curve.getDefinitionData(degree, rational, periodic, knots, points2d, weights);
  OdGePoint3dArray points;
  for (const OdGePoint2d& p : points2d)
    points.append(OdGePoint3d(p.x, p.y, 0.0));
  OdGeDoubleArray knotValues;
  for (int i = 0; i < knots.length(); ++i)
    knotValues.append(knots[i]);
  const OdDbSplinePtr pSpline = OdDbSpline::createObject();
  pSpline->setNurbsData(degree, rational, curve.isClosed(OdGeContext::gTol), periodic, points, knotValues, weights,
                        0.0);
  return pSpline;
}

// The curve of one edge, or null for an unsupported kind.
OdRxObjectPtr curveOf(const OdGeCurve2d* pEdge, const OdGeVector3d& normal)
{
  switch (pEdge->type())
  {
  case OdGe::kLineSeg2d:
  case OdGe::kCircArc2d:
    return polylineOfPiece(pEdge, normal);
  case OdGe::kEllipArc2d:
    return ellipseOf(*static_cast<const OdGeEllipArc2d*>(pEdge), normal);
  case OdGe::kNurbCurve2d:
    return splineOf(*static_cast<const OdGeNurbCurve2d*>(pEdge));
  default:
    return OdRxObjectPtr();
  }
}
} // namespace

bool EdgesToCurvesegments(const std::vector<OdGeCurve2d*>& edges, const OdGeVector3d& normal,
                          OdArray<OdRxObjectPtr>& curves)
{
  curves.clear();
  const OdDbPolylinePtr pChain = edges.size() >= 2 ? closedChain(edges, normal) : OdDbPolylinePtr();
  if (!pChain.isNull())
  {
    curves.append(pChain);
    return true;
  }
  for (const OdGeCurve2d* pEdge : edges)
  {
    const OdRxObjectPtr pCurve = curveOf(pEdge, normal);
    if (pCurve.isNull())
      return false;
    curves.append(pCurve);
  }
  return true;
}
} // namespace WyCurves
