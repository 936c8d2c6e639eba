#include "services/modules/WyModuleDynBlocks.h"

#include "root/RxDynamicLinker.h"

CWyModuleDynBlocks::CWyModuleDynBlocks()
  : m_pModule(OdDbDynBlocksModule::cast(odrxDynamicLinker()->loadApp(OD_DYNBLOCKS_MODULE_NAME, true)))
{
}

CWyModuleDynBlocks* CWyModuleDynBlocks::instance()
{
  // Made once, also when threads race for it, and never destroyed: static
  // objects may still ask for dynamic blocks while the image unloads.
  static CWyModuleDynBlocks* const s_pInstance = new CWyModuleDynBlocks();
  return s_pInstance;
}

// Smart-pointer arguments go on as copies holding their own reference; the
// others unchanged. Without the module every factory answers empty.
#define WY_DYNBLOCKS_DEFINE_FACTORY(Position, Wrapper)                             \
  OdSmartPtr<Od##Wrapper> CWyModuleDynBlocks::Wrapper()                            \
  {                                                                                \
    return m_pModule.isNull() ? OdSmartPtr<Od##Wrapper>()                          \
                              : OdSmartPtr<Od##Wrapper>(m_pModule->Wrapper());     \
  }
#define WY_DYNBLOCKS_DEFINE_FACTORY1(Position, Wrapper, Argument)                  \
  OdSmartPtr<Od##Wrapper> CWyModuleDynBlocks::Wrapper(Argument argument)           \
  {                                                                                \
    return m_pModule.isNull() ? OdSmartPtr<Od##Wrapper>()                          \
                              : OdSmartPtr<Od##Wrapper>(m_pModule->Wrapper(argument)); \
  }

OD_DYNBLOCKS_FACTORIES(WY_DYNBLOCKS_DEFINE_FACTORY, WY_DYNBLOCKS_DEFINE_FACTORY1,
                       WY_DYNBLOCKS_DEFINE_FACTORY, WY_DYNBLOCKS_DEFINE_FACTORY1)
