// Database curves made from geometric ones and from B-rep edges, for the
// SDK's own projections, splits and explosions.
#pragma once
#include "SdkExport.h"
#include "db/entities/DbCurve.h"

class OdBrEdge;
class OdBrFace;

// A new line, arc, circle, ellipse or spline outside the database for a
// segment, circular or elliptical arc or NURBS curve; null for other kinds.
// A line takes the normal.
SDK_EXPORT OdDbCurvePtr odDbCurveFromGe(const OdGeCurve3d& curve, const OdGeVector3d& normal);

// A new curve over the B-rep edge, as above; null for an edge without one.
SDK_EXPORT OdDbCurvePtr odDbCurveOfEdge(const OdBrEdge& edge, const OdGeVector3d& normal);
// New curves over the face's edges loop by loop, the outer loop first and
// each loop's edges in their order, appended; false, nothing appended, at
// an edge without one.
SDK_EXPORT bool odDbFaceEdgeCurves(const OdBrFace& face, const OdGeVector3d& normal, OdRxObjectPtrArray& curves);
