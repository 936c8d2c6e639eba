// Stream buffers over C stdio files, for the application wherever the SDK
// wants a plain file stream: OdBaseFileBuf opens and closes the file,
// OdWrFileBuf writes sequentially and keeps position and length itself, and
// OdRdFileBuf reads through a cache of eight 8 KiB blocks with
// least-recently-used replacement, so that the SDK's many small reads and
// short backward seeks rarely reach the file. None of them takes part in the
// path registry or the locks of CWyFile.
//
// Lengths and positions are 64-bit, so files of 4 GiB and more are read and
// written like small ones. The end of the file is a valid position: a reader
// opens an empty file and seeks to the end of any file; reading there throws
// eEndOfFile (46).
#pragma once
#include <cstdio>

#include "HaldemorExport.h"
#include "root/OdFileModes.h"
#include "root/OdStreamBuf.h"

class HALDEMOR_EXPORT OdBaseFileBuf : public OdStreamBuf
{
public:
  // Length and positions of a closed buffer: all ones.
  static constexpr OdUInt64 kNone = ~OdUInt64(0);

  OdBaseFileBuf() = default;
  ~OdBaseFileBuf() override;
  OdBaseFileBuf(const OdBaseFileBuf&) = delete;
  OdBaseFileBuf& operator=(const OdBaseFileBuf&) = delete;

  virtual void open(const OdString& fileName, Oda::FileShareMode shareMode,
                    Oda::FileAccessMode accessMode, Oda::FileCreationDisposition creation) = 0;
  // Forgets length and name and closes the file; a failing fclose asserts
  // "Invalid Execution." and the buffer is closed anyway.
  virtual void close();

  // As opened; empty when closed.
  OdString fileName() override;
  // What a buffer of one direction cannot do throws eNotApplicable.
  void truncate() override;
  void getBytes(void* buffer, OdUInt32 numBytes) override;
  void putBytes(const void* buffer, OdUInt32 numBytes) override;

protected:
  // The file as a stdio stream: the name in UTF-8, the mode as given.
  // OdError_CantOpenFile when it does not open; else the stream gets a fully
  // buffered stdio buffer of 8192 bytes.
  void open(const OdString& fileName, const char* mode);
  // Where the file becomes a stdio stream; null when it does not open.
  virtual std::FILE* openStream(const char* utf8Path, const char* mode);
  bool isOpen() const { return m_pFile != nullptr; }

  std::FILE* m_pFile = nullptr;
  OdString m_fileName;
  OdUInt64 m_nLength = kNone;
  OdUInt32 m_nShareMode = Oda::kShareDenyNo;
};

// A sequential writer; open empties an existing file.
class HALDEMOR_EXPORT OdWrFileBuf : public OdBaseFileBuf
{
public:
  OdWrFileBuf() = default;
  ~OdWrFileBuf() override;

  // Mode "wb"; share, access and creation are not consulted.
  void open(const OdString& fileName, Oda::FileShareMode shareMode, Oda::FileAccessMode accessMode,
            Oda::FileCreationDisposition creation) override;
  void close() override;

  bool isEof() override { return m_nPosition >= m_nLength; }
  OdUInt64 tell() override { return m_nPosition; }
  OdUInt64 length() override { return m_nLength; }
  // From the start, from the current position or back from the end (other
  // kinds keep the position); a failing fseek makes the position kNone.
  OdUInt64 seek(OdInt64 offset, OdDb::FilerSeekType seekType) override;
  // A short write throws OdError_FileWriteError; the length follows the
  // position.
  void putByte(OdUInt8 value) override;
  void putBytes(const void* buffer, OdUInt32 numBytes) override;
  OdUInt32 getShareMode() override { return m_nShareMode; }

private:
  void advance(OdUInt64 count);

  OdUInt64 m_nPosition = kNone;
};

// A reader through eight cached blocks of 8192 bytes. Only the current block
// is read from, so it is always the most recently used one: it takes its
// use stamp when it stops being current, which orders the blocks as a stamp
// at every read would, without a store per byte.
class HALDEMOR_EXPORT OdRdFileBuf : public OdBaseFileBuf
{
public:
  static constexpr OdUInt32 kBlockSize = 8192;
  static constexpr int kBlockCount = 8;
  // Rounds an offset down to the start of its block.
  static constexpr OdUInt64 m_PosMask = ~OdUInt64(kBlockSize - 1);

  OdRdFileBuf() = default;
  ~OdRdFileBuf() override;

  // Mode "r+b" for the share modes 0x20 and 0x10 (the file must then be
  // writable), else "rb"; then finds the length, allocates the blocks and
  // loads the first one.
  void open(const OdString& fileName, Oda::FileShareMode shareMode, Oda::FileAccessMode accessMode,
            Oda::FileCreationDisposition creation) override;
  void close() override;

  // Loads the next block when the current one is used up.
  bool isEof() override;
  OdUInt64 tell() override;
  OdUInt64 length() override { return m_nLength; }
  // Any position up to the length; beyond it (a negative target asserts
  // "offset >= 0" first) throws eEndOfFile and keeps the position.
  OdUInt64 seek(OdInt64 offset, OdDb::FilerSeekType seekType) override;
  // The common case, a byte left in the current block, costs a few
  // instructions; final, so that callers holding an OdRdFileBuf inline it.
  OdUInt8 getByte() final
  {
    if (m_nBytesLeft > 0)
    {
      --m_nBytesLeft;
      return *m_pNextByte++;
    }
    return getByteFromNextBlock();
  }
  // Delivers what is there up to numBytes, then throws eEndOfFile when that
  // was less.
  void getBytes(void* buffer, OdUInt32 numBytes) override;
  OdUInt32 getShareMode() override { return m_nShareMode; }

private:
  struct Block
  {
    OdUInt8* m_pBuffer = nullptr;
    // Always a multiple of the block size, but for the mark of a free record.
    OdUInt64 m_nOffset = kFreeBlock;
    OdUInt32 m_nValidBytes = 0;
    OdInt32 m_nStamp = -1;
  };
  static constexpr OdUInt64 kFreeBlock = 0xFFFFFFFFu;

  void stampCurrentBlock() { m_blocks[m_nCurrentBlock].m_nStamp = OdInt32(m_nUseCounter++); }
  OdUInt8 getByteFromNextBlock();
  // Makes the block at m_nBlockOffset current, from the cache or the file;
  // false when the file has no byte there, the position then being
  // m_nBlockOffset with nothing left to read.
  bool filbuf();
  bool fillFromTheNextBlock();
  int findBlock(OdUInt64 offset) const;
  int chooseBlock();
  void makeCurrent(int index);
  void atBlockOffsetWithNothingLeft();
  void moveInCurrentBlock(OdUInt64 target);
  void freeBlocks();

  OdUInt64 m_nPhysicalPosition = 0;
  OdUInt64 m_nBlockOffset = 0;
  OdInt32 m_nBytesLeft = 0;
  OdInt32 m_nBytesInBlock = 0;
  const OdUInt8* m_pNextByte = nullptr;
  const OdUInt8* m_pBlockStart = nullptr;
  OdInt32 m_nCurrentBlock = -1;
  Block m_blocks[kBlockCount];
  OdUInt32 m_nUseCounter = 0;
};
