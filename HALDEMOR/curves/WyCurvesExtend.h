// Extension of geometry curves past their ends: a segment continued into a
// ray or a line, a ray into a line, an arc into its full circle or ellipse.
// The extended curve keeps the operand's own points; the optional outputs
// receive the added part alone.
#pragma once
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

namespace WyCurvesHelper
{
// atEnd: the ray from the start through the end (continued past the end);
// otherwise from the end through the start. False, nothing written, for a
// segment of zero length by the global tolerance.
bool ExtendGeObject(const OdGeLineSeg2d& segment, OdGeRay2d& ray, OdGeRay2d* pAdded, bool atEnd);
bool ExtendGeObject(const OdGeLineSeg3d& segment, OdGeRay3d& ray, OdGeRay3d* pAdded, bool atEnd);
// forward: the line through the start along end - start (A from the end
// onwards, B from the start backwards); otherwise the reverse.
bool ExtendGeObject(const OdGeLineSeg2d& segment, OdGeLine2d& line, OdGeRay2d* pAddedA,
                    OdGeRay2d* pAddedB, bool forward);
bool ExtendGeObject(const OdGeLineSeg3d& segment, OdGeLine3d& line, OdGeRay3d* pAddedA,
                    OdGeRay3d* pAddedB, bool forward);
// The line through the ray's point, along the ray (forward) or against it;
// the optional ray is the part behind the point. Always true.
bool ExtendGeObject(const OdGeRay2d& ray, OdGeLine2d& line, OdGeRay2d* pAdded, bool forward);
bool ExtendGeObject(const OdGeRay3d& ray, OdGeLine3d& line, OdGeRay3d* pAdded, bool forward);
// The full circle or ellipse from the arc's start point: in the arc's own
// sense (atEnd) or against it. Always true.
bool ExtendGeObject(const OdGeCircArc2d& arc, OdGeCircArc2d& full, OdGeCircArc2d* pAdded, bool atEnd);
bool ExtendGeObject(const OdGeCircArc3d& arc, OdGeCircArc3d& full, OdGeCircArc3d* pAdded, bool atEnd);
bool ExtendGeObject(const OdGeEllipArc2d& arc, OdGeEllipArc2d& full, OdGeEllipArc2d* pAdded, bool atEnd);
bool ExtendGeObject(const OdGeEllipArc3d& arc, OdGeEllipArc3d& full, OdGeEllipArc3d* pAdded, bool atEnd);
} // namespace WyCurvesHelper
