#include "curves/geometry/WyCurvesSegments.h"

#include <cmath>

#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbSpline.h"
#include "ext/GeExtArc.h"
#include "ge/GeInterval.h"

namespace WyCurvesHelper
{
namespace
{
constexpr double kPi = 3.141592653589793;

template <class Arc>
bool isArcDegenerated(const Arc& arc, const OdGeTol& tol, int* pReason)
{
  int reason = 0;
  try
  {
    if (tol.equalVector() >= 2.0 * arc.radius())
      reason = 1;
    else
    {
      OdGeInterval interval(1e-12);
      arc.getInterval(interval);
      if (std::fabs(interval.length()) < kPi && arc.startPoint().isEqualTo(arc.endPoint(), tol))
        reason = 2;
    }
  }
  catch (...)
  {
    if (pReason)
      *pReason = -1;
    throw;
  }
  if (pReason)
    *pReason = reason;
  return reason != 0;
}

// The unit direction of travel along a circular arc at one of its points.
OdGeVector2d arcTangent(const OdGeCircArc2d& arc, const OdGePoint2d& point)
{
  const OdGeVector2d radial = point - arc.center();
  OdGeVector2d tangent(-radial.y, radial.x);
  tangent.normalize(OdGeTol(1e-300, 1e-300));
  return arc.isClockWise() ? -tangent : tangent;
}

OdGeVector2d lineTangent(const OdGeLineSeg2d& line)
{
  OdGeVector2d direction = line.direction();
  return direction.normalize(OdGeTol(1e-300, 1e-300));
}

template <class Segment, class Point>
Point segmentPoint(const Segment& segment, bool atStart)
{
  switch (segment.m_kind)
  {
  case kSegmentArc:
    return atStart ? segment.m_arc.startPoint() : segment.m_arc.endPoint();
  case kSegmentLine:
    return atStart ? segment.m_line.startPoint() : segment.m_line.endPoint();
  default:
    return Point::kOrigin;
  }
}

template <class Segment>
bool isSegmentDegenerated(const Segment& segment, const OdGeTol& tol)
{
  switch (segment.m_kind)
  {
  case kSegmentArc:
    return IsGeObjectDegenerated(segment.m_arc, tol);
  case kSegmentLine:
    return IsGeObjectDegenerated(segment.m_line, tol);
  default:
    return false;
  }
}
} // namespace

GePolylineSegment2d::GePolylineSegment2d(int index, const OdGeLineSeg2d& line, double bulge, double startWidth,
                                         double endWidth)
  : m_index(index), m_kind(kSegmentLine), m_line(line), m_bulge(bulge), m_startWidth(startWidth),
    m_endWidth(endWidth)
{
}

GePolylineSegment2d::GePolylineSegment2d(int index, const OdGeCircArc2d& arc, double bulge, double startWidth,
                                         double endWidth)
  : m_index(index), m_kind(kSegmentArc), m_arc(arc), m_bulge(bulge), m_startWidth(startWidth),
    m_endWidth(endWidth)
{
}

OdGePoint2d GePolylineSegment2d::StartPoint() const
{
  return segmentPoint<GePolylineSegment2d, OdGePoint2d>(*this, true);
}

OdGePoint2d GePolylineSegment2d::EndPoint() const
{
  return segmentPoint<GePolylineSegment2d, OdGePoint2d>(*this, false);
}

OdGeVector2d GePolylineSegment2d::StartTangent() const
{
  switch (m_kind)
  {
  case kSegmentArc:
    return arcTangent(m_arc, m_arc.startPoint());
  case kSegmentLine:
    return lineTangent(m_line);
  default:
    return OdGeVector2d();
  }
}

OdGeVector2d GePolylineSegment2d::EndTangent() const
{
  switch (m_kind)
  {
  case kSegmentArc:
    return arcTangent(m_arc, m_arc.endPoint());
  case kSegmentLine:
    return lineTangent(m_line);
  default:
    return OdGeVector2d();
  }
}

bool GePolylineSegment2d::IsDegenerated(const OdGeTol& tol) const
{
  return isSegmentDegenerated(*this, tol);
}

GePolylineSegment3d::GePolylineSegment3d(int index, const OdGeLineSeg3d& line, double bulge, double startWidth,
                                         double endWidth)
  : m_index(index), m_kind(kSegmentLine), m_line(line), m_bulge(bulge), m_startWidth(startWidth),
    m_endWidth(endWidth)
{
}

GePolylineSegment3d::GePolylineSegment3d(int index, const OdGeCircArc3d& arc, double bulge, double startWidth,
                                         double endWidth)
  : m_index(index), m_kind(kSegmentArc), m_arc(arc), m_bulge(bulge), m_startWidth(startWidth),
    m_endWidth(endWidth)
{
}

OdGePoint3d GePolylineSegment3d::StartPoint() const
{
  return segmentPoint<GePolylineSegment3d, OdGePoint3d>(*this, true);
}

OdGePoint3d GePolylineSegment3d::EndPoint() const
{
  return segmentPoint<GePolylineSegment3d, OdGePoint3d>(*this, false);
}

bool GePolylineSegment3d::IsDegenerated(const OdGeTol& tol) const
{
  return isSegmentDegenerated(*this, tol);
}

bool DbPolylineSegment::IsDegenerated(const OdGeTol& tol) const
{
  return IsDbObjectDegenerated(m_pCurve.get(), tol);
}

SplineNurbsData1 GetSplineNurbsData(const OdDbSpline& spline)
{
  SplineNurbsData1 data;
  spline.getNurbsData(data.m_degree, data.m_rational, data.m_closed, data.m_periodic, data.m_controlPoints,
                      data.m_knots, data.m_weights, data.m_controlPointTol, data.m_knotTol);
  return data;
}

bool IsGeObjectDegenerated(const OdGeLineSeg2d& line, const OdGeTol& tol)
{
  return line.startPoint().isEqualTo(line.endPoint(), tol);
}

bool IsGeObjectDegenerated(const OdGeLineSeg3d& line, const OdGeTol& tol)
{
  return line.startPoint().isEqualTo(line.endPoint(), tol);
}

bool IsGeObjectDegenerated(const OdGeCircArc2d& arc, const OdGeTol& tol, int* pReason)
{
  return isArcDegenerated(arc, tol, pReason);
}

bool IsGeObjectDegenerated(const OdGeCircArc3d& arc, const OdGeTol& tol, int* pReason)
{
  return isArcDegenerated(arc, tol, pReason);
}

bool IsDbObjectDegenerated(const OdDbLine* pLine, const OdGeTol& tol)
{
  return pLine->startPoint().isEqualTo(pLine->endPoint(), tol);
}

bool IsDbObjectDegenerated(const OdDbCurve* pCurve, const OdGeTol& tol)
{
  if (!pCurve)
    return false;
  if (pCurve->isKindOf(OdDbLine::desc()))
    return IsDbObjectDegenerated(static_cast<const OdDbLine*>(pCurve), tol);
  OdGeCircArc3d arc;
  if (pCurve->isKindOf(OdDbArc::desc()))
    return geConvertToGeObject(static_cast<const OdDbArc*>(pCurve), arc, true) && IsGeObjectDegenerated(arc, tol);
  if (pCurve->isKindOf(OdDbCircle::desc()))
    return geConvertToGeObject(static_cast<const OdDbCircle*>(pCurve), arc) && IsGeObjectDegenerated(arc, tol);
  return false;
}
} // namespace WyCurvesHelper
