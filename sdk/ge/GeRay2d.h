// A ray in the plane: t >= 0 along the direction as given.
#pragma once
#include "SdkExport.h"
#include "ge/GeLinearEnt2d.h"

class SDK_EXPORT OdGeRay2d : public OdGeLinearEnt2d
{
public:
  OdGeRay2d();
  OdGeRay2d(const OdGePoint2d& point, const OdGeVector2d& direction);
  OdGeRay2d(const OdGePoint2d& point1, const OdGePoint2d& point2);

  OdGeRay2d& set(const OdGePoint2d& point, const OdGeVector2d& direction);
  OdGeRay2d& set(const OdGePoint2d& point1, const OdGePoint2d& point2);

  OdGe::EntityId type() const override { return OdGe::kRay2d; }
  bool isKindOf(OdGe::EntityId entType) const override;
  OdGeEntity2d* copy() const override { return new OdGeRay2d(*this); }
  void getInterval(OdGeInterval& interval) const override;
  bool setInterval(const OdGeInterval& interval) override;
  OdGeCurve2d& reverseParam() override;

protected:
  double clampParam(double param) const override { return param < 0.0 ? 0.0 : param; }
};
