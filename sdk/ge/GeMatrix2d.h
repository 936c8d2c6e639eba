// A 3x3 transformation of the plane, row-major, applied to column vectors:
// the translation is the last column.
#pragma once
#include "SdkExport.h"
#include "ge/GePoint2d.h"
#include "ge/GeVector2d.h"

class SDK_EXPORT OdGeMatrix2d
{
public:
  // The identity; constant-initialised, so kIdentity is usable during static
  // initialisation elsewhere.
  constexpr OdGeMatrix2d() : entry{{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}} {}

  static const OdGeMatrix2d kIdentity;

  OdGeMatrix2d& setToIdentity();

  double operator()(unsigned int row, unsigned int column) const { return entry[row][column]; }
  double& operator()(unsigned int row, unsigned int column) { return entry[row][column]; }
  const double* operator[](unsigned int row) const { return entry[row]; }
  double* operator[](unsigned int row) { return entry[row]; }

  OdGeMatrix2d operator*(const OdGeMatrix2d& m) const;
  OdGeMatrix2d& operator*=(const OdGeMatrix2d& m) { return *this = *this * m; }

  // D-34: throws OdError(eInvalidInput) for a singular matrix.
  OdGeMatrix2d inverse() const;

  static OdGeMatrix2d translation(const OdGeVector2d& v);
  OdGeMatrix2d& setToTranslation(const OdGeVector2d& v);
  // Counter-clockwise about the centre.
  static OdGeMatrix2d rotation(double angle, const OdGePoint2d& center = OdGePoint2d::kOrigin);
  OdGeMatrix2d& setToRotation(double angle, const OdGePoint2d& center = OdGePoint2d::kOrigin);
  // Uniform scaling about the centre.
  static OdGeMatrix2d scaling(double scale, const OdGePoint2d& center = OdGePoint2d::kOrigin);
  OdGeMatrix2d& setToScaling(double scale, const OdGePoint2d& center = OdGePoint2d::kOrigin);

  // 9 entries, row by row.
  double entry[3][3];
};

// The point with the homogeneous division (exact for an affine matrix).
SDK_EXPORT OdGePoint2d operator*(const OdGeMatrix2d& m, const OdGePoint2d& p);
// The vector through the upper-left 2x2 block: no translation.
SDK_EXPORT OdGeVector2d operator*(const OdGeMatrix2d& m, const OdGeVector2d& v);
