/*
 * Maintains a box in space as a lower and an upper corner, leaving the axis-by-axis work to the
 * shared operations. The inverted corners of a new box mark it as empty until something is added.
 * Transforming yields an axis-aligned box again, which may be larger than the mapped solid.
 */
#include "ge/GeExtents3d.h"

#include "ge/GeExtents2d.h"
#include "ge/GeExtentsOpsPrivate.h"
#include "ge/GeMatrix3d.h"

namespace
{
constexpr double kEmpty = 1e20;
} // namespace

OdGeExtents3d::OdGeExtents3d()
  : m_min(kEmpty, kEmpty, kEmpty), m_max(-kEmpty, -kEmpty, -kEmpty)
{
}

OdGeExtents3d::OdGeExtents3d(const OdGePoint3d& minPoint, const OdGePoint3d& maxPoint)
  : m_min(minPoint), m_max(maxPoint)
{
}

OdGeExtents3d& OdGeExtents3d::set(const OdGePoint3d& minPoint, const OdGePoint3d& maxPoint)
{
  m_min = minPoint;
  m_max = maxPoint;
  return *this;
}

bool OdGeExtents3d::isValidExtents() const
{
  return OdGeExtentsOps::isValid<3>(m_min, m_max);
}

OdGeExtents3d& OdGeExtents3d::addPoint(const OdGePoint3d& p)
{
  OdGeExtentsOps::add<3>(m_min, m_max, p, p);
  return *this;
}

OdGeExtents3d& OdGeExtents3d::addExt(const OdGeExtents3d& ext)
{
  // A box inverted on one axis alone would still widen the other axes if it were merged.
  if (ext.isValidExtents())
    OdGeExtentsOps::add<3>(m_min, m_max, ext.m_min, ext.m_max);
  return *this;
}

bool OdGeExtents3d::contains(const OdGePoint3d& p, const OdGeTol& tol) const
{
  return OdGeExtentsOps::contains<3>(m_min, m_max, p, tol.equalPoint());
}

OdGeExtents3d::IntersectionStatus OdGeExtents3d::intersectWith(const OdGeExtents3d& ext,
                                                               OdGeExtents3d* result) const
{
  OdGeExtents3d common;
  const auto status = static_cast<IntersectionStatus>(OdGeExtentsOps::intersect<3>(
    m_min, m_max, ext.m_min, ext.m_max, common.m_min, common.m_max));
  if (result)
    *result = common;
  return status;
}

OdGeExtents3d& OdGeExtents3d::transformBy(const OdGeMatrix3d& m)
{
  if (!isValidExtents())
    return *this;
  OdGeExtents3d box;
  for (unsigned int corner = 0; corner < 8; ++corner)
  {
    // Bits 0, 1 and 2 select the maximum in x, y and z, so corner 5 is (m_max.x, m_min.y,
    // m_max.z).
    const OdGePoint3d p((corner & 1) ? m_max.x : m_min.x, (corner & 2) ? m_max.y : m_min.y,
                        (corner & 4) ? m_max.z : m_min.z);
    box.addPoint(m * p);
  }
  // Assigned only after the loop, which still reads the old corners.
  return *this = box;
}

OdGeExtents2d OdGeExtents3d::convert2d() const
{
  // Z is dropped unchecked, so a box inverted only in z gives a valid planar box.
  return {{m_min.x, m_min.y}, {m_max.x, m_max.y}};
}
