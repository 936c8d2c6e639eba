#include "root/RxOverrule.h"

#include <algorithm>
#include <atomic>

#include "root/OdError.h"

OD_RX_DEFINE_BUILTIN_MEMBERS(OdRxOverrule, OdRxObject)

namespace
{
std::atomic<bool> s_overruling{false};

// What a class's overrule slot holds: its overrules in order.
class OdRxOverruleChain : public OdRxObject
{
public:
  std::vector<OdRxOverrule*> overrules;
};

// Null when the slot holds no chain (or something else).
OdRxOverruleChain* chainOf(const OdRxClass* pClass)
{
  return dynamic_cast<OdRxOverruleChain*>(pClass->getOverrule());
}
} // namespace

void OdRxOverrule::addOverrule(OdRxClass* pClass, OdRxOverrule* pOverrule, bool bAddAtLast)
{
  if (!pClass || !pOverrule)
    throw OdError(eNullObjectPointer);
  OdRxOverruleChain* pChain = chainOf(pClass);
  if (!pChain)
  {
    // Lives as long as the class: a class is never destroyed while in use.
    pChain = new OdRxObjectImpl<OdRxOverruleChain>();
    pChain->addRef();
    pClass->setOverrule(pChain);
  }
  std::vector<OdRxOverrule*>& overrules = pChain->overrules;
  if (std::find(overrules.begin(), overrules.end(), pOverrule) != overrules.end())
    return;
  overrules.insert(bAddAtLast ? overrules.end() : overrules.begin(), pOverrule);
}

void OdRxOverrule::removeOverrule(OdRxClass* pClass, OdRxOverrule* pOverrule)
{
  if (OdRxOverruleChain* pChain = pClass ? chainOf(pClass) : nullptr)
    pChain->overrules.erase(std::remove(pChain->overrules.begin(), pChain->overrules.end(), pOverrule),
                            pChain->overrules.end());
}

void OdRxOverrule::setIsOverruling(bool bIsOverruling)
{
  s_overruling = bIsOverruling;
}

bool OdRxOverrule::isOverruling()
{
  return s_overruling;
}

bool OdRxOverrule::hasOverrule(const OdRxObject* pSubject, const OdRxClass* pOverruleClass)
{
  return !applicable(pSubject, pOverruleClass).empty();
}

std::vector<OdRxOverrule*> OdRxOverrule::applicable(const OdRxObject* pSubject, const OdRxClass* pOverruleClass)
{
  std::vector<OdRxOverrule*> found;
  if (!s_overruling || !pSubject)
    return found;
  for (const OdRxClass* pClass = pSubject->isA(); pClass; pClass = pClass->myParent())
    if (const OdRxOverruleChain* pChain = chainOf(pClass))
      for (OdRxOverrule* pOverrule : pChain->overrules)
        if (pOverrule->isKindOf(pOverruleClass) && pOverrule->isApplicable(pSubject))
          found.push_back(pOverrule);
  return found;
}
