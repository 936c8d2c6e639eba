#include "ed/EdCommandContext.h"
#include "ed/DbCommandContext.h"

#include "db/core/DbDatabase.h"
#include "ed/DbUserIO.h"
#include "root/RxClass.h"

OD_RX_DEFINE_BUILTIN_MEMBERS(OdEdCommandContext, OdRxObject)
OD_RX_DEFINE_BUILTIN_MEMBERS(OdDbCommandContext, OdEdCommandContext)

void OdEdCommandContext::setArbitraryData(const OdString& pathName, OdRxObject* pDataObj)
{
  if (pDataObj)
    m_data[pathName] = pDataObj;
  else
    m_data.erase(pathName);
}

OdRxObjectPtr OdEdCommandContext::arbitraryData(const OdString& pathName) const
{
  const auto found = m_data.find(pathName);
  return found == m_data.end() ? OdRxObjectPtr() : found->second;
}

void OdEdCommandContext::reset(OdEdBaseIO*, OdRxObject*)
{
  m_data.clear();
}

OdEdBaseIO* OdEdCommandContext::baseIO()
{
  return userIO();
}

OdEdCommandContextPtr OdEdCommandContext::cloneObject(OdEdBaseIO*, OdRxObject*)
{
  return OdEdCommandContextPtr();
}

OdDbDatabase* OdDbCommandContext::database()
{
  // A borrowed pointer: the context keeps its database.
  return OdDbDatabase::cast(baseDatabase()).get();
}

OdDbUserIO* OdDbCommandContext::dbUserIO()
{
  return OdDbUserIO::cast(userIO()).get();
}
