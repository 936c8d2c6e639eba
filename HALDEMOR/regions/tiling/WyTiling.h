// The tiling: the object through which the application asks for the
// boundary around a picked point. It is filled either as a graph of curve
// pieces (curve mode) or as a set of candidate boxes (box mode), and every
// boundary found is appended to its regions. Also the tiling's two shared
// tolerances.
#pragma once
#include <vector>

#include "HaldemorExport.h"
#include "db/entities/DbEntity.h"
#include "db/entities/DbRegion.h"
#include "ge/GeExtents3d.h"
#include "ge/GePoint3d.h"
#include "ge/GeVector3d.h"
#include "regions/WyRegion.h"
#include "regions/tiling/WyCurveEx.h"
#include "root/OdArray.h"

// One candidate of box mode: a loose curve of the input or a copy of an
// input region, never both.
struct HALDEMOR_EXPORT CBoxEntity
{
  OdGeExtents3d m_extents;
  OdSmartPtr<OdDbEntity> m_pEntity;
  // Owned by the tiling that holds the entry.
  WyRegion* m_pRegion = nullptr;
};

class HALDEMOR_EXPORT CWyTiling
{
public:
  enum Mode : OdInt32
  {
    kCurveMode = 1,
    kBoxMode = 2,
  };

  CWyTiling() = default;
  // The entries' region copies are the tiling's own.
  CWyTiling(const CWyTiling&) = delete;
  CWyTiling& operator=(const CWyTiling&) = delete;
  // Releases the regions, the entries' entities and region copies, and the
  // cells of the curve list; the curve nodes are the owner's to free
  // (m_curves.removeAll()).
  ~CWyTiling();

  // Box mode: one entry per region (a copy, its own box) and, with a solid
  // modeler, one per curve of the array (the modeler's box); the boxes grow
  // the extents as they stand. Answers the number of entries.
  int createBoxes(std::vector<WyRegion>& regions, OdRxObjectPtrArray& curves);
  // Curve mode: the split graph of the input; the number of list entries,
  // dead ones included.
  int createSegments(const OdGeExtents3d& extents, std::vector<WyRegion>& regions, OdRxObjectPtrArray& curves,
                     const OdGeVector3d& normal);
  // One search around the point: 0 found and appended, 1 stopped by the
  // user, 2 nothing found or a mode that is neither 1 nor 2.
  int createBoundary(const OdGePoint3d& point, const OdGeVector3d& normal);

  OdGeExtents3d m_extents;
  CCurveExList m_curves;
  OdInt32 m_nMode = kCurveMode;
  // Set when createSegments found no meeting and built the regions straight
  // from the input.
  bool m_bRegionsBuiltDirectly = false;
  std::vector<CBoxEntity> m_boxEntities;
  std::vector<OdSmartPtr<OdDbRegion>> m_regions;

private:
  void clearBoxEntities();
};

namespace WyTiling
{
// The point and vector tolerance of the split stage, the walk and the
// boundary search: 1e-6.
HALDEMOR_EXPORT double Tilingtol();
// The walk's sampling step near a node's end when turning angles tie,
// initially 0.01; the split stage lowers it for short pieces (never below
// 1e-6). Shared by every tiling computation, so they must not run at once.
HALDEMOR_EXPORT extern double tilingeps;
} // namespace WyTiling
