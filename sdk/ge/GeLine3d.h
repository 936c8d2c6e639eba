// An unbounded line in space.
#pragma once
#include "SdkExport.h"
#include "ge/GeLinearEnt3d.h"

class SDK_EXPORT OdGeLine3d : public OdGeLinearEnt3d
{
public:
  static const OdGeLine3d kXAxis;
  static const OdGeLine3d kYAxis;
  static const OdGeLine3d kZAxis;

  // The X axis.
  OdGeLine3d();
  OdGeLine3d(const OdGePoint3d& point, const OdGeVector3d& direction);
  OdGeLine3d(const OdGePoint3d& point1, const OdGePoint3d& point2);

  OdGeLine3d& set(const OdGePoint3d& point, const OdGeVector3d& direction);
  OdGeLine3d& set(const OdGePoint3d& point1, const OdGePoint3d& point2);

  OdGe::EntityId type() const override { return OdGe::kLine3d; }
  bool isKindOf(OdGe::EntityId entType) const override;
  OdGeEntity3d* copy() const override { return new OdGeLine3d(*this); }
  void getInterval(OdGeInterval& interval) const override;
  bool setInterval(const OdGeInterval& interval) override;

protected:
  double clampParam(double param) const override { return param; }
};
