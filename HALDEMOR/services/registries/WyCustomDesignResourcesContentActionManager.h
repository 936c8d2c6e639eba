// The content actions that the application and its plug-ins add to the design
// resources, found by name.
#pragma once
#include <QtCore/QString>

#include "HaldemorExport.h"
#include "services/registries/WyNamedRegistry.h"

// Implemented by the application; the registry only asks for the name.
class HALDEMOR_EXPORT CWyCustomDesignResourcesContentAction
{
public:
  virtual QString GetName() const = 0;
  virtual ~CWyCustomDesignResourcesContentAction() = default;
};

class HALDEMOR_EXPORT CWyCustomDesignResourcesContentActionManager
{
public:
  // The process-wide registry.
  static CWyCustomDesignResourcesContentActionManager& instance();

  void add(CWyCustomDesignResourcesContentAction* pAction) { m_registry.add(pAction); }
  void remove(CWyCustomDesignResourcesContentAction* pAction) { m_registry.remove(pAction); }
  CWyCustomDesignResourcesContentAction* get(const QString& name) const
  {
    return m_registry.get(name);
  }

private:
  CWyNamedRegistry<CWyCustomDesignResourcesContentAction,
                   &CWyCustomDesignResourcesContentAction::GetName>
    m_registry;
};
