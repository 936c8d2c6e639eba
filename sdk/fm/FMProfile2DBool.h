// Booleans of FacetModeler regions, exact for lines and arcs: the union of
// pushed contours, and the parts of open or closed lines outside a region,
// every piece keeping the attributes of the piece it came from.
#pragma once
#include <deque>
#include <vector>

#include "SdkExport.h"
#include "fm/FMProfile2D.h"

namespace FacetModeler
{
enum BooleanOperation
{
  eoUnion = 1,
  // Lines: the parts outside the region.
  eoLinesOutside = 3
};

class SDK_EXPORT Profile2DBool
{
public:
  // tol.equalPoint() joins points and decides what runs along a border.
  explicit Profile2DBool(const OdGeTol& tol = FMGeGbl::gTol) : m_tol(tol) {}

  // A closed region to combine. With bCopy the contour is copied; without,
  // it is read at the evaluation and must live until then. erInvalidInput
  // for coordinates or bulges that are not finite.
  Result pushRegion(const Contour2D& contour, bool bCopy = true);
  void clearRegions();

  // eoUnion: the union of the pushed regions, each taken counter-clockwise
  // (a contour that crosses or touches itself as the union of its simple
  // loops), as outer contours counter-clockwise, each followed by its holes
  // clockwise. Other operations are erInvalidInput; result is replaced only
  // on success.
  Result evalPushedRegions(int operation, Profile2D& result) const;

  // eoLinesOutside: the parts of the lines' pieces outside the region (the
  // points inside an odd number of its closed contours' areas), chained
  // into contours as they follow one another. bKeepBorder keeps the parts
  // that run along the region's border. result may be lines.
  Result evalLinesRegion(int operation, const Profile2D& lines, const Profile2D& region, Profile2D& result,
                         bool bKeepBorder = true) const;

private:
  OdGeTol m_tol;
  std::deque<Contour2D> m_copies;
  std::vector<const Contour2D*> m_regions;
};
} // namespace FacetModeler
