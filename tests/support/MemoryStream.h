// An OdStreamBuf over bytes in memory, for tests that read or write
// drawings without files.
#pragma once
#include <algorithm>
#include <cstring>
#include <string>

#include "root/OdError.h"
#include "root/OdStreamBuf.h"

class MemoryStream : public OdStreamBuf
{
public:
  static OdStreamBufPtr create(std::string bytes = std::string(), const OdString& name = OdString::kEmpty)
  {
    // Attaching takes over the new object's first reference; the pointer returned holds its own,
    // so the stream outlives pStream.
    const OdSmartPtr<OdRxObjectImpl<MemoryStream>> pStream(new OdRxObjectImpl<MemoryStream>, kOdRxObjAttach);
    pStream->m_bytes = std::move(bytes);
    pStream->m_name = name;
    return OdStreamBufPtr(pStream.get());
  }
  const std::string& bytes() const { return m_bytes; }

  OdString fileName() override { return m_name; }
  bool isEof() override { return m_pos >= m_bytes.size(); }
  OdUInt64 tell() override { return m_pos; }
  OdUInt64 length() override { return m_bytes.size(); }
  void truncate() override { m_bytes.resize(m_pos); }
  // With 10 bytes, -4 from the end gives position 6. The end itself is allowed, so that writing
  // can append there; a target outside the bytes throws and leaves the position alone.
  OdUInt64 seek(OdInt64 offset, OdDb::FilerSeekType from) override
  {
    const OdInt64 base = from == OdDb::kSeekFromStart ? 0 : from == OdDb::kSeekFromCurrent ? OdInt64(m_pos)
                                                                                           : OdInt64(m_bytes.size());
    if (base + offset < 0 || std::size_t(base + offset) > m_bytes.size())
      throw OdError(eEndOfFile);
    return m_pos = std::size_t(base + offset);
  }
  void getBytes(void* buffer, OdUInt32 numBytes) override
  {
    // Checked before copying: a read that is too long throws without touching the buffer or the
    // position.
    if (m_pos + numBytes > m_bytes.size())
      throw OdError(eEndOfFile);
    std::memcpy(buffer, m_bytes.data() + m_pos, numBytes);
    m_pos += numBytes;
  }
  void putBytes(const void* buffer, OdUInt32 numBytes) override
  {
    // Overwrites what lies ahead and grows by the rest: 5 bytes put at position 8 of 10 replace 2
    // and make the length 13.
    m_bytes.replace(m_pos, std::min<std::size_t>(numBytes, m_bytes.size() - m_pos),
                    static_cast<const char*>(buffer), numBytes);
    m_pos += numBytes;
  }

private:
  std::string m_bytes;
  OdString m_name;
  // Never beyond the size of m_bytes, which putBytes and truncate rely on.
  std::size_t m_pos = 0;
};
