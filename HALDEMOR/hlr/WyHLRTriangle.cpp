/*
 * Stores pointers to a triangle's three corners, not copies, together with the box around them
 * that a spatial index reads.
 */
#include "hlr/WyHLRTriangle.h"

namespace WyHLR
{
void Triangle::set(const OdGePoint3d* pA, const OdGePoint3d* pB, const OdGePoint3d* pC)
{
  m_pA = pA;
  m_pB = pB;
  m_pC = pC;
  m_extents = OdGeExtents3d();
  m_extents.addPoint(*pA);
  m_extents.addPoint(*pB);
  m_extents.addPoint(*pC);
}

bool Triangle::extents(OdGeExtents3d& extents) const
{
  extents = m_extents;
  return true;
}
} // namespace WyHLR
