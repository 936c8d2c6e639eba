/*
 * Answers for an id by going through its stub to the object, with a check for the null id before
 * the stub is used. safeOpenObject builds on openObject and turns its null answers into
 * exceptions.
 */
#include "db/ids/DbObjectId.h"

#include <functional>

#include "db/core/DbDatabase.h"
#include "db/ids/DbStub.h"

const OdDbObjectId OdDbObjectId::kNull;

bool OdDbObjectId::isValid() const
{
  return m_pStub && m_pStub->object();
}

bool OdDbObjectId::isErased() const
{
  return isValid() && m_pStub->object()->isErased();
}

OdDbDatabase* OdDbObjectId::database() const
{
  return m_pStub ? m_pStub->database() : nullptr;
}

OdDbHandle OdDbObjectId::getHandle() const
{
  return m_pStub ? m_pStub->handle() : OdDbHandle();
}

OdDbObjectPtr OdDbObjectId::openObject(OdDb::OpenMode openMode, bool openErased) const
{
  if (!isValid() || (isErased() && !openErased))
    return OdDbObjectPtr();
  OdDbObject* pObject = m_pStub->object();
  if (openMode == OdDb::kForWrite)
    m_pStub->database()->noteWriteOpen(pObject);
  pObject->recordOpen(openMode);
  return OdDbObjectPtr(pObject, kOdRxObjAttach);
}

OdDbObjectPtr OdDbObjectId::safeOpenObject(OdDb::OpenMode openMode, bool openErased) const
{
  if (!isValid())
    throw OdError(eNullObjectId);
  OdDbObjectPtr pObject = openObject(openMode, openErased);
  // The id was found valid above, so null here can only mean an erased object that openErased did
  // not admit.
  if (pObject.isNull())
    throw OdError(eWasErased);
  return pObject;
}

bool OdDbObjectId::operator<(const OdDbObjectId& other) const
{
  // std::less gives a total order even for pointers to unrelated objects, which the built-in <
  // does not promise.
  return std::less<const OdDbStub*>()(m_pStub, other.m_pStub);
}
