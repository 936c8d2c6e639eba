/*
 * Keeps the capabilities in one list in which each entry has a name, a number and the set of
 * sources granting it. Adding, removing and registering all go through Register, which finds or
 * creates the entry, and the callers then change its sources. Construction restores the stored
 * names, and InvokeCapabilityChange writes them back and tells the reactors.
 */
#include "services/resources/WyCapabilitiesImpl.h"

#include <algorithm>
#include <vector>

#include <QtCore/QSettings>

#include "core/WyString.h"

namespace
{
const QString kSettingsKey = QStringLiteral("account/caps");
const QChar kSeparator = QLatin1Char(';');
constexpr int kAllSources = -1;

void removeSource(CWyCapabilityDescription& capability, int source)
{
  // With sources {0, 2}, removing 0 leaves {2} and the capability stays on; removing -1 empties
  // the set and turns it off.
  if (source == kAllSources)
    capability.m_sources.clear();
  else
    capability.m_sources.erase(source);
}
} // namespace

class CWyCapabilitiesImplPrivate
{
public:
  typedef std::vector<CWyCapabilityDescription> Descriptions;

  // The registration rules: find by name (without case) and by number, then
  // create, complete or merge.
  CWyCapabilityDescription& Register(const QString& name, int id)
  {
    // The reference returned is good only until the next registration, which may grow or shrink
    // the vector. Callers use it at once.
    const auto byName = findByName(name);
    const auto byId = findById(id);
    if (byName == m_descriptions.end() && byId == m_descriptions.end())
    {
      m_descriptions.push_back(CWyCapabilityDescription{name, id, {}});
      return m_descriptions.back();
    }
    if (byName == m_descriptions.end())
    {
      // Known by number only: after ("", 7), registering ("Export", 7) names that entry. An empty
      // name must not wipe out one already there.
      if (!name.isEmpty())
        byId->m_capabilityName = name;
      return *byId;
    }
    if (byId != m_descriptions.end() && byId != byName)
      return merge(byName, byId, id);
    // 0 means no number was given, so a known number is kept; any other value replaces it.
    if (id != 0)
      byName->m_nCapabilityId = id;
    return *byName;
  }

  QStringList Names(bool onlyAvailable) const
  {
    QStringList names;
    // A capability known only by number contributes an empty string here.
    for (const CWyCapabilityDescription& capability : m_descriptions)
      if (!onlyAvailable || capability.IsAvailable())
        names.append(capability.m_capabilityName);
    return names;
  }

  std::vector<CWyCapabilitiesReactor*> m_reactors;
  Descriptions m_descriptions;

private:
  Descriptions::iterator findByName(const QString& name)
  {
    if (name.isEmpty())
      return m_descriptions.end();
    return std::find_if(m_descriptions.begin(), m_descriptions.end(),
                        [&](const CWyCapabilityDescription& capability) {
                          return capability.m_capabilityName.compare(name, Qt::CaseInsensitive) == 0;
                        });
  }

  Descriptions::iterator findById(int id)
  {
    if (id == 0)
      return m_descriptions.end();
    return std::find_if(m_descriptions.begin(), m_descriptions.end(),
                        [&](const CWyCapabilityDescription& capability) {
                          return capability.m_nCapabilityId == id;
                        });
  }

  // The capability found by name takes the number and the sources of the one
  // found by number, which leaves the list.
  CWyCapabilityDescription& merge(Descriptions::iterator byName, Descriptions::iterator byId, int id)
  {
    byName->m_nCapabilityId = id;
    // The union keeps every grant: {0} and {2} become {0, 2}.
    byName->m_sources.insert(byId->m_sources.begin(), byId->m_sources.end());
    // Positions are taken before the erase, which invalidates iterators from the erased entry on.
    // With the name at 3 and the number at 1, the survivor moves to 2; with the name at 1 and the
    // number at 3, it stays at 1.
    const auto nameIndex = byName - m_descriptions.begin();
    const auto idIndex = byId - m_descriptions.begin();
    m_descriptions.erase(byId);
    return m_descriptions[idIndex < nameIndex ? nameIndex - 1 : nameIndex];
  }
};

CWyCapabilitiesImpl::CWyCapabilitiesImpl() : m_pImpl(std::make_unique<CWyCapabilitiesImplPrivate>())
{
  const QSettings settings;
  if (settings.contains(kSettingsKey))
  {
    // Skipping empty parts drops capabilities that were stored without a name: "A;;B" restores A
    // and B.
    const QStringList names =
        settings.value(kSettingsKey).toString().split(kSeparator, Qt::SkipEmptyParts);
    for (const QString& name : names)
      AddCapability(CWyString(name), 0);
  }
  // Installed last, so whoever fetches the instance finds the stored names already restored.
  SetWyCapabilities(this);
}

CWyCapabilitiesImpl::~CWyCapabilitiesImpl()
{
  SetWyCapabilities(nullptr);
}

bool CWyCapabilitiesImpl::HasCapability(const CWyString& name)
{
  const QString& wanted = name;
  // Registration ignores case but this test does not: for a capability registered as "Export",
  // asking for "export" gives false.
  return m_pImpl->Names(true).contains(wanted, Qt::CaseSensitive);
}

void CWyCapabilitiesImpl::AddReactor(CWyCapabilitiesReactor* pReactor)
{
  m_pImpl->m_reactors.push_back(pReactor);
}

void CWyCapabilitiesImpl::RemoveReactor(CWyCapabilitiesReactor* pReactor)
{
  auto& reactors = m_pImpl->m_reactors;
  reactors.erase(std::remove(reactors.begin(), reactors.end(), pReactor), reactors.end());
}

void CWyCapabilitiesImpl::RegisterCapability(const CWyString& name, int id)
{
  m_pImpl->Register(name, id);
}

QStringList CWyCapabilitiesImpl::GetRegisteredCapabilities() const
{
  return m_pImpl->Names(false);
}

void CWyCapabilitiesImpl::AddCapability(const CWyString& name, int source)
{
  m_pImpl->Register(name, 0).m_sources.insert(source);
}

void CWyCapabilitiesImpl::AddCapability(int id, int source)
{
  m_pImpl->Register(QString(), id).m_sources.insert(source);
}

void CWyCapabilitiesImpl::RemoveCapability(const CWyString& name, int source)
{
  // Removing from an unknown name registers it, switched off, so it then appears among the
  // registered capabilities.
  removeSource(m_pImpl->Register(name, 0), source);
}

void CWyCapabilitiesImpl::RemoveCapability(int id, int source)
{
  removeSource(m_pImpl->Register(QString(), id), source);
}

void CWyCapabilitiesImpl::ClearCapabilities(int source)
{
  // Entries stay registered with their names and numbers; only their sources change.
  for (CWyCapabilityDescription& capability : m_pImpl->m_descriptions)
    removeSource(capability, source);
}

QStringList CWyCapabilitiesImpl::GetAvailableCapabilities() const
{
  return m_pImpl->Names(true);
}

void CWyCapabilitiesImpl::InvokeCapabilityChange()
{
  // Written before the reactors are called, so the stored list is already current when they run.
  QSettings().setValue(kSettingsKey, GetAvailableCapabilities().join(kSeparator));
  // By index: a reactor that changes the list (which it must not) cannot
  // leave the loop on a dangling iterator.
  const auto& reactors = m_pImpl->m_reactors;
  for (std::size_t i = 0; i < reactors.size(); ++i)
    if (reactors[i])
      reactors[i]->OnCapabilitiesChanged();
}
