/*
 * Keeps a planar box as two corners and grows, tests, intersects and maps it through the shared
 * per-axis operations. A box whose minimum exceeds its maximum on some axis counts as empty, and
 * the first point or box added replaces it. Transforming rebuilds the box from its mapped corners.
 */
#include "ge/GeExtents2d.h"

#include "ge/GeExtentsOpsPrivate.h"
#include "ge/GeMatrix2d.h"

namespace
{
constexpr double kEmpty = 1e20;
} // namespace

OdGeExtents2d::OdGeExtents2d() : m_min(kEmpty, kEmpty), m_max(-kEmpty, -kEmpty) {}

OdGeExtents2d::OdGeExtents2d(const OdGePoint2d& minPoint, const OdGePoint2d& maxPoint)
  : m_min(minPoint), m_max(maxPoint)
{
}

OdGeExtents2d& OdGeExtents2d::set(const OdGePoint2d& minPoint, const OdGePoint2d& maxPoint)
{
  m_min = minPoint;
  m_max = maxPoint;
  return *this;
}

bool OdGeExtents2d::isValidExtents() const
{
  return OdGeExtentsOps::isValid<2>(m_min, m_max);
}

OdGeExtents2d& OdGeExtents2d::addPoint(const OdGePoint2d& p)
{
  OdGeExtentsOps::add<2>(m_min, m_max, p, p);
  return *this;
}

OdGeExtents2d& OdGeExtents2d::addExt(const OdGeExtents2d& ext)
{
  if (ext.isValidExtents())
    OdGeExtentsOps::add<2>(m_min, m_max, ext.m_min, ext.m_max);
  return *this;
}

bool OdGeExtents2d::contains(const OdGePoint2d& p, const OdGeTol& tol) const
{
  return OdGeExtentsOps::contains<2>(m_min, m_max, p, tol.equalPoint());
}

OdGeExtents2d::IntersectionStatus OdGeExtents2d::intersectWith(const OdGeExtents2d& ext,
                                                               OdGeExtents2d* result) const
{
  // Computed in a local box, so result may point to this box or to ext.
  OdGeExtents2d common;
  const auto status = static_cast<IntersectionStatus>(OdGeExtentsOps::intersect<2>(
    m_min, m_max, ext.m_min, ext.m_max, common.m_min, common.m_max));
  if (result)
    *result = common;
  return status;
}

OdGeExtents2d& OdGeExtents2d::transformBy(const OdGeMatrix2d& m)
{
  // Mapping the inverted corners one by one could turn an empty box into a huge valid one.
  if (!isValidExtents())
    return *this;
  OdGeExtents2d box;
  for (unsigned int corner = 0; corner < 4; ++corner)
  {
    // Bit 0 selects x and bit 1 selects y, so corner 2 is (m_min.x, m_max.y).
    const OdGePoint2d p((corner & 1) ? m_max.x : m_min.x, (corner & 2) ? m_max.y : m_min.y);
    box.addPoint(m * p);
  }
  return *this = box;
}
