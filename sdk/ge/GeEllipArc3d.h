// An elliptical arc in space: center + majorRadius cos t majorAxis +
// minorRadius sin t minorAxis, t from startAng() to endAng(). The "angles"
// are these parameters, not geometric angles.
#pragma once
#include "ge/GePoint3d.h"
#include "ge/GeTol.h"
#include "ge/GeVector3d.h"

class OdGeEllipArc3d
{
public:
  // D-38: the unit circle about the origin in the XY plane, a full turn.
  OdGeEllipArc3d();
  OdGeEllipArc3d(const OdGePoint3d& center, const OdGeVector3d& majorAxis,
                 const OdGeVector3d& minorAxis, double majorRadius, double minorRadius,
                 double startAng = 0.0, double endAng = 6.283185307179586);

  // The axes are made unit (D-30 when one is of zero length) but kept as
  // given otherwise; the normal is the unit majorAxis x minorAxis. D-38 for
  // the angles.
  OdGeEllipArc3d& set(const OdGePoint3d& center, const OdGeVector3d& majorAxis,
                      const OdGeVector3d& minorAxis, double majorRadius, double minorRadius,
                      double startAng = 0.0, double endAng = 6.283185307179586);

  const OdGePoint3d& center() const { return m_center; }
  const OdGeVector3d& majorAxis() const { return m_majorAxis; }
  const OdGeVector3d& minorAxis() const { return m_minorAxis; }
  OdGeVector3d normal() const;
  double majorRadius() const { return m_majorRadius; }
  double minorRadius() const { return m_minorRadius; }
  double startAng() const { return m_startAng; }
  double endAng() const { return m_endAng; }
  OdGeEllipArc3d& setAngles(double startAng, double endAng);

  OdGePoint3d startPoint() const { return evalPoint(m_startAng); }
  OdGePoint3d endPoint() const { return evalPoint(m_endAng); }
  // D-38: the sweep is a full turn within tol.equalPoint() along the major
  // radius.
  bool isClosed(const OdGeTol& tol = OdGeContext::gTol) const;
  OdGePoint3d evalPoint(double param) const;

private:
  OdGePoint3d m_center;
  OdGeVector3d m_majorAxis;
  OdGeVector3d m_minorAxis;
  double m_majorRadius;
  double m_minorRadius;
  double m_startAng;
  double m_endAng;
};
