// Cleaning and editing of lightweight polylines and contours for
// comparisons and overlap tests: a vertex inserted at a point, a new start
// vertex, zero-length pieces removed and runs on one line or circle merged,
// a polyline closed whose ends meet, zero-length curves dropped from a
// contour, a contour as a closed polyline, and the smoothness of joints.
// A piece is straight when its bulge lies within 1e-10.
#pragma once
#include <utility>

#include "HaldemorExport.h"
#include "db/entities/DbPolyline.h"
#include "ge/GeMatrix3d.h"
#include "ge/GePoint3d.h"
#include "ge/GeTol.h"
#include "regions/WyContour.h"

namespace WyCurves
{
// A cleaned lightweight polyline of a lightweight or 2D polyline, moved near
// the origin, with the move: coincident vertices dropped and nearly
// straight arcs made straight (a new polyline then, and always for a 2D
// one), else the input itself. (null, identity) for other curves and for a
// 2D polyline that cannot be converted; an unconvertible lightweight one
// comes back as it is.
HALDEMOR_EXPORT std::pair<OdSmartPtr<OdDbPolyline>, OdGeMatrix3d> getNormalizedPolyline(OdSmartPtr<OdDbCurve> curve);
// Inserts a vertex at the point inside piece index, which goes to index,
// and splits an arc piece into its two parts. At a vertex: false, index the
// vertex before it; off the polyline (or null): false, index -1 (null: the
// index stays).
HALDEMOR_EXPORT bool dividePolyline(OdSmartPtr<OdDbPolyline>& polyline, const OdGePoint3d& point, int& index);
// Makes the vertex at the point (inserted when needed) vertex 0 of a closed
// polyline; widths are not kept. False for null or an open polyline.
HALDEMOR_EXPORT bool setStartPointPolyline(OdSmartPtr<OdDbPolyline>& polyline, const OdGePoint3d& point);
// Removes vertices of zero-length pieces and the joints of straight pieces
// on one line or arcs of one bulge on one circle, pass by pass until none
// goes. Arcs that would close into a full circle stay two.
HALDEMOR_EXPORT bool removeEqualOrCoincidentelems(OdSmartPtr<OdDbPolyline>& polyline, const OdGeTol& tol);
// Closes an open lightweight or 2D polyline whose ends meet; the duplicate
// end vertex stays.
HALDEMOR_EXPORT bool closePolylineWithStartEqualEndpoint(OdSmartPtr<OdDbCurve> curve, OdGeTol tol);
// Removes the contour's empty entries (when tol is not negative) and its
// curves whose length lies within [-tol, tol]; a curve that cannot be
// measured stays. The other fields are left alone.
HALDEMOR_EXPORT void removeDegenerateCurves(WyContour& contour, double tol);
// A new closed polyline in the contour's plane through its curves, each
// turned where needed to run on from the one before (a turned curve is a
// copy: the contour's curves never change); circles go as two halves at
// the end. Null for an empty contour; negate turns every bulge round.
HALDEMOR_EXPORT void createPolylineFromWyContour(WyContour& contour, bool negate, OdSmartPtr<OdDbPolyline>& result);
// Whether every joint of consecutive line and arc pieces is tangent.
HALDEMOR_EXPORT bool isSmooth(const OdSmartPtr<OdDbPolyline>& polyline);
} // namespace WyCurves
