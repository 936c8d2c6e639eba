/*
 * Copies the defining points, directions, radii and angles of one curve into another kind of
 * curve. For a database curve known only by its base class, a table pairs class descriptors with
 * converters; the matching converter allocates the geometry curve and has the typed overload fill
 * it. The elliptical arc conversion stands apart and flattens a 3D arc to 2D.
 */
#include "curves/WyCurvesConvert.h"

#include "db/DbLine.h"
#include "db/DbRay.h"
#include "db/DbXline.h"
#include "ge/GeEllipArc2d.h"
#include "ge/GeEllipArc3d.h"
#include "ge/GeLine3d.h"
#include "ge/GeLineSeg3d.h"
#include "ge/GePlane.h"
#include "ge/GeRay3d.h"

namespace WyCurvesHelper
{
namespace
{
// A vector in the plane's coordinates: the point it reaches from the
// plane's origin, seen in the plane.
OdGeVector2d vectorInPlane(const OdGeVector3d& vector, const OdGePlane& plane)
{
  // Adding the origin first cancels the offset that the point conversion takes off: from origin
  // (10,0,0), the vector (1,0,0) along the plane's first axis becomes (1,0), not (-9,0).
  return (plane.pointOnPlane() + vector).convert2d(plane).asVector();
}

template <class Db, class Ge>
OdSharedPtr<OdGeCurve3d> converted(const OdDbCurve* pCurve)
{
  OdSharedPtr<OdGeCurve3d> pResult(new Ge);
  // The downcast is unchecked, so the caller must have tested the class against the descriptor
  // paired with this converter.
  if (!ConvertToGeObject(static_cast<const Db*>(pCurve), static_cast<Ge&>(*pResult)))
    return OdSharedPtr<OdGeCurve3d>();
  return pResult;
}

struct Conversion
{
  OdRxClass* (*desc)();
  OdSharedPtr<OdGeCurve3d> (*convert)(const OdDbCurve*);
};

// In the order of the kind-of tests: the first class the curve is of wins.
const Conversion kConversions[] = {
  {&OdDbLine::desc, &converted<OdDbLine, OdGeLineSeg3d>},
  {&OdDbXline::desc, &converted<OdDbXline, OdGeLine3d>},
  {&OdDbRay::desc, &converted<OdDbRay, OdGeRay3d>},
};
} // namespace

bool ConvertToGeObject(const OdDbLine* pLine, OdGeLineSeg3d& line)
{
  line.set(pLine->startPoint(), pLine->endPoint());
  return true;
}

bool ConvertToGeObject(const OdDbXline* pXline, OdGeLine3d& line)
{
  line.set(pXline->basePoint(), pXline->unitDir());
  return true;
}

bool ConvertToGeObject(const OdDbRay* pRay, OdGeRay3d& ray)
{
  ray.set(pRay->basePoint(), pRay->unitDir());
  return true;
}

OdSharedPtr<OdGeCurve3d> ConvertToGeObject(const OdDbCurve* pCurve)
{
  if (!pCurve)
    return OdSharedPtr<OdGeCurve3d>();
  for (const Conversion& conversion : kConversions)
    if (pCurve->isKindOf(conversion.desc()))
      return conversion.convert(pCurve);
  return OdSharedPtr<OdGeCurve3d>();
}

bool ConvertToGeObject(const OdGeEllipArc3d& arc, const OdGePlane* pPlane, OdGeEllipArc2d& target)
{
  OdGePoint2d centre;
  OdGeVector2d majorAxis, minorAxis;
  if (pPlane)
  {
    centre = arc.center().convert2d(*pPlane);
    majorAxis = vectorInPlane(arc.majorAxis(), *pPlane);
    minorAxis = vectorInPlane(arc.minorAxis(), *pPlane);
  }
  else
  {
    centre.set(arc.center().x, arc.center().y);
    majorAxis.set(arc.majorAxis().x, arc.majorAxis().y);
    minorAxis.set(arc.minorAxis().x, arc.minorAxis().y);
  }
  // Radii and angles pass unchanged, so the result matches the arc only when its plane is parallel
  // to the target plane.
  target.set(centre, majorAxis, minorAxis, arc.majorRadius(), arc.minorRadius(), arc.startAng(), arc.endAng());
  return true;
}
} // namespace WyCurvesHelper
