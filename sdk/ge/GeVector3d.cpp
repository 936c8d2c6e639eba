/*
 * Normalises, compares, measures and projects vectors in space. The normalize that reports a
 * status does the work for the other normalize, which drops the status, and for normal, which
 * turns a failure into an exception. The parallel, codirectional and perpendicular tests compare
 * unit vectors, so their tolerance applies to directions and not to lengths.
 */
#include "ge/GeVector3d.h"

#include <cmath>

#include "ge/GeMatrix3d.h"
#include "root/OdError.h"

const OdGeVector3d OdGeVector3d::kIdentity(0.0, 0.0, 0.0);
const OdGeVector3d OdGeVector3d::kXAxis(1.0, 0.0, 0.0);
const OdGeVector3d OdGeVector3d::kYAxis(0.0, 1.0, 0.0);
const OdGeVector3d OdGeVector3d::kZAxis(0.0, 0.0, 1.0);

namespace
{
constexpr double kTwoPi = 6.283185307179586;

// Below this magnitude the arbitrary-axis rule takes the world Y axis
// instead of the world Z axis as the helper axis.
constexpr double kArbitraryAxisBound = 1.0 / 64.0;
} // namespace

OdGeVector3d& OdGeVector3d::set(double xx, double yy, double zz)
{
  x = xx;
  y = yy;
  z = zz;
  return *this;
}

OdGeVector3d& OdGeVector3d::normalize(const OdGeTol& tol)
{
  OdGe::ErrorCondition status;
  return normalize(tol, status);
}

OdGeVector3d& OdGeVector3d::normalize(const OdGeTol& tol, OdGe::ErrorCondition& status)
{
  const double len = length();
  // With <= a zero vector is refused even at tolerance 0, which keeps the division below from a
  // zero length.
  if (len <= tol.equalVector())
  {
    status = OdGe::kDegenerateGeometry;
    return *this;
  }
  status = OdGe::kOk;
  return *this /= len;
}

OdGeVector3d OdGeVector3d::normal(const OdGeTol& tol) const
{
  OdGeVector3d unit(*this);
  OdGe::ErrorCondition status;
  unit.normalize(tol, status);
  if (status != OdGe::kOk)
    throw OdError(eInvalidInput);
  return unit;
}

bool OdGeVector3d::isZeroLength(const OdGeTol& tol) const
{
  return length() <= tol.equalVector();
}

bool OdGeVector3d::isEqualTo(const OdGeVector3d& v, const OdGeTol& tol) const
{
  return (*this - v).isZeroLength(tol);
}

bool OdGeVector3d::isParallelTo(const OdGeVector3d& v, const OdGeTol& tol) const
{
  // A vector without a direction is parallel to nothing; without this test normal would throw.
  if (isZeroLength(tol) || v.isZeroLength(tol))
    return false;
  // The length is the sine of the angle, so opposite vectors count as parallel too.
  return normal(tol).crossProduct(v.normal(tol)).length() <= tol.equalVector();
}

bool OdGeVector3d::isCodirectionalTo(const OdGeVector3d& v, const OdGeTol& tol) const
{
  if (isZeroLength(tol) || v.isZeroLength(tol))
    return false;
  // Opposite unit vectors differ by length 2 and so fail here, unlike in isParallelTo.
  return normal(tol).isEqualTo(v.normal(tol), tol);
}

bool OdGeVector3d::isPerpendicularTo(const OdGeVector3d& v, const OdGeTol& tol) const
{
  if (isZeroLength(tol) || v.isZeroLength(tol))
    return false;
  return std::fabs(normal(tol).dotProduct(v.normal(tol))) <= tol.equalVector();
}

double OdGeVector3d::angleTo(const OdGeVector3d& v) const
{
  // atan2 of |sin| and cos keeps full precision near 0 and pi, where acos
  // of the dot product loses half the digits.
  return std::atan2(crossProduct(v).length(), dotProduct(v));
}

double OdGeVector3d::angleTo(const OdGeVector3d& v, const OdGeVector3d& ref) const
{
  const OdGeVector3d cross = crossProduct(v);
  const double angle = std::atan2(cross.length(), dotProduct(v));
  // Only the side of ref matters, not its length. Where the cross product is zero, the angle stays
  // 0 or pi.
  if (cross.dotProduct(ref) >= 0.0)
    return angle;
  const double reflex = kTwoPi - angle;
  // A tiny angle such as 1e-17 is lost in the subtraction and would give 2 pi itself; 0 keeps the
  // result below 2 pi.
  return reflex < kTwoPi ? reflex : 0.0;
}

OdGeVector3d& OdGeVector3d::rotateBy(double angle, const OdGeVector3d& axis)
{
  return transformBy(OdGeMatrix3d::rotation(angle, axis));
}

OdGeVector3d& OdGeVector3d::orthoProject(const OdGeVector3d& planeNormal)
{
  // The projection needs a unit normal; a zero planeNormal throws here. For (1, 2, 3) and (0, 0,
  // 5), n is (0, 0, 1) and (1, 2, 0) remains.
  const OdGeVector3d n = planeNormal.normal();
  return *this -= n * dotProduct(n);
}

OdGeVector3d& OdGeVector3d::transformBy(const OdGeMatrix3d& m)
{
  return *this = m * *this;
}

OdGeVector3d OdGeVector3d::perpVector() const
{
  if (isZeroLength())
    return kIdentity;
  const OdGeVector3d n = normal();
  // Near the Z axis the product of Z and n would almost vanish, so Y steps in: n = (0, 0, 1) gives
  // (1, 0, 0). Otherwise the product is at least 1/64 long.
  const bool nearZ = std::fabs(n.x) < kArbitraryAxisBound && std::fabs(n.y) < kArbitraryAxisBound;
  return (nearZ ? kYAxis : kZAxis).crossProduct(n).normal();
}

unsigned int OdGeVector3d::largestElement() const
{
  unsigned int best = 0;
  // The strict comparison keeps the lower index on a tie: (2, -2, 1) gives 0, as does the zero
  // vector.
  for (unsigned int i = 1; i < 3; ++i)
    if (std::fabs((*this)[i]) > std::fabs((*this)[best]))
      best = i;
  return best;
}
