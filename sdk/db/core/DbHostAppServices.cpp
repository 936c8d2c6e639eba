/*
 * Turns drawing files and streams into databases, and gives the default answers a host can
 * override. readFile and recoverFile take the same path: requireDxf judges the kind from the head,
 * odDbStreamBytes takes the whole content into memory, and odDbReadDxf fills a database from
 * createDatabase(false). They differ in what happens to problems: readFile passes an empty sink,
 * while recoverFile counts each problem and reports it to the audit record if there is one. The
 * file name is set on the database only after the load has succeeded.
 */
#include "db/core/DbHostAppServices.h"

#include <algorithm>
#include <string>

#include <QtCore/QFileInfo>

#include "db/core/DbAuditInfo.h"
#include "db/dxf/DbDxfIo.h"
#include "db/core/DbFileType.h"
#include "db/core/DbSystemServices.h"

OD_RX_DEFINE_BUILTIN_MEMBERS(OdDbHostAppServices, OdRxObject)
OD_RX_DEFINE_BUILTIN_MEMBERS(OdDbHostAppServices2, OdDbHostAppServices)

namespace
{
// Why the file cannot be read, in words a user can act on.
OdError refusal(OdResult code, const OdString& fileName, const OdChar* reason)
{
  return OdError(code, L"\"" + fileName + L"\" " + reason);
}

// Refuses what is no ASCII DXF, told from the file's head before the rest
// is read.
void requireDxf(const OdString& fileName, OdStreamBuf& stream)
{
  // Only kDxf returns; the other kinds end in a throw, so a caller that gets past this call holds
  // a text DXF.
  switch (odDbFileTypeOf(stream))
  {
  case OdDbFileType::kDxf:
    return;
  case OdDbFileType::kDwg:
    throw refusal(eDwgNotSupported, fileName,
                  L"is a DWG drawing, which this program cannot read; save it as DXF in the "
                  L"program that made it");
  case OdDbFileType::kBinaryDxf:
    throw refusal(eNotSupported, fileName,
                  L"is a binary DXF drawing, which this program cannot read; save it as ASCII DXF");
  // Leaves the switch for the throw below it, which also catches a value outside the listed kinds.
  case OdDbFileType::kUnknown:
    break;
  }
  throw refusal(eNotSupported, fileName, L"is neither a DWG nor a DXF drawing");
}

} // namespace

std::string odDbStreamBytes(OdStreamBuf& stream)
{
  // The string gets its full size up front and is then filled in place. An empty stream gives an
  // empty string, and the loop does not run.
  std::string text(std::size_t(stream.length()), '\0');
  // The type check has already read from the stream, so reading must go back to the start or the
  // head would be missing from the text.
  stream.seek(0, OdDb::kSeekFromStart);
  for (std::size_t at = 0; at < text.size();)
  {
    // The count passed to getBytes is 32 bits wide, so a large file goes in pieces of at most 1
    // GiB: 2.5 GiB takes three calls, of 1, 1 and 0.5 GiB.
    const OdUInt32 chunk = OdUInt32(std::min<std::size_t>(text.size() - at, 1u << 30));
    stream.getBytes(&text[at], chunk);
    at += chunk;
  }
  return text;
}

OdDbHostAppServices::~OdDbHostAppServices() = default;

OdString OdDbHostAppServices::program()
{
  return L"Drawing SDK";
}

OdString OdDbHostAppServices::companyName()
{
  return L"HALDEMOR";
}

OdDbHostAppServices2::~OdDbHostAppServices2() = default;

OdDbDatabasePtr OdDbHostAppServices::createDatabase(bool createDefaultDrawing,
                                                    OdDb::MeasurementValue /*measurement*/) const
{
  // Attaching takes over the reference the new object starts with; adding another would keep the
  // database alive for good.
  return OdDbDatabasePtr(new OdRxObjectImpl<OdDbDatabase>(createDefaultDrawing), kOdRxObjAttach);
}

OdDbDatabasePtr OdDbHostAppServices::readFile(const OdString& fileName, bool /*allowCPConversion*/,
                                              bool /*partialLoad*/, int shareMode,
                                              const OdString& /*password*/)
{
  // Opened outside the try block, so a failure to open reaches the caller as the services threw
  // it.
  const OdStreamBufPtr pFile = odSystemServices()->createFile(fileName, Oda::kFileRead,
                                                              Oda::FileShareMode(shareMode), Oda::kOpenExisting);
  std::string text;
  try
  {
    requireDxf(fileName, *pFile);
    text = odDbStreamBytes(*pFile);
  }
  catch (const OdError& error)
  {
    // Only a read error is reworded to name the file. The refusals of requireDxf already name it
    // and pass through unchanged.
    if (error.code() != eReadError)
      throw;
    throw OdError(eReadError, L"\"" + fileName + L"\" could not be read to its end");
  }
  // createDatabase is virtual, so a host's own database class is filled here too.
  OdDbDatabasePtr pDb = odDbReadDxf(text.data(), text.size(), OdDbDxfProblemSink(), createDatabase(false));
  pDb->setFilename(fileName);
  return pDb;
}

OdDbDatabasePtr OdDbHostAppServices::recoverFile(const OdStreamBufPtr& pStreamBuf, OdDbAuditInfo* pAuditInfo,
                                                 const OdString& /*password*/)
{
  const OdString fileName = pStreamBuf->fileName();
  requireDxf(fileName, *pStreamBuf);
  const std::string text = odDbStreamBytes(*pStreamBuf);
  // Counted even without an audit record; the sink takes it by reference, so the total is complete
  // once odDbReadDxf returns.
  int problems = 0;
  OdDbDatabasePtr pDb = odDbReadDxf(text.data(), text.size(), [&](const OdString& problem) {
    ++problems;
    if (pAuditInfo)
      pAuditInfo->printError(L"DXF", problem, L"a sound drawing", L"repaired");
  }, createDatabase(false));
  if (pAuditInfo)
    pAuditInfo->printInfo(OdString().format(L"%d problems found and repaired", problems));
  pDb->setFilename(fileName);
  return pDb;
}

bool OdDbHostAppServices::getTEXTFILL() const
{
  return true;
}

OdString OdDbHostAppServices::findFile(const OdString& fileName, OdDbDatabase* /*pDb*/, int /*hint*/)
{
  // No search path is tried. A directory or a missing file gives the empty text, as isFile is true
  // for files only.
  return QFileInfo(QString::fromWCharArray(fileName.c_str())).isFile() ? fileName : OdString();
}

bool OdDbHostAppServices::getPassword(const OdString& /*dwgName*/, bool /*isXref*/, OdString& /*password*/)
{
  return false;
}

// The defaults of the system variables.
bool OdDbHostAppServices::getFILEDIA() const
{
  return true;
}

// This getter and those after it answer a constant and read no stored setting, so a host that lets
// its user change one must override it.
OdInt16 OdDbHostAppServices::getDRAGMODE() const
{
  return 2;
}

OdInt16 OdDbHostAppServices::getAPERTURE() const
{
  return 10;
}

OdInt16 OdDbHostAppServices::getGRIPHOVER() const
{
  return 3;
}

OdInt16 OdDbHostAppServices::getGRIPCOLOR() const
{
  return 150;
}

OdInt16 OdDbHostAppServices::getGRIPHOT() const
{
  return 12;
}

OdInt16 OdDbHostAppServices::getGRIPSIZE() const
{
  return 5;
}
