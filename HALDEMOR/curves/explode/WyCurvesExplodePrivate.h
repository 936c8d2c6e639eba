// What the polyline explosions share among their sources: the bookkeeping
// of usable pieces and the walk over the vertices of 2D and 3D polylines,
// which the uncached explosions and the caches run alike.
#pragma once
#include "curves/explode/WyCurvesExplode.h"
#include "db/entities/Db2dPolyline.h"
#include "db/entities/Db3dPolyline.h"
#include "db/entities/DbPolyline.h"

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

// Fills the context from a walk that produced records, as the 2D and 3D
// explosions do.
template <class Ctx, class Segment>
void InitExplodeContext(Ctx& ctx, int parts, const OdArray<Segment>& segments, const ExplodeVertexWalk& walk,
                        const OdGeTol& tol)
{
  _InitExplodeContext(ctx, parts, segments.getPtr(), walk.usable.first, walk.usable.last, walk.pieces,
                      walk.next.bulge, walk.next.startWidth, walk.next.endWidth, tol, 0.0, 0.0);
}

// Appends the database curve of each record that has one, with the record's
// index, bulge and widths; false when the user aborted (pollAbort) first.
bool AppendDbCurves(const GePolylineSegment3dArray& pieces, DbPolylineSegmentArray& segments, const OdGeTol& tol,
                    bool pollAbort);

// The object as the class, or null: the class tests of the dispatchers.
template <class T>
const T* AsKind(const OdDbObject* pObject)
{
  return pObject->isKindOf(T::desc()) ? static_cast<const T*>(pObject) : nullptr;
}

// f of the object as the polyline class it is of, lightweight, 2D or 3D;
// otherwise for another class.
template <class Result, class F>
Result ForPolylineClass(const OdDbObject* pObject, Result otherwise, F&& f)
{
  if (const OdDbPolyline* p = AsKind<OdDbPolyline>(pObject))
    return f(p);
  if (const OdDb2dPolyline* p = AsKind<OdDb2dPolyline>(pObject))
    return f(p);
  if (const OdDb3dPolyline* p = AsKind<OdDb3dPolyline>(pObject))
    return f(p);
  return otherwise;
}

// The abort poll when asked for.
bool IsExplodeAborted(bool pollAbort);
} // namespace WyCurvesHelper
