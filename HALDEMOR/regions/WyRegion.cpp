/*
 * Empties and deep-copies a region; in the copy the contours take the region's normal, whatever
 * normal they held before.
 */
#include "regions/WyRegion.h"

#include <memory>

void WyRegion::clear()
{
  outer.curves.clear();
  holes.clear();
}

namespace
{
WyContour clonedWithNormal(const WyContour& source, const OdGeVector3d& normal)
{
  const std::unique_ptr<WyContour> pCopy(source.clone());
  pCopy->normal = normal;
  // Copies only the smart pointers, so the fresh curves outlive the temporary contour.
  return *pCopy;
}
} // namespace

WyRegion* WyRegion::clone() const
{
  auto pCopy = std::make_unique<WyRegion>();
  pCopy->outer = clonedWithNormal(outer, normal);
  for (const WyContour& hole : holes)
    pCopy->holes.push_back(clonedWithNormal(hole, normal));
  pCopy->normal = normal;
  pCopy->extents = extents;
  pCopy->tag = tag;
  return pCopy.release();
}
