// What the boxes of geometric curves share with those of the SDK edition's
// entity boxes (ext/GeExtExtents.cpp). Internal to the SDK.
#pragma once
#include "ge/GeExtents3d.h"

class OdGeCircArc3d;
class OdGeEllipArc3d;

namespace OdGeCurveExtents
{
// Puts the box of the points into the extents, or adds it.
template <class Extents>
bool store(const Extents& box, Extents& extents, bool bAppend)
{
  if (!box.isValidExtents())
    return false;
  if (bAppend)
    extents.addExt(box);
  else
    extents = box;
  return true;
}

// The exact boxes of a circular and an elliptical arc.
OdGeExtents3d conicBox(const OdGeCircArc3d& arc);
OdGeExtents3d conicBox(const OdGeEllipArc3d& arc);
} // namespace OdGeCurveExtents
