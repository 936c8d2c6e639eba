// Reads typed values from arbitrary bytes through CWyFiler over a memory
// stream. Every read either succeeds or throws the SDK's end-of-file error;
// the position never leaves the data.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/WyFiler.h"
#include "core/WyMemoryBuf.h"
#include "root/OdError.h"

namespace
{
void readOne(CWyFiler& filer, unsigned int op)
{
  switch (op % 17)
  {
  case 0:
    filer.getInt8();
    break;
  case 1:
    filer.rdBool();
    break;
  case 2:
    filer.rdString();
    break;
  case 3:
  {
    // The caller sizes the buffer; a 16-bit count keeps it small.
    std::vector<uint8_t> bytes(uint16_t(filer.rdInt16()));
    filer.rdBytes(bytes.data(), unsigned(bytes.size()));
    break;
  }
  case 4:
    filer.rdInt8();
    break;
  case 5:
    filer.rdInt16();
    break;
  case 6:
    filer.rdInt32();
    break;
  case 7:
    filer.rdInt64();
    break;
  case 8:
    filer.rdAddress();
    break;
  case 9:
    filer.rdDouble();
    break;
  case 10:
    filer.rdExtents();
    break;
  case 11:
    filer.rdPoint2d();
    break;
  case 12:
    filer.rdPoint3d();
    break;
  case 13:
    filer.rdVector3d();
    break;
  case 14:
    filer.rdMatrix3d();
    break;
  default:
    filer.rdString();
    break;
  }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  if (size > 0xFFFFFFFFu)
    return 0;
  OdSmartPtr<CWyMemoryBuf> pStream = OdRxObjectImpl<CWyMemoryBuf>::createObject();
  pStream->putBytes(data, unsigned(size));
  pStream->rewind();
  CWyFiler filer(pStream);
  // Each step takes its operation from the stream, then reads that value.
  while (!pStream->isEof())
  {
    const OdUInt64 before = pStream->tell();
    try
    {
      readOne(filer, pStream->getByte());
    }
    catch (const OdError& error)
    {
      if (error.code() != eEndOfFile)
        std::abort();
      return 0;
    }
    if (pStream->tell() <= before || pStream->tell() > pStream->length())
      std::abort();
  }
  return 0;
}
