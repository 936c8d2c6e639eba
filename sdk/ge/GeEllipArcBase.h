// The elliptical arc in the plane and in space, center + majorRadius cos t
// majorAxis + minorRadius sin t minorAxis, t from startAng() to endAng():
// what both forms keep and set, written once over the arc class (Ellipse),
// the curve and entity classes it derives from, its point and vector and its
// kind. The "angles" are these parameters, not geometric angles. Internal to
// the geometry library.
#pragma once
#include "SdkExport.h"
#include "ge/GeArcSweep.h"

template <class Ellipse, class Curve, class Entity, class Point, class Vector, OdGe::EntityId kKind>
class SDK_EXPORT OdGeEllipArcBase : public Curve
{
public:
  // The unit circle about the origin, a full turn.
  OdGeEllipArcBase()
    : m_majorAxis(Vector::kXAxis), m_minorAxis(Vector::kYAxis), m_majorRadius(1.0), m_minorRadius(1.0),
      m_startAng(0.0), m_endAng(OdGeArcSweep::kTwoPi)
  {
  }
  OdGeEllipArcBase(const Point& center, const Vector& majorAxis, const Vector& minorAxis, double majorRadius,
                   double minorRadius, double startAng = 0.0, double endAng = 6.283185307179586)
    : OdGeEllipArcBase()
  {
    set(center, majorAxis, minorAxis, majorRadius, minorRadius, startAng, endAng);
  }

  // The axes are made unit (OdError(eInvalidInput) when one is of zero length) but kept as
  // given otherwise.
  Ellipse& set(const Point& center, const Vector& majorAxis, const Vector& minorAxis, double majorRadius,
               double minorRadius, double startAng = 0.0, double endAng = 6.283185307179586)
  {
    OdGeArcSweep::setEllipse(*this, center, majorAxis, minorAxis, majorRadius, minorRadius, startAng, endAng);
    return self();
  }

  const Point& center() const { return m_center; }
  const Vector& majorAxis() const { return m_majorAxis; }
  const Vector& minorAxis() const { return m_minorAxis; }
  double majorRadius() const { return m_majorRadius; }
  double minorRadius() const { return m_minorRadius; }
  double startAng() const { return m_startAng; }
  double endAng() const { return m_endAng; }
  Ellipse& setCenter(const Point& center)
  {
    m_center = center;
    return self();
  }
  Ellipse& setAxes(const Vector& majorAxis, const Vector& minorAxis)
  {
    const Vector major = majorAxis.normal();
    m_minorAxis = minorAxis.normal();
    m_majorAxis = major;
    return self();
  }
  Ellipse& setMajorRadius(double rad)
  {
    m_majorRadius = rad;
    return self();
  }
  Ellipse& setMinorRadius(double rad)
  {
    m_minorRadius = rad;
    return self();
  }
  Ellipse& setAngles(double startAng, double endAng)
  {
    m_startAng = startAng;
    m_endAng = OdGeArcSweep::endAfterStart(startAng, endAng);
    return self();
  }

  Point startPoint() const { return this->evalPoint(m_startAng); }
  Point endPoint() const { return this->evalPoint(m_endAng); }
  // The sweep is a full turn within tol.equalPoint() along the major
  // radius.
  bool isClosed(const OdGeTol& tol = OdGeContext::gTol) const override
  {
    return OdGeArcSweep::isFullTurn(m_startAng, m_endAng, m_majorRadius, tol);
  }

  OdGe::EntityId type() const override { return kKind; }
  bool isKindOf(OdGe::EntityId entType) const override { return entType == kKind || Curve::isKindOf(entType); }
  Entity* copy() const override { return new Ellipse(static_cast<const Ellipse&>(*this)); }

  void getInterval(OdGeInterval& interval) const override { OdGeArcSweep::getInterval(*this, interval); }
  bool setInterval(const OdGeInterval& interval) override { return OdGeArcSweep::setInterval(*this, interval); }

protected:
  Point m_center;
  Vector m_majorAxis;
  Vector m_minorAxis;
  double m_majorRadius;
  double m_minorRadius;
  double m_startAng;
  double m_endAng;

private:
  Ellipse& self() { return static_cast<Ellipse&>(*this); }
};
