/*
 * Keeps one pair for each source id in an ordered map and walks the pairs through a separate
 * iterator. The iterator points into the map itself rather than into a copy.
 */
#include "db/core/DbIdMapping.h"

OD_RX_DEFINE_BUILTIN_MEMBERS(OdDbIdMapping, OdRxObject)
OD_RX_DEFINE_BUILTIN_MEMBERS(OdDbIdMappingIter, OdRxObject)

OdDbIdMappingPtr OdDbIdMapping::createObject()
{
  return OdDbIdMappingPtr(new OdRxObjectImpl<OdDbIdMapping>, kOdRxObjAttach);
}

void OdDbIdMapping::assign(const OdDbIdPair& idPair)
{
  m_pairs[idPair.key()] = idPair;
}

bool OdDbIdMapping::compute(OdDbIdPair& idPair) const
{
  // Only the key of idPair is read; on a miss the caller's pair stays as it was.
  const auto it = m_pairs.find(idPair.key());
  if (it == m_pairs.end())
    return false;
  idPair = it->second;
  return true;
}

bool OdDbIdMapping::del(const OdDbObjectId& key)
{
  // An iterator standing on the erased pair becomes invalid; those on other pairs stay good.
  return m_pairs.erase(key) != 0;
}

OdDbIdMappingIterPtr OdDbIdMapping::newIterator() const
{
  return OdDbIdMappingIterPtr(new OdRxObjectImpl<OdDbIdMappingIter>(*this), kOdRxObjAttach);
}

void OdDbIdMapping::clear()
{
  m_pairs.clear();
  m_pOrigDb = m_pDestDb = nullptr;
  m_drc = OdDb::kDrcNotApplicable;
}

void OdDbIdMappingIter::start()
{
  m_it = m_pMapping->m_pairs.begin();
}

bool OdDbIdMappingIter::done() const
{
  return m_it == m_pMapping->m_pairs.end();
}

void OdDbIdMappingIter::next()
{
  // Stepping past the end of a map is undefined, so a call when done does nothing.
  if (!done())
    ++m_it;
}

bool OdDbIdMappingIter::getMap(OdDbIdPair& idPair) const
{
  if (done())
    return false;
  idPair = m_it->second;
  return true;
}
