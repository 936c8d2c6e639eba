/*
 * Makes databases, empty or from a file. readFile() judges a file by its first bytes, not its
 * extension, refuses DWG and binary DXF with a message for the user, and passes the whole text of
 * an ASCII DXF to odDbReadDxf().
 */
#include "db/DbHostAppServices.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include "db/DbDxfIo.h"
#include "db/DbFileType.h"

OD_RX_DEFINE_BUILTIN_MEMBERS(OdDbHostAppServices, OdRxObject)

namespace
{
// Why the file cannot be read, in words a user can act on.
OdError refusal(OdResult code, const OdString& fileName, const OdChar* reason)
{
  // Builds the error without throwing it; the callers throw.
  return OdError(code, L"\"" + fileName + L"\" " + reason);
}
} // namespace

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
  // Attaching makes the smart pointer take over the new object's first reference instead of adding
  // another.
  return OdDbDatabasePtr(new OdRxObjectImpl<OdDbDatabase>(createDefaultDrawing), kOdRxObjAttach);
}

OdDbDatabasePtr OdDbHostAppServices::readFile(const OdString& fileName, bool /*allowCPConversion*/,
                                              bool /*partialLoad*/, int /*shareMode*/,
                                              const OdString& /*password*/)
{
  QFile file(QString::fromWCharArray(fileName.c_str()));
  // The isFile() test turns away directories and missing paths before an open is tried.
  if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
    throw OdError_CantOpenFile(fileName);
  const QByteArray head = file.read(1024);
  switch (odDbFileTypeOf(std::string_view(head.constData(), std::size_t(head.size()))))
  {
  case OdDbFileType::kDwg:
    throw refusal(eDwgNotSupported, fileName,
                  L"is a DWG drawing, which this program cannot read; save it as DXF in the "
                  L"program that made it");
  case OdDbFileType::kBinaryDxf:
    throw refusal(eNotSupported, fileName,
                  L"is a binary DXF drawing, which this program cannot read; save it as ASCII DXF");
  case OdDbFileType::kDxf:
  {
    // The file stands just past the head, so readAll() gives the rest and the two joined are the
    // whole file.
    const QByteArray text = head + file.readAll();
    // readAll() returns what it got even after a failure, so the error state has to be asked for.
    if (file.error() != QFileDevice::NoError)
      throw OdError(eReadError, L"\"" + fileName + L"\" could not be read to its end");
    // No problem sink is passed, so the first problem in the text throws.
    OdDbDatabasePtr pDb = odDbReadDxf(text.constData(), std::size_t(text.size()));
    pDb->setFilename(fileName);
    return pDb;
  }
  case OdDbFileType::kUnknown:
    break;
  }
  throw refusal(eNotSupported, fileName, L"is neither a DWG nor a DXF drawing");
}
