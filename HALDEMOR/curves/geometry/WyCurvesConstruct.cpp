/*
 * Builds arcs from a bulge or from three points, and database curves from polyline segments. Calls
 * that already have plain 2D or 3D points go straight to the SDK edition. The local-point builders
 * work in the plane of a normal at a given elevation and turn the result to world coordinates at
 * the end. The bulge builder is a front for the three-point one: it finds the arc's middle point
 * and passes start, middle and end on, so both share one set of failure and degeneracy rules.
 */
#include "curves/geometry/WyCurvesConstruct.h"

#include "core/WyCurvesCore.h"
#include "curves/geometry/WyCurvesSegments.h"
#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbLine.h"
#include "ext/GeExtArc.h"
#include "ext/GeExtExtents.h"
#include "ext/WyGeExtension.h"
#include "ge/GeCircArc2d.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeExtents3d.h"
#include "ge/GeLcsPoint3d.h"
#include "ge/GeMatrix3d.h"

namespace WyCurvesHelper
{
namespace
{
// Each pointer is tested on its own, so a caller may ask for one code without the other.
void report(int* pFirst, int first, int* pSecond, int second)
{
  if (pFirst)
    *pFirst = first;
  if (pSecond)
    *pSecond = second;
}

// The local z is not read; the elevation takes its place before the turn to world axes.
OdGePoint3d lifted(const OdGeMatrix3d& toWorld, const OdGePoint3d& local, double elevation)
{
  return toWorld * OdGePoint3d(local.x, local.y, elevation);
}

bool arcSegment(const OdGeCircArc3d& arc, OdSmartPtr<OdDbCurve>& pCurve)
{
  // The box starts inverted, minimum above maximum, so that appending the arc to it gives the
  // arc's own box.
  OdGeExtents3d extents(OdGePoint3d(1e20, 1e20, 1e20), OdGePoint3d(-1e20, -1e20, -1e20));
  if (!geGetObjectExtents(arc, extents, true))
    return false;
  // The arc's closedness is judged at its own size.
  const OdGeTol tol = geNormalizeGeometricTolerance(OdGeContext::gTol, extents);
  OdSmartPtr<OdDbArc> pArc;
  OdSmartPtr<OdDbCircle> pCircle;
  // Only the result 1 stands for an arc. Any other result leaves pCurve as it was, and a circle
  // made by the call is released with pCircle.
  if (ConvertToDbObject(arc, pArc, pCircle, tol) != 1)
    return false;
  pCurve = pArc;
  return true;
}
} // namespace

bool CreateDbObject(const GePolylineSegment3d& segment, OdSmartPtr<OdDbCurve>& pCurve)
{
  if (segment.m_kind == kSegmentLine)
  {
    OdSmartPtr<OdDbLine> pLine = OdDbLine::createObject();
    pLine->setStartPoint(segment.m_line.startPoint());
    pLine->setEndPoint(segment.m_line.endPoint());
    pLine->setNormal(OdGeVector3d::kZAxis);
    pCurve = pLine;
    return true;
  }
  // The kind is tested first, so m_arc is read only for an arc record.
  return segment.m_kind == kSegmentArc && arcSegment(segment.m_arc, pCurve);
}

bool CreateGeObject(const OdGePoint2d& start, const OdGePoint2d& end, double bulge, const OdGeTol& tol,
                    OdGeCircArc2d& arc, bool bulgeIsAngle, bool fullCircle, int* pResult, int* pStatus)
{
  return geCreateGeObject(start, end, bulge, tol, arc, bulgeIsAngle, fullCircle, pResult, pStatus);
}

bool CreateGeObject(const OdGePoint2d& p1, const OdGePoint2d& p2, const OdGePoint2d& p3, const OdGeTol& tol,
                    OdGeCircArc2d& arc, bool fullCircle, int* pResult, int* pStatus)
{
  return geCreateGeObject(p1, p2, p3, tol, arc, fullCircle, pResult, pStatus);
}

bool CreateGeObject(const OdGePoint3d& p1, const OdGePoint3d& p2, const OdGePoint3d& p3, const OdGeTol& tol,
                    OdGeCircArc3d& arc, bool fullCircle, int* pResult, int* pStatus)
{
  return geCreateGeObject(p1, p2, p3, tol, arc, fullCircle, pResult, pStatus);
}

bool CalculateArcMiddlePoint(const OdGeLcsPoint3d& start, const OdGeLcsPoint3d& end, double elevation,
                             double bulge, const OdGeTol& tol, OdGeLcsPoint3d& middle, bool bulgeIsAngle,
                             int* pStatus)
{
  // The SDK call writes to a local point, which keeps whatever it leaves there on failure away
  // from the caller's middle.
  OdGeLcsPoint3d found(0.0, 0.0, 0.0);
  const bool ok = geCalculateArcMiddlePoint(start, end, elevation, bulge, tol, found, bulgeIsAngle, pStatus);
  if (ok)
    middle = found;
  return ok;
}

bool CreateGeObject(const OdGeLcsPoint3d& p1, const OdGeLcsPoint3d& p2, const OdGeLcsPoint3d& p3, double elevation,
                    const OdGeVector3d& normal, const OdGeTol& tol, OdGeCircArc3d& arc, bool fullCircle,
                    int* pFirst, int* pSecond)
{
  const OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(normal);
  int status = 0;
  if (fullCircle)
  {
    // The whole circle is solved in plane coordinates and only its centre is lifted to world; the
    // radius is unchanged by that rotation. The arc branch lifts the three points first and solves
    // in 3D.
    OdGeCircArc2d circle;
    if (GetWyGeExtension()->SetCircleBy3Points(circle, OdGePoint2d(p1.x, p1.y), OdGePoint2d(p2.x, p2.y),
                                               OdGePoint2d(p3.x, p3.y), status, tol))
      arc.set(toWorld * OdGePoint3d(circle.center().x, circle.center().y, elevation), normal, circle.radius());
  }
  else
    GetWyGeExtension()->SetArcBy3Points(arc, lifted(toWorld, p1, elevation), lifted(toWorld, p2, elevation),
                                        lifted(toWorld, p3, elevation), status, tol);
  // Both branches report failure through status, which is why the arc branch can ignore its return
  // value.
  if (status != 0)
  {
    report(pFirst, 2, pSecond, -1);
    return false;
  }
  // A degenerate arc still counts as built. With a vector tolerance of 0.01, a radius of 0.004
  // gives 0.008 and reports 1, while a radius of 0.1 gives 0.2 and reports 0.
  const int degenerate = tol.equalVector() >= 2.0 * arc.radius() ? 1 : 0;
  report(pFirst, degenerate, pSecond, degenerate);
  return true;
}

bool CreateGeObject(const OdGePoint3d& start, const OdGePoint3d& end, double elevation, const OdGeVector3d& normal,
                    double bulge, const OdGeTol& tol, OdGeCircArc3d& arc, bool bulgeIsAngle, bool fullCircle,
                    int* pFirst, int* pStatus)
{
  // Set before any work, because the early return below leaves pStatus alone when no middle point
  // is found.
  if (pStatus)
    *pStatus = -1;
  const OdGeMatrix3d toPlane = OdGeMatrix3d::worldToPlane(normal);
  OdGeLcsPoint3d localStart(toPlane * start), localEnd(toPlane * end);
  // Overwriting z projects both points along the normal: with normal Z and elevation 3, ends at
  // heights 5 and 7 both land at 3.
  localStart.z = elevation;
  localEnd.z = elevation;
  OdGeLcsPoint3d middle(0.0, 0.0, 0.0);
  if (!geCalculateArcMiddlePoint(localStart, localEnd, elevation, bulge, tol, middle, bulgeIsAngle, pFirst))
    return false;
  // The middle goes second, as the arc runs from the first point through the second to the third.
  // This call also replaces what the middle-point step left in pFirst.
  return CreateGeObject(localStart, middle, localEnd, elevation, normal, tol, arc, fullCircle, pFirst, pStatus);
}
} // namespace WyCurvesHelper
