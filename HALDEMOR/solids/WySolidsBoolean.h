// Booleans of two solids that leave both operands as they were: the result
// is a new solid in no database. And whether a planar curve or region lies
// on one of a solid's planar faces.
#pragma once
#include "HaldemorExport.h"
#include "db/entities/Db3dSolid.h"
#include "root/RxObject.h"

namespace WySolids
{
// a minus b, a and b united, their common part. A null operand gives a null
// solid and result 5; otherwise the result is the modeler's code and the
// solid is returned whatever it is.
HALDEMOR_EXPORT OdSmartPtr<OdDb3dSolid> subtractSolids(OdSmartPtr<OdDb3dSolid> a, OdSmartPtr<OdDb3dSolid> b,
                                                      OdResult& result);
HALDEMOR_EXPORT OdSmartPtr<OdDb3dSolid> uniteSolids(OdSmartPtr<OdDb3dSolid> a, OdSmartPtr<OdDb3dSolid> b,
                                                   OdResult& result);
HALDEMOR_EXPORT OdSmartPtr<OdDb3dSolid> intersectSolids(OdSmartPtr<OdDb3dSolid> a, OdSmartPtr<OdDb3dSolid> b,
                                                       OdResult& result);
// Whether the object, a region or a planar curve, lies inside one of the
// solid's planar faces (tol for the containment only; a face whose normal
// points the other way counts). False for null input, an object that is no
// curve or region or is not planar, and without the modeler.
HALDEMOR_EXPORT bool planarcurveOnSolid(OdRxObjectPtr object, OdSmartPtr<OdDb3dSolid> solid, double tol);
} // namespace WySolids
