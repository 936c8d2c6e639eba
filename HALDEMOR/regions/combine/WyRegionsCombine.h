// The disjoint faces that nested regions bound: each region loses the
// regions directly inside it, which become faces of their own.
#pragma once
#include <list>
#include <vector>

#include "HaldemorExport.h"
#include "db/entities/DbRegion.h"

namespace WyRegions
{
// One face to make: a region and the regions to subtract from it.
struct IntRegion
{
  int index = -1;
  std::list<int> holes;
};

// Replaces the regions by the faces; true also for fewer than two. False,
// with the regions unchanged, when two overlap, a subtraction fails or the
// locations contradict one another. tol and check go to every location
// query; the thread's abort hook is polled between queries.
HALDEMOR_EXPORT bool combineRegions(std::vector<OdSmartPtr<OdDbRegion>>& regions, double tol, bool check);
} // namespace WyRegions
