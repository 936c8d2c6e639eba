// Areas bounded by line and arc loops in exact arithmetic (CGAL's general
// polygon sets over circle segments). Internal to the SDK; no header
// outside fm/FMExactRegion.cpp names CGAL's types.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "ge/GePoint2d.h"

namespace FacetModeler
{
namespace FMExact
{
// A piece of a loop: from start to the next piece's start, with the bulge
// of Contour2D.
struct LoopVertex
{
  OdGePoint2d start;
  double bulge;
};
// A closed loop that does not cross itself; consecutive starts differ.
typedef std::vector<LoopVertex> Loop;

// A piece of a boundary the exact set gives back. Arcs come split where
// they turn in x; sameCircle marks a piece on the circle of the one before
// it (the last one before the first), run the same way.
struct BoundaryPiece
{
  OdGePoint2d start;
  OdGePoint2d end;
  double bulge;
  bool sameCircle;
};
typedef std::vector<BoundaryPiece> BoundaryLoop;

// Asked between steps; true ends the operation.
typedef std::function<bool()> AbortPoll;

class Area
{
public:
  Area();
  ~Area();
  Area(Area&&) noexcept;
  Area& operator=(Area&&) noexcept;

  // The union of the areas the loops bound, each taken counter-clockwise.
  // False when the poll asked to stop.
  static bool unionOf(const std::vector<Loop>& loops, const AbortPoll& aborted, Area& area);
  // The points that lie inside an odd number of the loops' areas.
  static bool evenOddOf(const std::vector<Loop>& loops, const AbortPoll& aborted, Area& area);

  // The boundary: each outer loop counter-clockwise, followed by its holes
  // clockwise.
  std::vector<BoundaryLoop> boundary() const;
  // Prepares point location; inside() is exact for the point as given.
  void locateReady();
  bool inside(const OdGePoint2d& p) const;

private:
  struct Impl;
  std::unique_ptr<Impl> m_pImpl;
};
} // namespace FMExact
} // namespace FacetModeler
