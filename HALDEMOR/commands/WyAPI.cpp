#include "commands/WyAPI.h"

#include "db/DbObjectId.h"

CWyAPI::~CWyAPI() = default;

int CWyAPI::GetObjectId(const unsigned long* name, OdDbObjectId& id)
{
  if (!name || name[0] != 0)
  {
    id = OdDbObjectId::kNull;
    return 5100;
  }
  if (name[1] == 0)
    return -5001;
  id = OdDbObjectId(reinterpret_cast<OdDbStub*>(name[1]));
  return 5100;
}
