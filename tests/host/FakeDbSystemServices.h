// The SDK system services of the application: files open as the library's
// file streams (CWyFileBuf). Every request is kept for the test to read.
#pragma once
#include <vector>

#include "root/RxSystemServices.h"

class CWyFakeDbSystemServices : public OdDbSystemServices
{
public:
  void addRef() override {}
  void release() override {}

  // Throws OdError_CantOpenFile when the stream does not open.
  OdStreamBufPtr createFile(const OdString& fileName, Oda::FileAccessMode accessMode,
                            Oda::FileShareMode shareMode,
                            Oda::FileCreationDisposition creationDisposition) override;

  struct CreateCall
  {
    OdString fileName;
    unsigned int accessMode;
    int shareMode;
    int creationDisposition;
  };

  std::vector<CreateCall> m_created;
};
