// Joining two splines end to start by concatenating their NURBS data.
#include <cmath>

#include "curves/edit/WyCurvesJoin.h"
#include "curves/geometry/WyCurvesSegments.h"
#include "db/entities/DbSpline.h"

namespace WyCurvesHelper
{
namespace
{
// Which operand comes first; the end-end and start-start joints are found
// but not joined.
enum class SplineJoint
{
  kNone,
  kFirstThenSecond,
  kEndEnd,
  kSecondThenFirst,
  kStartStart
};

SplineJoint findSplineJoint(const OdDbSpline& a, const OdDbSpline& b, double tol)
{
  OdGePoint3d Sa, Ea, Sb, Eb;
  a.getStartPoint(Sa);
  a.getEndPoint(Ea);
  b.getStartPoint(Sb);
  b.getEndPoint(Eb);
  if (Ea.distanceTo(Sb) < tol)
    return SplineJoint::kFirstThenSecond;
  if (Ea.distanceTo(Eb) < tol)
    return SplineJoint::kEndEnd;
  if (Sa.distanceTo(Eb) < tol)
    return SplineJoint::kSecondThenFirst;
  if (Sa.distanceTo(Sb) < tol)
    return SplineJoint::kStartStart;
  return SplineJoint::kNone;
}

// A polynomial piece weighs every control point 1.
OdGeDoubleArray weightsOf(const SplineNurbsData1& piece)
{
  if (!piece.m_weights.isEmpty())
    return piece.m_weights;
  OdGeDoubleArray ones;
  ones.resize(piece.m_controlPoints.size(), 1.0);
  return ones;
}

// The weights of the result. A curve keeps its shape when all its weights
// are scaled alike, so G's are scaled to meet F's at a merged joint; only
// the power mean, when asked for, moves the joint itself.
OdGeDoubleArray joinedWeights(const SplineNurbsData1& F, const SplineNurbsData1& G, int option)
{
  OdGeDoubleArray weights = weightsOf(F);
  OdGeDoubleArray second = weightsOf(G);
  if (!(option & kJoinMergeJoint) || weights.isEmpty() || second.isEmpty())
  {
    weights.append(second);
    return weights;
  }
  const double wF = weights.last(), wG = second.first();
  double scale = 1.0;
  if (wF != wG && (option & kJoinMeanWeight))
  {
    const double d = F.m_degree;
    weights.last() = std::pow((std::pow(wF, d) + std::pow(wG, G.m_degree)) * 0.5, 1.0 / d);
  }
  else if (wF != wG)
    scale = wF / wG;
  for (unsigned int i = 1; i < second.size(); ++i)
    weights.append(second[i] * scale);
  return weights;
}

// F's knots unchanged, then G's from its first interior one on, moved so
// that G's range begins where F's ends; a merged joint keeps the joint knot
// d times, a doubled one d + 1 times.
OdGeDoubleArray joinedKnots(const SplineNurbsData1& F, const SplineNurbsData1& G, int option)
{
  OdGeDoubleArray knots = F.m_knots;
  if (knots.isEmpty() || G.m_knots.isEmpty())
    return knots;
  const double shift = knots.last() - G.m_knots.first();
  if (option & kJoinMergeJoint)
    knots.removeAt(knots.size() - 1);
  for (unsigned int j = unsigned(G.m_degree) + 1; j < G.m_knots.size(); ++j)
    knots.append(G.m_knots[j] + shift);
  return knots;
}
} // namespace

bool JoinDbObjects(const OdSmartPtr<OdDbSpline>& a, const OdSmartPtr<OdDbSpline>& b, OdSmartPtr<OdDbSpline>& result,
                   int option, const OdGeTol& tol)
{
  if (a->numControlPoints() == 0 || b->numControlPoints() == 1)
    return false;
  const SplineJoint joint = findSplineJoint(*a, *b, tol.equalPoint());
  if (joint == SplineJoint::kNone)
    return false;
  const SplineNurbsData1 dataA = GetSplineNurbsData(*a), dataB = GetSplineNurbsData(*b);
  if (dataA.m_degree != dataB.m_degree || joint == SplineJoint::kEndEnd || joint == SplineJoint::kStartStart)
    return false;
  const bool aFirst = joint == SplineJoint::kFirstThenSecond;
  const SplineNurbsData1& F = aFirst ? dataA : dataB;
  const SplineNurbsData1& G = aFirst ? dataB : dataA;

  OdGePoint3dArray points = F.m_controlPoints;
  const unsigned int skip = (option & kJoinMergeJoint) ? 1 : 0;
  for (unsigned int i = skip; i < G.m_controlPoints.size(); ++i)
    points.append(G.m_controlPoints[i]);
  // Rational when either piece is: flattening one piece's weights would
  // change its shape.
  const bool rational = F.m_rational || G.m_rational;
  const OdGeDoubleArray weights = rational ? joinedWeights(F, G, option) : OdGeDoubleArray();
  if (result.isNull())
    result = OdDbSpline::createObject();
  // The fit data of the operands is not carried over: it has no fit points
  // of the joined curve, and the NURBS data below replaces it anyway.
  result->setNurbsData(std::max(F.m_degree, G.m_degree), rational, false, false, points, joinedKnots(F, G, option),
                       weights, std::max(F.m_controlPointTol, G.m_controlPointTol),
                       std::max(F.m_knotTol, G.m_knotTol));
  return true;
}
} // namespace WyCurvesHelper
