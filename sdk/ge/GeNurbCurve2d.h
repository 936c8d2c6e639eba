// A NURBS curve in the plane over its knot range, evaluated and measured through
// SISL (D-157).
#pragma once
#include "SdkExport.h"
#include "ge/GeCurve2d.h"
#include "ge/GeNurbsData.h"

class SDK_EXPORT OdGeNurbCurve2d : public OdGeCurve2d
{
public:
  // Empty: no control points, degree 0; evaluation throws.
  OdGeNurbCurve2d();
  OdGeNurbCurve2d(int degree, const OdGeKnotVector& knots, const OdGePoint2dArray& controlPoints,
                  bool isPeriodic = false);
  OdGeNurbCurve2d(int degree, const OdGeKnotVector& knots, const OdGePoint2dArray& controlPoints,
                  const OdGeDoubleArray& weights, bool isPeriodic = false);
  OdGeNurbCurve2d(const OdGeNurbCurve2d& source);
  OdGeNurbCurve2d& operator=(const OdGeNurbCurve2d& source);
  ~OdGeNurbCurve2d() override;

  // D-157: knots.length() must be numControlPoints + degree + 1 and the
  // weights empty (non-rational) or one positive value per control point;
  // otherwise OdError(eInvalidInput) and the curve stays as it was.
  OdGeNurbCurve2d& set(int degree, const OdGeKnotVector& knots, const OdGePoint2dArray& controlPoints,
                       const OdGeDoubleArray& weights, bool isPeriodic = false);
  void getDefinitionData(int& degree, bool& rational, bool& periodic, OdGeKnotVector& knots,
                         OdGePoint2dArray& controlPoints, OdGeDoubleArray& weights) const;

  // Fit data is kept as a record beside the definition (D-157): false when
  // the curve was not given any.
  OdGeNurbCurve2d& setFitData(const OdGePoint2dArray& fitPoints, const OdGeVector2d& startTangent,
                              const OdGeVector2d& endTangent, const OdGeTol& fitTol);
  bool getFitData(OdGePoint2dArray& fitPoints, OdGeTol& fitTol, bool& tangentsExist,
                  OdGeVector2d& startTangent, OdGeVector2d& endTangent) const;

  int degree() const { return m_data.degree(); }
  int order() const { return m_data.degree() + 1; }
  bool isRational() const { return m_data.isRational(); }
  bool isPeriodic() const { return m_data.isPeriodic(); }
  int numControlPoints() const { return static_cast<int>(m_data.controlPoints().size()); }
  OdGePoint2d controlPointAt(int i) const { return m_data.controlPoints()[i]; }
  int numWeights() const { return static_cast<int>(m_data.weights().size()); }
  // 1 for a non-rational curve.
  double weightAt(int i) const;
  int numKnots() const { return m_data.knots().length(); }
  double knotAt(int i) const { return m_data.knots()[i]; }
  const OdGeKnotVector& knots() const { return m_data.knots(); }
  // Cuts the curve to [newStartParam, newEndParam] inside its range (SISL
  // s1712); false for a range that is empty or outside.
  bool hardTrimByParams(double newStartParam, double newEndParam);

  OdGe::EntityId type() const override { return OdGe::kNurbCurve2d; }
  bool isKindOf(OdGe::EntityId entType) const override;
  OdGeEntity2d* copy() const override { return new OdGeNurbCurve2d(*this); }
  bool isEqualTo(const OdGeEntity2d& other, const OdGeTol& tol = OdGeContext::gTol) const override;
  OdGeEntity2d& transformBy(const OdGeMatrix2d& xfm) override;

  void getInterval(OdGeInterval& interval) const override;
  // Only inside the knot range: hardTrimByParams.
  bool setInterval(const OdGeInterval& interval) override;
  OdGePoint2d evalPoint(double param) const override;
  OdGePoint2d evalPoint(double param, int numDeriv, OdGeVector2dArray& derivatives) const override;
  // Knot spans pruned by the boxes of their control points, sampled and
  // refined by Newton steps on SISL's derivatives (D-157); rational curves
  // alike.
  double paramOf(const OdGePoint2d& point, const OdGeTol& tol = OdGeContext::gTol) const override;
  bool isClosed(const OdGeTol& tol = OdGeContext::gTol) const override;
  double length(double fromParam, double toParam,
                double tol = OdGeContext::gTol.equalPoint()) const override;
  OdGeCurve2d& reverseParam() override;

private:
  friend struct OdGeNurbsAccess;
  OdGeNurbsData<2> m_data;
};
