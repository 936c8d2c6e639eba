// The SDK edition's geometry extension object: arcs, circles, lines and rays
// set from points. Each operation answers true and leaves the status
// as it was on success; on failure it answers false, writes
// kDegenerateGeometry (13) to the status and leaves the target untouched.
#pragma once
#include "SdkExport.h"
#include "ge/Ge.h"
#include "ge/GePoint2d.h"
#include "ge/GePoint3d.h"
#include "ge/GeTol.h"

class OdGeCircArc2d;
class OdGeCircArc3d;
class OdGeLine3d;
class OdGeRay3d;

class SDK_EXPORT CWyGeExtension
{
public:
  // The full counter-clockwise circle through three points, starting at p1;
  // fails for points that coincide or lie on one line within tol.equalPoint().
  bool SetCircleBy3Points(OdGeCircArc2d& circle, const OdGePoint2d& p1, const OdGePoint2d& p2,
                          const OdGePoint2d& p3, int& status, const OdGeTol& tol = OdGeContext::gTol) const;
  // The arc from p1 through p2 to p3; the same failures.
  bool SetArcBy3Points(OdGeCircArc3d& arc, const OdGePoint3d& p1, const OdGePoint3d& p2, const OdGePoint3d& p3,
                       int& status, const OdGeTol& tol = OdGeContext::gTol) const;
  // An arc of that radius from start to end: without a hint the shorter
  // counter-clockwise one, with a hint the one of the four (either centre,
  // either sense) whose middle point lies nearest the hint. A radius short
  // of half the chord by no more than tol.equalPoint() gives a half circle;
  // start and end within tol.equalPoint() or a shorter radius fail.
  bool SetArcByRadius(OdGeCircArc2d& arc, const OdGePoint2d& start, const OdGePoint2d& end, int& status,
                      const OdGePoint2d* pHint, double radius, const OdGeTol& tol = OdGeContext::gTol) const;
  // The line, or the ray from p1, through two points farther apart than
  // tol.equalPoint().
  bool SetLineBy2Points(OdGeLine3d& line, const OdGePoint3d& p1, const OdGePoint3d& p2,
                        OdGe::ErrorCondition& status, const OdGeTol& tol = OdGeContext::gTol) const;
  bool SetRayBy2Points(OdGeRay3d& ray, const OdGePoint3d& p1, const OdGePoint3d& p2, OdGe::ErrorCondition& status,
                       const OdGeTol& tol = OdGeContext::gTol) const;
};

// The process's one extension object; never null in the SDK.
SDK_EXPORT CWyGeExtension* GetWyGeExtension();
