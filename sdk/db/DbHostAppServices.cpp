#include "db/DbHostAppServices.h"

OD_RX_DEFINE_BUILTIN_MEMBERS(OdDbHostAppServices, OdRxObject)

OdDbHostAppServices::~OdDbHostAppServices() = default;

OdString OdDbHostAppServices::program()
{
  return L"Drawing SDK stand-in";
}

OdString OdDbHostAppServices::companyName()
{
  return L"HALDEMOR";
}

OdDbDatabasePtr OdDbHostAppServices::createDatabase(bool createDefaultDrawing) const
{
  return OdDbDatabasePtr(new OdRxObjectImpl<OdDbDatabase>(createDefaultDrawing), kOdRxObjAttach);
}
