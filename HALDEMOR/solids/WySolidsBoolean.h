// Booleans of two solids that leave both operands as they were: the result
// is a new solid in no database.
#pragma once
#include "HaldemorExport.h"
#include "db/entities/Db3dSolid.h"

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
} // namespace WySolids
