#include "services/accessors/WyDbCache.h"

#include <algorithm>

CWyDbCache* GetDbCache()
{
  static CWyDbCache s_cache;
  return &s_cache;
}

CWyDbCache::~CWyDbCache()
{
  Clear();
}

void CWyDbCache::Add(OdDbDatabasePtr pDb, OdStreamBufPtr pStream)
{
  m_entries.push_back({pDb->getFilename(), pDb, pStream});
}

CWyDbCache::CacheData* CWyDbCache::Find(const OdString& fileName)
{
  const auto it = std::find_if(m_entries.begin(), m_entries.end(),
                               [&](const CacheData& entry) { return entry.m_sFileName == fileName; });
  return it == m_entries.end() ? nullptr : &*it;
}

void CWyDbCache::Remove(OdDbDatabasePtr pDb)
{
  const OdString fileName = pDb->getFilename();
  m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                 [&](const CacheData& entry) {
                                   return entry.m_sFileName == fileName || entry.m_pDb.get() == pDb.get();
                                 }),
                  m_entries.end());
}

void CWyDbCache::Clear()
{
  while (!m_entries.empty())
  {
    CacheData& last = m_entries.back();
    last.m_pStream.release();
    last.m_pDb.release();
    m_entries.pop_back();
  }
}
