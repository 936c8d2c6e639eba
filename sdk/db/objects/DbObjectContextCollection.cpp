/*
 * Holds contexts with names unique at the time of adding, and tracks which one is current. Adding,
 * selecting and testing all go through getContext, a linear search ignoring case, so they agree on
 * what counts as the same name.
 */
#include "db/objects/DbObjectContextCollection.h"

OD_RX_DEFINE_BUILTIN_MEMBERS(OdDbObjectContextCollection, OdRxObject)

OdSmartPtr<OdDbObjectContextCollection> OdDbObjectContextCollection::createObject(
  const OdString& name)
{
  // Attaching takes over the reference the new object starts with instead of adding another.
  return OdSmartPtr<OdDbObjectContextCollection>(
    new OdRxObjectImpl<OdDbObjectContextCollection>(name), kOdRxObjAttach);
}

OdString OdDbObjectContextCollection::name() const
{
  return m_name;
}

OdDbObjectContextPtr OdDbObjectContextCollection::currentContext(const OdDbObject*) const
{
  return m_pCurrent;
}

OdResult OdDbObjectContextCollection::setCurrentContext(const OdDbObjectContext* pContext)
{
  const OdDbObjectContextPtr pKnown = getContext(pContext->getName());
  if (pKnown.isNull())
    return eKeyNotFound;
  // The collection's own context becomes current, not the one passed in, which serves only to give
  // a name.
  m_pCurrent = pKnown;
  return eOk;
}

OdResult OdDbObjectContextCollection::addContext(const OdDbObjectContext* pContext)
{
  if (hasContext(pContext->getName()))
    return eDuplicateKey;
  m_contexts.emplace_back(pContext);
  if (m_pCurrent.isNull())
    m_pCurrent = m_contexts.back();
  return eOk;
}

OdDbObjectContextPtr OdDbObjectContextCollection::getContext(const OdString& name) const
{
  for (const OdDbObjectContextPtr& pContext : m_contexts)
    if (pContext->getName().iCompare(name) == 0)
      return pContext;
  return OdDbObjectContextPtr();
}

bool OdDbObjectContextCollection::hasContext(const OdString& name) const
{
  return !getContext(name).isNull();
}
