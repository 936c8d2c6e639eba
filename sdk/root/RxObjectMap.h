// A thread-safe map from keys to counted references, behind the class
// dictionary and the protocol extensions of a class.
#pragma once
#include <atomic>
#include <cstddef>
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
    // Most classes of a chain extend nothing: those are passed without the lock.
    if (m_size.load(std::memory_order_acquire) == 0)
      return OdRxObjectPtr();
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
    m_size.store(m_entries.size(), std::memory_order_release);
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
    m_size.store(m_entries.size(), std::memory_order_release);
    return removed;
  }

private:
  mutable std::mutex m_mutex;
  std::map<Key, OdRxObjectPtr> m_entries;
  std::atomic<std::size_t> m_size{0};
};
