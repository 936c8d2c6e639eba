// A B-spline curve in SISL's form, for the database spline's numerics:
// evaluation, the nearest parameter and the length. Internal to the
// database curves; copies own their own SISL curve.
#pragma once
#include <vector>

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

private:
  // The parameter a local search from param ends at.
  double polish(const OdGePoint3d& point, double param, double start, double end) const;

  SISLCurve* m_pCurve = nullptr;
};
