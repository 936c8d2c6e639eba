// The status that the line and circle constructions of WyCurvesHelper write
// through their optional int pointer. Every construction returns true when
// it delivered a result; its result is written only then.
#pragma once
#include "curves/closest/WyCurvesExtendMask.h"
#include "curves/geometry/WyCurvesSegments.h"

namespace WyCurvesHelper
{
enum ConstructionStatus : int
{
  // No result; also the preset that every path without a result leaves.
  kConstructionFailed = -1,
  // A line whose two ends are distinct within the tolerance.
  kConstructionDone = 0,
  // A line whose ends coincide (the given point already lies where the line
  // would end, or the given vector is shorter than the point tolerance); a
  // circle whose diameter is within the vector tolerance.
  kConstructionZeroLength = 1,
  // A perpendicular from an arc's centre: every radius is one.
  kConstructionAtCentre = 2
};
} // namespace WyCurvesHelper
