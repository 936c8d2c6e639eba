// An unbounded line in the plane.
#pragma once
#include "SdkExport.h"
#include "ge/GeLinearEnt2d.h"

class SDK_EXPORT OdGeLine2d : public OdGeLinearEnt2d
{
public:
  static const OdGeLine2d kXAxis;
  static const OdGeLine2d kYAxis;

  // The X axis.
  OdGeLine2d();
  OdGeLine2d(const OdGePoint2d& point, const OdGeVector2d& direction);
  OdGeLine2d(const OdGePoint2d& point1, const OdGePoint2d& point2);

  OdGeLine2d& set(const OdGePoint2d& point, const OdGeVector2d& direction);
  OdGeLine2d& set(const OdGePoint2d& point1, const OdGePoint2d& point2);

  OdGe::EntityId type() const override { return OdGe::kLine2d; }
  bool isKindOf(OdGe::EntityId entType) const override;
  OdGeEntity2d* copy() const override { return new OdGeLine2d(*this); }
  void getInterval(OdGeInterval& interval) const override;
  bool setInterval(const OdGeInterval& interval) override;

protected:
  double clampParam(double param) const override { return param; }
};
