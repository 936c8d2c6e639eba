// A ray in space: t >= 0 along the direction as given (not made unit).
#pragma once
#include "SdkExport.h"
#include "ge/GeLinearEnt3d.h"

class SDK_EXPORT OdGeRay3d : public OdGeLinearEnt3d
{
public:
  // From the origin along X.
  OdGeRay3d();
  OdGeRay3d(const OdGePoint3d& point, const OdGeVector3d& direction);
  // From point1 through point2.
  OdGeRay3d(const OdGePoint3d& point1, const OdGePoint3d& point2);

  OdGeRay3d& set(const OdGePoint3d& point, const OdGeVector3d& direction);
  OdGeRay3d& set(const OdGePoint3d& point1, const OdGePoint3d& point2);

  OdGe::EntityId type() const override { return OdGe::kRay3d; }
  bool isKindOf(OdGe::EntityId entType) const override;
  OdGeEntity3d* copy() const override { return new OdGeRay3d(*this); }
  void getInterval(OdGeInterval& interval) const override;
  bool setInterval(const OdGeInterval& interval) override;
  OdGeCurve3d& reverseParam() override;

protected:
  double clampParam(double param) const override { return param < 0.0 ? 0.0 : param; }
};
