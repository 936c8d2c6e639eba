#include "root/RxDynamicLinker.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

OD_RX_DEFINE_BUILTIN_MEMBERS(OdRxDynamicLinker, OdRxObject)

namespace
{
struct ModuleEntry
{
  OdRxModuleFactory factory = nullptr;
  bool available = true;
  OdRxModulePtr pModule;
  int loads = 0;
};

// Modules are made and initialised under a recursive lock, so that a module's
// initApp may load others. They are let go of after the lock is given up: the
// last release may stop threads that are themselves waiting for the linker.
class OdRxDynamicLinkerImpl : public OdRxDynamicLinker
{
public:
  OdRxModulePtr loadModule(const OdString& moduleName, bool /*silent*/) override
  {
    const std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const auto found = m_entries.find(moduleName);
    if (found == m_entries.end() || !found->second.available || !found->second.factory)
      return OdRxModulePtr();
    ModuleEntry& entry = found->second;
    if (entry.pModule.isNull())
    {
      OdRxModulePtr pModule = entry.factory();
      if (pModule.isNull())
        return pModule;
      pModule->initApp();
      entry.pModule = pModule;
      m_loadOrder.push_back(moduleName);
    }
    ++entry.loads;
    return entry.pModule;
  }

  bool unloadModule(const OdString& moduleName) override
  {
    OdRxModulePtr pModule;
    {
      const std::lock_guard<std::recursive_mutex> lock(m_mutex);
      const auto found = m_entries.find(moduleName);
      if (found == m_entries.end() || found->second.pModule.isNull() ||
          found->second.pModule->numRefs() > 1)
        return false;
      pModule = takeModule(found);
    }
    return true;
  }

  OdRxModulePtr getModule(const OdString& moduleName) override
  {
    const std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const auto found = m_entries.find(moduleName);
    return found == m_entries.end() ? OdRxModulePtr() : found->second.pModule;
  }

  OdRxModulePtr loadApp(const OdString& appName, bool silent) override
  {
    return loadModule(appName, silent);
  }

  int getModuleCount() const override
  {
    const std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return static_cast<int>(m_loadOrder.size());
  }

  OdRxModulePtr getModuleAt(int index) const override
  {
    const std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (index < 0 || index >= static_cast<int>(m_loadOrder.size()))
      return OdRxModulePtr();
    return m_entries.at(m_loadOrder[static_cast<size_t>(index)]).pModule;
  }

  void setFactory(const OdString& moduleName, OdRxModuleFactory factory)
  {
    const std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_entries[moduleName].factory = factory;
  }

  OdRxModulePtr setAvailable(const OdString& moduleName, bool available)
  {
    const std::lock_guard<std::recursive_mutex> lock(m_mutex);
    ModuleEntry& entry = m_entries[moduleName];
    entry.available = available;
    return available ? OdRxModulePtr() : takeModule(m_entries.find(moduleName));
  }

  int loadCount(const OdString& moduleName) const
  {
    const std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const auto found = m_entries.find(moduleName);
    return found == m_entries.end() ? 0 : found->second.loads;
  }

private:
  typedef std::map<OdString, ModuleEntry> Entries;

  // Ends the module's life in the linker and hands the reference over, to be
  // released outside the lock.
  OdRxModulePtr takeModule(Entries::iterator found)
  {
    OdRxModulePtr pModule = std::move(found->second.pModule);
    if (!pModule.isNull())
    {
      m_loadOrder.erase(std::find(m_loadOrder.begin(), m_loadOrder.end(), found->first));
      pModule->uninitApp();
    }
    return pModule;
  }

  mutable std::recursive_mutex m_mutex;
  Entries m_entries;
  // Names of the loaded modules, oldest first.
  std::vector<OdString> m_loadOrder;
};

// Never destroyed, like the class dictionary: static objects may still load
// modules while the process exits.
OdRxDynamicLinkerImpl& linker()
{
  static OdStaticRxObject<OdRxDynamicLinkerImpl>* const s_pLinker =
    new OdStaticRxObject<OdRxDynamicLinkerImpl>();
  return *s_pLinker;
}
} // namespace

OdRxDynamicLinker* odrxDynamicLinker()
{
  return &linker();
}

void odrxRegisterModuleFactory(const OdString& moduleName, OdRxModuleFactory factory)
{
  linker().setFactory(moduleName, factory);
}

void odSdkSetModuleAvailable(const OdString& moduleName, bool available)
{
  // The module, if any, is released here, after the linker's lock.
  const OdRxModulePtr pDropped = linker().setAvailable(moduleName, available);
}

int odSdkModuleLoadCount(const OdString& moduleName)
{
  return linker().loadCount(moduleName);
}
