// System services of a host, for the SDK's tests: they keep each file
// asked for and open it as the SDK does, or hand out the stream a test
// gives them; their system code page is ANSI 1255.
#pragma once
#include <vector>

#include "db/core/DbSystemServices.h"

class RecordingServices : public OdDbSystemServices
{
public:
  void addRef() override {}
  void release() override {}
  OdStreamBufPtr createFile(const OdString& fileName, Oda::FileAccessMode accessMode,
                            Oda::FileShareMode shareMode,
                            Oda::FileCreationDisposition creationDisposition) override
  {
    requests.push_back({fileName, OdUInt32(accessMode), OdUInt32(shareMode), int(creationDisposition)});
    if (!pStream.isNull())
      return pStream;
    return OdDbSystemServices::createFile(fileName, accessMode, shareMode, creationDisposition);
  }
  OdCodePageId systemCodePage() const override { return CP_ANSI_1255; }

  struct Request
  {
    OdString fileName;
    OdUInt32 access;
    OdUInt32 share;
    int creation;
  };
  std::vector<Request> requests;
  OdStreamBufPtr pStream;
};
