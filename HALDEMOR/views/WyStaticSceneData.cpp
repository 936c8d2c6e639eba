/*
 * Keeps four scene boxes by slot, each with a valid flag and the change counter of the graphics
 * model it belongs to. UpdateExtents stores a box with its stamp; the stamped reads all end in
 * StampedRead, which compares that stamp with the model's present counter. A view is first turned
 * into its model by GetGsModelFromView, and the OdGeExtents3d forms go through the box forms. The
 * cache itself is one flag bit on the model, switched by EnableStaticSceneCache and put back by
 * the FlagResetter it returns.
 */
#include "views/WyStaticSceneData.h"

#include <utility>

#include "commands/WyCommandContext.h"
#include "documents/WyDatabase.h"
#include "documents/WyDocument.h"
#include "views/WyGsModel.h"
#include "views/WyVectorizeDevice.h"
#include "views/WyView.h"

namespace
{
constexpr OdUInt32 kCacheBit = 1;

bool cacheEnabled(const CWyGsModel* pModel)
{
  return pModel && (pModel->GetGsModelFlags() & kCacheBit);
}

CWyDatabase* databaseOfDocument(CWyDocument* pDocument)
{
  if (!pDocument)
    return nullptr;
  // A device decides alone: if it has no database the answer is null, without falling back to the
  // document's own.
  CWyVectorizeDevice* pDevice = pDocument->GetDevice();
  return pDevice ? pDevice->GetWyDatabase() : pDocument->GetDatabase();
}

OdGeBoundBlock3d boxOf(const OdGeExtents3d& extents)
{
  return OdGeBoundBlock3d(extents.minPoint(), extents.maxPoint());
}

// Reads into an extents through the box form; the extents change only on
// success.
template <class Read>
bool readExtents(OdGeExtents3d* pExtents, Read read)
{
  // Starts from the caller's present values and hands null on for null, so a caller can ask for
  // the answer alone.
  OdGeBoundBlock3d box = pExtents ? boxOf(*pExtents) : OdGeBoundBlock3d();
  if (!read(pExtents ? &box : nullptr))
    return false;
  if (pExtents)
    pExtents->set(box.minPoint(), box.maxPoint());
  return true;
}
} // namespace

// Assigning a fresh State also puts the stamp back to all ones, not just the valid flag.
void CWyStaticSceneData::State::Clear()
{
  *this = State();
}

CWyStaticSceneData::FlagResetter::FlagResetter(OdUInt32 mask, bool restore, CWyGsModel* pModel)
  : m_mask(mask), m_bRestore(restore), m_pModel(pModel)
{
}

// Runs the undo at scope end through the stored raw pointer, so the model must outlive the
// resetter.
CWyStaticSceneData::FlagResetter::~FlagResetter()
{
  if (!m_bRestore)
    return;
  // Puts the cache bit back alone: cleared after an enabling scope, set
  // after a disabling one; the model's other flags are left as they are.
  const bool wasEnabling = m_mask == kCacheBit;
  m_pModel->SetGsModelFlags(wasEnabling ? ~kCacheBit : kCacheBit, wasEnabling);
  m_pModel->UpdateGsModelFlags();
  m_bRestore = false;
}

// The source is left with nothing to restore, so the undo runs once however often the resetter is
// moved.
CWyStaticSceneData::FlagResetter::FlagResetter(FlagResetter&& other) noexcept
  : m_mask(std::exchange(other.m_mask, 0)), m_bRestore(std::exchange(other.m_bRestore, false)),
    m_pModel(std::exchange(other.m_pModel, nullptr))
{
}

// Swapping keeps both pending undos: the one held here before now runs when the other object is
// destroyed.
CWyStaticSceneData::FlagResetter&
CWyStaticSceneData::FlagResetter::operator=(FlagResetter&& other) noexcept
{
  std::swap(m_mask, other.m_mask);
  std::swap(m_bRestore, other.m_bRestore);
  std::swap(m_pModel, other.m_pModel);
  return *this;
}

// Every slot of the new object starts invalid, so merging copies exactly the valid slots of the
// source.
CWyStaticSceneData::CWyStaticSceneData(const CWyStaticSceneData& other)
{
  Merge(other);
}

// Assignment never empties a slot and never replaces a valid one; call Clear first to take over
// the source's slots.
CWyStaticSceneData& CWyStaticSceneData::operator=(const CWyStaticSceneData& other)
{
  Merge(other);
  return *this;
}

// With slot 0 valid here and slots 0 and 2 valid in the source, slot 0 stays as it is and slot 2
// is copied. Stamps are not compared, so an older box here wins over a newer one there.
void CWyStaticSceneData::Merge(const CWyStaticSceneData& other)
{
  for (int slot = 3; slot >= 0; --slot)
    if (!m_states[slot].m_bValid && other.m_states[slot].m_bValid)
      m_states[slot] = other.m_states[slot];
}

CWyGsModel* CWyStaticSceneData::GetGsModelFromView(const CWyView* pView)
{
  // Only a missing view or device leads to the active document; a device without a database gives
  // null.
  const CWyVectorizeDevice* pDevice = pView ? pView->GetVectorizeDevice() : nullptr;
  CWyDatabase* pDatabase =
    pDevice ? pDevice->GetWyDatabase() : databaseOfDocument(ACTIVE_DOCUMENT());
  return pDatabase ? pDatabase->GetCacheGsModel() : nullptr;
}

bool CWyStaticSceneData::IsStaticSceneCacheEnabled(const CWyView* pView, const CWyGsModel*& pModel)
{
  pModel = GetGsModelFromView(pView);
  return cacheEnabled(pModel);
}

CWyStaticSceneData::FlagResetter CWyStaticSceneData::EnableStaticSceneCache(CWyGsModel* pModel,
                                                                            bool enable)
{
  // Enabling passes mask 1 with false, disabling passes 0xFFFFFFFE with true. The resetter sends
  // the opposite pair to undo it.
  const OdUInt32 mask = enable ? kCacheBit : ~kCacheBit;
  const OdUInt32 previous = pModel->SetGsModelFlags(mask, !enable);
  pModel->UpdateGsModelFlags();
  // Undone only when the call changed the cache bit.
  const bool wasEnabled = (previous & kCacheBit) != 0;
  // Enabling a cache that is already on gives wasEnabled == enable and nothing to undo, so a
  // nested scope leaves the outer scope's setting alone.
  return FlagResetter(mask, wasEnabled != enable, pModel);
}

CWyStaticSceneData::FlagResetter
CWyStaticSceneData::EnableStaticSceneCache(CWyCommandContext* pContext, bool enable)
{
  CWyDocument* pDocument = pContext ? pContext->GetWyDocument() : nullptr;
  CWyDatabase* pDatabase = pDocument ? pDocument->GetDatabase() : nullptr;
  if (!pDatabase)
    return FlagResetter();
  return EnableStaticSceneCache(pDatabase->GetGsModel(), enable);
}

bool CWyStaticSceneData::StampedRead(OdUInt8 slot, OdGeBoundBlock3d* pBox,
                                     const CWyGsModel* pModel, unsigned long* pStamp,
                                     bool clearStale) const
{
  // The slot test must come before m_states is indexed; 3 is the last slot.
  if (slot > 3 || !pModel)
    return false;
  State& state = m_states[slot];
  const bool use = cacheEnabled(pModel) && state.m_bValid;
  // The counter is handed out before the validity test, so a caller that misses can still store
  // its new box under it.
  const OdUInt64 counter = pModel->GetGsModelChangeCounter();
  if (pStamp)
    *pStamp = counter;
  if (!use)
    return false;
  // A box stamped 7 is refused once the counter is 8. Only inequality counts, so a counter that
  // went back is stale too.
  if (counter != state.m_stamp)
  {
    // Const readers leave the stale slot in place, where GetExtents can still fetch it; the others
    // empty it.
    if (clearStale)
      state.Clear();
    return false;
  }
  if (pBox)
    *pBox = state.m_extents;
  return true;
}

bool CWyStaticSceneData::HasCachedExtents(OdUInt8 slot, OdGeBoundBlock3d* pBox,
                                          const CWyView* pView, unsigned long* pStamp) const
{
  // An invalid slot skips the model lookup, and the null model makes StampedRead return false.
  return StampedRead(slot, pBox, slot > 3 ? nullptr : GetGsModelFromView(pView), pStamp, false);
}

bool CWyStaticSceneData::HasCachedExtents(OdUInt8 slot, OdGeExtents3d* pExtents,
                                          const CWyView* pView, unsigned long* pStamp) const
{
  // In a const method the lambda reaches the const box overload, so this path does not clear a
  // stale slot.
  return readExtents(pExtents, [&](OdGeBoundBlock3d* pBox) {
    return HasCachedExtents(slot, pBox, pView, pStamp);
  });
}

bool CWyStaticSceneData::HasCachedExtents(OdUInt8 slot, OdGeBoundBlock3d* pBox,
                                          const CWyGsModel* pModel, unsigned long* pStamp) const
{
  return StampedRead(slot, pBox, pModel, pStamp, false);
}

bool CWyStaticSceneData::HasCachedExtents(OdUInt8 slot, OdGeBoundBlock3d* pBox,
                                          const CWyView* pView, unsigned long* pStamp)
{
  return StampedRead(slot, pBox, slot > 3 ? nullptr : GetGsModelFromView(pView), pStamp, true);
}

bool CWyStaticSceneData::HasCachedExtents(OdUInt8 slot, OdGeExtents3d* pExtents,
                                          const CWyView* pView, unsigned long* pStamp)
{
  // Here the lambda reaches the non-const box overload, which clears a stale slot.
  return readExtents(pExtents, [&](OdGeBoundBlock3d* pBox) {
    return HasCachedExtents(slot, pBox, pView, pStamp);
  });
}

bool CWyStaticSceneData::HasCachedExtents(OdUInt8 slot, OdGeBoundBlock3d* pBox,
                                          const CWyGsModel* pModel, unsigned long* pStamp)
{
  return StampedRead(slot, pBox, pModel, pStamp, true);
}

bool CWyStaticSceneData::HasCachedExtents(OdUInt8 slot, OdGeExtents3d* pExtents,
                                          const CWyGsModel* pModel, unsigned long* pStamp)
{
  return readExtents(pExtents, [&](OdGeBoundBlock3d* pBox) {
    return HasCachedExtents(slot, pBox, pModel, pStamp);
  });
}

bool CWyStaticSceneData::HasCachedExtents(OdUInt8 slot, OdGeBoundBlock3d* pBox,
                                          const CWyView* pView) const
{
  // Looks at the cache bit and the valid flag only, so a box from before a model change is still
  // returned.
  if (slot > 3 || !cacheEnabled(GetGsModelFromView(pView)) || !m_states[slot].m_bValid)
    return false;
  if (pBox)
    *pBox = m_states[slot].m_extents;
  return true;
}

bool CWyStaticSceneData::HasCachedExtents(OdUInt8 slot, OdGeExtents3d* pExtents,
                                          const CWyView* pView) const
{
  return readExtents(pExtents,
                     [&](OdGeBoundBlock3d* pBox) { return HasCachedExtents(slot, pBox, pView); });
}

bool CWyStaticSceneData::GetExtents(OdUInt8 slot, OdGeBoundBlock3d* pBox, unsigned long*) const
{
  if (slot > 3)
    return false;
  // The box is copied out even from an invalid slot; use it only when the result is true.
  if (pBox)
    *pBox = m_states[slot].m_extents;
  return m_states[slot].m_bValid;
}

bool CWyStaticSceneData::UpdateExtents(OdUInt8 slot, const OdGeBoundBlock3d* pBox, OdUInt64 stamp)
{
  if (slot > 3)
    return false;
  State& state = m_states[slot];
  state.m_extents = pBox ? *pBox : OdGeBoundBlock3d();
  // A null box is how one slot is emptied; the stamp is recorded all the same. The result is false
  // only for a slot above 3.
  state.m_bValid = pBox != nullptr;
  state.m_stamp = stamp;
  return true;
}

bool CWyStaticSceneData::UpdateExtents(OdUInt8 slot, const OdGeExtents3d* pExtents, OdUInt64 stamp)
{
  // The extents must not be null here; emptying a slot takes the box form.
  const OdGeBoundBlock3d box = boxOf(*pExtents);
  return UpdateExtents(slot, &box, stamp);
}

bool CWyStaticSceneData::UpdateExtents(OdUInt8 slot, const OdGeBoundBlock3d* pBox,
                                       const CWyView* pView)
{
  const CWyGsModel* pModel = GetGsModelFromView(pView);
  // The counter is read at this moment, so the box must describe the model as it is now, not as it
  // was before a later change.
  return UpdateExtents(slot, pBox, pModel ? pModel->GetGsModelChangeCounter() : 0);
}

bool CWyStaticSceneData::UpdateExtents(OdUInt8 slot, const OdGeExtents3d* pExtents,
                                       const CWyView* pView)
{
  const OdGeBoundBlock3d box = boxOf(*pExtents);
  return UpdateExtents(slot, &box, pView);
}

void CWyStaticSceneData::Clear()
{
  for (State& state : m_states)
    state.Clear();
}
