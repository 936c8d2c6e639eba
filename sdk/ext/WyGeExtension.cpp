/*
 * Builds circles, arcs, lines and rays from points, refusing input too degenerate to define them.
 * Each setter tests its input or builds into a local before it writes the target, and its failures
 * leave through failed(), which sets the status. The 2D radius arcs are made by arcAbout from a
 * centre and two end points, and SetArcByRadius picks among them by their middle points.
 */
#include "ext/WyGeExtension.h"

#include <algorithm>
#include <cmath>

#include "ext/GeExtArc.h"
#include "ext/GeExtPrivate.h"
#include "ge/GeArcSweep.h"
#include "ge/GeCircArc2d.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeLine3d.h"
#include "ge/GeRay3d.h"

namespace
{
// A template because some setters report through an int and others through OdGe::ErrorCondition;
// the constant false lets a caller fail in one return.
template <class Status>
bool failed(Status& status)
{
  status = static_cast<Status>(OdGe::kDegenerateGeometry);
  return false;
}

// Negating makes the angle grow along a clockwise arc: (0, -1) about the origin gives -pi/2, or
// pi/2 clockwise.
double angleAbout(const OdGePoint2d& center, const OdGePoint2d& p, bool clockWise)
{
  const double a = std::atan2(p.y - center.y, p.x - center.x);
  return clockWise ? -a : a;
}

// The arc about the centre from start to end in the sense; a clockwise 2D
// arc measures its angles clockwise.
OdGeCircArc2d arcAbout(const OdGePoint2d& center, double radius, const OdGePoint2d& start, const OdGePoint2d& end,
                       bool clockWise)
{
  const double startAng = angleAbout(center, start, clockWise);
  return OdGeCircArc2d(center, radius, startAng,
                       OdGeArcSweep::endAfterStart(startAng, angleAbout(center, end, clockWise)),
                       OdGeVector2d::kXAxis, clockWise);
}

double midSweep(const OdGeCircArc2d& arc) { return (arc.startAng() + arc.endAng()) * 0.5; }
} // namespace

bool CWyGeExtension::SetCircleBy3Points(OdGeCircArc2d& circle, const OdGePoint2d& p1, const OdGePoint2d& p2,
                                        const OdGePoint2d& p3, int& status, const OdGeTol& tol) const
{
  // A local arc, so that circle keeps its old value when the points fail.
  OdGeCircArc2d through;
  if (!geCreateGeObject(p1, p2, p3, tol, through, true))
    return failed(status);
  circle.set(through.center(), through.radius(), 0.0, OdGeExt::kTwoPi, through.refVec(), false);
  return true;
}

bool CWyGeExtension::SetArcBy3Points(OdGeCircArc3d& arc, const OdGePoint3d& p1, const OdGePoint3d& p2,
                                     const OdGePoint3d& p3, int& status, const OdGeTol& tol) const
{
  return geCreateGeObject(p1, p2, p3, tol, arc) || failed(status);
}

bool CWyGeExtension::SetArcByRadius(OdGeCircArc2d& arc, const OdGePoint2d& start, const OdGePoint2d& end,
                                    int& status, const OdGePoint2d* pHint, double radius,
                                    const OdGeTol& tol) const
{
  const OdGeVector2d chord = end - start;
  const double half = chord.length() * 0.5;
  // Written as negated comparisons so that NaN in the points or the radius fails too.
  if (!(half * 2.0 > tol.equalPoint()) || !(radius >= half - tol.equalPoint()))
    return failed(status);
  const OdGePoint2d midpoint = start + chord * 0.5;
  const OdGeVector2d left = OdGeVector2d(-chord.y, chord.x) / (2.0 * half);
  // For start (0, 0), end (6, 0) and radius 5, half is 3 and h is 4, so the left centre is (3, 4).
  // The clamp to zero covers a radius accepted slightly below half, where the root would be NaN.
  const double h = std::sqrt(std::max(0.0, radius * radius - half * half));
  // The shorter counter-clockwise arc has its centre left of the chord.
  arc = arcAbout(midpoint + left * h, radius, start, end, false);
  if (!pHint)
    return true;
  double nearest = arc.evalPoint(midSweep(arc)).distanceTo(*pHint);
  for (const OdGePoint2d& center : {midpoint + left * h, midpoint - left * h})
    for (bool clockWise : {false, true})
    {
      const OdGeCircArc2d candidate = arcAbout(center, radius, start, end, clockWise);
      const double distance = candidate.evalPoint(midSweep(candidate)).distanceTo(*pHint);
      // Strictly nearer, so a tie keeps the earlier arc, at first the default one. With the
      // example above and hint (3, 9), the clockwise arc about (3, 4) wins, its middle lying on
      // the hint.
      if (distance < nearest)
      {
        nearest = distance;
        arc = candidate;
      }
    }
  return true;
}

bool CWyGeExtension::SetLineBy2Points(OdGeLine3d& line, const OdGePoint3d& p1, const OdGePoint3d& p2,
                                      OdGe::ErrorCondition& status, const OdGeTol& tol) const
{
  if (p1.isEqualTo(p2, tol))
    return failed(status);
  line.set(p1, p2);
  return true;
}

bool CWyGeExtension::SetRayBy2Points(OdGeRay3d& ray, const OdGePoint3d& p1, const OdGePoint3d& p2,
                                     OdGe::ErrorCondition& status, const OdGeTol& tol) const
{
  if (p1.isEqualTo(p2, tol))
    return failed(status);
  ray.set(p1, p2);
  return true;
}

CWyGeExtension* GetWyGeExtension()
{
  static CWyGeExtension extension;
  return &extension;
}
