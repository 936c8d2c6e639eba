/*
 * Maps each incoming primitive by the current matrix() and hands the image straight to dest(),
 * storing nothing between calls. Circles and arcs of whatever form are first turned into an
 * elliptic arc and end in arcOut, while point lists go through mapped. Polylines with bulges are
 * cut into pieces that re-enter by those same two routes. The projector derives its matrix from a
 * plane.
 */
#include "gi/GiXform.h"

#include <cmath>

#include "ge/GeCircArc3d.h"
#include "ge/GeEllipArc3d.h"
#include "ge/GeNurbCurve3d.h"
#include "gi/GiGeometry.h"
#include "root/OdError.h"

namespace
{
// Points along a curve a flattening map turns into a segment: every image
// lies on it, the turning points near enough among them.
constexpr int kFlatSamples = 64;
} // namespace

OD_RX_DEFINE_BUILTIN_MEMBERS(OdGiXform, OdRxObject)
OD_RX_DEFINE_BUILTIN_MEMBERS(OdGiPlaneProjector, OdRxObject)

OdGePoint3dArray OdGiMatrixNode::mapped(OdInt32 numPoints, const OdGePoint3d* points) const
{
  OdGePoint3dArray out;
  // The clamp keeps a negative count from turning into a huge unsigned reservation.
  out.reserve(unsigned(std::max(numPoints, 0)));
  for (OdInt32 i = 0; i < numPoints; ++i)
    out.append(matrix() * points[i]);
  return out;
}

void OdGiMatrixNode::arcOut(const OdGeEllipArc3d& arc, const OdGePoint3d* endPointsOverrides, OdGiArcType arcType)
{
  OdGePoint3d ends[2];
  if (endPointsOverrides)
  {
    ends[0] = matrix() * endPointsOverrides[0];
    ends[1] = matrix() * endPointsOverrides[1];
  }
  OdGeEllipArc3d image(arc);
  try
  {
    image.transformBy(matrix());
  }
  catch (const OdError&)
  {
    // A map that flattens the arc, such as a circle standing upright on the projection plane,
    // leaves no ellipse, and transformBy throws. Samples are then taken from the untouched arc,
    // not from image, at even parameter steps with both ends included: 65 points, 1.40625 degrees
    // apart for a quarter turn.
    OdGePoint3dArray points;
    for (int i = 0; i <= kFlatSamples; ++i)
      points.append(matrix() * arc.evalPoint(arc.startAng() + (arc.endAng() - arc.startAng()) * i / kFlatSamples));
    dest().polylineProc(OdInt32(points.size()), points.getPtr(), nullptr, -1);
    return;
  }
  dest().ellipArcProc(image, endPointsOverrides ? ends : nullptr, arcType);
}

void OdGiMatrixNode::circleProc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal)
{
  arcOut(OdGeEllipArc3d(OdGeCircArc3d(center, normal, radius)), nullptr, kOdGiArcSimple);
}

void OdGiMatrixNode::circleProc(const OdGePoint3d& firstPoint, const OdGePoint3d& secondPoint,
                                const OdGePoint3d& thirdPoint)
{
  OdGe::ErrorCondition status = OdGe::kOk;
  OdGeCircArc3d arc(firstPoint, secondPoint, thirdPoint, status);
  // Three points with no circle through them, for instance on one line, draw nothing.
  if (status != OdGe::kOk)
    return;
  // The three-point constructor yields an arc, so its end is moved a full turn past its start to
  // close the circle.
  arc.setAngles(arc.startAng(), arc.startAng() + 2.0 * M_PI);
  arcOut(OdGeEllipArc3d(arc), nullptr, kOdGiArcSimple);
}

void OdGiMatrixNode::circularArcProc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal,
                                     const OdGeVector3d& startVector, double sweepAngle, OdGiArcType arcType)
{
  arcOut(OdGeEllipArc3d(odGiArcOfSweep(center, radius, normal, startVector, sweepAngle)), nullptr, arcType);
}

void OdGiMatrixNode::circularArcProc(const OdGePoint3d& firstPoint, const OdGePoint3d& secondPoint,
                                     const OdGePoint3d& thirdPoint, OdGiArcType arcType)
{
  OdGe::ErrorCondition status = OdGe::kOk;
  const OdGeCircArc3d arc(firstPoint, secondPoint, thirdPoint, status);
  if (status == OdGe::kOk)
    arcOut(OdGeEllipArc3d(arc), nullptr, arcType);
}

void OdGiMatrixNode::polylineProc(OdInt32 numVertices, const OdGePoint3d* vertexList, const OdGeVector3d* pNormal,
                                  OdInt64 baseSubEntMarker)
{
  const OdGePoint3dArray points = mapped(numVertices, vertexList);
  OdGeVector3d normal;
  if (pNormal)
    normal = (matrix() * *pNormal);
  // A normal the map collapses, such as Z projected onto the XY plane, has no direction left to
  // normalize; null goes out in its place.
  const bool keepNormal = pNormal && !normal.isZeroLength();
  if (keepNormal)
    normal.normalize();
  dest().polylineProc(numVertices, points.getPtr(), keepNormal ? &normal : nullptr, baseSubEntMarker);
}

void OdGiMatrixNode::polygonProc(OdInt32 numVertices, const OdGePoint3d* vertexList)
{
  dest().polygonProc(numVertices, mapped(numVertices, vertexList).getPtr());
}

void OdGiMatrixNode::plineProc(const OdGiPolyline& polyline, OdUInt32 fromIndex, OdUInt32 numSegs)
{
  // Straight runs as polylines, each bulged segment as an arc.
  const OdGiPlineSegments segments(polyline, fromIndex, numSegs);
  if (segments.isEmpty())
    return;
  OdGePoint3dArray run;
  run.append(segments.start());
  const auto flush = [&]() {
    if (run.size() > 1)
      polylineProc(OdInt32(run.size()), run.getPtr(), nullptr, -1);
    // The last point is copied out before clear and starts the next run, so run is never empty
    // between segments.
    const OdGePoint3d last = run.last();
    run.clear();
    run.append(last);
  };
  // run holds unmapped points, since polylineProc and arcOut each apply the matrix themselves. For
  // line A-B, arc B-C, line C-D: the arc flushes A,B, goes out itself and resets the one kept
  // point to C; the final flush sends C,D.
  segments.forEach([&](const OdGePoint3d&, const OdGePoint3d& to, const OdGeCircArc3d* pArc) {
    if (pArc)
    {
      flush();
      arcOut(OdGeEllipArc3d(*pArc), nullptr, kOdGiArcSimple);
      run.first() = to;
      return;
    }
    run.append(to);
  });
  flush();
}

void OdGiMatrixNode::nurbsProc(const OdGeNurbCurve3d& nurbsCurve)
{
  OdGeNurbCurve3d image(nurbsCurve);
  image.transformBy(matrix());
  dest().nurbsProc(image);
}

void OdGiMatrixNode::ellipArcProc(const OdGeEllipArc3d& ellipArc, const OdGePoint3d* endPointsOverrides,
                                  OdGiArcType arcType)
{
  arcOut(ellipArc, endPointsOverrides, arcType);
}

void OdGiMatrixNode::meshProc(OdInt32 numRows, OdInt32 numColumns, const OdGePoint3d* vertexList)
{
  dest().meshProc(numRows, numColumns, mapped(numRows * numColumns, vertexList).getPtr());
}

void OdGiMatrixNode::shellProc(OdInt32 numVertices, const OdGePoint3d* vertexList, OdInt32 faceListSize,
                               const OdInt32* faceList)
{
  dest().shellProc(numVertices, mapped(numVertices, vertexList).getPtr(), faceListSize, faceList);
}

OdSmartPtr<OdGiXform> OdGiXform::createObject()
{
  return OdRxObjectImpl<OdGiXform>::createObject();
}

OdSmartPtr<OdGiPlaneProjector> OdGiPlaneProjector::createObject()
{
  OdSmartPtr<OdGiPlaneProjector> projector = OdRxObjectImpl<OdGiPlaneProjector>::createObject();
  projector->setProjectionPlane(OdGePlane::kXYPlane);
  return projector;
}

void OdGiPlaneProjector::setProjectionPlane(const OdGePlane& plane)
{
  m_plane = plane;
  // p − ((p − o)·n) n: the identity less n nᵀ, moved by (o·n) n.
  const OdGeVector3d n = plane.normal().normal();
  // With a unit n, d is the plane's signed distance from the origin. For the plane z = 5, n is
  // (0,0,1) and d is 5, so the third row becomes 0 0 0 5 and (1,2,9) lands on (1,2,5).
  const double d = n.dotProduct(plane.pointOnPlane().asVector());
  m_projection = OdGeMatrix3d();
  for (unsigned int r = 0; r < 3; ++r)
  {
    for (unsigned int c = 0; c < 3; ++c)
      m_projection(r, c) -= n[r] * n[c];
    m_projection(r, 3) = d * n[r];
  }
}

const OdGeMatrix3d& OdGiPlaneProjector::matrix() const
{
  // m_projection stays intact while disabled, so enabling again needs no new plane.
  return m_enabled ? m_projection : OdGeMatrix3d::kIdentity;
}
