// A point in space.
#pragma once
#include "SdkExport.h"
#include "ge/GeTol.h"
#include "ge/GeVector3d.h"

class OdGeMatrix3d;
// The plane headers hold points by value and so need this class complete; declaring the planes
// here, not including them, avoids a circle.
class OdGePlanarEnt;
class OdGePlane;
// convert2d returns this type by value, so code that calls it must include GePoint2d.h itself.
class OdGePoint2d;

class SDK_EXPORT OdGePoint3d
{
public:
  constexpr OdGePoint3d() : x(0.0), y(0.0), z(0.0) {}
  constexpr OdGePoint3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}

  static const OdGePoint3d kOrigin;

  OdGePoint3d& set(double xx, double yy, double zz);
  // Index 0 is x, 1 is y and every other index is z, without a range check.
  double operator[](unsigned int i) const { return i == 0 ? x : i == 1 ? y : z; }
  double& operator[](unsigned int i) { return i == 0 ? x : i == 1 ? y : z; }

  OdGePoint3d operator+(const OdGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
  OdGePoint3d operator-(const OdGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
  OdGeVector3d operator-(const OdGePoint3d& p) const { return {x - p.x, y - p.y, z - p.z}; }
  OdGePoint3d operator*(double s) const { return {x * s, y * s, z * s}; }
  OdGePoint3d operator/(double s) const { return {x / s, y / s, z / s}; }
  OdGePoint3d& operator+=(const OdGeVector3d& v) { return *this = *this + v; }
  OdGePoint3d& operator-=(const OdGeVector3d& v) { return *this = *this - v; }
  OdGePoint3d& operator*=(double s) { return *this = *this * s; }
  OdGePoint3d& operator/=(double s) { return *this = *this / s; }
  // Equal within OdGeContext::gTol.
  bool operator==(const OdGePoint3d& p) const { return isEqualTo(p); }
  // Follows the tolerance as == does, so two points whose coordinates differ slightly are not
  // unequal.
  bool operator!=(const OdGePoint3d& p) const { return !isEqualTo(p); }

  // The vector from the world origin to this point, for use in dot products such as the one in
  // OdGePlane::get.
  OdGeVector3d asVector() const { return {x, y, z}; }
  double distanceTo(const OdGePoint3d& p) const { return (*this - p).length(); }
  // Distance at most tol.equalPoint().
  bool isEqualTo(const OdGePoint3d& p, const OdGeTol& tol = OdGeContext::gTol) const
  {
    // Measures the straight distance, not each coordinate: with equalPoint() at 1, an offset of
    // (0.8, 0.8, 0) is about 1.13 long and fails.
    return distanceTo(p) <= tol.equalPoint();
  }
  OdGePoint3d& transformBy(const OdGeMatrix3d& m);
  // Moved along vect onto the plane; the point itself when vect runs
  // parallel to the plane.
  OdGePoint3d project(const OdGePlane& plane, const OdGeVector3d& vect) const;
  // Moves along the plane's own normal, so unlike project it has no parallel case.
  OdGePoint3d orthoProject(const OdGePlane& plane) const;
  // The coordinates along the plane's two axes of the point's foot on it.
  OdGePoint2d convert2d(const OdGePlanarEnt& plane) const;

  double x, y, z;
};

inline OdGePoint3d operator*(double s, const OdGePoint3d& p) { return p * s; }
