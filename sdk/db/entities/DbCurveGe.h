// Database curves made from geometric ones, for the stand-in's own
// projections and splits.
#pragma once
#include "SdkExport.h"
#include "db/entities/DbCurve.h"

// A new line, arc, circle, ellipse or spline outside the database for a
// segment, circular or elliptical arc or NURBS curve; null for other kinds.
// A line takes the normal.
SDK_EXPORT OdDbCurvePtr odDbCurveFromGe(const OdGeCurve3d& curve, const OdGeVector3d& normal);
