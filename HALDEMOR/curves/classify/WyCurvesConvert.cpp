/*
 * Turns database curves into geometry-library curves and carries arcs between circular and
 * elliptical, flat and spatial forms. A curve of unknown class is matched against a table of class
 * descriptors, and the matching row allocates the geometry object and fills it through the typed
 * overload for that pair. Most arc conversions are handed on to the geometry extension, while
 * lines, rays, splines, flattened ellipses and the ellipse-to-circle case are built here. Nothing
 * is kept between calls.
 */
#include "curves/classify/WyCurvesConvert.h"

#include <cmath>

#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbRay.h"
#include "db/entities/DbSpline.h"
#include "db/entities/DbXline.h"
#include "ext/GeExtArc.h"
#include "ge/GeCircArc2d.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeEllipArc2d.h"
#include "ge/GeEllipArc3d.h"
#include "ge/GeLine3d.h"
#include "ge/GeKnotVector.h"
#include "ge/GeLineSeg3d.h"
#include "ge/GeNurbCurve3d.h"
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
  return (plane.pointOnPlane() + vector).convert2d(plane).asVector();
}

// The casts are unchecked, so a table row must pair Db with its own descriptor and Ge with a type
// that has an overload for it.
template <class Db, class Ge>
OdSharedPtr<OdGeCurve3d> converted(const OdDbCurve* pCurve)
{
  // Owned from the start, so a failed conversion frees the new object on return.
  OdSharedPtr<OdGeCurve3d> pResult(new Ge);
  if (!ConvertToGeObject(static_cast<const Db*>(pCurve), static_cast<Ge&>(*pResult)))
    return OdSharedPtr<OdGeCurve3d>();
  return pResult;
}

struct Conversion
{
  // Kept as a function and called at lookup, so building the table needs no descriptor to exist
  // yet.
  OdRxClass* (*desc)();
  OdSharedPtr<OdGeCurve3d> (*convert)(const OdDbCurve*);
};

// In the order of the kind-of tests: the first class the curve is of wins.
const Conversion kConversions[] = {
  {&OdDbLine::desc, &converted<OdDbLine, OdGeLineSeg3d>},
  {&OdDbXline::desc, &converted<OdDbXline, OdGeLine3d>},
  {&OdDbRay::desc, &converted<OdDbRay, OdGeRay3d>},
  {&OdDbArc::desc, &converted<OdDbArc, OdGeCircArc3d>},
  {&OdDbCircle::desc, &converted<OdDbCircle, OdGeCircArc3d>},
  {&OdDbEllipse::desc, &converted<OdDbEllipse, OdGeEllipArc3d>},
  {&OdDbSpline::desc, &converted<OdDbSpline, OdGeNurbCurve3d>},
};

// Through the circular arc of the database curve.
template <class Db>
bool asEllipse(const Db* pCurve, OdGeEllipArc3d& ellipse)
{
  OdGeCircArc3d arc;
  // The ellipse is not touched when the first step fails.
  return ConvertToGeObject(pCurve, arc) && geConvertToGeObject(arc, ellipse);
}

bool radiiDiffer(double majorRadius, double minorRadius, const OdGeTol& tol)
{
  // With a tolerance of 0.001, radii 5 and 5.0005 count as equal, 5 and 5.002 do not.
  return std::fabs(majorRadius - minorRadius) > tol.equalVector();
}
} // namespace

// Like the other typed overloads for lines and splines, this needs a non-null pointer; only the
// OdDbCurve overload tests for null.
bool ConvertToGeObject(const OdDbLine* pLine, OdGeLineSeg3d& line)
{
  line.set(pLine->startPoint(), pLine->endPoint());
  return true;
}

bool ConvertToGeObject(const OdDbXline* pXline, OdGeLine3d& line)
{
  // The second argument is a direction here, not a second point as for the segment.
  line.set(pXline->basePoint(), pXline->unitDir());
  return true;
}

bool ConvertToGeObject(const OdDbRay* pRay, OdGeRay3d& ray)
{
  ray.set(pRay->basePoint(), pRay->unitDir());
  return true;
}

bool ConvertToGeObject(const OdDbArc* pArc, OdGeCircArc3d& arc)
{
  return geConvertToGeObject(pArc, arc, true);
}

bool ConvertToGeObject(const OdDbArc* pArc, OdGeEllipArc3d& ellipse)
{
  return asEllipse(pArc, ellipse);
}

bool ConvertToGeObject(const OdDbCircle* pCircle, OdGeCircArc3d& arc)
{
  return geConvertToGeObject(pCircle, arc);
}

bool ConvertToGeObject(const OdDbCircle* pCircle, OdGeEllipArc3d& ellipse)
{
  return asEllipse(pCircle, ellipse);
}

bool ConvertToGeObject(const OdDbSpline* pSpline, OdGeNurbCurve3d& nurbs)
{
  int degree = 0;
  bool rational = false, closed = false, periodic = false;
  OdGePoint3dArray controlPoints;
  OdGeDoubleArray knots, weights;
  double controlPointTol = 0.0, knotTol = 0.0;
  pSpline->getNurbsData(degree, rational, closed, periodic, controlPoints, knots, weights, controlPointTol,
                        knotTol);
  // The knot tolerance travels inside the knot vector. Of the flags only periodic is passed on.
  nurbs.set(degree, OdGeKnotVector(knots, knotTol), controlPoints, weights, periodic);
  return true;
}

OdSharedPtr<OdGeCurve3d> ConvertToGeObject(const OdDbCurve* pCurve)
{
  if (!pCurve)
    return OdSharedPtr<OdGeCurve3d>();
  for (const Conversion& conversion : kConversions)
    if (pCurve->isKindOf(conversion.desc()))
      return conversion.convert(pCurve);
  // Null input, an unlisted class such as a polyline and a failed conversion all give the same
  // empty pointer.
  return OdSharedPtr<OdGeCurve3d>();
}

bool ConvertToGeObject(const OdGeCircArc3d& arc, const OdGePlane* pPlane, OdGeCircArc2d& target, bool onPlane)
{
  return geConvertToGeObject(arc, pPlane, target, onPlane);
}

bool ConvertToGeObject(const OdGeCircArc2d& arc, const OdGeVector3d& normal, OdGeCircArc3d& target,
                       double elevation)
{
  return geConvertToGeObject(arc, normal, target, elevation);
}

bool ConvertToGeObject(const OdGeCircArc2d& arc, OdGeEllipArc2d& target)
{
  return geConvertToGeObject(arc, target);
}

bool ConvertToGeObject(const OdGeCircArc3d& arc, OdGeEllipArc3d& target)
{
  return geConvertToGeObject(arc, target);
}

bool ConvertToGeObject(const OdGeEllipArc2d& arc, const OdGeVector3d& normal, OdGeEllipArc3d& target,
                       double elevation)
{
  return geConvertToGeObject(arc, normal, target, elevation);
}

bool ConvertToGeObject(const OdGeEllipArc3d& arc, const OdGePlane* pPlane, OdGeEllipArc2d& target)
{
  OdGePoint2d centre;
  OdGeVector2d majorAxis, minorAxis;
  if (pPlane)
  {
    centre = arc.center().convert2d(*pPlane);
    // The axes are directions, so the plane's position must not shift them as it does the centre.
    majorAxis = vectorInPlane(arc.majorAxis(), *pPlane);
    minorAxis = vectorInPlane(arc.minorAxis(), *pPlane);
  }
  else
  {
    // Without a plane z is dropped: a centre at (3, 4, 7) becomes (3, 4).
    centre.set(arc.center().x, arc.center().y);
    majorAxis.set(arc.majorAxis().x, arc.majorAxis().y);
    minorAxis.set(arc.minorAxis().x, arc.minorAxis().y);
  }
  // Radii and angles are copied, not projected, so the arc should lie parallel to the plane.
  // Passing both axes keeps the sense: seen against its normal, axes (1, 0) and (0, -1) give a
  // clockwise arc.
  target.set(centre, majorAxis, minorAxis, arc.majorRadius(), arc.minorRadius(), arc.startAng(), arc.endAng());
  return true;
}

// Answers 1 when converted, 0 when the radii differ and -1 when they agree but are too small;
// target is written only for 1. Radii 5 and 3 give 0, two zero radii give -1. Since -1 also counts
// as true, compare the answer with 1.
int ConvertToGeObject(const OdGeEllipArc2d& arc, OdGeCircArc2d& target, const OdGeTol& tol)
{
  if (radiiDiffer(arc.majorRadius(), arc.minorRadius(), tol))
    return 0;
  // Built from the arc's own frame, as in 3D: an arc through the two ends
  // with that radius would be the shorter one, not an arc of more than half a
  // turn or a clockwise one, and a closed arc has no chord at all.
  if (!(arc.majorRadius() > tol.equalVector()))
    return -1;
  // The angles count from the major axis, so it goes along as the reference direction: with axis
  // (0, 1), angle 0 is the top of the circle.
  target.set(arc.center(), arc.majorRadius(), arc.startAng(), arc.endAng(), arc.majorAxis(), arc.isClockWise());
  return 1;
}
} // namespace WyCurvesHelper
