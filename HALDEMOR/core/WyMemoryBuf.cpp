/*
 * Keeps a stream's bytes in one heap block, with the position as a pointer into it and the data
 * length and block size as counts. getByte and getBytes pass needData first, and putBytes passes
 * reserve, which may move the block and then sets the position again. The position never passes
 * the data length, and the remaining-bytes tests rely on that. An empty stream has no block until
 * the first write.
 */
#include "core/WyMemoryBuf.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

#include "root/OdAlloc.h"
#include "root/OdError.h"

namespace
{
const OdUInt32 kShareDenyNone = 0x40;

// base + delta when it lies in [0, limit]; false otherwise (no overflow).
bool offsetWithin(OdUInt64 base, OdInt64 delta, OdUInt64 limit, OdUInt64& result)
{
  // A negative delta is compared by its size, taken in unsigned arithmetic so that the most
  // negative value cannot overflow. base must not exceed limit, or limit - base would wrap.
  if (delta < 0 ? OdUInt64(0) - OdUInt64(delta) > base : OdUInt64(delta) > limit - base)
    return false;
  // The unsigned sum wraps round for a negative delta: base 10 and delta -3 give 7.
  result = base + OdUInt64(delta);
  return true;
}
// One putBytes for anything below 4 GiB, the most it takes at once.
void putAll(OdStreamBuf& destination, const OdUInt8* pBytes, OdUInt64 count)
{
  for (OdUInt32 chunk; count; count -= chunk, pBytes += chunk)
  {
    chunk = OdUInt32(std::min<OdUInt64>(count, std::numeric_limits<OdUInt32>::max()));
    destination.putBytes(pBytes, chunk);
  }
}
} // namespace

CWyMemoryBuf::~CWyMemoryBuf() { odrxFree(m_pBuffer); }

OdString CWyMemoryBuf::fileName() { return L"MEMORY"; }

bool CWyMemoryBuf::isEof() { return tell() >= length(); }

OdUInt64 CWyMemoryBuf::tell() { return offset(); }

OdUInt64 CWyMemoryBuf::length() { return m_length; }

void CWyMemoryBuf::truncate() { m_length = offset(); }

OdUInt64 CWyMemoryBuf::seek(OdInt64 delta, OdDb::FilerSeekType seekType)
{
  OdUInt64 target = offset();
  bool inside = true;
  switch (seekType)
  {
  case OdDb::kSeekFromStart:
    inside = offsetWithin(0, delta, m_length, target);
    break;
  case OdDb::kSeekFromCurrent:
    inside = offsetWithin(offset(), delta, m_length, target);
    break;
  case OdDb::kSeekFromEnd:
    // The offset counts back from the end; the most negative offset has no
    // opposite and lies outside anyway.
    inside = delta != std::numeric_limits<OdInt64>::min() &&
             offsetWithin(m_length, -delta, m_length, target);
    break;
  }
  if (!inside)
    throw OdError(eEndOfFile);
  m_pPosition = m_pBuffer + target;
  return target;
}

OdUInt8 CWyMemoryBuf::getByte()
{
  needData(1);
  return *m_pPosition++;
}

void CWyMemoryBuf::getBytes(void* buffer, OdUInt32 numBytes)
{
  needData(numBytes);
  if (!numBytes)
    return;
  std::memcpy(buffer, m_pPosition, numBytes);
  m_pPosition += numBytes;
}

void CWyMemoryBuf::putBytes(const void* buffer, OdUInt32 numBytes)
{
  if (!numBytes)
    return;
  reserve(offset() + numBytes);
  std::memcpy(m_pPosition, buffer, numBytes);
  m_pPosition += numBytes;
  // Overwriting inside the data keeps its length: with 10 bytes and the position at 4, writing 3
  // leaves 10 and writing 8 makes 12.
  if (offset() > m_length)
    m_length = offset();
}

void CWyMemoryBuf::copyDataTo(OdStreamBuf* pDestination, OdUInt64 sourceStart, OdUInt64 sourceEnd)
{
  const OdUInt64 end = sourceEnd ? sourceEnd : m_length;
  if (end > m_length)
    throw OdError(eEndOfFile);
  // An empty or reversed range copies nothing and leaves the position, even when sourceStart lies
  // past the data.
  if (end <= sourceStart)
    return;
  if (pDestination == this)
  {
    // Writing may move the block under the source bytes, so they are taken
    // first; the position stays after what was written.
    const std::vector<OdUInt8> bytes(m_pBuffer + sourceStart, m_pBuffer + end);
    putAll(*this, bytes.data(), bytes.size());
    return;
  }
  putAll(*pDestination, m_pBuffer + sourceStart, end - sourceStart);
  m_pPosition = m_pBuffer + end;
}

OdUInt32 CWyMemoryBuf::getShareMode() { return kShareDenyNone; }

OdUInt64 CWyMemoryBuf::offset() const { return OdUInt64(m_pPosition - m_pBuffer); }

void CWyMemoryBuf::needData(OdUInt64 count) const
{
  if (count > m_length - offset())
    throw OdError(eEndOfFile);
}

void CWyMemoryBuf::reserve(OdUInt64 needed)
{
  if (m_capacity >= needed)
    return;
  // The position is a pointer into the old block, so its offset is taken before the block can
  // move.
  const OdUInt64 position = offset();
  // A write that needs 100 bytes allocates 200, so a run of small writes seldom reallocates.
  const OdUInt64 capacity = needed * 2;
  m_pBuffer =
    static_cast<OdUInt8*>(m_pBuffer ? odrxRealloc(m_pBuffer, size_t(capacity), size_t(m_capacity))
                                    : odrxAlloc(size_t(capacity)));
  m_capacity = capacity;
  m_pPosition = m_pBuffer + position;
}
