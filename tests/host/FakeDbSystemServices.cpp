#include "FakeDbSystemServices.h"

#include "documents/WyFileBuf.h"
#include "root/OdError.h"

OdStreamBufPtr CWyFakeDbSystemServices::createFile(const OdString& fileName, Oda::FileAccessMode accessMode,
                                                   Oda::FileShareMode shareMode,
                                                   Oda::FileCreationDisposition creationDisposition)
{
  m_created.push_back({fileName, accessMode, shareMode, creationDisposition});
  const CWyFileBufPtr pStream(new OdRxObjectImpl<CWyFileBuf>(), kOdRxObjAttach);
  if (!pStream->Open(fileName, accessMode, creationDisposition, shareMode))
    throw OdError_CantOpenFile(fileName);
  return pStream;
}
