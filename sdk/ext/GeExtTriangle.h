// The SDK edition's plane of two vectors and the circle through the three
// corners of a triangle, with that circle's extents.
#pragma once
#include "SdkExport.h"
#include "ge/GeCircArc2d.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeExtents2d.h"
#include "ge/GeExtents3d.h"
#include "ge/GeTol.h"
#include "ge/GeVector3d.h"
#include "ge/GeX.h"

// The normal v1 × v2 of the plane the two vectors span. False, the normal
// untouched, when they are parallel within tol: with bAngular the sine of
// their angle is compared (|u1 × u2| for their unit vectors), else the
// length of the cross product itself. bUnit makes the normal unit.
SDK_EXPORT bool geCalculatePlaneVector(const OdGeVector3d& v1, const OdGeVector3d& v2, double tol,
                                       OdGeVector3d& normal, bool bAngular = true, bool bUnit = true);

// The full circle through the three points (the triangle is inscribed in
// it), in space with the normal (p2 - p1) × (p3 - p1) made unit. False, the
// circle untouched, when two points coincide within tol.equalPoint() or the
// three lie on one line (the sine of the angle at p1 within
// tol.equalVector()), or for coordinates that are not finite.
SDK_EXPORT bool geCalculateCircleByTriangleInscribed(const OdGePoint2d& p1, const OdGePoint2d& p2,
                                                     const OdGePoint2d& p3, const OdGeTol& tol,
                                                     OdGeCircArc2d& circle);
SDK_EXPORT bool geCalculateCircleByTriangleInscribed(const OdGePoint3d& p1, const OdGePoint3d& p2,
                                                     const OdGePoint3d& p3, const OdGeTol& tol,
                                                     OdGeCircArc3d& circle);
// The extents of that circle (the global tolerance when none is given);
// false, the extents untouched, where no circle is made.
SDK_EXPORT bool geCalculateCircleExtentsByTriangleInscribed(
  const OdGePoint2d& p1, const OdGePoint2d& p2, const OdGePoint2d& p3, OdGeExtents2d& extents,
  const OdGeX::optional_value<const OdGeTol>& tol = OdGeX::optional_value<const OdGeTol>());
SDK_EXPORT bool geCalculateCircleExtentsByTriangleInscribed(
  const OdGePoint3d& p1, const OdGePoint3d& p2, const OdGePoint3d& p3, OdGeExtents3d& extents,
  const OdGeX::optional_value<const OdGeTol>& tol = OdGeX::optional_value<const OdGeTol>());
