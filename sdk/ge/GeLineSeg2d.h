// A line segment in the plane over [0, 1].
#pragma once
#include "SdkExport.h"
#include "ge/GeLinearEnt2d.h"

class SDK_EXPORT OdGeLineSeg2d : public OdGeLinearEnt2d
{
public:
  // The constructors and setters are inline, as every polyline piece
  // makes one.
  OdGeLineSeg2d() : OdGeLinearEnt2d(OdGePoint2d::kOrigin, OdGeVector2d::kXAxis) {}
  OdGeLineSeg2d(const OdGePoint2d& startPoint, const OdGePoint2d& endPoint)
    : OdGeLinearEnt2d(startPoint, endPoint - startPoint)
  {
  }
  OdGeLineSeg2d(const OdGePoint2d& point, const OdGeVector2d& direction);

  OdGeLineSeg2d& set(const OdGePoint2d& startPoint, const OdGePoint2d& endPoint)
  {
    return set(startPoint, endPoint - startPoint);
  }
  OdGeLineSeg2d& set(const OdGePoint2d& point, const OdGeVector2d& direction)
  {
    m_point = point;
    m_direction = direction;
    return *this;
  }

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
