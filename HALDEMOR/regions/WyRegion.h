// WyRegion: one outer contour with any number of holes, the region record of
// the toolkit. Its fields are read and filled by the application directly, so
// their order is part of the interface. Copies share the curves; clone is the
// only deep copy.
#pragma once
#include <vector>

#include "HaldemorExport.h"
#include "regions/WyContour.h"

class HALDEMOR_EXPORT WyRegion
{
public:
  // Releases every curve: the outer contour's and each hole's; the normal,
  // extents and tag stay, and so do the outer contour's normal, extents and
  // flag.
  void clear();
  // A new region of cloned contours, each carrying the region's normal
  // (the caller deletes it).
  WyRegion* clone() const;

  WyContour outer;
  std::vector<WyContour> holes;
  OdGeVector3d normal{0.0, 0.0, 0.0};
  OdGeExtents3d extents;
  // Set by the producer, copied and never read here.
  OdInt32 tag = 0;
};
