// CWyFileBuf: the stream through which the drawing SDK reads and writes files,
// over a CWyFile, so that every drawing opened through it is in the path
// registry and can be locked. A file opened for reading only is mapped into
// memory in chunks (16 MiB, halved down to 1 MiB while the address space
// refuses) and served from there; everything else goes through the file
// object. Errors: eEndOfFile (46) for a mapped seek past the end or an offset
// that overflows, eReadError (54) for a short or failed read (also when a
// mapped file shrank under the reader), eFileWriteError (50) for a short or
// failed write.
//
// An open for writing that replaces the whole file (create always, truncate
// existing) writes into a new file beside it (beside a link's target), which
// Close flushes to disk and renames over the old one: a save that fails
// leaves the old file as it was.
#pragma once
#include <csignal>

#include <QtCore/QString>

#include "HaldemorExport.h"
#include "core/WyString.h"
#include "root/OdArray.h"
#include "root/OdFileModes.h"
#include "root/OdStreamBuf.h"

class CWyFile;

class HALDEMOR_EXPORT CWyFileBuf : public OdStreamBuf
{
  OD_RX_DECLARE_MEMBERS(CWyFileBuf);

public:
  CWyFileBuf() = default;
  // Closes as Close does, then destroys the file object.
  ~CWyFileBuf() override;
  CWyFileBuf(const CWyFileBuf&) = delete;
  CWyFileBuf& operator=(const CWyFileBuf&) = delete;

  // Opens the file with a new file object, after closing any earlier one.
  // For writing, the creation disposition decides: create new fails on an
  // existing file, open existing and truncate existing on a missing one;
  // create always and truncate existing empty the file, the others keep its
  // bytes. A file opened without write access must hold at least one
  // readable byte and be a regular file. False when the file does not open
  // so.
  bool Open(const CWyString& fileName, Oda::FileAccessMode access,
            Oda::FileCreationDisposition creation, Oda::FileShareMode share);
  // Ends the mappings, clears the modes and closes the file object (a locked
  // drawing's handle stays open with its lock). A file written is flushed to
  // disk first and, when it replaces a whole file, renamed over it; any
  // failure there throws eFileWriteError, the old file then being kept. The
  // destructor closes too but cannot report, and keeps nothing of a save
  // while an exception is leaving the writer.
  void Close();

  // The name given to Open with native separators.
  OdString fileName() override;
  bool isEof() override;
  OdUInt64 tell() override;
  OdUInt64 length() override;
  // Empties the file.
  void truncate() override;
  // From the start, the current position or back from the end; answers the
  // target. Mapped, a target outside [0, length] throws eEndOfFile and keeps
  // the position.
  OdUInt64 seek(OdInt64 offset, OdDb::FilerSeekType seekType) override;
  // Copies what is there up to numBytes; fewer bytes throw eReadError after
  // the copy, the position then being the end.
  void getBytes(void* buffer, OdUInt32 numBytes) override;
  void putBytes(const void* buffer, OdUInt32 numBytes) override;
  // As passed to Open; 0 after Close.
  OdUInt32 getShareMode() override;
  OdUInt32 getAccessMode() override;

  // The file holds at least one byte, which can be read, and it moves back to
  // its start; false on any failure.
  static bool VerifyFile(CWyFile* pFile);

private:
  // Creates the file object; for a whole-file replacement, over a new file
  // beside the target. False when that file cannot be made.
  bool openStaged(Oda::FileCreationDisposition creation);
  void discardStaging();
  // Close, keeping what was written only when asked.
  void finish(bool keep);
  void mapFile();
  bool mapChunks(OdUInt32 chunkSize);
  void unmapChunks();
  // Makes the chunk that holds the position current; eEndOfFile beyond the
  // length.
  void regenMappedCache(OdUInt64 position);
  OdUInt64 mappedPosition() const { return m_nChunkStart + m_nOffsetInChunk; }
  // Reads that reach the end of the current chunk, and every unmapped read.
  void getBytesBeyondTheChunk(OdUInt8* pBuffer, OdUInt32 count);
  void getMappedBytes(OdUInt8* pBuffer, OdUInt32 count);

  CWyFile* m_pFile = nullptr;
  QString m_name;
  // The file written in place of m_replaced; empty when writing in place.
  QString m_staging;
  QString m_replaced;
  int m_nUncaughtAtOpen = 0;
  // Raised when a mapped page faulted because the file shrank.
  volatile std::sig_atomic_t m_bFaulted = 0;
  OdUInt32 m_nShareMode = 0;
  OdUInt32 m_nAccessMode = 0;
  bool m_bMapped = false;
  OdUInt32 m_nChunkSize = 0;
  OdUInt64 m_nLength = 0;
  // Null at the end of the file.
  const OdUInt8* m_pCurrentChunk = nullptr;
  OdUInt64 m_nChunkStart = 0;
  OdUInt32 m_nChunkLength = 0;
  OdUInt32 m_nOffsetInChunk = 0;
  // One mapping per chunk, in file order.
  OdArray<OdUInt8*> m_chunks;
};

typedef OdSmartPtr<CWyFileBuf> CWyFileBufPtr;
