// Enumerations of the geometry library.
#pragma once

namespace OdGe
{
// Kinds of geometric entity. Callers dispatch on the numbers of the curve
// kinds below 100, so those are fixed; the other kinds are numbered from 100
// up.
enum EntityId
{
  kCircArc2d = 10,
  kCircArc3d = 11,
  kEllipArc2d = 16,
  kEllipArc3d = 17,
  kLine2d = 18,
  kLine3d = 19,
  kLinearEnt2d = 20,
  kLinearEnt3d = 21,
  kLineSeg2d = 22,
  kLineSeg3d = 23,
  kRay2d = 26,
  kRay3d = 27,

  kEntity2d = 100,
  kEntity3d,
  kCurve2d,
  kCurve3d,
  kNurbCurve2d,
  kNurbCurve3d,
  kPolyline2d,
  kPolyline3d,
  kPlanarEnt,
  kPlane,
  kSurface,
  kSphere,
  kExternalBoundedSurface
};

// Status reported by operations that can meet degenerate input; a fixed
// type, so that a status not named here is a value too.
enum ErrorCondition : int
{
  kOk = 0,
  kDegenerateGeometry = 13
};

// How an offset closes the gap at the outer side of a corner.
enum OffsetCrvExtType : int
{
  kFillet = 0,
  kChamfer = 1,
  kExtend = 2
};
} // namespace OdGe
