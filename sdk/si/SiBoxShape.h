// A box as the region of a query. Its tests compare exactly, boundaries
// included, on all three axes: the index answers it with these comparisons
// inline instead of calling the tests for every box it reaches.
#pragma once
#include "SdkExport.h"
#include "si/SiSpatialIndex.h"

class SDK_EXPORT OdSiBoxShape final : public OdSiShape
{
public:
  explicit OdSiBoxShape(const OdGeExtents3d& box) : m_box(box) {}
  ~OdSiBoxShape() override;

  const OdGeExtents3d& box() const { return m_box; }

  // Whether no axis has its minimum above its maximum. A box that is not
  // (or has a coordinate that is not a number) holds and meets nothing.
  bool isValid() const
  {
    const OdGePoint3d &lo = m_box.minPoint(), &hi = m_box.maxPoint();
    return lo.x <= hi.x && lo.y <= hi.y && lo.z <= hi.z;
  }
  // Every corner of extents within the box. Planar and tol are not used.
  bool contains(const OdGeExtents3d& extents, bool = false, const OdGeTol& = OdGeContext::gTol) const override
  {
    return isValid() && covers(m_box, extents);
  }
  // A point in common with extents, touching included.
  bool intersects(const OdGeExtents3d& extents, bool = false, const OdGeTol& = OdGeContext::gTol) const override
  {
    return isValid() && meet(m_box, extents);
  }
  // A copy the caller deletes.
  OdSiShape* clone() const override;

  // The comparisons of the tests, for a valid outer box a.
  static bool covers(const OdGeExtents3d& a, const OdGeExtents3d& b)
  {
    const OdGePoint3d &alo = a.minPoint(), &ahi = a.maxPoint(), &blo = b.minPoint(), &bhi = b.maxPoint();
    return alo.x <= blo.x && bhi.x <= ahi.x && alo.y <= blo.y && bhi.y <= ahi.y && alo.z <= blo.z && bhi.z <= ahi.z;
  }
  static bool meet(const OdGeExtents3d& a, const OdGeExtents3d& b)
  {
    const OdGePoint3d &alo = a.minPoint(), &ahi = a.maxPoint(), &blo = b.minPoint(), &bhi = b.maxPoint();
    return alo.x <= bhi.x && blo.x <= ahi.x && alo.y <= bhi.y && blo.y <= ahi.y && alo.z <= bhi.z && blo.z <= ahi.z;
  }

private:
  OdGeExtents3d m_box;
};
