#include <QtCore/QString>

#include "root/RxDynamicLinker.h"
#include "services/modules/WyDummyModelerModule.h"
#include "services/modules/WyOstrelModelerExtension.h"
#include "services/modules/WySpaModelerModule.h"
#include "services/resources/WyResources.h"
#include "services/utils/WyUtilsServices.h"

namespace
{
// The modeler module whose extension is installed. Holding it keeps the
// extension valid even if somebody asks the linker to unload the module.
OdRxModulePtr& installedModeler()
{
  static OdRxModulePtr s_pModule;
  return s_pModule;
}

// Modules come only from the linker's registered factories, never from a
// file named by the caller. A module that is missing, of another class or
// without an extension is named in a warning, and nothing is installed.
void warnModuleUnusable(const OdChar* moduleName, const char* why)
{
  qWarning("CWyUtils::LoadModeler: the modeler module %s %s", qPrintable(QString::fromWCharArray(moduleName)), why);
}

// Loads the module and installs its extension; nothing when it is unusable.
template <class ModelerModule>
void installModeler(const OdChar* moduleName)
{
  const OdRxModulePtr pLoaded = odrxDynamicLinker()->loadApp(moduleName, true);
  if (pLoaded.isNull())
    return warnModuleUnusable(moduleName, "could not be loaded");
  const OdSmartPtr<ModelerModule> pModule = ModelerModule::cast(pLoaded.get());
  if (pModule.isNull())
    return warnModuleUnusable(moduleName, "is not a modeler module");
  CWyOstrelModelerExtension* pExtension = pModule->GetModelerExtension();
  if (pExtension)
    installedModeler() = pLoaded;
  else
    warnModuleUnusable(moduleName, "offers no modeler extension");
  SetWyOstrelModelerExtension(pExtension);
}
} // namespace

void CWyUtilsServices::LoadModeler()
{
  // The geometry module is loaded for the modeler modules; nothing of it is
  // used here.
  odrxDynamicLinker()->loadApp(L"ModelerGeometry", true);
  if (WyFeatureAcis())
    installModeler<CWySpaModelerModule>(L"Wy3DSolid");
  else
    installModeler<CWyDummyModelerModule>(L"WyDummy3DSolid");
}
