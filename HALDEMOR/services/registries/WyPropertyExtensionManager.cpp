/*
 * Holds property extensions in registration order behind one process-wide manager. Property names
 * are collected from every extension, while a class name comes from the first one that knows it.
 * The pointers are not owned and must stay valid until removed.
 */
#include "services/registries/WyPropertyExtensionManager.h"

#include <algorithm>

CWyPropertyExtensionManager* GetPropertyExtensionManager()
{
  static CWyPropertyExtensionManagerImpl s_manager;
  return &s_manager;
}

bool CWyPropertyExtensionManagerImpl::Add(CWyPropertyExtension* pExtension)
{
  if (!pExtension)
    return false;
  m_extensions.push_back(pExtension);
  return true;
}

bool CWyPropertyExtensionManagerImpl::removeAt(std::vector<CWyPropertyExtension*>::iterator it)
{
  // Both Remove overloads pass their search result here; the end position means nothing was found,
  // and erasing it would be undefined.
  if (it == m_extensions.end())
    return false;
  m_extensions.erase(it);
  return true;
}

bool CWyPropertyExtensionManagerImpl::Remove(CWyPropertyExtension* pExtension)
{
  if (!pExtension)
    return false;
  return removeAt(std::find(m_extensions.begin(), m_extensions.end(), pExtension));
}

bool CWyPropertyExtensionManagerImpl::Remove(const CWyString& name)
{
  return removeAt(std::find_if(m_extensions.begin(), m_extensions.end(),
                               [&name](const CWyPropertyExtension* pExtension) {
                                 return pExtension->GetName().compare(name) == 0;
                               }));
}

bool CWyPropertyExtensionManagerImpl::HasExtensions() const
{
  return !m_extensions.empty();
}

void CWyPropertyExtensionManagerImpl::GetPropertyNames(const OdDbObject* pObject,
                                                       CWyPropertiesContainer* pContainer,
                                                       const OdRxClass* pClass, bool flag)
{
  // An extension must not add or remove extensions from this call, since that would invalidate the
  // loop's position in the vector.
  for (CWyPropertyExtension* pExtension : m_extensions)
    pExtension->GetPropertyNames(pObject, pContainer, pClass, flag);
}

CWyString CWyPropertyExtensionManagerImpl::GetClassName(const OdDbObject* pObject) const
{
  for (const CWyPropertyExtension* pExtension : m_extensions)
  {
    const CWyString name = pExtension->GetClassName(pObject);
    // With the answers "", "Wall" and "Door", the result is "Wall" and the third extension is not
    // asked.
    if (!name.isEmpty())
      return name;
  }
  return CWyString();
}
