// The arguments of a pair call after its two operands, as the dispatchers
// hand them on to every leaf. Internal to the engine.
#pragma once
#include "ge/GeArrays.h"
#include "ge/GeTol.h"
#include "ge/GeWcsExtents2d.h"
#include "ge/GeWcsExtents3d.h"
#include "intersect/WyIntersectContract.h"

namespace WyIntersect
{
template <class Points, class Extents>
struct PairArgs
{
  ExtendPoint e1;
  ExtendPoint e2;
  int* count;
  Points* points;
  OdGeDoubleArray* params1;
  OdGeDoubleArray* params2;
  Extents* extents;
  const OdGeTol& tol;
  bool abortable;
  bool append;
  bool extentsFlag;

  // For the leaf written for the operands in the other order.
  PairArgs swapped() const
  {
    return {e2, e1, count, points, params2, params1, extents, tol, abortable, append, extentsFlag};
  }
};

typedef PairArgs<OdGePoint2dArray, OdGeWcsExtents2d> PairArgs2d;
typedef PairArgs<OdGePoint3dArray, OdGeWcsExtents3d> PairArgs3d;
} // namespace WyIntersect
