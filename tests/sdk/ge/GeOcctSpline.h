// One B-spline made twice, as our curve and as Open CASCADE's, from the same
// flat knots, control points and weights (none: not rational). Open CASCADE
// takes unclamped knots as they are; ours can be marked periodic.
#pragma once
#include <Geom_BSplineCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>

#include <vector>

#include "ge/GeNurbCurve3d.h"

namespace GeTest
{
// Turns one description of a B-spline into a pair of curves, so that a test can put the same
// question to both libraries at the same parameter. Our constructor gets the flat knot list as
// given, while Open CASCADE gets it split into distinct values and multiplicities. Its arrays are
// declared here from index 1, hence the i + 1 in the SetValue calls.
inline gp_Pnt occ(const OdGePoint3d& p) { return gp_Pnt(p.x, p.y, p.z); }
inline OdGePoint3d od(const gp_Pnt& p) { return OdGePoint3d(p.X(), p.Y(), p.Z()); }

struct BSpline
{
  OdGeNurbCurve3d ours;
  Handle(Geom_BSplineCurve) theirs;
};

inline BSpline bspline(int degree, const std::vector<double>& knots, const std::vector<OdGePoint3d>& points,
                       const std::vector<double>& weights, bool periodic = false)
{
  OdGePoint3dArray pts;
  OdGeDoubleArray w;
  TColgp_Array1OfPnt poles(1, static_cast<int>(points.size()));
  TColStd_Array1OfReal occWeights(1, static_cast<int>(points.size()));
  for (std::size_t i = 0; i < points.size(); ++i)
  {
    pts.append(points[i]);
    poles.SetValue(static_cast<int>(i) + 1, occ(points[i]));
    occWeights.SetValue(static_cast<int>(i) + 1, weights.empty() ? 1.0 : weights[i]);
    if (!weights.empty())
      w.append(weights[i]);
  }
  std::vector<double> unique;
  std::vector<int> mults;
  // Equal neighbours are merged by exact comparison, so the knots must come in rising order: 0 0 0
  // 0 1 2 2 2 2 gives the values 0 1 2 with multiplicities 4 1 4.
  for (double k : knots)
    if (!unique.empty() && k == unique.back())
      ++mults.back();
    else
      unique.push_back(k), mults.push_back(1);
  TColStd_Array1OfReal occKnots(1, static_cast<int>(unique.size()));
  TColStd_Array1OfInteger occMults(1, static_cast<int>(unique.size()));
  for (std::size_t i = 0; i < unique.size(); ++i)
  {
    occKnots.SetValue(static_cast<int>(i) + 1, unique[i]);
    occMults.SetValue(static_cast<int>(i) + 1, mults[i]);
  }
  // Without weights w stays empty and the peer is built by the constructor that takes none.
  BSpline b{OdGeNurbCurve3d(degree, OdGeKnotVector(static_cast<int>(knots.size()), knots.data()), pts, w, periodic),
            weights.empty() ? new Geom_BSplineCurve(poles, occKnots, occMults, degree)
                            : new Geom_BSplineCurve(poles, occWeights, occKnots, occMults, degree)};
  return b;
}
} // namespace GeTest
