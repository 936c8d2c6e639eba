// The cross product of two vectors, kept as a vector, whose normalisation
// takes one plain tolerance for the length.
#pragma once
#include "SdkExport.h"
#include "ge/GeVector2d.h"
#include "ge/GeVector3d.h"

class SDK_EXPORT OdGeVectorCross3d : public OdGeVector3d
{
public:
  constexpr OdGeVectorCross3d() = default;
  constexpr OdGeVectorCross3d(const OdGeVector3d& v) : OdGeVector3d(v) {}
  OdGeVectorCross3d(const OdGeVector3d& u, const OdGeVector3d& v) : OdGeVector3d(u.crossProduct(v)) {}
  // The 2D vectors lifted into the XY plane: the product lies along Z.
  OdGeVectorCross3d(const OdGeVector2d& u, const OdGeVector2d& v) : OdGeVector3d(0.0, 0.0, u.crossProduct(v)) {}

  // As normalize, with tol as the length bound: at most tol leaves it unchanged and
  // reports kDegenerateGeometry.
  OdGeVectorCross3d& normalize(double tol, OdGe::ErrorCondition& status);
  OdGeVectorCross3d& normalize(double tol);
};
