// A polyline through points in the plane, kept as a record of its points.
#pragma once
#include "SdkExport.h"
#include "ge/Ge.h"
#include "ge/GeArrays.h"
#include "ge/GePolylineBase.h"

class SDK_EXPORT OdGePolyline2d : public OdGePolylineBase<OdGePolyline2d, OdGePoint2d, OdGePoint2dArray, OdGe::kPolyline2d>
{
public:
  using OdGePolylineBase::OdGePolylineBase;
};
