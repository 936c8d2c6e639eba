// Database curves as SDK geometry curves, and geometry curves of one kind or
// dimension as another. The toolkit computes on geometry, never on the
// entities a drawing stores. The database ellipse and the circular
// elliptical arc in 3D are converted by core/WyCurvesCore.h.
#pragma once
#include "core/WyCurvesCore.h"
#include "root/SharedPtr.h"

class OdDbRay;
class OdDbXline;
class OdDbLine;
class OdGeCurve3d;
class OdGeEllipArc2d;
class OdGeLine3d;
class OdGeLineSeg3d;
class OdGePlane;
class OdGeRay3d;

namespace WyCurvesHelper
{
bool ConvertToGeObject(const OdDbLine* pLine, OdGeLineSeg3d& line);
bool ConvertToGeObject(const OdDbXline* pXline, OdGeLine3d& line);
bool ConvertToGeObject(const OdDbRay* pRay, OdGeRay3d& ray);

// A new geometry curve of the database curve: lines, xlines, rays, arcs,
// circles and ellipses (and classes derived from them); empty for every other
// class and when a conversion fails.
OdSharedPtr<OdGeCurve3d> ConvertToGeObject(const OdDbCurve* pCurve);

// The elliptical arc in the plane's coordinates, or with z dropped when no
// plane is given; always true.
bool ConvertToGeObject(const OdGeEllipArc3d& arc, const OdGePlane* pPlane, OdGeEllipArc2d& target);
} // namespace WyCurvesHelper
