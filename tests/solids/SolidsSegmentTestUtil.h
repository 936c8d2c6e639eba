// What the tests of a segment's face-and-frame solid share: segments of
// lines and arcs, the call with a view of a fixed deviation, and the
// points, loops and areas of the faces built.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "db/entities/DbArc.h"
#include "db/entities/DbLine.h"
#include "host/FakeView.h"
#include "snap/WyUtils.h"
#include "support/DbCurveBuilders.h"

namespace SegmentTest
{
inline WyCurvesHelper::DbCurveSegment segmentOf(const OdDbCurvePtr& pCurve, double startWidth = 0.0,
                                                double endWidth = 0.0)
{
  // The index and the bulge are not read: odd values show it.
  return WyCurvesHelper::DbCurveSegment(7, pCurve.get(), 99.0, startWidth, endWidth);
}

inline WyCurvesHelper::DbCurveSegment lineSegment(const OdGePoint3d& a, const OdGePoint3d& b, double startWidth = 0.0,
                                                  double endWidth = 0.0)
{
  return segmentOf(OdDbCurvePtr(DbTest::line(a, b)), startWidth, endWidth);
}

// Counter-clockwise about +Z, angles in degrees.
inline OdDbArcPtr arc(const OdGePoint3d& centre, double radius, double startDegrees, double endDegrees)
{
  OdDbArcPtr p = OdDbArc::createObject();
  p->setCenter(centre);
  p->setRadius(radius);
  p->setStartAngle(startDegrees * M_PI / 180.0);
  p->setEndAngle(endDegrees * M_PI / 180.0);
  return p;
}

inline WyCurvesHelper::DbCurveSegment arcSegment(double radius, double startDegrees, double endDegrees,
                                                 double startWidth = 0.0, double endWidth = 0.0)
{
  return segmentOf(OdDbCurvePtr(arc(OdGePoint3d(), radius, startDegrees, endDegrees)), startWidth, endWidth);
}

// The call in the world XY plane, with a view of the deviation.
struct Call
{
  CWyFakeView view;
  OdGePlane plane;
  OdGeTol tol{1e-10, 1e-10};
  Wy::Db3dSolid solid;
  int status = 12345;

  explicit Call(double deviation = 0.01) { view.m_dDeviation = deviation; }

  bool operator()(const WyCurvesHelper::DbCurveSegment& segment, double thickness,
                  const WyCurvesHelper::DbCurveSegment* pPrevious = nullptr,
                  const WyCurvesHelper::DbCurveSegment* pNext = nullptr)
  {
    return CWyUtils::CreateSolidByCurveSegment(&view, segment, pPrevious, pNext, plane, solid, thickness, tol,
                                               &status);
  }
  const Wy::Db3dSolidFace& face(unsigned int i) const { return solid.m_faces[i]; }
};

inline OdGePoint3d startOf(const OdDbCurvePtr& pCurve)
{
  OdGePoint3d p;
  EXPECT_EQ(pCurve->getStartPoint(p), eOk);
  return p;
}

inline OdGePoint3d endOf(const OdDbCurvePtr& pCurve)
{
  OdGePoint3d p;
  EXPECT_EQ(pCurve->getEndPoint(p), eOk);
  return p;
}

// The start points of the edges, in loop order.
inline std::vector<OdGePoint3d> loopPoints(const Wy::Db3dSolidFace& face)
{
  std::vector<OdGePoint3d> points;
  for (const OdDbCurvePtr& pEdge : face.m_edges)
    points.push_back(startOf(pEdge));
  return points;
}

// Each edge starts where the one before ends, and the last ends at the
// first's start.
inline bool isClosedLoop(const Wy::Db3dSolidFace& face, double tol = 1e-9)
{
  const unsigned int n = face.m_edges.length();
  for (unsigned int i = 0; i < n; ++i)
    if (endOf(face.m_edges[i]).distanceTo(startOf(face.m_edges[(i + 1) % n])) > tol)
      return false;
  return n > 0;
}

// Newell's area vector of the loop's polygon: its normal times its area.
inline OdGeVector3d areaVector(const std::vector<OdGePoint3d>& p)
{
  OdGeVector3d sum;
  for (std::size_t i = 0; i < p.size(); ++i)
  {
    const OdGePoint3d& a = p[i];
    const OdGePoint3d& b = p[(i + 1) % p.size()];
    sum += OdGeVector3d((a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y));
  }
  return sum * 0.5;
}

inline OdGeVector3d planeNormal(const Wy::Db3dSolidFace& face)
{
  OdGePoint3d origin;
  OdGeVector3d u, v;
  face.m_plane.getCoordSystem(origin, u, v);
  return u.crossProduct(v);
}

inline OdGePoint3d planeOrigin(const Wy::Db3dSolidFace& face)
{
  OdGePoint3d origin;
  OdGeVector3d u, v;
  face.m_plane.getCoordSystem(origin, u, v);
  return origin;
}

inline bool samePoint(const OdGePoint3d& a, const OdGePoint3d& b, double tol = 1e-9)
{
  return a.distanceTo(b) <= tol;
}

// The lines of the solid's frames, start and end, frame by frame.
inline std::vector<std::vector<std::pair<OdGePoint3d, OdGePoint3d>>> frameLines(const Wy::Db3dSolid& solid)
{
  std::vector<std::vector<std::pair<OdGePoint3d, OdGePoint3d>>> frames;
  for (const Wy::Db3dSolidFrame& frame : solid.m_frames)
  {
    frames.emplace_back();
    for (const OdDbCurvePtr& pLine : frame.m_curves)
      frames.back().emplace_back(startOf(pLine), endOf(pLine));
  }
  return frames;
}
} // namespace SegmentTest
