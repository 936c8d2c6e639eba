// Angle and point rules shared by the circular and elliptical arcs. Internal
// to the geometry library.
#pragma once
#include <cmath>

#include "ge/GeInterval.h"
#include "ge/GePoint3d.h"
#include "ge/GeTol.h"
#include "ge/GeVector3d.h"

namespace OdGeArcSweep
{
constexpr double kTwoPi = 6.283185307179586;

// An end below the start is raised by whole turns, so the parameter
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

// Closed when the missing part of the turn is no longer than the point
// tolerance, measured along the given radius.
inline bool isFullTurn(double start, double end, double radius, const OdGeTol& tol)
{
  return std::fabs(kTwoPi - (end - start)) * radius <= tol.equalPoint();
}

// The arcs run over their angles.
template <class Arc>
void getInterval(const Arc& arc, OdGeInterval& interval)
{
  interval = OdGeInterval(arc.startAng(), arc.endAng(), 1e-12);
}

// A bounded interval that does not run backwards becomes the arc's angles.
template <class Arc>
bool setInterval(Arc& arc, const OdGeInterval& interval)
{
  if (!interval.isBounded() || interval.upperBound() < interval.lowerBound())
    return false;
  arc.setAngles(interval.lowerBound(), interval.upperBound());
  return true;
}

// The axes first: where they are refused the ellipse stays as it was.
template <class Ellipse, class Point, class Vector>
Ellipse& setEllipse(Ellipse& arc, const Point& center, const Vector& majorAxis, const Vector& minorAxis,
                    double majorRadius, double minorRadius, double startAng, double endAng)
{
  arc.setAxes(majorAxis, minorAxis);
  arc.setCenter(center);
  arc.setMajorRadius(majorRadius);
  arc.setMinorRadius(minorRadius);
  return arc.setAngles(startAng, endAng);
}

// center + u a cos t + v b sin t.
inline OdGePoint3d ellipsePoint(const OdGePoint3d& center, const OdGeVector3d& u,
                                const OdGeVector3d& v, double a, double b, double t)
{
  return center + u * (a * std::cos(t)) + v * (b * std::sin(t));
}
} // namespace OdGeArcSweep
