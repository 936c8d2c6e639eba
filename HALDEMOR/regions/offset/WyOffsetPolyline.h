// The offset of lightweight and 2D polylines: new polylines of the source's
// kind, arcs kept as arcs, with the source's plane, properties and widths,
// the corners closed as the application's offset gap setting says.
#pragma once
#include "HaldemorExport.h"
#include "curves/geometry/WyCurvesArcPoints.h"
#include "ge/Ge.h"
#include "ge/GeTol.h"
#include "root/OdArray.h"
#include "root/RxObject.h"

class OdDb2dPolyline;
class OdDbPolyline;

namespace WyOffset
{
// Fillet for kGapTypeFillet, chamfer for kGapTypeChamfer, extend for any
// other value.
HALDEMOR_EXPORT OdGe::OffsetCrvExtType GetGapType(WyCurvesHelper::GapType setting);
} // namespace WyOffset

namespace WyCurvesHelper
{
// The polyline offset by d in its own plane, left of its direction for
// d > 0, with every part closer to the polyline than |d| cut away: one new
// polyline (in no database, owned by the caller) per resulting contour. A
// closed polyline gives closed polylines only. False with out empty for a
// null polyline, one of fewer than 2 vertices, a distance that is not
// finite or any other failure; true with out empty when nothing is left.
HALDEMOR_EXPORT bool DoOffset(const OdDbPolyline* pPolyline, double d, OdRxObjectPtrArray& out, const OdGeTol& tol);
HALDEMOR_EXPORT bool DoOffset(const OdDb2dPolyline* pPolyline, double d, OdRxObjectPtrArray& out,
                              const OdGeTol& tol);
} // namespace WyCurvesHelper
