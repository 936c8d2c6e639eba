// An elliptical arc in space: center + majorRadius cos t majorAxis +
// minorRadius sin t minorAxis, t from startAng() to endAng(). The "angles"
// are these parameters, not geometric angles.
#pragma once
#include "SdkExport.h"
#include "ge/GeCurve3d.h"

class OdGeCircArc3d;

class SDK_EXPORT OdGeEllipArc3d : public OdGeCurve3d
{
public:
  // D-38: the unit circle about the origin in the XY plane, a full turn.
  OdGeEllipArc3d();
  // The full ellipse of the circular arc's circle over the arc's angles.
  explicit OdGeEllipArc3d(const OdGeCircArc3d& arc);
  OdGeEllipArc3d(const OdGePoint3d& center, const OdGeVector3d& majorAxis,
                 const OdGeVector3d& minorAxis, double majorRadius, double minorRadius,
                 double startAng = 0.0, double endAng = 6.283185307179586);

  // The axes are made unit (D-30 when one is of zero length) but kept as
  // given otherwise; the normal is the unit majorAxis x minorAxis. D-38 for
  // the angles.
  OdGeEllipArc3d& set(const OdGePoint3d& center, const OdGeVector3d& majorAxis,
                      const OdGeVector3d& minorAxis, double majorRadius, double minorRadius,
                      double startAng = 0.0, double endAng = 6.283185307179586);
  OdGeEllipArc3d& set(const OdGeCircArc3d& arc);

  const OdGePoint3d& center() const { return m_center; }
  const OdGeVector3d& majorAxis() const { return m_majorAxis; }
  const OdGeVector3d& minorAxis() const { return m_minorAxis; }
  OdGeVector3d normal() const;
  double majorRadius() const { return m_majorRadius; }
  double minorRadius() const { return m_minorRadius; }
  double startAng() const { return m_startAng; }
  double endAng() const { return m_endAng; }
  OdGeEllipArc3d& setCenter(const OdGePoint3d& center);
  OdGeEllipArc3d& setAxes(const OdGeVector3d& majorAxis, const OdGeVector3d& minorAxis);
  OdGeEllipArc3d& setMajorRadius(double rad);
  OdGeEllipArc3d& setMinorRadius(double rad);
  OdGeEllipArc3d& setAngles(double startAng, double endAng);

  OdGePoint3d startPoint() const { return evalPoint(m_startAng); }
  OdGePoint3d endPoint() const { return evalPoint(m_endAng); }
  // D-38: the sweep is a full turn within tol.equalPoint() along the major
  // radius.
  bool isClosed(const OdGeTol& tol = OdGeContext::gTol) const override;
  // The radii differ by at most tol.equalPoint() and the axes are
  // perpendicular within tol.equalVector().
  bool isCircular(const OdGeTol& tol = OdGeContext::gTol) const;
  // D-155: turns the axes into the principal ones (major the longer), with the
  // parameters shifted so that every point keeps its place.
  OdGeEllipArc3d& orthogonolizeAxes(const OdGeTol& tol = OdGeContext::gTol);

  OdGe::EntityId type() const override { return OdGe::kEllipArc3d; }
  bool isKindOf(OdGe::EntityId entType) const override;
  OdGeEntity3d* copy() const override { return new OdGeEllipArc3d(*this); }
  bool isEqualTo(const OdGeEntity3d& other, const OdGeTol& tol = OdGeContext::gTol) const override;
  // Any matrix that keeps the ellipse a curve (D-155); a flattening matrix
  // throws OdError(eInvalidInput) and leaves it unchanged.
  OdGeEntity3d& transformBy(const OdGeMatrix3d& xfm) override;

  void getInterval(OdGeInterval& interval) const override;
  bool setInterval(const OdGeInterval& interval) override;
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

  OdGePoint3d m_center;
  OdGeVector3d m_majorAxis;
  OdGeVector3d m_minorAxis;
  double m_majorRadius;
  double m_minorRadius;
  double m_startAng;
  double m_endAng;
};
