// Extension of geometry curves past their ends: a segment continued into a
// ray or a line, a ray into a line, an arc into its full circle or ellipse.
// The extended curve keeps the operand's own points; the optional outputs
// receive the added part alone.
#pragma once
#include "HaldemorExport.h"
#include "ge/GeCircArc2d.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeEllipArc2d.h"
#include "ge/GeEllipArc3d.h"
#include "ge/GeLine2d.h"
#include "ge/GeLine3d.h"
#include "ge/GeLineSeg2d.h"
#include "ge/GeLineSeg3d.h"
#include "ge/GeRay2d.h"
#include "ge/GeRay3d.h"
#include "ge/GeTol.h"

class OdGeNurbCurve2d;

namespace WyCurvesHelper
{
// atEnd: the ray from the start through the end (continued past the end);
// otherwise from the end through the start. False, nothing written, for a
// segment of zero length by the global tolerance.
HALDEMOR_EXPORT bool ExtendGeObject(const OdGeLineSeg2d& segment, OdGeRay2d& ray, OdGeRay2d* pAdded, bool atEnd);
HALDEMOR_EXPORT bool ExtendGeObject(const OdGeLineSeg3d& segment, OdGeRay3d& ray, OdGeRay3d* pAdded, bool atEnd);
// forward: the line through the start along end - start (A from the end
// onwards, B from the start backwards); otherwise the reverse.
HALDEMOR_EXPORT bool ExtendGeObject(const OdGeLineSeg2d& segment, OdGeLine2d& line, OdGeRay2d* pAddedA,
                    OdGeRay2d* pAddedB, bool forward);
HALDEMOR_EXPORT bool ExtendGeObject(const OdGeLineSeg3d& segment, OdGeLine3d& line, OdGeRay3d* pAddedA,
                    OdGeRay3d* pAddedB, bool forward);
// The line through the ray's point, along the ray (forward) or against it;
// the optional ray is the part behind the point. Always true.
HALDEMOR_EXPORT bool ExtendGeObject(const OdGeRay2d& ray, OdGeLine2d& line, OdGeRay2d* pAdded, bool forward);
HALDEMOR_EXPORT bool ExtendGeObject(const OdGeRay3d& ray, OdGeLine3d& line, OdGeRay3d* pAdded, bool forward);
// The full circle or ellipse from the arc's start point: in the arc's own
// sense (atEnd) or against it. Always true.
HALDEMOR_EXPORT bool ExtendGeObject(const OdGeCircArc2d& arc, OdGeCircArc2d& full, OdGeCircArc2d* pAdded, bool atEnd);
HALDEMOR_EXPORT bool ExtendGeObject(const OdGeCircArc3d& arc, OdGeCircArc3d& full, OdGeCircArc3d* pAdded, bool atEnd);
HALDEMOR_EXPORT bool ExtendGeObject(const OdGeEllipArc2d& arc, OdGeEllipArc2d& full, OdGeEllipArc2d* pAdded, bool atEnd);
HALDEMOR_EXPORT bool ExtendGeObject(const OdGeEllipArc3d& arc, OdGeEllipArc3d& full, OdGeEllipArc3d* pAdded, bool atEnd);

// One end moved to a point: true moves the end, false the start. The growth
// is how much longer the curve became along its own parameter (negative
// when it shrank), written only where asked for.

// The segment from the start to the point, or from the point to the end;
// the growth is measured along the segment's direction, or as the distance
// moved when the direction cannot be normalised. Always true.
HALDEMOR_EXPORT bool ExtendGeObjectTo(const OdGeLineSeg2d& segment, OdGeLineSeg2d& result, const OdGePoint2d& to, bool atEnd,
                      const OdGeTol& tol, double* pGrowth = nullptr);
HALDEMOR_EXPORT bool ExtendGeObjectTo(const OdGeLineSeg3d& segment, OdGeLineSeg3d& result, const OdGePoint3d& to, bool atEnd,
                      const OdGeTol& tol, double* pGrowth = nullptr);
// The arc through its kept end, the given middle point and the point; false
// when those make no arc. The growth is the angle the moved end travelled.
HALDEMOR_EXPORT bool ExtendGeObjectTo(const OdGeCircArc2d& arc, OdGeCircArc2d& result, const OdGePoint2d& middle,
                      const OdGePoint2d& to, bool atEnd, const OdGeTol& tol, double* pGrowth = nullptr);
HALDEMOR_EXPORT bool ExtendGeObjectTo(const OdGeCircArc3d& arc, OdGeCircArc3d& result, const OdGePoint3d& middle,
                      const OdGePoint3d& to, bool atEnd, const OdGeTol& tol, double* pGrowth = nullptr);
// The same with the middle point found between the kept end and the point
// by the SDK edition's middle point (its clockwise and radius-check flags
// are the two flags; a 2D arc turns the first by its own sense). Where the
// two directions coincide the result is the arc shrunk to its start, true
// with growth 0.
HALDEMOR_EXPORT bool ExtendGeObjectTo(const OdGeCircArc2d& arc, OdGeCircArc2d& result, const OdGePoint2d& to, bool atEnd,
                      bool clockwise, bool checkRadius, const OdGeTol& tol, double* pGrowth = nullptr,
                      OdGePoint2d* pMiddle = nullptr);
HALDEMOR_EXPORT bool ExtendGeObjectTo(const OdGeCircArc3d& arc, OdGeCircArc3d& result, const OdGePoint3d& to, bool atEnd,
                      bool clockwise, bool checkRadius, const OdGeTol& tol, double* pGrowth = nullptr,
                      OdGePoint3d* pMiddle = nullptr);
// The curve reshaped near that end: its last (or first) control point
// becomes the point. False without control points.
HALDEMOR_EXPORT bool ExtendGeObjectTo(const OdGeNurbCurve2d& curve, OdGeNurbCurve2d& result, const OdGePoint2d& to, bool atEnd,
                      const OdGeTol& tol);
// Through a database ellipse in the XY plane, which runs its end on to the
// point's angle; false where the database refuses.
HALDEMOR_EXPORT bool ExtendGeObjectTo(const OdGeEllipArc2d& arc, OdGeEllipArc2d& result, const OdGePoint2d& to, bool atEnd);

// The SDK edition's middle point of the arc about the centre from one
// direction to the other, all arguments passed on.
HALDEMOR_EXPORT bool CalculateArcMiddlePoint(const OdGePoint2d& center, const OdGeVector2d& startDir, const OdGeVector2d& endDir,
                             const OdGeTol& tol, OdGePoint2d& middle, bool zeroIfEqual, bool clockwise,
                             bool checkRadius, int* pStatus);
HALDEMOR_EXPORT bool CalculateArcMiddlePoint(const OdGePoint3d& center, const OdGeVector3d& startDir, const OdGeVector3d& endDir,
                             const OdGeVector3d& normal, const OdGeTol& tol, OdGePoint3d& middle,
                             bool zeroIfEqual, bool clockwise, bool checkRadius, int* pStatus);
} // namespace WyCurvesHelper
