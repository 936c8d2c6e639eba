#include "commands/properties/WyPropertyBase.h"

#include "db/core/DbObject.h"

OD_RX_DEFINE_ABSTRACT_MEMBERS(CWyPropertyBase, OdRxObject)

CWyPropertyBasePtr CWyPropertyBase::GetPropertyPE(const OdDbObject* pObject)
{
  if (!pObject || !desc())
    return CWyPropertyBasePtr();
  const CWyPropertyBasePtr pExtension = CWyPropertyBase::cast(pObject);
  return pExtension.isNull() ? CWyPropertyBasePtr() : pExtension->GetPropertyPEForObject(pObject);
}
