// The straight curves in the plane: pointOnLine() + t direction() (D-150).
#pragma once
#include "SdkExport.h"
#include "ge/GeCurve2d.h"

class OdGeLine2d;

class SDK_EXPORT OdGeLinearEnt2d : public OdGeCurve2d
{
public:
  bool isKindOf(OdGe::EntityId entType) const override;
  bool isEqualTo(const OdGeEntity2d& other, const OdGeTol& tol = OdGeContext::gTol) const override;
  OdGeEntity2d& transformBy(const OdGeMatrix2d& xfm) override;

  OdGePoint2d evalPoint(double param) const override;
  OdGePoint2d evalPoint(double param, int numDeriv, OdGeVector2dArray& derivatives) const override;
  double paramOf(const OdGePoint2d& point, const OdGeTol& tol = OdGeContext::gTol) const override;
  double length(double fromParam, double toParam,
                double tol = OdGeContext::gTol.equalPoint()) const override;
  OdGeCurve2d& reverseParam() override;

  OdGePoint2d pointOnLine() const { return m_point; }
  OdGeVector2d direction() const { return m_direction; }
  void getLine(OdGeLine2d& line) const;

  // As in 3D: false when parallel or out of either range.
  bool intersectWith(const OdGeLinearEnt2d& line, OdGePoint2d& point,
                     const OdGeTol& tol = OdGeContext::gTol) const;
  bool isParallelTo(const OdGeLinearEnt2d& line, const OdGeTol& tol = OdGeContext::gTol) const;
  bool isPerpendicularTo(const OdGeLinearEnt2d& line, const OdGeTol& tol = OdGeContext::gTol) const;
  bool isColinearTo(const OdGeLinearEnt2d& line, const OdGeTol& tol = OdGeContext::gTol) const;

protected:
  OdGeLinearEnt2d(const OdGePoint2d& point, const OdGeVector2d& direction) : m_point(point), m_direction(direction) {}
  virtual double clampParam(double param) const = 0;

  OdGePoint2d m_point;
  OdGeVector2d m_direction;
};
