// Block nesting tests, dynamic blocks and generated block names.
#include <chrono>
#include <mutex>
#include <random>
#include <set>
#include <vector>

#include "core/WyString.h"
#include "db/entities/DbBlockReference.h"
#include "db/tables/DbBlockTableRecord.h"
#include "db/core/DbDatabase.h"
#include "db/objects/DbDictionary.h"
#include "db/tables/DbSymbolTable.h"
#include "db/filer/DxfCode.h"
#include "documents/WyCustBlockUtils.h"
#include "documents/utils/WyUtilsDocuments.h"
#include "services/modules/WyModuleDynBlocks.h"

namespace
{
typedef std::set<OdDbObjectId> BlockSet;

// Compares without regard to case, so "Door" matches "DOOR".
bool hasName(const OdDbBlockTableRecord& block, const CWyString& name)
{
  return CWyString(block.getName()).equalNoCase(name);
}

// Breadth first over the blocks reachable from the block, each once: nesting
// of any depth takes no stack.
bool hasReferences(const OdDbObjectId& blockId, const CWyString& name)
{
  // Blocks already examined. Without it, two blocks that refer to each other would keep the loop
  // running forever.
  BlockSet seen;
  std::vector<OdDbObjectId> pending{blockId};
  while (!pending.empty())
  {
    const OdDbObjectId id = pending.back();
    pending.pop_back();
    const OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::cast(id.openObject());
    // An id that does not open as a block is skipped, and so is one queued twice, since the same
    // block may be referenced from many places.
    if (pBlock.isNull() || !seen.insert(id).second)
      continue;
    // The starting block is tested as well, so a block that bears the name itself gives true even
    // when it is empty.
    if (hasName(*pBlock, name))
      return true;
    for (OdDbObjectIteratorPtr pIt = pBlock->newIterator(true, true); !pIt->done(); pIt->step())
      if (const OdDbBlockReferencePtr pReference = OdDbBlockReference::cast(pIt->entity()); !pReference.isNull())
        pending.push_back(pReference->blockTableRecord());
  }
  return false;
}

// The block a self-reference test looks into: the object's own, or the
// definition behind a reference.
OdDbObjectId blockToLookInto(const OdDbObjectId& object)
{
  // A dynamic reference points at an anonymous block whose generated name would not match the one
  // searched for, so its definition is preferred. An object that is not a reference is taken to be
  // the block itself.
  const OdDbBlockReferencePtr pReference = OdDbBlockReference::cast(object.openObject());
  if (pReference.isNull())
    return object;
  const OdDbObjectId definition = CWyUtilsDocuments::GetDynBlockId(pReference);
  return definition.isValid() ? definition : pReference->blockTableRecord();
}

// A depth-first walk kept on the heap: the blocks on the way down with the
// place reached among each one's entities. A block met again on the way down
// contains itself; a block whose walk ended without an answer is not walked
// again.
class SelfReferenceWalk
{
public:
  // The name is kept by reference and must outlive the walk.
  SelfReferenceWalk(const OdDbObjectId& object, const CWyString& name) : m_object(object), m_name(name) {}

  // True when a block is met again inside itself, when a block on the way bears the name, or when
  // the starting object turns up among the entities. If A holds a reference to B and B one to A,
  // the path grows to A, B, and entering A again gives the answer.
  bool Found()
  {
    if (enter(m_object))
      return true;
    while (!m_path.empty())
    {
      // This reference into the vector is valid only until enter() pushes a new step, which may
      // move the storage.
      Step& top = m_path.back();
      if (top.pEntities->done())
      {
        // Taken off the way so that sharing is not mistaken for nesting: when B and C both use D,
        // the second meeting with D finds it in m_done and passes on.
        m_onTheWay.erase(top.block);
        m_done.insert(top.block);
        m_path.pop_back();
        continue;
      }
      // The id and the kind are read before the iterator advances, and it advances before enter()
      // is called, so the walk resumes at the next entity when it comes back to this block.
      const OdDbObjectId referenceId = top.pEntities->objectId();
      const bool isReference = !OdDbBlockReference::cast(top.pEntities->entity()).isNull();
      top.pEntities->step();
      if (isReference && (referenceId == m_object || enter(referenceId)))
        return true;
    }
    return false;
  }

private:
  // One level of the descent; the iterator remembers where to go on once the deeper levels are
  // finished.
  struct Step
  {
    OdDbObjectId block;
    OdDbObjectIteratorPtr pEntities;
  };

  // True when the object's block answers at once; else its walk is begun.
  bool enter(const OdDbObjectId& object)
  {
    const OdDbObjectId blockId = blockToLookInto(object);
    const OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::cast(blockId.openObject());
    if (pBlock.isNull() || m_done.count(blockId))
      return false;
    // A failed insertion means the block is still open further up the path, so it contains itself.
    if (!m_onTheWay.insert(blockId).second || hasName(*pBlock, m_name))
      return true;
    m_path.push_back({blockId, pBlock->newIterator(true, true)});
    return false;
  }

  const OdDbObjectId m_object;
  const CWyString& m_name;
  // Holds exactly the blocks of the steps in m_path, for a quick test of whether a block is open;
  // both must change together.
  BlockSet m_onTheWay;
  BlockSet m_done;
  std::vector<Step> m_path;
};

// Extended-data applications a dynamic-block definition carries.
const wchar_t* const kTrueName = L"AcDbDynamicBlockTrueName";
const wchar_t* const kTrueName2 = L"AcDbDynamicBlockTrueName2";
// The two true-name entries are also what IsDynBlock() looks for, so removing this list makes the
// definition count as an ordinary block.
const wchar_t* const kDefinitionApplications[] = {L"AcDbBlockRepETag", L"ACAD", L"AcDbDynamicBlockGUID", kTrueName,
                                                  kTrueName2};

// Extended data set with just the application name (group 1001) and no values after it deletes
// that application's data.
void removeXData(OdDbObject& object, const wchar_t* application)
{
  const OdResBufPtr pApplication = OdResBuf::newRb(1001);
  pApplication->setString(application);
  object.setXData(pApplication);
}

// Collects the references before changing any, because setBlockTableRecord() alters the very lists
// they are read from.
void repointReferences(const OdDbObjectIdArray& blocks, const OdDbObjectId& definition)
{
  OdDbObjectIdArray references;
  for (const OdDbObjectId& id : blocks)
    if (const OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::cast(id.openObject()); !pBlock.isNull())
      pBlock->getBlockReferenceIds(references, true, false);
  for (const OdDbObjectId& id : references)
  {
    const OdDbBlockReferencePtr pReference = OdDbBlockReference::cast(id.openObject(OdDb::kForWrite));
    if (pReference.isNull())
      continue;
    pReference->setBlockTableRecord(definition);
    if (pReference->extensionDictionary().isNull())
      continue;
    const OdDbDictionaryPtr pDictionary = pReference->extensionDictionary().safeOpenObject(OdDb::kForWrite);
    // The representation entry ties the reference to its dynamic definition. It goes before the
    // release, which drops an extension dictionary only when nothing is left in it.
    pDictionary->remove(L"AcDbBlockRepresentation");
    pReference->releaseExtensionDictionary();
  }
}

// Turns a dynamic definition into a plain block: the enhanced-block object is erased, its
// dictionary entries go, then the extended data. Geometry is not touched.
void stripDefinition(const OdDbObjectId& definition)
{
  const OdDbObjectPtr pDefinition = definition.openObject(OdDb::kForWrite);
  if (pDefinition.isNull())
    return;
  if (!pDefinition->extensionDictionary().isNull())
  {
    // Opened for reading in a scope of its own, so it is let go before the same dictionary is
    // opened for writing below.
    const OdDbDictionaryPtr pDictionary = pDefinition->extensionDictionary().safeOpenObject();
    if (const OdDbObjectPtr pEnhanced = pDictionary->getAt(L"ACAD_ENHANCEDBLOCK", OdDb::kForWrite); !pEnhanced.isNull())
      pEnhanced->erase();
  }
  if (!pDefinition->extensionDictionary().isNull())
  {
    const OdDbDictionaryPtr pDictionary = pDefinition->extensionDictionary().safeOpenObject(OdDb::kForWrite);
    pDictionary->remove(L"ACAD_ENHANCEDBLOCK");
    pDictionary->remove(L"AcDbDynamicBlockRoundTripPurgePreventer");
    pDefinition->releaseExtensionDictionary();
  }
  for (const wchar_t* application : kDefinitionApplications)
    removeXData(*pDefinition, application);
}

// Generated names draw from a generator of their own, seeded once.
std::mt19937& nameGenerator()
{
  // Initialised once, from the clock in milliseconds cut to 32 bits. Drawing from the generator
  // changes its state and is not guarded here; GenerateUniqueBlockID() holds the lock for that.
  static std::mt19937 generator(
    std::uint32_t(std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1)));
  return generator;
}
} // namespace

bool CWyUtilsDocuments::HasReferences(OdDbObjectId block, const CWyString& name)
{
  return hasReferences(block, name);
}

// Takes either a block reference or a block record.
bool CWyUtilsDocuments::HasSelfReferences(OdDbObjectId object, const CWyString& name)
{
  return SelfReferenceWalk(object, name).Found();
}

// Asks the dynamic-block module first and the custom-block utilities second. An ordinary block, a
// null reference or one whose block does not open gives a null id, which callers read as "no
// definition behind it".
OdDbObjectId CWyUtilsDocuments::GetDynBlockId(OdSmartPtr<OdDbBlockReference> reference)
{
  if (reference.isNull())
    return OdDbObjectId();
  const OdDbObjectId blockId = reference->blockTableRecord();
  if (OdDbBlockTableRecord::cast(blockId.openObject()).isNull())
    return OdDbObjectId();
  const OdDbDynBlockReference_wrapperPtr pView =
    CWyModuleDynBlocks::instance()->DbDynBlockReference_wrapper(reference.get());
  if (!pView.isNull() && pView->isDynamicBlock())
    return pView->dynamicBlockTableRecord();
  CWyCustBlockUtils* pCustom = CWyCustBlockUtils::Get();
  if (pCustom && pCustom->IsCustomBlock(blockId, false))
    return pCustom->GetCustomBlockDefinition(blockId);
  return OdDbObjectId();
}

bool CWyUtilsDocuments::IsDynBlock(const OdDbObjectId& id)
{
  const OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::cast(id.openObject(OdDb::kForWrite));
  return !pBlock.isNull() && (!pBlock->xData(kTrueName).isNull() || !pBlock->xData(kTrueName2).isNull());
}

// The extended data starts with the application name, so the true name is the buffer after it. If
// that is absent or not a string, the record's own name is returned.
CWyString CWyUtilsDocuments::GetDynBlockName(OdSmartPtr<OdDbBlockTableRecord> block)
{
  if (block.isNull())
    return CWyString();
  const OdResBufPtr pApplication = block->xData(kTrueName);
  const OdResBufPtr pName = pApplication.isNull() ? OdResBufPtr() : pApplication->next();
  if (pName.isNull() || OdDxfCode::_getType(pName->restype()) != OdDxfCode::String)
    return CWyString(block->getName());
  return CWyString(pName->getString());
}

// An id that is not a dynamic block counts as success, as there is nothing to remove. False means
// the definition was not found, and then nothing has been changed.
bool CWyUtilsDocuments::RemoveDynBlock(const OdDbObjectId& id)
{
  if (!IsDynBlock(id))
    return true;
  CWyModuleDynBlocks* pModule = CWyModuleDynBlocks::instance();
  const OdDbDynBlockTableRecord_wrapperPtr pWrapper = pModule ? pModule->DbDynBlockTableRecord_wrapper(id) : nullptr;
  const OdDbObjectId definition = pWrapper.isNull() ? OdDbObjectId() : pWrapper->blockTableRecordId();
  const OdDbDynBlockTableRecord_wrapperPtr pDefinition =
    definition.isNull() ? OdDbDynBlockTableRecord_wrapperPtr() : pModule->DbDynBlockTableRecord_wrapper(definition);
  if (pDefinition.isNull())
    return false;
  // Given another block's id, only that block is folded into the definition, which stays dynamic.
  // Given the definition D with anonymous blocks U1 and U2, both are folded into D and D is then
  // stripped.
  OdDbObjectIdArray blocks;
  if (definition != id)
    blocks.append(id);
  else
    pDefinition->getAnonymousBlockIds(blocks);
  // References must move to the definition before the erasing below, or they would be left
  // pointing at erased blocks.
  repointReferences(blocks, definition);
  for (const OdDbObjectId& block : blocks)
    if (const OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::cast(block.openObject(OdDb::kForWrite));
        block != definition && !pBlock.isNull())
      pBlock->erase();
  if (definition == id)
    stripDefinition(definition);
  return true;
}

bool CWyUtilsDocuments::IsDynBlockSupportEnabled()
{
  return true;
}

// Dynamic data goes first, then custom data. A failed custom removal gives false even though the
// dynamic part may already be gone; with neither option asked for, the result is also false.
bool CWyUtilsDocuments::RemoveBlockCustomization(const OdDbObjectId& id, bool removeDynamic, bool removeCustom)
{
  const bool removed = removeDynamic && RemoveDynBlock(id);
  CWyCustBlockUtils* pCustom = removeCustom ? CWyCustBlockUtils::Get() : nullptr;
  if (!pCustom)
    return removed;
  if (!pCustom->RemoveCustomization(id, false, true))
    return false;
  return removeDynamic ? removed : true;
}

// Draws numbers until the name is free: 4711 gives "A$C4711", and if the table has it another
// number is drawn. Without a database or table the first name is returned unchecked. The name is
// not reserved, so it stays free until a block is added under it.
CWyString CWyUtilsDocuments::GenerateUniqueBlockName(OdDbDatabase* db)
{
  const OdDbSymbolTablePtr pBlocks =
    db ? OdDbSymbolTable::cast(db->getBlockTableId().openObject()) : OdDbSymbolTablePtr();
  for (;;)
  {
    CWyString name = CWyString(L"A$C%1").arg(static_cast<long long>(GenerateUniqueBlockID()));
    if (pBlocks.isNull() || !pBlocks->has(name))
      return name;
  }
}

// The lock lets several threads draw from the one generator. Numbers lie in 0 to RAND_MAX and can
// repeat; it is the table lookup in GenerateUniqueBlockName() that rules out a taken name.
int GenerateUniqueBlockID()
{
  static std::mutex s_lock;
  const std::lock_guard<std::mutex> lock(s_lock);
  return std::uniform_int_distribution<int>(0, RAND_MAX)(nameGenerator());
}
