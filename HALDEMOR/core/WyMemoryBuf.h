// CWyMemoryBuf: a growable in-memory byte stream. Reference counting comes
// from the SDK's object wrappers (OdRxObjectImpl<CWyMemoryBuf>).
#pragma once
#include "HaldemorExport.h"
#include "root/OdStreamBuf.h"

class HALDEMOR_EXPORT CWyMemoryBuf : public OdStreamBuf
{
public:
  CWyMemoryBuf() = default;
  ~CWyMemoryBuf() override;
  CWyMemoryBuf(CWyMemoryBuf const&) = delete;
  CWyMemoryBuf& operator=(CWyMemoryBuf const&) = delete;

  // "MEMORY".
  OdString fileName() override;
  bool isEof() override;
  OdUInt64 tell() override;
  OdUInt64 length() override;
  // The data ends at the position; the block keeps its size.
  void truncate() override;
  // From the start, the current position or back from the end. A position
  // outside the data [0, length] throws eEndOfFile and leaves the position;
  // an unknown seek type leaves it too. Returns the position.
  OdUInt64 seek(OdInt64 delta, OdDb::FilerSeekType seekType) override;
  // Reads that would pass the end throw eEndOfFile before anything is taken.
  OdUInt8 getByte() override;
  void getBytes(void* buffer, OdUInt32 numBytes) override;
  // Writes at the position, overwriting and extending the data. A block too
  // small grows to twice the size needed.
  void putBytes(const void* buffer, OdUInt32 numBytes) override;
  // The bytes from sourceStart up to sourceEnd (0: the end of the data) in
  // one putBytes on pDestination; this stream is then positioned at the end
  // of the range (after the bytes written, when it is its own destination).
  // A range that passes the end throws eEndOfFile and copies nothing.
  void copyDataTo(OdStreamBuf* pDestination, OdUInt64 sourceStart = 0,
                  OdUInt64 sourceEnd = 0) override;
  // Full sharing (0x40).
  OdUInt32 getShareMode() override;

  // The bytes allocated.
  OdUInt64 capacity() const { return m_capacity; }

private:
  OdUInt64 offset() const;
  // eEndOfFile unless count bytes remain after the position.
  void needData(OdUInt64 count) const;
  void reserve(OdUInt64 needed);

  OdUInt8* m_pBuffer = nullptr;
  OdUInt8* m_pPosition = nullptr;
  OdUInt64 m_capacity = 0;
  OdUInt64 m_length = 0;
};
