// Splitting arcs and ellipses: clones of the source with new ends.
#include "curves/edit/WyCurvesSplit.h"

#include <cmath>

#include "db/entities/DbArc.h"
#include "db/entities/DbEllipse.h"
#include "ext/GeExtAngle.h"

namespace WyCurvesHelper
{
namespace
{
constexpr double kTwoPi = 6.283185307179586;
// Closeness of normalised cut values on the ordered road of an ellipse.
constexpr double kOrderTol = 1e-10;

const OdGeX::ArcRangeType kRangeType = OdGeX::ArcRangeType(1);
const OdGeX::ArcRangeOrder kRangeOrder = OdGeX::ArcRangeOrder(1);

void normalizeBounds(double& start, double& end)
{
  geNormalizeArcBounds(start, end, kRangeType, kRangeOrder, 0.0, nullptr, nullptr, -1);
}

double normalizeTo(double start, double end, double value)
{
  return geNormalizeArcBoundTo(start, end, value, kRangeType, kRangeOrder, 0.0, nullptr);
}

void setBounds(OdDbArc& arc, double from, double to)
{
  arc.setStartAngle(from);
  arc.setEndAngle(to);
}

void setBounds(OdDbEllipse& ellipse, double from, double to)
{
  ellipse.setStartParam(from);
  ellipse.setEndParam(to);
}

template <class Curve>
void appendPiece(const Curve& source, double from, double to, OdRxObjectPtrArray& pieces)
{
  OdSmartPtr<Curve> pPiece = source.clone();
  setBounds(*pPiece, from, to);
  pieces.append(OdRxObjectPtr(pPiece.get()));
}

// The source's normalised range and end points.
struct Ends
{
  double a = 0.0, b = 0.0;
  OdGePoint3d start, end;
};

bool readEnds(const OdDbCurve& curve, Ends& ends)
{
  if (curve.getStartParam(ends.a) != eOk || curve.getEndParam(ends.b) != eOk ||
      curve.getStartPoint(ends.start) != eOk || curve.getEndPoint(ends.end) != eOk)
    return false;
  normalizeBounds(ends.a, ends.b);
  return true;
}

// Whether a parameter beyond the first is taken: P the point at it, Q the
// last cut point.
typedef bool (*AcceptLater)(const OdGePoint3d& P, const OdGePoint3d& Q, const Ends& ends, const OdGeTol& tol);
typedef bool (*AcceptFirst)(const OdGePoint3d& P, const Ends& ends, const OdGeTol& tol);

// The walk shared by arcs and ellipses off their ordered road: the pieces
// from cut to cut in list order, each cut beyond the last one. Returns the
// number of accepted parameters, -1 when the first point cannot be found;
// the tail piece is left to the caller.
template <class Curve>
int cutInOrder(const Curve& source, const OdGeDoubleArray& params, const Ends& ends, AcceptFirst acceptFirst,
               AcceptLater acceptLater, const OdGeTol& tol, OdRxObjectPtrArray& pieces, double& lastCut)
{
  OdGePoint3d Q;
  if (source.getPointAtParam(params[0], Q) != eOk)
    return -1;
  int accepted = 0;
  lastCut = ends.a;
  const double t0 = normalizeTo(ends.a, ends.b, params[0]);
  if (ends.a < t0 && t0 <= ends.b && acceptFirst(Q, ends, tol))
  {
    appendPiece(source, ends.a, t0, pieces);
    lastCut = t0;
    ++accepted;
  }
  for (unsigned int i = 1; i < params.size(); ++i)
  {
    OdGePoint3d P;
    if (source.getPointAtParam(params[i], P) != eOk)
      continue;
    const double t = normalizeTo(ends.a, ends.b, params[i]);
    if (!(lastCut < t && t <= ends.b) || !acceptLater(P, Q, ends, tol))
      continue;
    appendPiece(source, lastCut, t, pieces);
    Q = P;
    lastCut = t;
    ++accepted;
  }
  return accepted;
}

bool arcFirst(const OdGePoint3d& P, const Ends& ends, const OdGeTol& tol)
{
  return !(P.isEqualTo(ends.start, tol) && P.isEqualTo(ends.end, tol));
}

bool arcLater(const OdGePoint3d& P, const OdGePoint3d& Q, const Ends& ends, const OdGeTol& tol)
{
  return !P.isEqualTo(Q, tol) && !P.isEqualTo(ends.end, tol);
}

bool ellipseFirst(const OdGePoint3d& P, const Ends& ends, const OdGeTol& tol)
{
  return !P.isEqualTo(ends.start, tol) || P.isEqualTo(ends.end, tol);
}

bool ellipseLater(const OdGePoint3d& P, const OdGePoint3d& Q, const Ends& ends, const OdGeTol& tol)
{
  return !P.isEqualTo(Q, tol) || Q.isEqualTo(ends.end, tol);
}

// Ascending parameters within the working range, cut without point tests.
// A repeated value makes no piece: an ellipse whose start equals its end is
// a full one, not an empty one. False when the road does not apply.
bool cutOrdered(const OdDbEllipse& source, const OdGeDoubleArray& params, double fa, double fb,
                OdRxObjectPtrArray& pieces)
{
  OdGeDoubleArray cuts;
  cuts.reserve(params.size() + 2);
  double previous = 0.0;
  for (unsigned int i = 0; i < params.size(); ++i)
  {
    const double t = normalizeTo(fa, fb, params[i]);
    if (t < fa - kOrderTol || t > fb + kOrderTol || (i > 0 && t < previous - kOrderTol))
      return false;
    if (i == 0 && std::fabs(fa - t) > kOrderTol)
      cuts.append(fa);
    if (cuts.isEmpty() || std::fabs(t - cuts.last()) > kOrderTol)
      cuts.append(t);
    previous = t;
  }
  if (std::fabs(fb - cuts.last()) > kOrderTol)
    cuts.append(fb);
  if (cuts.size() < 2)
    return false;
  for (unsigned int i = 1; i < cuts.size(); ++i)
    appendPiece(source, cuts[i - 1], cuts[i], pieces);
  return true;
}

// Closed mode: the first piece, from the start to the first cut, is moved
// behind the others and widened back to the last cut, across the seam.
bool wrapFirstPiece(OdRxObjectPtrArray& pieces)
{
  double seamStart = 0.0;
  OdDbEllipsePtr pLast = pieces.last();
  if (pLast->getEndParam(seamStart) != eOk)
    return false;
  OdDbEllipsePtr pFirst = pieces.first();
  pFirst->setStartParam(seamStart);
  pieces.removeAt(0);
  pieces.append(OdRxObjectPtr(pFirst.get()));
  return true;
}
} // namespace

bool SplitDbObject(const OdDbArc* pArc, const OdGeDoubleArray& params, OdRxObjectPtrArray& pieces,
                   const OdGeTol& tol)
{
  pieces.clear();
  if (params.isEmpty())
    return false;
  pieces.reserve(params.size() + 1);
  Ends ends;
  if (!readEnds(*pArc, ends))
    return false;
  double lastCut = ends.a;
  const int accepted = cutInOrder(*pArc, params, ends, arcFirst, arcLater, tol, pieces, lastCut);
  if (accepted < 0)
    return false;
  if (accepted == 0)
    pieces.append(pArc->clone());
  else if (lastCut != ends.b)
    appendPiece(*pArc, lastCut, ends.b, pieces);
  return true;
}

bool SplitDbObject(const OdDbEllipse* pEllipse, const OdGeDoubleArray& params, OdRxObjectPtrArray& pieces,
                   const OdGeTol& tol, bool bTreatClosedAsOpen)
{
  pieces.clear();
  if (params.isEmpty())
    return false;
  pieces.reserve(params.size() + 1);
  const bool closedMode = pEllipse->isClosed() && !bTreatClosedAsOpen;
  // One cut opens a closed ellipse there: one piece of a full turn, set by
  // parameter so that it starts at the point asked for.
  if (closedMode && params.size() == 1)
  {
    appendPiece(*pEllipse, params[0], params[0] + kTwoPi, pieces);
    return true;
  }
  Ends ends;
  if (!readEnds(*pEllipse, ends))
    return false;
  double fa = ends.a, fb = ends.b;
  if (closedMode)
  {
    fa = params[0];
    fb = params[0] + kTwoPi;
    normalizeBounds(fa, fb);
  }
  if (cutOrdered(*pEllipse, params, fa, fb, pieces))
    return true;
  pieces.clear();
  double lastCut = ends.a;
  const int accepted = cutInOrder(*pEllipse, params, ends, ellipseFirst, ellipseLater, tol, pieces, lastCut);
  if (accepted < 0)
    return false;
  if (accepted == 0)
  {
    pieces.append(pEllipse->clone());
    return true;
  }
  if (accepted == 1 || !closedMode)
  {
    if (lastCut != ends.b)
      appendPiece(*pEllipse, lastCut, ends.b, pieces);
    return true;
  }
  return wrapFirstPiece(pieces);
}
} // namespace WyCurvesHelper
