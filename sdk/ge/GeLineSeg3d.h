// A line segment in space over [0, 1] from startPoint() to endPoint().
#pragma once
#include "SdkExport.h"
#include "ge/GeLinearEnt3d.h"

class SDK_EXPORT OdGeLineSeg3d : public OdGeLinearEnt3d
{
public:
  // From the origin to (1, 0, 0).
  // The constructors and setters are inline, as every polyline piece
  // makes one.
  OdGeLineSeg3d() : OdGeLinearEnt3d(OdGePoint3d::kOrigin, OdGeVector3d::kXAxis) {}
  OdGeLineSeg3d(const OdGePoint3d& startPoint, const OdGePoint3d& endPoint)
    : OdGeLinearEnt3d(startPoint, endPoint - startPoint)
  {
  }
  // From point to point + direction.
  OdGeLineSeg3d(const OdGePoint3d& point, const OdGeVector3d& direction);

  OdGeLineSeg3d& set(const OdGePoint3d& startPoint, const OdGePoint3d& endPoint)
  {
    return set(startPoint, endPoint - startPoint);
  }
  OdGeLineSeg3d& set(const OdGePoint3d& point, const OdGeVector3d& direction)
  {
    m_point = point;
    m_direction = direction;
    return *this;
  }

  OdGe::EntityId type() const override { return OdGe::kLineSeg3d; }
  bool isKindOf(OdGe::EntityId entType) const override;
  OdGeEntity3d* copy() const override { return new OdGeLineSeg3d(*this); }
  void getInterval(OdGeInterval& interval) const override;
  // Keeps the carrier and the [0, 1] range: the new ends are the points at
  // the interval's bounds.
  bool setInterval(const OdGeInterval& interval) override;
  bool isClosed(const OdGeTol& tol = OdGeContext::gTol) const override;

  OdGePoint3d startPoint() const { return m_point; }
  OdGePoint3d endPoint() const { return m_point + m_direction; }
  OdGePoint3d midPoint() const { return m_point + m_direction * 0.5; }
  double length() const { return m_direction.length(); }
  using OdGeCurve3d::length;

protected:
  double clampParam(double param) const override;
};
