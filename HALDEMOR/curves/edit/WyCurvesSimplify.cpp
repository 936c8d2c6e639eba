#include "curves/edit/WyCurvesSimplify.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "curves/geometry/WyCurvesSegments.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbPolyline.h"
#include "db/entities/DbSpline.h"
#include "ext/GeExtVector.h"
#include "ge/GeLine3d.h"
#include "ge/GeMatrix3d.h"

namespace WyCurvesHelper
{
namespace
{
constexpr double kParamGap = 1e-10;

// The first and last degree + 1 knots are equal: the spline starts at its
// first control point and ends at its last.
bool isClamped(const SplineNurbsData1& data)
{
  const int order = data.m_degree + 1, count = int(data.m_knots.size());
  if (data.m_periodic || count < 2 * order)
    return false;
  for (int i = 1; i < order; ++i)
    if (std::fabs(data.m_knots[i] - data.m_knots[0]) > data.m_knotTol ||
        std::fabs(data.m_knots[count - 1 - i] - data.m_knots[count - 1]) > data.m_knotTol)
      return false;
  return true;
}

// The control points along one line, never turning back: the spline then
// runs straight from its first control point to its last.
OdSmartPtr<OdDbCurve> lineOf(const SplineNurbsData1& data, const OdGeTol& tol)
{
  const OdGePoint3dArray& points = data.m_controlPoints;
  const OdGePoint3d& first = points[0];
  const auto other = std::find_if(points.begin(), points.end(), [&](const OdGePoint3d& p) {
    return !p.isEqualTo(first, tol);
  });
  if (other == points.end())
    return OdSmartPtr<OdDbCurve>();
  const OdGeLine3d line(first, *other);
  double previous = 0.0;
  for (const OdGePoint3d& point : points)
  {
    double param = 0.0;
    if (!line.isOn(point, param, tol) || param < previous - kParamGap)
      return OdSmartPtr<OdDbCurve>();
    previous = std::max(previous, param);
  }
  const OdGePoint3d& last = points[points.size() - 1];
  if (previous <= kParamGap || last.isEqualTo(first, tol))
    return OdSmartPtr<OdDbCurve>();
  OdSmartPtr<OdDbLine> pLine = OdDbLine::createObject();
  pLine->setStartPoint(first);
  pLine->setEndPoint(last);
  return pLine;
}

// The corners of the runs of equal control points; empty when a run is
// too short.
std::vector<OdGePoint3d> cornersOf(const SplineNurbsData1& data, const OdGeTol& tol)
{
  const OdGePoint3dArray& points = data.m_controlPoints;
  const unsigned int innerRun = unsigned(std::max(4, data.m_degree));
  std::vector<OdGePoint3d> corners{points[0]};
  unsigned int run = 1;
  for (unsigned int i = 1; i < points.size(); ++i)
  {
    if (points[i].isEqualTo(corners.back(), tol))
    {
      ++run;
      continue;
    }
    const bool firstRun = corners.size() == 1;
    const bool longEnough =
      run >= innerRun || (firstRun && ((run == 2 && i == 2) || (run == 3 && i == 3) || run >= 4));
    if (!longEnough)
      return {};
    corners.push_back(points[i]);
    run = 1;
  }
  if (run < 2 || corners.size() < 2)
    return {};
  return corners;
}

// The normal of the corners' plane: d x v for the first corner vector v
// that is neither zero nor along d, else a vector square to d.
OdGeVector3d normalOf(const std::vector<OdGePoint3d>& corners, const OdGeTol& tol)
{
  const OdGeVector3d d = corners[1] - corners[0];
  for (std::size_t i = 2; i < corners.size(); ++i)
  {
    const OdGeVector3d v = corners[i] - corners[0];
    if (!v.isZeroLength(tol) && !geIsCodirectionalVecToVecSymmetric(d, v, tol.equalVector(), tol.equalVector()))
      return d.crossProduct(v);
  }
  return d.perpVector();
}

OdSmartPtr<OdDbCurve> polylineOf(const OdDbSpline& spline, const SplineNurbsData1& data, const OdGeTol& tol)
{
  const std::vector<OdGePoint3d> corners = cornersOf(data, tol);
  if (corners.empty() || !spline.isPlanar())
    return OdSmartPtr<OdDbCurve>();
  OdGeVector3d normal = normalOf(corners, tol);
  if (normal.normalize().isZeroLength())
    return OdSmartPtr<OdDbCurve>();
  OdGeMatrix3d toPlane;
  toPlane.setToWorldToPlane(normal);
  OdSmartPtr<OdDbPolyline> pPolyline = OdDbPolyline::createObject();
  pPolyline->setNormal(normal);
  pPolyline->setElevation((toPlane * corners[0]).z);
  for (const OdGePoint3d& corner : corners)
  {
    const OdGePoint3d local = toPlane * corner;
    pPolyline->addVertexAt(pPolyline->numVerts(), OdGePoint2d(local.x, local.y), 0.0, -1.0, -1.0);
  }
  return pPolyline;
}
} // namespace

bool SimplifySpline(OdSmartPtr<OdDbSpline> pSpline, OdSmartPtr<OdDbCurve>& result)
{
  if (pSpline.isNull())
    return false;
  const SplineNurbsData1 data = GetSplineNurbsData(*pSpline);
  if (data.m_controlPoints.size() < 2 || !isClamped(data))
    return false;
  const OdGeTol tol(data.m_knotTol, data.m_knotTol);
  OdSmartPtr<OdDbCurve> pSimpler = lineOf(data, tol);
  if (pSimpler.isNull())
    pSimpler = polylineOf(*pSpline, data, tol);
  if (pSimpler.isNull())
    return false;
  result = pSimpler;
  return true;
}
} // namespace WyCurvesHelper
