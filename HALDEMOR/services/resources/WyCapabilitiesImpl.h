// CWyCapabilitiesImpl: the capability registry. The capabilities that are
// on survive a restart as their names, joined with ";", in the settings key
// "account/caps"; they come back granted by source 0.
//
// Those restored grants are only what this machine remembers: the settings
// file is the user's to edit, so a grant by source 0 is a hint until a
// provider that asks the account grants it again (and the application may
// drop the remembered ones with ClearCapabilities(0) once it has). A feature
// that must be paid for is checked where the account is, not here.
#pragma once
#include <memory>

#include "HaldemorExport.h"
#include "services/resources/WyCapabilities.h"

class CWyCapabilitiesImplPrivate;

class HALDEMOR_EXPORT CWyCapabilitiesImpl : public CWyCapabilities
{
public:
  // Restores the stored names and installs this object with SetWyCapabilities.
  CWyCapabilitiesImpl();
  // Clears the accessor, whatever it holds.
  ~CWyCapabilitiesImpl() override;
  CWyCapabilitiesImpl(const CWyCapabilitiesImpl&) = delete;
  CWyCapabilitiesImpl& operator=(const CWyCapabilitiesImpl&) = delete;

  bool HasCapability(const CWyString& name) override;
  void AddReactor(CWyCapabilitiesReactor* pReactor) override;
  void RemoveReactor(CWyCapabilitiesReactor* pReactor) override;
  void RegisterCapability(const CWyString& name, int id) override;
  QStringList GetRegisteredCapabilities() const override;
  using CWyCapabilities::RegisterCapability;

  // The add and remove operations find or create the capability as
  // RegisterCapability does. A source of -1 removes every source.
  void AddCapability(const CWyString& name, int source);
  void AddCapability(int id, int source);
  void RemoveCapability(const CWyString& name, int source);
  void RemoveCapability(int id, int source);
  void ClearCapabilities(int source);
  QStringList GetAvailableCapabilities() const;
  // Stores the names that are on and notifies the reactors; none of the
  // operations above does either by itself.
  void InvokeCapabilityChange();

private:
  std::unique_ptr<CWyCapabilitiesImplPrivate> m_pImpl;
};
