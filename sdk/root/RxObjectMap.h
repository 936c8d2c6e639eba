// A thread-safe map from keys to counted references, behind the class
// dictionary and the protocol extensions of a class.
#pragma once
#include <map>
#include <mutex>
#include <utility>

#include "root/RxObject.h"

// put and remove hand out the entry they give up instead of releasing it under
// the lock: its destructor may come back to the map's owner.
template <class Key>
class RxObjectMap
{
public:
  // Null when the key is absent.
  OdRxObjectPtr get(const Key& key) const
  {
    const std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_entries.find(key);
    return found == m_entries.end() ? OdRxObjectPtr() : found->second;
  }
  OdRxObjectPtr put(const Key& key, OdRxObject* pObject)
  {
    const std::lock_guard<std::mutex> lock(m_mutex);
    OdRxObjectPtr& entry = m_entries[key];
    OdRxObjectPtr previous = std::move(entry);
    entry = pObject;
    return previous;
  }
  OdRxObjectPtr remove(const Key& key)
  {
    const std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_entries.find(key);
    if (found == m_entries.end())
      return OdRxObjectPtr();
    OdRxObjectPtr removed = std::move(found->second);
    m_entries.erase(found);
    return removed;
  }

private:
  mutable std::mutex m_mutex;
  std::map<Key, OdRxObjectPtr> m_entries;
};
