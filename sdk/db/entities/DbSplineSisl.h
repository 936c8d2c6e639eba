// A B-spline curve in SISL's form, for the database spline's numerics:
// evaluation, the nearest parameter and the length. Internal to the
// database curves; copies own their own SISL curve.
#pragma once
#include <vector>

#include "ge/GeExtents3d.h"
#include "ge/GePoint3d.h"
#include "ge/GeVector3d.h"

struct SISLCurve;

class OdDbSplineSisl
{
public:
  OdDbSplineSisl() = default;
  // knots: points.size() + degree + 1 of them, not decreasing; weights empty
  // for a polynomial curve, else one positive weight per point.
  OdDbSplineSisl(int degree, const std::vector<OdGePoint3d>& points, const std::vector<double>& knots,
                 const std::vector<double>& weights);
  OdDbSplineSisl(const OdDbSplineSisl& other);
  OdDbSplineSisl& operator=(const OdDbSplineSisl& other);
  ~OdDbSplineSisl();

  bool isNull() const { return m_pCurve == nullptr; }
  // The parameter range: knot degree to knot count.
  void range(double& start, double& end) const;
  // The point and the derivatives up to count - 1 at the parameter.
  void evaluate(double param, int count, OdGeVector3d* values) const;
  OdGePoint3d pointAt(double param) const;
  // The parameter of the nearest point, ends included: SISL's global search
  // (s1953) and the knots seed Newton steps; false when SISL fails.
  bool nearest(const OdGePoint3d& point, double& param) const;

  // The box of the curve: its ends and, on each axis, the points
  // where the coordinate turns, found by SISL's extremal search (s1920) in
  // both directions of the axis and by the sign changes of the derivative
  // sampled over each knot span; an empty box for a null curve.
  OdGeExtents3d extents() const;

private:
  // The parameter a local search from param ends at.
  double polish(const OdGePoint3d& point, double param, double start, double end) const;
  // The first derivative's coordinate on the axis.
  double derivative(double param, unsigned int axis) const;
  // Where that coordinate's derivative changes sign between low and high.
  double turningParam(double low, double high, unsigned int axis) const;
  // SISL's extremes of a copy of the curve in both directions of each axis.
  void addExtremes(SISLCurve* pCurve, OdGeExtents3d& box) const;
  void addTurningPoints(OdGeExtents3d& box) const;

  SISLCurve* m_pCurve = nullptr;
};
