/*
 * Keeps the process-wide list of filters and runs an id array through it, each filter's output
 * becoming the next one's input.
 */
#include "documents/undo/WyModificationFilterManager.h"

#include <algorithm>

CWyModificationFilterManager::~CWyModificationFilterManager() = default;

CWyModificationFilterManager* CWyModificationFilterManager::GetManager()
{
  static CWyModificationFilterManager manager;
  return &manager;
}

void CWyModificationFilterManager::AddFilter(CWyDbModificationFilter* filter)
{
  if (filter && std::find(m_filters.begin(), m_filters.end(), filter) == m_filters.end())
    m_filters.push_back(filter);
}

void CWyModificationFilterManager::RemoveFilter(CWyDbModificationFilter* filter)
{
  // A filter that is not in the list, or null, changes nothing.
  m_filters.erase(std::remove(m_filters.begin(), m_filters.end(), filter), m_filters.end());
}

OdArray<OdDbObjectId> CWyModificationFilterManager::FilterObjects(const OdArray<OdDbObjectId>& ids) const
{
  OdArray<OdDbObjectId> result = ids;
  // The stored pointers are called directly, so a filter must be removed before it is destroyed.
  for (CWyDbModificationFilter* filter : m_filters)
    result = filter->FilterObjects(result);
  return result;
}
