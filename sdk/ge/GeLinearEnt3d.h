// The straight curves in space: a point and a direction, the parameter t
// giving pointOnLine() + t direction() (D-150).
#pragma once
#include "SdkExport.h"
#include "ge/GeCurve3d.h"

class OdGeLine3d;

class SDK_EXPORT OdGeLinearEnt3d : public OdGeCurve3d
{
public:
  bool isKindOf(OdGe::EntityId entType) const override;
  bool isEqualTo(const OdGeEntity3d& other, const OdGeTol& tol = OdGeContext::gTol) const override;
  OdGeEntity3d& transformBy(const OdGeMatrix3d& xfm) override;

  OdGePoint3d evalPoint(double param) const override;
  OdGePoint3d evalPoint(double param, int numDeriv, OdGeVector3dArray& derivatives) const override;
  double paramOf(const OdGePoint3d& point, const OdGeTol& tol = OdGeContext::gTol) const override;
  double length(double fromParam, double toParam,
                double tol = OdGeContext::gTol.equalPoint()) const override;
  OdGeEntity3d* project(const OdGePlane& projectionPlane, const OdGeVector3d& projectDirection,
                        const OdGeTol& tol = OdGeContext::gTol) const override;
  OdGeCurve3d& reverseParam() override;

  OdGePoint3d pointOnLine() const { return m_point; }
  // As given for lines and rays; the end minus the start for segments.
  OdGeVector3d direction() const { return m_direction; }
  // The unbounded line through this one.
  void getLine(OdGeLine3d& line) const;

  // The one point both carriers share, within both parameter ranges (each
  // widened by tol.equalPoint() along the curve); false when they are
  // parallel, skew by more than tol.equalPoint() or meet out of bounds.
  bool intersectWith(const OdGeLinearEnt3d& line, OdGePoint3d& point,
                     const OdGeTol& tol = OdGeContext::gTol) const;
  // OdGePlane::intersectWith (D-152).
  bool intersectWith(const OdGePlanarEnt& plane, OdGePoint3d& point,
                     const OdGeTol& tol = OdGeContext::gTol) const;
  bool isParallelTo(const OdGeLinearEnt3d& line, const OdGeTol& tol = OdGeContext::gTol) const;
  bool isParallelTo(const OdGePlanarEnt& plane, const OdGeTol& tol = OdGeContext::gTol) const;
  bool isPerpendicularTo(const OdGeLinearEnt3d& line, const OdGeTol& tol = OdGeContext::gTol) const;
  // Parallel and on one carrier.
  bool isColinearTo(const OdGeLinearEnt3d& line, const OdGeTol& tol = OdGeContext::gTol) const;

protected:
  OdGeLinearEnt3d(const OdGePoint3d& point, const OdGeVector3d& direction) : m_point(point), m_direction(direction) {}
  // The parameter clamped into the range of the kind.
  virtual double clampParam(double param) const = 0;

  OdGePoint3d m_point;
  OdGeVector3d m_direction;
};
