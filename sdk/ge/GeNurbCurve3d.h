// A NURBS curve in space over its knot range, evaluated and measured through
// SISL (D-157).
#pragma once
#include "SdkExport.h"
#include "ge/GeCurve3d.h"
#include "ge/GeNurbsData.h"

class SDK_EXPORT OdGeNurbCurve3d : public OdGeCurve3d
{
public:
  // Empty: no control points, degree 0; evaluation throws.
  OdGeNurbCurve3d();
  OdGeNurbCurve3d(int degree, const OdGeKnotVector& knots, const OdGePoint3dArray& controlPoints,
                  bool isPeriodic = false);
  OdGeNurbCurve3d(int degree, const OdGeKnotVector& knots, const OdGePoint3dArray& controlPoints,
                  const OdGeDoubleArray& weights, bool isPeriodic = false);
  OdGeNurbCurve3d(const OdGeNurbCurve3d& source);
  OdGeNurbCurve3d& operator=(const OdGeNurbCurve3d& source);
  ~OdGeNurbCurve3d() override;

  // D-157: knots.length() must be numControlPoints + degree + 1 and the
  // weights empty (non-rational) or one positive value per control point;
  // otherwise OdError(eInvalidInput) and the curve stays as it was.
  OdGeNurbCurve3d& set(int degree, const OdGeKnotVector& knots, const OdGePoint3dArray& controlPoints,
                       const OdGeDoubleArray& weights, bool isPeriodic = false);
  void getDefinitionData(int& degree, bool& rational, bool& periodic, OdGeKnotVector& knots,
                         OdGePoint3dArray& controlPoints, OdGeDoubleArray& weights) const;

  // Fit data is kept as a record beside the definition (D-157): false when
  // the curve was not given any.
  OdGeNurbCurve3d& setFitData(const OdGePoint3dArray& fitPoints, const OdGeVector3d& startTangent,
                              const OdGeVector3d& endTangent, const OdGeTol& fitTol);
  bool getFitData(OdGePoint3dArray& fitPoints, OdGeTol& fitTol, bool& tangentsExist,
                  OdGeVector3d& startTangent, OdGeVector3d& endTangent) const;

  int degree() const { return m_data.degree(); }
  int order() const { return m_data.degree() + 1; }
  bool isRational() const { return m_data.isRational(); }
  bool isPeriodic() const { return m_data.isPeriodic(); }
  int numControlPoints() const { return static_cast<int>(m_data.controlPoints().size()); }
  OdGePoint3d controlPointAt(int i) const { return m_data.controlPoints()[i]; }
  int numWeights() const { return static_cast<int>(m_data.weights().size()); }
  // 1 for a non-rational curve.
  double weightAt(int i) const;
  int numKnots() const { return m_data.knots().length(); }
  double knotAt(int i) const { return m_data.knots()[i]; }
  const OdGeKnotVector& knots() const { return m_data.knots(); }
  // Cuts the curve to [newStartParam, newEndParam] inside its range (SISL
  // s1712); false for a range that is empty or outside.
  bool hardTrimByParams(double newStartParam, double newEndParam);

  OdGe::EntityId type() const override { return OdGe::kNurbCurve3d; }
  bool isKindOf(OdGe::EntityId entType) const override;
  OdGeEntity3d* copy() const override { return new OdGeNurbCurve3d(*this); }
  bool isEqualTo(const OdGeEntity3d& other, const OdGeTol& tol = OdGeContext::gTol) const override;
  OdGeEntity3d& transformBy(const OdGeMatrix3d& xfm) override;

  void getInterval(OdGeInterval& interval) const override;
  // Only inside the knot range: hardTrimByParams.
  bool setInterval(const OdGeInterval& interval) override;
  OdGePoint3d evalPoint(double param) const override;
  OdGePoint3d evalPoint(double param, int numDeriv, OdGeVector3dArray& derivatives) const override;
  // Knot spans pruned by the boxes of their control points, sampled and
  // refined by Newton steps on SISL's derivatives (D-157); rational curves
  // alike.
  double paramOf(const OdGePoint3d& point, const OdGeTol& tol = OdGeContext::gTol) const override;
  bool isClosed(const OdGeTol& tol = OdGeContext::gTol) const override;
  double length(double fromParam, double toParam,
                double tol = OdGeContext::gTol.equalPoint()) const override;
  // The control points projected, the weights kept: exact for a parallel
  // projection.
  OdGeEntity3d* project(const OdGePlane& projectionPlane, const OdGeVector3d& projectDirection,
                        const OdGeTol& tol = OdGeContext::gTol) const override;
  OdGeCurve3d& reverseParam() override;

private:
  friend struct OdGeNurbsAccess;
  OdGeNurbsData<3> m_data;
};
