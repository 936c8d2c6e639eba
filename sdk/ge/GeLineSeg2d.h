// A line segment in the plane over [0, 1].
#pragma once
#include "ge/GeLinearEnt2d.h"

class OdGeLineSeg2d : public OdGeLinearEnt2d
{
public:
  OdGeLineSeg2d();
  OdGeLineSeg2d(const OdGePoint2d& startPoint, const OdGePoint2d& endPoint);
  OdGeLineSeg2d(const OdGePoint2d& point, const OdGeVector2d& direction);

  OdGeLineSeg2d& set(const OdGePoint2d& startPoint, const OdGePoint2d& endPoint);
  OdGeLineSeg2d& set(const OdGePoint2d& point, const OdGeVector2d& direction);

  OdGe::EntityId type() const override { return OdGe::kLineSeg2d; }
  bool isKindOf(OdGe::EntityId entType) const override;
  OdGeEntity2d* copy() const override { return new OdGeLineSeg2d(*this); }
  void getInterval(OdGeInterval& interval) const override;
  bool setInterval(const OdGeInterval& interval) override;
  bool isClosed(const OdGeTol& tol = OdGeContext::gTol) const override;

  OdGePoint2d startPoint() const { return m_point; }
  OdGePoint2d endPoint() const { return m_point + m_direction; }
  OdGePoint2d midPoint() const { return m_point + m_direction * 0.5; }
  double length() const { return m_direction.length(); }
  using OdGeCurve2d::length;

protected:
  double clampParam(double param) const override;
};
