/*
 * Builds both modeler modules from one template, which pairs a module class with the extension it
 * holds, and looks up the extension of a module by name. Registration and lookup share the name
 * constants, so the two cannot drift apart.
 */
#include "ostrel_modeler/OstrelModelerModules.h"

#include "ostrel_modeler/OstrelRegionModeler.h"
#include "ostrel_modeler/OstrelSolidModeler.h"

#include "root/RxDynamicLinker.h"
#include "services/modules/WyDummyModelerModule.h"
#include "services/modules/WySpaModelerModule.h"

namespace
{
const OdChar kSpaName[] = L"Wy3DSolid";
const OdChar kDummyName[] = L"WyDummy3DSolid";

// A module of the given class that owns its extension.
template <class ModuleClass, class Extension>
class ModelerModule : public ModuleClass
{
public:
  void initApp() override {}
  void uninitApp() override {}
  // The pointer leads into the module object and carries no reference, so it is good only while
  // the module lives.
  CWyOstrelModelerExtension* GetModelerExtension() override { return &m_extension; }

private:
  Extension m_extension;
};

template <class ModuleClass, class Extension>
OdRxModulePtr makeModule()
{
  return OdRxModulePtr(new OdRxObjectImpl<ModelerModule<ModuleClass, Extension>>(), kOdRxObjAttach);
}

template <class ModuleClass>
CWyOstrelModelerExtension* loadedExtension(const OdChar* moduleName)
{
  const OdSmartPtr<ModuleClass> pModule =
    ModuleClass::cast(odrxDynamicLinker()->getModule(moduleName).get());
  return pModule.isNull() ? nullptr : pModule->GetModelerExtension();
}

// The comma expression runs both registrations during static initialisation and then yields true.
const bool g_bRegistered =
  (odrxRegisterModuleFactory(kSpaName, &makeModule<CWySpaModelerModule, CWyOstrelSolidModeler>),
   odrxRegisterModuleFactory(kDummyName, &makeModule<CWyDummyModelerModule, CWyOstrelRegionModeler>), true);
} // namespace

CWyOstrelModelerExtension* loadedSpaModelerExtension()
{
  return loadedExtension<CWySpaModelerModule>(kSpaName);
}

CWyOstrelModelerExtension* loadedDummyModelerExtension()
{
  return loadedExtension<CWyDummyModelerModule>(kDummyName);
}
