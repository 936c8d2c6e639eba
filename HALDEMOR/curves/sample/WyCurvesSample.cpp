#include "curves/sample/WyCurvesSample.h"

#include <algorithm>
#include <cmath>

#include "core/WyCurvesCore.h"
#include "curves/classify/WyCurvesConvert.h"
#include "curves/explode/WyCurvesExplode.h"
#include "db/entities/Db2dPolyline.h"
#include "db/entities/Db3dPolyline.h"
#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbPolyline.h"
#include "db/entities/DbSpline.h"
#include "ext/GeEditExtension.h"
#include "ext/GeExtAngle.h"
#include "ext/GeExtArc.h"
#include "ext/GeExtExtents.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeEllipArc3d.h"
#include "ge/GeExtents3d.h"
#include "ge/GeInterval.h"
#include "ge/GeNurbCurve3d.h"
#include "ge/GePlane.h"
#include "root/OdError.h"

namespace WyCurvesHelper
{
namespace
{
constexpr double kFullTurn = 6.283185307179586;

OdGeInterval intervalOf(const OdGeCurve3d& curve)
{
  OdGeInterval interval(1e-12);
  curve.getInterval(interval);
  return interval;
}

void appendSamples(const OdGeCurve3d& curve, OdGePoint3dArray& points, double deviation)
{
  const OdGeInterval interval = intervalOf(curve);
  curve.appendSamplePoints(interval.lowerBound(), interval.upperBound(), deviation, points);
}

void reserveMore(OdGePoint3dArray& points, double more)
{
  // A room estimate is only a hint: a huge one must not exhaust memory.
  constexpr double kMaxHint = 1e7;
  const double wanted = static_cast<double>(points.size()) + std::min(std::max(more, 0.0), kMaxHint);
  if (wanted > static_cast<double>(points.physicalLength()))
    points.reserve(static_cast<unsigned>(wanted));
}

// An arc, circle or ellipse converted into geometry of the SDK: the room
// that its step angle asks for, then its samples.
template <class Arc>
bool sampleArc(const Arc& arc, OdGe::EntityId kind, double sweep, double radius, OdGePoint3dArray& points,
               double deviation)
{
  const OdGeInterval interval = intervalOf(arc);
  double step = 0.0;
  if (!geCalculateArcMaxStepAngle(kind, interval.lowerBound(), interval.upperBound(), deviation, radius, step))
    return false;
  reserveMore(points, geCalculateArcMaxSegments(kind, sweep, step) + 1.0);
  appendSamples(arc, points, deviation);
  return true;
}

bool sampleArc(const OdDbArc* pArc, OdGePoint3dArray& points, double deviation)
{
  OdGeCircArc3d arc;
  double sweep = 0.0;
  return geConvertToGeObject(pArc, arc, true) && geGetArcAngle(arc, sweep) &&
         sampleArc(arc, OdGe::kCircArc3d, sweep, arc.radius(), points, deviation);
}

bool sampleCircle(const OdDbCircle* pCircle, OdGePoint3dArray& points, double deviation)
{
  OdGeCircArc3d arc;
  return geConvertToGeObject(pCircle, arc) &&
         sampleArc(arc, OdGe::kCircArc3d, kFullTurn, arc.radius(), points, deviation);
}

bool sampleEllipse(const OdDbEllipse* pEllipse, OdGePoint3dArray& points, double deviation)
{
  OdGeEllipArc3d arc;
  double sweep = 0.0;
  return geConvertToGeObject(pEllipse, arc, true) && geGetArcAngle(arc, sweep) &&
         sampleArc(arc, OdGe::kEllipArc3d, sweep, arc.majorRadius(), points, deviation);
}

// Each arc piece gives all its samples, each line piece its start; the end
// of a last line piece closes the list.
bool samplePolyline(const OdDbCurve* pPolyline, OdGePoint3dArray& points, double deviation)
{
  GePolylineSegment3dArray pieces;
  if (ExplodePolylineToGeCurves(pPolyline, pieces, OdGeTol(0.0, 0.0), false, nullptr, kExplodeDefault) !=
      kExplodeDone)
    return false;
  reserveMore(points, 16.0 * pieces.size());
  bool handled = false;
  bool lastWasLine = false;
  OdGePoint3d lineEnd;
  for (const GePolylineSegment3d& piece : pieces)
  {
    if (piece.m_kind == kSegmentArc)
      appendSamples(piece.m_arc, points, deviation);
    else if (piece.m_kind == kSegmentLine)
    {
      points.append(piece.m_line.startPoint());
      lineEnd = piece.m_line.endPoint();
    }
    else
      continue;
    lastWasLine = piece.m_kind == kSegmentLine;
    handled = true;
  }
  if (lastWasLine)
    points.append(lineEnd);
  return handled;
}

// The box of the control points, which holds the curve: it sizes the room
// as well as the curve's own box and costs a pass over the points, where
// the curve's box searches every span for turning points. Invalid
// for a spline without data. Kept in plain numbers, point by point, as a
// long spline's box is read before each sampling.
OdGeExtents3d controlBox(const OdGeNurbCurve3d& nurbs)
{
  const int count = nurbs.numControlPoints();
  if (count == 0)
    return OdGeExtents3d();
  OdGePoint3d lo = nurbs.controlPointAt(0), hi = lo;
  for (int i = 1; i < count; ++i)
  {
    const OdGePoint3d p = nurbs.controlPointAt(i);
    lo = OdGePoint3d(std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z));
    hi = OdGePoint3d(std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z));
  }
  return OdGeExtents3d(lo, hi);
}

// Room for k points per control span, k growing with the logarithm of the
// spline's size over the deviation.
bool sampleSpline(const OdDbSpline* pSpline, OdGePoint3dArray& points, double deviation)
{
  OdGeNurbCurve3d nurbs;
  ConvertToGeObject(pSpline, nurbs);
  const OdGeExtents3d extents = controlBox(nurbs);
  if (!extents.isValidExtents())
    return false;
  const double length = geGetExtentsLength(extents, false);
  const double perSpan = length <= 2.0 * deviation ? 1.0 : std::floor(std::log(length / (2.0 * deviation)) + 1.0);
  reserveMore(points, (nurbs.numControlPoints() - 1) * perSpan);
  appendSamples(nurbs, points, deviation);
  return true;
}

bool sampleDbCurve(const OdDbCurve* pCurve, OdGePoint3dArray& points, double deviation)
{
  if (const OdDbLine* pLine = OdDbLine::cast(pCurve).get())
  {
    reserveMore(points, 2.0);
    points.append(pLine->startPoint());
    points.append(pLine->endPoint());
    return true;
  }
  if (!IsSampleDeviation(deviation))
    return false;
  if (const OdDbArc* pArc = OdDbArc::cast(pCurve).get())
    return sampleArc(pArc, points, deviation);
  if (const OdDbCircle* pCircle = OdDbCircle::cast(pCurve).get())
    return sampleCircle(pCircle, points, deviation);
  if (const OdDbEllipse* pEllipse = OdDbEllipse::cast(pCurve).get())
    return sampleEllipse(pEllipse, points, deviation);
  if (pCurve->isKindOf(OdDbPolyline::desc()) || pCurve->isKindOf(OdDb2dPolyline::desc()) ||
      pCurve->isKindOf(OdDb3dPolyline::desc()))
    return samplePolyline(pCurve, points, deviation);
  if (const OdDbSpline* pSpline = OdDbSpline::cast(pCurve).get())
    return sampleSpline(pSpline, points, deviation);
  return false;
}

// The points in space mapped into the plane, after what the output holds.
template <class Curve>
bool sampleInPlane(const Curve* pCurve, OdGePoint2dArray& points, const OdGePlane& plane, double deviation,
                   double angleDeviation, bool append)
{
  if (!append)
    points.clear();
  OdGePoint3dArray local;
  if (!CalculateSamplePoints(pCurve, local, deviation, angleDeviation, true))
    return false;
  points.reserve(points.size() + local.size());
  for (const OdGePoint3d& point : local)
    points.append(point.convert2d(plane));
  return !local.isEmpty();
}
} // namespace

bool IsSampleDeviation(double deviation)
{
  return deviation > 0.0 && std::isfinite(deviation);
}

bool CalculateSamplePoints(const OdGeCurve3d* pCurve, OdGePoint3dArray& points, double deviation, double, bool append)
{
  if (!append)
    points.clear();
  try
  {
    const OdGeInterval interval = intervalOf(*pCurve);
    if (!interval.isBounded() || !IsSampleDeviation(deviation))
      return false;
    pCurve->appendSamplePoints(interval.lowerBound(), interval.upperBound(), deviation, points);
    return true;
  }
  catch (const OdError&)
  {
    return false;
  }
}

bool CalculateSamplePoints(const OdGeCurve3d* pCurve, OdGePoint2dArray& points, const OdGePlane& plane,
                           double deviation, double angleDeviation, bool append)
{
  return sampleInPlane(pCurve, points, plane, deviation, angleDeviation, append);
}

bool CalculateSamplePoints(const OdDbCurve* pCurve, OdGePoint3dArray& points, double deviation, double, bool append)
{
  if (!append)
    points.clear();
  return sampleDbCurve(pCurve, points, deviation);
}

bool CalculateSamplePoints(const OdDbCurve* pCurve, OdGePoint2dArray& points, const OdGePlane& plane,
                           double deviation, double angleDeviation, bool append)
{
  return sampleInPlane(pCurve, points, plane, deviation, angleDeviation, append);
}
} // namespace WyCurvesHelper
