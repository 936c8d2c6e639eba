// A polyline through points in space, kept as a record of its points.
#pragma once
#include "ge/GeArrays.h"
#include "ge/GePolylinePrivate.h"

class OdGePolyline3d : public OdGePolylineBase<OdGePolyline3d, OdGePoint3d, OdGePoint3dArray, OdGe::kPolyline3d>
{
public:
  using OdGePolylineBase::OdGePolylineBase;
};
