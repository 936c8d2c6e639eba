#include "curves/sample/WyCurvesFit.h"

#include <sisl.h>

#include <algorithm>
#include <vector>

#include "core/WySislAutoPtr.h"
#include "curves/geometry/WyCurvesExtents.h"
#include "curves/sisl/WyCurvesSisl.h"
#include "curves/classify/WyCurvesToDb.h"
#include "documents/utils/WyCalculationAbort.h"
#include "ext/GeExtExtents.h"
#include "ge/GeExtents3d.h"
#include "root/OdError.h"

namespace WyCurvesHelper
{
namespace
{
// One fit point and its tangent, as s1357 reads its conditions.
struct LocalPointElement
{
  OdGePoint3d point;
  OdGeVector3d tangent;
};

// s1357's coding of the conditions: an ordinary point, then the derivative
// that belongs to the point before it.
constexpr int kConditionPoint = 1;
constexpr int kConditionDerivativeOfPrior = 4;

bool isRational(const SISLCurve& curve)
{
  return curve.ikind % 2 == 0;
}

// The Hermite interpolant: one point and one tangent per fit point.
bool interpolate(const OdGePoint3dArray& points, const OdGeVector3dArray& tangents, const double* pParams,
                 int order, bool open, bool periodic, CWySislCurveAutoPtr& interpolant)
{
  const int n = static_cast<int>(points.size());
  std::vector<LocalPointElement> conditions(static_cast<size_t>(n));
  std::vector<int> types(2 * static_cast<size_t>(n));
  for (int k = 0; k < n; ++k)
  {
    conditions[static_cast<size_t>(k)] = {points[static_cast<unsigned>(k)], tangents[static_cast<unsigned>(k)]};
    types[2 * static_cast<size_t>(k)] = kConditionPoint;
    types[2 * static_cast<size_t>(k) + 1] = kConditionDerivativeOfPrior;
  }
  static_assert(sizeof(LocalPointElement) == 6 * sizeof(double), "s1357 reads the conditions as doubles");
  const int openFlag = open ? 1 : (periodic ? -1 : 0);
  double endParam = 0.0;
  CWySislParamsAutoPtr parameters;
  int parameterCount = 0, status = 0;
  s1357(reinterpret_cast<double*>(conditions.data()), 2 * n, 3, types.data(), const_cast<double*>(pParams), 0, 0,
        openFlag, order, 0.0, &endParam, &interpolant.slot(), &parameters.slot(), &parameterCount, &status);
  return status == 0 && interpolant.get();
}

// The interpolant has n − 1 spans of order − 2 control points of their own,
// and the grouping fits both the spans and the order.
bool hasPieceStructure(const SISLCurve& c, int n, int order, int groupSize)
{
  const int q = c.in, ik = c.ik, m = ik - 2;
  if (m <= 0 || groupSize <= 0)
    return false;
  return (q - 2) % m == 0 && (q - 2) / m == n - 1 && (n - 1) % groupSize == 0 && q >= groupSize &&
         ik == order && groupSize % ik == 0 && c.idim == 3 && (c.ikind == 1 || c.ikind == 2);
}

// The control-point records of one Bezier piece, in the interpolant's layout.
class PieceRecords
{
public:
  explicit PieceRecords(const SISLCurve& c) : m_curve(c), m_width(isRational(c) ? 4 : 3) {}

  void AddControlPoint(int index)
  {
    const double* pSource = (isRational(m_curve) ? m_curve.rcoef : m_curve.ecoef) + m_width * index;
    m_values.insert(m_values.end(), pSource, pSource + m_width);
  }
  // A fit point as a joint; in a rational record with weight 1, so that the
  // joint stays the fit point itself.
  void AddFitPoint(const OdGePoint3d& point)
  {
    m_values.insert(m_values.end(), {point.x, point.y, point.z});
    if (m_width == 4)
      m_values.push_back(1.0);
  }
  double* Data() { return m_values.data(); }

private:
  const SISLCurve& m_curve;
  int m_width;
  std::vector<double> m_values;
};

void appendKnots(std::vector<double>& knots, double value, int count)
{
  knots.insert(knots.end(), static_cast<size_t>(count), value);
}

// Span k of the interpolant as a Bezier piece whose ends are fit points
// (the first piece keeps the curve's start, the last its end).
SISLCurve* newPiece(const SISLCurve& c, const OdGePoint3dArray& points, const double* pParams, int k, int spans)
{
  const int ik = c.ik, m = ik - 2;
  PieceRecords records(c);
  std::vector<double> knots;
  if (k == 0)
  {
    for (int i = 0; i <= ik - 2; ++i)
      records.AddControlPoint(i);
    knots.assign(c.et, c.et + ik);
  }
  else
  {
    records.AddFitPoint(points[static_cast<unsigned>(k)]);
    appendKnots(knots, pParams[k], ik);
  }
  const int own = k == spans - 1 ? ik - 1 : (k == 0 ? 0 : m);
  for (int i = 1; i <= own; ++i)
    records.AddControlPoint(k * m + i);
  if (k == spans - 1)
    knots.insert(knots.end(), c.et + c.in, c.et + c.in + ik);
  else
  {
    records.AddFitPoint(points[static_cast<unsigned>(k + 1)]);
    appendKnots(knots, pParams[k + 1], ik);
  }
  return newCurve(ik, ik, knots.data(), records.Data(), c.ikind, c.idim, 1);
}

// The pieces joined end to start into one curve.
bool joinPieces(CWySislCurveAutoPtrArray& pieces, CWySislCurveAutoPtr& joined)
{
  joined.set(pieces[0]);
  for (int k = 1; k < pieces.size(); ++k)
  {
    CWySislCurveAutoPtr next;
    int status = 0;
    s1715(joined.get(), pieces[k].get(), 1, 0, &next.slot(), &status);
    if (status != 0 || !next.get())
      return false;
    joined.set(next);
  }
  return joined.get() != nullptr;
}

bool isAborted(bool pollAbort)
{
  return pollAbort && Wy::IsCalculationAbortEvent();
}

// Position and first derivative of a 3D curve.
bool evaluate(SISLCurve* pCurve, double param, OdGePoint3d& point, OdGeVector3d& derivative)
{
  double values[6];
  int hint = 0, status = 0;
  s1221(pCurve, 1, param, &hint, values, &status);
  if (status != 0)
    return false;
  point.set(values[0], values[1], values[2]);
  derivative.set(values[3], values[4], values[5]);
  return true;
}

// The point of a Bezier record; a rational record holds the point times
// its weight.
OdGePoint3d recordPoint(const double* pRecord, bool rational)
{
  const double w = rational ? pRecord[3] : 1.0;
  return OdGePoint3d(pRecord[0] / w, pRecord[1] / w, pRecord[2] / w);
}

// The outputs of CalculateSplineFitPoints, written by index.
struct FitOutputs
{
  void Resize(unsigned size)
  {
    points.resize(size);
    if (pTangents)
      pTangents->resize(size);
    if (pParams)
      pParams->resize(size);
  }
  // Tangent and parameter of entry i; the point is the caller's.
  void SetSide(unsigned i, const OdGeVector3d& tangent, double param)
  {
    if (pTangents)
      (*pTangents)[i] = tangent;
    if (pParams)
      (*pParams)[i] = param;
  }

  OdGePoint3dArray& points;
  OdGeVector3dArray* pTangents;
  OdGeDoubleArray* pParams;
};
} // namespace

bool CreateDbSplineByFitPoints(const OdGePoint3dArray& points, OdDbSplinePtr& pSpline, const OdGeTol& tol)
{
  OdGeVector3d startTangent = OdGeVector3d::kIdentity, endTangent = OdGeVector3d::kIdentity;
  const unsigned n = points.size();
  if (n >= 2)
  {
    startTangent = points[1] - points[0];
    endTangent = points[n - 1] - points[n - 2];
  }
  pSpline = OdDbSpline::createObject();
  if (pSpline.isNull())
    return false;
  try
  {
    pSpline->setFitData(points, 3, tol.equalPoint(), startTangent, endTangent);
  }
  catch (const OdError&)
  {
    // Too few distinct points for the SDK's interpolation: the spline
    // stays without data, as made.
  }
  return true;
}

bool CreateSplineByFitPoints(const OdGePoint3dArray& points, const OdGeVector3dArray& tangents,
                             OdGeDoubleArray* params, int order, bool open, bool periodic, SplineInterpolationType,
                             int groupSize, const OdGeTol&, SISLCurve*& pCurve)
{
  const int n = static_cast<int>(points.size());
  // s1357 reads one parameter per point, and one more for a closed curve.
  if (!params || n < 2 || order < 3 || groupSize <= 0 || tangents.size() < points.size() ||
      static_cast<int>(params->size()) < (open ? n : n + 1))
    return false;
  CWySislCurveAutoPtr interpolant;
  if (!interpolate(points, tangents, params->getPtr(), order, open, periodic, interpolant) ||
      !hasPieceStructure(*interpolant.get(), n, order, groupSize))
    return false;
  const int spans = n - 1;
  CWySislCurveAutoPtrArray pieces;
  pieces.reserve(spans);
  for (int k = 0; k < spans; ++k)
    if (!pieces.append(newPiece(*interpolant.get(), points, params->getPtr(), k, spans)).get())
      return false;
  CWySislCurveAutoPtr joined;
  if (!joinPieces(pieces, joined))
    return false;
  pCurve = joined.detach();
  return true;
}

bool CreateDbSplineByFitPoints(const OdGePoint3dArray& points, const OdGeVector3dArray& tangents,
                               OdGeDoubleArray* params, int order, bool open, bool periodic,
                               SplineInterpolationType type, int groupSize, const OdGeTol& tol,
                               OdDbSplinePtr& pSpline)
{
  CWySislCurveAutoPtr curve;
  if (!CreateSplineByFitPoints(points, tangents, params, order, open, periodic, type, groupSize, tol, curve.slot()))
    return false;
  OdGeExtents3d extents(OdGePoint3d(1e20, 1e20, 1e20), OdGePoint3d(-1e20, -1e20, -1e20));
  if (!GetSislObjectExtents(curve.get(), extents))
    return false;
  const OdGeTol scaled = geNormalizeGeometricTolerance(OdGeContext::gTol, extents);
  // Without a spline to write into, a new one takes the data.
  if (pSpline.isNull())
    pSpline = OdDbSpline::createObject();
  return ConvertToDbObject(curve.get(), pSpline, false, std::max(tol.equalPoint(), scaled.equalPoint()));
}

bool CalculateSplineFitPoints(SISLCurve* pCurve, int pointsPerSegment, OdGePoint3dArray& points, bool pollAbort,
                              OdGeVector3dArray* pTangents, OdGeDoubleArray* pParams)
{
  const int n = pointsPerSegment;
  if (!pCurve || pCurve->idim != 3 || n < 1)
    return false;
  CWySislCurveAutoPtr bezier;
  int status = 0;
  s1730(pCurve, &bezier.slot(), &status);
  if (status != 0 || !bezier.get())
    return false;
  const SISLCurve& b = *bezier.get();
  const int segments = b.in / b.ik;
  const bool rational = isRational(b);
  FitOutputs out{points, pTangents, pParams};
  out.Resize(static_cast<unsigned>(segments * n + 1));
  std::vector<double> records(static_cast<size_t>(pCurve->ik) * (rational ? 4 : 3));
  const int width = rational ? 4 : 3;
  double start = 0.0, end = 0.0;
  for (int s = 0; s < segments; ++s)
  {
    if (isAborted(pollAbort))
      return false;
    s1732(bezier.get(), s, &start, &end, records.data(), &status);
    if (status != 0)
      return false;
    const unsigned first = static_cast<unsigned>(s * n);
    points[first] = recordPoint(records.data(), rational);
    OdGePoint3d point;
    OdGeVector3d tangent;
    if (pTangents && !evaluate(pCurve, start, point, tangent))
      return false;
    out.SetSide(first, tangent, start);
    const double step = (end - start) / n;
    for (int j = 1; j < n; ++j)
    {
      if (isAborted(pollAbort))
        return false;
      const double t = j * step + start;
      if (!evaluate(pCurve, t, point, tangent))
        return false;
      points[first + static_cast<unsigned>(j)] = point;
      out.SetSide(first + static_cast<unsigned>(j), tangent, t);
    }
  }
  const unsigned last = static_cast<unsigned>(segments * n);
  points[last] = recordPoint(records.data() + width * (b.ik - 1), rational);
  OdGePoint3d point;
  OdGeVector3d tangent;
  if (pTangents && !evaluate(bezier.get(), end, point, tangent))
    return false;
  out.SetSide(last, tangent, end);
  return true;
}

bool CalculateSplineFitPoints(const OdDbSplinePtr& pSpline, int pointsPerSegment, OdGePoint3dArray& points,
                              bool pollAbort, OdGeVector3dArray* pTangents, OdGeDoubleArray* pParams)
{
  CWySislCurveAutoPtr curve;
  if (pSpline.isNull() || !CreateSislObjectFromDbObject(pSpline.get(), curve.slot(), false) || !curve.get())
    return false;
  return CalculateSplineFitPoints(curve.get(), pointsPerSegment, points, pollAbort, pTangents, pParams);
}
} // namespace WyCurvesHelper
