#include "db/DbHostAppServices.h"

#include <QtCore/QFileInfo>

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

OdDbDatabasePtr OdDbHostAppServices::readFile(const OdString& fileName, bool /*allowCPConversion*/,
                                              bool /*partialLoad*/, int /*shareMode*/,
                                              const OdString& /*password*/)
{
  const QFileInfo file(QString::fromWCharArray(fileName.c_str()));
  if (!file.isFile() || !file.isReadable())
    throw OdError_CantOpenFile(fileName);
  throw OdError(file.suffix().compare(QLatin1String("dwg"), Qt::CaseInsensitive) == 0 ? eDwgNotSupported
                                                                                     : eNotSupported);
}
