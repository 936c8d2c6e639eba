/*
 * Evaluates SISL curves and passes the results on in toolkit points, vectors and arrays. Single
 * evaluations run through one routine that checks the dimension and calls SISL into a fixed
 * buffer, from which the requested values are copied once the status is known. The frames of 3D
 * curves come from SISL's Frenet routine, while a 2D frame is the point with its normalised first
 * derivative. The array forms drive the single-parameter forms through one shared loop, and the
 * record forms repack the plain arrays. The straightness test evaluates nothing and compares
 * neighbouring edges of the control polygon.
 */
#include "curves/sisl/WyCurvesSislEval.h"

#include <algorithm>

#include <sisl.h>

#include "curves/geometry/WyCurvesSegments.h"
#include "ext/GeExtVector.h"

namespace WyCurvesHelper
{
namespace
{
// SISL's position and derivatives, zero-filled so that derivatives not
// asked for read as zero vectors, and its curvature with the radius.
struct SislEvaluation
{
  // Room for position, first and second derivative in three dimensions, packed by the curve's
  // dimension: the second derivative starts at index 6 for a 3D curve and at index 4 for a 2D one.
  double derive[9] = {};
  double curvature[3] = {};
  double radius = 0.0;
};

bool hasDimension(const SISLCurve* pCurve, int dimension)
{
  return pCurve && pCurve->idim == dimension;
}

// The curvature is computed only when the caller wants it or its radius.
bool evaluate(SISLCurve* pCurve, int dimension, int derivs, double param, bool withCurvature,
              SislEvaluation& result)
{
  // SISL writes (derivs + 1) * idim values into derive, so the dimension has to match before the
  // call: the callers' limits of dimension 3 and two derivatives just fill the nine.
  if (!hasDimension(pCurve, dimension))
    return false;
  // SISL takes this as a guess of the knot interval and updates it; starting from 0 on each call
  // keeps evaluations independent of one another.
  int hint = 0;
  int status = 0;
  if (withCurvature)
    s1226(pCurve, derivs, param, &hint, result.derive, result.curvature, &result.radius, &status);
  else
    s1221(pCurve, derivs, param, &hint, result.derive, &status);
  return status == 0;
}

// The second derivative decides alone: when only that one is wanted the answer is still 2, because
// SISL delivers the derivatives from the position up to the highest order.
int derivativesWanted(const void* pFirst, const void* pSecond)
{
  return pSecond ? 2 : (pFirst ? 1 : 0);
}

// The first Dim values, into a point or vector of that dimension.
template <int Dim, class T>
void copyOut(const double* values, T* pOut)
{
  if (!pOut)
    return;
  if constexpr (Dim == 2)
    pOut->set(values[0], values[1]);
  else
    pOut->set(values[0], values[1], values[2]);
}

template <int Dim, class Point, class Vector>
bool pointByParam(SISLCurve* pCurve, double param, Point& point, Vector* pFirstDeriv, Vector* pSecondDeriv,
                  Vector* pCurvature, double* pRadius)
{
  SislEvaluation result;
  // Either pointer is enough to ask for the curvature, since one SISL call yields both curvature
  // and radius.
  if (!evaluate(pCurve, Dim, derivativesWanted(pFirstDeriv, pSecondDeriv), param, pCurvature || pRadius, result))
    return false;
  copyOut<Dim>(result.derive, &point);
  copyOut<Dim>(result.derive + Dim, pFirstDeriv);
  // A null target is skipped in copyOut, so a first derivative computed only on the way to the
  // second is dropped here.
  copyOut<Dim>(result.derive + 2 * Dim, pSecondDeriv);
  copyOut<Dim>(result.curvature, pCurvature);
  if (pRadius)
    *pRadius = result.radius;
  return true;
}

bool frameAt(SISLCurve* pCurve, double param, OdGePoint3d& point, OdGeVector3d& tangent, OdGeVector3d& normal,
             OdGeVector3d& binormal)
{
  if (!pCurve)
    return false;
  // s2559 writes three values per output also for a planar curve.
  double p[3], t[3], n[3], b[3];
  int status = 0;
  // SISL's routine takes an array of parameters; the address of the single value serves as an
  // array of length 1, and the four local buffers hold one record each.
  s2559(pCurve, &param, 1, p, t, n, b, &status);
  if (status != 0)
    return false;
  point.set(p[0], p[1], p[2]);
  tangent.set(t[0], t[1], t[2]);
  normal.set(n[0], n[1], n[2]);
  binormal.set(b[0], b[1], b[2]);
  return true;
}

template <class... Arrays>
void clearAll(Arrays&... arrays)
{
  (arrays.clear(), ...);
}

template <class... Arrays>
void resizeAll(unsigned size, Arrays&... arrays)
{
  (arrays.resize(size), ...);
}

// The frame at each parameter, written by frame(param, index) into the
// arrays sized to the parameters; all of them cleared for a curve of another
// dimension or a frame that fails.
template <class Frame, class... Arrays>
bool framesAt(SISLCurve* pCurve, int dimension, const OdArray<double>& params, Frame frame, Arrays&... arrays)
{
  // Checked before any resizing, so a curve of the wrong dimension fails even with no parameters,
  // whereas a fitting curve with no parameters succeeds and leaves the arrays empty.
  if (!hasDimension(pCurve, dimension))
  {
    clearAll(arrays...);
    return false;
  }
  // The frame callback assigns by index, so the arrays need their full size before the first call.
  resizeAll(params.size(), arrays...);
  for (unsigned i = 0; i < params.size(); ++i)
  {
    if (!frame(params[i], i))
    {
      // A failure at the third of five parameters drops the two finished frames as well, so the
      // caller never sees arrays that are partly filled.
      clearAll(arrays...);
      return false;
    }
  }
  return true;
}

// A vertex of the control polygon, divided by its weight for rational kinds.
OdGePoint3d controlVertex(const SISLCurve& curve, int index)
{
  // Odd kinds keep plain triples in ecoef, even kinds quadruples with the weight last in rcoef:
  // vertex 2 starts at value 6 or at value 8. The curve must have dimension 3 and the index must
  // lie below in.
  if (curve.ikind % 2 == 1)
  {
    const double* v = curve.ecoef + 3 * index;
    return OdGePoint3d(v[0], v[1], v[2]);
  }
  const double* v = curve.rcoef + 4 * index;
  return OdGePoint3d(v[0] / v[3], v[1] / v[3], v[2] / v[3]);
}

// Both edges must run the same way, each seen from the other.
bool isCodirectional(const OdGeVector3d& unitFirst, const OdGeVector3d& first, const OdGeVector3d& unitSecond,
                     const OdGeVector3d& second, double vectorTol)
{
  return geIsCodirectionalDirToVecAsymmetric(unitFirst, second, vectorTol) &&
         geIsCodirectionalDirToVecAsymmetric(unitSecond, first, vectorTol);
}
} // namespace

bool IsSislCurveClosed(const SISLCurve* pCurve)
{
  return pCurve && pCurve->cuopen < 1;
}

bool GetSplineParamsRange(SISLCurve* pCurve, double& start, double& end)
{
  if (!pCurve)
    return false;
  // Received in locals so that a failing call leaves the caller's start and end as they were.
  double s = 0.0;
  double e = 0.0;
  int status = 0;
  s1363(pCurve, &s, &e, &status);
  if (status != 0)
    return false;
  start = s;
  end = e;
  return true;
}

bool GetPointByParam(SISLCurve* pCurve, double param, OdGePoint3d& point, OdGeVector3d* pFirstDeriv,
                     OdGeVector3d* pSecondDeriv, OdGeVector3d* pCurvature, double* pRadius)
{
  return pointByParam<3>(pCurve, param, point, pFirstDeriv, pSecondDeriv, pCurvature, pRadius);
}

bool GetPointByParam(SISLCurve* pCurve, double param, OdGePoint2d& point, OdGeVector2d* pFirstDeriv,
                     OdGeVector2d* pSecondDeriv, OdGeVector2d* pCurvature, double* pRadius)
{
  return pointByParam<2>(pCurve, param, point, pFirstDeriv, pSecondDeriv, pCurvature, pRadius);
}

bool GetSecondDeriv(SISLCurve* pCurve, double param, OdGeVector3d& secondDeriv, OdGeVector3d* pFirstDeriv,
                    OdGePoint3d* pPoint, OdGeVector3d* pCurvature, double* pRadius)
{
  OdGePoint3d point;
  // Passing the address of secondDeriv makes the evaluation ask for two derivatives. The point
  // goes to a local because GetPointByParam needs a reference, while here the caller may not want
  // it.
  if (!GetPointByParam(pCurve, param, point, pFirstDeriv, &secondDeriv, pCurvature, pRadius))
    return false;
  if (pPoint)
    *pPoint = point;
  return true;
}

bool GetSplineFrenetFrameByParam(SISLCurve* pCurve, double param, OdGePoint3d& point, OdGeNormal3d& tangent,
                                 OdGeNormal3d& normal, OdGeNormal3d& binormal)
{
  return frameAt(pCurve, param, point, tangent, normal, binormal);
}

bool GetSplineFrenetFrameByParam(SISLCurve* pCurve, double param, SplineFrenetFrame3d& frame)
{
  return frameAt(pCurve, param, frame.m_point, frame.m_tangent, frame.m_normal, frame.m_binormal);
}

bool GetSplineFrenetFrameByParam(SISLCurve* pCurve, const OdArray<double>& params, OdArray<OdGePoint3d>& points,
                                 OdArray<OdGeNormal3d>& tangents, OdArray<OdGeNormal3d>& normals,
                                 OdArray<OdGeNormal3d>& binormals)
{
  // Captures the output arrays by reference; framesAt resizes those same arrays before it first
  // calls this.
  const auto frame = [&](double param, unsigned i) {
    return frameAt(pCurve, param, points[i], tangents[i], normals[i], binormals[i]);
  };
  return framesAt(pCurve, 3, params, frame, points, tangents, normals, binormals);
}

bool GetSplineFrenetFrameByParam(SISLCurve* pCurve, const OdArray<double>& params,
                                 OdArray<SplineFrenetFrame3d>& frames)
{
  OdArray<OdGePoint3d> points;
  OdArray<OdGeNormal3d> tangents, normals, binormals;
  if (!GetSplineFrenetFrameByParam(pCurve, params, points, tangents, normals, binormals))
    return false;
  // Reached only when every frame succeeded; the plain arrays then have one entry per parameter,
  // so index i is valid in all of them.
  frames.resize(params.size());
  for (unsigned i = 0; i < params.size(); ++i)
  {
    SplineFrenetFrame3d& frame = frames[i];
    frame.m_point = points[i];
    frame.m_tangent = tangents[i];
    frame.m_normal = normals[i];
    frame.m_binormal = binormals[i];
  }
  return true;
}

bool GetSplineFrenetFrameByParam(SISLCurve* pCurve, double param, OdGePoint2d& point, OdGeNormal2d& tangent)
{
  OdGeVector2d derivative;
  OdGePoint2d position;
  if (!GetPointByParam(pCurve, param, position, &derivative))
    return false;
  // A vanishing derivative has no direction: a zero "unit" tangent would
  // mislead every caller that measures angles with it.
  if (!geNormalize(derivative, derivative, OdGeTol(0.0, 0.0)))
    return false;
  // Both outputs are assigned after the last step that can fail, so the caller's point and tangent
  // change together or not at all.
  point = position;
  tangent = derivative;
  return true;
}

bool GetSplineFrenetFrameByParam(SISLCurve* pCurve, double param, SplineFrenetFrame2d& frame)
{
  return GetSplineFrenetFrameByParam(pCurve, param, frame.m_point, frame.m_tangent);
}

bool GetSplineFrenetFrameByParam(SISLCurve* pCurve, const OdArray<double>& params, OdArray<OdGePoint2d>& points,
                                 OdArray<OdGeNormal2d>& tangents)
{
  const auto frame = [&](double param, unsigned i) {
    // The single-parameter form also fails where the derivative vanishes, so one such parameter
    // makes the whole batch fail.
    return GetSplineFrenetFrameByParam(pCurve, param, points[i], tangents[i]);
  };
  return framesAt(pCurve, 2, params, frame, points, tangents);
}

bool GetSplineFrenetFrameByParam(SISLCurve* pCurve, const OdArray<double>& params,
                                 OdArray<SplineFrenetFrame2d>& frames)
{
  OdArray<OdGePoint2d> points;
  OdArray<OdGeNormal2d> tangents;
  if (!GetSplineFrenetFrameByParam(pCurve, params, points, tangents))
    return false;
  frames.resize(params.size());
  for (unsigned i = 0; i < params.size(); ++i)
  {
    frames[i].m_point = points[i];
    frames[i].m_tangent = tangents[i];
  }
  return true;
}

bool IsSislCurveSegmentLinear(const SISLCurve* pCurve, const OdGeTol& tol, OdGe::ErrorCondition* pError)
{
  if (pError)
    *pError = OdGe::kOk;
  // Always returns false, so an exit can record the degenerate case and leave in one statement.
  const auto degenerate = [pError]() {
    if (pError)
      *pError = OdGe::kDegenerateGeometry;
    return false;
  };
  // The error stays kOk here: a null curve, another dimension or an absent vertex array gives a
  // plain false.
  if (!pCurve || pCurve->idim != 3 || !(pCurve->ikind % 2 == 1 ? pCurve->ecoef : pCurve->rcoef))
    return false;
  // Only the vertices that exist are read: a SISL line has two.
  if (pCurve->in < 2)
    return degenerate();
  // The point tolerance fills both members, so edge lengths are measured against it whichever
  // member geNormalize reads.
  const OdGeTol pointTol(tol.equalPoint(), tol.equalPoint());
  // The first edge has no predecessor to compare with. With two vertices the loop below does not
  // run, and an edge that can be normalised is enough for true.
  OdGeVector3d previous = controlVertex(*pCurve, 1) - controlVertex(*pCurve, 0);
  OdGeVector3d unitPrevious;
  if (!geNormalize(previous, unitPrevious, pointTol))
    return degenerate();
  for (int i = 2; i < pCurve->in; ++i)
  {
    const OdGeVector3d edge = controlVertex(*pCurve, i) - controlVertex(*pCurve, i - 1);
    OdGeVector3d unitEdge;
    if (!geNormalize(edge, unitEdge, pointTol))
      return degenerate();
    // Vertices at x = 0, 1, 3, 2 on one line give edges +1, +2 and -1: the second passes, the
    // third runs backwards and ends the test with false.
    if (!isCodirectional(unitPrevious, previous, unitEdge, edge, tol.equalVector()))
      return false;
    // The comparison moves along with the polygon, so the vector tolerance applies to each bend
    // between neighbours and not to the total turn from the first edge.
    previous = edge;
    unitPrevious = unitEdge;
  }
  return true;
}
} // namespace WyCurvesHelper
