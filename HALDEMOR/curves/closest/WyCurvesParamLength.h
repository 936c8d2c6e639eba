// How far along a geometry curve a point lies, measured in the curve's
// parameter space from one of its ends (its parameter offset): parameter
// differences for straight curves, angles in radians for circular and
// elliptical arcs. Also the whole parameter length of a bounded curve, the
// point among several whose offset is smallest or largest, and a segment
// taken from a linear entity. The segment offsets are in WyCurvesQueries.h.
//
// No offset tests whether the point lies on the curve: a point off it gets
// the offset of the parameter paramOf gives it (straight curves) or of its
// angle about the centre (arcs).
#pragma once
#include "HaldemorExport.h"
#include "curves/geometry/WyCurvesQueries.h"
#include "root/OdArray.h"

class OdGeCurve2d;
class OdGeCurve3d;

namespace WyCurvesHelper
{
// The parameter interval's length of a segment; the normalised angular span
// of an arc. The curve forms answer 0 for lines, rays, splines and other
// unbounded or free-form kinds.
HALDEMOR_EXPORT double GetGeObjectParamLen(const OdGeLineSeg2d& segment);
HALDEMOR_EXPORT double GetGeObjectParamLen(const OdGeLineSeg3d& segment);
HALDEMOR_EXPORT double GetGeObjectParamLen(const OdGeCircArc2d& arc);
HALDEMOR_EXPORT double GetGeObjectParamLen(const OdGeCircArc3d& arc);
HALDEMOR_EXPORT double GetGeObjectParamLen(const OdGeEllipArc2d& arc);
HALDEMOR_EXPORT double GetGeObjectParamLen(const OdGeEllipArc3d& arc);
HALDEMOR_EXPORT double GetGeObjectParamLen(const OdGeCurve2d& curve);
HALDEMOR_EXPORT double GetGeObjectParamLen(const OdGeCurve3d& curve);

// paramOf minus the lower bound of the curve's interval, negated when asked.
// A full line's interval is unbounded below, so its offsets are infinite.
// Always true.
HALDEMOR_EXPORT bool GetGeObjectParamOffsetByPoint(const OdGeLine2d& line, const OdGePoint2d& point, double& offset, bool negate,
                                   const OdGeTol& tol);
HALDEMOR_EXPORT bool GetGeObjectParamOffsetByPoint(const OdGeLine3d& line, const OdGePoint3d& point, double& offset, bool negate,
                                   const OdGeTol& tol);
HALDEMOR_EXPORT bool GetGeObjectParamOffsetByPoint(const OdGeRay2d& ray, const OdGePoint2d& point, double& offset, bool negate,
                                   const OdGeTol& tol);
HALDEMOR_EXPORT bool GetGeObjectParamOffsetByPoint(const OdGeRay3d& ray, const OdGePoint3d& point, double& offset, bool negate,
                                   const OdGeTol& tol);

// The angle from the start (or, fromEnd, from the end) to the point's
// direction about the centre, counter-clockwise when ccw is set and
// clockwise otherwise (a 2D arc's own clockwise flag is not consulted). A
// point outside the arc lies beyond the end without negate and before the
// start with it; wrap turns a negative offset positive by a whole turn.
// Elliptical arcs map the angle to the ellipse's parameter. Always true; the
// tolerance is not used.
HALDEMOR_EXPORT bool GetGeObjectParamOffsetByPoint(const OdGeCircArc2d& arc, const OdGePoint2d& point, double& offset, bool ccw,
                                   bool negate, bool fromEnd, bool wrap, const OdGeTol& tol);
HALDEMOR_EXPORT bool GetGeObjectParamOffsetByPoint(const OdGeCircArc3d& arc, const OdGePoint3d& point, double& offset, bool ccw,
                                   bool negate, bool fromEnd, bool wrap, const OdGeTol& tol);
HALDEMOR_EXPORT bool GetGeObjectParamOffsetByPoint(const OdGeEllipArc2d& arc, const OdGePoint2d& point, double& offset, bool ccw,
                                   bool negate, bool fromEnd, bool wrap, const OdGeTol& tol);
HALDEMOR_EXPORT bool GetGeObjectParamOffsetByPoint(const OdGeEllipArc3d& arc, const OdGePoint3d& point, double& offset, bool ccw,
                                   bool negate, bool fromEnd, bool wrap, const OdGeTol& tol);

// The index of the point whose offset is smallest (or largest), the earlier
// point on a tie; the offsets of all points go to pOffsets when given. False
// and index -1 for no points; a single point is taken without measuring
// unless its offset is asked for.
HALDEMOR_EXPORT bool GetGeObjectPointByClosestParamOffset(const OdGeLineSeg2d& segment, const OdArray<OdGePoint2d>& points,
                                          OdArray<double>* pOffsets, int& index, bool smallest, bool negate,
                                          bool fromEnd, const OdGeTol& tol);
HALDEMOR_EXPORT bool GetGeObjectPointByClosestParamOffset(const OdGeLineSeg3d& segment, const OdArray<OdGePoint3d>& points,
                                          OdArray<double>* pOffsets, int& index, bool smallest, bool negate,
                                          bool fromEnd, const OdGeTol& tol);
HALDEMOR_EXPORT bool GetGeObjectPointByClosestParamOffset(const OdGeCircArc2d& arc, const OdArray<OdGePoint2d>& points,
                                          OdArray<double>* pOffsets, int& index, bool smallest, bool ccw,
                                          bool negate, bool fromEnd, bool wrap, const OdGeTol& tol);
HALDEMOR_EXPORT bool GetGeObjectPointByClosestParamOffset(const OdGeCircArc3d& arc, const OdArray<OdGePoint3d>& points,
                                          OdArray<double>* pOffsets, int& index, bool smallest, bool ccw,
                                          bool negate, bool fromEnd, bool wrap, const OdGeTol& tol);

// The SDK edition's segment of a linear entity, flags passed on.
HALDEMOR_EXPORT bool ExtractLineSegmentFromLinearObject(const OdGeLinearEnt2d& line, OdGeLineSeg2d& segment, bool unit,
                                        bool reverse);
HALDEMOR_EXPORT bool ExtractLineSegmentFromLinearObject(const OdGeLinearEnt3d& line, OdGeLineSeg3d& segment, bool unit,
                                        bool reverse);
} // namespace WyCurvesHelper
