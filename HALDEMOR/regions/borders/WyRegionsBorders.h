// Sample points on a region's border, its centroid and offset, and distances
// to contours and region records. Nothing here changes a region or a record.
#pragma once
#include <vector>

#include "HaldemorExport.h"
#include "db/entities/DbRegion.h"
#include "ge/GePoint2d.h"
#include "ge/GePoint3d.h"
#include "regions/WyContour.h"
#include "regions/WyRegion.h"

namespace WyRegions
{
// Each face of the region offset by the modeler (mode and flag passed on)
// and the offsets united into result, which takes the first one. True with
// result untouched for a region of no faces; false for an empty region,
// without a modeler, or at the first face whose offset or union fails, with
// what was united until then in result.
HALDEMOR_EXPORT bool offsetRegion(OdSmartPtr<OdDbRegion> region, double distance, int mode, bool flag,
                                  OdSmartPtr<OdDbRegion>& result);
// The centroid of the region's area in the frame of its plane (its getPlane
// origin and axes); false, centroid untouched, for an empty region or one
// without area.
HALDEMOR_EXPORT bool getCentroid(OdSmartPtr<OdDbRegion> region, OdGePoint2d& centroid);
// Whether a border curve of a face of the region is an ellipse or a spline.
HALDEMOR_EXPORT bool containsEllipseOrSplines(OdSmartPtr<OdDbRegion> region);
// The first vertex of the region's B-rep; a border without vertices (one
// full closed curve) gives its first edge's start instead. False for an
// empty region and a border with neither.
HALDEMOR_EXPORT bool getPointOnBorder(OdSmartPtr<OdDbRegion> region, OdGePoint3d& point);
// Every vertex of the border into the emptied vector; false for an empty
// region.
HALDEMOR_EXPORT bool getBorderEndPoints(OdSmartPtr<OdDbRegion> region, std::vector<OdGePoint3d>& points);
// The point at the fraction of each border curve (the modeler's curves, else
// the B-rep's edges) into the emptied vector; the fraction lies in [1e-5, 1).
HALDEMOR_EXPORT bool getBorderIntermediatePoints(OdSmartPtr<OdDbRegion> region, std::vector<OdGePoint3d>& points,
                                                 double fraction);
// The least distance to a curve of the contour, its point into closest;
// the largest double with found false for no measurable curve.
HALDEMOR_EXPORT double distancePointContour(const OdGePoint3d& point, WyContour& contour, OdGePoint3d& closest,
                                            bool& found);
// The least distance to a contour of the record: index 0 the outer one,
// i + 1 hole i; ties keep the earlier contour.
HALDEMOR_EXPORT double distancePointRegion(const OdGePoint3d& point, WyRegion& region, OdGePoint3d& closest,
                                           int& index);
} // namespace WyRegions
