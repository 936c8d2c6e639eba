/*
 * Finds the intersection extension of the first entity's class, runs it and reduces its status to
 * a bool; the shorter call is the same with neither operand extended.
 */
#include "intersect/WyIntersectPE.h"

#include "root/OdError.h"

OD_RX_DEFINE_ABSTRACT_MEMBERS(CWyIntersectPE, OdDbEntityIntersectionExtPE)

bool CWyIntersectPE::sIntersectWith(const OdDbEntity* pEntity, const OdDbEntity* pOther, OdDb::Intersect extension,
                                    OdGePoint3dArray& points)
{
  // Only the class of pEntity is asked; an extension on pOther's class plays no part.
  const OdSmartPtr<CWyIntersectPE> pExtension = CWyIntersectPE::cast(pEntity);
  if (pExtension.isNull())
    throw OdError_NotThatKindOfClass(pEntity->isA(), CWyIntersectPE::desc());
  // Through the base, whose operation this class's static functions hide.
  const OdDbEntityIntersectionExtPE& operation = *pExtension;
  return operation.intersectWith(pEntity, pOther, extension, points, 0, 0) == eOk;
}

bool CWyIntersectPE::intersectWith(const OdDbEntity* pEntity, const OdDbEntity* pOther, OdGePoint3dArray& points)
{
  return sIntersectWith(pEntity, pOther, OdDb::kOnBothOperands, points);
}
