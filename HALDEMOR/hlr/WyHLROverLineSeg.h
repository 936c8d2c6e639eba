// The query shape of one segment in view space: the spatial index asks it
// which boxes may hold geometry that hides the segment. It is conservative:
// it may report a box that cannot hide the segment, and rejects a box only
// when the box lies wholly in front of the segment or away from it in plan
// (the corner test rounds to single precision).
#pragma once
#include "HaldemorExport.h"
#include "ge/GePoint3d.h"
#include "si/SiSpatialIndex.h"

namespace WyHLR
{
class HALDEMOR_EXPORT OverLineSeg : public OdSiShape
{
public:
  bool contains(const OdGeExtents3d& extents, bool planar, const OdGeTol& tol) const override;
  bool intersects(const OdGeExtents3d& extents, bool planar, const OdGeTol& tol) const override;
  // With the depth inverted a smaller z is nearer to the viewer.
  bool intersectsInternal(const OdGeExtents3d& box, bool planar, const OdGeTol& tol, bool inverted) const;

  OdGePoint3d m_start;
  OdGePoint3d m_end;
};

class HALDEMOR_EXPORT OverLineSegZInv : public OverLineSeg
{
public:
  bool intersects(const OdGeExtents3d& extents, bool planar, const OdGeTol& tol) const override;
};
} // namespace WyHLR
