/*
 * Implements file streams on stdio: a base that opens and closes the FILE, a writer that passes
 * its data straight on while counting position and length, and a reader that keeps several blocks
 * of the file in memory. The reader stands at m_nBlockOffset plus the distance from m_pBlockStart
 * to m_pNextByte, and m_nBytesLeft tells how much of the block remains. Once that is used up,
 * filbuf finds or loads the block at m_nBlockOffset. A stream must be opened before it is read,
 * written or positioned.
 */
#include "documents/files/OdFileBuf.h"

#include <algorithm>
#include <cstring>

#include <QtCore/QString>

#include "root/OdAlloc.h"
#include "root/OdAssert.h"
#include "root/OdError.h"

namespace
{
void throwEndOfFile()
{
  throw OdError(eEndOfFile);
}

// The stdio calls take off_t, which is 64-bit on the supported machines.
bool seekStream(std::FILE* pFile, OdUInt64 position)
{
  return ::fseeko(pFile, off_t(position), SEEK_SET) == 0;
}
} // namespace

// ---------------------------------------------------------------- OdBaseFileBuf

OdBaseFileBuf::~OdBaseFileBuf()
{
  if (isOpen())
    OdBaseFileBuf::close();
}

void OdBaseFileBuf::open(const OdString& fileName, const char* mode)
{
  // The named array keeps the UTF-8 bytes alive while openStream uses the pointer to them.
  const QByteArray path = QString::fromWCharArray(fileName.c_str()).toUtf8();
  m_pFile = openStream(path.constData(), mode);
  if (!m_pFile)
    throw OdError_CantOpenFile(fileName);
  // setvbuf is only allowed before the first read or write on the stream, so it follows the
  // opening directly.
  std::setvbuf(m_pFile, nullptr, _IOFBF, 8192);
  m_fileName = fileName;
}

std::FILE* OdBaseFileBuf::openStream(const char* utf8Path, const char* mode)
{
  return std::fopen(utf8Path, mode);
}

void OdBaseFileBuf::close()
{
  m_nLength = kNone;
  m_fileName = OdString();
  // fclose also writes out what is still buffered, so it can fail here. The stream is gone in
  // either case, and the pointer is cleared regardless.
  if (m_pFile && std::fclose(m_pFile) != 0)
    ODA_FAIL();
  m_pFile = nullptr;
}

OdString OdBaseFileBuf::fileName()
{
  return m_fileName;
}

// This and the next two are defaults for what a stream does not offer; OdWrFileBuf replaces
// putBytes and OdRdFileBuf replaces getBytes.
void OdBaseFileBuf::truncate()
{
  throw OdError(eNotApplicable);
}

void OdBaseFileBuf::getBytes(void* /*buffer*/, OdUInt32 /*numBytes*/)
{
  throw OdError(eNotApplicable);
}

void OdBaseFileBuf::putBytes(const void* /*buffer*/, OdUInt32 /*numBytes*/)
{
  throw OdError(eNotApplicable);
}

// ---------------------------------------------------------------- OdWrFileBuf

OdWrFileBuf::~OdWrFileBuf()
{
  if (isOpen())
    OdWrFileBuf::close();
}

void OdWrFileBuf::open(const OdString& fileName, Oda::FileShareMode /*shareMode*/,
                       Oda::FileAccessMode /*accessMode*/, Oda::FileCreationDisposition /*creation*/)
{
  m_nPosition = 0;
  // Mode "wb" creates the file or empties an existing one, so the length starts at 0 whatever was
  // there; the three mode arguments have no effect.
  m_nLength = 0;
  OdBaseFileBuf::open(fileName, "wb");
}

void OdWrFileBuf::close()
{
  m_nPosition = kNone;
  OdBaseFileBuf::close();
}

OdUInt64 OdWrFileBuf::seek(OdInt64 offset, OdDb::FilerSeekType seekType)
{
  switch (seekType)
  {
  case OdDb::kSeekFromStart:
    m_nPosition = OdUInt64(offset);
    break;
  case OdDb::kSeekFromCurrent:
    // A negative offset works through unsigned wrap-around: at position 100, adding OdUInt64(-4)
    // gives 96.
    m_nPosition += OdUInt64(offset);
    break;
  case OdDb::kSeekFromEnd:
    // The offset counts backwards from the end: length 100 and offset 10 give 90.
    m_nPosition = m_nLength - OdUInt64(offset);
    break;
  }
  // A failed seek shows only in the returned kNone, not as an exception. A target before the start
  // turns into a negative off_t, which fseeko refuses.
  if (!seekStream(m_pFile, m_nPosition))
    m_nPosition = kNone;
  return m_nPosition;
}

void OdWrFileBuf::putByte(OdUInt8 value)
{
  if (std::fputc(value, m_pFile) == EOF)
    throw OdError_FileWriteError(m_fileName);
  advance(1);
}

void OdWrFileBuf::putBytes(const void* buffer, OdUInt32 numBytes)
{
  if (std::fwrite(buffer, 1, numBytes, m_pFile) != numBytes)
    throw OdError_FileWriteError(m_fileName);
  advance(numBytes);
}

void OdWrFileBuf::advance(OdUInt64 count)
{
  m_nPosition += count;
  // Overwriting inside the file leaves the length alone: with length 100, 10 bytes written at 40
  // keep it at 100, and 10 bytes written at 95 raise it to 105.
  m_nLength = std::max(m_nLength, m_nPosition);
}

// ---------------------------------------------------------------- OdRdFileBuf

OdRdFileBuf::~OdRdFileBuf()
{
  if (isOpen())
    OdRdFileBuf::close();
}

void OdRdFileBuf::open(const OdString& fileName, Oda::FileShareMode shareMode,
                       Oda::FileAccessMode /*accessMode*/, Oda::FileCreationDisposition /*creation*/)
{
  const bool forUpdate = shareMode == Oda::kShareDenyWrite || shareMode == Oda::kShareDenyReadWrite;
  // Neither mode creates a file, but "r+b" also needs write permission where "rb" does not.
  OdBaseFileBuf::open(fileName, forUpdate ? "r+b" : "rb");

  const off_t start = ::ftello(m_pFile);
  ::fseeko(m_pFile, 0, SEEK_END);
  m_nLength = OdUInt64(::ftello(m_pFile));
  ::fseeko(m_pFile, start, SEEK_SET);

  m_nBlockOffset = 0;
  m_nBytesLeft = m_nBytesInBlock = 0;
  m_pNextByte = m_pBlockStart = nullptr;
  m_nCurrentBlock = -1;
  // Agrees with the FILE, which was just moved back to its start; filbuf relies on this number to
  // leave out seeks.
  m_nPhysicalPosition = 0;
  for (Block& block : m_blocks)
  {
    block = Block();
    block.m_pBuffer = static_cast<OdUInt8*>(::odrxAlloc(kBlockSize));
  }
  // Loads the first block at once. In an empty file there is none, but the seek still succeeds
  // because position 0 equals the length.
  seek(0, OdDb::kSeekFromStart);
}

void OdRdFileBuf::close()
{
  freeBlocks();
  OdBaseFileBuf::close();
}

void OdRdFileBuf::freeBlocks()
{
  for (Block& block : m_blocks)
  {
    ::odrxFree(block.m_pBuffer);
    block = Block();
  }
  m_nCurrentBlock = -1;
  m_nBytesLeft = m_nBytesInBlock = 0;
  m_pNextByte = m_pBlockStart = nullptr;
}

// Also finds unused records when given kFreeBlock, so that value must never be the offset of a
// real block.
int OdRdFileBuf::findBlock(OdUInt64 offset) const
{
  for (int i = 0; i < kBlockCount; ++i)
    if (m_blocks[i].m_nOffset == offset)
      return i;
  return -1;
}

// The first free record, else the least recently used one (the lowest index
// among equals). Stamps turn negative once the counter passes 2^31; they
// count as the oldest then.
int OdRdFileBuf::chooseBlock()
{
  const int free = findBlock(kFreeBlock);
  if (free >= 0)
    return free;
  int chosen = -1;
  OdInt32 oldest = 0x7FFFFFFF;
  for (int i = 0; i < kBlockCount; ++i)
  {
    Block& block = m_blocks[i];
    block.m_nStamp = std::max<OdInt32>(block.m_nStamp, 0);
    // The strict comparison keeps the first of equals: stamps 7, 3, 3 choose index 1.
    if (block.m_nStamp < oldest)
    {
      oldest = block.m_nStamp;
      chosen = i;
    }
  }
  return chosen;
}

// The block must be the one at m_nBlockOffset, since tell adds the two. Reading starts at its
// first byte; seek moves on from there.
void OdRdFileBuf::makeCurrent(int index)
{
  Block& block = m_blocks[index];
  m_pBlockStart = m_pNextByte = block.m_pBuffer;
  m_nBytesInBlock = m_nBytesLeft = OdInt32(block.m_nValidBytes);
  m_nCurrentBlock = index;
  stampCurrentBlock();
}

// Leaves an empty block at m_nBlockOffset. tell then returns that offset, and the next read tries
// the same place again, because fillFromTheNextBlock adds 0.
void OdRdFileBuf::atBlockOffsetWithNothingLeft()
{
  m_nCurrentBlock = -1;
  m_nBytesLeft = m_nBytesInBlock = 0;
  m_pNextByte = m_pBlockStart = nullptr;
}

bool OdRdFileBuf::filbuf()
{
  // getBytes and seeks within a block do not stamp it, so the block being left is stamped again to
  // count as used until now.
  if (m_nCurrentBlock >= 0)
    stampCurrentBlock();
  m_nCurrentBlock = -1;
  const int cached = findBlock(m_nBlockOffset);
  if (cached >= 0)
  {
    makeCurrent(cached);
    return true;
  }
  const int chosen = chooseBlock();
  if (chosen < 0)
  {
    ODA_FAIL();
    atBlockOffsetWithNothingLeft();
    return false;
  }
  // Reading block after block needs no seek, as each full read leaves the FILE at the start of the
  // next block. A block taken from memory does not move the FILE, so the two positions can differ.
  if (m_nPhysicalPosition != m_nBlockOffset && !seekStream(m_pFile, m_nBlockOffset))
  {
    atBlockOffsetWithNothingLeft();
    return false;
  }
  Block& block = m_blocks[chosen];
  const std::size_t read = std::fread(block.m_pBuffer, 1, kBlockSize, m_pFile);
  m_nPhysicalPosition = m_nBlockOffset + read;
  if (read == 0)
  {
    // Nothing was stored: the record keeps what it held.
    atBlockOffsetWithNothingLeft();
    return false;
  }
  block.m_nValidBytes = OdUInt32(read);
  block.m_nOffset = m_nBlockOffset;
  makeCurrent(chosen);
  return true;
}

bool OdRdFileBuf::fillFromTheNextBlock()
{
  // Advances by the bytes really held, not by kBlockSize: a last block of 10 bytes moves the
  // offset by 10, exactly to the end of the file.
  m_nBlockOffset += OdUInt64(m_nBytesInBlock);
  return filbuf();
}

// Expects the current block to be used up; bytes still left in it would be skipped.
OdUInt8 OdRdFileBuf::getByteFromNextBlock()
{
  if (!fillFromTheNextBlock())
    throwEndOfFile();
  --m_nBytesLeft;
  return *m_pNextByte++;
}

void OdRdFileBuf::getBytes(void* buffer, OdUInt32 numBytes)
{
  if (numBytes == 0)
    return;
  OdUInt8* pTo = static_cast<OdUInt8*>(buffer);
  while (numBytes)
  {
    // More than a test: it loads the next block when the current one is used up. With 4 bytes left
    // and 10 wanted, the first pass copies 4 and the second 6. If the file ends in between, the
    // bytes copied so far stay in the buffer.
    if (isEof())
      throwEndOfFile();
    const OdUInt32 count = std::min(OdUInt32(m_nBytesLeft), numBytes);
    std::memcpy(pTo, m_pNextByte, count);
    pTo += count;
    m_pNextByte += count;
    m_nBytesLeft -= OdInt32(count);
    numBytes -= count;
  }
}

bool OdRdFileBuf::isEof()
{
  if (m_nBytesLeft > 0)
    return false;
  if (m_nLength == 0)
    return true;
  return !fillFromTheNextBlock();
}

OdUInt64 OdRdFileBuf::tell()
{
  return m_nBlockOffset + OdUInt64(m_pNextByte - m_pBlockStart);
}

// The target must lie in the current block or directly behind its last valid byte, which leaves 0
// bytes to read.
void OdRdFileBuf::moveInCurrentBlock(OdUInt64 target)
{
  const OdInt32 into = OdInt32(target - m_nBlockOffset);
  m_pNextByte = m_pBlockStart + into;
  m_nBytesLeft = m_nBytesInBlock - into;
}

OdUInt64 OdRdFileBuf::seek(OdInt64 offset, OdDb::FilerSeekType seekType)
{
  OdInt64 target = offset;
  // As in the writer, a positive offset from the end goes backwards; a negative one would lie
  // beyond the end and throws.
  if (seekType == OdDb::kSeekFromEnd)
    target = OdInt64(m_nLength) - offset;
  else if (seekType == OdDb::kSeekFromCurrent)
    target = offset + OdInt64(tell());
  if (target < 0)
    ODA_FAIL_M("offset >= 0");
  // Beyond the end nothing can be read, and a position inside the last
  // block's buffer but past its valid bytes would read stale memory.
  if (target < 0 || OdUInt64(target) > m_nLength)
    throwEndOfFile();
  const OdUInt64 position = OdUInt64(target);
  if (m_nBlockOffset <= position && position < m_nBlockOffset + OdUInt64(m_nBytesInBlock))
  {
    moveInCurrentBlock(position);
    return position;
  }
  // Moves back to the start of the block that holds the position; moveInCurrentBlock covers the
  // remaining distance.
  m_nBlockOffset = position & m_PosMask;
  if (filbuf())
  {
    moveInCurrentBlock(position);
    return position;
  }
  // Only the end of a file whose length is a multiple of the block size (or
  // is 0) has no block to stand in.
  if (position != m_nLength)
    throwEndOfFile();
  // No block is current now, so tell gets this position from the offset alone.
  m_nBlockOffset = position;
  return position;
}
