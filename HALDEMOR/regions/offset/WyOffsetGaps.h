// Joining the parallel sides of an offset at a corner: on the outer side by
// extending them to meet, by a fillet arc or by a chamfer; on the inner side
// by trimming them back to their crossing. Every change of a piece keeps its
// attributes; connectors carry none. The tolerance's point value is the
// offset's eps.
#pragma once
#include "HaldemorExport.h"
#include "fm/FMBulgeSeg2D.h"
#include "ge/Ge.h"
#include "ge/GeTol.h"

namespace WyOffset
{
using FacetModeler::IBulgeSeg2D;

// The turn from the end tangent ta of a piece to the start tangent tb of the
// next, positive clockwise; 0 when both the cross and the dot product are 0.
HALDEMOR_EXPORT double cornerTurn(const OdGeVector2d& ta, const OdGeVector2d& tb);
// Closes the gap from a's end to b's start on the outer side of a corner.
HALDEMOR_EXPORT unsigned int filletGap(IBulgeSeg2D& a, IBulgeSeg2D& b, IBulgeSeg2D& connector,
                                       OdGe::OffsetCrvExtType gapType, const OdGeTol& tol);
// The arc from p0 to p1 leaving p0 along t0 and reaching p1 along t1 (a
// zero tangent leaves the arc free at that end); straight when it hardly
// bends; 5 and a straight piece for ends within eps.
HALDEMOR_EXPORT unsigned int filletArc(const OdGePoint2d& p0, const OdGePoint2d& p1, const OdGeVector2d& t0,
                                       const OdGeVector2d& t1, IBulgeSeg2D& out, const OdGeTol& tol);
// Moves a's end and b's start to a common point on their lines or circles.
HALDEMOR_EXPORT unsigned int filletExtend(IBulgeSeg2D& a, IBulgeSeg2D& b, const OdGeTol& tol);
// Moves the end (start) of the piece to the point along its own line or
// circle; a shortening, a point off it or an arc end onto its own start is
// refused.
HALDEMOR_EXPORT unsigned int extendEnd(IBulgeSeg2D& seg, const OdGePoint2d& point, const OdGeTol& tol);
HALDEMOR_EXPORT unsigned int extendStart(IBulgeSeg2D& seg, const OdGePoint2d& point, const OdGeTol& tol);
// Makes a's end and b's start meet: by extending when the gap exceeds maxGap
// and that moves neither end farther than the gap, else at their
// length-weighted mean. Always 0.
HALDEMOR_EXPORT unsigned int connectEnds(IBulgeSeg2D& a, IBulgeSeg2D& b, const OdGeTol& tol, const double& maxGap);
// Cuts a and b back to their crossing nearest to the corner.
HALDEMOR_EXPORT unsigned int trimGap(IBulgeSeg2D& a, IBulgeSeg2D& b, const OdGeTol& tol);
// The side on which a corner that turns back on itself opens: +1, −1, or 0
// when it cannot be told.
HALDEMOR_EXPORT int classifySharpTangentCorner(const IBulgeSeg2D& a, const IBulgeSeg2D& b, const OdGeTol& tol);
} // namespace WyOffset
