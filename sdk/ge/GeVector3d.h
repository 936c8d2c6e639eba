// A vector in space.
#pragma once
#include <cmath>

#include "SdkExport.h"
#include "ge/Ge.h"
#include "ge/GeTol.h"

class OdGeMatrix3d;

class SDK_EXPORT OdGeVector3d
{
public:
  constexpr OdGeVector3d() : x(0.0), y(0.0), z(0.0) {}
  constexpr OdGeVector3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}

  // kIdentity is the zero vector: callers use it for "no direction".
  static const OdGeVector3d kIdentity;
  static const OdGeVector3d kXAxis;
  static const OdGeVector3d kYAxis;
  static const OdGeVector3d kZAxis;

  OdGeVector3d& set(double xx, double yy, double zz);
  double operator[](unsigned int i) const { return i == 0 ? x : i == 1 ? y : z; }
  double& operator[](unsigned int i) { return i == 0 ? x : i == 1 ? y : z; }

  OdGeVector3d operator+(const OdGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
  OdGeVector3d operator-(const OdGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
  OdGeVector3d operator-() const { return {-x, -y, -z}; }
  OdGeVector3d operator*(double s) const { return {x * s, y * s, z * s}; }
  OdGeVector3d operator/(double s) const { return {x / s, y / s, z / s}; }
  OdGeVector3d& operator+=(const OdGeVector3d& v) { return *this = *this + v; }
  OdGeVector3d& operator-=(const OdGeVector3d& v) { return *this = *this - v; }
  OdGeVector3d& operator*=(double s) { return *this = *this * s; }
  OdGeVector3d& operator/=(double s) { return *this = *this / s; }
  // Equal within OdGeContext::gTol.
  bool operator==(const OdGeVector3d& v) const { return isEqualTo(v); }
  bool operator!=(const OdGeVector3d& v) const { return !isEqualTo(v); }

  double dotProduct(const OdGeVector3d& v) const { return x * v.x + y * v.y + z * v.z; }
  OdGeVector3d crossProduct(const OdGeVector3d& v) const
  {
    return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
  }
  double lengthSqrd() const { return dotProduct(*this); }
  // Inline, as the tolerance tests of every curve piece take it.
  double length() const { return std::sqrt(lengthSqrd()); }

  // A vector not longer than tol.equalVector() stays as it is and the
  // status is kDegenerateGeometry.
  OdGeVector3d& normalize(const OdGeTol& tol = OdGeContext::gTol);
  OdGeVector3d& normalize(const OdGeTol& tol, OdGe::ErrorCondition& status);
  // The unit vector; throws OdError(eInvalidInput) where normalize
  // would report kDegenerateGeometry.
  OdGeVector3d normal(const OdGeTol& tol = OdGeContext::gTol) const;

  bool isZeroLength(const OdGeTol& tol = OdGeContext::gTol) const;
  bool isEqualTo(const OdGeVector3d& v, const OdGeTol& tol = OdGeContext::gTol) const;
  // Angle tests against tol.equalVector(); a zero-length operand makes them
  // false.
  bool isParallelTo(const OdGeVector3d& v, const OdGeTol& tol = OdGeContext::gTol) const;
  bool isCodirectionalTo(const OdGeVector3d& v, const OdGeTol& tol = OdGeContext::gTol) const;
  bool isPerpendicularTo(const OdGeVector3d& v, const OdGeTol& tol = OdGeContext::gTol) const;

  // In [0, pi].
  double angleTo(const OdGeVector3d& v) const;
  // In [0, 2 pi), counter-clockwise seen from the tip of ref.
  double angleTo(const OdGeVector3d& v, const OdGeVector3d& ref) const;

  // Right-handed about the axis.
  OdGeVector3d& rotateBy(double angle, const OdGeVector3d& axis);
  OdGeVector3d& negate() { return *this = -*this; }
  // Removes the component along the plane normal.
  OdGeVector3d& orthoProject(const OdGeVector3d& planeNormal);
  OdGeVector3d& transformBy(const OdGeMatrix3d& m);

  // The unit X axis of the arbitrary-axis frame of this direction.
  OdGeVector3d perpVector() const;
  // Index of the component of largest magnitude, the lowest on ties.
  unsigned int largestElement() const;

  double x, y, z;
};

inline OdGeVector3d operator*(double s, const OdGeVector3d& v) { return v * s; }
