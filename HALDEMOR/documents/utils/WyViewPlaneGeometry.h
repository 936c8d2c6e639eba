// The geometry that the view-plane and pick-aperture helpers of CWyUtils
// need of the curve toolkit and the intersection engine, kept here because
// both sit above documents: tolerances scaled to a box, projections of points
// and arcs onto a plane, tight boxes of arcs, and the tests of points, lines
// and arcs against boxes and segments. Every function works on the SDK's
// geometry and keeps no state.
#pragma once
#include "HaldemorExport.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeEllipArc3d.h"
#include "ge/GeExtents2d.h"
#include "ge/GeExtents3d.h"
#include "ge/GeLineSeg3d.h"
#include "ge/GePoint2d.h"
#include "ge/GePoint3d.h"
#include "ge/GeTol.h"
#include "ge/GeVector3d.h"

class OdGePlane;

namespace WyViewPlaneGeometry
{
// The unit vector when the vector is longer than tol.equalVector(); else
// false and unit untouched.
HALDEMOR_EXPORT bool Normalize(const OdGeVector3d& vector, OdGeVector3d& unit, const OdGeTol& tol);

// Both values times max(1, the box's diagonal); an invalid box leaves them.
HALDEMOR_EXPORT OdGeTol ScaleTolerance(const OdGeTol& tol, const OdGeExtents2d& extents);
HALDEMOR_EXPORT OdGeTol ScaleTolerance(const OdGeTol& tol, const OdGeExtents3d& extents);

// The point moved onto the plane: along the line from the focus through it
// when a focus is given (false when the point is the focus within
// tol.equalPoint()), else along the direction; false when the line runs
// parallel to the plane.
HALDEMOR_EXPORT bool ProjectPoint(const OdGePoint3d& point, const OdGePlane& plane, const OdGeVector3d* pDirection,
                  const OdGePoint3d* pFocus, OdGePoint3d& projected, const OdGeTol& tol);

// What the projection of an arc gave, in its kind output.
enum ProjectedKind
{
  kProjectedFailed = -1,
  kProjectedCircular = 0,
  kProjectedElliptical = 1,
  kProjectedSegment = 2,
  kProjectedTooSmall = 3,
  kProjectedMissesPlane = 4
};

// The arc projected onto the plane along the direction: 1 for a circular
// arc, 2 for a full circle (both into circle), 3 for an elliptical arc, 4 for
// the segment of an arc seen edge-on; 0 when the arc is no wider than
// tol.equalPoint() or the direction runs parallel to the plane.
HALDEMOR_EXPORT int ProjectArc(const OdGeCircArc3d& arc, const OdGePlane& plane, const OdGeVector3d& direction,
               OdGeCircArc3d& circle, OdGeEllipArc3d& ellipse, OdGeLineSeg3d& segment, const OdGeTol& tol,
               int& kind);
// The same for an elliptical arc: 1 for an elliptical arc, 2 for a segment.
HALDEMOR_EXPORT int ProjectArc(const OdGeEllipArc3d& arc, const OdGePlane& plane, const OdGeVector3d& direction,
               OdGeEllipArc3d& ellipse, OdGeLineSeg3d& segment, const OdGeTol& tol, int& kind);

// The box of the curve, which replaces the extents: the arc's own sweep when
// exact, else its whole circle or ellipse. False for an arc with a
// coordinate that is not finite.
HALDEMOR_EXPORT bool GetExtents(const OdGeCircArc3d& arc, OdGeExtents3d& extents, bool exact);
HALDEMOR_EXPORT bool GetExtents(const OdGeEllipArc3d& arc, OdGeExtents3d& extents, bool exact);
HALDEMOR_EXPORT bool GetExtents(const OdGeLineSeg3d& segment, OdGeExtents3d& extents);

// a (1 - n/d) + b n/d; false for d = 0.
HALDEMOR_EXPORT bool CalculatePointOnLine(const OdGePoint2d& a, const OdGePoint2d& b, OdGePoint2d& point, int n,
                          unsigned int d);

// 0 when the point lies outside the box grown by tol.equalVector(), 2 when it
// lies inside the box shrunk by it, 1 in between.
HALDEMOR_EXPORT int IntersectExtentsPoint(const OdGeExtents2d& box, const OdGePoint2d& point, const OdGeTol& tol);

// The straight element from start through end: a segment, an unbounded line
// or a ray from start.
enum class LinearKind
{
  kSegment,
  kLine,
  kRay
};
// 1 with the part inside the box grown by tol.equalPoint() when the element
// crosses it, 0 when it does not, -1 for an element whose two points
// coincide within tol.equalPoint() (no direction to test).
HALDEMOR_EXPORT int IntersectExtentsLine(const OdGeExtents2d& box, const OdGePoint2d& start, const OdGePoint2d& end,
                         LinearKind kind, OdGePoint2d clipped[2], const OdGeTol& tol);

// Whether the segment meets the arc within tol.equalPoint(); both lie in
// one plane.
HALDEMOR_EXPORT bool IntersectLineArc(const OdGeLineSeg3d& segment, const OdGeCircArc3d& arc, const OdGeTol& tol);
HALDEMOR_EXPORT bool IntersectLineArc(const OdGeLineSeg3d& segment, const OdGeEllipArc3d& arc, const OdGeTol& tol);
// Whether the segments come within tol.equalPoint() of each other.
HALDEMOR_EXPORT bool IntersectLineLine(const OdGeLineSeg3d& first, const OdGeLineSeg3d& second, const OdGeTol& tol);
} // namespace WyViewPlaneGeometry
