// What the polyline explosions share among their sources: the bookkeeping
// of usable pieces and the walk over the vertices of 2D and 3D polylines,
// which the uncached explosions and the caches run alike.
#pragma once
#include "curves/WyCurvesExplode.h"

namespace WyCurvesHelper
{
// The bulge and widths that a piece carries, or that the vertex after the
// last piece has.
struct ExplodeVertexValues
{
  double bulge = 0.0;
  double startWidth = 0.0;
  double endWidth = 0.0;
};

// The output positions of the first and last usable records.
struct ExplodeUsableRange
{
  void Add(int position, bool usable)
  {
    if (!usable)
      return;
    last = position;
    if (first == -1)
      first = position;
  }

  int first = -1;
  int last = -1;
};

// What a vertex walk leaves for the explode context.
struct ExplodeVertexWalk
{
  ExplodeUsableRange usable;
  unsigned int pieces = 0;
  ExplodeVertexValues next;
};

// The walk over a 2D or 3D polyline's vertices into records of either form
// (planar only for 2D polylines). Without pollAbort nothing is polled; the
// context, plane and planarity are left to the caller.
int WalkPolylineVertices(const OdDb2dPolyline& polyline, GePolylineSegment2dArray& segments, const OdGeTol& tol,
                         bool pollAbort, int flags, ExplodeVertexWalk& walk);
int WalkPolylineVertices(const OdDb2dPolyline& polyline, GePolylineSegment3dArray& segments, const OdGeTol& tol,
                         bool pollAbort, int flags, ExplodeVertexWalk& walk);
int WalkPolylineVertices(const OdDb3dPolyline& polyline, GePolylineSegment3dArray& segments, const OdGeTol& tol,
                         bool pollAbort, int flags, ExplodeVertexWalk& walk);

// The abort poll when asked for.
bool IsExplodeAborted(bool pollAbort);
} // namespace WyCurvesHelper
