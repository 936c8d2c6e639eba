// The geometry extension's pieces that the curve editing of the library
// calls beside the functions of GeExtension.h: arc steps for sampling and
// the parameter tolerance of the spline clip.
#pragma once
#include "SdkExport.h"
#include "ge/Ge.h"
#include "ge/GeTol.h"

// The tolerance record of parameters: its second value (1e-10) is the
// parameter tolerance; process-wide and writable like OdGeContext::gTol.
SDK_EXPORT extern OdGeTol gParamTol;

// The largest angle (parameter step) over which the chord of an arc of the
// radius, or of an elliptical arc of that major radius, keeps within the
// deviation of the curve: 2 acos(1 - deviation / radius), at most pi and at
// most the interval's length when that is positive. False for an id other
// than a circular (10, 11) or elliptical (16, 17) arc, and for a deviation
// or radius that is not positive and finite.
SDK_EXPORT bool geCalculateArcMaxStepAngle(OdGe::EntityId id, double lowerBound, double upperBound, double deviation,
                                double radius, double& step);
// The number of steps of that angle the sweep needs, at least 1; 0 for a
// step that is not positive.
SDK_EXPORT int geCalculateArcMaxSegments(OdGe::EntityId id, double sweep, double step);
