// A polyline through points in space, kept as a record of its points.
#pragma once
#include "SdkExport.h"
#include "ge/Ge.h"
#include "ge/GeArrays.h"
#include "ge/GePolylineBase.h"

class SDK_EXPORT OdGePolyline3d : public OdGePolylineBase<OdGePolyline3d, OdGePoint3d, OdGePoint3dArray, OdGe::kPolyline3d>
{
public:
  using OdGePolylineBase::OdGePolylineBase;
};
