/*
 * Two parallel stacks hold the chain of source objects, the last pushed being the innermost.
 */
#include "hlr/WyHLRemoverResultContext.h"

void CWyHLRemoverResultContext::PushObject(const OdDbObjectId& id, OdDbEntityPtr pEntity)
{
  m_ids.append(id);
  m_entities.append(pEntity);
}

void CWyHLRemoverResultContext::PopObject()
{
  if (!m_ids.isEmpty())
    m_ids.removeAt(m_ids.size() - 1);
  if (!m_entities.isEmpty())
    m_entities.removeAt(m_entities.size() - 1);
}

OdDbEntityPtr CWyHLRemoverResultContext::GetEntity() const
{
  // The test comes before the decrement, so an empty stack ends the loop at once.
  for (OdArray<OdDbEntityPtr>::size_type i = m_entities.size(); i-- > 0;)
    if (!m_entities[i].isNull())
      return m_entities[i];
  return OdDbEntityPtr();
}
