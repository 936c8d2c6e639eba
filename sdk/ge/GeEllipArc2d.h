// An elliptical arc in the plane: center + majorRadius cos t majorAxis +
// minorRadius sin t minorAxis; the angles are parameters.
#pragma once
#include "SdkExport.h"
#include "ge/GeCurve2d.h"
#include "ge/GeEllipArcBase.h"

class OdGeCircArc2d;
class OdGeEllipArc3d;

class SDK_EXPORT OdGeEllipArc2d
  : public OdGeEllipArcBase<OdGeEllipArc2d, OdGeCurve2d, OdGeEntity2d, OdGePoint2d, OdGeVector2d, OdGe::kEllipArc2d>
{
public:
  OdGeEllipArc2d() = default;
  explicit OdGeEllipArc2d(const OdGeCircArc2d& arc);
  using OdGeEllipArcBase::OdGeEllipArcBase;

  using OdGeEllipArcBase::set;
  OdGeEllipArc2d& set(const OdGeCircArc2d& arc);

  // The minor axis lies clockwise of the major one.
  bool isClockWise() const;
  bool isCircular(const OdGeTol& tol = OdGeContext::gTol) const;
  OdGeEllipArc2d& orthogonolizeAxes(const OdGeTol& tol = OdGeContext::gTol);

  // The same arc in the XY plane, same parameters.
  OdGeEllipArc3d to3d() const;

  bool isEqualTo(const OdGeEntity2d& other, const OdGeTol& tol = OdGeContext::gTol) const override;
  OdGeEntity2d& transformBy(const OdGeMatrix2d& xfm) override;

  OdGePoint2d evalPoint(double param) const override;
  OdGePoint2d evalPoint(double param, int numDeriv, OdGeVector2dArray& derivatives) const override;
  double paramOf(const OdGePoint2d& point, const OdGeTol& tol = OdGeContext::gTol) const override;
  OdGeCurve2d& reverseParam() override;

private:
  void assignFrom(const OdGeEllipArc3d& arc);
};
