// Boxes of geometric objects. True and the tight box of the object,
// which replaces the extents, or grows them when bAppend; false and the
// extents untouched for what has no finite box (lines, rays, an empty curve)
// or cannot be measured. Circular and elliptical arcs and segments are exact;
// NURBS curves give the box of their control polygon, which holds them. The
// SDK edition's extents functions (ext/GeExtExtents.h) add those of entities.
#pragma once
#include "SdkExport.h"
#include "ge/GeExtents2d.h"
#include "ge/GeExtents3d.h"

class OdGeCircArc2d;
class OdGeCircArc3d;
class OdGeCurve2d;
class OdGeCurve3d;
class OdGeEllipArc2d;
class OdGeEllipArc3d;
class OdGeLinearEnt2d;
class OdGeLinearEnt3d;
class OdGeSphere;

SDK_EXPORT bool geGetObjectExtents(const OdGeLinearEnt2d& line, OdGeExtents2d& extents, bool bAppend = false);
SDK_EXPORT bool geGetObjectExtents(const OdGeLinearEnt3d& line, OdGeExtents3d& extents, bool bAppend = false);
SDK_EXPORT bool geGetObjectExtents(const OdGeCircArc2d& arc, OdGeExtents2d& extents, bool bAppend = false);
SDK_EXPORT bool geGetObjectExtents(const OdGeCircArc3d& arc, OdGeExtents3d& extents, bool bAppend = false);
SDK_EXPORT bool geGetObjectExtents(const OdGeEllipArc2d& arc, OdGeExtents2d& extents, bool bAppend = false);
SDK_EXPORT bool geGetObjectExtents(const OdGeEllipArc3d& arc, OdGeExtents3d& extents, bool bAppend = false);
SDK_EXPORT bool geGetObjectExtents(const OdGeCurve2d& curve, OdGeExtents2d& extents, bool bAppend = false);
SDK_EXPORT bool geGetObjectExtents(const OdGeCurve3d& curve, OdGeExtents3d& extents, bool bAppend = false);
SDK_EXPORT bool geGetObjectExtents(const OdGeSphere& sphere, OdGeExtents3d& extents, bool bAppend = false);
