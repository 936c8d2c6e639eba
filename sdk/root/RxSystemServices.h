// How the SDK reaches the operating system: files opened as streams and the
// system's code page. The answers below are the SDK's own; a host
// derives from OdDbSystemServices (db/core/DbSystemServices.h), overrides them and
// installs its object. Callers reach the virtuals by slot, so their order is
// fixed.
#pragma once
#include "SdkExport.h"
#include "root/OdCodePage.h"
#include "root/OdFileModes.h"
#include "root/OdStreamBuf.h"
#include "root/OdString.h"
#include "root/RxObject.h"

class SDK_EXPORT OdRxSystemServices : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdRxSystemServices);

public:
  // A stream over the file at its start. The disposition
  // counts only with write access; a file that does not open so, or is no
  // regular file, throws OdError_CantOpenFile. The stream throws eEndOfFile
  // (46) for a seek outside the data, eReadError (54) for a short or failed
  // read and eFileWriteError (50) for a short or failed write.
  virtual OdStreamBufPtr createFile(const OdString& fileName, Oda::FileAccessMode accessMode,
                                    Oda::FileShareMode shareMode,
                                    Oda::FileCreationDisposition creationDisposition);
  // The code page of text that names none.
  virtual OdCodePageId systemCodePage() const;

protected:
  OdRxSystemServices() = default;
};
