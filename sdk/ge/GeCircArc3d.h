// A circular arc in space: the parameter is the angle from the reference
// vector, counter-clockwise about the normal, from startAng() to endAng().
#pragma once
#include "SdkExport.h"
#include "ge/GeArcSweep.h"
#include "ge/GeCurve3d.h"

class OdGeLinearEnt3d;

class SDK_EXPORT OdGeCircArc3d : public OdGeCurve3d
{
public:
  // The unit circle about the origin in the XY plane, a full turn;
  // inline, as every polyline piece in space makes one.
  OdGeCircArc3d()
    : m_normal(OdGeVector3d::kZAxis), m_refVec(OdGeVector3d::kXAxis), m_radius(1.0), m_startAng(0.0),
      m_endAng(OdGeArcSweep::kTwoPi)
  {
  }
  OdGeCircArc3d(const OdGePoint3d& center, const OdGeVector3d& normal, double radius);
  OdGeCircArc3d(const OdGePoint3d& center, const OdGeVector3d& normal,
                const OdGeVector3d& refVec, double radius, double startAng, double endAng);
  // From p1 through p2 to p3; see set.
  OdGeCircArc3d(const OdGePoint3d& p1, const OdGePoint3d& p2, const OdGePoint3d& p3);
  OdGeCircArc3d(const OdGePoint3d& p1, const OdGePoint3d& p2, const OdGePoint3d& p3,
                OdGe::ErrorCondition& status);

  // A full circle whose reference vector is the arbitrary-axis X of the
  // normal.
  OdGeCircArc3d& set(const OdGePoint3d& center, const OdGeVector3d& normal, double radius);
  // The normal is made unit and the reference vector projected into the
  // plane and made unit (OdError(eInvalidInput) when either degenerates).
  OdGeCircArc3d& set(const OdGePoint3d& center, const OdGeVector3d& normal,
                     const OdGeVector3d& refVec, double radius, double startAng, double endAng);
  // The arc from p1 through p2 to p3, reference vector towards p1 and
  // start angle 0. Points that coincide or lie on one line within
  // OdGeContext::gTol give kDegenerateGeometry and leave the arc as it was;
  // the form without a status throws OdError(eInvalidInput) instead.
  OdGeCircArc3d& set(const OdGePoint3d& p1, const OdGePoint3d& p2, const OdGePoint3d& p3);
  OdGeCircArc3d& set(const OdGePoint3d& p1, const OdGePoint3d& p2, const OdGePoint3d& p3,
                     OdGe::ErrorCondition& status);

  const OdGePoint3d& center() const { return m_center; }
  const OdGeVector3d& normal() const { return m_normal; }
  const OdGeVector3d& refVec() const { return m_refVec; }
  double radius() const { return m_radius; }
  double startAng() const { return m_startAng; }
  double endAng() const { return m_endAng; }
  // The setters but setAxes are inline, as explosions set every arc piece
  // with them.
  OdGeCircArc3d& setCenter(const OdGePoint3d& center)
  {
    m_center = center;
    return *this;
  }
  OdGeCircArc3d& setRadius(double radius)
  {
    m_radius = radius;
    return *this;
  }
  // Throws as set does.
  OdGeCircArc3d& setAxes(const OdGeVector3d& normal, const OdGeVector3d& refVec);
  OdGeCircArc3d& setAngles(double startAng, double endAng)
  {
    m_startAng = startAng;
    m_endAng = OdGeArcSweep::endAfterStart(startAng, endAng);
    return *this;
  }

  OdGePoint3d startPoint() const { return evalPoint(m_startAng); }
  OdGePoint3d endPoint() const { return evalPoint(m_endAng); }
  // The sweep is a full turn within tol.equalPoint() along the arc.
  bool isClosed(const OdGeTol& tol = OdGeContext::gTol) const override;

  // A tangency counts as one point; numInt is 0, 1 or 2.
  bool intersectWith(const OdGeLinearEnt3d& line, int& numInt, OdGePoint3d& p1, OdGePoint3d& p2,
                     const OdGeTol& tol = OdGeContext::gTol) const;
  bool intersectWith(const OdGeCircArc3d& arc, int& numInt, OdGePoint3d& p1, OdGePoint3d& p2,
                     const OdGeTol& tol = OdGeContext::gTol) const;

  OdGe::EntityId type() const override { return OdGe::kCircArc3d; }
  bool isKindOf(OdGe::EntityId entType) const override;
  OdGeEntity3d* copy() const override { return new OdGeCircArc3d(*this); }
  bool isEqualTo(const OdGeEntity3d& other, const OdGeTol& tol = OdGeContext::gTol) const override;
  // Only matrices that keep the arc circular; others throw
  // OdError(eInvalidInput) and leave it unchanged.
  OdGeEntity3d& transformBy(const OdGeMatrix3d& xfm) override;

  void getInterval(OdGeInterval& interval) const override;
  bool setInterval(const OdGeInterval& interval) override;
  OdGePoint3d evalPoint(double param) const override;
  OdGePoint3d evalPoint(double param, int numDeriv, OdGeVector3dArray& derivatives) const override;
  double paramOf(const OdGePoint3d& point, const OdGeTol& tol = OdGeContext::gTol) const override;
  double length(double fromParam, double toParam,
                double tol = OdGeContext::gTol.equalPoint()) const override;
  OdGeEntity3d* project(const OdGePlane& projectionPlane, const OdGeVector3d& projectDirection,
                        const OdGeTol& tol = OdGeContext::gTol) const override;
  // Reverses the normal and maps each angle a to -a, so every point stays.
  OdGeCurve3d& reverseParam() override;

private:
  OdGePoint3d m_center;
  OdGeVector3d m_normal;
  OdGeVector3d m_refVec;
  double m_radius;
  double m_startAng;
  double m_endAng;
};
