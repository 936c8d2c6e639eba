// Closed forms the curve entities share: nearest points on lines and
// circles, and the spans numeric searches split curves into.
#pragma once
#include <vector>

#include "SdkExport.h"
#include "db/entities/DbConicFrame.h"

namespace OdDbCurveMath
{
// The parameter t in [lo, hi] of origin + t * unit nearest to the point,
// distances along the unit direction (zero for none) not counted. A line
// along the direction is nearest at its start, clamped.
SDK_EXPORT double lineNearest(const OdGePoint3d& origin, const OdGeVector3d& unit, const OdGePoint3d& point,
                   const OdGeVector3d& direction, double lo, double hi);
// The angle in [start, end] of a circular frame's point nearest to the
// point; a point on the axis is nearest at the start.
SDK_EXPORT double angleInSweep(const OdDbConicFrame& circle, const OdGePoint3d& point, double start, double end);
// start, the multiples of pi/2 between, end.
SDK_EXPORT void quarterTurns(double start, double end, std::vector<double>& params);
// A unit normal of a plane that holds the line: the hint when it is
// perpendicular to the line, else one perpendicular to the line.
SDK_EXPORT OdGeVector3d normalOfLine(const OdGeVector3d& along, const OdGeVector3d& hint);
// Within gTol.equalPoint(), relative to the size of the coordinates.
SDK_EXPORT bool isNear(const OdGePoint3d& a, const OdGePoint3d& b);
SDK_EXPORT bool isOnLine(const OdGePoint3d& origin, const OdGeVector3d& along, const OdGePoint3d& point);
} // namespace OdDbCurveMath
