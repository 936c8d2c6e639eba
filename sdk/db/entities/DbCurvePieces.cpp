/*
 * Evaluates, measures and searches lines and circular arcs by formula and joins them into one
 * curve. of() builds a piece, which is then read through a fraction from 0 to 1. The chain splits
 * its parameter into piece index and fraction with pieceOf() and passes the work to that piece,
 * while nearest points, areas and search parameters come from loops over the pieces. Evaluation by
 * parameter needs at least one piece.
 */
#include "db/entities/DbCurvePieces.h"

#include <algorithm>
#include <cmath>

#include "db/entities/DbConicFrame.h"
#include "db/entities/DbCurveMath.h"
#include "ge/GeExtents3d.h"

OdDbCurvePiece OdDbCurvePiece::of(const OdGePoint3d& start, const OdGePoint3d& end, double bulge,
                                  const OdGeVector3d& xAxis, const OdGeVector3d& yAxis)
{
  OdDbCurvePiece piece;
  piece.start = start;
  piece.end = end;
  const OdGeVector3d chord = end - start;
  // A zero bulge would divide by zero below, and coincident ends give no chord to bend; both stay
  // straight pieces.
  if (bulge == 0.0 || chord.isZeroLength())
    return piece;
  piece.isArc = true;
  piece.xAxis = xAxis;
  piece.yAxis = yAxis;
  // The left of the chord in the plane: normal x chord.
  const OdGeVector3d left = xAxis.crossProduct(yAxis).crossProduct(chord);
  // For a chord from (0, 0) to (2, 0) and bulge 0.5, left is (0, 2) and the factor 0.75 / 2 =
  // 0.375, so the centre is (1, 0.75) and the radius 2 * 1.25 / 2 = 1.25. A negative bulge moves
  // the centre to the other side. The axes must be perpendicular unit vectors in the chord's
  // plane.
  piece.center = start + chord * 0.5 + left * ((1.0 - bulge * bulge) / (4.0 * bulge));
  piece.radius = chord.length() * (1.0 + bulge * bulge) / (4.0 * std::fabs(bulge));
  const OdGeVector3d offset = start - piece.center;
  piece.angle = std::atan2(offset.dotProduct(yAxis), offset.dotProduct(xAxis));
  piece.sweep = 4.0 * std::atan(bulge);
  return piece;
}

OdGePoint3d OdDbCurvePiece::pointAt(double f) const
{
  if (!isArc)
    return start + (end - start) * f;
  // The ends exactly, as the vertices hold them.
  if (f == 0.0)
    return start;
  if (f == 1.0)
    return end;
  const double a = angle + f * sweep;
  return center + (xAxis * std::cos(a) + yAxis * std::sin(a)) * radius;
}

void OdDbCurvePiece::derivsAt(double f, OdGeVector3d& first, OdGeVector3d& second) const
{
  if (!isArc)
  {
    first = end - start;
    second = OdGeVector3d();
    return;
  }
  const double a = angle + f * sweep;
  // Derivatives are by the fraction, not the angle, hence one factor of sweep here and two below.
  // Its sign turns the tangent round on clockwise arcs.
  first = (yAxis * std::cos(a) - xAxis * std::sin(a)) * (radius * sweep);
  second = (xAxis * std::cos(a) + yAxis * std::sin(a)) * (-radius * sweep * sweep);
}

double OdDbCurvePiece::length() const
{
  return isArc ? radius * std::fabs(sweep) : start.distanceTo(end);
}

double OdDbCurvePiece::nearest(const OdGePoint3d& point) const
{
  if (!isArc)
  {
    const double length = start.distanceTo(end);
    if (length == 0.0)
      return 0.0;
    // lineNearest() works in distance along a unit vector; dividing by the length turns that into
    // a fraction.
    return OdDbCurveMath::lineNearest(start, (end - start) / length, point, OdGeVector3d(), 0.0, length) /
           length;
  }
  // On a clockwise arc the angles run the other way about the normal.
  const double s = sweep > 0.0 ? 1.0 : -1.0;
  // Flipping the y axis makes a clockwise sweep run upwards, as angleInSweep() expects. With angle
  // 90 and sweep -90 degrees the range is -90 to 0, and a hit at -45 gives the fraction 45 / 90 =
  // 0.5.
  const OdDbConicFrame circle(center, xAxis * radius, yAxis * (radius * s));
  const double a = OdDbCurveMath::angleInSweep(circle, point, angle * s, angle * s + std::fabs(sweep));
  return (a - angle * s) / std::fabs(sweep);
}

double OdDbCurvePiece::sweptArea2(const OdGePoint3d& origin, const OdGeVector3d& normal) const
{
  if (!isArc)
    return normal.dotProduct((start - origin).crossProduct(end - start));
  // The first term is the centre's share, the second the sector's: a half circle of radius 1 seen
  // from its centre gives pi, twice its area of pi / 2.
  return normal.dotProduct((center - origin).crossProduct(end - start)) +
         radius * radius * sweep * normal.dotProduct(xAxis.crossProduct(yAxis));
}

void OdDbCurvePiece::addExtents(OdGeExtents3d& box) const
{
  box.addPoint(start);
  box.addPoint(end);
  if (!isArc)
    return;
  // Coordinate i of the arc is center_i + radius (cos t x_i + sin t y_i),
  // which turns where tan t = y_i / x_i: at that angle and half a turn on,
  // taken wherever they fall inside the sweep.
  for (unsigned int i = 0; i < 3; ++i)
  {
    const double turn = std::atan2(yAxis[i], xAxis[i]);
    // turn and angle each lie within -pi..pi and the sweep is under a full turn, so four half
    // turns either way reach every candidate.
    for (int k = -4; k <= 4; ++k)
    {
      const double f = (turn + k * M_PI - angle) / sweep;
      if (f > 0.0 && f < 1.0)
        box.addPoint(pointAt(f));
    }
  }
}

std::size_t OdDbPieceChain::pieceOf(double param, double& fraction) const
{
  const double last = double(pieces.size() - 1);
  // The end of the chain belongs to the last piece: with three pieces, parameter 3 gives index 2
  // and fraction 1. Parameters outside the chain give fractions outside 0..1.
  const double index = std::clamp(std::floor(param), 0.0, last);
  fraction = param - index;
  return std::size_t(index);
}

OdGePoint3d OdDbPieceChain::pointAt(double param) const
{
  double f = 0.0;
  const std::size_t i = pieceOf(param, f);
  return pieces[i].pointAt(f);
}

void OdDbPieceChain::derivsAt(double param, OdGeVector3d& first, OdGeVector3d& second) const
{
  double f = 0.0;
  const std::size_t i = pieceOf(param, f);
  pieces[i].derivsAt(f, first, second);
}

double OdDbPieceChain::nearest(const OdGePoint3d& point) const
{
  double best = 0.0, bestDist = pointAt(0.0).distanceTo(point);
  for (std::size_t i = 0; i < pieces.size(); ++i)
  {
    const double f = pieces[i].nearest(point);
    const double d = pieces[i].pointAt(f).distanceTo(point);
    if (d < bestDist)
      best = double(i) + f, bestDist = d;
  }
  return best;
}

double OdDbPieceChain::lengthBetween(double a, double b) const
{
  double fa = 0.0, fb = 0.0;
  const std::size_t ia = pieceOf(a, fa), ib = pieceOf(b, fb);
  double length = 0.0;
  for (std::size_t i = ia; i < ib; ++i)
    length += pieces[i].length();
  // Within a piece the length grows with the fraction.
  return length - pieces[ia].length() * fa + pieces[ib].length() * fb;
}

// Uses up whole pieces first: with lengths 2 and 4, distance 5 leaves 3 and gives 1 + 3 / 4 =
// 1.75. A distance past the end stops at the last vertex.
double OdDbPieceChain::paramAtLength(double dist) const
{
  for (std::size_t i = 0; i < pieces.size(); ++i)
  {
    const double length = pieces[i].length();
    if (dist <= length || i + 1 == pieces.size())
      return double(i) + (length > 0.0 ? std::min(1.0, dist / length) : 0.0);
    dist -= length;
  }
  return 0.0;
}

void OdDbPieceChain::searchParams(double start, double end, std::vector<double>& params) const
{
  params.assign(1, start);
  for (std::size_t i = 0; i < pieces.size(); ++i)
  {
    const int parts = pieces[i].isArc ? int(std::ceil(std::fabs(pieces[i].sweep) / 1.5707963267948966)) : 1;
    for (int k = 1; k <= parts; ++k)
    {
      const double t = double(i) + double(k) / parts;
      // Drops values before start, at or past end, and near repeats, so the list rises strictly up
      // to the end added last.
      if (t > params.back() + 1e-12 && t < end)
        params.push_back(t);
    }
  }
  params.push_back(end);
}

double OdDbPieceChain::sweptArea2(const OdGePoint3d& origin, const OdGeVector3d& normal) const
{
  double sum = 0.0;
  for (const OdDbCurvePiece& piece : pieces)
    sum += piece.sweptArea2(origin, normal);
  return sum;
}
