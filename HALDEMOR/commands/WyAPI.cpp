#include "commands/WyAPI.h"

#include "core/WyResultCodes.h"
#include "db/ids/DbObjectId.h"

CWyAPI::~CWyAPI() = default;

int CWyAPI::GetObjectId(const unsigned long* name, OdDbObjectId& id)
{
  if (!name || name[0] != 0)
  {
    id = OdDbObjectId::kNull;
    return WyResult::kOk;
  }
  if (name[1] == 0)
    return WyResult::kFailed;
  id = OdDbObjectId(reinterpret_cast<OdDbStub*>(name[1]));
  return WyResult::kOk;
}
