/*
 * Supplies a module whose web view factory the manager can call between initApp and uninitApp, and
 * counts both calls in variables that outlive the module object.
 */
#include "WyWebWidget/WebWidgetModule.h"

#include "root/RxDynamicLinker.h"
#include "services/modules/WyWebWidgetFactory.h"
#include "services/modules/WyWebWidgetManager.h"

namespace
{
int g_nStarts = 0;
int g_nStops = 0;

class RecordingFactory : public CWyWebWidgetFactory
{
public:
  CWyWebView* CreateWebView(CWyWebWidgetManager* manager) override
  {
    return new CWyRecordingWebView(manager);
  }
};

class WebWidgetModule : public OdRxModule
{
public:
  void initApp() override
  {
    ++g_nStarts;
    CWyWebWidgetManager::GetManager()->SetFactory(&m_factory);
  }
  void uninitApp() override
  {
    ++g_nStops;
    CWyWebWidgetManager::GetManager()->SetFactory(nullptr);
  }

private:
  // The manager is given this member's address, so uninitApp must withdraw it before the module
  // object goes away.
  RecordingFactory m_factory;
};

OdRxModulePtr makeModule()
{
  return OdRxModulePtr(new OdRxObjectImpl<WebWidgetModule>(), kOdRxObjAttach);
}

const bool g_bRegistered = (odrxRegisterModuleFactory(L"WyWebWidget", &makeModule), true);
} // namespace

int webWidgetModuleStarts()
{
  return g_nStarts;
}

int webWidgetModuleStops()
{
  return g_nStops;
}
