#include "solids/WySolidsPrivate.h"

#include "regions/planes/WyCurvesPlanes.h"

namespace WySolids
{
OdGeVector3d profileNormal(const OdSmartPtr<OdDbEntity>& profile, const OdGePlane& plane)
{
  OdGeVector3d normal = OdGeVector3d::kZAxis;
  OdGePoint3d origin;
  bool definesPlane = true;
  WyCurves::GetNormalAndOrigin(profile, plane, normal, origin, definesPlane, true, 1e-5);
  return normal;
}
} // namespace WySolids
