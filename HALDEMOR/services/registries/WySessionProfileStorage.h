// Items of the session profile that the application can reset all at once.
#pragma once
#include <set>

#include <QtCore/QMutex>

#include "HaldemorExport.h"

// Registers itself with the process-wide storage while it lives.
class HALDEMOR_EXPORT CWySessionProfileItem
{
public:
  CWySessionProfileItem();
  CWySessionProfileItem(const CWySessionProfileItem& other);
  CWySessionProfileItem& operator=(const CWySessionProfileItem&) = default;
  virtual ~CWySessionProfileItem();
  virtual void ResetProfile() = 0;
};

class HALDEMOR_EXPORT CWySessionProfileStorage
{
public:
  static CWySessionProfileStorage& Get();

  // Each under the storage's lock; an item is held once.
  void Append(CWySessionProfileItem* pItem);
  void Remove(CWySessionProfileItem* pItem);
  // ResetProfile() of every item in address order, with the lock held: an
  // item must not make or destroy items from there.
  void Reset();

private:
  struct Data
  {
    std::set<CWySessionProfileItem*> items;
    QMutex mutex;
  };
  Data m_data;
};
