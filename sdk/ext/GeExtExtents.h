// The SDK edition's extents functions: tolerances scaled to the size of a
// box, measures and splits of boxes, and the boxes of entities and curves.
#pragma once
#include "SdkExport.h"
#include "ge/GeExtents2d.h"
#include "ge/GeExtents3d.h"
#include "ge/GeTol.h"
#include "ge/GeWcsExtents2d.h"
#include "ge/GeWcsExtents3d.h"
#include "root/OdArray.h"
#include "ge/GeCurveExtents.h"

class OdDbEntity;

// tol * max(1, size): size is the box's diagonal for sizeMode 0 and
// its largest absolute coordinate otherwise; an invalid box leaves tol.
SDK_EXPORT double geNormalizeGeometricTolerance(double tol, const OdGeExtents2d& extents, int sizeMode = 0);
SDK_EXPORT double geNormalizeGeometricTolerance(double tol, const OdGeExtents3d& extents, int sizeMode = 0);
// Both values scaled by max(1, diagonal).
SDK_EXPORT OdGeTol geNormalizeGeometricTolerance(const OdGeTol& tol, const OdGeExtents2d& extents);
SDK_EXPORT OdGeTol geNormalizeGeometricTolerance(const OdGeTol& tol, const OdGeExtents3d& extents);

// The diagonal of the box and its square; an invalid box gives 0 when
// bValidOnly, else the measure of its corners as they stand.
SDK_EXPORT double geGetExtentsLength(const OdGeExtents2d& extents, bool bValidOnly = true);
SDK_EXPORT double geGetExtentsLength(const OdGeExtents3d& extents, bool bValidOnly = true);
SDK_EXPORT double geGetExtentsSquareLength(const OdGeExtents2d& extents, bool bValidOnly = true);
SDK_EXPORT double geGetExtentsSquareLength(const OdGeExtents3d& extents, bool bValidOnly = true);

// The boxes into which the point cuts the box: split on each axis whose open
// range holds the point's coordinate (up to 4 boxes in 2D, 8 in 3D), the box
// itself when none does, nothing for an invalid box. parts is cleared first.
SDK_EXPORT void geSplitExtentsByPoint(const OdGeExtents2d& extents, const OdGePoint2d& point,
                           OdArray<OdGeExtents2d>& parts);
SDK_EXPORT void geSplitExtentsByPoint(const OdGeExtents3d& extents, const OdGePoint3d& point,
                           OdArray<OdGeExtents3d>& parts);

// The smallest box centred on the origin that holds the box; false and the
// result untouched for an invalid box.
SDK_EXPORT bool geConvertToSymmetricExtents(const OdGeExtents2d& extents, OdGeWcsExtents2d& symmetric);
SDK_EXPORT bool geConvertToSymmetricExtents(const OdGeExtents3d& extents, OdGeWcsExtents3d& symmetric);

// Boxes of database entities, answered as those of geometric objects
// (ge/GeCurveExtents.h): arcs, circles, ellipses and LW polylines computed
// here (bExact false: arcs and elliptical arcs give the box of their whole
// circle or ellipse); rays and xlines have none; any other entity answers
// through its getGeomExtents.
SDK_EXPORT bool geGetObjectExtents(const OdDbEntity* pEntity, OdGeExtents3d& extents, bool bAppend = false,
                        bool bExact = true);
