#include "FakeDatabase.h"

#include "FakeHost.h"
#include "documents/files/WyFileBuf.h"
#include "documents/WyFileData.h"
#include "root/OdError.h"

OdSmartPtr<CWyFakeDatabase> CWyFakeDatabase::create(bool defaultDrawing)
{
  CWyFakeHost::RegisterClasses();
  return OdSmartPtr<CWyFakeDatabase>(new OdRxObjectImpl<CWyFakeDatabase>(defaultDrawing), kOdRxObjAttach);
}

// As the application saves: DXF in the record's version, through the
// library's file stream, closed so that a failed write is heard.
void CWyFakeDatabase::SaveToFile(CWyFileData& fileData, bool flag)
{
  m_saves.push_back({fileData.GetFilename(), flag, fileData.GetType(), fileData.GetDwgVersion()});
  const CWyFileBufPtr pStream(new OdRxObjectImpl<CWyFileBuf>(), kOdRxObjAttach);
  if (!pStream->Open(fileData.GetFilename(), Oda::kFileWrite, Oda::kCreateAlways, Oda::kShareDenyWrite))
    throw OdError_CantOpenFile(fileData.GetFilename());
  writeFile(pStream.get(), OdDb::kDxf, originalFileVersion(), false, 16);
  pStream->Close();
}
