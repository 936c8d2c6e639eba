/*
 * Supplies the snap search with control polygon tests, frames and the places where a spline must
 * be divided. The splitter halves an interval recursively until the tangent turns by less than a
 * quarter turn across each half it keeps, storing the frame at every cut. The inflection search
 * instead narrows one interval by the sign of the binormal and then sharpens the parameter with
 * Newton steps. Both stop at kMaxDepth: the splitter records the interval as skipped and goes on,
 * while the inflection search fails.
 */
#include "curves/constructions/WyConstructionsSplinePrivate.h"

#include <sisl.h>

#include <algorithm>

#include "curves/constructions/WyConstructionsPrivate.h"
#include "curves/sisl/WyCurvesSisl.h"
#include "curves/sisl/WyCurvesSislEval.h"
#include "ext/GeExtVector.h"

namespace WyCurvesHelper
{
namespace SplineSnap
{
namespace
{
// A vertex of the control polygon as a position (rational ones divided by
// their weight), its coordinates beyond the curve's dimension zero.
OdGePoint3d vertexAt(const SISLCurve& curve, int index)
{
  // SISL marks rational curves by an even kind and stores their vertices in rcoef multiplied by
  // the weight, which follows as an extra value. In 3D, vertex 2 starts at rcoef[8] with its
  // weight at rcoef[11], but at ecoef[6] when not rational.
  const int dim = curve.idim;
  const bool rational = curve.ikind % 2 == 0;
  const double* v = rational ? curve.rcoef + (dim + 1) * index : curve.ecoef + dim * index;
  const double w = rational ? v[dim] : 1.0;
  double c[3] = {};
  for (int k = 0; k < dim && k < 3; ++k)
    c[k] = v[k] / w;
  return OdGePoint3d(c[0], c[1], c[2]);
}

// s1226 at one parameter: position, two derivatives, curvature and radius.
struct CurvatureAt
{
  double derive[9] = {};
  double curvature[3] = {};
  double radius = 0.0;
};

bool evaluateCurvature(SISLCurve* pCurve, double param, CurvatureAt& result)
{
  // The buffers hold three vectors of three values, so a curve of any other dimension must not
  // reach the library call.
  if (pCurve->idim != 3)
    return false;
  int hint = 0, status = 0;
  s1226(pCurve, 2, param, &hint, result.derive, result.curvature, &result.radius, &status);
  return status == 0;
}

double curvatureLength(const CurvatureAt& at)
{
  return OdGeVector3d(at.curvature[0], at.curvature[1], at.curvature[2]).length();
}

// The zero of the curvature near m, within [a, b], by Newton steps on
// (C' x C'') . reference, whose derivative is (C' x C''') . reference: the
// threshold alone leaves the point off by the threshold over the rate of
// turning.
double refineInflection(SISLCurve* pCurve, double a, double b, const OdGeVector3d& reference, double m)
{
  // The reference's length and sign cancel in the quotient. For C = (t, t^3, 0) and a reference
  // along z, turn is 6t and slope is 6, so m = 0.01 goes to 0 in one step. A failed evaluation or
  // a zero slope keeps the last m.
  for (int step = 0; step < 3; ++step)
  {
    double d[12];
    int hint = 0, status = 0;
    s1221(pCurve, 3, m, &hint, d, &status);
    if (status != 0)
      break;
    const OdGeVector3d first(d[3], d[4], d[5]);
    const double turn = first.crossProduct(OdGeVector3d(d[6], d[7], d[8])).dotProduct(reference);
    const double slope = first.crossProduct(OdGeVector3d(d[9], d[10], d[11])).dotProduct(reference);
    if (slope == 0.0)
      break;
    const double next = std::clamp(m - turn / slope, a, b);
    if (next == m)
      break;
    m = next;
  }
  return m;
}

void writeAnswer(const CurvatureAt& at, double p, double& param, OdGeVector3d* pCurvature, double* pRadius,
                 OdGePoint3d* pPoint, OdGeVector3d* pFirstDeriv, OdGeVector3d* pSecondDeriv)
{
  param = p;
  if (pCurvature)
    pCurvature->set(at.curvature[0], at.curvature[1], at.curvature[2]);
  if (pRadius)
    *pRadius = at.radius;
  if (pPoint)
    pPoint->set(at.derive[0], at.derive[1], at.derive[2]);
  if (pFirstDeriv)
    pFirstDeriv->set(at.derive[3], at.derive[4], at.derive[5]);
  if (pSecondDeriv)
    pSecondDeriv->set(at.derive[6], at.derive[7], at.derive[8]);
}
} // namespace

void EndVertices(const SISLCurve* pCurve, OdGePoint3d& first, OdGePoint3d& last)
{
  first = vertexAt(*pCurve, 0);
  last = vertexAt(*pCurve, pCurve->in - 1);
}

bool IsChordForward(const SISLCurve* pCurve, const OdGeVector3d& tangent, const OdGeTol& tol)
{
  OdGePoint3d first, last;
  EndVertices(pCurve, first, last);
  // Strictly greater, so a closed polygon, whose end vertices coincide, is refused.
  return (last - first).dotProduct(tangent) > tol.equalVector();
}

bool IsChordForward(const SISLCurve* pCurve, const OdGeVector2d& tangent, const OdGeTol& tol)
{
  // A planar curve's vertices are read with z = 0, so lifting the tangent leaves the product
  // unchanged.
  return IsChordForward(pCurve, OdGeVector3d(tangent.x, tangent.y, 0.0), tol);
}

bool CutPiece(SISLCurve* pCurve, double a, double b, CWySislCurveAutoPtr& piece)
{
  piece.release();
  return CreateSplineSegment(pCurve, a, b, piece.slot(), false) && piece.get();
}

void RepairNormal(SplineFrenetFrame3d& frame, const OdGeVector3d& binormal)
{
  // Where the curvature vanishes the curve has no normal of its own, so one is built from the
  // binormal passed in: tangent (1,0,0) and binormal (0,0,1) give normal (0,1,0). A zero binormal,
  // or one along the tangent, falls back on an arbitrary perpendicular. A frame whose normal is
  // usable keeps its binormal too.
  const OdGeTol unit(1e-12, 1e-12);
  if (geIsNormalizable(frame.m_normal, unit))
    return;
  OdGeVector3d b;
  OdGeVector3d n;
  if (!geIsNormalizable(binormal, unit, &b) || !geIsNormalizable(b.crossProduct(frame.m_tangent), unit, &n))
  {
    n = frame.m_tangent.perpVector().normal();
    b = frame.m_tangent.crossProduct(n).normal();
  }
  frame.m_normal = n;
  frame.m_binormal = b;
}

bool EvaluateDetails(SISLCurve* pCurve, double param, const LocalOsnapPointsInserter& in, bool withPerp, bool withTan,
                     SnapPointDetails& d)
{
  // A value is computed only if a wanted kind has an array for it; otherwise its member of d is
  // left as it was.
  const auto asked = [&](const void* pPerp, const void* pTan) { return (withPerp && pPerp) || (withTan && pTan); };
  return GetPointByParam(pCurve, param, d.m_point,
                         asked(in.m_pPerpFirstDerivs, in.m_pTanFirstDerivs) ? &d.m_firstDeriv : nullptr,
                         asked(in.m_pPerpSecondDerivs, in.m_pTanSecondDerivs) ? &d.m_secondDeriv : nullptr,
                         asked(in.m_pPerpCurvatures, in.m_pTanCurvatures) ? &d.m_curvature : nullptr,
                         asked(in.m_pPerpRadii, in.m_pTanRadii) ? &d.m_radius : nullptr);
}

LocalCurveSegment3dSplitter::LocalCurveSegment3dSplitter(SISLCurve* pCurve, SplineFrameMap* pFrames,
                                                         SplineSkippedStarts* pSkipped)
  : m_pCurve(pCurve), m_pFrames(pFrames), m_pSkipped(pSkipped)
{
  m_params.resize(1);
}

bool LocalCurveSegment3dSplitter::splitCurveSegment(double t0, const OdGeNormal3d& tangent0, double t1,
                                                    const OdGeNormal3d& tangent1, double tol)
{
  // The first interval is cut at its midpoint whatever its turn; only the halves are tested. The
  // dimension test protects the fixed buffer in Split.
  return m_pCurve && m_pCurve->idim == 3 && Split(0, t0, tangent0, t1, tangent1, tol);
}

bool LocalCurveSegment3dSplitter::Skip(double t0)
{
  if (m_pSkipped)
    m_pSkipped->insert(t0);
  // True, so that one interval that cannot be divided does not end the work on the others.
  return true;
}

bool LocalCurveSegment3dSplitter::Split(int depth, double t0, const OdGeNormal3d& tangent0, double t1,
                                        const OdGeNormal3d& tangent1, double tol)
{
  // The comparison with the ends also catches an empty or reversed interval, and one too short for
  // a double to lie between its ends.
  const double tm = t0 + (t1 - t0) * 0.5;
  // A cusp keeps the halves turning until the midpoint meets an end.
  if (depth >= kMaxDepth || tm <= t0 || tm >= t1)
    return Skip(t0);
  double derive[6];
  int hint = 0, status = 0;
  s1221(m_pCurve, 1, tm, &hint, derive, &status);
  if (status != 0)
    return false;
  OdGeVector3d um;
  if (!geNormalize(OdGeVector3d(derive[3], derive[4], derive[5]), um, OdGeTol(tol, tol)))
    return Skip(t0);
  m_params[0] = tm;
  if (!GetSplineFrenetFrameByParam(m_pCurve, m_params, m_points, m_tangents, m_normals, m_binormals))
    return false;
  // Copied before the recursion, because the deeper calls overwrite the shared member arrays.
  const SplineFrenetFrame3d frame{OdGePoint3d(derive[0], derive[1], derive[2]), um, m_normals[0], m_binormals[0]};
  m_pFrames->emplace(tm, frame);
  const OdGeNormal3d unitMid(um);
  // With end tangents at 0 and 160 degrees and the middle one at 100, the first half is cut again
  // and the second, turning by 60, is left. A failure in either half ends the whole split, but
  // frames already stored stay.
  if (tangent0.angleTo(um) >= Construct::kQuarterTurn && !Split(depth + 1, t0, tangent0, tm, unitMid, tol))
    return false;
  return !(um.angleTo(tangent1) >= Construct::kQuarterTurn && !Split(depth + 1, tm, unitMid, t1, tangent1, tol));
}
} // namespace SplineSnap

bool CalculateSplineSegmentInflectionPoint(SISLCurve* pSegment, bool testStart, double t0, double t1,
                                           const SplineFrenetFrame3d& frame0, const SplineFrenetFrame3d& frame1,
                                           double& param, const OdGeTol& tol, double curvatureThreshold,
                                           OdGeVector3d* pCurvature, double* pRadius, OdGePoint3d* pPoint,
                                           OdGeVector3d* pFirstDeriv, OdGeVector3d* pSecondDeriv)
{
  using namespace SplineSnap;
  if (!pSegment || pSegment->idim != 3 || !IsChordForward(pSegment, frame0.m_tangent, tol))
    return false;
  OdGe::ErrorCondition error = OdGe::kOk;
  // On a straight segment every parameter would qualify as a point of zero curvature, so it is
  // refused before the ends are tested.
  if (IsSislCurveSegmentLinear(pSegment, OdGeTol(tol.equalVector(), tol.equalVector()), &error) ||
      error != OdGe::kOk)
    return false;
  const auto answer = [&](const CurvatureAt& at, double p) {
    writeAnswer(at, p, param, pCurvature, pRadius, pPoint, pFirstDeriv, pSecondDeriv);
    return true;
  };
  CurvatureAt at;
  // The end is tested in any case, so a walk along adjoining segments can leave testStart off and
  // not meet a shared point twice.
  if (testStart)
  {
    if (!evaluateCurvature(pSegment, t0, at))
      return false;
    if (curvatureLength(at) <= curvatureThreshold)
      return answer(at, t0);
  }
  if (!evaluateCurvature(pSegment, t1, at))
    return false;
  if (curvatureLength(at) <= curvatureThreshold)
    return answer(at, t1);
  OdGeVector3d b0 = frame0.m_binormal, b1 = frame1.m_binormal;
  if (b0.dotProduct(b1) >= 0.0)
    return false;
  double a = t0, b = t1;
  SplineFrenetFrame3d frame;
  // Each pass keeps b0 and b1 opposed, so the change of bending stays between a and b. From [0, 8]
  // with the inflection at 3, m = 4 opposes b0 and gives [0, 4], m = 2 opposes b1 and gives [2,
  // 4], and m = 3 meets the threshold. A binormal opposed to neither end leaves nothing to narrow.
  for (int step = 0; step < kMaxDepth; ++step)
  {
    const double m = a + (b - a) * 0.5;
    if (!evaluateCurvature(pSegment, m, at) || !GetSplineFrenetFrameByParam(pSegment, m, frame))
      return false;
    // Tested before the binormal is used, since its direction means nothing where the curvature
    // vanishes.
    if (curvatureLength(at) <= curvatureThreshold)
    {
      const double exact = refineInflection(pSegment, a, b, b0, m);
      // Evaluated again because at still holds the values for m, and the outputs must belong to
      // the refined parameter.
      return evaluateCurvature(pSegment, exact, at) && answer(at, exact);
    }
    if (frame.m_binormal.dotProduct(b0) < 0.0)
    {
      b = m;
      b1 = frame.m_binormal;
    }
    else if (frame.m_binormal.dotProduct(b1) < 0.0)
    {
      a = m;
      b0 = frame.m_binormal;
    }
    else
      return false;
  }
  return false;
}
} // namespace WyCurvesHelper
