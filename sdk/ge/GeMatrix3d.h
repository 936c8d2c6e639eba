// A 4x4 transformation of space, row-major, applied to column vectors: the
// translation is the last column.
#pragma once
#include "SdkExport.h"
#include "ge/GePoint3d.h"
#include "ge/GeTol.h"
#include "ge/GeVector3d.h"
#include "ge/GeMatrixBase.h"

class OdGePlane;

class OdGeMatrix3d;
extern template class SDK_EXPORT OdGeMatrixBase<OdGeMatrix3d, OdGePoint3d, OdGeVector3d, 3>;

class SDK_EXPORT OdGeMatrix3d : public OdGeMatrixBase<OdGeMatrix3d, OdGePoint3d, OdGeVector3d, 3>
{
public:
  // Unlike OdGeVector3d::kIdentity, this is the identity.
  static const OdGeMatrix3d kIdentity;

  // Every entry within tol.equalPoint().
  bool isEqualTo(const OdGeMatrix3d& m, const OdGeTol& tol = OdGeContext::gTol) const;
  bool operator==(const OdGeMatrix3d& m) const { return isEqualTo(m); }
  bool operator!=(const OdGeMatrix3d& m) const { return !isEqualTo(m); }

  double det() const;

  // The translation column.
  OdGeVector3d translation() const;
  using OdGeMatrixBase::translation;
  // Right-handed rotation about the axis through the centre; the axis is
  // normalised (OdError(eInvalidInput) for a zero axis).
  static OdGeMatrix3d rotation(double angle, const OdGeVector3d& axis,
                               const OdGePoint3d& center = OdGePoint3d::kOrigin);
  OdGeMatrix3d& setToRotation(double angle, const OdGeVector3d& axis,
                              const OdGePoint3d& center = OdGePoint3d::kOrigin);

  // Columns x, y, z and the origin as translation: maps the coordinates of
  // that system to world coordinates. The axes are taken as given.
  OdGeMatrix3d& setCoordSystem(const OdGePoint3d& origin, const OdGeVector3d& xAxis,
                               const OdGeVector3d& yAxis, const OdGeVector3d& zAxis);

  // The arbitrary-axis frame of the normal: columns (Ax, Ay, N) with
  // Ax = normal.perpVector(), Ay = N x Ax, origin 0 (OdError(eInvalidInput) for a zero normal).
  static OdGeMatrix3d planeToWorld(const OdGeVector3d& normal);
  // The inverse of planeToWorld, its transpose since the frame is orthonormal.
  static OdGeMatrix3d worldToPlane(const OdGeVector3d& normal);
  OdGeMatrix3d& setToPlaneToWorld(const OdGeVector3d& normal);
  OdGeMatrix3d& setToWorldToPlane(const OdGeVector3d& normal);
  // The plane's own frame: columns u, v, the unit normal and the
  // origin, so that it undoes OdGePoint3d::convert2d(plane).
  OdGeMatrix3d& setToPlaneToWorld(const OdGePlane& plane);

private:
  OdGeMatrix3d transposed() const;
};

// The point with the homogeneous division (exact for an affine matrix).
SDK_EXPORT OdGePoint3d operator*(const OdGeMatrix3d& m, const OdGePoint3d& p);
// The vector through the upper-left 3x3 block: no translation.
SDK_EXPORT OdGeVector3d operator*(const OdGeMatrix3d& m, const OdGeVector3d& v);
