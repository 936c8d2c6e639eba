/*
 * Copies the chain both on the way in and on the way out, so the record hands out no pointer to
 * the chain it holds; null stands for an empty record both ways.
 */
#include "db/objects/DbXrecord.h"

ODDB_DEFINE_MEMBERS(OdDbXrecord, OdDbObject, L"XRECORD")

namespace
{
OdResBufPtr copyOf(const OdResBuf* pChain)
{
  if (!pChain)
    return OdResBufPtr();
  OdResBufPtr pCopy = OdResBuf::createObject();
  pCopy->copyFrom(pChain);
  return pCopy;
}
} // namespace

OdResBufPtr OdDbXrecord::rbChain() const
{
  return copyOf(m_pChain.get());
}

OdResult OdDbXrecord::setFromRbChain(const OdResBuf* pChain)
{
  m_pChain = copyOf(pChain);
  return eOk;
}
