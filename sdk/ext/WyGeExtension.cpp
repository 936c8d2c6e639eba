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
template <class Status>
bool failed(Status& status)
{
  status = static_cast<Status>(OdGe::kDegenerateGeometry);
  return false;
}

double angleAbout(const OdGePoint2d& center, const OdGePoint2d& p) { return std::atan2(p.y - center.y, p.x - center.x); }
} // namespace

bool CWyGeExtension::SetCircleBy3Points(OdGeCircArc2d& circle, const OdGePoint2d& p1, const OdGePoint2d& p2,
                                        const OdGePoint2d& p3, int& status, const OdGeTol& tol) const
{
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
  if (!(half * 2.0 > tol.equalPoint()) || !(radius >= half - tol.equalPoint()))
    return failed(status);
  const OdGePoint2d midpoint = start + chord * 0.5;
  const OdGeVector2d left = OdGeVector2d(-chord.y, chord.x) / (2.0 * half);
  // The shorter counter-clockwise arc bulges to the right of the chord, so
  // its centre lies to the left; a hint on the left asks for the longer one.
  const bool longer = pHint && chord.crossProduct(*pHint - midpoint) > 0.0;
  const double h = std::sqrt(std::max(0.0, radius * radius - half * half));
  const OdGePoint2d center = midpoint + left * (longer ? -h : h);
  const double startAng = angleAbout(center, start);
  arc.set(center, radius, startAng, OdGeArcSweep::endAfterStart(startAng, angleAbout(center, end)),
          OdGeVector2d::kXAxis, false);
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
