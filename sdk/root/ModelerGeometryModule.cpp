// "ModelerGeometry": the SDK's modeler geometry module. The library only
// loads it ahead of the solid-modeler modules, so the SDK's is empty.
#include "root/RxDynamicLinker.h"

namespace
{
class ModelerGeometryModule : public OdRxModule
{
public:
  void initApp() override {}
  void uninitApp() override {}
};

OdRxModulePtr makeModule()
{
  return OdRxModulePtr(new OdRxObjectImpl<ModelerGeometryModule>(), kOdRxObjAttach);
}

const bool g_bRegistered = (odrxRegisterModuleFactory(L"ModelerGeometry", &makeModule), true);
} // namespace
