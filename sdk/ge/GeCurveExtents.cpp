/*
 * Computes axis-aligned boxes of curves and spheres. The overloads for a general curve switch on
 * type() and cast to the matching class; planar conics are lifted into space, boxed there and
 * brought back to 2D. Each path fills a fresh local box and hands it to store, the one place that
 * writes the caller's extents, so a false return leaves them as they were.
 */
#include "ge/GeCurveExtents.h"

#include <cmath>

#include "ge/GeCircArc2d.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeConicPrivate.h"
#include "ge/GeCurveExtentsPrivate.h"
#include "ge/GeEllipArc2d.h"
#include "ge/GeEllipArc3d.h"
#include "ge/GeLineSeg2d.h"
#include "ge/GeLineSeg3d.h"
#include "ge/GeNurbCurve2d.h"
#include "ge/GeNurbCurve3d.h"
#include "ge/GeSphere.h"

using OdGeConic::kPi;

namespace OdGeCurveExtents
{
namespace
{
// The box of c + A cos t + B sin t for t in [start, end]: the ends and, on
// each axis, the stationary parameters atan2(B_i, A_i) + k pi inside the
// range. A and B come from the point and the derivative at the start, so the
// arc's own evaluation fixes them.
OdGeExtents3d conicBox(const OdGeCurve3d& arc, const OdGePoint3d& center, double start, double end)
{
  OdGeVector3dArray derivs;
  const OdGeVector3d p = arc.evalPoint(start, 1, derivs) - center;
  const OdGeVector3d& d = derivs[0];
  // Here p = A cos t + B sin t and d = -A sin t + B cos t at t = start, and turning the pair back
  // through start recovers A and B. For start = pi/2, p is B and d is -A, so a = -d and b = p.
  const OdGeVector3d a = p * std::cos(start) - d * std::sin(start);
  const OdGeVector3d b = p * std::sin(start) + d * std::cos(start);
  OdGeExtents3d box;
  box.addPoint(arc.evalPoint(start));
  box.addPoint(arc.evalPoint(end));
  for (int i = 0; i < 3; ++i)
  {
    // The coordinate is constant on this axis, so the two ends already give its range.
    if (a[i] == 0.0 && b[i] == 0.0)
      continue;
    double t = std::atan2(b[i], a[i]);
    // Moves t by whole multiples of pi to the first stationary parameter not before start. With
    // start = 4 and t = 0, ceil(1.27) = 2, so t becomes 2 pi, about 6.28.
    t += kPi * std::ceil((start - t) / kPi);
    for (; t <= end; t += kPi)
      box.addPoint(arc.evalPoint(t));
  }
  return box;
}
} // namespace

OdGeExtents3d conicBox(const OdGeCircArc3d& arc)
{
  return conicBox(arc, arc.center(), arc.startAng(), arc.endAng());
}

OdGeExtents3d conicBox(const OdGeEllipArc3d& arc)
{
  return conicBox(arc, arc.center(), arc.startAng(), arc.endAng());
}
} // namespace OdGeCurveExtents

namespace
{
// With positive weights the curve stays in the hull of its control points, so this box holds it
// but may be larger. Control points (0,0), (1,2), (2,0) of a parabola give a top of y = 2, though
// the curve rises only to 1.
template <class Nurb, class Extents>
Extents controlPolygonBox(const Nurb& curve)
{
  Extents box;
  for (int i = 0; i < curve.numControlPoints(); ++i)
    box.addPoint(curve.controlPointAt(i));
  return box;
}
} // namespace

using OdGeCurveExtents::conicBox;
using OdGeCurveExtents::store;

bool geGetObjectExtents(const OdGeLinearEnt2d& line, OdGeExtents2d& extents, bool bAppend)
{
  // Lines and rays arrive here too, and have no finite box. The test also makes the downcast below
  // valid.
  if (line.type() != OdGe::kLineSeg2d)
    return false;
  const OdGeLineSeg2d& segment = static_cast<const OdGeLineSeg2d&>(line);
  OdGeExtents2d box;
  box.addPoint(segment.startPoint());
  box.addPoint(segment.endPoint());
  return store(box, extents, bAppend);
}

bool geGetObjectExtents(const OdGeLinearEnt3d& line, OdGeExtents3d& extents, bool bAppend)
{
  if (line.type() != OdGe::kLineSeg3d)
    return false;
  const OdGeLineSeg3d& segment = static_cast<const OdGeLineSeg3d&>(line);
  OdGeExtents3d box;
  box.addPoint(segment.startPoint());
  box.addPoint(segment.endPoint());
  return store(box, extents, bAppend);
}

bool geGetObjectExtents(const OdGeCircArc2d& arc, OdGeExtents2d& extents, bool bAppend)
{
  return store(conicBox(arc.to3d()).convert2d(), extents, bAppend);
}

bool geGetObjectExtents(const OdGeCircArc3d& arc, OdGeExtents3d& extents, bool bAppend)
{
  return store(conicBox(arc), extents, bAppend);
}

bool geGetObjectExtents(const OdGeEllipArc2d& arc, OdGeExtents2d& extents, bool bAppend)
{
  return store(conicBox(arc.to3d()).convert2d(), extents, bAppend);
}

bool geGetObjectExtents(const OdGeEllipArc3d& arc, OdGeExtents3d& extents, bool bAppend)
{
  return store(conicBox(arc), extents, bAppend);
}

bool geGetObjectExtents(const OdGeCurve2d& curve, OdGeExtents2d& extents, bool bAppend)
{
  switch (curve.type())
  {
  case OdGe::kLine2d:
  case OdGe::kRay2d:
  case OdGe::kLineSeg2d:
    return geGetObjectExtents(static_cast<const OdGeLinearEnt2d&>(curve), extents, bAppend);
  case OdGe::kCircArc2d:
    return geGetObjectExtents(static_cast<const OdGeCircArc2d&>(curve), extents, bAppend);
  case OdGe::kEllipArc2d:
    return geGetObjectExtents(static_cast<const OdGeEllipArc2d&>(curve), extents, bAppend);
  // The extents type does not appear among the parameters of controlPolygonBox, so it cannot be
  // deduced and must be spelled out.
  case OdGe::kNurbCurve2d:
    return store(controlPolygonBox<OdGeNurbCurve2d, OdGeExtents2d>(static_cast<const OdGeNurbCurve2d&>(curve)),
                 extents, bAppend);
  default:
    return false;
  }
}

bool geGetObjectExtents(const OdGeCurve3d& curve, OdGeExtents3d& extents, bool bAppend)
{
  switch (curve.type())
  {
  case OdGe::kLine3d:
  case OdGe::kRay3d:
  case OdGe::kLineSeg3d:
    return geGetObjectExtents(static_cast<const OdGeLinearEnt3d&>(curve), extents, bAppend);
  case OdGe::kCircArc3d:
    return geGetObjectExtents(static_cast<const OdGeCircArc3d&>(curve), extents, bAppend);
  case OdGe::kEllipArc3d:
    return geGetObjectExtents(static_cast<const OdGeEllipArc3d&>(curve), extents, bAppend);
  case OdGe::kNurbCurve3d:
    return store(controlPolygonBox<OdGeNurbCurve3d, OdGeExtents3d>(static_cast<const OdGeNurbCurve3d&>(curve)),
                 extents, bAppend);
  default:
    return false;
  }
}

bool geGetObjectExtents(const OdGeSphere& sphere, OdGeExtents3d& extents, bool bAppend)
{
  // getGeomExtents overwrites what it is given, so it must not get the caller's extents directly,
  // or bAppend would lose their old content.
  OdGeExtents3d box;
  sphere.getGeomExtents(box);
  return store(box, extents, bAppend);
}
