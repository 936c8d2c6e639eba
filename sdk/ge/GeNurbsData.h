// What a NURBS curve holds, for OdGeNurbCurve2d and OdGeNurbCurve3d alike:
// the definition, the fit data beside it, and the SISL curve made
// from the definition. The members are written once in GeNurbsData.cpp, for
// both kinds of point.
#pragma once
#include "SdkExport.h"
#include <memory>

#include "ge/GeArrays.h"
#include "ge/GeKnotVector.h"
#include "ge/GeTol.h"
#include "ge/GeVector2d.h"

class OdGeInterval;
class OdGeNurbsCore;

template <int Dim>
struct OdGeNurbsKinds;

template <>
struct OdGeNurbsKinds<2>
{
  using Point = OdGePoint2d;
  using Vector = OdGeVector2d;
  using PointArray = OdGePoint2dArray;
  using VectorArray = OdGeVector2dArray;
};

template <>
struct OdGeNurbsKinds<3>
{
  using Point = OdGePoint3d;
  using Vector = OdGeVector3d;
  using PointArray = OdGePoint3dArray;
  using VectorArray = OdGeVector3dArray;
};

template <int Dim>
class OdGeNurbsData
{
public:
  using Point = typename OdGeNurbsKinds<Dim>::Point;
  using Vector = typename OdGeNurbsKinds<Dim>::Vector;
  using PointArray = typename OdGeNurbsKinds<Dim>::PointArray;
  using VectorArray = typename OdGeNurbsKinds<Dim>::VectorArray;

  // Empty: no control points, degree 0, no SISL curve.
  OdGeNurbsData();
  OdGeNurbsData(const OdGeNurbsData& source);
  OdGeNurbsData& operator=(const OdGeNurbsData& source);
  ~OdGeNurbsData();

  int degree() const { return m_def.degree; }
  bool isPeriodic() const { return m_def.periodic; }
  bool isRational() const { return !m_def.weights.isEmpty(); }
  const OdGeKnotVector& knots() const { return m_def.knots; }
  const PointArray& controlPoints() const { return m_def.controlPoints; }
  const OdGeDoubleArray& weights() const { return m_def.weights; }
  double weightAt(int i) const { return isRational() ? m_def.weights[i] : 1.0; }

  // OdError(eInvalidInput) for a definition that does not fit, keeping the
  // old one.
  void set(int degree, const OdGeKnotVector& knots, const PointArray& controlPoints,
           const OdGeDoubleArray& weights, bool periodic);
  void getDefinitionData(int& degree, bool& rational, bool& periodic, OdGeKnotVector& knots,
                         PointArray& controlPoints, OdGeDoubleArray& weights) const;
  void setFitData(const PointArray& fitPoints, const Vector& startTangent, const Vector& endTangent,
                  const OdGeTol& fitTol);
  bool getFitData(PointArray& fitPoints, OdGeTol& fitTol, bool& tangentsExist, Vector& startTangent,
                  Vector& endTangent) const;

  bool hardTrimByParams(double newStartParam, double newEndParam);
  bool isEqualTo(const OdGeNurbsData& other, const OdGeTol& tol) const;
  // Every control point replaced by map(point), the weights kept.
  template <class Map>
  void mapControlPoints(const Map& map)
  {
    for (unsigned int i = 0; i < m_def.controlPoints.size(); ++i)
      m_def.controlPoints[i] = map(m_def.controlPoints[i]);
    rebuild();
  }

  // evalPoint and paramOf throw OdError(eNotApplicable) without control
  // points.
  void getInterval(OdGeInterval& interval) const;
  Point evalPoint(double param, int numDeriv, VectorArray& derivatives) const;
  double paramOf(const Point& point) const;
  bool isClosed(const OdGeTol& tol) const;
  double length(double fromParam, double toParam, double tol) const;
  void reverseParam();
  // False without control points.
  bool hasCurve() const { return m_core != nullptr; }
  // Null without control points.
  const OdGeNurbsCore* core() const { return m_core.get(); }

private:
  struct Definition
  {
    int degree = 0;
    bool periodic = false;
    OdGeKnotVector knots;
    PointArray controlPoints;
    OdGeDoubleArray weights;
    PointArray fitPoints;
    Vector startTangent;
    Vector endTangent;
    OdGeTol fitTol;
  };

  void rebuild();

  Definition m_def;
  std::unique_ptr<OdGeNurbsCore> m_core;
};

extern template class SDK_EXPORT OdGeNurbsData<2>;
extern template class SDK_EXPORT OdGeNurbsData<3>;
