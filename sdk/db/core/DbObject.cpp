/*
 * Keeps the state of a database object: references, open mode, owner, erased mark, reactors and
 * extended data. The reference count and the open mode share one atomic word, so recordOpen and
 * release change both in a single step, and isReadEnabled and isWriteEnabled read that word. The
 * mode counts only from attachTo, which gives the object its stub, until detachFromDatabase.
 * Extended data is changed by cutting a copy into one part for each application, editing the list
 * of parts and joining them into a new chain.
 */
#include "db/core/DbObject.h"

#include <algorithm>
#include <vector>

#include "db/core/DbDatabase.h"
#include "db/objects/DbDictionary.h"
#include "db/tables/DbRegAppTableRecord.h"
#include "db/ids/DbStub.h"
#include "db/tables/DbSymbolTable.h"

ODDB_DEFINE_ABSTRACT_MEMBERS(OdDbObject, OdGiDrawable)

namespace
{
// The open mode as a rank that only grows while an object is open.
enum OpenRank : OdUInt64
{
  // The order of the values matters: recordOpen keeps the larger of two ranks, so write must stay
  // the highest and closed zero.
  kRankClosed = 0,
  kRankRead = 1,
  kRankNotify = 2,
  kRankWrite = 3
};

// An object with two references that is open for write has the state (3 << 48) | 2.
constexpr int kModeShift = 48;
constexpr OdUInt64 kCountMask = (OdUInt64(1) << kModeShift) - 1;

OdUInt64 countOf(OdUInt64 state) { return state & kCountMask; }
OdUInt64 rankOf(OdUInt64 state) { return state >> kModeShift; }
OdUInt64 withRank(OdUInt64 state, OdUInt64 rank) { return countOf(state) | (rank << kModeShift); }

constexpr int kXDataApp = 1001;

// A chain's applications, each a chain of its own, copied.
std::vector<OdResBufPtr> xDataParts(const OdResBuf* pChain)
{
  std::vector<OdResBufPtr> parts;
  if (!pChain)
    return parts;
  OdResBufPtr pLink = OdResBuf::createObject();
  // The cuts below would otherwise break up the caller's chain.
  pLink->copyFrom(pChain);
  while (!pLink.isNull())
  {
    parts.push_back(pLink);
    OdResBufPtr pLast = pLink;
    // Stops at the last record before the next 1001: the chain 1001 A, 1000, 1001 B, 1070 gives
    // one part of A and its 1000, and one of B and its 1070.
    while (!pLast->next().isNull() && pLast->next()->restype() != kXDataApp)
      pLast = pLast->next();
    // The rest must be held before the cut, since the link about to be cleared is what keeps it.
    pLink = pLast->next();
    pLast->setNext(nullptr);
  }
  return parts;
}

// Links the parts in their order and answers the head, null for no parts. The parts themselves are
// linked, not copied, so they are no longer separate chains afterwards.
OdResBufPtr joined(const std::vector<OdResBufPtr>& parts)
{
  OdResBufPtr pHead;
  OdResBuf* pTail = nullptr;
  for (const OdResBufPtr& pPart : parts)
  {
    if (pTail)
      pTail->setNext(pPart.get());
    else
      pHead = pPart;
    // A part can hold several records, so the next one is hung on its last record.
    for (pTail = pPart.get(); !pTail->next().isNull();)
      pTail = pTail->next().get();
  }
  return pHead;
}

void registerApplication(OdDbDatabase& db, const OdString& name)
{
  const OdDbSymbolTablePtr pApps = db.getRegAppTableId().safeOpenObject(OdDb::kForWrite);
  if (pApps->has(name))
    return;
  const OdDbRegAppTableRecordPtr pApp = OdDbRegAppTableRecord::createObject();
  pApp->setName(name);
  pApps->add(pApp);
}

OdUInt64 rankOf(OdDb::OpenMode openMode)
{
  switch (openMode)
  {
  case OdDb::kForWrite: return kRankWrite;
  case OdDb::kForNotify: return kRankNotify;
  case OdDb::kForRead: return kRankRead;
  // As the lowest rank, closed leaves the mode of an already open object unchanged in recordOpen.
  case OdDb::kNotOpen: break;
  }
  return kRankClosed;
}
} // namespace

std::atomic<void (*)(void* pCache)> OdDbObject::s_cacheDeleter{nullptr};

OdDbObject::~OdDbObject()
{
  // The SDK edition frees what its extension hung on the object.
  if (void* pCache = m_identity.cachePointer.load())
    if (void (*const deleter)(void*) = s_cacheDeleter.load())
      deleter(pCache);
}

void OdDbObject::addRef()
{
  // Only the count moves, so copying a pointer does not open the object. The added reference does
  // keep an open object open, as release closes it only when the count is back at one.
  m_identity.state.fetch_add(1, std::memory_order_relaxed);
}

void OdDbObject::release()
{
  // The last reference beyond the database's own closes the object.
  const bool resident = isDBRO();
  OdUInt64 state = m_identity.state.load(std::memory_order_relaxed);
  OdUInt64 next;
  do
  {
    // Count and mode change in one exchange: a resident object at count 2 and open for write goes
    // to count 1 and closed, with no moment between the two. From count 3 the mode stays, because
    // another holder remains.
    next = state - 1;
    if (resident && countOf(next) == 1)
      next = withRank(next, kRankClosed);
  } while (!m_identity.state.compare_exchange_weak(state, next, std::memory_order_acq_rel));
  if (countOf(next) == 0)
    delete this;
}

long OdDbObject::numRefs() const
{
  return static_cast<long>(countOf(m_identity.state.load(std::memory_order_acquire)));
}

void OdDbObject::recordOpen(OdDb::OpenMode openMode)
{
  const OdUInt64 rank = rankOf(openMode);
  OdUInt64 state = m_identity.state.load(std::memory_order_relaxed);
  OdUInt64 next;
  // A later open never lowers the mode: opening for read what is open for write gives one more
  // reference and still write. When another thread changes the state first, the exchange reloads
  // it and both values are worked out again.
  do
    next = withRank(state + 1, std::max(rankOf(state), rank));
  while (!m_identity.state.compare_exchange_weak(state, next, std::memory_order_acq_rel));
}

void OdDbObject::setOpenRank(OdUInt64 rank)
{
  if (!isDBRO())
    return;
  OdUInt64 state = m_identity.state.load(std::memory_order_relaxed);
  do
  {
    // Tested inside the loop, because the last holder may let go between the load and the
    // exchange.
    if (rankOf(state) == kRankClosed)
      throw OdError(eNotApplicable);
  } while (!m_identity.state.compare_exchange_weak(state, withRank(state, rank),
                                                   std::memory_order_acq_rel));
}

void OdDbObject::upgradeOpen()
{
  if (OdDbDatabase* pDb = database())
    pDb->noteWriteOpen(this);
  setOpenRank(kRankWrite);
}

void OdDbObject::downgradeOpen()
{
  setOpenRank(kRankRead);
}

void OdDbObject::attachTo(OdDbStub* pStub)
{
  // A new object is open for write while its maker still holds it.
  m_identity.pStub = pStub;
  // One reference is the database's own, so a count above one means that somebody else still holds
  // the object.
  const OdUInt64 state = m_identity.state.load(std::memory_order_relaxed);
  m_identity.state.store(withRank(state, countOf(state) > 1 ? kRankWrite : kRankClosed),
                         std::memory_order_release);
}

void OdDbObject::detachFromDatabase()
{
  // Without a stub the object is read- and write-enabled whatever rank its state still carries.
  // The ids cleared here belong to the database it leaves; the extended data stays.
  m_identity.pStub = nullptr;
  m_identity.ownerId.setNull();
  if (Extras* pExtras = m_identity.pExtras.get())
  {
    pExtras->reactors.clear();
    pExtras->extensionDictionary.setNull();
  }
}

OdDbObjectId OdDbObject::objectId() const
{
  return OdDbObjectId(m_identity.pStub);
}

OdDbObjectId OdDbObject::ownerId() const
{
  return m_identity.ownerId;
}

void OdDbObject::setOwnerId(OdDbObjectId ownerId)
{
  m_identity.ownerId = ownerId;
}

OdDbDatabase* OdDbObject::database() const
{
  return objectId().database();
}

void OdDbObject::notifyModified() const
{
  if (const OdDbDatabase* pDb = database())
    pDb->noteModified(this);
}

OdDbHandle OdDbObject::getDbHandle() const
{
  return objectId().getHandle();
}

bool OdDbObject::isDBRO() const
{
  return m_identity.pStub != nullptr;
}

bool OdDbObject::isReadEnabled() const
{
  // Every rank but closed allows reading, so notify and write do too.
  return !isDBRO() || rankOf(m_identity.state.load(std::memory_order_acquire)) != kRankClosed;
}

bool OdDbObject::isWriteEnabled() const
{
  // Writing needs the write rank itself; an object open for notify can be read but not written.
  return !isDBRO() || rankOf(m_identity.state.load(std::memory_order_acquire)) == kRankWrite;
}

bool OdDbObject::isErased() const
{
  return m_identity.erased.load(std::memory_order_acquire);
}

OdResult OdDbObject::erase(bool erasing)
{
  // Only the mark changes; stub, owner and references stay, so erase(false) undoes it.
  m_identity.erased.store(erasing, std::memory_order_release);
  return eOk;
}

void OdDbObject::Identity::takeXData(const Identity& other)
{
  const OdResBufPtr pXData = other.pExtras ? other.pExtras->pXData : OdResBufPtr();
  // With nothing to take and nothing to replace, no extras are made, and copies of plain objects
  // stay small.
  if (!pExtras && pXData.isNull())
    return;
  if (!pExtras)
    pExtras.reset(new Extras);
  // Takes the pointer, not the records. A source without extended data clears what this object
  // had, while its own reactors and extension dictionary stay.
  pExtras->pXData = pXData;
}

OdDbObject::Extras& OdDbObject::extras()
{
  if (!m_identity.pExtras)
    m_identity.pExtras.reset(new Extras);
  return *m_identity.pExtras;
}

void OdDbObject::addPersistentReactor(const OdDbObjectId& reactorId)
{
  OdDbObjectIdArray& reactors = extras().reactors;
  if (!reactors.contains(reactorId))
    reactors.append(reactorId);
}

void OdDbObject::removePersistentReactor(const OdDbObjectId& reactorId)
{
  // Tests the pointer instead of calling extras(), which would make extras just to remove nothing.
  if (m_identity.pExtras)
    m_identity.pExtras->reactors.remove(reactorId);
}

OdDbObjectIdArray OdDbObject::getPersistentReactors() const
{
  return m_identity.pExtras ? m_identity.pExtras->reactors : OdDbObjectIdArray();
}

OdResBufPtr OdDbObject::xData(const OdString& regappName) const
{
  const OdResBuf* pXData = m_identity.pExtras ? m_identity.pExtras->pXData.get() : nullptr;
  if (!pXData)
    return OdResBufPtr();
  if (regappName.isEmpty())
  {
    OdResBufPtr pCopy = OdResBuf::createObject();
    pCopy->copyFrom(pXData);
    return pCopy;
  }
  // Each part starts with its 1001 record, so the string of its first link is the application's
  // name. The parts are already copies, and the match can go out as it is.
  for (const OdResBufPtr& pPart : xDataParts(pXData))
    if (pPart->getString().iCompare(regappName) == 0)
      return pPart;
  return OdResBufPtr();
}

void OdDbObject::setXData(const OdResBuf* pXData)
{
  // Null changes nothing; removing data takes a 1001 record alone.
  if (!pXData)
    return;
  if (pXData->restype() != kXDataApp)
    throw OdError(eInvalidInput);
  // Both chains are cut up as copies, so the caller keeps its own, and objects that share the old
  // chain do not see the change.
  std::vector<OdResBufPtr> parts = xDataParts(m_identity.pExtras ? m_identity.pExtras->pXData.get() : nullptr);
  for (const OdResBufPtr& pNew : xDataParts(pXData))
  {
    const OdString name = pNew->getString();
    const auto old = std::find_if(parts.begin(), parts.end(), [&name](const OdResBufPtr& pPart) {
      return pPart->getString().iCompare(name) == 0;
    });
    // Nothing after the 1001 record means removal. With A and B present, a chain of 1001 A alone
    // followed by 1001 C with values leaves B, then C.
    const bool removes = pNew->next().isNull();
    if (!removes && database())
      registerApplication(*database(), name);
    if (old == parts.end())
    {
      if (!removes)
        parts.push_back(pNew);
    }
    else if (removes)
      parts.erase(old);
    else
      *old = pNew;
  }
  // When the last part was removed, joined answers null and the object has no extended data again.
  extras().pXData = joined(parts);
}

OdDbObjectId OdDbObject::extensionDictionary() const
{
  return m_identity.pExtras ? m_identity.pExtras->extensionDictionary : OdDbObjectId::kNull;
}

OdResult OdDbObject::createExtensionDictionary()
{
  OdDbDatabase* pDb = database();
  if (!pDb)
    return eNoDatabase;
  const OdDbObjectId id = extensionDictionary();
  // An erased dictionary counts as none, and its id is replaced by that of a new one owned by this
  // object.
  if (id.isNull() || id.isErased())
    extras().extensionDictionary = pDb->addOdDbObject(OdDbDictionary::createObject(), objectId());
  return eOk;
}

OdResult OdDbObject::releaseExtensionDictionary()
{
  const OdDbDictionaryPtr pDictionary = OdDbDictionary::cast(extensionDictionary().openObject());
  // Tested before anything changes, so a refusal leaves the dictionary and its id as they were.
  if (!pDictionary.isNull() && pDictionary->numEntries() != 0)
    return eContainerNotEmpty;
  if (!pDictionary.isNull())
    pDictionary->erase();
  // Cleared even when no dictionary could be opened, so that no useless id stays behind.
  if (m_identity.pExtras)
    m_identity.pExtras->extensionDictionary.setNull();
  return eOk;
}

bool OdDbObject::isPersistent() const
{
  return m_identity.pStub != nullptr;
}

OdDbStub* OdDbObject::id() const
{
  return m_identity.pStub;
}
