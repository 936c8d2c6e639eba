// A 4x4 transformation of space, row-major, applied to column vectors: the
// translation is the last column.
#pragma once
#include "SdkExport.h"
#include "ge/GePoint3d.h"
#include "ge/GeTol.h"
#include "ge/GeVector3d.h"

class OdGePlane;

class SDK_EXPORT OdGeMatrix3d
{
public:
  // The identity; constant-initialised, so kIdentity is usable during static
  // initialisation elsewhere.
  constexpr OdGeMatrix3d()
    : entry{{1.0, 0.0, 0.0, 0.0}, {0.0, 1.0, 0.0, 0.0}, {0.0, 0.0, 1.0, 0.0}, {0.0, 0.0, 0.0, 1.0}}
  {
  }

  // Unlike OdGeVector3d::kIdentity, this is the identity.
  static const OdGeMatrix3d kIdentity;

  OdGeMatrix3d& setToIdentity();

  double operator()(unsigned int row, unsigned int column) const { return entry[row][column]; }
  double& operator()(unsigned int row, unsigned int column) { return entry[row][column]; }
  const double* operator[](unsigned int row) const { return entry[row]; }
  double* operator[](unsigned int row) { return entry[row]; }

  OdGeMatrix3d operator*(const OdGeMatrix3d& m) const;
  OdGeMatrix3d& operator*=(const OdGeMatrix3d& m) { return *this = *this * m; }
  // Every entry within tol.equalPoint() (D-33).
  bool isEqualTo(const OdGeMatrix3d& m, const OdGeTol& tol = OdGeContext::gTol) const;
  bool operator==(const OdGeMatrix3d& m) const { return isEqualTo(m); }
  bool operator!=(const OdGeMatrix3d& m) const { return !isEqualTo(m); }

  double det() const;
  // D-34: throws OdError(eInvalidInput) for a singular matrix.
  OdGeMatrix3d inverse() const;

  // The translation column.
  OdGeVector3d translation() const;
  static OdGeMatrix3d translation(const OdGeVector3d& v);
  OdGeMatrix3d& setToTranslation(const OdGeVector3d& v);
  // Uniform scaling about the centre.
  static OdGeMatrix3d scaling(double scale, const OdGePoint3d& center = OdGePoint3d::kOrigin);
  OdGeMatrix3d& setToScaling(double scale, const OdGePoint3d& center = OdGePoint3d::kOrigin);
  // Right-handed rotation about the axis through the centre; the axis is
  // normalised (D-30 for a zero axis).
  static OdGeMatrix3d rotation(double angle, const OdGeVector3d& axis,
                               const OdGePoint3d& center = OdGePoint3d::kOrigin);
  OdGeMatrix3d& setToRotation(double angle, const OdGeVector3d& axis,
                              const OdGePoint3d& center = OdGePoint3d::kOrigin);

  // Columns x, y, z and the origin as translation: maps the coordinates of
  // that system to world coordinates. The axes are taken as given.
  OdGeMatrix3d& setCoordSystem(const OdGePoint3d& origin, const OdGeVector3d& xAxis,
                               const OdGeVector3d& yAxis, const OdGeVector3d& zAxis);

  // The arbitrary-axis frame of the normal: columns (Ax, Ay, N) with
  // Ax = normal.perpVector(), Ay = N x Ax, origin 0 (D-30 for a zero normal).
  static OdGeMatrix3d planeToWorld(const OdGeVector3d& normal);
  // The inverse of planeToWorld, its transpose since the frame is orthonormal.
  static OdGeMatrix3d worldToPlane(const OdGeVector3d& normal);
  OdGeMatrix3d& setToPlaneToWorld(const OdGeVector3d& normal);
  OdGeMatrix3d& setToWorldToPlane(const OdGeVector3d& normal);
  // The plane's own frame (D-184): columns u, v, the unit normal and the
  // origin, so that it undoes OdGePoint3d::convert2d(plane).
  OdGeMatrix3d& setToPlaneToWorld(const OdGePlane& plane);

  // 16 entries, row by row.
  double entry[4][4];

private:
  OdGeMatrix3d transposed() const;
};

// The point with the homogeneous division (exact for an affine matrix).
SDK_EXPORT OdGePoint3d operator*(const OdGeMatrix3d& m, const OdGePoint3d& p);
// The vector through the upper-left 3x3 block: no translation.
SDK_EXPORT OdGeVector3d operator*(const OdGeMatrix3d& m, const OdGeVector3d& v);
