/*
 * Keeps a NURBS definition and the SISL curve made from it in step, and answers questions about
 * the curve from the two. set checks a new definition and builds its core before it stores either;
 * trimming and reversing compute new arrays and go through set, while copying and mapping points
 * go through rebuild. Evaluation, the nearest parameter and the range come from the core,
 * comparison from the definition alone. Without control points there is no core, and each method
 * that needs one tests for it.
 */
#include "ge/GeNurbsData.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "ge/GeCurveBase.h"
#include "ge/GeInterval.h"
#include "ge/GeNurbsPrivate.h"
#include "root/OdError.h"

namespace
{
// The points' coordinates are read in place: a point is its Dim doubles.
template <int Dim, class Points>
std::unique_ptr<OdGeNurbsCore> makeCore(int degree, const OdGeKnotVector& knots, const Points& points,
                                        const OdGeDoubleArray& weights, bool periodic)
{
  using Point = typename Points::value_type;
  static_assert(sizeof(Point) == Dim * sizeof(double) && std::is_standard_layout<Point>::value,
                "a point is its coordinates");
  return std::make_unique<OdGeNurbsCore>(Dim, degree, knots, reinterpret_cast<const double*>(points.getPtr()),
                                         static_cast<int>(points.size()), weights, periodic);
}
} // namespace

template <int Dim>
OdGeNurbsData<Dim>::OdGeNurbsData() = default;

template <int Dim>
OdGeNurbsData<Dim>::OdGeNurbsData(const OdGeNurbsData& source) : m_def(source.m_def)
{
  // The core has a single owner, so the copy makes its own SISL curve from the copied definition.
  rebuild();
}

template <int Dim>
OdGeNurbsData<Dim>& OdGeNurbsData<Dim>::operator=(const OdGeNurbsData& source)
{
  if (this != &source)
  {
    // The copy is made first: if that throws, this object is unchanged. After the swap the old
    // state goes with the temporary.
    OdGeNurbsData copy(source);
    std::swap(m_def, copy.m_def);
    std::swap(m_core, copy.m_core);
  }
  return *this;
}

// Defined here because the header only declares OdGeNurbsCore, and unique_ptr needs the complete
// type to delete it.
template <int Dim>
OdGeNurbsData<Dim>::~OdGeNurbsData() = default;

template <int Dim>
void OdGeNurbsData<Dim>::rebuild()
{
  m_core.reset();
  if (!m_def.controlPoints.isEmpty())
    m_core = makeCore<Dim>(m_def.degree, m_def.knots, m_def.controlPoints, m_def.weights, m_def.periodic);
}

template <int Dim>
void OdGeNurbsData<Dim>::set(int degree, const OdGeKnotVector& knots, const PointArray& controlPoints,
                             const OdGeDoubleArray& weights, bool periodic)
{
  // Both steps that can reject the input, the check and the making of the core, come before the
  // first assignment, so a failure keeps the old curve. The fit data is not touched.
  OdGeNurbs::validate(degree, knots, static_cast<int>(controlPoints.size()), weights);
  auto core = makeCore<Dim>(degree, knots, controlPoints, weights, periodic);
  m_def.degree = degree;
  m_def.knots = knots;
  m_def.controlPoints = controlPoints;
  m_def.weights = weights;
  m_def.periodic = periodic;
  m_core = std::move(core);
}

template <int Dim>
void OdGeNurbsData<Dim>::getDefinitionData(int& degree, bool& rational, bool& periodic,
                                           OdGeKnotVector& knots, PointArray& controlPoints,
                                           OdGeDoubleArray& weights) const
{
  degree = m_def.degree;
  rational = isRational();
  periodic = m_def.periodic;
  knots = m_def.knots;
  controlPoints = m_def.controlPoints;
  weights = m_def.weights;
}

template <int Dim>
void OdGeNurbsData<Dim>::setFitData(const PointArray& fitPoints, const Vector& startTangent,
                                    const Vector& endTangent, const OdGeTol& fitTol)
{
  m_def.fitPoints = fitPoints;
  m_def.startTangent = startTangent;
  m_def.endTangent = endTangent;
  m_def.fitTol = fitTol;
}

template <int Dim>
bool OdGeNurbsData<Dim>::getFitData(PointArray& fitPoints, OdGeTol& fitTol, bool& tangentsExist,
                                    Vector& startTangent, Vector& endTangent) const
{
  if (m_def.fitPoints.isEmpty())
    return false;
  fitPoints = m_def.fitPoints;
  fitTol = m_def.fitTol;
  startTangent = m_def.startTangent;
  endTangent = m_def.endTangent;
  // One tangent of non-zero length is enough; the other may then still be zero.
  tangentsExist = !m_def.startTangent.isZeroLength() || !m_def.endTangent.isZeroLength();
  return true;
}

template <int Dim>
bool OdGeNurbsData<Dim>::hardTrimByParams(double newStartParam, double newEndParam)
{
  // Written as !(a < b) so that NaN is refused along with an empty range. The ends are compared
  // without tolerance.
  if (!m_core || !(newStartParam < newEndParam) || newStartParam < m_core->startParam() ||
      newEndParam > m_core->endParam())
    return false;
  int degree;
  OdGeDoubleArray knots, weights;
  std::vector<double> points;
  // The piece is collected in locals and then set as a non-periodic curve, even when the source
  // was periodic.
  m_core->piece(newStartParam, newEndParam, degree, knots, points, weights);
  set(degree, OdGeKnotVector(knots, m_def.knots.tolerance()),
      OdGeNurbs::unflatten<PointArray>(points, Dim), weights, false);
  return true;
}

template <int Dim>
bool OdGeNurbsData<Dim>::isEqualTo(const OdGeNurbsData& other, const OdGeTol& tol) const
{
  // Fit data takes no part. Knots and weights are compared by equalPoint, control points by the
  // whole tolerance.
  const Definition& o = other.m_def;
  return m_def.degree == o.degree && m_def.periodic == o.periodic &&
         OdGeNurbs::sameKnots(m_def.knots, o.knots, tol.equalPoint()) &&
         OdGeNurbs::samePoints(m_def.controlPoints, o.controlPoints, tol) &&
         OdGeNurbs::sameWeights(m_def.weights, o.weights, tol.equalPoint());
}

template <int Dim>
void OdGeNurbsData<Dim>::getInterval(OdGeInterval& interval) const
{
  interval = m_core ? OdGeInterval(m_core->startParam(), m_core->endParam(), m_def.knots.tolerance())
                    : OdGeInterval(0.0, 0.0, m_def.knots.tolerance());
}

template <int Dim>
typename OdGeNurbsData<Dim>::Point OdGeNurbsData<Dim>::evalPoint(double param, int numDeriv,
                                                                VectorArray& derivatives) const
{
  if (!m_core)
    throw OdError(eNotApplicable);
  // out has room for the position and three derivatives. A larger numDeriv still yields that many
  // entries, those past the third left as default vectors: 5 asked for gives 3 evaluated and 2
  // default.
  const int evaluated = std::min(numDeriv, 3);
  double out[4 * Dim];
  m_core->eval(param, evaluated, out);
  derivatives.clear();
  for (int i = 1; i <= numDeriv; ++i)
  {
    // Derivative i starts at i * Dim, after the position: in space the second is out[6] to out[8].
    Vector d;
    for (int k = 0; i <= evaluated && k < Dim; ++k)
      d[k] = out[i * Dim + k];
    derivatives.append(d);
  }
  Point p;
  for (int k = 0; k < Dim; ++k)
    p[k] = out[k];
  return p;
}

template <int Dim>
double OdGeNurbsData<Dim>::paramOf(const Point& point) const
{
  if (!m_core)
    throw OdError(eNotApplicable);
  double p[Dim];
  for (int k = 0; k < Dim; ++k)
    p[k] = point[k];
  return m_core->closestParam(p);
}

template <int Dim>
bool OdGeNurbsData<Dim>::isClosed(const OdGeTol& tol) const
{
  VectorArray unused;
  // Only the two end points decide; the periodic flag is not consulted.
  return m_core && evalPoint(m_core->startParam(), 0, unused)
                     .isEqualTo(evalPoint(m_core->endParam(), 0, unused), tol);
}

template <int Dim>
double OdGeNurbsData<Dim>::length(double fromParam, double toParam, double tol) const
{
  // Span by span: the speed is smooth inside each.
  const bool backwards = toParam < fromParam;
  // The limits are put in rising order for spanBreaks and the sign is restored at the end: from 2
  // to 0.5 over knots 0 0 1 1 2 2 measures 0.5 to 1 and 1 to 2, then returns the negated sum.
  const std::vector<double> breaks = OdGeNurbs::spanBreaks(m_def.knots, backwards ? toParam : fromParam,
                                                           backwards ? fromParam : toParam);
  double sum = 0.0;
  for (std::size_t i = 1; i < breaks.size(); ++i)
    sum += OdGeCurveShared::length<VectorArray>(*this, breaks[i - 1], breaks[i], tol);
  return backwards ? -sum : sum;
}

template <int Dim>
void OdGeNurbsData<Dim>::reverseParam()
{
  PointArray points;
  OdGeDoubleArray weights;
  // The test comes before the decrement, so the unsigned index runs from the last point to 0
  // without wrapping. Weights are turned round the same way to stay with their points.
  for (unsigned int i = m_def.controlPoints.size(); i-- > 0;)
    points.append(m_def.controlPoints[i]);
  for (unsigned int i = m_def.weights.size(); i-- > 0;)
    weights.append(m_def.weights[i]);
  set(m_def.degree, OdGeNurbs::reversed(m_def.knots), points, weights, m_def.periodic);
}

// The member bodies are visible only here, so both dimensions must be instantiated for other
// sources to link.
template class OdGeNurbsData<2>;
template class OdGeNurbsData<3>;
