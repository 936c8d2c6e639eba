// A wall of a height and a width along a curve: a ring between two outlines
// for a closed curve, a band between the curve's offsets for an open one.
#pragma once
#include <vector>

#include "HaldemorExport.h"
#include "db/entities/Db3dSolid.h"
#include "db/entities/DbCurve.h"
#include "db/entities/DbRegion.h"
#include "ge/GePlane.h"

namespace WySolids
{
// justification 0 puts the wall on the side of the curve's negative offset,
// 2 on the positive one, 1 (and any other) about the curve. The wall stands
// along the curve's normal, against it when direction points against it.
// Never null: an empty solid with result 5 for a null curve, a zero or NaN
// height or width, or an offset that gave nothing; otherwise result is the
// code of the first modeler step that failed. The caller's curve is not
// changed.
HALDEMOR_EXPORT OdSmartPtr<OdDb3dSolid> MakeWall(OdSmartPtr<OdDbCurve> curve, const OdGePlane& plane, double height,
                                                const OdGeVector3d& direction, double width, int justification,
                                                OdResult& result, bool);
// Walls from a region are not built: the list is emptied and the answer is
// 5 for a null region or a height or thickness within 1e-10 of zero (or not
// finite), else eNotSupported.
HALDEMOR_EXPORT OdResult MakeWall(OdSmartPtr<OdDbRegion> region, const OdGePlane& plane, double height,
                                  const OdGeVector3d& direction, double thickness, int, bool,
                                  std::vector<OdSmartPtr<OdDb3dSolid>>& solids);
} // namespace WySolids
