// Small numbers that the offset, the constructions and the solid builders
// share: the sign of offset distances, the configured gap type, distance
// ratios, unit tangents, the sagitta vector of a bulge and the centre and
// middle points of arcs.
#pragma once
#include "ge/GePoint2d.h"

class OdDbObject;

namespace WyCurvesHelper
{
// How the offset closes the gaps between its segments; it treats other
// values like extending.
enum GapType : int
{
  kGapTypeExtend = 0,
  kGapTypeFillet = 1,
  kGapTypeChamfer = 2
};

// Lines, xlines and rays keep the distance; every other object offsets the
// other way.
double GetOffsetDistanceByObjectType(const OdDbObject* pObject, double distance);
// The host application's offset gap type; extending without services.
GapType OffsetGapType();
// |AC| / |AB|, unsigned; 0 when A and B are within the global point
// tolerance.
double GetRatio(const OdGePoint2d& a, const OdGePoint2d& b, const OdGePoint2d& c);
} // namespace WyCurvesHelper
