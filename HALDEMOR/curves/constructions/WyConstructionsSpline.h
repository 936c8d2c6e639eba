// Perpendicular and tangent snap points of a pick point on a spline: the
// records that carry the outputs and the question asked of one segment, the
// entry functions, the search on one segment, the test whether a segment can
// hold such points, the inflection search and the cutting of spline-library
// curves into pieces with their end frames. All geometry is 3D unless a form
// says otherwise.
#pragma once
#include "HaldemorExport.h"
#include "curves/geometry/WyCurvesSegments.h"
#include "ge/GeArrays.h"
#include "ge/GePoint3d.h"
#include "ge/GeTol.h"
#include "ge/GeVector3d.h"
#include "root/OdArray.h"

#include <list>
#include <utility>

struct SISLCurve;
class CWySislCurveAutoPtrArray;
class OdDbSpline;

namespace WyCurvesHelper
{
// The snap kinds of the mode mask and of the output entries.
enum SplineSnapKind : int
{
  kSplineSnapPerpendicular = 1,
  kSplineSnapTangent = 2
};

// One output of a collection: the array that receives the points of a kind
// (null: that entry receives nothing).
struct SplineSnapOutput
{
  int m_kind = 0;
  OdGePoint3dArray* m_pPoints = nullptr;
};

// The host's collection of outputs, walked from first to last; the first
// member is the host's own.
struct SplineSnapOutputs
{
  void* m_pHostData = nullptr;
  std::list<SplineSnapOutput> m_entries;
};

// Where the entry functions put their points: kind 1 designates a
// SplineSnapOutputs, kind 2 one OdGePoint3dArray; any other kind no output.
struct OutputPtrVariant
{
  enum Kind : int
  {
    kCollection = 1,
    kArray = 2
  };
  int m_kind = 0;
  void* m_pOutput = nullptr;
};

// The question asked of one segment; the segment is the caller's.
struct PickPointSislCurveSegment3dRef
{
  SISLCurve* m_pSegment = nullptr;
  OdGePoint3d m_pick;
};

// The points of the spline at which a line from the pick point meets it at
// a right angle (mode bit 1) or touches it (mode bit 2), appended to the
// outputs. True when this call appended at least one point; a point is
// appended once even where two segments of the search meet. False for a
// curve that is not 3D, a pick that is not a number, fewer than minSamples
// sample points, an abort (abortable polls the active document) and every
// other failure; points appended before stay.
HALDEMOR_EXPORT bool CalculateSplineOsnapPoints(const OdDbSpline* pSpline, int minSamples, const OdGePoint3d& pick,
                                                int modeMask, const OutputPtrVariant& outputs, bool abortable);
HALDEMOR_EXPORT bool CalculateSplineOsnapPoints(SISLCurve* pCurve, int minSamples, const OdGePoint3d& pick,
                                                int modeMask, const OutputPtrVariant& outputs, bool abortable);

// The snap points of one segment between t0 and t1 (its own parameters),
// whose tangent turns by less than a quarter turn and which bends to one
// side; frame0 and frame1 are its Frenet frames at the ends. Every output may
// be null; perpendicular and tangent members alternate. testStart asks for
// the test of the start point.
HALDEMOR_EXPORT bool CalculateSplineSegmentOsnapPoints(
  const PickPointSislCurveSegment3dRef& segment, bool testStart, double t0, double t1,
  const SplineFrenetFrame3d& frame0, const SplineFrenetFrame3d& frame1, const OdGeTol& tol,
  OdGeDoubleArray* pPerpParams, OdGeDoubleArray* pTanParams, OdGePoint3dArray* pPerpPoints,
  OdGePoint3dArray* pTanPoints, OdGeVector3dArray* pPerpFirstDerivs, OdGeVector3dArray* pTanFirstDerivs,
  OdGeVector3dArray* pPerpSecondDerivs, OdGeVector3dArray* pTanSecondDerivs, OdGeVector3dArray* pPerpCurvatures,
  OdGeVector3dArray* pTanCurvatures, OdGeDoubleArray* pPerpRadii, OdGeDoubleArray* pTanRadii);

// Kinds the existence test writes: perpendicular 0 none, 1 search, 2 take
// the closest point; tangent 0 none, 1 search.
enum SegmentSnapKind : int
{
  kSegmentSnapNone = 0,
  kSegmentSnapSearch = 1,
  kSegmentSnapClosest = 2
};

// Whether the inside of the segment can hold perpendicular or tangent points
// for the pick, from its ends alone: d0 and d1 run from the end points to the
// pick, the frames' normals point to the inside of the turn. linear is an
// input when linearKnown, else it is decided and written. A null kind is not
// asked. t0 and t1 are not used.
HALDEMOR_EXPORT bool IsPointHasOsnapPointsToSplineSegment(const PickPointSislCurveSegment3dRef& segment, double t0,
                                                          double t1, const OdGeVector3d& d0, const OdGeVector3d& d1,
                                                          const SplineFrenetFrame3d& frame0,
                                                          const SplineFrenetFrame3d& frame1, const OdGeTol& tol,
                                                          bool& linear, bool linearKnown, int* pPerpendicularKind,
                                                          int* pTangentKind);

// A parameter of zero curvature (curvature vector not longer than the
// threshold) on the segment between t0 and t1: t0 when testStart and it
// qualifies, t1, else by bisection on the binormal's sign (36 steps). False,
// nothing written, for a straight segment, ends bending to one side, a
// segment whose chord does not run along the start tangent, or a curve that
// is not 3D.
HALDEMOR_EXPORT bool CalculateSplineSegmentInflectionPoint(
  SISLCurve* pSegment, bool testStart, double t0, double t1, const SplineFrenetFrame3d& frame0,
  const SplineFrenetFrame3d& frame1, double& param, const OdGeTol& tol, double curvatureThreshold,
  OdGeVector3d* pCurvature = nullptr, double* pRadius = nullptr, OdGePoint3d* pPoint = nullptr,
  OdGeVector3d* pFirstDeriv = nullptr, OdGeVector3d* pSecondDeriv = nullptr);

typedef std::pair<double, double> SplineParamRange;
typedef std::pair<SplineFrenetFrame3d, SplineFrenetFrame3d> SplineFramePair3d;
typedef std::pair<SplineFrenetFrame2d, SplineFrenetFrame2d> SplineFramePair2d;

// [t0, t1] cut at the split parameters, in their order, into pieces; a
// non-zero gap leaves out the curve between the closest points to P -+ gap T
// around its split point. Appends per piece its range, the piece (made with
// the library's sub-curve functions) and its end frames, each when asked.
// True when an output grew; false for a curve of another dimension or whose
// control polygon does not run forward along the start tangent, and on a
// failure, which keeps what was appended.
HALDEMOR_EXPORT bool SplitSislCurveSegment(SISLCurve* pCurve, double t0, double t1, const SplineFrenetFrame3d& frame0,
                                           const SplineFrenetFrame3d& frame1, const OdGeDoubleArray& params,
                                           const OdGeDoubleArray* pGaps, const OdGeTol& tol,
                                           OdArray<SplineParamRange>* pRanges, CWySislCurveAutoPtrArray* pPieces,
                                           OdArray<SplineFramePair3d>* pFrames);
HALDEMOR_EXPORT bool SplitSislCurveSegment(SISLCurve* pCurve, double t0, double t1, const SplineFrenetFrame2d& frame0,
                                           const SplineFrenetFrame2d& frame1, const OdGeDoubleArray& params,
                                           const OdGeDoubleArray* pGaps, const OdGeTol& tol,
                                           OdArray<SplineParamRange>* pRanges, CWySislCurveAutoPtrArray* pPieces,
                                           OdArray<SplineFramePair2d>* pFrames);
// At one parameter into exactly two pieces; a piece handed out is the
// caller's to free (freeCurve).
HALDEMOR_EXPORT bool SplitSislCurveSegment(SISLCurve* pCurve, double t0, double t1, const SplineFrenetFrame3d& frame0,
                                           const SplineFrenetFrame3d& frame1, double param, double gap,
                                           const OdGeTol& tol, SplineParamRange* pFirstRange,
                                           SplineParamRange* pSecondRange, SISLCurve** ppFirstPiece,
                                           SISLCurve** ppSecondPiece, SplineFramePair3d* pFirstFrames,
                                           SplineFramePair3d* pSecondFrames);
HALDEMOR_EXPORT bool SplitSislCurveSegment(SISLCurve* pCurve, double t0, double t1, const SplineFrenetFrame2d& frame0,
                                           const SplineFrenetFrame2d& frame1, double param, double gap,
                                           const OdGeTol& tol, SplineParamRange* pFirstRange,
                                           SplineParamRange* pSecondRange, SISLCurve** ppFirstPiece,
                                           SISLCurve** ppSecondPiece, SplineFramePair2d* pFirstFrames,
                                           SplineFramePair2d* pSecondFrames);

// geIsParallelDirToVecAsymmetric, as the snap search asks it.
HALDEMOR_EXPORT bool IsParallelAsymmetricTo(const OdGeNormal3d& direction, const OdGeVector3d& vector, double tol,
                                            bool* pPerpendicular = nullptr);
} // namespace WyCurvesHelper
