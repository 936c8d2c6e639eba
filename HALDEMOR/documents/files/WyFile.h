// CWyFile: the library's file object, a Qt file handle with what drawings need
// beyond input and output:
// - a process-wide registry of the paths that file objects have open, so that
//   a drawing some file object holds open can be locked by its path;
// - whole-file locks that outlive the file object that was open when they
//   were taken: a drawing stays locked while it is open in the editor,
//   although the stream that read it is long closed;
// - a test whether a path could be opened and locked, which changes nothing.
//
// The locks are open-file-description locks: they belong to the locking
// handle's open file and end only when it is released or closed, so another
// descriptor of the same file (a second spelling of the path, a symbolic
// link, a reader outside this class) can never end them by closing. Handles
// that are given up while their path is locked are still kept ("parked")
// with the lock and closed when it is released.
//
// The registries are not guarded: file objects and the static operations are
// used from one thread at a time.
#pragma once
#include <cstdio>

#include <QtCore/QFileDevice>
#include <QtCore/QObject>

#include "HaldemorExport.h"
#include "core/WyString.h"

class CWyFilePrivate;
class QFile;

class HALDEMOR_EXPORT CWyFile : public QObject
{
public:
  CWyFile();
  explicit CWyFile(const QString& name);
  explicit CWyFile(QObject* parent);
  CWyFile(const QString& name, QObject* parent);
  // Closes first, as close() does.
  ~CWyFile() override;
  CWyFile(const CWyFile&) = delete;
  CWyFile& operator=(const CWyFile&) = delete;

  // Opens the file and registers it under its name, unless a file object has
  // that name registered already. False once the handle is parked.
  virtual bool open(QIODevice::OpenMode mode);
  // Unregisters the handle if it is the registered one. While the path is
  // locked the handle is parked with the lock and stays open, and this file
  // object is left without a handle: it then acts as a closed, empty file and
  // cannot be opened again. Otherwise the handle is closed.
  virtual void close();
  // Null without a handle.
  virtual QFile* qfile() const;
  virtual qint64 size() const;
  virtual qint64 pos() const;
  virtual bool seek(qint64 offset);
  virtual bool atEnd() const;

  QString fileName() const;
  // The descriptor; -1 without a handle.
  int handle() const;
  uchar* map(qint64 offset, qint64 size,
             QFileDevice::MemoryMapFlags flags = QFileDevice::NoOptions);
  bool unmap(uchar* address);
  bool resize(qint64 size);
  qint64 read(char* data, qint64 maxSize);
  qint64 write(const char* data, qint64 size);

  // Locks the whole file that a file object has open and registered under
  // exactly this path: the registered handle gets a read-write descriptor of
  // its own (its position kept) and an exclusive lock on it. Answers the lock
  // handle, the descriptor, or 0 with a line on standard error ("already
  // locked", "failed to reopen", "failed to lock"); 0 without a line when no
  // file object has the path open. A file system without locks counts as
  // locked when at least 4 bytes can be read.
  static long lock(const CWyString& path);
  // Releases the lock of that handle and closes every handle parked with it;
  // an unknown handle does nothing.
  static void unlock(long handle);
  // Whether the path opens in the mode and, for a writing mode, could be
  // locked; neither creates nor empties the file. A path this process has
  // locked is not opened at all: readable, not writable. A path starting with
  // ":" names a Qt resource. Files shorter than 4 bytes are not accessible.
  static bool access(const CWyString& path, QIODevice::OpenMode mode);
  // With security-scoped bookmarks on, copies a file from outside the home
  // folder into home/subFolder (made writable for the user) and names the
  // copy in accessiblePath. True when nothing needed doing or the copy was
  // made; false for a missing file or a failed copy.
  static bool ensureAccessible(const CWyString& path, const CWyString& subFolder,
                               CWyString& accessiblePath);

private:
  CWyFilePrivate* m_pHandle;
};

// Reads 4 bytes from the descriptor; when all 4 came, moves back to offset 0
// and answers true.
HALDEMOR_EXPORT bool tryRead(int descriptor);
// Opens the path with the C library, in the stdio mode of the Qt flags:
// "rb", "rb+", "wb", "wb+", or with Append "ab" ("ab+" with ReadOnly). Flags
// that name no such mode (Truncate without WriteOnly, nothing to read or
// write) give null, as does a failed open.
HALDEMOR_EXPORT FILE* wy_open(const CWyString& path, QIODevice::OpenMode mode);
