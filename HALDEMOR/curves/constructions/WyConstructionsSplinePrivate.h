// What the spline snap search shares between its stages: the inserter of
// the optional outputs, the interval's parameter-to-frame map and its
// halving at quarter turns, and the small tests on the control polygon.
#pragma once
#include "HaldemorExport.h"
#include "core/WySislAutoPtr.h"
#include "curves/constructions/WyConstructionsSpline.h"
#include "ge/GeNormal3d.h"

#include <map>
#include <set>

namespace WyCurvesHelper
{
namespace SplineSnap
{
// The search's depth bound, in the recursive search and in the halving.
constexpr int kMaxDepth = 36;
// The half-width, in point tolerances, of the curve left out around an end
// that is already a perpendicular point.
constexpr double kGapFactor = 2.0001;

// The twelve optional outputs of the segment search; perpendicular and
// tangent members alternate. Null members receive nothing.
struct LocalOsnapPointsInserter
{
  OdGeDoubleArray* m_pPerpParams = nullptr;
  OdGeDoubleArray* m_pTanParams = nullptr;
  OdGePoint3dArray* m_pPerpPoints = nullptr;
  OdGePoint3dArray* m_pTanPoints = nullptr;
  OdGeVector3dArray* m_pPerpFirstDerivs = nullptr;
  OdGeVector3dArray* m_pTanFirstDerivs = nullptr;
  OdGeVector3dArray* m_pPerpSecondDerivs = nullptr;
  OdGeVector3dArray* m_pTanSecondDerivs = nullptr;
  OdGeVector3dArray* m_pPerpCurvatures = nullptr;
  OdGeVector3dArray* m_pTanCurvatures = nullptr;
  OdGeDoubleArray* m_pPerpRadii = nullptr;
  OdGeDoubleArray* m_pTanRadii = nullptr;

  void InsertPerpOsnapPoint(double param, const OdGePoint3d& point, const OdGeVector3d& firstDeriv,
                            const OdGeVector3d& secondDeriv, const OdGeVector3d& curvature, double radius) const
  {
    Insert(m_pPerpParams, m_pPerpPoints, m_pPerpFirstDerivs, m_pPerpSecondDerivs, m_pPerpCurvatures, m_pPerpRadii,
           param, point, firstDeriv, secondDeriv, curvature, radius);
  }
  void InsertTanOsnapPoint(double param, const OdGePoint3d& point, const OdGeVector3d& firstDeriv,
                           const OdGeVector3d& secondDeriv, const OdGeVector3d& curvature, double radius) const
  {
    Insert(m_pTanParams, m_pTanPoints, m_pTanFirstDerivs, m_pTanSecondDerivs, m_pTanCurvatures, m_pTanRadii, param,
           point, firstDeriv, secondDeriv, curvature, radius);
  }

  bool IsPerpWanted() const
  {
    return m_pPerpParams || m_pPerpPoints || IsPerpDerivsWanted();
  }
  bool IsPerpDerivsWanted() const
  {
    return m_pPerpFirstDerivs || m_pPerpSecondDerivs || m_pPerpCurvatures || m_pPerpRadii;
  }
  bool IsTanWanted() const { return m_pTanParams || m_pTanPoints || IsTanDerivsWanted(); }
  bool IsTanDerivsWanted() const
  {
    return m_pTanFirstDerivs || m_pTanSecondDerivs || m_pTanCurvatures || m_pTanRadii;
  }

private:
  template <class Array, class T>
  static void Append(Array* pArray, const T& value)
  {
    if (pArray)
      pArray->append(value);
  }
  static void Insert(OdGeDoubleArray* pParams, OdGePoint3dArray* pPoints, OdGeVector3dArray* pFirst,
                     OdGeVector3dArray* pSecond, OdGeVector3dArray* pCurvatures, OdGeDoubleArray* pRadii,
                     double param, const OdGePoint3d& point, const OdGeVector3d& firstDeriv,
                     const OdGeVector3d& secondDeriv, const OdGeVector3d& curvature, double radius)
  {
    Append(pParams, param);
    Append(pPoints, point);
    Append(pFirst, firstDeriv);
    Append(pSecond, secondDeriv);
    Append(pCurvatures, curvature);
    Append(pRadii, radius);
  }
};

// The point and the optional values of one snap point, evaluated for the
// members the inserter holds.
struct SnapPointDetails
{
  OdGePoint3d m_point;
  OdGeVector3d m_firstDeriv;
  OdGeVector3d m_secondDeriv;
  OdGeVector3d m_curvature;
  double m_radius = 0.0;
};
// withPerp and withTan choose whose members ask for the optional values.
bool EvaluateDetails(SISLCurve* pCurve, double param, const LocalOsnapPointsInserter& inserter, bool withPerp,
                     bool withTan, SnapPointDetails& details);

// The first and last control points as positions (rational vertices divided
// by their weights); a planar curve's lie in z = 0.
void EndVertices(const SISLCurve* pCurve, OdGePoint3d& first, OdGePoint3d& last);
// Whether the control polygon's chord runs forward along the tangent by more
// than the vector tolerance.
bool IsChordForward(const SISLCurve* pCurve, const OdGeVector3d& tangent, const OdGeTol& tol);
bool IsChordForward(const SISLCurve* pCurve, const OdGeVector2d& tangent, const OdGeTol& tol);
// The piece between a and b into the holder (its previous curve freed): s1712
// on an open curve, s1713 on a closed or periodic one.
bool CutPiece(SISLCurve* pCurve, double a, double b, CWySislCurveAutoPtr& piece);
// The parameter ranges of the piece that each hold one point where the
// pick's offset is perpendicular to the tangent, isolated by halving the
// Bernstein form of that product until its coefficients change sign once;
// false when the piece cannot be converted.
HALDEMOR_EXPORT bool IsolatePerpendicularPoints(SISLCurve* pPiece, const OdGePoint3d& pick, OdArray<SplineParamRange>& ranges);
// A frame whose normal vanishes (a straight stretch, an inflection) takes
// the binormal given, when it is a direction, and the normal B x T; else any
// unit normal across the tangent.
void RepairNormal(SplineFrenetFrame3d& frame, const OdGeVector3d& binormal);

// The frames of one sample interval by parameter, and the starts of the
// stretches that could not be halved below a quarter turn.
typedef std::map<double, SplineFrenetFrame3d> SplineFrameMap;
typedef std::set<double> SplineSkippedStarts;

// Halves an interval of a 3D curve at parameter midpoints until the unit
// tangents of neighbouring cuts differ by less than a quarter turn, entering
// each cut's frame into the map. A stretch that cannot be halved (a vanishing
// derivative at its midpoint, a midpoint that is an end in floating point,
// the depth bound) is entered into the skipped starts and left alone.
class HALDEMOR_EXPORT LocalCurveSegment3dSplitter
{
public:
  LocalCurveSegment3dSplitter(SISLCurve* pCurve, SplineFrameMap* pFrames, SplineSkippedStarts* pSkipped);

  // False for a curve that is not 3D or a failed evaluation.
  bool splitCurveSegment(double t0, const OdGeNormal3d& tangent0, double t1, const OdGeNormal3d& tangent1,
                         double tol);

private:
  bool Split(int depth, double t0, const OdGeNormal3d& tangent0, double t1, const OdGeNormal3d& tangent1,
             double tol);
  bool Skip(double t0);

  SISLCurve* m_pCurve;
  SplineFrameMap* m_pFrames;
  SplineSkippedStarts* m_pSkipped;
  OdArray<double> m_params;
  OdArray<OdGePoint3d> m_points;
  OdArray<OdGeNormal3d> m_tangents;
  OdArray<OdGeNormal3d> m_normals;
  OdArray<OdGeNormal3d> m_binormals;
};
} // namespace SplineSnap
} // namespace WyCurvesHelper
