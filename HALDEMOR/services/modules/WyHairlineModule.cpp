#include "services/modules/WyHairlineModule.h"

#include "root/RxDynamicLinker.h"

OD_RX_DEFINE_ABSTRACT_MEMBERS(CWyHairlineModule, CWyModule)

OdSmartPtr<CWyHairlineModule> GetHairline()
{
  const OdRxModulePtr pModule = odrxDynamicLinker()->loadModule(L"WyHairline", true);
  return CWyHairlineModule::cast(pModule.get());
}
