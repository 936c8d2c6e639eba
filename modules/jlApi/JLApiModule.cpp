/*
 * Supplies a module that lends its own manager member to the process-wide accessor, and counts the
 * Start calls that the manager receives. The count sits outside the module object, so it goes on
 * across reloads.
 */
#include "jlApi/JLApiModule.h"

#include "root/RxDynamicLinker.h"
#include "services/modules/WyJLAPIManager.h"

namespace
{
int g_nStarts = 0;

#define JLAPI_RESERVED(N)                                                          \
  void Reserved##N() override {}

class JLApiManager : public CWyJLAPIManager
{
public:
  void Start() override { ++g_nStarts; }
  JLAPI_RESERVED(02)
  JLAPI_RESERVED(03)
  JLAPI_RESERVED(04)
  JLAPI_RESERVED(05)
  JLAPI_RESERVED(06)
  JLAPI_RESERVED(07)
  JLAPI_RESERVED(08)
  JLAPI_RESERVED(09)
  JLAPI_RESERVED(10)
  JLAPI_RESERVED(11)
  JLAPI_RESERVED(12)
  JLAPI_RESERVED(13)
  JLAPI_RESERVED(14)
  JLAPI_RESERVED(15)
  JLAPI_RESERVED(16)
  JLAPI_RESERVED(17)
  JLAPI_RESERVED(18)
  JLAPI_RESERVED(19)
  JLAPI_RESERVED(20)
  JLAPI_RESERVED(21)
  JLAPI_RESERVED(22)
  JLAPI_RESERVED(23)
  JLAPI_RESERVED(24)
  JLAPI_RESERVED(25)
  JLAPI_RESERVED(26)
  JLAPI_RESERVED(27)
};

class JLApiModule : public OdRxModule
{
public:
  void initApp() override { SetWyJLAPIManager(&m_manager); }
  void uninitApp() override
  {
    // Clears the accessor only while it still points to this module's manager; a manager installed
    // by other code in the meantime stays in place.
    if (GetWyJLAPIManager() == &m_manager)
      SetWyJLAPIManager(nullptr);
  }

private:
  JLApiManager m_manager;
};

OdRxModulePtr makeModule()
{
  return OdRxModulePtr(new OdRxObjectImpl<JLApiModule>(), kOdRxObjAttach);
}

const bool g_bRegistered = (odrxRegisterModuleFactory(L"jlApi", &makeModule), true);
} // namespace

int jlApiModuleStartCount()
{
  return g_nStarts;
}
