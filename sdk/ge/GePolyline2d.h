// A polyline through points in the plane, kept as a record of its points.
#pragma once
#include "ge/GeArrays.h"
#include "ge/GePolylinePrivate.h"

class OdGePolyline2d : public OdGePolylineBase<OdGePolyline2d, OdGePoint2d, OdGePoint2dArray, OdGe::kPolyline2d>
{
public:
  using OdGePolylineBase::OdGePolylineBase;
};
