// An elliptical arc in space: center + majorRadius cos t majorAxis +
// minorRadius sin t minorAxis, t from startAng() to endAng(). The "angles"
// are these parameters, not geometric angles.
#pragma once
#include "SdkExport.h"
#include "ge/GeCurve3d.h"
#include "ge/GeEllipArcBase.h"

class OdGeCircArc3d;

class SDK_EXPORT OdGeEllipArc3d
  : public OdGeEllipArcBase<OdGeEllipArc3d, OdGeCurve3d, OdGeEntity3d, OdGePoint3d, OdGeVector3d, OdGe::kEllipArc3d>
{
public:
  // The unit circle about the origin in the XY plane, a full turn.
  OdGeEllipArc3d() = default;
  // The full ellipse of the circular arc's circle over the arc's angles.
  explicit OdGeEllipArc3d(const OdGeCircArc3d& arc);
  // The normal is the unit majorAxis x minorAxis.
  using OdGeEllipArcBase::OdGeEllipArcBase;

  using OdGeEllipArcBase::set;
  OdGeEllipArc3d& set(const OdGeCircArc3d& arc);

  OdGeVector3d normal() const;
  // The radii differ by at most tol.equalPoint() and the axes are
  // perpendicular within tol.equalVector().
  bool isCircular(const OdGeTol& tol = OdGeContext::gTol) const;
  // Turns the axes into the principal ones (major the longer), with the
  // parameters shifted so that every point keeps its place.
  OdGeEllipArc3d& orthogonolizeAxes(const OdGeTol& tol = OdGeContext::gTol);

  bool isEqualTo(const OdGeEntity3d& other, const OdGeTol& tol = OdGeContext::gTol) const override;
  // Any matrix that keeps the ellipse a curve; a flattening matrix
  // throws OdError(eInvalidInput) and leaves it unchanged.
  OdGeEntity3d& transformBy(const OdGeMatrix3d& xfm) override;

  OdGePoint3d evalPoint(double param) const override;
  OdGePoint3d evalPoint(double param, int numDeriv, OdGeVector3dArray& derivatives) const override;
  double paramOf(const OdGePoint3d& point, const OdGeTol& tol = OdGeContext::gTol) const override;
  OdGeEntity3d* project(const OdGePlane& projectionPlane, const OdGeVector3d& projectDirection,
                        const OdGeTol& tol = OdGeContext::gTol) const override;
  // Reverses the minor axis and maps each parameter t to -t.
  OdGeCurve3d& reverseParam() override;

private:
  // The same curve on perpendicular axes (not unit), its parameters shifted
  // back by shift.
  void takeAxes(const OdGeVector3d& major, const OdGeVector3d& minor, double shift);
};
