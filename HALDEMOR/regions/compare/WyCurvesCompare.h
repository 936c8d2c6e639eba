// Whether two planar curves or two contours are the same: on one geometry,
// the same piece (in either direction when asked), or the contours' merged
// chains matched cyclically. The tolerance tol is the point and vector
// tolerance of every comparison and the bound of scalar differences.
#pragma once
#include "HaldemorExport.h"
#include "db/entities/DbCurve.h"
#include "regions/WyContour.h"

namespace WyCurves
{
// Whether both curves, of one kind, lie on one infinite line, circle,
// ellipse, spline, xline or ray, whatever part of it they cover. The flag is
// cleared only for circles, arcs and ellipses whose normals are opposite
// (accepted when the orientation is not required).
HALDEMOR_EXPORT bool equalGeometry(OdSmartPtr<OdDbCurve> first, OdSmartPtr<OdDbCurve> second, bool& sameOrientation,
                                   bool orientationRequired, double tol);
// Whether both are the same piece; reversed pieces match too when the
// orientation is not required. Needs the modeler's boxes to tell closed
// curves of one geometry apart only by their boxes.
HALDEMOR_EXPORT bool areEqual(OdSmartPtr<OdDbCurve> first, OdSmartPtr<OdDbCurve> second, bool orientationRequired,
                              double tol);
// The first curve of the contour equal to the given one; index -1 and false
// when there is none.
HALDEMOR_EXPORT bool findEqualSegment(OdSmartPtr<OdDbCurve> curve, WyContour& contour, int& index,
                                      bool orientationRequired, double tol);
// Drops the contour's zero-length curves and merges each run of consecutive
// curves on one geometry into one, unless that would close the chain on
// itself. A merged curve is a new copy: curves other holders share are never
// changed.
HALDEMOR_EXPORT void combineCoEqualCurves(WyContour& contour, double tol);
// Whether the merged chains (both contours keep that form) hold equal curves
// in one cyclic order, walked forward or backward.
HALDEMOR_EXPORT bool areEqual(WyContour& first, WyContour& second, bool orientationRequired, double tol);
// Whether the boxes agree and the second curve runs inside the band
// between the first one's offsets by 100 tol to either side.
HALDEMOR_EXPORT bool areAlmostEqual(OdSmartPtr<OdDbCurve> first, OdSmartPtr<OdDbCurve> second, double tol);
// Contours are never told almost equal.
HALDEMOR_EXPORT bool areAlmostEqual(WyContour& first, WyContour& second, double tol);
} // namespace WyCurves
