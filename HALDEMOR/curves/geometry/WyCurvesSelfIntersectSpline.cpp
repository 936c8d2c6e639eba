// Self-intersection of spline-library curves by pieces.
#include <sisl.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

#include "core/WySislAutoPtr.h"
#include "curves/geometry/WyCurvesSelfIntersect.h"
#include "curves/sisl/WyCurvesSislEval.h"
#include "ge/GeExtents3d.h"

namespace WyCurvesHelper
{
namespace
{
constexpr double kRightAngle = 1.5707963267948966;
// Nine samples (0 to 8) are compared, so a bend between two neighbouring samples shows only
// through the tangents at its ends.
constexpr int kSamplesPerPiece = 8;
// A knot span is halved at most 12 times along each branch, so it ends in no more than 4096
// pieces, even at a cusp where halving never brings the turn below a right angle.
constexpr int kMaxHalvings = 12;

struct Piece
{
  // Parameters of the whole curve, not of the piece; from equals the to of the piece before.
  double from = 0.0, to = 0.0;
  CWySislCurveAutoPtr pCurve;
  OdGeExtents3d box;
};
// The owners cannot move, so the pieces stay where they were made.
typedef std::deque<Piece> Pieces;

// The turn of the tangent along [from, to], from samples.
double turnOf(SISLCurve* pCurve, double from, double to)
{
  double turn = 0.0;
  OdGeVector3d previous;
  for (int i = 0; i <= kSamplesPerPiece; ++i)
  {
    OdGePoint3d point;
    OdGeVector3d tangent;
    // A sample that cannot be evaluated ends the measuring with no turn, so splitParams leaves
    // that range whole.
    if (!GetPointByParam(pCurve, from + (to - from) * i / kSamplesPerPiece, point, &tangent))
      return 0.0;
    // Zero tangents are skipped and the next angle is taken from the last usable one. The angles
    // are unsigned: 50 degrees left and then 50 right add up to 100, and the piece is cut.
    if (!previous.isZeroLength() && !tangent.isZeroLength())
      turn += previous.angleTo(tangent);
    if (!tangent.isZeroLength())
      previous = tangent;
  }
  return turn;
}

// The parameters that cut each knot span into pieces that turn less than a
// right angle.
void splitParams(SISLCurve* pCurve, double from, double to, int depth, std::vector<double>& params)
{
  if (depth < kMaxHalvings && turnOf(pCurve, from, to) >= kRightAngle)
  {
    const double middle = 0.5 * (from + to);
    splitParams(pCurve, from, middle, depth + 1, params);
    splitParams(pCurve, middle, to, depth + 1, params);
    return;
  }
  // Only the end is stored because the start is already the last entry; taking the left half first
  // keeps the list ascending.
  params.push_back(to);
}

// Empty when a piece cannot be cut.
void piecesOf(SISLCurve* pCurve, Pieces& pieces)
{
  const int order = pCurve->ik, count = pCurve->in;
  std::vector<double> params{pCurve->et[order - 1]};
  // The curve runs from et[order - 1] to et[count], and repeated knots give no span. Order 4 with
  // knots 0,0,0,0,1,1,2,2,2,2 has count 6 and gives the spans 0 to 1 and 1 to 2.
  for (int i = order; i <= count; ++i)
    if (pCurve->et[i] > params.back())
      splitParams(pCurve, params.back(), pCurve->et[i], 0, params);
  for (std::size_t i = 0; i + 1 < params.size(); ++i)
  {
    Piece& piece = pieces.emplace_back();
    piece.from = params[i];
    piece.to = params[i + 1];
    int status = 0;
    s1712(pCurve, piece.from, piece.to, &piece.pCurve.slot(), &status);
    const SISLCurve* pPiece = piece.pCurve.get();
    if (status < 0 || !pPiece)
    {
      pieces.clear();
      return;
    }
    // With positive weights a spline lies in the hull of its coefficients, so their box encloses
    // the piece without sampling.
    for (int k = 0; k < pPiece->in; ++k)
      piece.box.addPoint(OdGePoint3d(pPiece->ecoef[3 * k], pPiece->ecoef[3 * k + 1], pPiece->ecoef[3 * k + 2]));
  }
}

bool boxesMeet(const OdGeExtents3d& a, const OdGeExtents3d& b, double tol)
{
  return a.minPoint().x <= b.maxPoint().x + tol && b.minPoint().x <= a.maxPoint().x + tol &&
         a.minPoint().y <= b.maxPoint().y + tol && b.minPoint().y <= a.maxPoint().y + tol &&
         a.minPoint().z <= b.maxPoint().z + tol && b.minPoint().z <= a.maxPoint().z + tol;
}

// A point the two pieces share only because one follows the other there.
bool isJoint(double u, double v, double joinU, double joinV, double span)
{
  // Relative to the whole parameter range: a span of 10 allows 1e-8. Both parameters must match,
  // so another branch through the joint still counts.
  const double eps = 1e-9 * span;
  return std::fabs(u - joinU) <= eps && std::fabs(v - joinV) <= eps;
}

void addPoint(SISLCurve* pCurve, double param, OdGePoint3dArray& points, const OdGeTol& tol)
{
  OdGePoint3d point;
  if (!GetPointByParam(pCurve, param, point))
    return;
  for (const OdGePoint3d& known : points)
    if (known.isEqualTo(point, tol))
      return;
  points.append(point);
}

// Intersects pieces i < j, leaving out where neighbours join.
bool intersectPieces(SISLCurve* pCurve, const Pieces& pieces, std::size_t i, std::size_t j,
                     bool closed, OdGePoint3dArray& points, const OdGeTol& tol)
{
  const Piece &a = pieces[i], &b = pieces[j];
  int count = 0, status = 0;
  double *pParamsA = nullptr, *pParamsB = nullptr;
  CWySislIntcurveAutoPtr curves;
  s1857(a.pCurve.get(), b.pCurve.get(), 0.0, tol.equalPoint(), &count, &pParamsA, &pParamsB, &curves.countSlot(),
        &curves.arraySlot(), &status);
  // The arrays get their owners before the status is looked at, so the failing path releases them
  // too.
  const CWySislParamsAutoPtr ownA(pParamsA), ownB(pParamsB);
  if (status < 0)
    return false;
  const double span = pieces.back().to - pieces.front().from;
  // A closed curve of two pieces sets both flags for its only pair, and both joints are then left
  // out.
  const bool neighbours = j == i + 1, wrapping = closed && i == 0 && j + 1 == pieces.size();
  for (int k = 0; k < count; ++k)
  {
    const double u = pParamsA[k], v = pParamsB[k];
    if ((neighbours && isJoint(u, v, a.to, b.from, span)) || (wrapping && isJoint(u, v, a.from, b.to, span)))
      continue;
    addPoint(pCurve, u, points, tol);
  }
  // A stretch where the two pieces coincide is reported as one point, its first guide point on
  // piece a.
  for (int k = 0; k < curves.count(); ++k)
    addPoint(pCurve, curves.get()[k]->epar1[0], points, tol);
  return true;
}
} // namespace

bool GetSelfIntersectPoints(SISLCurve* pCurve, OdGePoint3dArray& points, const OdGeTol& tol)
{
  if (!pCurve || pCurve->idim != 3)
    return false;
  Pieces pieces;
  piecesOf(pCurve, pieces);
  if (pieces.empty())
    return false;
  OdGePoint3d start, end;
  const bool closed = GetPointByParam(pCurve, pieces.front().from, start) &&
                      GetPointByParam(pCurve, pieces.back().to, end) && start.isEqualTo(end, tol);
  // Each pair is taken once, and the cheap box test spares most distant pairs the intersection. A
  // single piece has no pair and gives true with no points; after a failure the points already
  // found stay in the array.
  for (std::size_t i = 0; i < pieces.size(); ++i)
    for (std::size_t j = i + 1; j < pieces.size(); ++j)
      if (boxesMeet(pieces[i].box, pieces[j].box, tol.equalPoint()) &&
          !intersectPieces(pCurve, pieces, i, j, closed, points, tol))
        return false;
  return true;
}
} // namespace WyCurvesHelper
