// A wide line: a band between its left and right sides, its ends mitred to
// a wide neighbouring line or arc when the mitre stays short.
#include <algorithm>

#include "curves/geometry/WyCurvesSegments.h"
#include "curves/geometry/WyCurvesTolerance.h"
#include "ge/GeLine3d.h"
#include "ge/GeRay3d.h"
#include "solids/WySolidsSegmentPrivate.h"

namespace WySolidsSegment
{
namespace
{
constexpr double kQuarterTurn = 1.5707963267948966;
// A mitre corner this many widths from the joint or further is too long.
constexpr double kLongestMitre = 2.0;
// A line wider than this many times an arc's width is not joined to it.
constexpr double kWidestOverArc = 4.0;

// The corners of a band; L on the side of the direction turned left about
// the normal.
struct Band
{
  OdGePoint3d start, end;
  OdGePoint3d sl, sr, el, er;
};

// The corners of the band of the widths along start -> end; false when the
// direction cannot be made unit under dirTol. The corners at an end whose
// width counts as zero coincide with it.
bool bandOf(const Frame& frame, const OdGePoint3d& start, const OdGePoint3d& end, double startWidth, double endWidth,
            const OdGeTol& dirTol, Band& band)
{
  OdGeNormal3d along;
  if (!WyCurvesHelper::Normalize(end - start, along, dirTol))
    return false;
  OdGeVector3d side = along;
  side.rotateBy(kQuarterTurn, frame.normal);
  const OdGeVector3d halfStart = frame.isZero(startWidth) ? OdGeVector3d() : side * (startWidth * 0.5);
  const OdGeVector3d halfEnd = frame.isZero(endWidth) ? OdGeVector3d() : side * (endWidth * 0.5);
  band = {start, end, start + halfStart, start - halfStart, end + halfEnd, end - halfEnd};
  return true;
}

// The band's side lines, each through its start corner; false when a side
// cannot be made unit under dirTol.
bool sidesOf(const Band& band, const OdGeTol& dirTol, OdGeLine3d& left, OdGeLine3d& right)
{
  OdGeNormal3d leftDir, rightDir;
  if (!WyCurvesHelper::Normalize(band.el - band.sl, leftDir, dirTol) ||
      !WyCurvesHelper::Normalize(band.er - band.sr, rightDir, dirTol))
    return false;
  left.set(band.sl, leftDir);
  right.set(band.sr, rightDir);
  return true;
}

OdGeTol pointTolerance(const Frame& frame)
{
  return OdGeTol(frame.tol.equalPoint(), frame.tol.equalPoint());
}

// Where the band's sides cross the neighbouring line's sides.
bool meetLine(const Frame& frame, const OdDbLine* pLine, const WyCurvesHelper::DbCurveSegment& neighbour,
              const OdGeLine3d& left, const OdGeLine3d& right, OdGePoint3d& pL, OdGePoint3d& pR)
{
  Band other;
  OdGeLine3d otherLeft, otherRight;
  const OdGeTol dirTol = pointTolerance(frame);
  return bandOf(frame, pLine->startPoint(), pLine->endPoint(), neighbour.m_startWidth, neighbour.m_endWidth, dirTol,
                other) &&
         sidesOf(other, dirTol, otherLeft, otherRight) && otherLeft.intersectWith(left, pL, frame.tol) &&
         otherRight.intersectWith(right, pR, frame.tol);
}

// Where the rays along the band's sides towards the joint, from the far
// corners, cross the arc's radius at the shared end.
bool meetArc(const Frame& frame, const OdDbArc* pArc, bool atStart, const Band& band, const OdGeLine3d& left,
             const OdGeLine3d& right, OdGePoint3d& pL, OdGePoint3d& pR)
{
  OdGePoint3d shared;
  OdGeNormal3d radial;
  if (WyCurvesHelper::IsDbObjectDegenerated(pArc, frame.tol) ||
      (atStart ? pArc->getEndPoint(shared) : pArc->getStartPoint(shared)) != eOk ||
      !WyCurvesHelper::Normalize(shared - pArc->center(), radial, pointTolerance(frame)))
    return false;
  const OdGeLine3d radius(pArc->center(), radial);
  const OdGeVector3d leftTowards = atStart ? -left.direction() : left.direction();
  const OdGeVector3d rightTowards = atStart ? -right.direction() : right.direction();
  const OdGeRay3d leftRay(atStart ? band.el : band.sl, leftTowards);
  const OdGeRay3d rightRay(atStart ? band.er : band.sr, rightTowards);
  return radius.intersectWith(leftRay, pL, frame.tol) && radius.intersectWith(rightRay, pR, frame.tol);
}

// The mitre corners at the band's start (or end) where it meets the
// neighbour; false when that end stays square.
bool mitre(const Frame& frame, const WyCurvesHelper::DbCurveSegment* pNeighbour, bool atStart, const Band& band,
           const OdGeLine3d& left, const OdGeLine3d& right, OdGePoint3d& pL, OdGePoint3d& pR)
{
  const double width = atStart ? frame.w1 : frame.w2;
  if (!pNeighbour || frame.isZero(width) || pNeighbour->m_pCurve.isNull())
    return false;
  const OdDbCurve* pCurve = pNeighbour->m_pCurve.get();
  double otherWidth = 0.0;
  bool met = false;
  if (pCurve->isKindOf(OdDbLine::desc()))
  {
    otherWidth = atStart ? pNeighbour->m_endWidth : pNeighbour->m_startWidth;
    met = !frame.isZero(otherWidth) &&
          meetLine(frame, static_cast<const OdDbLine*>(pCurve), *pNeighbour, left, right, pL, pR);
  }
  else if (pCurve->isKindOf(OdDbArc::desc()))
  {
    otherWidth = pNeighbour->m_endWidth;
    met = pNeighbour->m_startWidth == pNeighbour->m_endWidth && width < kWidestOverArc * otherWidth &&
          meetArc(frame, static_cast<const OdDbArc*>(pCurve), atStart, band, left, right, pL, pR);
  }
  const OdGePoint3d& joint = atStart ? band.start : band.end;
  return met && std::max(pL.distanceTo(joint), pR.distanceTo(joint)) / std::max(width, otherWidth) < kLongestMitre;
}

// The corners with the mitres at both ends; each reads only the square
// corners.
Band joined(const Frame& frame, const Band& square, const WyCurvesHelper::DbCurveSegment* pPrevious,
            const WyCurvesHelper::DbCurveSegment* pNext)
{
  Band band = square;
  OdGeLine3d left, right;
  if (!sidesOf(square, OdGeTol(0.0, 0.0), left, right))
    return band;
  OdGePoint3d pL, pR;
  if (mitre(frame, pPrevious, true, square, left, right, pL, pR))
  {
    band.sl = pL;
    band.sr = pR;
  }
  if (mitre(frame, pNext, false, square, left, right, pL, pR))
  {
    band.el = pL;
    band.er = pR;
  }
  return band;
}

std::array<OdGePoint3d, 4> liftedCorners(const Frame& frame, const std::array<OdGePoint3d, 4>& corners)
{
  return {frame.lifted(corners[0]), frame.lifted(corners[1]), frame.lifted(corners[2]), frame.lifted(corners[3])};
}

void buildFaces(const Frame& frame, const Band& band, Wy::Db3dSolid& solid)
{
  const bool negative = frame.negative();
  const std::array<OdGePoint3d, 4> loop = {band.sl, band.el, band.er, band.sr};
  const std::array<bool, 4> skip = {false, frame.zeroW2(), false, frame.zeroW1()};
  const OdGeVector3d along = band.end - band.start;
  if (solid.m_nType == 2)
  {
    solid.m_faces.resize(1);
    setFace(solid.m_faces[0], newLine(band.start, band.end), 1, band.start, negative ? -along : along,
            acrossLine(frame, along));
    appendCycle(solid.m_faces[0], loop, skip, !negative, 0);
    return;
  }
  const OdGeVector3d across = acrossLine(frame, along);
  setLineFaces(frame, band.start, band.end, {1, frame.zeroW1() ? 2 : 1, 1, frame.zeroW2() ? 2 : 1},
               frame.zeroW1() ? across : OdGeVector3d(band.sl - band.sr),
               frame.zeroW2() ? across : OdGeVector3d(band.el - band.er), solid);
  const std::array<bool, 4> none = {false, false, false, false};
  appendCycle(solid.m_faces[0], loop, skip, negative, 0);
  if (!frame.zeroW1())
    appendCycle(solid.m_faces[1], {frame.lifted(band.sl), band.sl, band.sr, frame.lifted(band.sr)}, none, negative,
                0);
  appendCycle(solid.m_faces[2], liftedCorners(frame, loop), skip, !negative, 1);
  if (!frame.zeroW2())
    appendCycle(solid.m_faces[3], {band.el, frame.lifted(band.el), frame.lifted(band.er), band.er}, none, negative,
                0);
}
} // namespace

int buildWideLine(const Frame& frame, const OdDbLine* pLine, const WyCurvesHelper::DbCurveSegment* pPrevious,
                  const WyCurvesHelper::DbCurveSegment* pNext, Wy::Db3dSolid& solid)
{
  Band square;
  if (!bandOf(frame, pLine->startPoint(), pLine->endPoint(), frame.w1, frame.w2, pointTolerance(frame), square))
    return kDegenerate;
  buildFaces(frame, joined(frame, square, pPrevious, pNext), solid);
  return kBuilt;
}
} // namespace WySolidsSegment
