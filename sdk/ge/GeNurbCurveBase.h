// The NURBS curve in the plane and in space over its knot range, evaluated
// and measured through SISL, written once over the curve class
// (Nurbs), the curve and entity classes it derives from, its matrix, its
// dimension and its kind. Internal to the geometry library; each form is
// made in its own source.
#pragma once
#include "SdkExport.h"
#include "ge/GeInterval.h"
#include "ge/GeNurbsData.h"

template <class Nurbs, class Curve, class Entity, class Matrix, int Dim, OdGe::EntityId kKind>
class SDK_EXPORT OdGeNurbCurveBase : public Curve
{
  using Point = typename OdGeNurbsKinds<Dim>::Point;
  using Vector = typename OdGeNurbsKinds<Dim>::Vector;
  using PointArray = typename OdGeNurbsKinds<Dim>::PointArray;
  using VectorArray = typename OdGeNurbsKinds<Dim>::VectorArray;

public:
  // Empty: no control points, degree 0; evaluation throws.
  OdGeNurbCurveBase() = default;
  OdGeNurbCurveBase(int degree, const OdGeKnotVector& knots, const PointArray& controlPoints,
                    bool isPeriodic = false)
  {
    set(degree, knots, controlPoints, OdGeDoubleArray(), isPeriodic);
  }
  OdGeNurbCurveBase(int degree, const OdGeKnotVector& knots, const PointArray& controlPoints,
                    const OdGeDoubleArray& weights, bool isPeriodic = false)
  {
    set(degree, knots, controlPoints, weights, isPeriodic);
  }

  // Knots.length() must be numControlPoints + degree + 1 and the
  // weights empty (non-rational) or one positive value per control point;
  // otherwise OdError(eInvalidInput) and the curve stays as it was.
  Nurbs& set(int degree, const OdGeKnotVector& knots, const PointArray& controlPoints,
             const OdGeDoubleArray& weights, bool isPeriodic = false)
  {
    m_data.set(degree, knots, controlPoints, weights, isPeriodic);
    return self();
  }
  void getDefinitionData(int& degree, bool& rational, bool& periodic, OdGeKnotVector& knots,
                         PointArray& controlPoints, OdGeDoubleArray& weights) const
  {
    m_data.getDefinitionData(degree, rational, periodic, knots, controlPoints, weights);
  }

  // Fit data is kept as a record beside the definition: false when
  // the curve was not given any.
  Nurbs& setFitData(const PointArray& fitPoints, const Vector& startTangent, const Vector& endTangent,
                    const OdGeTol& fitTol)
  {
    m_data.setFitData(fitPoints, startTangent, endTangent, fitTol);
    return self();
  }
  bool getFitData(PointArray& fitPoints, OdGeTol& fitTol, bool& tangentsExist, Vector& startTangent,
                  Vector& endTangent) const
  {
    return m_data.getFitData(fitPoints, fitTol, tangentsExist, startTangent, endTangent);
  }

  int degree() const { return m_data.degree(); }
  int order() const { return m_data.degree() + 1; }
  bool isRational() const { return m_data.isRational(); }
  bool isPeriodic() const { return m_data.isPeriodic(); }
  int numControlPoints() const { return static_cast<int>(m_data.controlPoints().size()); }
  Point controlPointAt(int i) const { return m_data.controlPoints()[i]; }
  int numWeights() const { return static_cast<int>(m_data.weights().size()); }
  // 1 for a non-rational curve.
  double weightAt(int i) const { return m_data.weightAt(i); }
  int numKnots() const { return m_data.knots().length(); }
  double knotAt(int i) const { return m_data.knots()[i]; }
  const OdGeKnotVector& knots() const { return m_data.knots(); }
  // Cuts the curve to [newStartParam, newEndParam] inside its range (SISL
  // s1712); false for a range that is empty or outside.
  bool hardTrimByParams(double newStartParam, double newEndParam)
  {
    return m_data.hardTrimByParams(newStartParam, newEndParam);
  }

  OdGe::EntityId type() const override { return kKind; }
  bool isKindOf(OdGe::EntityId entType) const override { return entType == kKind || Curve::isKindOf(entType); }
  Entity* copy() const override { return new Nurbs(self()); }
  bool isEqualTo(const Entity& other, const OdGeTol& tol = OdGeContext::gTol) const override
  {
    return other.type() == type() && m_data.isEqualTo(static_cast<const OdGeNurbCurveBase&>(other).m_data, tol);
  }
  Entity& transformBy(const Matrix& xfm) override;

  void getInterval(OdGeInterval& interval) const override { m_data.getInterval(interval); }
  // Only inside the knot range: hardTrimByParams.
  bool setInterval(const OdGeInterval& interval) override
  {
    return interval.isBounded() && hardTrimByParams(interval.lowerBound(), interval.upperBound());
  }
  Point evalPoint(double param) const override
  {
    VectorArray unused;
    return m_data.evalPoint(param, 0, unused);
  }
  Point evalPoint(double param, int numDeriv, VectorArray& derivatives) const override
  {
    return m_data.evalPoint(param, numDeriv, derivatives);
  }
  // Knot spans pruned by the boxes of their control points, sampled and
  // refined by Newton steps on SISL's derivatives; rational curves
  // alike.
  double paramOf(const Point& point, const OdGeTol& = OdGeContext::gTol) const override
  {
    return m_data.paramOf(point);
  }
  bool isClosed(const OdGeTol& tol = OdGeContext::gTol) const override { return m_data.isClosed(tol); }
  double length(double fromParam, double toParam, double tol = OdGeContext::gTol.equalPoint()) const override
  {
    return m_data.length(fromParam, toParam, tol);
  }
  Curve& reverseParam() override
  {
    m_data.reverseParam();
    return *this;
  }

protected:
  OdGeNurbsData<Dim> m_data;

private:
  friend struct OdGeNurbsAccess;

  Nurbs& self() { return static_cast<Nurbs&>(*this); }
  const Nurbs& self() const { return static_cast<const Nurbs&>(*this); }
};

template <class Nurbs, class Curve, class Entity, class Matrix, int Dim, OdGe::EntityId kKind>
Entity& OdGeNurbCurveBase<Nurbs, Curve, Entity, Matrix, Dim, kKind>::transformBy(const Matrix& xfm)
{
  m_data.mapControlPoints([&xfm](const Point& p) { return xfm * p; });
  return *this;
}
