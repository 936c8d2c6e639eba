// A unit direction in the plane as the SDK edition passes it; kIdentity is
// the zero vector.
#pragma once
#include "SdkExport.h"
#include "ge/GeVector2d.h"

class SDK_EXPORT OdGeNormal2d : public OdGeVector2d
{
public:
  static const OdGeNormal2d kIdentity;
  static const OdGeNormal2d kXAxis;
  static const OdGeNormal2d kYAxis;

  constexpr OdGeNormal2d() = default;
  constexpr OdGeNormal2d(double xx, double yy) : OdGeVector2d(xx, yy) {}
  constexpr OdGeNormal2d(const OdGeVector2d& v) : OdGeVector2d(v) {}
};
