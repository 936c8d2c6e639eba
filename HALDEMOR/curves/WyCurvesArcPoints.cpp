/*
 * Stateless helpers that reduce an object's class, a host setting or three points to one value.
 */
#include "curves/WyCurvesArcPoints.h"

#include "db/DbLine.h"
#include "db/DbRay.h"
#include "db/DbXline.h"
#include "documents/WyHostAppServices.h"
#include "ge/GeTol.h"
#include "services/accessors/WySystemServices.h"

namespace WyCurvesHelper
{
double GetOffsetDistanceByObjectType(const OdDbObject* pObject, double distance)
{
  // A null object counts as not straight: a distance of 5 becomes -5.
  const bool straight = pObject && (pObject->isKindOf(OdDbLine::desc()) || pObject->isKindOf(OdDbXline::desc()) ||
                                    pObject->isKindOf(OdDbRay::desc()));
  return straight ? distance : -distance;
}

GapType OffsetGapType()
{
  CWySystemServices* pServices = GetWySystemServices();
  const CWyHostAppServices* pHost = pServices ? pServices->GetHostAppServices() : nullptr;
  return pHost ? GapType(pHost->GetOffsetGapType()) : kGapTypeExtend;
}

double GetRatio(const OdGePoint2d& a, const OdGePoint2d& b, const OdGePoint2d& c)
{
  const double base = a.distanceTo(b);
  if (base < OdGeContext::gTol.equalPoint())
    return 0.0;
  // With A (0,0), B (4,0) and C (-2,0) this gives 0.5, although C lies behind A.
  return a.distanceTo(c) / base;
}
} // namespace WyCurvesHelper
