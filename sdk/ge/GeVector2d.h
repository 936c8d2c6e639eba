// A vector in the plane.
#pragma once
#include <cmath>

#include "SdkExport.h"
#include "ge/Ge.h"
#include "ge/GeTol.h"

class OdGeMatrix2d;
class OdGeVector3d;

class SDK_EXPORT OdGeVector2d
{
public:
  constexpr OdGeVector2d() : x(0.0), y(0.0) {}
  constexpr OdGeVector2d(double xx, double yy) : x(xx), y(yy) {}

  // kIdentity is the zero vector: callers use it for "no direction".
  static const OdGeVector2d kIdentity;
  static const OdGeVector2d kXAxis;
  static const OdGeVector2d kYAxis;

  OdGeVector2d& set(double xx, double yy);
  double operator[](unsigned int i) const { return i == 0 ? x : y; }
  double& operator[](unsigned int i) { return i == 0 ? x : y; }

  OdGeVector2d operator+(const OdGeVector2d& v) const { return {x + v.x, y + v.y}; }
  OdGeVector2d operator-(const OdGeVector2d& v) const { return {x - v.x, y - v.y}; }
  OdGeVector2d operator-() const { return {-x, -y}; }
  OdGeVector2d operator*(double s) const { return {x * s, y * s}; }
  OdGeVector2d operator/(double s) const { return {x / s, y / s}; }
  OdGeVector2d& operator+=(const OdGeVector2d& v) { return *this = *this + v; }
  OdGeVector2d& operator-=(const OdGeVector2d& v) { return *this = *this - v; }
  OdGeVector2d& operator*=(double s) { return *this = *this * s; }
  OdGeVector2d& operator/=(double s) { return *this = *this / s; }
  // Equal within OdGeContext::gTol.
  bool operator==(const OdGeVector2d& v) const { return isEqualTo(v); }
  bool operator!=(const OdGeVector2d& v) const { return !isEqualTo(v); }

  double dotProduct(const OdGeVector2d& v) const { return x * v.x + y * v.y; }
  // The z of the cross product of the two vectors taken in the XY plane.
  double crossProduct(const OdGeVector2d& v) const { return x * v.y - y * v.x; }
  double lengthSqrd() const { return dotProduct(*this); }
  // Inline, as the tolerance tests of every curve piece take it.
  double length() const { return std::sqrt(lengthSqrd()); }

  // As for OdGeVector3d: the plane is the XY plane of space.
  OdGeVector2d& normalize(const OdGeTol& tol = OdGeContext::gTol);
  OdGeVector2d& normalize(const OdGeTol& tol, OdGe::ErrorCondition& status);
  OdGeVector2d normal(const OdGeTol& tol = OdGeContext::gTol) const;
  bool isZeroLength(const OdGeTol& tol = OdGeContext::gTol) const;
  bool isEqualTo(const OdGeVector2d& v, const OdGeTol& tol = OdGeContext::gTol) const;
  bool isParallelTo(const OdGeVector2d& v, const OdGeTol& tol = OdGeContext::gTol) const;
  bool isCodirectionalTo(const OdGeVector2d& v, const OdGeTol& tol = OdGeContext::gTol) const;
  bool isPerpendicularTo(const OdGeVector2d& v, const OdGeTol& tol = OdGeContext::gTol) const;

  // Counter-clockwise from this vector to v, in [0, 2 pi).
  double angleTo(const OdGeVector2d& v) const;

  // Counter-clockwise.
  OdGeVector2d& rotateBy(double angle);
  OdGeVector2d& negate() { return *this = -*this; }
  OdGeVector2d& transformBy(const OdGeMatrix2d& m);

  double x, y;

private:
  OdGeVector3d in3d() const;
};

inline OdGeVector2d operator*(double s, const OdGeVector2d& v) { return v * s; }
