// A circular arc in the plane. The angles run in the arc's own sense
// from the reference vector, P(t) = c + r (cos t ref + s sin t ref'), with
// ref' the reference turned a quarter counter-clockwise and s = +1 for a
// counter-clockwise arc, -1 for a clockwise one.
#pragma once
#include "SdkExport.h"
#include "ge/GeArcSweep.h"
#include "ge/GeCurve2d.h"

class OdGeCircArc3d;
class OdGeLinearEnt2d;

class SDK_EXPORT OdGeCircArc2d : public OdGeCurve2d
{
public:
  // The unit circle about the origin, counter-clockwise, a full turn; inline,
  // as every planar polyline piece makes one.
  OdGeCircArc2d()
    : m_radius(1.0), m_refVec(OdGeVector2d::kXAxis), m_startAng(0.0), m_endAng(OdGeArcSweep::kTwoPi),
      m_clockWise(false)
  {
  }
  OdGeCircArc2d(const OdGePoint2d& center, double radius);
  OdGeCircArc2d(const OdGePoint2d& center, double radius, double startAng, double endAng,
                const OdGeVector2d& refVec = OdGeVector2d::kXAxis, bool isClockWise = false);
  OdGeCircArc2d(const OdGePoint2d& startPoint, const OdGePoint2d& point, const OdGePoint2d& endPoint);
  OdGeCircArc2d(const OdGePoint2d& startPoint, const OdGePoint2d& point, const OdGePoint2d& endPoint,
                OdGe::ErrorCondition& status);

  OdGeCircArc2d& set(const OdGePoint2d& center, double radius);
  // The reference vector is made unit.
  OdGeCircArc2d& set(const OdGePoint2d& center, double radius, double startAng, double endAng,
                     const OdGeVector2d& refVec = OdGeVector2d::kXAxis, bool isClockWise = false);
  // Through the three points, clockwise when they turn clockwise, start 0
  // with the reference towards the start point; degenerate points as in 3D.
  OdGeCircArc2d& set(const OdGePoint2d& startPoint, const OdGePoint2d& point,
                     const OdGePoint2d& endPoint);
  OdGeCircArc2d& set(const OdGePoint2d& startPoint, const OdGePoint2d& point,
                     const OdGePoint2d& endPoint, OdGe::ErrorCondition& status);

  const OdGePoint2d& center() const { return m_center; }
  double radius() const { return m_radius; }
  const OdGeVector2d& refVec() const { return m_refVec; }
  double startAng() const { return m_startAng; }
  double endAng() const { return m_endAng; }
  bool isClockWise() const { return m_clockWise; }
  OdGeCircArc2d& setCenter(const OdGePoint2d& center);
  OdGeCircArc2d& setRadius(double radius);
  OdGeCircArc2d& setRefVec(const OdGeVector2d& refVec);
  OdGeCircArc2d& setAngles(double startAng, double endAng);
  // The rest of the circle: the same ends, swept the other way.
  OdGeCircArc2d& setToComplement();

  OdGePoint2d startPoint() const { return evalPoint(m_startAng); }
  OdGePoint2d endPoint() const { return evalPoint(m_endAng); }
  bool isClosed(const OdGeTol& tol = OdGeContext::gTol) const override;

  bool intersectWith(const OdGeLinearEnt2d& line, int& numInt, OdGePoint2d& p1, OdGePoint2d& p2,
                     const OdGeTol& tol = OdGeContext::gTol) const;
  bool intersectWith(const OdGeCircArc2d& arc, int& numInt, OdGePoint2d& p1, OdGePoint2d& p2,
                     const OdGeTol& tol = OdGeContext::gTol) const;

  // The same arc in the XY plane (normal -Z when clockwise), same parameters.
  OdGeCircArc3d to3d() const;

  OdGe::EntityId type() const override { return OdGe::kCircArc2d; }
  bool isKindOf(OdGe::EntityId entType) const override;
  OdGeEntity2d* copy() const override { return new OdGeCircArc2d(*this); }
  bool isEqualTo(const OdGeEntity2d& other, const OdGeTol& tol = OdGeContext::gTol) const override;
  // As in 3D; a mirroring matrix turns the sense.
  OdGeEntity2d& transformBy(const OdGeMatrix2d& xfm) override;

  void getInterval(OdGeInterval& interval) const override;
  bool setInterval(const OdGeInterval& interval) override;
  OdGePoint2d evalPoint(double param) const override;
  OdGePoint2d evalPoint(double param, int numDeriv, OdGeVector2dArray& derivatives) const override;
  double paramOf(const OdGePoint2d& point, const OdGeTol& tol = OdGeContext::gTol) const override;
  double length(double fromParam, double toParam,
                double tol = OdGeContext::gTol.equalPoint()) const override;
  // Turns the sense and maps each angle a to -a.
  OdGeCurve2d& reverseParam() override;

private:
  OdGePoint2d m_center;
  double m_radius;
  OdGeVector2d m_refVec;
  double m_startAng;
  double m_endAng;
  bool m_clockWise;
};
