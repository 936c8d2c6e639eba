// Where a line, a segment or a ray meets an axis-aligned box, with the chord
// of the line inside the box as a segment, and a coarse test of whether a
// straight curve seen along a plane's normal passes near a box (through the
// circle the box's circumscribed sphere projects to). Result codes:
//   -1 failure;
//    0 the line or ray misses the box, the segment lies outside it, the
//      projection passes outside the circle;
//    1 the chord was found, the segment crosses or touches the boundary
//      (a degenerate one lies on the boundary band), the ray reaches the
//      box, the projection meets the circle;
//    2 the segment lies inside the box, the projected segment inside the
//      circle.
// Mode 2 grows the box by 7.5 % of its size on each axis before clipping;
// every other mode clips the box as it is. The plane forms take mode 0 only.
#pragma once
#include "HaldemorExport.h"
#include "ge/GeExtents2d.h"
#include "ge/GeExtents3d.h"
#include "ge/GeLine2d.h"
#include "ge/GeLine3d.h"
#include "ge/GeLineSeg2d.h"
#include "ge/GeLineSeg3d.h"
#include "ge/GePlane.h"
#include "ge/GeRay2d.h"
#include "ge/GeRay3d.h"
#include "ge/GeTol.h"

class OdDbLine;
class OdDbRay;
class OdDbXline;

namespace WyIntersect
{
// The chord runs along the line's direction, from where it enters the box
// to where it leaves; a line touching the box in one point gives a chord of
// zero length there. The 3D form writes the chord in place as it finds its
// ends, the 2D form only on a positive result.
HALDEMOR_EXPORT int intersectExtentsLine(const OdGeExtents3d& box, const OdGeLine3d& line, OdGeLineSeg3d& chord, const OdGeTol& tol,
                         int mode);
HALDEMOR_EXPORT int intersectExtentsLine(const OdGeExtents2d& box, const OdGeLine2d& line, OdGeLineSeg2d& chord, const OdGeTol& tol,
                         int mode);
// The output receives a copy of a degenerate segment and is not written
// otherwise.
HALDEMOR_EXPORT int intersectExtentsLine(const OdGeExtents3d& box, const OdGeLineSeg3d& segment, OdGeLineSeg3d& out, const OdGeTol& tol,
                         int mode);
HALDEMOR_EXPORT int intersectExtentsLine(const OdGeExtents2d& box, const OdGeLineSeg2d& segment, OdGeLineSeg2d& out, const OdGeTol& tol,
                         int mode);
// The chord is that of the ray's whole line, from the entry point even when
// the ray starts inside the box.
HALDEMOR_EXPORT int intersectExtentsLine(const OdGeExtents3d& box, const OdGeRay3d& ray, OdGeLineSeg3d& chord, const OdGeTol& tol,
                         int mode);
HALDEMOR_EXPORT int intersectExtentsLine(const OdGeExtents2d& box, const OdGeRay2d& ray, OdGeLineSeg2d& chord, const OdGeTol& tol,
                         int mode);
// By the SDK type of the entity; -1 for another type.
HALDEMOR_EXPORT int intersectExtentsLine(const OdGeExtents3d& box, const OdGeLinearEnt3d& curve, OdGeLineSeg3d& out, const OdGeTol& tol,
                         int mode);
HALDEMOR_EXPORT int intersectExtentsLine(const OdGeExtents2d& box, const OdGeLinearEnt2d& curve, OdGeLineSeg2d& out, const OdGeTol& tol,
                         int mode);

// Seen along the plane's normal; the output segment is not written.
HALDEMOR_EXPORT int intersectExtentsLine(const OdGeExtents3d& box, const OdGeLineSeg3d& segment, const OdGePlane& plane,
                         OdGeLineSeg3d* pOut, const OdGeTol& tol, int mode);
HALDEMOR_EXPORT int intersectExtentsLine(const OdGeExtents3d& box, const OdGeLine3d& line, const OdGePlane& plane, OdGeLineSeg3d* pOut,
                         const OdGeTol& tol, int mode);
HALDEMOR_EXPORT int intersectExtentsLine(const OdGeExtents3d& box, const OdGeRay3d& ray, const OdGePlane& plane, OdGeLineSeg3d* pOut,
                         const OdGeTol& tol, int mode);
HALDEMOR_EXPORT int intersectExtentsLine(const OdGeExtents3d& box, const OdGeLinearEnt3d& curve, const OdGePlane& plane,
                         OdGeLineSeg3d* pOut, const OdGeTol& tol, int mode);

// Construction lines and rays of a drawing, clipped or tested as their
// geometry; the output line is not written. -1 for a null entity.
HALDEMOR_EXPORT int intersectExtentsLine(const OdDbXline* pXline, const OdGeExtents3d& box, OdDbLine* pOut, const OdGeTol& tol,
                         int mode);
HALDEMOR_EXPORT int intersectExtentsLine(const OdDbRay* pRay, const OdGeExtents3d& box, OdDbLine* pOut, const OdGeTol& tol, int mode);
HALDEMOR_EXPORT int intersectExtentsLine(const OdDbXline* pXline, const OdGeExtents3d& box, const OdGePlane& plane, OdDbLine* pOut,
                         const OdGeTol& tol, int mode);
HALDEMOR_EXPORT int intersectExtentsLine(const OdDbRay* pRay, const OdGeExtents3d& box, const OdGePlane& plane, OdDbLine* pOut,
                         const OdGeTol& tol, int mode);
} // namespace WyIntersect
