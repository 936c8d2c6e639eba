// The vertices a 2D or 3D polyline owns, in order. They join the database
// of the polyline when it is in one; copies of a polyline get copies of the
// vertices, outside any database.
#pragma once
#include <vector>

#include "SdkExport.h"
#include "db/tables/DbBlockTableRecord.h"
#include "db/entities/DbVertex.h"

class SDK_EXPORT OdDbVertexList
{
public:
  OdDbVertexList() = default;
  OdDbVertexList(const OdDbVertexList& other);
  OdDbVertexList& operator=(const OdDbVertexList& other);

  // A vertex of no database joins the owner's when the owner is in one; a
  // resident vertex must be owned by the owner already (eAlreadyInDb).
  OdDbObjectId append(const OdDbObject& owner, OdDbVertex* pVertex);
  OdDbObjectIteratorPtr iterator(bool atBeginning, bool skipErased) const;
  // The vertices not erased, in order.
  template <class T>
  std::vector<T*> live() const
  {
    std::vector<T*> out;
    for (const OdDbVertexPtr& pVertex : m_items)
      if (!pVertex->isErased())
        out.push_back(static_cast<T*>(pVertex.get()));
    return out;
  }
  // Reorders the vertices not erased: order[k] is the index in live() of
  // the new vertex k. Erased ones go last.
  void reorder(const std::vector<std::size_t>& order);

private:
  std::vector<OdDbVertexPtr> m_items;
};
