// The plane's curves as curves of the world XY plane, and back. Internal to
// the geometry library.
#pragma once
#include <memory>

#include "ge/GeArrays.h"
#include "ge/GeEntity2d.h"
#include "ge/GeMatrix2d.h"
#include "ge/GeMatrix3d.h"
#include "ge/GePoint2d.h"
#include "ge/GePoint3d.h"
#include "ge/GeTol.h"
#include "ge/GeVector2d.h"
#include "ge/GeVector3d.h"

class OdGeLinearEnt2d;
class OdGeLinearEnt3d;

namespace OdGeLift
{
inline OdGePoint3d up(const OdGePoint2d& p) { return {p.x, p.y, 0.0}; }
inline OdGeVector3d up(const OdGeVector2d& v) { return {v.x, v.y, 0.0}; }
inline OdGePoint2d down(const OdGePoint3d& p) { return {p.x, p.y}; }
inline OdGeVector2d down(const OdGeVector3d& v) { return {v.x, v.y}; }

// The plane's matrix acting on the XY plane, keeping Z.
inline OdGeMatrix3d up(const OdGeMatrix2d& m)
{
  OdGeMatrix3d lifted;
  for (int i = 0; i < 2; ++i)
  {
    lifted.entry[i][0] = m.entry[i][0];
    lifted.entry[i][1] = m.entry[i][1];
    lifted.entry[i][3] = m.entry[i][2];
  }
  return lifted;
}

// The same kind of straight curve in 3D (line, ray or segment).
std::unique_ptr<OdGeLinearEnt3d> up(const OdGeLinearEnt2d& line);

// The 2D arcs answer through their image in the XY plane, to3d().
template <class Curve2d>
OdGePoint2d evalPoint(const Curve2d& curve, double param, int numDeriv, OdGeVector2dArray& derivatives)
{
  OdGeVector3dArray lifted;
  const OdGePoint3d p = curve.to3d().evalPoint(param, numDeriv, lifted);
  derivatives.clear();
  for (unsigned int i = 0; i < lifted.size(); ++i)
    derivatives.append(down(lifted[i]));
  return down(p);
}

template <class Curve2d>
bool isEqualTo(const Curve2d& curve, const OdGeEntity2d& other, const OdGeTol& tol)
{
  return other.type() == curve.type() &&
         curve.to3d().isEqualTo(static_cast<const Curve2d&>(other).to3d(), tol);
}
} // namespace OdGeLift
