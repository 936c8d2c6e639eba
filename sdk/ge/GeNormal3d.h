// A unit direction in space as the SDK edition passes it; kIdentity is the
// zero vector ("no direction"), like OdGeVector3d's.
#pragma once
#include "SdkExport.h"
#include "ge/GeVector3d.h"

class SDK_EXPORT OdGeNormal3d : public OdGeVector3d
{
public:
  static const OdGeNormal3d kIdentity;
  static const OdGeNormal3d kXAxis;
  static const OdGeNormal3d kYAxis;
  static const OdGeNormal3d kZAxis;

  constexpr OdGeNormal3d() = default;
  constexpr OdGeNormal3d(double xx, double yy, double zz) : OdGeVector3d(xx, yy, zz) {}
  constexpr OdGeNormal3d(const OdGeVector3d& v) : OdGeVector3d(v) {}
};
