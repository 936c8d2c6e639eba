// Polylines as arrays of segment records (one line or circular arc each)
// against geometry curves, spline-library curves, single records and other
// arrays. The mask of an array is that of the polyline: its start bit
// extends the first record at its start, its end bit the last record at its
// end; a closed polyline is extended nowhere. Parameters are those on the
// record that met the other operand. Every function follows the pair call
// contract; the swapped forms give the first operand's parameters first.
#pragma once
#include "HaldemorExport.h"
#include "curves/explode/WyCurvesExplode.h"
#include "ge/GeCurve2d.h"
#include "ge/GeCurve3d.h"
#include "intersect/WyIntersectCurves.h"

struct SISLCurve;

namespace WyIntersect
{
typedef WyCurvesHelper::GePolylineSegment2d Segment2d;
typedef WyCurvesHelper::GePolylineSegment3d Segment3d;
typedef WyCurvesHelper::GePolylineSegment2dArray Segments2d;
typedef WyCurvesHelper::GePolylineSegment3dArray Segments3d;

// One record against another; false, nothing touched, for a record that is
// neither a line nor an arc. The leaves never poll for an abort.
HALDEMOR_EXPORT bool intersectSegmentSegment(const Segment2d& c1, const Segment2d& c2, ExtendPoint e1, ExtendPoint e2, int* count,
                             OdGePoint2dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                             OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable, bool append,
                             bool extentsFlag);
HALDEMOR_EXPORT bool intersectSegmentSegment(const Segment3d& c1, const Segment3d& c2, ExtendPoint e1, ExtendPoint e2, int* count,
                             OdGePoint3dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                             OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable, bool append,
                             bool extentsFlag);
// One record against a geometry curve or a spline-library curve.
HALDEMOR_EXPORT bool intersectSegmentCurve(const Segment2d& c1, const OdGeCurve2d& c2, ExtendPoint e1, ExtendPoint e2, int* count,
                           OdGePoint2dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                           OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable, bool append,
                           bool extentsFlag);
HALDEMOR_EXPORT bool intersectSegmentCurve(const Segment3d& c1, const OdGeCurve3d& c2, ExtendPoint e1, ExtendPoint e2, int* count,
                           OdGePoint3dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                           OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable, bool append,
                           bool extentsFlag);
HALDEMOR_EXPORT bool intersectCurveSegment(const OdGeCurve2d& c1, const Segment2d& c2, ExtendPoint e1, ExtendPoint e2, int* count,
                           OdGePoint2dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                           OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable, bool append,
                           bool extentsFlag);
HALDEMOR_EXPORT bool intersectCurveSegment(const OdGeCurve3d& c1, const Segment3d& c2, ExtendPoint e1, ExtendPoint e2, int* count,
                           OdGePoint3dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                           OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable, bool append,
                           bool extentsFlag);
HALDEMOR_EXPORT bool intersectSegmentSpline(const Segment3d& c1, SISLCurve* c2, ExtendPoint e1, ExtendPoint e2, int* count,
                            OdGePoint3dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                            OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable, bool append,
                            bool extentsFlag);
HALDEMOR_EXPORT bool intersectSplineSegment(SISLCurve* c1, const Segment3d& c2, ExtendPoint e1, ExtendPoint e2, int* count,
                            OdGePoint3dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                            OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable, bool append,
                            bool extentsFlag);

// An array against one curve: the first record's points, then the last
// record's, then those of the records between, in order.
HALDEMOR_EXPORT bool intersectSegmentsCurve(const Segments2d& c1, const OdGeCurve2d& c2, ExtendPoint e1, ExtendPoint e2, int* count,
                            OdGePoint2dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                            OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable, bool append,
                            bool extentsFlag, bool closed);
HALDEMOR_EXPORT bool intersectSegmentsCurve(const Segments3d& c1, const OdGeCurve3d& c2, ExtendPoint e1, ExtendPoint e2, int* count,
                            OdGePoint3dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                            OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable, bool append,
                            bool extentsFlag, bool closed);
HALDEMOR_EXPORT bool intersectSegmentsSpline(const Segments3d& c1, SISLCurve* c2, ExtendPoint e1, ExtendPoint e2, int* count,
                             OdGePoint3dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                             OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable, bool append,
                             bool extentsFlag, bool closed);
HALDEMOR_EXPORT bool intersectCurveSegments(const OdGeCurve2d& c1, const Segments2d& c2, ExtendPoint e1, ExtendPoint e2, int* count,
                            OdGePoint2dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                            OdGeWcsExtents2d* extents, const OdGeTol& tol, bool abortable, bool append,
                            bool extentsFlag, bool closed);
HALDEMOR_EXPORT bool intersectCurveSegments(const OdGeCurve3d& c1, const Segments3d& c2, ExtendPoint e1, ExtendPoint e2, int* count,
                            OdGePoint3dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                            OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable, bool append,
                            bool extentsFlag, bool closed);
HALDEMOR_EXPORT bool intersectSplineSegments(SISLCurve* c1, const Segments3d& c2, ExtendPoint e1, ExtendPoint e2, int* count,
                             OdGePoint3dArray* points, OdGeDoubleArray* params1, OdGeDoubleArray* params2,
                             OdGeWcsExtents3d* extents, const OdGeTol& tol, bool abortable, bool append,
                             bool extentsFlag, bool closed);

// Every record of c1 against every record of c2, row by row; the call is
// abandoned (false, the finished rows kept and counted) when abortable and
// an abort is asked for before a row. With self set both arrays are one
// polyline: each pair of records is met once, and the vertex two
// neighbouring records share is no crossing.
HALDEMOR_EXPORT bool intersectSegmentsSegments(const Segments2d& c1, const Segments2d& c2, ExtendPoint e1, ExtendPoint e2,
                               int* count, OdGePoint2dArray* points, OdGeDoubleArray* params1,
                               OdGeDoubleArray* params2, OdGeWcsExtents2d* extents, const OdGeTol& tol,
                               bool abortable, bool append, bool extentsFlag, bool self, bool closed1, bool closed2);
HALDEMOR_EXPORT bool intersectSegmentsSegments(const Segments3d& c1, const Segments3d& c2, ExtendPoint e1, ExtendPoint e2,
                               int* count, OdGePoint3dArray* points, OdGeDoubleArray* params1,
                               OdGeDoubleArray* params2, OdGeWcsExtents3d* extents, const OdGeTol& tol,
                               bool abortable, bool append, bool extentsFlag, bool self, bool closed1, bool closed2);
} // namespace WyIntersect
