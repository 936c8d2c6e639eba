// Where lines, arcs and circles of one plane meet, in closed form: the points,
// parameters and end codes that OdDbEntity::intersectWith and the curves'
// own queries give for these pairs, without making geometry objects.
#pragma once
#include <vector>

#include "db/entities/DbCurve.h"
#include "services/modules/WyOstrelModelerExtension.h"

// Appends the meetings of two lines, arcs or circles that lie in one plane
// (two lines in any position) and answers true; false, nothing appended,
// for every other pair, which the caller meets in the general way.
bool ostrelMeetPlanarCurves(const OdDbCurve& first, const OdDbCurve& second, std::vector<OdGePoint3d>& points,
                            std::vector<CWyCurveIntersection>& records);
