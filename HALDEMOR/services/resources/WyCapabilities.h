// CWyCapabilities: named flags of the user's account that any part can test.
// Each capability may carry a number and is on while at least one source
// grants it, so two providers can grant the same capability independently.
// The application makes the implementation (CWyCapabilitiesImpl), which
// installs itself as the process-wide instance.
#pragma once
#include <set>

#include <QtCore/QString>
#include <QtCore/QStringList>

#include "HaldemorExport.h"
#include "root/OdTypes.h"
#include "services/accessors/WyAccessor.h"

class CWyString;

// Implemented by the application; told when the application announces a
// batch of changes.
class HALDEMOR_EXPORT CWyCapabilitiesReactor
{
public:
  virtual void OnCapabilitiesChanged() = 0;

protected:
  virtual ~CWyCapabilitiesReactor();
};

struct HALDEMOR_EXPORT CWyCapabilityDescription
{
  // Empty for a capability known only by number.
  QString m_capabilityName;
  // 0: none.
  OdInt32 m_nCapabilityId = 0;
  // The sources that grant it now; on while not empty.
  std::set<OdInt32> m_sources;

  bool IsAvailable() const { return !m_sources.empty(); }
};

class HALDEMOR_EXPORT CWyCapabilities
{
public:
  virtual ~CWyCapabilities();

  // The name, compared exactly (with case), is among those that are on.
  virtual bool HasCapability(const CWyString& name) = 0;
  // Reactors are not owned; duplicates and nulls are kept.
  virtual void AddReactor(CWyCapabilitiesReactor* pReactor) = 0;
  // Removes every occurrence.
  virtual void RemoveReactor(CWyCapabilitiesReactor* pReactor) = 0;
  // Registers a name, a number or both; names match without case.
  virtual void RegisterCapability(const CWyString& name, int id) = 0;
  // Every registered capability, on or off, in order of registration.
  virtual QStringList GetRegisteredCapabilities() const = 0;

  void RegisterCapability(const CWyString& name);
};

WY_DECLARE_ACCESSOR(WyCapabilities);
