// The line and arc pieces of a contour and where they meet: the exact
// kernel behind Contour2D::isSelfIntersecting. Internal to the SDK.
#pragma once
#include <vector>

#include "ge/GeExtents2d.h"
#include "ge/GePoint2d.h"
#include "ge/GeVector2d.h"

namespace FacetModeler
{
namespace FMPieces
{
struct Piece
{
  OdGePoint2d start;
  OdGePoint2d end;
  bool isArc;
  // Arcs only: centre, radius, the angle of the start about the centre and
  // the signed sweep (positive counter-clockwise).
  OdGePoint2d center;
  double radius;
  double startAngle;
  double sweep;
  // The box that holds the piece (an arc's whole circle).
  OdGePoint2d low;
  OdGePoint2d high;
};

// The piece from start to end of that bulge; a bulge whose sagitta is within
// tol is a line. False for a piece of zero length.
bool makePiece(const OdGePoint2d& start, const OdGePoint2d& end, double bulge, double tol, Piece& piece);

// Adds the tight box of the piece: its ends and the extreme points of the
// circle that an arc passes.
void addPieceExtents(const Piece& piece, OdGeExtents2d& extents);

// The signed area between the arc and its chord (positive for a
// counter-clockwise arc), exact for the bulge.
double bulgeSegmentArea(const OdGePoint2d& start, const OdGePoint2d& end, double bulge);

// The distance from the point to the piece.
double distanceTo(const Piece& piece, const OdGePoint2d& p);

// The point halfway along the piece.
OdGePoint2d midPoint(const Piece& piece);

// Where two pieces meet: single points, and whether they overlap along a
// stretch longer than tol.
struct Contact
{
  std::vector<OdGePoint2d> points;
  bool overlap = false;
};
Contact contactOf(const Piece& a, const Piece& b, double tol);

// True when two pieces meet other than where one follows the other (in
// order, the last followed by the first when looped), or, with
// allowVertexTouch, other than at the ends of either.
bool anyForbiddenContact(const std::vector<Piece>& pieces, bool looped, double tol, bool allowVertexTouch);
} // namespace FMPieces
} // namespace FacetModeler
