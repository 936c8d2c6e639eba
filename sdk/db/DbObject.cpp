#include "db/DbObject.h"

#include <algorithm>
#include <vector>

#include "db/DbDatabase.h"
#include "db/DbDictionary.h"
#include "db/DbRegAppTableRecord.h"
#include "db/DbStub.h"
#include "db/DbSymbolTable.h"

ODDB_DEFINE_ABSTRACT_MEMBERS(OdDbObject, OdGiDrawable)

namespace
{
// The open mode as a rank that only grows while an object is open.
enum OpenRank : OdUInt64
{
  kRankClosed = 0,
  kRankRead = 1,
  kRankNotify = 2,
  kRankWrite = 3
};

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
  pLink->copyFrom(pChain);
  while (!pLink.isNull())
  {
    parts.push_back(pLink);
    OdResBufPtr pLast = pLink;
    while (!pLast->next().isNull() && pLast->next()->restype() != kXDataApp)
      pLast = pLast->next();
    pLink = pLast->next();
    pLast->setNext(nullptr);
  }
  return parts;
}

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
  case OdDb::kNotOpen: break;
  }
  return kRankClosed;
}
} // namespace

OdDbObject::~OdDbObject() = default;

void OdDbObject::addRef()
{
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
    if (rankOf(state) == kRankClosed)
      throw OdError(eNotApplicable);
  } while (!m_identity.state.compare_exchange_weak(state, withRank(state, rank),
                                                   std::memory_order_acq_rel));
}

void OdDbObject::upgradeOpen()
{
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
  const OdUInt64 state = m_identity.state.load(std::memory_order_relaxed);
  m_identity.state.store(withRank(state, countOf(state) > 1 ? kRankWrite : kRankClosed),
                         std::memory_order_release);
}

void OdDbObject::detachFromDatabase()
{
  m_identity.pStub = nullptr;
  m_identity.ownerId.setNull();
  m_identity.reactors.clear();
  m_identity.extensionDictionary.setNull();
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
  return !isDBRO() || rankOf(m_identity.state.load(std::memory_order_acquire)) != kRankClosed;
}

bool OdDbObject::isWriteEnabled() const
{
  return !isDBRO() || rankOf(m_identity.state.load(std::memory_order_acquire)) == kRankWrite;
}

bool OdDbObject::isErased() const
{
  return m_identity.erased.load(std::memory_order_acquire);
}

OdResult OdDbObject::erase(bool erasing)
{
  m_identity.erased.store(erasing, std::memory_order_release);
  return eOk;
}

void OdDbObject::addPersistentReactor(const OdDbObjectId& reactorId)
{
  if (!m_identity.reactors.contains(reactorId))
    m_identity.reactors.append(reactorId);
}

void OdDbObject::removePersistentReactor(const OdDbObjectId& reactorId)
{
  m_identity.reactors.remove(reactorId);
}

OdDbObjectIdArray OdDbObject::getPersistentReactors() const
{
  return m_identity.reactors;
}

bool OdDbObject::isPersistent() const
{
  return m_identity.pStub != nullptr;
}

OdDbStub* OdDbObject::id() const
{
  return m_identity.pStub;
}

OdResBufPtr OdDbObject::xData(const OdString& regappName) const
{
  if (regappName.isEmpty() || m_pXData.isNull())
  {
    if (m_pXData.isNull())
      return OdResBufPtr();
    OdResBufPtr pCopy = OdResBuf::createObject();
    pCopy->copyFrom(m_pXData);
    return pCopy;
  }
  for (const OdResBufPtr& pPart : xDataParts(m_pXData))
    if (pPart->getString().iCompare(regappName) == 0)
      return pPart;
  return OdResBufPtr();
}

void OdDbObject::setXData(const OdResBuf* pXData)
{
  if (!pXData)
    return;
  if (pXData->restype() != kXDataApp)
    throw OdError(eInvalidInput);
  std::vector<OdResBufPtr> parts = xDataParts(m_pXData);
  for (const OdResBufPtr& pNew : xDataParts(pXData))
  {
    const OdString name = pNew->getString();
    const auto old = std::find_if(parts.begin(), parts.end(), [&name](const OdResBufPtr& pPart) {
      return pPart->getString().iCompare(name) == 0;
    });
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
  m_pXData = joined(parts);
}

OdDbObjectId OdDbObject::extensionDictionary() const
{
  return m_identity.extensionDictionary;
}

OdResult OdDbObject::createExtensionDictionary()
{
  OdDbDatabase* pDb = database();
  if (!pDb)
    return eNoDatabase;
  if (m_identity.extensionDictionary.isNull() || m_identity.extensionDictionary.isErased())
    m_identity.extensionDictionary = pDb->addOdDbObject(OdDbDictionary::createObject(), objectId());
  return eOk;
}

OdResult OdDbObject::releaseExtensionDictionary()
{
  const OdDbDictionaryPtr pDictionary = OdDbDictionary::cast(m_identity.extensionDictionary.openObject());
  if (pDictionary.isNull())
  {
    m_identity.extensionDictionary.setNull();
    return eOk;
  }
  if (pDictionary->numEntries() != 0)
    return eContainerNotEmpty;
  pDictionary->erase();
  m_identity.extensionDictionary.setNull();
  return eOk;
}
