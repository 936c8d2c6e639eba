// A conveyor destination that keeps what the hidden-line results draw: each
// call as its kind and the points that place it (arcs by their two ends).
#pragma once
#include <vector>

#include "ge/GeCircArc3d.h"
#include "ge/GeEllipArc3d.h"
#include "ge/GeNurbCurve3d.h"
#include "gi/GiConveyorGeometry.h"

namespace HlrTest
{
struct Drawn
{
  enum Kind
  {
    kCircle,
    kArc,
    kEllipse,
    kNurbs,
    kLine
  } kind;
  OdGePoint3d center;
  double radius = 0.0;
  double sweep = 0.0;
  OdGePoint3d start;
  OdGePoint3d end;
};

// Calls that are not overridden here fall to the empty base class and leave no record. The others
// are appended in the order they arrive.
class RecordingGeometry : public OdGiEmptyGeometry
{
public:
  void circleProc(const OdGePoint3d& center, double radius, const OdGeVector3d&) override
  {
    // A full circle has no ends, so the centre stands in for both.
    drawn.push_back({Drawn::kCircle, center, radius, 0.0, center, center});
  }
  void circularArcProc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal,
                       const OdGeVector3d& startVector, double sweepAngle, OdGiArcType) override
  {
    // Only the direction of the start vector is used, whatever its length. With radius 2 about the
    // origin, start (1, 0, 0), normal z and a quarter turn, the ends are (2, 0, 0) and (0, 2, 0).
    const OdGeVector3d unit = startVector.normal();
    OdGeVector3d endVector = unit;
    endVector.rotateBy(sweepAngle, normal);
    drawn.push_back({Drawn::kArc, center, radius, sweepAngle, center + unit * radius, center + endVector * radius});
  }
  void polylineProc(OdInt32 count, const OdGePoint3d* pPoints, const OdGeVector3d*, OdInt64) override
  {
    // Inner points are dropped, so a bent polyline records like a straight one. The count must be
    // at least 1.
    drawn.push_back({Drawn::kLine, OdGePoint3d(), 0.0, 0.0, pPoints[0], pPoints[count - 1]});
  }
  void nurbsProc(const OdGeNurbCurve3d& curve) override
  {
    Drawn record{Drawn::kNurbs, OdGePoint3d(), 0.0, 0.0, OdGePoint3d(), OdGePoint3d()};
    curve.hasStartPoint(record.start);
    curve.hasEndPoint(record.end);
    drawn.push_back(record);
  }
  void ellipArcProc(const OdGeEllipArc3d& arc, const OdGePoint3d*, OdGiArcType) override
  {
    // The radius kept is the major one; the minor radius is not recorded.
    drawn.push_back({Drawn::kEllipse, arc.center(), arc.majorRadius(), arc.endAng() - arc.startAng(),
                     arc.startPoint(), arc.endPoint()});
  }

  std::vector<Drawn> drawn;
};
} // namespace HlrTest
