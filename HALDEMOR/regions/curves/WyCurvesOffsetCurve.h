// Offsetting one database curve, through the solid modeler or the curve's
// own offset, and the test for the straight kinds.
#pragma once
#include <vector>

#include "HaldemorExport.h"
#include "db/entities/DbCurve.h"
#include "root/OdArray.h"

namespace WyCurves
{
// The curves at the distance, in order, into the emptied output. Open
// splines, xlines and rays, and every curve when the modeler is not asked
// for, take the curve's own offset; the rest go to the modeler with the
// side code. False for an empty curve, without a modeler where one is
// needed, and when the offset fails (a distance that is not finite, or one
// that leaves nothing); true when it succeeds with no curve.
HALDEMOR_EXPORT bool offsetCurve(OdSmartPtr<OdDbCurve> curve, double distance, int side,
                                 std::vector<OdSmartPtr<OdDbCurve>>& curves, bool useModeler);
HALDEMOR_EXPORT bool offsetCurve(OdSmartPtr<OdDbCurve> curve, double distance, int side,
                                 OdArray<OdRxObjectPtr, OdObjectsAllocator<OdRxObjectPtr>>& curves, bool useModeler);
// A line, xline or ray; polylines are not.
HALDEMOR_EXPORT bool isLine(OdSmartPtr<OdDbObject> const& object);
} // namespace WyCurves
