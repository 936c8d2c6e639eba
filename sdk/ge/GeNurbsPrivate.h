// The SISL curve behind OdGeNurbCurve2d/3d, and the rules both share.
// Internal to the geometry library.
#pragma once
#include <mutex>
#include <vector>

#include "ge/GeArrays.h"
#include "ge/GeKnotVector.h"

struct SISLCurve;

class OdGeNurbsCore
{
public:
  // dim coordinates per control point, numPoints of them, copied; weights
  // empty or one per point.
  OdGeNurbsCore(int dim, int degree, const OdGeKnotVector& knots, const double* points, int numPoints,
                const OdGeDoubleArray& weights, bool periodic);
  ~OdGeNurbsCore();
  OdGeNurbsCore(const OdGeNurbsCore&) = delete;
  OdGeNurbsCore& operator=(const OdGeNurbsCore&) = delete;

  double startParam() const { return m_start; }
  double endParam() const { return m_end; }
  // The point and numDeriv derivatives at t (clamped into the range), dim
  // values each, into out.
  void eval(double t, int numDeriv, double* out) const;
  // The same, SISL walking to t's knot span from the span left (at most
  // t's own): parameters that rise through the knots cost no search.
  void evalFrom(double t, int left, int numDeriv, double* out) const;
  // The parameter of the nearest point: knot spans in the order of the
  // distance to the box of their control points (which holds the span, for
  // positive weights), each sampled and its sampled minima refined by Newton
  // steps, until no box is nearer than the best point; the ends count too.
  double closestParam(const double* point) const;
  // The piece over [t0, t1] (s1712): degree, knots, points and weights as
  // set() takes them.
  void piece(double t0, double t1, int& degree, OdGeDoubleArray& knots, std::vector<double>& points,
             OdGeDoubleArray& weights) const;

private:
  struct Span
  {
    double t0, t1;
    int left;
    double lo[3], hi[3];
  };

  void evalIn(double t, int left, int numDeriv, double* out) const;
  double distanceAt(double t, int left, const double* point) const;
  double refine(const Span& span, double t, const double* point) const;
  double boxDistance(const Span& span, const double* point) const;
  const std::vector<Span>& spans() const;

  int m_dim;
  SISLCurve* m_curve;
  double m_start;
  double m_end;
  // The boxes of the spans' control points (which hold the spans, for
  // positive weights), made from SISL's points when first read.
  mutable std::once_flag m_spansMade;
  mutable std::vector<Span> m_spans;
};

// What the sampling reads of a NURBS curve beyond its interface.
struct OdGeNurbsAccess
{
  template <class Curve>
  static const OdGeNurbsCore* core(const Curve& curve)
  {
    return curve.m_data.core();
  }
};

namespace OdGeNurbs
{
// The knot count fits, the weights are absent or one positive value per
// point, the degree is at least 1; else OdError(eInvalidInput).
void validate(int degree, const OdGeKnotVector& knots, int numPoints, const OdGeDoubleArray& weights);
// The knots of the curve run backwards: t -> first + last - t.
OdGeKnotVector reversed(const OdGeKnotVector& knots);
// The distinct knots inside [from, to] with both bounds, in order.
std::vector<double> spanBreaks(const OdGeKnotVector& knots, double from, double to);
bool sameKnots(const OdGeKnotVector& a, const OdGeKnotVector& b, double tol);
bool sameWeights(const OdGeDoubleArray& a, const OdGeDoubleArray& b, double tol);

template <class Array>
Array unflatten(const std::vector<double>& flat, int dim)
{
  Array points;
  typename Array::value_type p;
  for (std::size_t i = 0; i + dim <= flat.size(); i += dim)
  {
    for (int k = 0; k < dim; ++k)
      p[k] = flat[i + k];
    points.append(p);
  }
  return points;
}

template <class Array>
bool samePoints(const Array& a, const Array& b, const OdGeTol& tol)
{
  if (a.size() != b.size())
    return false;
  for (unsigned int i = 0; i < a.size(); ++i)
    if (!a[i].isEqualTo(b[i], tol))
      return false;
  return true;
}
} // namespace OdGeNurbs
