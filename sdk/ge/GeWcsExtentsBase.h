// World extents of the SDK edition in the plane and in space, written once
// over the extents class and its point: the layout and behaviour of the
// extents under their own name. Internal to the geometry library.
#pragma once
#include "SdkExport.h"

template <class Extents, class Point>
class SDK_EXPORT OdGeWcsExtentsBase : public Extents
{
public:
  OdGeWcsExtentsBase() = default;
  OdGeWcsExtentsBase(const Point& minPoint, const Point& maxPoint) : Extents(minPoint, maxPoint) {}
  OdGeWcsExtentsBase(const Extents& extents) : Extents(extents) {}
};
