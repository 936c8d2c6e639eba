#include "solids/WySolidsBoolean.h"

#include "solids/WySolidsPrivate.h"

namespace WySolids
{
namespace
{
// The Boolean on copies of both operands, so that neither changes (an
// abort inside the modeler included).
OdSmartPtr<OdDb3dSolid> combined(const OdSmartPtr<OdDb3dSolid>& a, const OdSmartPtr<OdDb3dSolid>& b,
                                 OdDb::BoolOperType operation, OdResult& result)
{
  result = eOk;
  if (a.isNull() || b.isNull())
  {
    result = kUnsuitableInput;
    return OdSmartPtr<OdDb3dSolid>();
  }
  const OdSmartPtr<OdDb3dSolid> pResult = OdDb3dSolid::cast(a->clone());
  const OdSmartPtr<OdDb3dSolid> pOther = OdDb3dSolid::cast(b->clone());
  result = pResult->booleanOper(operation, pOther);
  return pResult;
}
} // namespace

OdSmartPtr<OdDb3dSolid> subtractSolids(OdSmartPtr<OdDb3dSolid> a, OdSmartPtr<OdDb3dSolid> b, OdResult& result)
{
  return combined(a, b, OdDb::kBoolSubtract, result);
}

OdSmartPtr<OdDb3dSolid> uniteSolids(OdSmartPtr<OdDb3dSolid> a, OdSmartPtr<OdDb3dSolid> b, OdResult& result)
{
  return combined(a, b, OdDb::kBoolUnite, result);
}

OdSmartPtr<OdDb3dSolid> intersectSolids(OdSmartPtr<OdDb3dSolid> a, OdSmartPtr<OdDb3dSolid> b, OdResult& result)
{
  return combined(a, b, OdDb::kBoolIntersect, result);
}
} // namespace WySolids
