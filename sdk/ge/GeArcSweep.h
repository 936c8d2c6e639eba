// Angle and point rules shared by the circular and elliptical arcs. Internal
// to the geometry library.
#pragma once
#include <cmath>

#include "ge/GePoint3d.h"
#include "ge/GeTol.h"
#include "ge/GeVector3d.h"

namespace OdGeArcSweep
{
constexpr double kTwoPi = 6.283185307179586;

// D-38: an end below the start is raised by whole turns, so the parameter
// runs from start up to end.
inline double endAfterStart(double start, double end)
{
  if (end >= start)
    return end;
  end += kTwoPi * std::ceil((start - end) / kTwoPi);
  while (end < start)
    end += kTwoPi;
  return end;
}

// D-38: closed when the missing part of the turn is no longer than the point
// tolerance, measured along the given radius.
inline bool isFullTurn(double start, double end, double radius, const OdGeTol& tol)
{
  return std::fabs(kTwoPi - (end - start)) * radius <= tol.equalPoint();
}

// center + u a cos t + v b sin t.
inline OdGePoint3d ellipsePoint(const OdGePoint3d& center, const OdGeVector3d& u,
                                const OdGeVector3d& v, double a, double b, double t)
{
  return center + u * (a * std::cos(t)) + v * (b * std::sin(t));
}
} // namespace OdGeArcSweep
