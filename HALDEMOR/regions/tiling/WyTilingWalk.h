// The walk around one face of the curve graph: from a piece, in a chosen
// direction, always on along the piece that turns furthest to the left
// about the plane normal, until the chain closes on its start point, no
// piece leads on, or it holds more pieces than the graph.
#pragma once
#include "HaldemorExport.h"
#include "db/entities/DbCurve.h"
#include "ge/GePoint3d.h"
#include "ge/GeVector3d.h"
#include "regions/tiling/WyCurveEx.h"

namespace WyTiling
{
// The loop (emptied first) takes the pieces of the walk from the piece at
// it, which follows the walk; direction 1 runs that piece from its start to
// its end, any other value backwards. True when the loop closed. Throws
// eUserBreakTiling between two steps when the thread's abort hook asks.
HALDEMOR_EXPORT bool createClosedCurve(CCurveExList::iterator& it, CCurveExList& list, const OdGeVector3d& normal,
                                       CCurveExList& loop, int direction);
// Whether the last piece of the loop reaches the start point; a loop of one
// piece is closed when its curve is.
HALDEMOR_EXPORT bool isClosed(const CCurveExList& loop, const OdGePoint3d& start);
// The candidates (emptied first): the live neighbours of the piece at its
// start (atStart) or end that are neither walked both ways nor in the loop,
// each marked reversed when it ends at the point. Neighbours of a negative
// source index are marked replaced instead.
HALDEMOR_EXPORT void getCurvesConnectingInP(CCurveEx* current, const OdGePoint3d& point, bool atStart,
                                            const CCurveExList& loop, CCurveExList& candidates);
// The candidate that turns furthest left from the tangent, a single one
// without any angle; the point and tangent move to its far end. Null when
// none is chosen. The flag has no effect.
HALDEMOR_EXPORT CCurveEx* getCurveWithBiggestAngle(CCurveEx* current, bool flag, OdGePoint3d& point,
                                                   OdGeVector3d& tangent, CCurveExList& candidates,
                                                   const OdGeVector3d& normal);
// The candidates that leave backwards, ranked by points sampled a short
// step into each: true with the best at angle pi when it bends away to the
// left; else the best angle is the best sampled angle and every such
// candidate stands at -pi.
HALDEMOR_EXPORT bool treatAnglePI(const OdGePoint3d& point, const OdGeVector3d& tangent, const OdGeVector3d& normal,
                                  OdSmartPtr<OdDbCurve> curve, double length, bool flag,
                                  CCurveExList& candidates, double& bestAngle, CCurveEx*& best);
// From it on, the candidates at the angle ranked by sampled points: it
// moves to the best, the others that lose to it leave the list. True when
// a candidate was examined.
HALDEMOR_EXPORT bool treatEqualAngle(const OdGePoint3d& point, const OdGeVector3d& tangent,
                                     const OdGeVector3d& normal, OdSmartPtr<OdDbCurve> curve, double length,
                                     bool flag, CCurveExList& candidates, double angle,
                                     CCurveExList::iterator& it);
// A point of the curve the step away from the end point it is at (a
// parameter step for arcs, ellipses and splines, a length step for the
// others), the step halved up to twice more. True when no point could be
// made.
HALDEMOR_EXPORT bool getNearPoint(const OdGePoint3d& point, OdSmartPtr<OdDbCurve> curve, double length,
                                  double step, OdGePoint3d& nearPoint);
// The point and the tangent of travel at the far end of the piece, which is
// marked walked that way; null for no piece or no curve.
HALDEMOR_EXPORT CCurveEx* setCurrentPointNTangent(CCurveEx* node, OdGePoint3d& point, OdGeVector3d& tangent);
// The first live piece not walked both ways.
HALDEMOR_EXPORT bool findUnusedCurve(CCurveExList& list, CCurveEx*& node, CCurveExList::iterator& it);
} // namespace WyTiling
