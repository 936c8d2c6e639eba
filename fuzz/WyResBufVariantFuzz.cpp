// Reads result-buffer variants from arbitrary filed bytes. A read either
// succeeds, reports an unknown kind, or throws the SDK's end-of-file error;
// a value that was read files again and reads back to the same filed bytes.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/WyResBufVariant.h"
#include "db/core/DbDatabase.h"
#include "db/filer/DbDwgFiler.h"
#include "root/OdError.h"

namespace
{
OdDbDatabase* database()
{
  static const OdDbDatabasePtr s_pDb(new OdRxObjectImpl<OdDbDatabase>(true), kOdRxObjAttach);
  return s_pDb.get();
}

std::vector<uint8_t> contentOf(OdDbDwgFiler& filer)
{
  std::vector<uint8_t> bytes(filer.length());
  filer.seek(0, OdDb::kSeekFromStart);
  filer.rdBytes(bytes.data(), uint32_t(bytes.size()));
  filer.seek(0, OdDb::kSeekFromStart);
  return bytes;
}

std::vector<uint8_t> filed(const CWyResBufVariant& variant)
{
  OdDbDwgFilerPtr pFiler = OdDbDwgFiler::createObject(database());
  if (!variant.Write(pFiler))
    std::abort(); // it was read, so it has a filed form
  return contentOf(*pFiler);
}

// The conversions must cope with whatever was read.
void convert(const CWyResBufVariant& variant)
{
  (void)bool(variant);
  (void)int(variant);
  (void)double(variant);
  (void)OdString(variant);
  (void)OdBinaryData(variant).size();
  (void)OdDbObjectId(variant);
  (void)OdDbAnnotationScalePtr(variant);
  (void)(variant < variant);
  (void)(variant >= CWyResBufVariant(2.5));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  if (size > 0xFFFFFFFFu)
    return 0;
  OdDbDwgFilerPtr pFiler = OdDbDwgFiler::createObject(database());
  pFiler->wrBytes(data, uint32_t(size));
  pFiler->seek(0, OdDb::kSeekFromStart);
  CWyResBufVariant variant(0);
  while (pFiler->tell() < pFiler->length())
  {
    try
    {
      if (!variant.Read(pFiler))
        return 0;
    }
    catch (const OdError& error)
    {
      if (error.code() != eEndOfFile)
        std::abort();
      return 0;
    }
    convert(variant);
    const std::vector<uint8_t> once = filed(variant);
    OdDbDwgFilerPtr pAgain = OdDbDwgFiler::createObject(database());
    pAgain->wrBytes(once.data(), uint32_t(once.size()));
    pAgain->seek(0, OdDb::kSeekFromStart);
    CWyResBufVariant reread(0);
    if (!reread.Read(pAgain) || pAgain->tell() != pAgain->length() || filed(reread) != once)
      std::abort();
  }
  return 0;
}
