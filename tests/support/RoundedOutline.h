// A regular polygon with every corner rounded, as a closed lightweight
// polyline's vertices: the outline of the bodies whose fillet chains the
// solid tests and benchmarks walk.
#pragma once
#include <cmath>
#include <vector>

#include "db/entities/Db3dSolid.h"
#include "db/entities/DbRegion.h"
#include "db/entities/DbRevolveOptions.h"
#include "support/DbCurveBuilders.h"
#include "support/GeConstants.h"

namespace DbTest
{
// The polygon of the given corners about (x, 0), radius 100, each corner
// rounded by a quarter of the side: an arc and a line per corner, the arcs
// tangent to the lines. The lines are half a side, 100 sin(pi / corners),
// long.
inline std::vector<LwVertex> roundedOutline(int corners, double x)
{
  const double step = kTwoPi / corners, radius = 100.0;
  const double bulge = std::tan(step / 4);
  const auto corner = [&](int k) { return OdGePoint3d(x + radius * std::cos(k * step), radius * std::sin(k * step), 0); };
  std::vector<LwVertex> outline;
  for (int i = 0; i < corners; ++i)
  {
    // The arc about corner i runs from a quarter side before it to a quarter
    // side after it, turning by the polygon's outer angle.
    const OdGePoint3d c = corner(i), prev = corner(i - 1), next = corner(i + 1);
    const OdGePoint3d a = c + (prev - c) / 4, b = c + (next - c) / 4;
    outline.push_back({a.x, a.y, bulge});
    outline.push_back({b.x, b.y, 0});
  }
  return outline;
}

// The rounded outline about (300, 0) as a region turned fully about the Y
// axis: a face of four edges (two circles, the seam twice) per piece of the
// outline, 4 edges per corner, the seams in the plane z = 0.
inline OdDb3dSolidPtr turnedRoundedOutline(int corners)
{
  OdRxObjectPtrArray curves, regions;
  curves.append(OdRxObjectPtr(lightweight(roundedOutline(corners, 300), true)));
  const OdDb3dSolidPtr pSolid = OdDb3dSolid::createObject();
  OdDbRevolveOptions options;
  if (OdDbRegion::createFromCurves(curves, regions) == eOk && regions.length() == 1)
    pSolid->createRevolvedSolid(OdDbRegion::cast(regions[0]).get(), OdGePoint3d::kOrigin, OdGeVector3d::kYAxis,
                                kTwoPi, 0.0, options);
  return pSolid;
}
} // namespace DbTest
