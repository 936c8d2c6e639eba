// Numerics of circles and ellipses written as c + A cos t + B sin t. Internal
// to the geometry library.
#pragma once
#include "ge/GeArrays.h"
#include "ge/GePoint3d.h"
#include "ge/GeTol.h"
#include "ge/GeVector3d.h"

class OdGeCurve3d;
class OdGeEntity3d;
class OdGePlane;

namespace OdGeConic
{
constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 6.283185307179586;

struct Frame
{
  OdGePoint3d center;
  OdGeVector3d a; // the point at t = 0 minus the centre
  OdGeVector3d b; // the point at t = pi/2 minus the centre
};

// The same curve on perpendicular axes, major (the longer) first:
// c + A cos t + B sin t = c + major cos (t - shift) + minor sin (t - shift).
struct Principal
{
  OdGeVector3d major;
  OdGeVector3d minor;
  double shift;
};
Principal principal(const OdGeVector3d& a, const OdGeVector3d& b);

// The parameters (at most four) of the points of the ellipse
// (a cos s, b sin s), a >= b > 0, where the distance from (x, y) may be
// least: its local minima (for a point on an axis line, every stationary
// point). The result is their number.
int stationaryParams(double a, double b, double x, double y, double params[4]);

// The parameter in [start, end] of the point of the arc of the frame nearest
// to point: an end or a stationary point inside.
double closestParam(const Frame& frame, double start, double end, const OdGePoint3d& point);

// param moved by whole turns into [start, start + 2 pi).
double intoTurn(double param, double start);

OdGePoint3d evalPoint(const Frame& frame, double t);
// The point at t; derivatives receives the first numDeriv (zero beyond the
// third).
OdGePoint3d evalPoint(const Frame& frame, double t, int numDeriv, OdGeVector3dArray& derivatives);

// The image of the arc over [start, end] after an affine map that took the
// frame to this one: a circular arc when the image is round within tol, a
// segment when it is flat, an elliptical arc otherwise (new; the caller
// deletes it).
OdGeCurve3d* image(const Frame& frame, double start, double end, const OdGeTol& tol);

// The parallel projection of the arc over [start, end] onto the plane along
// direction, as image() makes it; null for a direction in the plane.
OdGeEntity3d* project(const Frame& frame, double start, double end, const OdGePlane& plane,
                      const OdGeVector3d& direction, const OdGeTol& tol);
} // namespace OdGeConic
