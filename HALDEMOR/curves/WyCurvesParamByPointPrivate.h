// What the parameter and closest-point queries of database curves share:
// the pieces of a polyline as they walk them (each segment that has a
// length, as a line or the circular arc of its bulge, indexed by the vertex
// that starts it; spline control vertices are only the frame of a spline fit
// and make no segment), and spline-library curves over a spline's data.
#pragma once
#include "core/WySislAutoPtr.h"
#include "curves/WyCurvesSegments.h"
#include "root/OdArray.h"

class OdDb2dPolyline;
class OdDb3dPolyline;
class OdDbPolyline;
class OdDbSpline;

namespace WyCurvesHelper
{
namespace PolylinePieces
{
OdArray<GePolylineSegment3d> Explode(const OdDbPolyline* pPolyline, const OdGeTol& tol);
// With arcs false every segment is straight, whatever its bulge.
OdArray<GePolylineSegment3d> Explode(const OdDb2dPolyline* pPolyline, const OdGeTol& tol, bool arcs = true);
OdArray<GePolylineSegment3d> Explode(const OdDb3dPolyline* pPolyline, const OdGeTol& tol);
// The vertices that the pieces run between.
unsigned int CountVertices(const OdDb2dPolyline* pPolyline);
unsigned int CountVertices(const OdDb3dPolyline* pPolyline);
} // namespace PolylinePieces

// A spline-library curve over a copy of a database spline's NURBS data,
// whose arrays it may borrow: the copy lives as long as the curve.
class SislSplineCopy
{
public:
  // Null when the spline is null or its data makes no curve.
  explicit SislSplineCopy(const OdDbSpline* pSpline);
  SislSplineCopy(const SislSplineCopy&) = delete;
  SislSplineCopy& operator=(const SislSplineCopy&) = delete;

  SISLCurve* curve() const { return m_curve.get(); }

private:
  SplineNurbsData1 m_data;
  // After the data, so that it goes first.
  CWySislCurveAutoPtr m_curve;
};
} // namespace WyCurvesHelper
