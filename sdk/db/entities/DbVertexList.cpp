#include "db/entities/DbVertexList.h"

#include "db/core/DbDatabase.h"

namespace
{
// Hands out the vertices themselves where they have no id.
class OdDbVertexIterator : public OdDbObjectIterator
{
public:
  OdDbVertexIterator(const OdDbObjectIdArray& ids, const std::vector<OdDbVertexPtr>& vertices)
    : OdDbObjectIterator(ids), m_vertices(vertices)
  {
  }

  OdDbEntityPtr entity(OdDb::OpenMode openMode, bool openErased) override
  {
    if (done() || !objectId().isNull())
      return OdDbObjectIterator::entity(openMode, openErased);
    return m_vertices[position()];
  }

private:
  std::vector<OdDbVertexPtr> m_vertices;
};
} // namespace

OdDbVertexList::OdDbVertexList(const OdDbVertexList& other)
{
  *this = other;
}

OdDbVertexList& OdDbVertexList::operator=(const OdDbVertexList& other)
{
  if (this == &other)
    return *this;
  std::vector<OdDbVertexPtr> copies;
  for (const OdDbVertexPtr& pVertex : other.m_items)
    copies.push_back(OdDbVertex::cast(pVertex->clone()));
  m_items.swap(copies);
  return *this;
}

OdDbObjectId OdDbVertexList::append(const OdDbObject& owner, OdDbVertex* pVertex)
{
  if (pVertex->isDBRO() && pVertex->ownerId() != owner.objectId())
    throw OdError(eAlreadyInDb);
  if (!pVertex->isDBRO() && owner.isDBRO())
  {
    owner.database()->addOdDbObject(pVertex, owner.objectId());
    if (pVertex->layerId().isNull())
      pVertex->setLayer(owner.database()->getLayerZeroId());
  }
  m_items.push_back(OdDbVertexPtr(pVertex));
  return pVertex->objectId();
}

OdDbObjectIteratorPtr OdDbVertexList::iterator(bool atBeginning, bool skipErased) const
{
  OdDbObjectIdArray ids;
  for (const OdDbVertexPtr& pVertex : m_items)
    ids.append(pVertex->objectId());
  return odDbNewIdIterator<OdDbVertexIterator>(atBeginning, skipErased, ids, m_items);
}

void OdDbVertexList::reorder(const std::vector<std::size_t>& order)
{
  std::vector<OdDbVertexPtr> live, items;
  for (const OdDbVertexPtr& pVertex : m_items)
    (pVertex->isErased() ? items : live).push_back(pVertex);
  std::vector<OdDbVertexPtr> ordered;
  for (std::size_t k : order)
    ordered.push_back(live[k]);
  ordered.insert(ordered.end(), items.begin(), items.end());
  m_items.swap(ordered);
}
