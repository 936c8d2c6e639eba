// A point in the plane.
#pragma once
#include "SdkExport.h"
#include "ge/GeTol.h"
#include "ge/GeVector2d.h"

// A declaration is enough for the reference in transformBy; the source file includes the full
// matrix.
class OdGeMatrix2d;

class SDK_EXPORT OdGePoint2d
{
public:
  constexpr OdGePoint2d() : x(0.0), y(0.0) {}
  constexpr OdGePoint2d(double xx, double yy) : x(xx), y(yy) {}

  static const OdGePoint2d kOrigin;

  OdGePoint2d& set(double xx, double yy);
  // Index 0 is x and every other index is y; the range is not checked.
  double operator[](unsigned int i) const { return i == 0 ? x : y; }
  double& operator[](unsigned int i) { return i == 0 ? x : y; }

  OdGePoint2d operator+(const OdGeVector2d& v) const { return {x + v.x, y + v.y}; }
  OdGePoint2d operator-(const OdGeVector2d& v) const { return {x - v.x, y - v.y}; }
  // The difference of two points is a vector, while a point moved by a vector stays a point.
  OdGeVector2d operator-(const OdGePoint2d& p) const { return {x - p.x, y - p.y}; }
  OdGePoint2d operator*(double s) const { return {x * s, y * s}; }
  OdGePoint2d operator/(double s) const { return {x / s, y / s}; }
  OdGePoint2d& operator+=(const OdGeVector2d& v) { return *this = *this + v; }
  OdGePoint2d& operator-=(const OdGeVector2d& v) { return *this = *this - v; }
  OdGePoint2d& operator*=(double s) { return *this = *this * s; }
  OdGePoint2d& operator/=(double s) { return *this = *this / s; }
  // Equal within OdGeContext::gTol.
  bool operator==(const OdGePoint2d& p) const { return isEqualTo(p); }
  // Closeness does not carry over: with equalPoint() at 1, x = 0 equals 0.8 and 0.8 equals 1.6,
  // yet 0 differs from 1.6. Do not rely on it for hashing or sorted keys.
  bool operator!=(const OdGePoint2d& p) const { return !isEqualTo(p); }

  OdGeVector2d asVector() const { return {x, y}; }
  double distanceTo(const OdGePoint2d& p) const { return (*this - p).length(); }
  // Distance at most tol.equalPoint().
  bool isEqualTo(const OdGePoint2d& p, const OdGeTol& tol = OdGeContext::gTol) const
  {
    // The bound itself counts as equal, and a NaN coordinate makes the test false.
    return distanceTo(p) <= tol.equalPoint();
  }
  OdGePoint2d& transformBy(const OdGeMatrix2d& m);

  double x, y;
};

inline OdGePoint2d operator*(double s, const OdGePoint2d& p) { return p * s; }
