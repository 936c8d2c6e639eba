/*
 * Finds the perpendicular and tangent snap points of a 3D spline as seen from a pick point and
 * appends them to the caller's arrays. Both entry points end in one search object, which samples
 * the curve and walks the intervals between neighbouring samples. An interval is cut out as its
 * own curve, divided where the tangent turns too far and at an inflection, and the resulting
 * segments are searched one by one. A frame travels from sample to sample, so the intervals must
 * be taken in order. The curve pieces live in holders that the next interval overwrites, and
 * points already appended by this call are not appended again.
 */
#include "curves/constructions/WyConstructionsSplinePrivate.h"

#include <sisl.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "curves/constructions/WyConstructionsPrivate.h"
#include "curves/geometry/WyCurvesExtents.h"
#include "curves/sample/WyCurvesFit.h"
#include "curves/sisl/WyCurvesSisl.h"
#include "curves/sisl/WyCurvesSislEval.h"
#include "db/entities/DbSpline.h"
#include "documents/utils/WyCalculationAbort.h"
#include "ext/GeExtExtents.h"
#include "ext/GeExtVector.h"
#include "ge/GeExtents3d.h"
#include "root/OdError.h"

namespace WyCurvesHelper
{
namespace
{
using namespace SplineSnap;

// The arrays belong to the caller. A null member means that kind is not searched at all.
struct SnapOutputs
{
  OdGePoint3dArray* pPerp = nullptr;
  OdGePoint3dArray* pTan = nullptr;
};

// The abort event is polled only for abortable calls, because the test short-circuits.
bool isAborted(bool abortable)
{
  return abortable && Wy::IsCalculationAbortEvent();
}

// Kind 2 takes one array for the kind the mask names first; kind 1 walks
// the host's entries, the first usable one of each kind winning.
bool chooseOutputs(const OutputPtrVariant& variant, int modeMask, bool abortable, SnapOutputs& outputs)
{
  if (variant.m_kind == OutputPtrVariant::kArray)
  {
    OdGePoint3dArray* pArray = static_cast<OdGePoint3dArray*>(variant.m_pOutput);
    // With both bits set the perpendicular kind wins and tangents are not searched, since there is
    // only one array to fill.
    if (modeMask & kSplineSnapPerpendicular)
      outputs.pPerp = pArray;
    else if (modeMask & kSplineSnapTangent)
      outputs.pTan = pArray;
    else
      return false;
    return true;
  }
  if (variant.m_kind != OutputPtrVariant::kCollection || !variant.m_pOutput)
    return false;
  // The mask plays no part here: the kinds of the entries alone decide what is searched.
  for (const SplineSnapOutput& entry : static_cast<const SplineSnapOutputs*>(variant.m_pOutput)->m_entries)
  {
    if (isAborted(abortable))
      return false;
    if (!entry.m_pPoints)
      continue;
    if (entry.m_kind == kSplineSnapPerpendicular && !outputs.pPerp)
      outputs.pPerp = entry.m_pPoints;
    else if (entry.m_kind == kSplineSnapTangent && !outputs.pTan)
      outputs.pTan = entry.m_pPoints;
  }
  // True even if no entry was usable. Both members are then null, nothing can be appended, and the
  // search reports false at its end.
  return true;
}

bool isFinite(const OdGePoint3d& p)
{
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// Points closer than this many point tolerances are one snap point: two
// segments share their ends, and each halving converges on a point there
// from its own side.
constexpr double kSamePointFactor = 1e3;

// Appends the points a segment found that this call has not appended yet.
void appendNew(const OdGePoint3dArray& found, unsigned from, const OdGeTol& tol, OdGePoint3dArray& output)
{
  // Only the point tolerance is widened: with a point tolerance of 1e-10, points within 1e-7 of
  // each other count as one.
  const OdGeTol same(tol.equalVector(), kSamePointFactor * tol.equalPoint());
  for (const OdGePoint3d& point : found)
  {
    bool known = false;
    // The size is read again on each pass, so a point appended a moment ago also hides its own
    // duplicates later in the found list. Starting at from leaves points of earlier calls out of
    // the comparison.
    for (unsigned k = from; k < output.size() && !known; ++k)
      known = output[k].isEqualTo(point, same);
    if (!known)
      output.append(point);
  }
}

// The work of one call: the whole curve, its samples, the working tolerance
// and the pieces reused for every interval.
class CWySplineSnapSearch
{
public:
  CWySplineSnapSearch(SISLCurve* pCurve, const OdGePoint3d& pick, const SnapOutputs& outputs, bool abortable)
    : m_pCurve(pCurve), m_pick(pick), m_outputs(outputs), m_abortable(abortable),
      m_perpBefore(outputs.pPerp ? outputs.pPerp->size() : 0u), m_tanBefore(outputs.pTan ? outputs.pTan->size() : 0u)
  {
  }

  bool Run(int minSamples);

private:
  bool Tolerance();
  SISLCurve* SpanOf(double t0, double t1);
  bool FirstTangent(unsigned& i0) const;
  bool ProcessInterval(unsigned i, const OdGeNormal3d& previousTangent, const OdGeNormal3d& tangent,
                       SplineFrenetFrame3d& frame);
  bool FindInflections(SplineFrameMap& frames, const SplineSkippedStarts& skipped);
  bool SearchSegments(const SplineFrameMap& frames, const SplineSkippedStarts& skipped);
  void SearchSegment(double a, double b, const SplineFrenetFrame3d& fa, const SplineFrenetFrame3d& fb);
  // Takes the directions from the segment's piece but keeps the incoming point, and falls back on
  // the incoming binormal where the piece has no normal. The frame is left as it was when the
  // evaluation fails.
  bool OwnFrame(double t, SplineFrenetFrame3d& frame) const
  {
    SplineFrenetFrame3d own;
    if (!GetSplineFrenetFrameByParam(m_snap.get(), t, own))
      return false;
    own.m_point = frame.m_point;
    RepairNormal(own, frame.m_binormal);
    frame = own;
    return true;
  }
  // Leaves the tangent untouched on failure. The point tolerance is given for both members, so the
  // limit for a vanishing derivative is the same whichever one the normalisation reads.
  bool Normalized(unsigned i, OdGeNormal3d& tangent) const
  {
    const OdGeTol unit(OdGeContext::gTol.equalPoint(), OdGeContext::gTol.equalPoint());
    OdGeVector3d v;
    if (!geNormalize(m_derivs[i], v, unit))
      return false;
    tangent = v;
    return true;
  }
  // Compares with the sizes at construction, so points the caller already had in the arrays do not
  // count as a result.
  bool Grew() const
  {
    return (m_outputs.pPerp && m_outputs.pPerp->size() > m_perpBefore) ||
           (m_outputs.pTan && m_outputs.pTan->size() > m_tanBefore);
  }

  SISLCurve* m_pCurve;
  OdGePoint3d m_pick;
  SnapOutputs m_outputs;
  bool m_abortable;
  unsigned m_perpBefore;
  unsigned m_tanBefore;
  OdGeTol m_tol;
  // Points, derivatives and parameters are parallel: index i is the same sample in all three.
  OdGePoint3dArray m_points;
  OdGeVector3dArray m_derivs;
  OdGeDoubleArray m_params;
  // The Bezier form of the whole curve is kept for the entire call, while the span holder keeps
  // just the span used last.
  CWySislCurveAutoPtr m_bezier;
  CWySislCurveAutoPtr m_span;
  // The interval is cut from a span, and the inflection and snap pieces are cut from the interval.
  // They need separate holders because cutting into a holder frees its previous curve, which must
  // not be the source of the cut.
  CWySislCurveAutoPtr m_interval;
  CWySislCurveAutoPtr m_inflection;
  CWySislCurveAutoPtr m_snap;
  OdGePoint3dArray m_found;
};

bool CWySplineSnapSearch::Tolerance()
{
  OdGeExtents3d box;
  if (!GetSislObjectExtents(m_pCurve, box))
    return false;
  // The pick joins the box so that the tolerance takes account of its position too. Without valid
  // curve extents the box shrinks to the pick alone.
  if (!box.isValidExtents())
    box = OdGeExtents3d(m_pick, m_pick);
  else
    box.addPoint(m_pick);
  m_tol = geNormalizeGeometricTolerance(OdGeContext::gTol, box);
  return true;
}

// The Bezier span that holds [t0, t1] as a curve of its own, else the whole
// curve: a piece cut from the whole curve costs knot insertions over all of
// it, and every sample interval lies in one span.
SISLCurve* CWySplineSnapSearch::SpanOf(double t0, double t1)
{
  int status = 0;
  if (!m_bezier.get())
    s1730(m_pCurve, &m_bezier.slot(), &status);
  SISLCurve* pBezier = m_bezier.get();
  if (status != 0 || !pBezier)
    return m_pCurve;
  const int order = pBezier->ik;
  // Neighbouring intervals often share a span, so the last one is tried first. Its knots are order
  // copies of the start and then of the end, which puts the end at index order.
  if (m_span.get() && m_span.get()->et[0] <= t0 && t1 <= m_span.get()->et[order])
    return m_span.get();
  const double* const knots = pBezier->et;
  // Span s runs over knots[s * order] .. knots[(s + 1) * order].
  const int spans = pBezier->in / order;
  // Finds the last span starting at or before t0. With starts 0, 1, 2, 3 and t0 = 1.5, mid 2
  // lowers hi to 1, then mid 1 raises lo to 1. The midpoint rounds up because lo = mid would
  // otherwise never advance once hi is lo + 1.
  int lo = 0, hi = spans - 1;
  while (lo < hi)
  {
    const int mid = (lo + hi + 1) / 2;
    if (knots[mid * order] <= t0)
      lo = mid;
    else
      hi = mid - 1;
  }
  const double a = knots[lo * order], b = knots[(lo + 1) * order];
  // An interval that reaches outside the span found, or a span of no width, falls back on the
  // whole curve.
  if (t0 < a || b < t1 || !(a < b))
    return m_pCurve;
  const bool rational = pBezier->ikind == 2 || pBezier->ikind == 4;
  // Rational vertices carry their weight as an extra coordinate. For a rational cubic in 3D, span
  // 2 therefore starts at 2 * 4 * 4 = 32 in the coefficient array.
  const int width = pBezier->idim + (rational ? 1 : 0);
  std::vector<double> spanKnots(std::size_t(2 * order), a);
  std::fill(spanKnots.begin() + order, spanKnots.end(), b);
  const double* const coefs = (rational ? pBezier->rcoef : pBezier->ecoef) + lo * order * width;
  // The last argument makes SISL copy both arrays, so the local knots may go out of scope.
  // Replacing the holder's curve ends the life of the previous span, so a returned pointer must be
  // used before the next call.
  m_span = newCurve(order, order, spanKnots.data(), const_cast<double*>(coefs), pBezier->ikind,
                           pBezier->idim, 1);
  return m_span.get() ? m_span.get() : m_pCurve;
}

bool CWySplineSnapSearch::FirstTangent(unsigned& i0) const
{
  OdGeNormal3d tangent;
  for (i0 = 0; i0 < m_derivs.size(); ++i0)
    if (Normalized(i0, tangent))
      return true;
  return false;
}

// Points appended before an abort or a failed evaluation stay in the arrays although the result is
// then false.
bool CWySplineSnapSearch::Run(int minSamples)
{
  if (!CalculateSplineFitPoints(m_pCurve, m_pCurve->ik, m_points, m_abortable, &m_derivs, &m_params) ||
      int(m_points.size()) < minSamples)
    return false;
  unsigned i0 = 0;
  if (!FirstTangent(i0) || !Tolerance())
    return false;
  const unsigned room = m_points.size() / 2;
  for (OdGePoint3dArray* pOutput : {m_outputs.pPerp, m_outputs.pTan})
    if (pOutput && pOutput->physicalLength() < room)
      pOutput->setPhysicalLength(room);
  SplineFrenetFrame3d frame;
  if (!GetSplineFrenetFrameByParam(m_pCurve, m_params[i0], frame))
    return false;
  // A curve that starts straight has no principal normal there.
  RepairNormal(frame, OdGeVector3d::kIdentity);
  OdGeNormal3d tangent;
  // Cannot fail: this sample was chosen because its derivative normalises.
  Normalized(i0, tangent);
  for (unsigned i = i0 + 1; i < m_points.size(); ++i)
  {
    if (isAborted(m_abortable))
      return false;
    // Copied first because the next call overwrites the tangent.
    const OdGeNormal3d previousTangent = tangent;
    if (!Normalized(i, tangent))
    {
      // Skip to the next sample with a tangent and start again from there.
      unsigned j = i + 1;
      for (; j < m_points.size(); ++j)
      {
        if (isAborted(m_abortable))
          return false;
        if (Normalized(j, tangent))
          break;
      }
      if (j == m_points.size())
        break;
      if (!GetSplineFrenetFrameByParam(m_pCurve, m_params[j], frame))
        return false;
      frame.m_point = m_points[j];
      RepairNormal(frame, OdGeVector3d::kIdentity);
      // The loop's increment moves on to the interval after j. If sample 5 has no tangent and
      // sample 6 has one, the intervals 4-5 and 5-6 are passed over and the search resumes with
      // 6-7.
      i = j;
      continue;
    }
    if (!ProcessInterval(i, previousTangent, tangent, frame))
      return false;
  }
  return Grew();
}

// True means the walk may go on, even when this interval was passed over; false ends the whole
// search.
bool CWySplineSnapSearch::ProcessInterval(unsigned i, const OdGeNormal3d& previousTangent,
                                          const OdGeNormal3d& tangent, SplineFrenetFrame3d& frame)
{
  const SplineFrenetFrame3d start = frame;
  // Moved on before the early returns, so that the next interval measures its length from this
  // sample.
  frame.m_point = m_points[i];
  if (m_points[i].distanceTo(start.m_point) <= m_tol.equalPoint())
    return true;
  const double t0 = m_params[i - 1], t1 = m_params[i];
  if (!CutPiece(SpanOf(t0, t1), t0, t1, m_interval))
    return true;
  SplineFrenetFrame3d end;
  // Evaluated on the cut piece rather than the whole curve, so at a kink the end gets the
  // directions of the stretch before it.
  if (!GetSplineFrenetFrameByParam(m_interval.get(), t1, end))
    return false;
  frame.m_tangent = end.m_tangent;
  frame.m_normal = end.m_normal;
  frame.m_binormal = end.m_binormal;
  // Passing on the starting binormal keeps the frame's orientation across a straight stretch,
  // where the curve defines none.
  RepairNormal(frame, start.m_binormal);
  SplineFrameMap frames{{t0, start}, {t1, frame}};
  SplineSkippedStarts skipped;
  if (previousTangent.angleTo(tangent) >= Construct::kQuarterTurn)
  {
    LocalCurveSegment3dSplitter splitter(m_interval.get(), &frames, &skipped);
    if (!splitter.splitCurveSegment(t0, previousTangent, t1, tangent, OdGeContext::gTol.equalPoint()))
      return false;
  }
  // Inflections come first because they add cuts to the map, and the segment search walks the
  // finished map.
  return FindInflections(frames, skipped) && SearchSegments(frames, skipped);
}

bool CWySplineSnapSearch::FindInflections(SplineFrameMap& frames, const SplineSkippedStarts& skipped)
{
  for (auto it = frames.begin(); std::next(it) != frames.end(); ++it)
  {
    if (isAborted(m_abortable))
      return false;
    const auto next = std::next(it);
    // Exact lookup of a double works here because the skipped starts are themselves parameters of
    // the map's cuts.
    if (skipped.count(it->first) || !CutPiece(m_interval.get(), it->first, next->first, m_inflection))
      continue;
    double s = 0.0;
    OdGePoint3d point;
    if (!CalculateSplineSegmentInflectionPoint(m_inflection.get(), false, it->first, next->first, it->second,
                                               next->second, s, m_tol, m_tol.equalVector(), nullptr, nullptr,
                                               &point))
      continue;
    SplineFrenetFrame3d frame;
    if (!GetSplineFrenetFrameByParam(m_inflection.get(), s, frame))
      return false;
    frame.m_point = point;
    const double b = next->first;
    frames.emplace(s, frame);
    // Steps to the cut just before b, so the increment lands on b and the new piece is not
    // examined again. With a cut at 0.4 inside [0, 1], the loop continues from 1.
    it = std::prev(frames.find(b));
  }
  return true;
}

bool CWySplineSnapSearch::SearchSegments(const SplineFrameMap& frames, const SplineSkippedStarts& skipped)
{
  for (auto it = frames.begin(); std::next(it) != frames.end(); ++it)
  {
    if (isAborted(m_abortable))
      return false;
    const auto next = std::next(it);
    if (skipped.count(it->first) || !CutPiece(m_interval.get(), it->first, next->first, m_snap))
      continue;
    // At a kink the frames of the map carry the tangent of the stretch
    // before it: the segment's own ends are evaluated on its piece.
    SplineFrenetFrame3d fa = it->second, fb = next->second;
    if (!OwnFrame(it->first, fa) || !OwnFrame(next->first, fb))
      return false;
    SearchSegment(it->first, next->first, fa, fb);
  }
  return true;
}

// Runs one search per wanted kind and passes null for the other kind's outputs. The segment refers
// to the snap piece, which must stay in its holder until both searches are done.
void CWySplineSnapSearch::SearchSegment(double a, double b, const SplineFrenetFrame3d& fa,
                                        const SplineFrenetFrame3d& fb)
{
  const PickPointSislCurveSegment3dRef segment{m_snap.get(), m_pick};
  const auto search = [&](OdGePoint3dArray* pOutput, unsigned before, bool tangent) {
    if (!pOutput)
      return;
    m_found.clear();
    OdGeDoubleArray params;
    // Every start is tested: a pick at a shared end would otherwise see the
    // next segment touched there; the second report of the end is dropped.
    CalculateSplineSegmentOsnapPoints(segment, true, a, b, fa, fb, m_tol, tangent ? nullptr : &params,
                                      tangent ? &params : nullptr, tangent ? nullptr : &m_found,
                                      tangent ? &m_found : nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                      nullptr, nullptr, nullptr);
    // Compares with everything appended since the call began, not just the last segment's points,
    // so the common start and end of a closed curve is also reported once.
    appendNew(m_found, before, m_tol, *pOutput);
  };
  search(m_outputs.pPerp, m_perpBefore, false);
  search(m_outputs.pTan, m_tanBefore, true);
}
} // namespace

bool CalculateSplineOsnapPoints(SISLCurve* pCurve, int minSamples, const OdGePoint3d& pick, int modeMask,
                                const OutputPtrVariant& outputs, bool abortable)
{
  SnapOutputs chosen;
  // These checks come before any sampling, so a rejected call leaves the arrays unchanged. A pick
  // with a NaN or infinite coordinate would spoil the box and every distance.
  if (!chooseOutputs(outputs, modeMask, abortable, chosen) || !pCurve || pCurve->idim != 3 || !isFinite(pick))
    return false;
  return CWySplineSnapSearch(pCurve, pick, chosen, abortable).Run(minSamples);
}

bool CalculateSplineOsnapPoints(const OdDbSpline* pSpline, int minSamples, const OdGePoint3d& pick, int modeMask,
                                const OutputPtrVariant& outputs, bool abortable)
{
  if (!pSpline)
    return false;
  SplineNurbsData1 data;
  try
  {
    pSpline->getNurbsData(data.m_degree, data.m_rational, data.m_closed, data.m_periodic, data.m_controlPoints,
                          data.m_knots, data.m_weights, data.m_controlPointTol, data.m_knotTol);
  }
  catch (const OdError& error)
  {
    // Only invalid NURBS data becomes a plain false; other errors pass on to the caller.
    if (error.code() == eInvalidNurbsData)
      return false;
    throw;
  }
  // The view points at the local data, which must therefore outlive the conversion.
  const SplineNurbsData view{SplineNurbsData::kData1, &data};
  CWySislCurveAutoPtr curve;
  if (!CreateSislObjectFromDbObject(view, curve.slot(), false, 0) || !curve.get())
    return false;
  // The temporary curve is freed on return, which is harmless because the outputs receive only
  // points.
  return CalculateSplineOsnapPoints(curve.get(), minSamples, pick, modeMask, outputs, abortable);
}
} // namespace WyCurvesHelper
