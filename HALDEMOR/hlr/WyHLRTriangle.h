// One triangle of a hidden-line shell: three corners pointing into the
// shell's vertex copy and its box, an entry of the spatial index (which keeps
// its address: a shell's vectors must not change once processing started).
#pragma once
#include "HaldemorExport.h"
#include "ge/GeExtents3d.h"
#include "ge/GePoint3d.h"
#include "si/SiSpatialIndex.h"

namespace WyHLR
{
class HALDEMOR_EXPORT Triangle : public OdSiEntity
{
public:
  Triangle() = default;

  // The box becomes the three points' box.
  void set(const OdGePoint3d* pA, const OdGePoint3d* pB, const OdGePoint3d* pC);
  bool extents(OdGeExtents3d& extents) const override;
  const OdGeExtents3d& extents() const { return m_extents; }

  const OdGePoint3d* a() const { return m_pA; }
  const OdGePoint3d* b() const { return m_pB; }
  const OdGePoint3d* c() const { return m_pC; }
  // Side k (from corner k to the next) marked as running inside its face, a
  // diagonal of the face's triangulation rather than one of its edges; none
  // is marked at first.
  void markInnerSide(int side) { m_innerSides = OdUInt8(m_innerSides | (1 << side)); }
  bool isInnerSide(int side) const { return (m_innerSides >> side) & 1; }

private:
  const OdGePoint3d* m_pA = nullptr;
  const OdGePoint3d* m_pB = nullptr;
  const OdGePoint3d* m_pC = nullptr;
  OdGeExtents3d m_extents;
  OdUInt8 m_innerSides = 0;
};
} // namespace WyHLR
