#include "root/RxDynamicLinker.h"
#include "services/modules/WyDummyModelerModule.h"
#include "services/modules/WyOstrelModelerExtension.h"
#include "services/modules/WySpaModelerModule.h"
#include "services/resources/WyResources.h"
#include "services/utils/WyUtilsServices.h"

namespace
{
// The configuration's ACIS feature; without a configuration there is none.
bool acisFeature()
{
  const CWyResources* pResources = GetWyResources();
  return pResources && pResources->featureAcis();
}

// The modeler module whose extension is installed. Holding it keeps the
// extension valid even if somebody asks the linker to unload the module.
OdRxModulePtr& installedModeler()
{
  static OdRxModulePtr s_pModule;
  return s_pModule;
}

// Loads the module and installs its extension; nothing when it is missing.
template <class ModelerModule>
void installModeler(const OdChar* moduleName)
{
  const OdRxModulePtr pLoaded = odrxDynamicLinker()->loadApp(moduleName, true);
  if (pLoaded.isNull())
    return;
  const OdSmartPtr<ModelerModule> pModule(pLoaded);
  CWyOstrelModelerExtension* pExtension = pModule->GetModelerExtension();
  if (pExtension)
    installedModeler() = pLoaded;
  SetWyOstrelModelerExtension(pExtension);
}
} // namespace

void CWyUtilsServices::LoadModeler()
{
  // The geometry module is loaded for the modeler modules; nothing of it is
  // used here.
  odrxDynamicLinker()->loadApp(L"ModelerGeometry", true);
  if (acisFeature())
    installModeler<CWySpaModelerModule>(L"Wy3DSolid");
  else
    installModeler<CWyDummyModelerModule>(L"WyDummy3DSolid");
}
