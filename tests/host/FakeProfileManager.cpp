/*
 * Implements the settings store over one map keyed by group and key, counting writes and logging
 * the flags of reads.
 */
#include "FakeProfileManager.h"

#include "db/filer/ResBuf.h"

namespace
{
std::pair<QString, QString> KeyOf(const CWyString& group, const CWyString& key)
{
  return {QString(group), QString(key)};
}
} // namespace

bool CWyFakeSettingsStore::has(const CWyString& group, const CWyString& key)
{
  return m_values.count(KeyOf(group, key)) != 0;
}

std::vector<CWyString> CWyFakeSettingsStore::list(const CWyString& group)
{
  std::vector<CWyString> names;
  const QString wanted(group);
  // Names come out in the map's sorted order, not in the order they were set.
  for (const auto& entry : m_values)
    if (entry.first.first == wanted)
      names.emplace_back(entry.first.second);
  return names;
}

OdSmartPtr<OdResBuf> CWyFakeSettingsStore::get(const CWyString& group, const CWyString& key, int flags)
{
  // Logged before the lookup, so reads of absent keys count too.
  m_getFlags.push_back(flags);
  const auto found = m_values.find(KeyOf(group, key));
  return found == m_values.end() ? OdSmartPtr<OdResBuf>() : found->second;
}

void CWyFakeSettingsStore::set(const CWyString& group, const CWyString& key, const OdSmartPtr<OdResBuf>& value)
{
  ++m_sets;
  // Replaces an earlier value; a null pointer is stored as well, and has then reports the key as
  // present.
  m_values[KeyOf(group, key)] = value;
}
