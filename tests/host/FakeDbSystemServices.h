// The application's system services of the drawing database: each file the
// SDK asks for opens as a CWyFileBuf of its own, as the application opens
// them; the system code page is what a test sets. The requests are kept.
#pragma once
#include <vector>

#include "core/WyString.h"
#include "db/core/DbSystemServices.h"

class CWyFakeDbSystemServices : public OdDbSystemServices
{
public:
  void addRef() override {}
  void release() override {}

  // A CWyFileBuf open on the file; OdError_CantOpenFile when it does not
  // open so.
  OdStreamBufPtr createFile(const OdString& fileName, Oda::FileAccessMode accessMode,
                            Oda::FileShareMode shareMode,
                            Oda::FileCreationDisposition creationDisposition) override;
  OdCodePageId systemCodePage() const override { return m_systemCodePage; }

  struct CreateFileCall
  {
    CWyString fileName;
    Oda::FileAccessMode accessMode;
    Oda::FileShareMode shareMode;
    Oda::FileCreationDisposition creationDisposition;
  };

  std::vector<CreateFileCall> m_createFileCalls;
  OdCodePageId m_systemCodePage = CP_UNDEFINED;
};
