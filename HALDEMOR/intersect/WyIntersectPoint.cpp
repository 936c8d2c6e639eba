#include "intersect/WyIntersectPoint.h"

#include <type_traits>
#include <sisl.h>

#include "core/WySislAutoPtr.h"
#include "curves/geometry/WyCurvesExtents.h"
#include "curves/geometry/WyCurvesQueries.h"
#include "curves/sisl/WyCurvesSislEval.h"
#include "intersect/WyIntersectCountPrivate.h"
#include "intersect/WyIntersectWorkingPrivate.h"

namespace WyIntersect
{
namespace
{
// The outputs of one point test: the running count, written back on every
// way out (exceptions included), and the clearing of a fresh call.
template <class Point, class Extents>
class PointCall
{
public:
  typedef OdArray<Point, OdMemoryAllocator<Point>> Points;
  typedef Extents Box;

  PointCall(int* pCount, Points* pPoints, OdGeDoubleArray* pParams, Extents* pExtents, bool append)
    : m_count(pCount, append), m_pPoints(pPoints), m_pParams(pParams), m_pExtents(pExtents), m_append(append)
  {
  }

  void clearUnlessAppending() { WyIntersect::clearUnlessAppending(m_append, m_pPoints, m_pParams, m_pExtents); }

  // On the tested curve: the closest point must equal the
  // point; the parameter reported is that of the point itself.
  template <class Curve>
  bool test(const Curve& tested, const Point& point, const OdGeTol& tol, bool extentsFlag)
  {
    const Point onCurve = tested.closestPointTo(point, tol);
    if (!onCurve.isEqualTo(point, tol))
      return false;
    double param = 0.0;
    if (m_pParams && !WyCurvesHelper::GetGeObjectParamByPoint(tested, point, param, tol))
      return false;
    if (m_pExtents && !grow(tested, point, extentsFlag))
      return false;
    add(onCurve, param);
    return true;
  }

  void add(const Point& point, double param)
  {
    ++m_count.n;
    if (m_pPoints)
      m_pPoints->append(point);
    if (m_pParams)
      m_pParams->append(param);
  }

  Extents* extents() const { return m_pExtents; }
  bool wantsPoints() const { return m_pPoints != nullptr; }

private:
  template <class Curve>
  bool grow(const Curve& tested, const Point& point, bool extentsFlag)
  {
    Extents box;
    if (!boxOf(tested, box, extentsFlag))
      return false;
    box.addPoint(point);
    m_pExtents->addExt(box);
    return true;
  }

  static bool boxOf(const OdGeLineSeg2d& c, Extents& box, bool) { return WyCurvesHelper::GetGeObjectExtents(c, box); }
  static bool boxOf(const OdGeLineSeg3d& c, Extents& box, bool) { return WyCurvesHelper::GetGeObjectExtents(c, box); }
  // An unbounded tested curve has no box; the point alone grows the
  // extents, so that a point on a line or a ray is not reported as a failure.
  template <class Unbounded>
  static bool unboundedBox(const Unbounded& c, Extents& box)
  {
    WyCurvesHelper::GetGeObjectExtents(c, box, true);
    return true;
  }
  static bool boxOf(const OdGeLine2d& c, Extents& box, bool) { return unboundedBox(c, box); }
  static bool boxOf(const OdGeLine3d& c, Extents& box, bool) { return unboundedBox(c, box); }
  static bool boxOf(const OdGeRay2d& c, Extents& box, bool) { return unboundedBox(c, box); }
  static bool boxOf(const OdGeRay3d& c, Extents& box, bool) { return unboundedBox(c, box); }
  template <class Arc>
  static bool boxOf(const Arc& c, Extents& box, bool extentsFlag)
  {
    return WyCurvesHelper::GetGeObjectExtents(c, box, extentsFlag);
  }

  RunningCount m_count;
  Points* m_pPoints;
  OdGeDoubleArray* m_pParams;
  Extents* m_pExtents;
  bool m_append;
};

typedef PointCall<OdGePoint2d, OdGeWcsExtents2d> PointCall2d;
typedef PointCall<OdGePoint3d, OdGeWcsExtents3d> PointCall3d;

// The common steps: clear, build the tested curve by the mask, test it.
template <class Call, class Point, class Curve>
bool pointTest(const Point& point, const Curve& curve, ExtendPoint e, Call&& call, const OdGeTol& tol, bool extentsFlag)
{
  call.clearUnlessAppending();
  return Working::working(curve, e, [&](const auto& tested) { return call.test(tested, point, tol, extentsFlag); });
}

template <class Point, class Linear, class Points, class Extents>
bool linearByType(const Point& point, const Linear& curve, ExtendPoint e, int* count, Points* points,
                  OdGeDoubleArray* params, Extents* extents, const OdGeTol& tol, bool abortable, bool append)
{
  return Working::asLinear(curve, [&](const auto& c) {
    return intersectPointLine(point, c, e, count, points, params, extents, tol, abortable, append);
  });
}

// Straight curves go to the line forms (which take no extents flag), arcs
// to the arc forms; another type touches nothing.
template <class Point, class Curve, class Linear, class Circ, class Ellip, class Points, class Extents>
bool curveByType(const Point& point, const Curve& curve, ExtendPoint e, int* count, Points* points,
                 OdGeDoubleArray* params, Extents* extents, const OdGeTol& tol, bool abortable, bool append,
                 bool extentsFlag)
{
  const OdGe::EntityId type = curve.type();
  if (WyCurvesHelper::IsLinearType(type))
    return intersectPointLine(point, static_cast<const Linear&>(curve), e, count, points, params, extents, tol,
                              abortable, append);
  if (type == OdGe::kCircArc2d || type == OdGe::kCircArc3d)
    return intersectPointArc(point, static_cast<const Circ&>(curve), e, count, points, params, extents, tol, abortable,
                             append, extentsFlag);
  if (type == OdGe::kEllipArc2d || type == OdGe::kEllipArc3d)
    return intersectPointArc(point, static_cast<const Ellip&>(curve), e, count, points, params, extents, tol, abortable,
                             append, extentsFlag);
  return false;
}

void coordinates(const OdGePoint2d& point, double (&xyz)[3])
{
  xyz[0] = point.x;
  xyz[1] = point.y;
}

void coordinates(const OdGePoint3d& point, double (&xyz)[3])
{
  xyz[0] = point.x;
  xyz[1] = point.y;
  xyz[2] = point.z;
}

// Every parameter of the spline library's curve-point intersection. A
// parameter whose point cannot be evaluated is left out and not counted:
// an invented point (the origin) would be taken for a real one.
template <int Dim, class Call, class Point>
bool splineTest(const Point& point, SISLCurve* curve, Call&& call, const OdGeTol& tol)
{
  if (!curve || curve->idim != Dim)
    return false;
  call.clearUnlessAppending();
  if (call.extents())
  {
    typename std::decay_t<Call>::Box box;
    if (!WyCurvesHelper::GetSislObjectExtents(curve, box))
      return false;
    call.extents()->addExt(box);
    call.extents()->addPoint(point);
  }
  double xyz[3] = {0.0, 0.0, 0.0};
  coordinates(point, xyz);
  int found = 0, status = 0;
  CWySislParamsAutoPtr params;
  CWySislIntcurveAutoPtr curves;
  s1871(curve, xyz, Dim, tol.equalPoint(), &found, &params.slot(), &curves.countSlot(), &curves.arraySlot(), &status);
  if (status != 0 || found == 0)
    return false;
  int added = 0;
  for (int i = 0; i < found; ++i)
  {
    Point at;
    if (call.wantsPoints() && !WyCurvesHelper::GetPointByParam(curve, params.get()[i], at))
      continue;
    call.add(at, params.get()[i]);
    ++added;
  }
  return added > 0;
}
} // namespace

bool intersectPointLine(const OdGePoint2d& point, const OdGeLineSeg2d& curve, ExtendPoint e, int* count,
                        OdGePoint2dArray* points, OdGeDoubleArray* params, OdGeWcsExtents2d* extents,
                        const OdGeTol& tol, bool /*abortable*/, bool append)
{
  return pointTest(point, curve, e, PointCall2d(count, points, params, extents, append), tol, true);
}

bool intersectPointLine(const OdGePoint2d& point, const OdGeLine2d& curve, ExtendPoint e, int* count,
                        OdGePoint2dArray* points, OdGeDoubleArray* params, OdGeWcsExtents2d* extents,
                        const OdGeTol& tol, bool /*abortable*/, bool append)
{
  return pointTest(point, curve, e, PointCall2d(count, points, params, extents, append), tol, true);
}

bool intersectPointLine(const OdGePoint2d& point, const OdGeRay2d& curve, ExtendPoint e, int* count,
                        OdGePoint2dArray* points, OdGeDoubleArray* params, OdGeWcsExtents2d* extents,
                        const OdGeTol& tol, bool /*abortable*/, bool append)
{
  return pointTest(point, curve, e, PointCall2d(count, points, params, extents, append), tol, true);
}

bool intersectPointLine(const OdGePoint2d& point, const OdGeLinearEnt2d& curve, ExtendPoint e, int* count,
                        OdGePoint2dArray* points, OdGeDoubleArray* params, OdGeWcsExtents2d* extents,
                        const OdGeTol& tol, bool abortable, bool append)
{
  return linearByType(point, curve, e, count, points, params, extents, tol, abortable, append);
}

bool intersectPointArc(const OdGePoint2d& point, const OdGeCircArc2d& curve, ExtendPoint e, int* count,
                       OdGePoint2dArray* points, OdGeDoubleArray* params, OdGeWcsExtents2d* extents, const OdGeTol& tol,
                       bool /*abortable*/, bool append, bool extentsFlag)
{
  return pointTest(point, curve, e, PointCall2d(count, points, params, extents, append), tol, extentsFlag);
}

bool intersectPointArc(const OdGePoint2d& point, const OdGeEllipArc2d& curve, ExtendPoint e, int* count,
                       OdGePoint2dArray* points, OdGeDoubleArray* params, OdGeWcsExtents2d* extents, const OdGeTol& tol,
                       bool /*abortable*/, bool append, bool extentsFlag)
{
  return pointTest(point, curve, e, PointCall2d(count, points, params, extents, append), tol, extentsFlag);
}

bool intersectPointCurve(const OdGePoint2d& point, const OdGeCurve2d& curve, ExtendPoint e, int* count,
                         OdGePoint2dArray* points, OdGeDoubleArray* params, OdGeWcsExtents2d* extents,
                         const OdGeTol& tol, bool abortable, bool append, bool extentsFlag)
{
  return curveByType<OdGePoint2d, OdGeCurve2d, OdGeLinearEnt2d, OdGeCircArc2d, OdGeEllipArc2d>(
    point, curve, e, count, points, params, extents, tol, abortable, append, extentsFlag);
}

bool intersectPointSpline(const OdGePoint2d& point, SISLCurve* curve, ExtendPoint /*e*/, int* count,
                          OdGePoint2dArray* points, OdGeDoubleArray* params, OdGeWcsExtents2d* extents,
                          const OdGeTol& tol, bool /*abortable*/, bool append, bool /*extentsFlag*/)
{
  return splineTest<2>(point, curve, PointCall2d(count, points, params, extents, append), tol);
}

bool intersectLinePoint(const OdGeLineSeg2d& curve, const OdGePoint2d& point, ExtendPoint e, int* count,
                        OdGePoint2dArray* points, OdGeDoubleArray* params, OdGeWcsExtents2d* extents,
                        const OdGeTol& tol, bool abortable, bool append)
{
  return intersectPointLine(point, curve, e, count, points, params, extents, tol, abortable, append);
}

bool intersectLinePoint(const OdGeLine2d& curve, const OdGePoint2d& point, ExtendPoint e, int* count,
                        OdGePoint2dArray* points, OdGeDoubleArray* params, OdGeWcsExtents2d* extents,
                        const OdGeTol& tol, bool abortable, bool append)
{
  return intersectPointLine(point, curve, e, count, points, params, extents, tol, abortable, append);
}

bool intersectLinePoint(const OdGeRay2d& curve, const OdGePoint2d& point, ExtendPoint e, int* count,
                        OdGePoint2dArray* points, OdGeDoubleArray* params, OdGeWcsExtents2d* extents,
                        const OdGeTol& tol, bool abortable, bool append)
{
  return intersectPointLine(point, curve, e, count, points, params, extents, tol, abortable, append);
}

bool intersectLinePoint(const OdGeLinearEnt2d& curve, const OdGePoint2d& point, ExtendPoint e, int* count,
                        OdGePoint2dArray* points, OdGeDoubleArray* params, OdGeWcsExtents2d* extents,
                        const OdGeTol& tol, bool abortable, bool append)
{
  return intersectPointLine(point, curve, e, count, points, params, extents, tol, abortable, append);
}

bool intersectArcPoint(const OdGeCircArc2d& curve, const OdGePoint2d& point, ExtendPoint e, int* count,
                       OdGePoint2dArray* points, OdGeDoubleArray* params, OdGeWcsExtents2d* extents, const OdGeTol& tol,
                       bool abortable, bool append, bool extentsFlag)
{
  return intersectPointArc(point, curve, e, count, points, params, extents, tol, abortable, append, extentsFlag);
}

bool intersectArcPoint(const OdGeEllipArc2d& curve, const OdGePoint2d& point, ExtendPoint e, int* count,
                       OdGePoint2dArray* points, OdGeDoubleArray* params, OdGeWcsExtents2d* extents, const OdGeTol& tol,
                       bool abortable, bool append, bool extentsFlag)
{
  return intersectPointArc(point, curve, e, count, points, params, extents, tol, abortable, append, extentsFlag);
}

bool intersectCurvePoint(const OdGeCurve2d& curve, const OdGePoint2d& point, ExtendPoint e, int* count,
                         OdGePoint2dArray* points, OdGeDoubleArray* params, OdGeWcsExtents2d* extents,
                         const OdGeTol& tol, bool abortable, bool append, bool extentsFlag)
{
  return intersectPointCurve(point, curve, e, count, points, params, extents, tol, abortable, append, extentsFlag);
}

bool intersectSplinePoint(SISLCurve* curve, const OdGePoint2d& point, ExtendPoint e, int* count,
                          OdGePoint2dArray* points, OdGeDoubleArray* params, OdGeWcsExtents2d* extents,
                          const OdGeTol& tol, bool abortable, bool append, bool extentsFlag)
{
  return intersectPointSpline(point, curve, e, count, points, params, extents, tol, abortable, append, extentsFlag);
}

bool intersectPointLine(const OdGePoint3d& point, const OdGeLineSeg3d& curve, ExtendPoint e, int* count,
                        OdGePoint3dArray* points, OdGeDoubleArray* params, OdGeWcsExtents3d* extents,
                        const OdGeTol& tol, bool /*abortable*/, bool append)
{
  return pointTest(point, curve, e, PointCall3d(count, points, params, extents, append), tol, true);
}

bool intersectPointLine(const OdGePoint3d& point, const OdGeLine3d& curve, ExtendPoint e, int* count,
                        OdGePoint3dArray* points, OdGeDoubleArray* params, OdGeWcsExtents3d* extents,
                        const OdGeTol& tol, bool /*abortable*/, bool append)
{
  return pointTest(point, curve, e, PointCall3d(count, points, params, extents, append), tol, true);
}

bool intersectPointLine(const OdGePoint3d& point, const OdGeRay3d& curve, ExtendPoint e, int* count,
                        OdGePoint3dArray* points, OdGeDoubleArray* params, OdGeWcsExtents3d* extents,
                        const OdGeTol& tol, bool /*abortable*/, bool append)
{
  return pointTest(point, curve, e, PointCall3d(count, points, params, extents, append), tol, true);
}

bool intersectPointLine(const OdGePoint3d& point, const OdGeLinearEnt3d& curve, ExtendPoint e, int* count,
                        OdGePoint3dArray* points, OdGeDoubleArray* params, OdGeWcsExtents3d* extents,
                        const OdGeTol& tol, bool abortable, bool append)
{
  return linearByType(point, curve, e, count, points, params, extents, tol, abortable, append);
}

bool intersectPointArc(const OdGePoint3d& point, const OdGeCircArc3d& curve, ExtendPoint e, int* count,
                       OdGePoint3dArray* points, OdGeDoubleArray* params, OdGeWcsExtents3d* extents, const OdGeTol& tol,
                       bool /*abortable*/, bool append, bool extentsFlag)
{
  return pointTest(point, curve, e, PointCall3d(count, points, params, extents, append), tol, extentsFlag);
}

bool intersectPointArc(const OdGePoint3d& point, const OdGeEllipArc3d& curve, ExtendPoint e, int* count,
                       OdGePoint3dArray* points, OdGeDoubleArray* params, OdGeWcsExtents3d* extents, const OdGeTol& tol,
                       bool /*abortable*/, bool append, bool extentsFlag)
{
  return pointTest(point, curve, e, PointCall3d(count, points, params, extents, append), tol, extentsFlag);
}

bool intersectPointCurve(const OdGePoint3d& point, const OdGeCurve3d& curve, ExtendPoint e, int* count,
                         OdGePoint3dArray* points, OdGeDoubleArray* params, OdGeWcsExtents3d* extents,
                         const OdGeTol& tol, bool abortable, bool append, bool extentsFlag)
{
  return curveByType<OdGePoint3d, OdGeCurve3d, OdGeLinearEnt3d, OdGeCircArc3d, OdGeEllipArc3d>(
    point, curve, e, count, points, params, extents, tol, abortable, append, extentsFlag);
}

bool intersectPointSpline(const OdGePoint3d& point, SISLCurve* curve, ExtendPoint /*e*/, int* count,
                          OdGePoint3dArray* points, OdGeDoubleArray* params, OdGeWcsExtents3d* extents,
                          const OdGeTol& tol, bool /*abortable*/, bool append, bool /*extentsFlag*/)
{
  return splineTest<3>(point, curve, PointCall3d(count, points, params, extents, append), tol);
}

bool intersectLinePoint(const OdGeLineSeg3d& curve, const OdGePoint3d& point, ExtendPoint e, int* count,
                        OdGePoint3dArray* points, OdGeDoubleArray* params, OdGeWcsExtents3d* extents,
                        const OdGeTol& tol, bool abortable, bool append)
{
  return intersectPointLine(point, curve, e, count, points, params, extents, tol, abortable, append);
}

bool intersectLinePoint(const OdGeLine3d& curve, const OdGePoint3d& point, ExtendPoint e, int* count,
                        OdGePoint3dArray* points, OdGeDoubleArray* params, OdGeWcsExtents3d* extents,
                        const OdGeTol& tol, bool abortable, bool append)
{
  return intersectPointLine(point, curve, e, count, points, params, extents, tol, abortable, append);
}

bool intersectLinePoint(const OdGeRay3d& curve, const OdGePoint3d& point, ExtendPoint e, int* count,
                        OdGePoint3dArray* points, OdGeDoubleArray* params, OdGeWcsExtents3d* extents,
                        const OdGeTol& tol, bool abortable, bool append)
{
  return intersectPointLine(point, curve, e, count, points, params, extents, tol, abortable, append);
}

bool intersectLinePoint(const OdGeLinearEnt3d& curve, const OdGePoint3d& point, ExtendPoint e, int* count,
                        OdGePoint3dArray* points, OdGeDoubleArray* params, OdGeWcsExtents3d* extents,
                        const OdGeTol& tol, bool abortable, bool append)
{
  return intersectPointLine(point, curve, e, count, points, params, extents, tol, abortable, append);
}

bool intersectArcPoint(const OdGeCircArc3d& curve, const OdGePoint3d& point, ExtendPoint e, int* count,
                       OdGePoint3dArray* points, OdGeDoubleArray* params, OdGeWcsExtents3d* extents, const OdGeTol& tol,
                       bool abortable, bool append, bool extentsFlag)
{
  return intersectPointArc(point, curve, e, count, points, params, extents, tol, abortable, append, extentsFlag);
}

bool intersectArcPoint(const OdGeEllipArc3d& curve, const OdGePoint3d& point, ExtendPoint e, int* count,
                       OdGePoint3dArray* points, OdGeDoubleArray* params, OdGeWcsExtents3d* extents, const OdGeTol& tol,
                       bool abortable, bool append, bool extentsFlag)
{
  return intersectPointArc(point, curve, e, count, points, params, extents, tol, abortable, append, extentsFlag);
}

bool intersectCurvePoint(const OdGeCurve3d& curve, const OdGePoint3d& point, ExtendPoint e, int* count,
                         OdGePoint3dArray* points, OdGeDoubleArray* params, OdGeWcsExtents3d* extents,
                         const OdGeTol& tol, bool abortable, bool append, bool extentsFlag)
{
  return intersectPointCurve(point, curve, e, count, points, params, extents, tol, abortable, append, extentsFlag);
}

bool intersectSplinePoint(SISLCurve* curve, const OdGePoint3d& point, ExtendPoint e, int* count,
                          OdGePoint3dArray* points, OdGeDoubleArray* params, OdGeWcsExtents3d* extents,
                          const OdGeTol& tol, bool abortable, bool append, bool extentsFlag)
{
  return intersectPointSpline(point, curve, e, count, points, params, extents, tol, abortable, append, extentsFlag);
}

} // namespace WyIntersect
