// A 3x3 transformation of the plane, row-major, applied to column vectors:
// the translation is the last column.
#pragma once
#include "SdkExport.h"
#include "ge/GeMatrixBase.h"
#include "ge/GePoint2d.h"
#include "ge/GeVector2d.h"

class OdGeMatrix2d;
extern template class SDK_EXPORT OdGeMatrixBase<OdGeMatrix2d, OdGePoint2d, OdGeVector2d, 2>;

class SDK_EXPORT OdGeMatrix2d : public OdGeMatrixBase<OdGeMatrix2d, OdGePoint2d, OdGeVector2d, 2>
{
public:
  static const OdGeMatrix2d kIdentity;

  // Counter-clockwise about the centre.
  static OdGeMatrix2d rotation(double angle, const OdGePoint2d& center = OdGePoint2d::kOrigin);
  OdGeMatrix2d& setToRotation(double angle, const OdGePoint2d& center = OdGePoint2d::kOrigin);
};

// The point with the homogeneous division (exact for an affine matrix).
SDK_EXPORT OdGePoint2d operator*(const OdGeMatrix2d& m, const OdGePoint2d& p);
// The vector through the upper-left 2x2 block: no translation.
SDK_EXPORT OdGeVector2d operator*(const OdGeMatrix2d& m, const OdGeVector2d& v);
