// The quick decision of the arc aperture test: the image of an arc on the
// view plane against the edges of the aperture square, in plane
// coordinates and closed form. It answers only where no tolerance of the
// toolkit's intersections could answer otherwise, and leaves the close
// calls (an arc that grazes an edge, crosses near a corner or ends near an
// edge, or an image too thin to measure) to the toolkit.
#pragma once
#include "HaldemorExport.h"
#include "ge/GePoint2d.h"
#include "ge/GeVector2d.h"

// centre + p cos t + q sin t, for t from start over sweep (above 0; a whole
// turn or more is the closed curve); the ends are given as the directions
// (cos t, sin t).
struct CWyPlaneArc
{
  OdGePoint2d m_center;
  OdGeVector2d m_p;
  OdGeVector2d m_q;
  OdGeVector2d m_startDir;
  OdGeVector2d m_endDir;
  double m_sweep = 0.0;
};

namespace WyApertureArc
{
enum class Verdict
{
  kMeets,
  kMisses,
  kUndecided
};

// Whether the arc meets one of the edges corner 0 to 1, 1 to 2, 2 to 3 and
// 3 to 0, decided only when moving the arc or the corners by up to margin
// could not change the answer.
HALDEMOR_EXPORT Verdict MeetsEdges(const CWyPlaneArc& arc, const OdGePoint2d (&corners)[4], double margin);
} // namespace WyApertureArc
