#include "root/OdStreamBuf.h"

#include <algorithm>

OD_RX_DEFINE_BUILTIN_MEMBERS(OdStreamBuf, OdRxObject)

namespace
{
const OdUInt32 kShareDenyNone = 0x40;
const OdUInt32 kAccessReadWrite = 0x80000000u | 0x40000000u;
const OdUInt32 kCopyChunk = 16384;
} // namespace

OdUInt8 OdStreamBuf::getByte()
{
  OdUInt8 value = 0;
  getBytes(&value, 1);
  return value;
}

void OdStreamBuf::putByte(OdUInt8 value)
{
  putBytes(&value, 1);
}

void OdStreamBuf::copyDataTo(OdStreamBuf* pDestination, OdUInt64 sourceStart, OdUInt64 sourceEnd)
{
  const OdUInt64 end = sourceEnd ? sourceEnd : length();
  if (end <= sourceStart)
    return;
  seek(static_cast<OdInt64>(sourceStart), OdDb::kSeekFromStart);
  OdUInt8 chunk[kCopyChunk];
  for (OdUInt64 done = sourceStart; done < end;)
  {
    const OdUInt32 count = static_cast<OdUInt32>(std::min<OdUInt64>(kCopyChunk, end - done));
    getBytes(chunk, count);
    pDestination->putBytes(chunk, count);
    done += count;
  }
}

void OdStreamBuf::rewind()
{
  seek(0, OdDb::kSeekFromStart);
}

OdUInt32 OdStreamBuf::getShareMode()
{
  return kShareDenyNone;
}

OdUInt32 OdStreamBuf::getAccessMode()
{
  return kAccessReadWrite;
}
