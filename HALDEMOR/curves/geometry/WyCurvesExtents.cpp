/*
 * Computes bounding boxes, mostly by handing the object and the caller's flags to
 * geGetObjectExtents. Three groups are worked out here through shared helpers: plane records
 * become the box of two points, segment records are sent on by their kind, and spline-library
 * curves get the box that s1988 returns. The helpers are templates or take the dimension as an
 * argument, so the 2D and 3D overloads follow the same rules. No state is kept between calls.
 */
#include "curves/geometry/WyCurvesExtents.h"

#include <algorithm>

#include <sisl.h>

#include "core/WySislAutoPtr.h"
#include "curves/geometry/WyCurvesSegments.h"
#include "db/entities/Db2dPolyline.h"
#include "db/entities/Db3dPolyline.h"
#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbPolyline.h"
#include "db/entities/DbRay.h"
#include "db/entities/DbSpline.h"
#include "db/entities/DbXline.h"
#include "ext/GeExtExtents.h"
#include "ge/GeCircArc2d.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeEllipArc2d.h"
#include "ge/GeEllipArc3d.h"
#include "ge/GeLine2d.h"
#include "ge/GeLine3d.h"
#include "ge/GeLineSeg2d.h"
#include "ge/GeLineSeg3d.h"
#include "ge/GePlane.h"
#include "ge/GePlane2d.h"
#include "ge/GePlane3d.h"
#include "ge/GeRay2d.h"
#include "ge/GeRay3d.h"
#include "ge/GeSphere.h"

namespace WyCurvesHelper
{
namespace
{
// A plane is unbounded, so this gives a small box that marks its position and direction instead.
// The box's size follows the length of the normal as stored; nothing is normalised here.
template <class Extents, class Point, class Vector>
bool originAndTip(const Point& origin, const Vector& normal, Extents& extents)
{
  // The reset drops whatever box the caller passed in, so the first point sets both corners.
  // Origin (1,2,0) with normal (0,0,1) gives (1,2,0) to (1,2,1).
  extents = Extents();
  extents.addPoint(origin);
  extents.addPoint(origin + normal);
  return true;
}

// Serves both segment records, which must therefore keep the same member names m_kind, m_arc and
// m_line.
template <class Segment, class Extents>
bool segmentExtents(const Segment& segment, Extents& extents, bool bAppend)
{
  // There is no default case: an unlisted kind drops out of the switch to the false below. A new
  // segment kind needs its own case here to get a box.
  switch (segment.m_kind)
  {
  case kSegmentArc:
    return geGetObjectExtents(segment.m_arc, extents, bAppend);
  case kSegmentLine:
    return geGetObjectExtents(segment.m_line, extents, bAppend);
  }
  return false;
}

// s1988's box of the control polygon; both corners come from the C heap.
bool sislBox(SISLCurve* pCurve, int dimension, double* minimum, double* maximum)
{
  // The dimension must match exactly, since it also sets how many doubles are copied into the
  // caller's fixed arrays. A 3D curve handed to the 2D overload is refused here.
  if (!pCurve || pCurve->idim != dimension)
    return false;
  double* pMax = nullptr;
  double* pMin = nullptr;
  int status = 0;
  // s1988 returns the maximum before the minimum; swapping the two pointers would turn the box
  // inside out.
  s1988(pCurve, &pMax, &pMin, &status);
  // Ownership is taken before the status is looked at, so each return below frees both arrays,
  // even after a partial failure.
  const CWySislParamsAutoPtr maxOwner(pMax);
  const CWySislParamsAutoPtr minOwner(pMin);
  // The library uses positive status values for warnings and negative ones for errors; both are
  // refused here.
  if (status != 0 || !pMax || !pMin)
    return false;
  // The values have to be copied out, because the owners free the library's arrays when this
  // function returns.
  std::copy(pMin, pMin + dimension, minimum);
  std::copy(pMax, pMax + dimension, maximum);
  return true;
}
} // namespace

// The database overloads add no null test of their own; what happens with a null pointer is up to
// geGetObjectExtents.
bool GetDbObjectExtents(const OdDbXline* pXline, OdGeExtents3d& extents, bool bAppend)
{
  return geGetObjectExtents(pXline, extents, bAppend);
}

bool GetDbObjectExtents(const OdDbRay* pRay, OdGeExtents3d& extents, bool bAppend)
{
  return geGetObjectExtents(pRay, extents, bAppend);
}

bool GetDbObjectExtents(const OdDbCircle* pCircle, OdGeExtents3d& extents, bool bAppend)
{
  return geGetObjectExtents(pCircle, extents, bAppend);
}

bool GetDbObjectExtents(const OdDbPolyline* pPolyline, OdGeExtents3d& extents, bool bAppend)
{
  return geGetObjectExtents(pPolyline, extents, bAppend);
}

bool GetDbObjectExtents(const OdDb2dPolyline* pPolyline, OdGeExtents3d& extents, bool bAppend)
{
  return geGetObjectExtents(pPolyline, extents, bAppend);
}

bool GetDbObjectExtents(const OdDb3dPolyline* pPolyline, OdGeExtents3d& extents, bool bAppend)
{
  return geGetObjectExtents(pPolyline, extents, bAppend);
}

// Arc, ellipse, spline and the general entity overload carry a second flag, bExact, which is
// passed on as given.
bool GetDbObjectExtents(const OdDbArc* pArc, OdGeExtents3d& extents, bool bAppend, bool bExact)
{
  return geGetObjectExtents(pArc, extents, bAppend, bExact);
}

bool GetDbObjectExtents(const OdDbEllipse* pEllipse, OdGeExtents3d& extents, bool bAppend, bool bExact)
{
  return geGetObjectExtents(pEllipse, extents, bAppend, bExact);
}

bool GetDbObjectExtents(const OdDbSpline* pSpline, OdGeExtents3d& extents, bool bAppend, bool bExact)
{
  return geGetObjectExtents(pSpline, extents, bAppend, bExact);
}

// Reached when the caller holds only a base pointer. The overload is picked from the pointer's
// static type, so a circle held as OdDbEntity comes here and not to the circle overload.
bool GetDbObjectExtents(const OdDbEntity* pEntity, OdGeExtents3d& extents, bool bAppend, bool bExact)
{
  return geGetObjectExtents(pEntity, extents, bAppend, bExact);
}

// Without an append flag in the signature, the default of geGetObjectExtents decides how the
// incoming box is treated.
bool GetGeObjectExtents(const OdGeLineSeg2d& line, OdGeExtents2d& extents)
{
  return geGetObjectExtents(line, extents);
}

bool GetGeObjectExtents(const OdGeLineSeg3d& line, OdGeExtents3d& extents)
{
  return geGetObjectExtents(line, extents);
}

bool GetGeObjectExtents(const OdGeLine2d& line, OdGeExtents2d& extents, bool bAppend)
{
  return geGetObjectExtents(line, extents, bAppend);
}

bool GetGeObjectExtents(const OdGeLine3d& line, OdGeExtents3d& extents, bool bAppend)
{
  return geGetObjectExtents(line, extents, bAppend);
}

bool GetGeObjectExtents(const OdGeRay2d& ray, OdGeExtents2d& extents, bool bAppend)
{
  return geGetObjectExtents(ray, extents, bAppend);
}

bool GetGeObjectExtents(const OdGeRay3d& ray, OdGeExtents3d& extents, bool bAppend)
{
  return geGetObjectExtents(ray, extents, bAppend);
}

bool GetGeObjectExtents(const OdGeLinearEnt2d& line, OdGeExtents2d& extents, bool bAppend)
{
  return geGetObjectExtents(line, extents, bAppend);
}

bool GetGeObjectExtents(const OdGeLinearEnt3d& line, OdGeExtents3d& extents, bool bAppend)
{
  return geGetObjectExtents(line, extents, bAppend);
}

bool GetGeObjectExtents(const OdGeCircArc2d& arc, OdGeExtents2d& extents, bool bAppend)
{
  return geGetObjectExtents(arc, extents, bAppend);
}

bool GetGeObjectExtents(const OdGeCircArc3d& arc, OdGeExtents3d& extents, bool bAppend)
{
  return geGetObjectExtents(arc, extents, bAppend);
}

bool GetGeObjectExtents(const OdGeEllipArc2d& arc, OdGeExtents2d& extents, bool bAppend)
{
  return geGetObjectExtents(arc, extents, bAppend);
}

bool GetGeObjectExtents(const OdGeEllipArc3d& arc, OdGeExtents3d& extents, bool bAppend)
{
  return geGetObjectExtents(arc, extents, bAppend);
}

bool GetGeObjectExtents(const OdGeCurve2d& curve, OdGeExtents2d& extents, bool bAppend)
{
  return geGetObjectExtents(curve, extents, bAppend);
}

bool GetGeObjectExtents(const OdGeCurve3d& curve, OdGeExtents3d& extents, bool bAppend)
{
  return geGetObjectExtents(curve, extents, bAppend);
}

bool GetGeObjectExtents(const OdGeSphere& sphere, OdGeExtents3d& extents, bool bAppend)
{
  return geGetObjectExtents(sphere, extents, bAppend);
}

bool GetGeObjectExtents(const OdGePlane2d& plane, OdGeExtents2d& extents)
{
  return originAndTip(plane.m_origin, plane.m_normal, extents);
}

bool GetGeObjectExtents(const OdGePlane3d& plane, OdGeExtents3d& extents)
{
  return originAndTip(plane.m_origin, plane.m_normal, extents);
}

// This class keeps its origin behind getCoordSystem, which hands out the two axes as well; they
// are not needed for the box.
bool GetGeObjectExtents(const OdGePlane& plane, OdGeExtents3d& extents)
{
  OdGePoint3d origin;
  OdGeVector3d axis1, axis2;
  plane.getCoordSystem(origin, axis1, axis2);
  return originAndTip(origin, plane.normal(), extents);
}

bool GetSegmentObjectExtents(const GePolylineSegment2d& segment, OdGeExtents2d& extents, bool bAppend)
{
  return segmentExtents(segment, extents, bAppend);
}

bool GetSegmentObjectExtents(const GePolylineSegment3d& segment, OdGeExtents3d& extents, bool bAppend)
{
  return segmentExtents(segment, extents, bAppend);
}

bool GetSislObjectExtents(SISLCurve* pCurve, OdGeExtents2d& extents, bool)
{
  // The array length, the dimension passed to sislBox and the point type must agree. On failure
  // the function returns before the extents are set, so the caller's box survives.
  double minimum[2], maximum[2];
  if (!sislBox(pCurve, 2, minimum, maximum))
    return false;
  extents.set(OdGePoint2d(minimum[0], minimum[1]), OdGePoint2d(maximum[0], maximum[1]));
  return true;
}

bool GetSislObjectExtents(SISLCurve* pCurve, OdGeExtents3d& extents, bool)
{
  double minimum[3], maximum[3];
  if (!sislBox(pCurve, 3, minimum, maximum))
    return false;
  extents.set(OdGePoint3d(minimum[0], minimum[1], minimum[2]), OdGePoint3d(maximum[0], maximum[1], maximum[2]));
  return true;
}
} // namespace WyCurvesHelper
