/*
 * Tracks living profile items by address: constructors add them, the destructor takes them out,
 * and a reset visits those present, with one mutex guarding the set.
 */
#include "services/registries/WySessionProfileStorage.h"

#include <QtCore/QMutexLocker>

CWySessionProfileItem::CWySessionProfileItem()
{
  CWySessionProfileStorage::Get().Append(this);
}

CWySessionProfileItem::CWySessionProfileItem(const CWySessionProfileItem&)
{
  // A copy is a separate object at its own address, so it needs its own entry.
  CWySessionProfileStorage::Get().Append(this);
}

CWySessionProfileItem::~CWySessionProfileItem()
{
  CWySessionProfileStorage::Get().Remove(this);
}

CWySessionProfileStorage& CWySessionProfileStorage::Get()
{
  // Made during the first item's construction, so it outlives even static items.
  static CWySessionProfileStorage s_storage;
  return s_storage;
}

void CWySessionProfileStorage::Append(CWySessionProfileItem* pItem)
{
  const QMutexLocker lock(&m_data.mutex);
  m_data.items.insert(pItem);
}

void CWySessionProfileStorage::Remove(CWySessionProfileItem* pItem)
{
  const QMutexLocker lock(&m_data.mutex);
  m_data.items.erase(pItem);
}

void CWySessionProfileStorage::Reset()
{
  const QMutexLocker lock(&m_data.mutex);
  for (CWySessionProfileItem* pItem : m_data.items)
    pItem->ResetProfile();
}
