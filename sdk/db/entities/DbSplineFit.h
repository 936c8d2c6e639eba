// The cubic B-spline through fit points that splines given only by their
// fit points stand for, as ezdxf builds it (fit_points_to_cad_cv): chord-
// length parameters over [0, 1], natural knots with the end derivatives as
// constraints, each derivative the given tangent (or the five-point
// estimate) scaled to the total chord length.
#pragma once
#include <vector>

#include "SdkExport.h"
#include "ge/GePoint3d.h"
#include "ge/GeVector3d.h"

namespace OdDbSplineFit
{
struct Frame
{
  std::vector<OdGePoint3d> controlPoints;
  std::vector<double> knots;
};

// Two or more points; zero tangents are estimated. False when the points
// give no curve (all coincident, or a singular system).
SDK_EXPORT bool interpolate(const std::vector<OdGePoint3d>& fitPoints, const OdGeVector3d& startTangent,
                 const OdGeVector3d& endTangent, Frame& frame);
} // namespace OdDbSplineFit
