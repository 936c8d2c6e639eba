#include "db/dynblocks/DbDynBlocksModule.h"

#include "db/tables/DbBlockTableRecord.h"
#include "db/core/DbDatabase.h"
#include "db/objects/DbDictionary.h"
#include "db/tables/DbSymbolTable.h"
#include "db/objects/DbXrecord.h"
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

// The two kinds with operations learn their block; the others need nothing.
template <class Wrapper, class Argument>
void initWrapper(Wrapper&, const Argument&)
{
}

void initWrapper(OdDbDynBlockReference_wrapper& wrapper, OdDbBlockReference* pReference)
{
  if (pReference)
    wrapper.setBlock(pReference->blockTableRecord());
}

void initWrapper(OdDbDynBlockReference_wrapper& wrapper, const OdDbObjectId& referenceId)
{
  initWrapper(wrapper, OdDbBlockReference::cast(referenceId.openObject()).get());
}

void initWrapper(OdDbDynBlockTableRecord_wrapper& wrapper, const OdDbObjectId& blockId)
{
  wrapper.setBlock(blockId);
}

template <class Wrapper>
OdSmartPtr<Wrapper> newWrapper(int position, const void* pWrapped)
{
  OdSmartPtr<Wrapper> pWrapper(new OdRxObjectImpl<Wrapper>(), kOdRxObjAttach);
  pWrapper->set(position, pWrapped);
  return pWrapper;
}

template <class Wrapper, class Argument>
OdSmartPtr<Wrapper> newWrapper(int position, const Argument& argument)
{
  OdSmartPtr<Wrapper> pWrapper = newWrapper<Wrapper>(position, addressOf(argument));
  initWrapper(*pWrapper, argument);
  return pWrapper;
}

// The representations a block lists, or none when it is no definition.
bool representationsListed(const OdDbObjectId& blockId, OdDbObjectIdArray& ids)
{
  const OdDbObjectPtr pBlock = blockId.openObject();
  if (pBlock.isNull())
    return false;
  const OdDbDictionaryPtr pDictionary = OdDbDictionary::cast(pBlock->extensionDictionary().openObject());
  const OdDbXrecordPtr pMark =
    pDictionary.isNull() ? OdDbXrecordPtr() : OdDbXrecord::cast(pDictionary->getAt(OD_DYNBLOCKS_MARK, OdDb::kForRead));
  if (pMark.isNull())
    return false;
  for (OdResBufPtr pItem = pMark->rbChain(); !pItem.isNull(); pItem = pItem->next())
    ids.append(pItem->getObjectId(blockId.database()));
  return true;
}

// The definition the block belongs to; null for a plain block.
OdDbObjectId definitionOf(const OdDbObjectId& blockId)
{
  OdDbObjectIdArray ids;
  if (representationsListed(blockId, ids))
    return blockId;
  OdDbDatabase* pDb = blockId.database();
  if (!pDb)
    return OdDbObjectId();
  const OdDbSymbolTablePtr pBlocks = pDb->getBlockTableId().safeOpenObject();
  for (OdDbSymbolTableIteratorPtr pIt = pBlocks->newIterator(); !pIt->done(); pIt->step())
  {
    ids.clear();
    if (representationsListed(pIt->getRecordId(), ids) && ids.contains(blockId))
      return pIt->getRecordId();
  }
  return OdDbObjectId();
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
    return newWrapper<Od##Wrapper>(Position, argument);                            \
  }
#define OD_DYNBLOCKS_DEFINE_RX_FACTORY(Position, Wrapper)                          \
  OdRxObjectPtr OdDbDynBlocksModule::Wrapper() { return newWrapper<Od##Wrapper>(Position, nullptr); }
#define OD_DYNBLOCKS_DEFINE_RX_FACTORY1(Position, Wrapper, Argument)               \
  OdRxObjectPtr OdDbDynBlocksModule::Wrapper(Argument argument)                    \
  {                                                                                \
    return newWrapper<Od##Wrapper>(Position, argument);                            \
  }

OD_DYNBLOCKS_FACTORIES(OD_DYNBLOCKS_DEFINE_FACTORY, OD_DYNBLOCKS_DEFINE_FACTORY1,
                       OD_DYNBLOCKS_DEFINE_RX_FACTORY, OD_DYNBLOCKS_DEFINE_RX_FACTORY1)

bool OdDbDynBlockReference_wrapper::isDynamicBlock() const
{
  return !dynamicBlockTableRecord().isNull();
}

OdDbObjectId OdDbDynBlockReference_wrapper::dynamicBlockTableRecord() const
{
  return definitionOf(m_blockId);
}

bool OdDbDynBlockTableRecord_wrapper::isDynamicBlock() const
{
  return !blockTableRecordId().isNull();
}

OdDbObjectId OdDbDynBlockTableRecord_wrapper::blockTableRecordId() const
{
  return definitionOf(m_blockId);
}

void OdDbDynBlockTableRecord_wrapper::getAnonymousBlockIds(OdDbObjectIdArray& ids) const
{
  ids.clear();
  representationsListed(blockTableRecordId(), ids);
}
