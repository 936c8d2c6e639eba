// The test "WyHairline" module registers itself with the dynamic linker
// when the executable that links it starts. It accepts every event and does nothing with it.
#include "core/WyResultCodes.h"
#include "root/RxDynamicLinker.h"
#include "services/modules/WyHairlineModule.h"

namespace
{
class HairlineModule : public CWyHairlineModule
{
public:
  void initApp() override {}
  void uninitApp() override {}
  int OnModuleEvent(ModuleEvent, CWyEventData*) override { return WyResult::kOk; }
};

OdRxModulePtr makeModule()
{
  return OdRxModulePtr(new OdRxObjectImpl<HairlineModule>(), kOdRxObjAttach);
}

const bool g_bRegistered = (odrxRegisterModuleFactory(L"WyHairline", &makeModule), true);
} // namespace
