// The definition data of a geometry NURBS curve, read in one call, for the
// conversions and edits that take a curve apart. Internal to the curve
// toolkit.
#pragma once
#include "ge/GeArrays.h"
#include "ge/GeKnotVector.h"

namespace WyCurvesHelper
{
// Public members in the order of getDefinitionData, so that a caller can
// bind them by name.
template <class Points>
struct NurbDefinition
{
  template <class Curve>
  explicit NurbDefinition(const Curve& curve)
  {
    curve.getDefinitionData(degree, rational, periodic, knots, points, weights);
  }

  int degree = 0;
  bool rational = false;
  bool periodic = false;
  OdGeKnotVector knots{1e-9};
  Points points;
  OdGeDoubleArray weights;
};
} // namespace WyCurvesHelper
