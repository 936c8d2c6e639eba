/*
 * Cuts a stretch of a SISL curve at given parameters and hands back, as far as the caller asks,
 * the range, the curve and the end frames of the resulting pieces. The public overloads for 2D and
 * 3D lead to two shared templates. The array form walks the cuts in the order given, carrying the
 * start of the next piece along, and a cutter object appends to the outputs. The pair form runs
 * the array form on a single cut with local arrays and hands the results out only when there are
 * exactly two pieces. A nonzero gap leaves out the stretch around a cut, which is how the snap
 * point search steps past a perpendicular point it already has.
 */
#include "curves/constructions/WyConstructionsSplinePrivate.h"

#include <sisl.h>

#include <algorithm>

#include "curves/closest/WyCurvesDbClosest.h"
#include "curves/sisl/WyCurvesSislEval.h"

namespace WyCurvesHelper
{
namespace
{
// Declared without a body, so a split with any other frame type fails to compile. The dimension
// ties the frame type to the curve: a 2D frame on a curve with idim 3 is refused before any
// evaluation.
template <class Frame>
struct SplitTraits;
template <>
struct SplitTraits<SplineFrenetFrame3d>
{
  static constexpr int kDimension = 3;
};
template <>
struct SplitTraits<SplineFrenetFrame2d>
{
  static constexpr int kDimension = 2;
};

// An output that was not asked for counts as empty, so sizes can be added up without testing each
// pointer.
template <class T>
unsigned sizeOf(const T* pOutput)
{
  return pOutput ? pOutput->size() : 0u;
}

template <class T>
void reserveFor(T* pOutput, unsigned size)
{
  if (pOutput && pOutput->physicalLength() < size)
    pOutput->setPhysicalLength(size);
}

// The piece array has its own interface, with int sizes and reserve. Being no template, this
// overload wins over the one above for that type, and so does its sizeOf counterpart.
void reserveFor(CWySislCurveAutoPtrArray* pPieces, unsigned size)
{
  if (pPieces)
    pPieces->reserve(int(size));
}

unsigned sizeOf(const CWySislCurveAutoPtrArray* pPieces)
{
  return pPieces ? unsigned(pPieces->size()) : 0u;
}

bool evaluatesAt(SISLCurve* pCurve, int dimension, double param)
{
  double point[3];
  int hint = 0, status = 0;
  // Must come before the evaluation: s1221 writes idim doubles, and point has room for three.
  if (pCurve->idim != dimension)
    return false;
  s1221(pCurve, 0, param, &hint, point, &status);
  return status == 0;
}

// One cut of the array form: the outputs, the given end frames and the frame
// in hand at the current start.
template <class Frame>
class CWySplineCutter
{
public:
  typedef std::pair<Frame, Frame> FramePair;

  CWySplineCutter(SISLCurve* pCurve, double t0, const Frame& frame0, const Frame& frame1, const OdGeTol& tol,
                  OdArray<SplineParamRange>* pRanges, CWySislCurveAutoPtrArray* pPieces,
                  OdArray<FramePair>* pFrames)
    : m_pCurve(pCurve), m_t0(t0), m_frame0(frame0), m_frame1(frame1), m_tol(tol), m_pRanges(pRanges),
      m_pPieces(pPieces), m_pFrames(pFrames)
  {
  }

  // The curve's points around param, gap away along its tangent: the
  // parameters a and b of their closest points nearest to param. skipped
  // when the frame at param cannot be had.
  bool GapEnds(double param, double gap, double& a, double& b, bool& skipped) const
  {
    Frame frame;
    skipped = !GetSplineFrenetFrameByParam(m_pCurve, param, frame);
    if (skipped)
      return true;
    const auto tangent = frame.m_tangent * gap;
    // The point behind gives a and the point ahead gives b, so a positive gap normally yields a <=
    // param <= b. Both are evaluated once here, so that a cut is refused before anything is
    // emitted for it.
    return NearestClosest(frame.m_point - tangent, param, a) && NearestClosest(frame.m_point + tangent, param, b) &&
           evaluatesAt(m_pCurve, SplitTraits<Frame>::kDimension, a) &&
           evaluatesAt(m_pCurve, SplitTraits<Frame>::kDimension, b);
  }

  // The piece [start, end]; the last one ends at t1 with the given end frame.
  bool Emit(double start, double end, bool last)
  {
    if (m_pRanges)
      m_pRanges->append(SplineParamRange(start, end));
    if (m_pPieces)
    {
      CWySislCurveAutoPtr piece;
      int status = 0;
      // The bounds go to SISL in ascending order even if start lies past end, while the range
      // recorded above keeps the order it came in. The choice follows cuopen: s1712 picks a part
      // of an open curve, s1713 of a closed or periodic one.
      const double lo = std::min(start, end), hi = std::max(start, end);
      if (m_pCurve->cuopen >= 1)
        s1712(m_pCurve, lo, hi, &piece.slot(), &status);
      else
        s1713(m_pCurve, lo, hi, &piece.slot(), &status);
      if (status != 0 || !piece.get())
        return false;
      m_pPieces->append(piece.get());
      piece.clear();
    }
    return !m_pFrames || EmitFrames(start, end, last);
  }

private:
  // A point may have several closest points on the curve, for instance at the seam of a closed
  // one. The one nearest in parameter keeps the cut local: with results 0.1 and 7.9 for param 8,
  // 7.9 is taken.
  bool NearestClosest(const decltype(Frame().m_point)& point, double param, double& nearest) const
  {
    OdGeDoubleArray params;
    int index = 0;
    if (!GetClosestPointsTo(m_pCurve, point, params, m_tol) || params.isEmpty() ||
        !GetNearestParam(params, param, index))
      return false;
    nearest = params[unsigned(index)];
    return true;
  }

  // Inner pieces take the given start frame at t0 exactly; the last piece
  // evaluates its start frame even there, unless it is empty at t1.
  bool EmitFrames(double start, double end, bool last)
  {
    FramePair pair;
    if (last)
    {
      pair.second = m_frame1;
      if (start == end)
        pair.first = m_frame1;
      else if (!GetSplineFrenetFrameByParam(m_pCurve, start, pair.first))
        return false;
    }
    else
    {
      // The exact comparison works because the first start is a copy of t0. An empty inner piece,
      // as between two equal cuts without gaps, gets the same frame at both ends.
      if (start == m_t0)
        pair.first = m_frame0;
      else if (!GetSplineFrenetFrameByParam(m_pCurve, start, pair.first))
        return false;
      if (end == start)
        pair.second = pair.first;
      else if (!GetSplineFrenetFrameByParam(m_pCurve, end, pair.second))
        return false;
    }
    m_pFrames->append(pair);
    return true;
  }

  SISLCurve* m_pCurve;
  double m_t0;
  const Frame& m_frame0;
  const Frame& m_frame1;
  const OdGeTol& m_tol;
  OdArray<SplineParamRange>* m_pRanges;
  CWySislCurveAutoPtrArray* m_pPieces;
  OdArray<FramePair>* m_pFrames;
};

// The cuts are neither sorted nor clipped, so the caller passes them ascending and within [t0,
// t1]. For t0 = 0, t1 = 10 and a cut at 4 whose gap ends are 3.9 and 4.1, the ranges are [0, 3.9]
// and [4.1, 10]; without a gap they are [0, 4] and [4, 10]. Results are added behind what the
// outputs already hold, and a failure midway leaves the pieces added so far.
template <class Frame>
bool splitArray(SISLCurve* pCurve, double t0, double t1, const Frame& frame0, const Frame& frame1,
                const OdGeDoubleArray& params, const OdGeDoubleArray* pGaps, const OdGeTol& tol,
                OdArray<SplineParamRange>* pRanges, CWySislCurveAutoPtrArray* pPieces,
                OdArray<std::pair<Frame, Frame>>* pFrames)
{
  if (!pCurve || pCurve->idim != SplitTraits<Frame>::kDimension ||
      !SplineSnap::IsChordForward(pCurve, frame0.m_tangent, tol))
    return false;
  const unsigned before = sizeOf(pRanges) + sizeOf(pPieces) + sizeOf(pFrames);
  const unsigned pieces = params.size() + 1;
  reserveFor(pRanges, sizeOf(pRanges) + pieces);
  reserveFor(pPieces, sizeOf(pPieces) + pieces);
  reserveFor(pFrames, sizeOf(pFrames) + pieces);
  CWySplineCutter<Frame> cutter(pCurve, t0, frame0, frame1, tol, pRanges, pPieces, pFrames);
  double prev = t0;
  for (unsigned i = 0; i < params.size(); ++i)
  {
    const double p = params[i];
    // When gaps are given there must be one for each parameter, as they are read by the same
    // index. A zero gap cuts at the parameter itself and needs no frame there.
    const double gap = pGaps ? (*pGaps)[i] : 0.0;
    double a = p, b = p;
    bool skipped = false;
    if (gap != 0.0 && !cutter.GapEnds(p, gap, a, b, skipped))
      return false;
    // A cut without a frame is dropped and prev stays, so its two neighbours come out as one
    // piece. Callers that rely on a count must therefore check the sizes.
    if (skipped)
      continue;
    if (!cutter.Emit(prev, a, false))
      return false;
    prev = b;
  }
  // The size comparison makes the call fail when no output was asked for at all.
  return cutter.Emit(prev, t1, true) && sizeOf(pRanges) + sizeOf(pPieces) + sizeOf(pFrames) > before;
}

// The pair form: one split into exactly two pieces of each kind asked.
template <class Frame>
bool splitPair(SISLCurve* pCurve, double t0, double t1, const Frame& frame0, const Frame& frame1, double param,
               double gap, const OdGeTol& tol, SplineParamRange* pFirstRange, SplineParamRange* pSecondRange,
               SISLCurve** ppFirstPiece, SISLCurve** ppSecondPiece, std::pair<Frame, Frame>* pFirstFrames,
               std::pair<Frame, Frame>* pSecondFrames)
{
  if (!pCurve || pCurve->idim != SplitTraits<Frame>::kDimension)
    return false;
  // Cleared before the work starts, so a split that fails later leaves null pieces behind and not
  // stale pointers.
  for (SISLCurve** ppPiece : {ppFirstPiece, ppSecondPiece})
    if (ppPiece)
      *ppPiece = nullptr;
  OdGeDoubleArray params, gaps;
  params.append(param);
  if (gap != 0.0)
    gaps.append(gap);
  OdArray<SplineParamRange> ranges;
  CWySislCurveAutoPtrArray pieces;
  OdArray<std::pair<Frame, Frame>> frames;
  const bool wantRanges = pFirstRange || pSecondRange;
  const bool wantPieces = ppFirstPiece || ppSecondPiece;
  const bool wantFrames = pFirstFrames || pSecondFrames;
  if (!splitArray(pCurve, t0, t1, frame0, frame1, params, gap != 0.0 ? &gaps : nullptr, tol,
                  wantRanges ? &ranges : nullptr, wantPieces ? &pieces : nullptr, wantFrames ? &frames : nullptr))
    return false;
  // A dropped cut gives one piece where two are needed, and is turned into a failure here, before
  // ranges or frames are written.
  if ((wantRanges && ranges.size() != 2) || (wantPieces && pieces.size() != 2) || (wantFrames && frames.size() != 2))
    return false;
  const auto handOut = [](auto* pOut, const auto& value) {
    if (pOut)
      *pOut = value;
  };
  if (wantRanges)
  {
    handOut(pFirstRange, ranges[0]);
    handOut(pSecondRange, ranges[1]);
  }
  if (wantFrames)
  {
    handOut(pFirstFrames, frames[0]);
    handOut(pSecondFrames, frames[1]);
  }
  // Detached so that the curve outlives the local array; the caller owns it from here on.
  if (ppFirstPiece)
    *ppFirstPiece = pieces[0].detach();
  if (ppSecondPiece)
    *ppSecondPiece = pieces[1].detach();
  return true;
}
} // namespace

bool SplitSislCurveSegment(SISLCurve* pCurve, double t0, double t1, const SplineFrenetFrame3d& frame0,
                           const SplineFrenetFrame3d& frame1, const OdGeDoubleArray& params,
                           const OdGeDoubleArray* pGaps, const OdGeTol& tol, OdArray<SplineParamRange>* pRanges,
                           CWySislCurveAutoPtrArray* pPieces, OdArray<SplineFramePair3d>* pFrames)
{
  return splitArray(pCurve, t0, t1, frame0, frame1, params, pGaps, tol, pRanges, pPieces, pFrames);
}

bool SplitSislCurveSegment(SISLCurve* pCurve, double t0, double t1, const SplineFrenetFrame2d& frame0,
                           const SplineFrenetFrame2d& frame1, const OdGeDoubleArray& params,
                           const OdGeDoubleArray* pGaps, const OdGeTol& tol, OdArray<SplineParamRange>* pRanges,
                           CWySislCurveAutoPtrArray* pPieces, OdArray<SplineFramePair2d>* pFrames)
{
  return splitArray(pCurve, t0, t1, frame0, frame1, params, pGaps, tol, pRanges, pPieces, pFrames);
}

bool SplitSislCurveSegment(SISLCurve* pCurve, double t0, double t1, const SplineFrenetFrame3d& frame0,
                           const SplineFrenetFrame3d& frame1, double param, double gap, const OdGeTol& tol,
                           SplineParamRange* pFirstRange, SplineParamRange* pSecondRange, SISLCurve** ppFirstPiece,
                           SISLCurve** ppSecondPiece, SplineFramePair3d* pFirstFrames,
                           SplineFramePair3d* pSecondFrames)
{
  return splitPair(pCurve, t0, t1, frame0, frame1, param, gap, tol, pFirstRange, pSecondRange, ppFirstPiece,
                   ppSecondPiece, pFirstFrames, pSecondFrames);
}

bool SplitSislCurveSegment(SISLCurve* pCurve, double t0, double t1, const SplineFrenetFrame2d& frame0,
                           const SplineFrenetFrame2d& frame1, double param, double gap, const OdGeTol& tol,
                           SplineParamRange* pFirstRange, SplineParamRange* pSecondRange, SISLCurve** ppFirstPiece,
                           SISLCurve** ppSecondPiece, SplineFramePair2d* pFirstFrames,
                           SplineFramePair2d* pSecondFrames)
{
  return splitPair(pCurve, t0, t1, frame0, frame1, param, gap, tol, pFirstRange, pSecondRange, ppFirstPiece,
                   ppSecondPiece, pFirstFrames, pSecondFrames);
}
} // namespace WyCurvesHelper
