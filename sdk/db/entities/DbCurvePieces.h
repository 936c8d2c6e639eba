// Polylines as a chain of pieces with closed forms: lines and circular
// arcs, each over the fraction 0..1 of its segment (by angle on arcs), so
// that a polyline's parameter is the index of a piece plus the fraction.
#pragma once
#include <vector>

#include "SdkExport.h"
#include "ge/GePoint2d.h"
#include "ge/GePoint3d.h"
#include "ge/GeVector3d.h"

class OdGeExtents3d;

struct SDK_EXPORT OdDbCurvePiece
{
  OdGePoint3d start, end;
  // Arcs only: P(f) = center + radius (cos(angle + f sweep) x + sin(...) y).
  bool isArc = false;
  OdGePoint3d center;
  OdGeVector3d xAxis, yAxis;
  double radius = 0.0, angle = 0.0, sweep = 0.0;

  // A straight piece, or the arc of the bulge (tan of a quarter of the
  // signed sweep, counter-clockwise about the normal of the plane of x, y).
  static OdDbCurvePiece of(const OdGePoint3d& start, const OdGePoint3d& end, double bulge,
                           const OdGeVector3d& xAxis, const OdGeVector3d& yAxis);

  OdGePoint3d pointAt(double f) const;
  void derivsAt(double f, OdGeVector3d& first, OdGeVector3d& second) const;
  double length() const;
  // The fraction nearest to the point.
  double nearest(const OdGePoint3d& point) const;
  // Twice the signed area swept from the origin, about the normal.
  double sweptArea2(const OdGePoint3d& origin, const OdGeVector3d& normal) const;
  // Grows the box by the piece: its ends and, on arcs, the points where a
  // coordinate turns.
  void addExtents(OdGeExtents3d& box) const;
};

// The curve members over a chain of pieces.
class SDK_EXPORT OdDbPieceChain
{
public:
  std::vector<OdDbCurvePiece> pieces;

  OdGePoint3d pointAt(double param) const;
  void derivsAt(double param, OdGeVector3d& first, OdGeVector3d& second) const;
  double nearest(const OdGePoint3d& point) const;
  double lengthBetween(double a, double b) const;
  double paramAtLength(double dist) const;
  // The vertex parameters, with arcs split at quarter turns.
  void searchParams(double start, double end, std::vector<double>& params) const;
  double sweptArea2(const OdGePoint3d& origin, const OdGeVector3d& normal) const;

private:
  // The piece of a parameter and the fraction on it.
  std::size_t pieceOf(double param, double& fraction) const;
};
