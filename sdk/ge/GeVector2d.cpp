/*
 * Answers the tolerance tests, unit vectors and angles of plane vectors by lifting them to z = 0
 * and calling OdGeVector3d, so both classes follow one set of rules. Rotation becomes a matrix and
 * goes through transformBy.
 */
#include "ge/GeVector2d.h"

#include <cmath>

#include "ge/GeMatrix2d.h"
#include "ge/GeVector3d.h"

const OdGeVector2d OdGeVector2d::kIdentity(0.0, 0.0);
const OdGeVector2d OdGeVector2d::kXAxis(1.0, 0.0);
const OdGeVector2d OdGeVector2d::kYAxis(0.0, 1.0);

// The planar tests are the spatial ones in the XY plane: a zero z changes
// none of the sums, so the results are the same to the bit.
OdGeVector3d OdGeVector2d::in3d() const
{
  return {x, y, 0.0};
}

OdGeVector2d& OdGeVector2d::set(double xx, double yy)
{
  x = xx;
  y = yy;
  return *this;
}

OdGeVector2d& OdGeVector2d::normalize(const OdGeTol& tol)
{
  OdGe::ErrorCondition status;
  return normalize(tol, status);
}

OdGeVector2d& OdGeVector2d::normalize(const OdGeTol& tol, OdGe::ErrorCondition& status)
{
  // in3d() gives a temporary, so its result has to be copied back. A vector no longer than the
  // tolerance comes back unchanged, with kDegenerateGeometry in status.
  const OdGeVector3d unit = in3d().normalize(tol, status);
  return set(unit.x, unit.y);
}

OdGeVector2d OdGeVector2d::normal(const OdGeTol& tol) const
{
  // Throws OdError(eInvalidInput) on a vector too short to normalise, where normalize leaves it as
  // it is.
  const OdGeVector3d unit = in3d().normal(tol);
  return {unit.x, unit.y};
}

bool OdGeVector2d::isZeroLength(const OdGeTol& tol) const
{
  return in3d().isZeroLength(tol);
}

bool OdGeVector2d::isEqualTo(const OdGeVector2d& v, const OdGeTol& tol) const
{
  return in3d().isEqualTo(v.in3d(), tol);
}

bool OdGeVector2d::isParallelTo(const OdGeVector2d& v, const OdGeTol& tol) const
{
  return in3d().isParallelTo(v.in3d(), tol);
}

bool OdGeVector2d::isCodirectionalTo(const OdGeVector2d& v, const OdGeTol& tol) const
{
  return in3d().isCodirectionalTo(v.in3d(), tol);
}

bool OdGeVector2d::isPerpendicularTo(const OdGeVector2d& v, const OdGeTol& tol) const
{
  return in3d().isPerpendicularTo(v.in3d(), tol);
}

double OdGeVector2d::angleTo(const OdGeVector2d& v) const
{
  // The Z reference makes counter-clockwise positive: from (1, 0) to (0, -1) the cross product has
  // z = -1, so pi/2 becomes 3 pi/2.
  return in3d().angleTo(v.in3d(), OdGeVector3d::kZAxis);
}

OdGeVector2d& OdGeVector2d::rotateBy(double angle)
{
  return transformBy(OdGeMatrix2d::rotation(angle));
}

OdGeVector2d& OdGeVector2d::transformBy(const OdGeMatrix2d& m)
{
  return *this = m * *this;
}
