// CWyFileLockManager: the table of drawings open in all running instances,
// kept in shared memory, so that an instance sees that a drawing is open
// already, and whether here or in another process, before it opens it again.
// The table is advisory and independent of the whole-file locks of CWyFile.
//
// The segment (key "ostrel_shared_memory_key", 205620 bytes, native byte
// order): a header of five 32-bit words (205620, 1, 100, 2048, 0), then 100
// records of 2056 bytes: the holder's process id (i32), the path in the local
// 8-bit encoding, zero-terminated (char[2048]), a free flag (u8: 1 free) and
// three bytes never written. Paths compare as exact bytes; records are
// searched from the first, and a path is in at most one record in use.
//
// The segment's system key comes from a lock file in the temporary folder,
// and an flock on that file (with a mutex for this process's threads)
// serialises every access, its creation included: the first instance creates
// the segment exclusively and sets it up before any other can look at it,
// and a lock dies with its holder. A segment under the key of another size,
// or with another header, is another program's and refused. A record whose
// holder has died (its process id is gone, or now names a process started at
// another time than the holder, whose start time the lock file keeps) counts
// as free. The lock is not recursive, so the record helpers below it never
// take it.
#pragma once
#include <QtCore/QString>

#include "HaldemorExport.h"

class HALDEMOR_EXPORT CWyFileLockManager
{
public:
  struct LockRecord
  {
    int pid;
    char path[2048];
    unsigned char isFree;
    unsigned char unused[3];
  };

  // The manager of this process; made on first use, never destroyed.
  static CWyFileLockManager* Instance();

  // Attaches to the segment or creates it, then frees the records of
  // processes that died.
  bool initialize();
  // Frees this process's records and those of dead processes, then
  // detaches.
  bool uninitialize();
  // Attaches; when there is no segment, creates and sets it up. An instance
  // that loses the race to create it attaches to the winner's segment. False
  // for a segment under the key that is not such a table.
  bool initializeSharedMemory();
  // Detaches without touching the records (the last instance to detach
  // removes the segment); false when not attached or the detach fails.
  bool uninitializeSharedMemory();
  // Writes the header and marks every record free.
  void setupSharedMemory();
  // Frees the records of processes that no longer exist.
  bool clean();
  bool unlockAllOwn();

  // Enters the path for this process unless some record in use holds it
  // already; false also for a path longer than 2047 bytes and a full table.
  bool lockFile(const QString& path);
  // Frees this process's record of the path; false when another process
  // holds it or nobody does.
  bool unlockFile(const QString& path);
  // Some process holds the path, this one included.
  bool fileIsLocked(const QString& path);
  bool fileIsLockedFromAnotherProcess(const QString& path);

  // For callers that hold the segment's lock.
  bool insertRecord(const QString& path);
  bool removeRecord(const QString& path);
  LockRecord* findLockRecord(const QString& path);
  LockRecord* getFreeLockRecord();

  static int pid();
  // kill(pid, 0) succeeds, or fails for another reason than ESRCH.
  static bool pidIsAlive(int pid);
  static QString SharedMemoryKey();
  // The segment's System V key, derived from the lock file; -1 when that
  // file is missing.
  static int SystemKey();
  static int sharedMemorySegmentSize();
  // Nothing is reported.
  void errorMessage(const char* /*text*/) {}
  void getSharedMemoryError() {}

private:
  CWyFileLockManager() = default;

  bool isAttached() const;
  // The lock file of this process (reopened in a forked child).
  bool openLockFile();
  void closeLockFile();
  // Under the lock; the last to detach removes the segment.
  bool detach();
  bool holderIsAlive(const LockRecord& record) const;
  // Not free, and its holder alive; a dead holder's record is freed.
  bool inUse(LockRecord& record) const;
  int indexOf(const LockRecord* pRecord) const;
  void writeEmptyTable();
  // Runs work while holding the segment's lock; false when not attached,
  // when the lock cannot be taken or released, or when work answers false.
  template <class Work>
  bool underLock(Work&& work);
  LockRecord* record(int index) const;
  // The first record in use that holds the path, among those that pass.
  template <class Pass>
  LockRecord* findInUse(const QString& path, Pass&& pass);
  bool attachOrCreate();

  void* m_pSegment = nullptr;
  int m_nSegmentId = -1;
  int m_nLockFile = -1;
  int m_nLockFileOpener = 0;
};
