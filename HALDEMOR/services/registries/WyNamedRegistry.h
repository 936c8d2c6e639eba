// A registry of the application's contributions by name: plain pointers,
// owned by whoever registered them, ordered by QString's code-unit order.
#pragma once
#include <map>

#include <QtCore/QList>
#include <QtCore/QString>

template <class T, QString (T::*KeyOf)() const>
class CWyNamedRegistry
{
public:
  // A null entry is ignored, and so is a second one under a taken name.
  void add(T* pEntry)
  {
    if (pEntry)
      m_entries.emplace((pEntry->*KeyOf)(), pEntry);
  }

  // Only the entry itself is removed: a rejected duplicate that removes
  // itself must not unregister the entry that holds its name.
  void remove(T* pEntry)
  {
    const auto it = m_entries.find((pEntry->*KeyOf)());
    if (it != m_entries.end() && it->second == pEntry)
      m_entries.erase(it);
  }

  T* get(const QString& name) const
  {
    const auto it = m_entries.find(name);
    return it == m_entries.end() ? nullptr : it->second;
  }

  QList<QString> names() const
  {
    QList<QString> result;
    for (const auto& entry : m_entries)
      result.append(entry.first);
    return result;
  }

  template <class F>
  void forEach(F call) const
  {
    for (const auto& entry : m_entries)
      call(entry.second);
  }

private:
  std::map<QString, T*> m_entries;
};
