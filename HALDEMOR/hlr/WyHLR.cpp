/*
 * Holds the input of a hidden-line run as two independent lists, entities and ids, and gives the
 * engine its view from a viewport or from an explicit target and direction. Adding does not look
 * for duplicates, and each removal takes out one occurrence.
 */
#include "hlr/WyHLR.h"

namespace WyHLR
{
namespace
{
template <class T>
void removeFirst(OdArray<T>& list, const T& value)
{
  // Returning at once keeps later duplicates: removing 7 from 7, 3, 7 leaves 3, 7. A value not in
  // the list changes nothing.
  for (typename OdArray<T>::size_type i = 0; i < list.size(); ++i)
    if (list[i] == value)
    {
      list.removeAt(i);
      return;
    }
}

template <class T>
void appendAll(OdArray<T>& list, const OdArray<T>& values)
{
  for (const T& value : values)
    list.append(value);
}
} // namespace

Data::~Data() = default;

Collector::Collector(const OdArray<OdDbObjectId>& ids) : m_ids(ids) {}

Collector::Collector(const OdArray<OdSmartPtr<OdDbEntity>>& entities) : m_entities(entities) {}

// The results stay behind, because the destructor deletes them and a shared pointer would be freed
// twice.
Collector::Collector(const Collector& other) : m_entities(other.m_entities), m_ids(other.m_ids) {}

Collector::~Collector()
{
  for (Data* pData : m_results)
    delete pData;
}

void Collector::AddEntity(OdSmartPtr<OdDbEntity> pEntity)
{
  m_entities.append(pEntity);
}

void Collector::AddEntity(const OdDbObjectId& id)
{
  m_ids.append(id);
}

void Collector::AddEntities(const OdArray<OdSmartPtr<OdDbEntity>>& entities)
{
  appendAll(m_entities, entities);
}

void Collector::AddEntities(const OdArray<OdDbObjectId>& ids)
{
  appendAll(m_ids, ids);
}

void Collector::RemoveEntity(OdSmartPtr<OdDbEntity> pEntity)
{
  removeFirst(m_entities, pEntity);
}

void Collector::RemoveEntity(const OdDbObjectId& id)
{
  removeFirst(m_ids, id);
}

void Collector::RemoveEntities(const OdArray<OdSmartPtr<OdDbEntity>>& entities)
{
  for (const OdSmartPtr<OdDbEntity>& pEntity : entities)
    RemoveEntity(pEntity);
}

void Collector::RemoveEntities(OdArray<OdDbObjectId>& ids)
{
  for (const OdDbObjectId& id : ids)
    RemoveEntity(id);
}

// Empties the input only; results already gathered remain.
void Collector::Clear()
{
  m_ids.clear();
  m_entities.clear();
}

Engine::Engine(int options) : m_options(options) {}

// An id that does not open as a viewport gives a null pointer, which the next constructor accepts.
Engine::Engine(const OdDbObjectId& viewportId, int options)
  : Engine(OdDbViewport::cast(viewportId.openObject(OdDb::kForRead).get()), options)
{
}

Engine::Engine(OdSmartPtr<OdDbViewport> pViewport, int options) : m_options(options)
{
  // Target and direction then keep their initial values.
  if (pViewport.isNull())
    return;
  m_target = pViewport->viewTarget();
  m_direction = pViewport->viewDirection();
}

Engine::Engine(const OdGePoint3d& target, const OdGeVector3d& direction, int options)
  : m_target(target), m_direction(direction), m_options(options)
{
}

Engine::~Engine() = default;
} // namespace WyHLR
