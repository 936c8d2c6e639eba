#include "root/RxObject.h"

#include "root/OdAssert.h"
#include "root/OdError.h"

OdRxObject::~OdRxObject() = default;

OdRxObject* OdRxObject::queryX(const OdRxClass* pClass) const
{
  if (!pClass)
  {
    ODA_FAIL_M("pClass!=0");
    return nullptr;
  }
  if (isKindOf(pClass))
  {
    OdRxObject* pSelf = const_cast<OdRxObject*>(this);
    pSelf->addRef();
    return pSelf;
  }
  for (const OdRxClass* pOwner = isA(); pOwner; pOwner = pOwner->myParent())
    if (OdRxObjectPtr pExtension = pOwner->getX(pClass))
      return pExtension.detach();
  return nullptr;
}

OdRxObject* OdRxObject::x(const OdRxClass* pClass) const
{
  OdRxObject* pResult = queryX(pClass);
  if (!pResult)
    throw OdError_NotThatKindOfClass(isA(), pClass);
  return pResult;
}

OdRxClass* OdRxObject::isA() const
{
  return OdRxObject::desc();
}

long OdRxObject::numRefs() const
{
  return 1;
}

OdRxObjectPtr OdRxObject::clone() const
{
  const OdRxClass* pClass = isA();
  OdRxObjectPtr pCopy = pClass ? pClass->create() : OdRxObjectPtr();
  if (pCopy.isNull())
    throw OdError(eNotApplicable);
  pCopy->copyFrom(this);
  return pCopy;
}

void OdRxObject::copyFrom(const OdRxObject* /*pSource*/)
{
  throw OdError(eNotApplicable);
}

OdRx::Ordering OdRxObject::comparedTo(const OdRxObject* pOther) const
{
  return pOther == this ? OdRx::kEqual : OdRx::kNotOrderable;
}

bool OdRxObject::isEqualTo(const OdRxObject* pOther) const
{
  return pOther == this;
}

bool OdRxObject::isKindOf(const OdRxClass* pClass) const
{
  const OdRxClass* pOwn = isA();
  return pOwn && pOwn->isDerivedFrom(pClass);
}

OdRxClass* OdRxObject::desc()
{
  static OdRxClass* const s_pDesc = newOdRxClass(L"OdRxObject", nullptr, nullptr);
  return s_pDesc;
}
