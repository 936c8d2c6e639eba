// A circular arc in space: the parameter is the angle from the reference
// vector, counter-clockwise about the normal, from startAng() to endAng().
#pragma once
#include "ge/Ge.h"
#include "ge/GePoint3d.h"
#include "ge/GeTol.h"
#include "ge/GeVector3d.h"

class OdGeCircArc3d
{
public:
  // D-38: the unit circle about the origin in the XY plane, a full turn.
  OdGeCircArc3d();
  OdGeCircArc3d(const OdGePoint3d& center, const OdGeVector3d& normal, double radius);
  OdGeCircArc3d(const OdGePoint3d& center, const OdGeVector3d& normal,
                const OdGeVector3d& refVec, double radius, double startAng, double endAng);
  // From p1 through p2 to p3; see set.
  OdGeCircArc3d(const OdGePoint3d& p1, const OdGePoint3d& p2, const OdGePoint3d& p3,
                OdGe::ErrorCondition& status);

  // A full circle whose reference vector is the arbitrary-axis X of the
  // normal.
  OdGeCircArc3d& set(const OdGePoint3d& center, const OdGeVector3d& normal, double radius);
  // The normal is made unit and the reference vector projected into the
  // plane and made unit (D-30 when either degenerates); D-38 for the angles.
  OdGeCircArc3d& set(const OdGePoint3d& center, const OdGeVector3d& normal,
                     const OdGeVector3d& refVec, double radius, double startAng, double endAng);
  // D-38: the arc from p1 through p2 to p3, reference vector towards p1 and
  // start angle 0. Points that coincide or lie on one line within
  // OdGeContext::gTol give kDegenerateGeometry and leave the arc as it was.
  OdGeCircArc3d& set(const OdGePoint3d& p1, const OdGePoint3d& p2, const OdGePoint3d& p3,
                     OdGe::ErrorCondition& status);

  const OdGePoint3d& center() const { return m_center; }
  const OdGeVector3d& normal() const { return m_normal; }
  const OdGeVector3d& refVec() const { return m_refVec; }
  double radius() const { return m_radius; }
  double startAng() const { return m_startAng; }
  double endAng() const { return m_endAng; }
  OdGeCircArc3d& setAngles(double startAng, double endAng);

  OdGePoint3d startPoint() const { return evalPoint(m_startAng); }
  OdGePoint3d endPoint() const { return evalPoint(m_endAng); }
  // D-38: the sweep is a full turn within tol.equalPoint() along the arc.
  bool isClosed(const OdGeTol& tol = OdGeContext::gTol) const;
  OdGePoint3d evalPoint(double param) const;

private:
  OdGePoint3d m_center;
  OdGeVector3d m_normal;
  OdGeVector3d m_refVec;
  double m_radius;
  double m_startAng;
  double m_endAng;
};
