/*
 * Builds the three forms of evalPoint on the one virtual evaluate, which fills all five
 * derivatives whatever the caller wants. Each form calls it once into a local array and hands on
 * the part asked for.
 */
#include "ge/GeSurface.h"

bool OdGeSurface::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kSurface || OdGeEntity3d::isKindOf(entType);
}

OdGePoint3d OdGeSurface::evalPoint(const OdGePoint2d& param) const
{
  OdGeVector3d derivatives[5];
  return evaluate(param, derivatives);
}

namespace
{
void keepDerivatives(const OdGeVector3d all[5], int numDeriv, OdGeVector3dArray& derivatives)
{
  // Orders below 1 keep nothing, 1 keeps du and dv, 2 and above keep all five.
  const int count = numDeriv <= 0 ? 0 : numDeriv == 1 ? 2 : 5;
  derivatives.clear();
  for (int i = 0; i < count; ++i)
    derivatives.append(all[i]);
}
} // namespace

OdGePoint3d OdGeSurface::evalPoint(const OdGePoint2d& param, int numDeriv, OdGeVector3dArray& derivatives) const
{
  OdGeVector3d all[5];
  const OdGePoint3d point = evaluate(param, all);
  keepDerivatives(all, numDeriv, derivatives);
  return point;
}

OdGePoint3d OdGeSurface::evalPoint(const OdGePoint2d& param, int numDeriv, OdGeVector3dArray& derivatives,
                                   OdGeVector3d& normal) const
{
  OdGeVector3d all[5];
  const OdGePoint3d point = evaluate(param, all);
  keepDerivatives(all, numDeriv, derivatives);
  // Taken from the local array, so the normal does not depend on numDeriv.
  normal = all[0].crossProduct(all[1]);
  const double length = normal.length();
  normal = length > 0.0 ? normal / length : OdGeVector3d::kIdentity;
  return point;
}
