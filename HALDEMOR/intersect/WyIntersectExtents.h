// Points, boxes and elliptic arcs located against axis-aligned boxes. A point
// is classified against a box's tolerance band: 0 outside, 1 on the band, 2
// strictly inside.
//
// intersectExtentsExtents codes: -1 failure (mode 2 with a box that cannot
// be grown, or the plane form in a mode other than 0), 0 apart, 1
// overlapping (points: coincident; a point against a box: on its band), 2
// touching from outside within the tolerance, 3 touching from inside
// (spheres only), kSecondInside (4) B inside A, kFirstInside (5) A inside
// B. Mode 0 compares the boxes' circumscribed spheres, mode 2 grows both
// boxes by 15 % of their half diagonal first, any other mode takes the
// boxes as they are.
#pragma once
#include "HaldemorExport.h"
#include "ge/GeEllipArc2d.h"
#include "ge/GeExtents2d.h"
#include "ge/GeExtents3d.h"
#include "ge/GePlane.h"
#include "ge/GeTol.h"

struct SISLCurve;

namespace WyIntersect
{
constexpr int kSecondInside = 4;
constexpr int kFirstInside = 5;

// The corner, when given, is written for result 1 only: on each axis the
// box's bound on the point's side of the centre (the maximum at the centre).
HALDEMOR_EXPORT int intersectExtentsPoint(const OdGeExtents2d& box, const OdGePoint2d& point, OdGePoint2d* pCorner,
                          const OdGeTol& tol, int mode);
HALDEMOR_EXPORT int intersectExtentsPoint(const OdGeExtents3d& box, const OdGePoint3d& point, OdGePoint3d* pCorner,
                          const OdGeTol& tol, int mode);
HALDEMOR_EXPORT int intersectPointExtents(const OdGePoint2d& point, const OdGeExtents2d& box, OdGePoint2d* pCorner,
                          const OdGeTol& tol, int mode);
HALDEMOR_EXPORT int intersectPointExtents(const OdGePoint3d& point, const OdGeExtents3d& box, OdGePoint3d* pCorner,
                          const OdGeTol& tol, int mode);

// The overlap of the boxes as passed is written first, inverted on an axis
// where they are apart.
HALDEMOR_EXPORT int intersectExtentsExtents(const OdGeExtents3d& a, const OdGeExtents3d& b, OdGeExtents3d* pOverlap,
                            const OdGeTol& tol, int mode);
// The boxes' spheres seen along the plane's normal; the 2D output and the
// flag are not used.
HALDEMOR_EXPORT int intersectExtentsExtents(const OdGeExtents3d& a, const OdGeExtents3d& b, const OdGePlane& plane,
                            OdGeExtents2d* pOverlap, const OdGeTol& tol, int mode, bool flag);

// Whether the arc meets the box region: it crosses or touches an edge, or
// lies inside.
HALDEMOR_EXPORT bool intersectExtentsArc(const OdGeExtents2d& box, const OdGeEllipArc2d& arc, const OdGeTol& tol);

// Whether a spline-library curve of the box's dimension lies in the box, in
// whole or in part (1), or wholly outside it (0); -1 when it cannot be
// clipped (a curve of the other dimension). The tolerance is not used.
HALDEMOR_EXPORT int intersectExtentsSpline(const OdGeExtents2d& box, SISLCurve* pCurve, const OdGeTol& tol);
HALDEMOR_EXPORT int intersectExtentsSpline(const OdGeExtents3d& box, SISLCurve* pCurve, const OdGeTol& tol);
} // namespace WyIntersect
