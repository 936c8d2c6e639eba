#include "db/dynblocks/DbDynBlocksModule.h"

#include "root/RxDynamicLinker.h"

#define OD_DYNBLOCKS_DEFINE_TYPE(Name) OD_RX_DEFINE_BUILTIN_MEMBERS(Name, OdRxObject)
OD_DYNBLOCKS_TYPES(OD_DYNBLOCKS_DEFINE_TYPE)

OD_RX_DEFINE_BUILTIN_MEMBERS(OdDbDynBlockWrapper, OdRxObject)
#define OD_DYNBLOCKS_DEFINE_WRAPPER(Name) OD_RX_DEFINE_BUILTIN_MEMBERS(Od##Name, OdDbDynBlockWrapper)
OD_DYNBLOCKS_WRAPPERS(OD_DYNBLOCKS_DEFINE_WRAPPER)

OD_RX_DEFINE_BUILTIN_MEMBERS(OdDbDynBlocksModule, OdRxModule)

namespace
{
// What a wrapper records of its argument: an object's address, or the
// address of the id or value set it was handed.
const void* addressOf(const void* pObject)
{
  return pObject;
}

template <class T>
const void* addressOf(const OdSmartPtr<T>& pObject)
{
  return pObject.get();
}

const void* addressOf(const OdDbObjectId& id)
{
  return &id;
}

const void* addressOf(const OdDbBlockParamValueSet& values)
{
  return &values;
}

template <class Wrapper>
OdSmartPtr<Wrapper> newWrapper(int position, const void* pWrapped)
{
  OdSmartPtr<Wrapper> pWrapper(new OdRxObjectImpl<Wrapper>(), kOdRxObjAttach);
  pWrapper->set(position, pWrapped);
  return pWrapper;
}

OdRxModulePtr makeModule()
{
  return OdRxModulePtr(new OdRxObjectImpl<OdDbDynBlocksModule>(), kOdRxObjAttach);
}

const bool g_bRegistered = (odrxRegisterModuleFactory(OD_DYNBLOCKS_MODULE_NAME, &makeModule), true);
} // namespace

void OdDbDynBlocksModule::initApp() {}

void OdDbDynBlocksModule::uninitApp() {}

#define OD_DYNBLOCKS_DEFINE_FACTORY(Position, Wrapper)                             \
  OdSmartPtr<Od##Wrapper> OdDbDynBlocksModule::Wrapper()                           \
  {                                                                                \
    return newWrapper<Od##Wrapper>(Position, nullptr);                             \
  }
#define OD_DYNBLOCKS_DEFINE_FACTORY1(Position, Wrapper, Argument)                  \
  OdSmartPtr<Od##Wrapper> OdDbDynBlocksModule::Wrapper(Argument argument)          \
  {                                                                                \
    return newWrapper<Od##Wrapper>(Position, addressOf(argument));                 \
  }
#define OD_DYNBLOCKS_DEFINE_RX_FACTORY(Position, Wrapper)                          \
  OdRxObjectPtr OdDbDynBlocksModule::Wrapper() { return newWrapper<Od##Wrapper>(Position, nullptr); }
#define OD_DYNBLOCKS_DEFINE_RX_FACTORY1(Position, Wrapper, Argument)               \
  OdRxObjectPtr OdDbDynBlocksModule::Wrapper(Argument argument)                    \
  {                                                                                \
    return newWrapper<Od##Wrapper>(Position, addressOf(argument));                 \
  }

OD_DYNBLOCKS_FACTORIES(OD_DYNBLOCKS_DEFINE_FACTORY, OD_DYNBLOCKS_DEFINE_FACTORY1,
                       OD_DYNBLOCKS_DEFINE_RX_FACTORY, OD_DYNBLOCKS_DEFINE_RX_FACTORY1)
