#include "curves/constructions/WyConstructionsSplinePrivate.h"

#include <sisl.h>

#include <algorithm>

#include "curves/constructions/WyConstructionsPrivate.h"
#include "curves/sisl/WyCurvesSisl.h"
#include "curves/sisl/WyCurvesSislEval.h"
#include "ext/GeExtVector.h"

namespace WyCurvesHelper
{
namespace
{
using namespace SplineSnap;

// The recursive search of one segment for one pick point. Its flag is
// shared by the whole recursion: once the perpendicular is closed (the
// closest point taken, or the pick on the curve), no further perpendicular
// search starts.
class LocalOsnapPointsSegmentSearcher
{
public:
  LocalOsnapPointsSegmentSearcher(const PickPointSislCurveSegment3dRef& segment,
                                  const LocalOsnapPointsInserter& inserter, const OdGeTol& tol)
    : m_segment(segment), m_inserter(inserter), m_tol(tol), m_gap(kGapFactor * tol.equalPoint()),
      m_perpWanted(inserter.IsPerpWanted()), m_perpDerivsWanted(inserter.IsPerpDerivsWanted()),
      m_tanWanted(inserter.IsTanWanted())
  {
    m_frameParam.resize(1);
    if (m_perpWanted)
    {
      m_splitParam.resize(1);
      m_splitGap.resize(1, m_gap);
    }
  }

  bool FindPoints(int depth, const OdGeVector3d& v0, const OdGeVector3d& v1, double t0, double t1,
                  const SplineFrenetFrame3d& f0, const SplineFrenetFrame3d& f1, bool perp, bool tan);
  bool InsertPerpOsnapPointAsClosestPoint();
  bool FindIsolatedPerpPoints(const OdArray<SplineParamRange>& ranges, const OdGeVector3d& binormal);
  bool InsertPolishedPerp(double param) { return InsertPolished(param, true); }
  bool InsertPolishedTan(double param) { return InsertPolished(param, false); }
  bool InsertPolished(double param, bool perp);

private:
  struct Piece
  {
    double t0 = 0.0, t1 = 0.0;
    SplineFrenetFrame3d f0, f1;
    OdGeVector3d v0, v1;
    int perpKind = kSegmentSnapNone, tanKind = kSegmentSnapNone;
  };

  SISLCurve* Curve() const { return m_segment.m_pSegment; }
  void InsertPerp(double param, const SnapPointDetails& d) const
  {
    m_inserter.InsertPerpOsnapPoint(param, d.m_point, d.m_firstDeriv, d.m_secondDeriv, d.m_curvature, d.m_radius);
  }
  void InsertTan(double param, const SnapPointDetails& d) const
  {
    m_inserter.InsertTanOsnapPoint(param, d.m_point, d.m_firstDeriv, d.m_secondDeriv, d.m_curvature, d.m_radius);
  }
  void AskKinds(Piece& piece, bool askPerp, bool askTan) const
  {
    bool linear = false;
    IsPointHasOsnapPointsToSplineSegment(m_segment, piece.t0, piece.t1, piece.v0, piece.v1, piece.f0, piece.f1, m_tol,
                                         linear, true, askPerp ? &piece.perpKind : nullptr,
                                         askTan ? &piece.tanKind : nullptr);
    if (!m_closestAllowed && piece.perpKind == kSegmentSnapClosest)
      piece.perpKind = kSegmentSnapSearch;
  }
  bool SplitAroundMid(double t0, double t1, double mid, const SplineFrenetFrame3d& f0,
                      const SplineFrenetFrame3d& f1, Piece& left, Piece& right);
  bool SettleStraight(double t0, double t1, const OdGePoint3d& p0, const OdGePoint3d& p1,
                      const SnapPointDetails& atMid, double mid, bool perp, bool tan, bool& settled);

  PickPointSislCurveSegment3dRef m_segment;
  const LocalOsnapPointsInserter& m_inserter;
  OdArray<double> m_frameParam;
  OdArray<OdGePoint3d> m_framePoints;
  OdArray<OdGeNormal3d> m_frameTangents;
  OdArray<OdGeNormal3d> m_frameNormals;
  OdArray<OdGeNormal3d> m_frameBinormals;
  OdGeDoubleArray m_splitParam;
  OdGeDoubleArray m_splitGap;
  const OdGeTol& m_tol;
  double m_gap;
  bool m_perpClosed = false;
  bool m_closestAllowed = true;
  bool m_perpWanted;
  bool m_perpDerivsWanted;
  bool m_tanWanted;
};

bool positionAt(SISLCurve* pCurve, double param, OdGePoint3d& point)
{
  return GetPointByParam(pCurve, param, point);
}

// Up to four Newton steps within [lo, hi] on a function of the pick's
// offset and the curve's first two derivatives; measure gives its value and
// slope from SISL's position and derivatives.
template <class Measure>
void polish(SISLCurve* pCurve, const double* pick, double lo, double hi, double& param, Measure measure)
{
  for (int step = 0; step < 4; ++step)
  {
    double d[9];
    int hint = 0, status = 0;
    s1221(pCurve, 2, param, &hint, d, &status);
    if (status != 0)
      return;
    const OdGeVector3d offset(d[0] - pick[0], d[1] - pick[1], d[2] - pick[2]);
    double value = 0.0, slope = 0.0;
    measure(offset, OdGeVector3d(d[3], d[4], d[5]), OdGeVector3d(d[6], d[7], d[8]), value, slope);
    if (slope == 0.0)
      return;
    const double next = std::clamp(param - value / slope, lo, hi);
    if (next == param)
      return;
    param = next;
  }
}

// Newton steps on C' . (C - Q): the closest point s1957 gives and the middle
// of a piece below the point tolerance are feet only within that tolerance,
// loose along the tangent where the distance hardly changes.
void polishFoot(SISLCurve* pCurve, const double* pick, double lo, double hi, double& param)
{
  polish(pCurve, pick, lo, hi, param,
         [](const OdGeVector3d& offset, const OdGeVector3d& first, const OdGeVector3d& second, double& value,
            double& slope) {
           value = first.dotProduct(offset);
           slope = second.dotProduct(offset) + first.dotProduct(first);
         });
}

// Gauss-Newton steps on X = C' x (C - Q): the middle of a piece below the
// point tolerance is a touching point only within that tolerance.
// X' = C'' x (C - Q), as C' x C' vanishes.
void polishTouch(SISLCurve* pCurve, const double* pick, double lo, double hi, double& param)
{
  polish(pCurve, pick, lo, hi, param,
         [](const OdGeVector3d& offset, const OdGeVector3d& first, const OdGeVector3d& second, double& value,
            double& slope) {
           const OdGeVector3d x = first.crossProduct(offset), dx = second.crossProduct(offset);
           value = x.dotProduct(dx);
           slope = dx.dotProduct(dx);
         });
}

// A straight interval, as every descent ends in one that is straight within
// the tolerance: a pick on its chord's line sees it touched (at its mid
// point, as good as any of it); a pick off the line has its perpendicular
// point at its foot when the foot lies on the chord, found on the piece by
// the foot's own closest point (the parameter need not run evenly along it,
// and the pick's closest point is an end where the distance is greatest).
// settled stays false when the interval is not straight, or when a
// tangent point is still sought off its line.
bool LocalOsnapPointsSegmentSearcher::SettleStraight(double t0, double t1, const OdGePoint3d& p0,
                                                     const OdGePoint3d& p1, const SnapPointDetails& atMid,
                                                     double mid, bool perp, bool tan, bool& settled)
{
  CWySislCurveAutoPtr piece;
  OdGe::ErrorCondition error = OdGe::kOk;
  settled = CutPiece(Curve(), t0, t1, piece) && IsSislCurveSegmentLinear(piece.get(), m_tol, &error) &&
            error == OdGe::kOk;
  if (!settled)
    return false;
  const OdGeVector3d chord = p1 - p0;
  if (tan && (atMid.m_point - m_segment.m_pick).isParallelTo(chord, m_tol))
  {
    InsertTan(mid, atMid);
    return true;
  }
  // Straight only within the tolerance: a touching point, or a
  // perpendicular point seen from far off (whose foot on the chord's line
  // then lies beyond the chord), may still be closer in, so the halving goes
  // on for them.
  const double u = (m_segment.m_pick - p0).dotProduct(chord) / chord.lengthSqrd();
  const bool footOnChord = u >= 0.0 && u <= 1.0;
  settled = !tan && (!perp || footOnChord);
  double param = 0.0;
  if (!settled || !perp || !GetClosestPointTo(piece.get(), p0 + chord * u, param, m_tol, true))
    return false;
  // Seen from near its centre of curvature the foot of a piece so short
  // is still off the perpendicular: the halving goes on then.
  SplineFrenetFrame3d frame;
  settled = GetSplineFrenetFrameByParam(Curve(), param, frame) &&
            geIsPerpendicularDirToVecAsymmetric(frame.m_tangent, m_segment.m_pick - frame.m_point, m_tol.equalVector());
  return settled && InsertPolishedPerp(param);
}

bool LocalOsnapPointsSegmentSearcher::SplitAroundMid(double t0, double t1, double mid, const SplineFrenetFrame3d& f0,
                                                     const SplineFrenetFrame3d& f1, Piece& left, Piece& right)
{
  m_splitParam[0] = mid;
  m_splitGap[0] = m_gap;
  OdArray<SplineParamRange> ranges;
  OdArray<SplineFramePair3d> frames;
  if (!SplitSislCurveSegment(Curve(), t0, t1, f0, f1, m_splitParam, &m_splitGap, m_tol, &ranges, nullptr, &frames) ||
      ranges.size() != 2 || frames.size() != 2)
    return false;
  for (unsigned k = 0; k < 2; ++k)
  {
    Piece& piece = k == 0 ? left : right;
    piece.t0 = ranges[k].first;
    piece.t1 = ranges[k].second;
    piece.f0 = frames[k].first;
    piece.f1 = frames[k].second;
    piece.v0 = m_segment.m_pick - piece.f0.m_point;
    piece.v1 = m_segment.m_pick - piece.f1.m_point;
  }
  return true;
}

bool LocalOsnapPointsSegmentSearcher::FindPoints(int depth, const OdGeVector3d& v0, const OdGeVector3d& v1, double t0,
                                                 double t1, const SplineFrenetFrame3d& f0,
                                                 const SplineFrenetFrame3d& f1, bool perp, bool tan)
{
  if (t0 >= t1 || depth >= kMaxDepth)
    return false;
  const double mid = t0 + (t1 - t0) * 0.5;
  if (mid <= t0 || mid >= t1)
    return false;
  SnapPointDetails atMid;
  OdGePoint3d p0, p1;
  if (!EvaluateDetails(Curve(), mid, m_inserter, true, true, atMid) || !positionAt(Curve(), t0, p0) ||
      !positionAt(Curve(), t1, p1))
    return false;
  const OdGePoint3d& pm = atMid.m_point;
  const bool collapsed = pm.isEqualTo(p0, m_tol) || pm.isEqualTo(p1, m_tol);
  // A piece shorter than the point tolerance whose ends still see a foot
  // between them has it at its middle, as near as the tolerance tells: the
  // halving would stop here with nothing (a foot where the distance is
  // greatest need not meet the straight-piece test first).
  const bool footHere = collapsed && m_perpWanted && perp;
  if (footHere)
  {
    if (!InsertPolishedPerp(mid))
      return false;
    if (!(m_tanWanted && tan))
      return true;
    perp = false;
  }
  if (!collapsed && (p1 - p0).isCodirectionalTo(pm - p0, m_tol))
  {
    bool settled = false;
    const bool found =
      SettleStraight(t0, t1, p0, p1, atMid, mid, m_perpWanted && perp, m_tanWanted && tan, settled);
    if (settled)
      return found;
  }
  m_frameParam[0] = mid;
  if (!GetSplineFrenetFrameByParam(Curve(), m_frameParam, m_framePoints, m_frameTangents, m_frameNormals,
                                   m_frameBinormals))
    return footHere;
  SplineFrenetFrame3d fm{m_framePoints[0], m_frameTangents[0], m_frameNormals[0], m_frameBinormals[0]};
  RepairNormal(fm, f0.m_binormal);
  const OdGeVector3d w = m_segment.m_pick - pm;
  if (!geIsNormalizable(w, Construct::PointTolerance(m_tol)))
  {
    if (!m_perpWanted)
      return false;
    m_perpClosed = true;
    InsertPerp(mid, atMid);
    return true;
  }
  const bool askPerp = m_perpWanted && perp, askTan = m_tanWanted && tan;
  const bool perpAtMid = askPerp && geIsPerpendicularDirToVecAsymmetric(fm.m_tangent, w, m_tol.equalVector());
  // Touching is judged by the angle too: a pick on or next to the curve
  // would otherwise see its own neighbourhood as touched.
  const bool tanAtMid =
    askTan && geIsParallelDirToVecAsymmetric(fm.m_tangent, w, m_tol.equalVector()) &&
    geIsParallelDirToDirSymmetric(fm.m_tangent, w.normal(), m_tol.equalVector(), m_tol.equalVector());
  Piece left, right;
  bool result = false;
  if (perpAtMid)
  {
    if (!SplitAroundMid(t0, t1, mid, f0, f1, left, right))
      return false;
    for (Piece* pPiece : {&left, &right})
      if (pPiece->t1 > pPiece->t0)
        AskKinds(*pPiece, askPerp, askTan);
    result = true;
  }
  else
  {
    left = Piece{t0, mid, f0, fm, v0, w};
    right = Piece{mid, t1, fm, f1, w, v1};
    AskKinds(left, askPerp, askTan);
    AskKinds(right, askPerp, askTan);
  }
  const bool l1 = askPerp && left.perpKind != kSegmentSnapNone && left.perpKind != kSegmentSnapClosest;
  const bool r1 = askPerp && right.perpKind != kSegmentSnapNone && right.perpKind != kSegmentSnapClosest;
  const bool closestHere =
    askPerp && (left.perpKind == kSegmentSnapClosest || right.perpKind == kSegmentSnapClosest);
  if (closestHere)
    m_perpClosed = true;
  // A segment may be touched twice (a pick close to it sees both touching
  // points within a quarter turn): a touching point found ends only its own
  // half's search.
  const bool insertTanAtMid = askTan && tanAtMid;
  const bool tl = askTan && !tanAtMid && left.tanKind != kSegmentSnapNone;
  const bool tr = askTan && !tanAtMid && right.tanKind != kSegmentSnapNone;
  // A piece shorter than the point tolerance whose halves still see a
  // touching point has it at its middle, as for a foot: the angle test need
  // not have settled by then.
  if (collapsed && (tl || tr))
    return InsertPolishedTan(mid) || result || footHere;
  const auto descend = [&](const Piece& piece, bool childPerp, bool childTan) {
    if ((childPerp || childTan) && !collapsed &&
        FindPoints(depth + 1, piece.v0, piece.v1, piece.t0, piece.t1, piece.f0, piece.f1, childPerp, childTan))
      result = true;
  };
  descend(left, l1 && !m_perpClosed, tl);
  if (!perpAtMid || right.t0 < right.t1)
    descend(right, r1 && !m_perpClosed, tr);
  if (askPerp && !m_perpClosed && perpAtMid && !InsertPolishedPerp(mid))
    return false;
  else if (askPerp && m_perpClosed && closestHere && !InsertPerpOsnapPointAsClosestPoint())
    return false;
  if (insertTanAtMid)
    InsertTan(mid, atMid);
  return result || footHere;
}

bool LocalOsnapPointsSegmentSearcher::InsertPerpOsnapPointAsClosestPoint()
{
  SISLCurve* pCurve = Curve();
  if (!pCurve || pCurve->idim != 3)
    return false;
  double pick[3] = {m_segment.m_pick.x, m_segment.m_pick.y, m_segment.m_pick.z};
  double param = 0.0, distance = 0.0;
  int status = 0;
  s1957(pCurve, pick, 3, m_tol.equalPoint(), m_tol.equalPoint(), &param, &distance, &status);
  SnapPointDetails details;
  if (status != 0 && status != 1)
    return false;
  polishFoot(pCurve, pick, pCurve->et[pCurve->ik - 1], pCurve->et[pCurve->in], param);
  if (!positionAt(pCurve, param, details.m_point))
    return false;
  if (m_perpDerivsWanted)
  {
    SnapPointDetails derivs;
    if (!EvaluateDetails(pCurve, param, m_inserter, true, false, derivs))
      return false;
    derivs.m_point = details.m_point;
    details = derivs;
  }
  m_perpClosed = true;
  InsertPerp(param, details);
  return true;
}

// Each range holds one perpendicular point, found by the sign of the
// tangent's product with the offset alone: the segment's closest point is
// only one of them.
bool LocalOsnapPointsSegmentSearcher::FindIsolatedPerpPoints(const OdArray<SplineParamRange>& ranges,
                                                             const OdGeVector3d& binormal)
{
  m_closestAllowed = false;
  bool found = false;
  for (const SplineParamRange& range : ranges)
  {
    SplineFrenetFrame3d f0, f1;
    if (!GetSplineFrenetFrameByParam(Curve(), range.first, f0) ||
        !GetSplineFrenetFrameByParam(Curve(), range.second, f1))
      return false;
    RepairNormal(f0, binormal);
    RepairNormal(f1, binormal);
    m_perpClosed = false;
    if (FindPoints(0, m_segment.m_pick - f0.m_point, m_segment.m_pick - f1.m_point, range.first, range.second, f0,
                   f1, true, false))
      found = true;
  }
  m_closestAllowed = true;
  return found;
}

// How far, in point tolerances, the polishing steps may move a point.
constexpr double kPolishReach = 1e3;

// A point found within the tolerances, made exact by the polishing steps
// when they stay beside it (a foot on the evolute, where they need not, is
// kept): a foot, or a touching point.
bool LocalOsnapPointsSegmentSearcher::InsertPolished(double param, bool perp)
{
  SISLCurve* pCurve = Curve();
  const double pick[3] = {m_segment.m_pick.x, m_segment.m_pick.y, m_segment.m_pick.z};
  double exact = param;
  (perp ? polishFoot : polishTouch)(pCurve, pick, pCurve->et[pCurve->ik - 1], pCurve->et[pCurve->in], exact);
  SnapPointDetails at, polished;
  if (!EvaluateDetails(pCurve, param, m_inserter, true, true, at) ||
      !EvaluateDetails(pCurve, exact, m_inserter, true, true, polished))
    return false;
  const bool beside = polished.m_point.distanceTo(at.m_point) <= kPolishReach * m_tol.equalPoint();
  if (perp)
    InsertPerp(beside ? exact : param, beside ? polished : at);
  else
    InsertTan(beside ? exact : param, beside ? polished : at);
  return true;
}

// The room the outputs of one segment need, given before anything goes in.
void reserveOutputs(const LocalOsnapPointsInserter& in, int order)
{
  const auto reserve = [](auto* pArray, unsigned size, bool onlyEmpty) {
    if (pArray && (onlyEmpty ? pArray->physicalLength() == 0 : pArray->physicalLength() < size))
      pArray->setPhysicalLength(size);
  };
  const unsigned perpRoom = order >= 2 ? unsigned(2 * order - 3) : 1u;
  if (in.IsPerpWanted())
  {
    reserve(in.m_pPerpParams, perpRoom, false);
    reserve(in.m_pPerpPoints, perpRoom, false);
    reserve(in.m_pPerpFirstDerivs, perpRoom, false);
    reserve(in.m_pPerpSecondDerivs, perpRoom, false);
    reserve(in.m_pPerpCurvatures, perpRoom, false);
    reserve(in.m_pPerpRadii, perpRoom, false);
  }
  if (in.IsTanWanted())
  {
    reserve(in.m_pTanParams, 1u, true);
    reserve(in.m_pTanPoints, 1u, true);
    reserve(in.m_pTanFirstDerivs, 1u, true);
    reserve(in.m_pTanSecondDerivs, 1u, true);
    reserve(in.m_pTanCurvatures, 1u, true);
    reserve(in.m_pTanRadii, 1u, true);
  }
}

// The test of one end. Answers whether the segment's work ends there and
// sets perpendicular when the end is a perpendicular point of a curved
// segment, whose search then leaves out that end's neighbourhood.
enum EndAnswer
{
  kEndGoOn,
  kEndDone,
  kEndFailed
};

EndAnswer testEnd(SISLCurve* pCurve, double t, const SplineFrenetFrame3d& frame, const OdGeVector3d& d,
                  const LocalOsnapPointsInserter& in, bool linear, const OdGeTol& tol, bool& perpendicular)
{
  const bool perpWanted = in.IsPerpWanted(), tanWanted = in.IsTanWanted();
  SnapPointDetails details;
  if ((in.IsPerpDerivsWanted() || in.IsTanDerivsWanted()) && !EvaluateDetails(pCurve, t, in, true, true, details))
    return kEndFailed;
  details.m_point = frame.m_point;
  const auto insertPerp = [&] {
    in.InsertPerpOsnapPoint(t, details.m_point, details.m_firstDeriv, details.m_secondDeriv, details.m_curvature,
                            details.m_radius);
  };
  if (!geIsNormalizable(d, Construct::PointTolerance(tol)))
  {
    insertPerp();
    return kEndDone;
  }
  if (perpWanted && IsParallelAsymmetricTo(frame.m_normal, d, tol.equalVector()))
  {
    insertPerp();
    perpendicular = !linear;
    return linear ? kEndDone : kEndGoOn;
  }
  if (tanWanted && IsParallelAsymmetricTo(frame.m_tangent, d, tol.equalVector()))
  {
    in.InsertTanOsnapPoint(t, details.m_point, details.m_firstDeriv, details.m_secondDeriv, details.m_curvature,
                           details.m_radius);
    return kEndDone;
  }
  return kEndGoOn;
}

// Both normals made to point to the inside of the turn from the start
// tangent to the end tangent; false when the end tangents are parallel.
bool orientFrames(const OdGeTol& tol, SplineFrenetFrame3d& g0, SplineFrenetFrame3d& g1)
{
  const OdGeVector3d c = g0.m_tangent.crossProduct(g1.m_tangent);
  const double eps = tol.equalPoint();
  if (c.length() <= eps * eps)
    return false;
  for (SplineFrenetFrame3d* pFrame : {&g0, &g1})
  {
    RepairNormal(*pFrame, c);
    if (c.dotProduct(pFrame->m_binormal) < 0.0)
    {
      pFrame->m_normal = -pFrame->m_normal;
      pFrame->m_binormal = -pFrame->m_binormal;
    }
  }
  return true;
}

// A curved segment one or both of whose ends are already perpendicular
// points is searched without their neighbourhoods: the range and the frames
// of the rest, whose ends the existence test then sees.
bool trimPerpendicularEnds(SISLCurve* pSegment, bool startPerp, bool endPerp, const OdGeTol& tol, double& t0,
                           double& t1, SplineFrenetFrame3d& g0, SplineFrenetFrame3d& g1)
{
  OdGeDoubleArray params, gaps;
  const std::pair<bool, double> ends[] = {{startPerp, t0}, {endPerp, t1}};
  for (const auto& [perpendicular, t] : ends)
  {
    if (!perpendicular)
      continue;
    params.append(t);
    gaps.append(kGapFactor * tol.equalPoint());
  }
  OdArray<SplineParamRange> ranges;
  OdArray<SplineFramePair3d> frames;
  if (!SplitSislCurveSegment(pSegment, t0, t1, g0, g1, params, &gaps, tol, &ranges, nullptr, &frames))
    return false;
  const unsigned expected = params.size() + 1;
  if (ranges.size() != expected || frames.size() != expected)
    return false;
  const unsigned index = startPerp ? 1u : 0u;
  t0 = ranges[index].first;
  t1 = ranges[index].second;
  g0 = frames[index].first;
  g1 = frames[index].second;
  return t0 < t1 && orientFrames(tol, g0, g1);
}

// The ranges of [s0, s1] that each hold one perpendicular point, when the
// signs at the stretch's ends do not tell them (they see only the parity of
// their count, and nothing of a foot at an end); empty otherwise.
bool isolateUnseen(SISLCurve* pSegment, double t0, double t1, double s0, double s1, const SplineFrenetFrame3d& g0,
                   const SplineFrenetFrame3d& g1, const OdGePoint3d& pick, OdArray<SplineParamRange>& ranges)
{
  CWySislCurveAutoPtr trimmed;
  if ((s0 != t0 || s1 != t1) && !CutPiece(pSegment, s0, s1, trimmed))
    return false;
  if (!IsolatePerpendicularPoints(trimmed.get() ? trimmed.get() : pSegment, pick, ranges))
    return false;
  const double a0 = g0.m_tangent.dotProduct(pick - g0.m_point), a1 = g1.m_tangent.dotProduct(pick - g1.m_point);
  const bool seen = (a0 > 0.0 && a1 < 0.0) || (a0 < 0.0 && a1 > 0.0);
  if (ranges.size() < 2 && seen)
    ranges.clear();
  return true;
}
} // namespace

bool IsParallelAsymmetricTo(const OdGeNormal3d& direction, const OdGeVector3d& vector, double tol,
                            bool* pPerpendicular)
{
  return geIsParallelDirToVecAsymmetric(direction, vector, tol, pPerpendicular);
}

bool CalculateSplineSegmentOsnapPoints(const PickPointSislCurveSegment3dRef& segment, bool testStart, double t0,
                                       double t1, const SplineFrenetFrame3d& frame0,
                                       const SplineFrenetFrame3d& frame1, const OdGeTol& tol,
                                       OdGeDoubleArray* pPerpParams, OdGeDoubleArray* pTanParams,
                                       OdGePoint3dArray* pPerpPoints, OdGePoint3dArray* pTanPoints,
                                       OdGeVector3dArray* pPerpFirstDerivs, OdGeVector3dArray* pTanFirstDerivs,
                                       OdGeVector3dArray* pPerpSecondDerivs, OdGeVector3dArray* pTanSecondDerivs,
                                       OdGeVector3dArray* pPerpCurvatures, OdGeVector3dArray* pTanCurvatures,
                                       OdGeDoubleArray* pPerpRadii, OdGeDoubleArray* pTanRadii)
{
  SISLCurve* pSegment = segment.m_pSegment;
  if (!pSegment || pSegment->idim != 3 || !IsChordForward(pSegment, frame0.m_tangent, tol))
    return false;
  const LocalOsnapPointsInserter in{pPerpParams,       pTanParams,       pPerpPoints,     pTanPoints,
                                    pPerpFirstDerivs,  pTanFirstDerivs,  pPerpSecondDerivs, pTanSecondDerivs,
                                    pPerpCurvatures,   pTanCurvatures,   pPerpRadii,      pTanRadii};
  OdGe::ErrorCondition error = OdGe::kOk;
  bool linear = IsSislCurveSegmentLinear(pSegment, tol, &error);
  if (error != OdGe::kOk)
    return false;
  reserveOutputs(in, pSegment->ik);
  OdGePoint3d p0, p1;
  EndVertices(pSegment, p0, p1);
  const OdGePoint3d& pick = segment.m_pick;
  const OdGeVector3d d0 = pick - p0, d1 = pick - p1;
  bool startPerp = false, endPerp = false;
  if (testStart)
  {
    const EndAnswer answer = testEnd(pSegment, t0, frame0, d0, in, linear, tol, startPerp);
    if (answer != kEndGoOn)
      return answer == kEndDone;
  }
  const EndAnswer answer = testEnd(pSegment, t1, frame1, d1, in, linear, tol, endPerp);
  if (answer != kEndGoOn)
    return answer == kEndDone;
  SplineFrenetFrame3d g0 = frame0, g1 = frame1;
  double s0 = t0, s1 = t1;
  if (!linear && (!orientFrames(tol, g0, g1) ||
                  ((startPerp || endPerp) && !trimPerpendicularEnds(pSegment, startPerp, endPerp, tol, s0, s1, g0, g1))))
    return false;
  OdArray<SplineParamRange> isolated;
  if (!linear && in.IsPerpWanted() && !isolateUnseen(pSegment, t0, t1, s0, s1, g0, g1, pick, isolated))
    return false;
  LocalOsnapPointsSegmentSearcher searcher(segment, in, tol);
  const bool isolatedFound = !isolated.isEmpty() && searcher.FindIsolatedPerpPoints(isolated, g0.m_binormal);
  const OdGeVector3d e0 = pick - g0.m_point, e1 = pick - g1.m_point;
  int perpKind = kSegmentSnapNone, tanKind = kSegmentSnapNone;
  if (!IsPointHasOsnapPointsToSplineSegment(segment, s0, s1, e0, e1, g0, g1, tol, linear, true,
                                            in.IsPerpWanted() && isolated.isEmpty() ? &perpKind : nullptr,
                                            in.IsTanWanted() ? &tanKind : nullptr) ||
      (perpKind == kSegmentSnapNone && tanKind == kSegmentSnapNone))
    return isolatedFound;
  if (linear || perpKind == kSegmentSnapClosest)
  {
    if (perpKind != kSegmentSnapNone && !searcher.InsertPerpOsnapPointAsClosestPoint())
      return false;
    if (tanKind == kSegmentSnapNone)
      return perpKind != kSegmentSnapNone;
  }
  return searcher.FindPoints(0, e0, e1, s0, s1, g0, g1, perpKind != kSegmentSnapNone, tanKind != kSegmentSnapNone) ||
         isolatedFound;
}
} // namespace WyCurvesHelper
