/*
 * Computes arcs and world points from sweeps, bulges and plines for the conveyor.
 */
#include "gi/GiConveyorGeometry.h"

#include <algorithm>
#include <cmath>

OdGiEmptyGeometry OdGiEmptyGeometry::kVoid;

OdGeCircArc3d odGiArcOfSweep(const OdGePoint3d& center, double radius, const OdGeVector3d& normal,
                             const OdGeVector3d& startVector, double sweepAngle)
{
  // The sign moves into the normal: -90 degrees about Z becomes 90 about -Z.
  const double sign = sweepAngle < 0.0 ? -1.0 : 1.0;
  return OdGeCircArc3d(center, normal * sign, startVector, radius, 0.0, std::fabs(sweepAngle));
}

OdGePoint3d odGiBulgeMidPoint(const OdGePoint3d& from, const OdGePoint3d& to, double bulge,
                              const OdGeVector3d& normal)
{
  const OdGeVector3d chord = to - from;
  // With a unit normal Z, (0,0) to (2,0) and bulge 1 give (1,-1).
  return from + chord * 0.5 + chord.crossProduct(normal) * (0.5 * bulge);
}

OdGiPlineSegments::OdGiPlineSegments(const OdGiPolyline& polyline, OdUInt32 fromIndex, OdUInt32 numSegs)
  : m_polyline(polyline), m_toWorld(OdGeMatrix3d::planeToWorld(polyline.normal())), m_n(polyline.numVerts()),
    m_from(fromIndex)
{
  const unsigned int segments = m_n == 0 ? 0 : polyline.isClosed() ? m_n : m_n - 1;
  // Zero numSegs runs to the last segment; larger requests are cut there.
  m_end = numSegs ? std::min(segments, fromIndex + numSegs) : segments;
}

OdGePoint3d OdGiPlineSegments::vertex(unsigned int i) const
{
  OdGePoint2d q;
  // The modulo leads a closed pline's last segment back to vertex 0.
  m_polyline.getPointAt(i % m_n, q);
  return m_toWorld * OdGePoint3d(q.x, q.y, m_polyline.elevation());
}
