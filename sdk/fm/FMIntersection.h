// Where two pieces of FacetModeler geometry meet: a point, or the ends of a
// stretch they share.
#pragma once
#include "SdkExport.h"
#include "ge/GePoint2d.h"

namespace FacetModeler
{
enum IntersectionType
{
  eiNone = 0,
  // The pieces cross or touch at pt.
  eiIntersect = 1,
  // The pieces run together from pt to ptOverlapEnd.
  eiOverlap = 2
};

struct SDK_EXPORT Intersection
{
  IntersectionType type = eiNone;
  OdGePoint2d pt;
  OdGePoint2d ptOverlapEnd;
};
} // namespace FacetModeler
