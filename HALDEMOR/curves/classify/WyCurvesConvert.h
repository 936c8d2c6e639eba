// Database curves as SDK geometry curves, and geometry curves of one kind or
// dimension as another. The toolkit computes on geometry, never on the
// entities a drawing stores. The database ellipse and the circular
// elliptical arc in 3D are converted by core/WyCurvesCore.h.
#pragma once
#include "HaldemorExport.h"
#include "core/WyCurvesCore.h"
#include "root/SharedPtr.h"

class OdDbRay;
class OdDbSpline;
class OdDbXline;
class OdDbLine;
class OdGeCircArc2d;
class OdGeCurve3d;
class OdGeEllipArc2d;
class OdGeLine3d;
class OdGeLineSeg3d;
class OdGeNurbCurve3d;
class OdGePlane;
class OdGeRay3d;
class OdGeVector3d;

namespace WyCurvesHelper
{
HALDEMOR_EXPORT bool ConvertToGeObject(const OdDbLine* pLine, OdGeLineSeg3d& line);
HALDEMOR_EXPORT bool ConvertToGeObject(const OdDbXline* pXline, OdGeLine3d& line);
HALDEMOR_EXPORT bool ConvertToGeObject(const OdDbRay* pRay, OdGeRay3d& ray);
HALDEMOR_EXPORT bool ConvertToGeObject(const OdDbArc* pArc, OdGeCircArc3d& arc);
HALDEMOR_EXPORT bool ConvertToGeObject(const OdDbArc* pArc, OdGeEllipArc3d& ellipse);
HALDEMOR_EXPORT bool ConvertToGeObject(const OdDbCircle* pCircle, OdGeCircArc3d& arc);
HALDEMOR_EXPORT bool ConvertToGeObject(const OdDbCircle* pCircle, OdGeEllipArc3d& ellipse);
// The spline's NURBS definition with its periodic flag; the rational and
// closed flags follow from the weights, knots and control points. Always true.
HALDEMOR_EXPORT bool ConvertToGeObject(const OdDbSpline* pSpline, OdGeNurbCurve3d& nurbs);

// A new geometry curve of the database curve: lines, xlines, rays, arcs,
// circles, ellipses and splines (and classes derived from them); empty for
// every other class and when a conversion fails.
HALDEMOR_EXPORT OdSharedPtr<OdGeCurve3d> ConvertToGeObject(const OdDbCurve* pCurve);

// Arcs between 3D and the coordinates of a plane, and circular arcs as
// elliptical arcs, as the SDK edition converts them.
HALDEMOR_EXPORT bool ConvertToGeObject(const OdGeCircArc3d& arc, const OdGePlane* pPlane, OdGeCircArc2d& target, bool onPlane);
HALDEMOR_EXPORT bool ConvertToGeObject(const OdGeCircArc2d& arc, const OdGeVector3d& normal, OdGeCircArc3d& target,
                       double elevation);
HALDEMOR_EXPORT bool ConvertToGeObject(const OdGeCircArc2d& arc, OdGeEllipArc2d& target);
HALDEMOR_EXPORT bool ConvertToGeObject(const OdGeCircArc3d& arc, OdGeEllipArc3d& target);
HALDEMOR_EXPORT bool ConvertToGeObject(const OdGeEllipArc2d& arc, const OdGeVector3d& normal, OdGeEllipArc3d& target,
                       double elevation);

// The elliptical arc in the plane's coordinates, or with z dropped when no
// plane is given; always true.
HALDEMOR_EXPORT bool ConvertToGeObject(const OdGeEllipArc3d& arc, const OdGePlane* pPlane, OdGeEllipArc2d& target);
// An elliptical arc whose radii differ by no more than the tolerance's vector
// value becomes the circular arc through the same points, in the same sense:
// 1, or -1 for a radius within the vector tolerance; 0 and the target
// untouched for radii that differ.
HALDEMOR_EXPORT int ConvertToGeObject(const OdGeEllipArc2d& arc, OdGeCircArc2d& target, const OdGeTol& tol);
} // namespace WyCurvesHelper
