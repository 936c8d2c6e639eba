/*
 * Opens each requested file as a stream of its own and reports failure by throwing.
 */
#include "FakeDbSystemServices.h"

#include "documents/files/WyFileBuf.h"
#include "root/OdError.h"

OdStreamBufPtr CWyFakeDbSystemServices::createFile(const OdString& fileName, Oda::FileAccessMode accessMode,
                                                   Oda::FileShareMode shareMode,
                                                   Oda::FileCreationDisposition creationDisposition)
{
  // Kept before opening, so failed requests are recorded too.
  m_createFileCalls.push_back({CWyString(fileName), accessMode, shareMode, creationDisposition});
  const CWyFileBufPtr pFile = OdRxObjectImpl<CWyFileBuf>::createObject();
  // Open() takes the disposition before the share mode, the reverse of this method's parameters.
  if (!pFile->Open(CWyString(fileName), accessMode, creationDisposition, shareMode))
    throw OdError_CantOpenFile(fileName);
  return OdStreamBufPtr(pFile);
}
