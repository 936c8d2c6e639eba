/*
 * Prepares the curve graph of a tiling and then answers single picks on it. createSegments fills
 * m_curves and m_extents, which createBoundary reads afterwards, so it has to run first. Both put
 * the regions they make into m_regions.
 */
#include <cmath>
#include <exception>

#include "regions/tiling/WyBoundary.h"
#include "regions/tiling/WyBoundaryBoxes.h"
#include "regions/tiling/WyBoundarySplit.h"
#include "regions/tiling/WyTiling.h"
#include "regions/tiling/WyTilingRegions.h"
#include "root/OdError.h"

namespace
{
bool finite(double x, double y, double z)
{
  return std::isfinite(x) && std::isfinite(y) && std::isfinite(z);
}

// A pick point and a plane normal a search can work with.
bool usable(const OdGePoint3d& point, const OdGeVector3d& normal)
{
  return finite(point.x, point.y, point.z) && finite(normal.x, normal.y, normal.z) && !normal.isZeroLength();
}
} // namespace

int CWyTiling::createSegments(const OdGeExtents3d& extents, std::vector<WyRegion>& regions,
                              OdRxObjectPtrArray& curves, const OdGeVector3d& normal)
{
  unsigned int splits = 0, points = 0;
  WyBoundary::intersectNSplitAll_ALL(extents, regions, curves, normal, splits, points, m_curves);
  m_extents = m_curves.getBBox();
  m_bRegionsBuiltDirectly = false;
  // Nothing was split and no points were counted, so the regions come straight from the inputs;
  // this clears m_regions first, dropping regions from earlier picks.
  if (splits == 0 && points == 0)
  {
    WyTiling::createRegionsFromWyRegions(regions, curves, m_regions);
    m_bRegionsBuiltDirectly = true;
  }
  return static_cast<int>(m_curves.size());
}

int CWyTiling::createBoundary(const OdGePoint3d& point, const OdGeVector3d& normal)
{
  // Any other mode, such as 0 or 3, gives 2 before a search starts and leaves m_regions untouched.
  if ((m_nMode != 1 && m_nMode != 2) || !usable(point, normal))
    return 2;
  OdDbRegionPtr result;
  try
  {
    if (m_nMode == 2)
      WyBoundary::createBoundary2(m_boxEntities, normal, point, m_extents, result, *this);
    else
      WyBoundary::createBoundary(m_curves, normal, point, result, *this);
  }
  catch (const OdError& error)
  {
    // Only a user break gives 1; other codes go on to the null test below.
    if (error.code() == eUserBreakTiling)
      return 1;
  }
  catch (const std::exception&)
  {
    return 2;
  }
  if (result.isNull())
    return 2;
  // Appended, so successive picks accumulate.
  m_regions.push_back(result);
  return 0;
}
