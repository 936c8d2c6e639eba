// Where two curves in space meet: straight curves and circular arcs
// in closed form, every other pair by sampling both, seeding Newton steps
// from the chords that come close and keeping the converged points within
// tol.equalPoint() of both curves; ends of either curve on the other count.
// A tangency is one point, and each meeting is reported once.
#pragma once
#include "SdkExport.h"
#include "ge/GeArrays.h"
#include "ge/GeCurve3d.h"

// Appends the points where the curves meet, each on the first curve; the
// number appended.
SDK_EXPORT unsigned int odGeIntersectCurves(const OdGeCurve3d& first, const OdGeCurve3d& second, OdGePoint3dArray& points,
                                 const OdGeTol& tol = OdGeContext::gTol);

// Removes the points from index start on that lie within the merge distance
// of an earlier point from start on.
SDK_EXPORT void odGeRemoveDuplicatePoints(OdGePoint3dArray& points, unsigned int start, double mergeDistance);
