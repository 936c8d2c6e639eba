// An elliptical arc in the plane: center + majorRadius cos t majorAxis +
// minorRadius sin t minorAxis; the angles are parameters.
#pragma once
#include "SdkExport.h"
#include "ge/GeCurve2d.h"

class OdGeCircArc2d;
class OdGeEllipArc3d;

class SDK_EXPORT OdGeEllipArc2d : public OdGeCurve2d
{
public:
  OdGeEllipArc2d();
  explicit OdGeEllipArc2d(const OdGeCircArc2d& arc);
  OdGeEllipArc2d(const OdGePoint2d& center, const OdGeVector2d& majorAxis,
                 const OdGeVector2d& minorAxis, double majorRadius, double minorRadius,
                 double startAng = 0.0, double endAng = 6.283185307179586);

  // The axes are made unit (D-30), not orthogonalised.
  OdGeEllipArc2d& set(const OdGePoint2d& center, const OdGeVector2d& majorAxis,
                      const OdGeVector2d& minorAxis, double majorRadius, double minorRadius,
                      double startAng = 0.0, double endAng = 6.283185307179586);
  OdGeEllipArc2d& set(const OdGeCircArc2d& arc);

  const OdGePoint2d& center() const { return m_center; }
  const OdGeVector2d& majorAxis() const { return m_majorAxis; }
  const OdGeVector2d& minorAxis() const { return m_minorAxis; }
  double majorRadius() const { return m_majorRadius; }
  double minorRadius() const { return m_minorRadius; }
  double startAng() const { return m_startAng; }
  double endAng() const { return m_endAng; }
  OdGeEllipArc2d& setCenter(const OdGePoint2d& center);
  OdGeEllipArc2d& setAxes(const OdGeVector2d& majorAxis, const OdGeVector2d& minorAxis);
  OdGeEllipArc2d& setMajorRadius(double rad);
  OdGeEllipArc2d& setMinorRadius(double rad);
  OdGeEllipArc2d& setAngles(double startAng, double endAng);
  // The minor axis lies clockwise of the major one.
  bool isClockWise() const;
  bool isCircular(const OdGeTol& tol = OdGeContext::gTol) const;
  OdGeEllipArc2d& orthogonolizeAxes(const OdGeTol& tol = OdGeContext::gTol);

  OdGePoint2d startPoint() const { return evalPoint(m_startAng); }
  OdGePoint2d endPoint() const { return evalPoint(m_endAng); }
  bool isClosed(const OdGeTol& tol = OdGeContext::gTol) const override;

  // The same arc in the XY plane, same parameters.
  OdGeEllipArc3d to3d() const;

  OdGe::EntityId type() const override { return OdGe::kEllipArc2d; }
  bool isKindOf(OdGe::EntityId entType) const override;
  OdGeEntity2d* copy() const override { return new OdGeEllipArc2d(*this); }
  bool isEqualTo(const OdGeEntity2d& other, const OdGeTol& tol = OdGeContext::gTol) const override;
  OdGeEntity2d& transformBy(const OdGeMatrix2d& xfm) override;

  void getInterval(OdGeInterval& interval) const override;
  bool setInterval(const OdGeInterval& interval) override;
  OdGePoint2d evalPoint(double param) const override;
  OdGePoint2d evalPoint(double param, int numDeriv, OdGeVector2dArray& derivatives) const override;
  double paramOf(const OdGePoint2d& point, const OdGeTol& tol = OdGeContext::gTol) const override;
  OdGeCurve2d& reverseParam() override;

private:
  void assignFrom(const OdGeEllipArc3d& arc);

  OdGePoint2d m_center;
  OdGeVector2d m_majorAxis;
  OdGeVector2d m_minorAxis;
  double m_majorRadius;
  double m_minorRadius;
  double m_startAng;
  double m_endAng;
};
