/*
 * Removes reactors and trackers and answers abort polls; removal drops every occurrence of the
 * pointer and ignores an unknown one.
 */
#include "FakeInputPointManager.h"

#include <algorithm>

namespace
{
template <class T>
void erase(std::vector<T*>& items, T* pItem)
{
  items.erase(std::remove(items.begin(), items.end(), pItem), items.end());
}
} // namespace

void CWyFakeInputPointManager::RemoveInputContextReactor(CWyInputContextReactor* pReactor)
{
  erase(reactors, pReactor);
}

void CWyFakeInputPointManager::RemoveTracker(CWyTracker* pTracker)
{
  erase(trackers, pTracker);
}

bool CWyFakeInputPointManager::IsCalculationAbortEvent()
{
  // Counted before the test, so a limit of 0 aborts the first poll.
  ++polls;
  return abort || (m_allowedPolls >= 0 && polls > m_allowedPolls);
}
