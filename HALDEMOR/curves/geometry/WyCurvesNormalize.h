// Entities moved or scaled to the origin before geometric work, tolerances
// suited to an entity's size, the choice between two tolerances, and
// whether an entity takes part in dimension associativity.
#pragma once
#include "HaldemorExport.h"
#include "ge/GeMatrix3d.h"
#include "ge/GeTol.h"
#include "root/OdArray.h"
#include "root/RxObject.h"
#include "root/SmartPtr.h"

class OdDbEntity;
class OdDbObject;

namespace WyCurvesHelper
{
// Moves a polyline (to elevation 0, its vertices about their box centre)
// or a region (its box centre) to the origin in place; the matrix receives
// the move, whose inverse undoes it. Any other object: false, identity.
HALDEMOR_EXPORT bool GetNormalizedEntity(OdSmartPtr<OdDbObject> pObject, OdGeMatrix3d& move);
// Appends copies of the entities moved and scaled so that the largest side
// of their common box spans -1 to 1; the matrix maps the copies back. False,
// nothing appended, when an entity has no box or the box is a point.
HALDEMOR_EXPORT bool normalizeEntities(const OdArray<OdRxObjectPtr>& entities, OdArray<OdRxObjectPtr>& normalized,
                       OdGeMatrix3d& back);
// The default tolerance scaled to the entity's box (the default alone
// without a box).
HALDEMOR_EXPORT OdGeTol GetNormalizedTolerance(OdSmartPtr<OdDbEntity> pEntity);
// a when its larger value exceeds b's, else b.
HALDEMOR_EXPORT OdGeTol GetEffectiveTolerance(const OdGeTol& a, const OdGeTol& b);
// The entity's extension dictionary names a dimension association that is
// among its persistent reactors.
HALDEMOR_EXPORT bool IsDimensionAssociated(OdSmartPtr<OdDbEntity> pEntity);
} // namespace WyCurvesHelper
