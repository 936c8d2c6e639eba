// The services through which the SDK opens files: the host supplies them, so
// that every file the SDK reads or writes goes through the host's streams.
#pragma once
#include "root/OdFileModes.h"
#include "root/OdStreamBuf.h"
#include "root/OdString.h"
#include "root/RxObject.h"

class OdRxSystemServices : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdRxSystemServices);

public:
  ~OdRxSystemServices() override;

  // The file as a stream, opened with the access, sharing and creation
  // disposition the Windows file interface names (root/OdFileModes.h);
  // throws OdError_CantOpenFile when it does not open so.
  virtual OdStreamBufPtr createFile(const OdString& fileName, Oda::FileAccessMode accessMode = Oda::kFileRead,
                                    Oda::FileShareMode shareMode = Oda::kShareDenyNo,
                                    Oda::FileCreationDisposition creationDisposition = Oda::kOpenExisting) = 0;

protected:
  OdRxSystemServices() = default;
};

// The system services of the database library.
class OdDbSystemServices : public OdRxSystemServices
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdDbSystemServices);

public:
  ~OdDbSystemServices() override;

protected:
  OdDbSystemServices() = default;
};
