// Drawing databases the application keeps open, with the streams they were
// read from, found by file name.
#pragma once
#include <vector>

#include "HaldemorExport.h"
#include "db/core/DbDatabase.h"
#include "root/OdStreamBuf.h"
#include "root/OdString.h"

class HALDEMOR_EXPORT CWyDbCache
{
public:
  struct CacheData
  {
    OdString m_sFileName;
    OdDbDatabasePtr m_pDb;
    OdStreamBufPtr m_pStream;
  };

  ~CWyDbCache();

  // Appends under the database's file name; an entry of it may exist.
  void Add(OdDbDatabasePtr pDb, OdStreamBufPtr pStream);
  // The first entry stored under the name (case-sensitive), or null.
  CacheData* Find(const OdString& fileName);
  // Every entry of the database and every entry stored under its current
  // name, which differs from its stored one after a save as.
  void Remove(OdDbDatabasePtr pDb);
  void Clear();

private:
  std::vector<CacheData> m_entries;
};

// The process-wide cache.
HALDEMOR_EXPORT CWyDbCache* GetDbCache();
