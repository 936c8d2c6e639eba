// The pieces of a polyline as the parameter and closest-point queries walk
// them: each segment that has a length, as a line or the circular arc of its
// bulge, indexed by the vertex that starts it. Spline control vertices are
// only the frame of a spline fit and make no segment.
#pragma once
#include "curves/WyCurvesSegments.h"
#include "root/OdArray.h"

class OdDb2dPolyline;
class OdDb3dPolyline;
class OdDbPolyline;

namespace WyCurvesHelper
{
namespace PolylinePieces
{
OdArray<GePolylineSegment3d> Explode(const OdDbPolyline* pPolyline, const OdGeTol& tol);
// With arcs false every segment is straight, whatever its bulge.
OdArray<GePolylineSegment3d> Explode(const OdDb2dPolyline* pPolyline, const OdGeTol& tol, bool arcs = true);
OdArray<GePolylineSegment3d> Explode(const OdDb3dPolyline* pPolyline, const OdGeTol& tol);
} // namespace PolylinePieces
} // namespace WyCurvesHelper
