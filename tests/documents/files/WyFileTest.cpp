/*
 * Runs CWyFile's file locks, its access checks and wy_open on real files in a temporary folder,
 * and asks a second process whether a lock really holds. Most lock tests take the same path: a
 * file object opens a path, CWyFile::lock finds the descriptor registered for that path and
 * answers it as the handle, and CWyFile::unlock takes the handle back. A file object closed in
 * between gives up its descriptor, which stays open with the lock until unlock. Because locks and
 * registrations belong to the process and not to one object, each test releases what it locked
 * before it ends. The expected stderr lines are part of the checked behaviour.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QResource>
#include <QtCore/QTemporaryDir>

#include "documents/OtherProcess.h"
#include "documents/files/WyFile.h"
#include "platform/WyMacDocumentController.h"
#include "support/FifoWriter.h"
#include "support/FileContent.h"
#include "support/RccFixtures.h"
#include "support/ScopedEnvironment.h"
#include "support/ScopedSettingsFolder.h"

namespace
{
// Builds the whole stderr line with its prefix and line end, so that tests can compare the
// captured text for equality and any further output fails them.
std::string lockMessage(const QString& text)
{
  return ("CWyFile::lock: " + text + "\n").toStdString();
}

// The line of a lock that another holder refuses.
std::string lockRefused(const QString& path, int descriptor)
{
  // The cause is the system's text for EAGAIN. The descriptor in the line is that of the file
  // object that tried to lock, so callers pass its handle().
  return lockMessage(QString("failed to lock %1:%2, cause Resource temporarily unavailable")
                       .arg(path)
                       .arg(descriptor));
}

// Stops at the colon before the descriptor number, for callers that cannot know the number because
// the message comes from a child process.
std::string lockFailurePrefix(const QString& path)
{
  return ("CWyFile::lock: failed to lock " + path + ":").toStdString();
}

// A lock taken through the file object, released when the scope ends.
class ScopedLock
{
public:
  // A refused lock leaves the handle at 0. The destructor then calls unlock(0), which does
  // nothing, so tests that depend on the lock compare handle() first.
  explicit ScopedLock(const QString& path) : m_nHandle(CWyFile::lock(path)) {}
  ~ScopedLock() { CWyFile::unlock(m_nHandle); }
  // A copy would unlock the same handle a second time, when that descriptor number may already
  // stand for another file.
  ScopedLock(const ScopedLock&) = delete;
  ScopedLock& operator=(const ScopedLock&) = delete;

  long handle() const { return m_nHandle; }

private:
  long m_nHandle;
};

// Each test gets its own fixture object and so its own folder, which is why the tests can all use
// a name like a.dwg.
class WyFileTest : public ::testing::Test
{
protected:
  // A fatal failure here keeps the test body from running, so no test works with an invalid
  // folder.
  void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

  QString pathOf(const QString& name) const { return m_dir.path() + "/" + name; }
  // The default content is 13 bytes, more than the 4 that CWyFile::access asks for. A failed write
  // is reported with EXPECT because ASSERT cannot be used in a function that returns a value.
  QString newFile(const QString& name, const QByteArray& bytes = "drawing bytes")
  {
    EXPECT_TRUE(writeFile(pathOf(name), bytes));
    return pathOf(name);
  }

  // Removes the folder and its files when the fixture goes, after the file objects and locks local
  // to the test body.
  QTemporaryDir m_dir;
};

TEST_F(WyFileTest, LockNeedsAPathThatAFileObjectHasOpen)
{
  const QString path = newFile("a.dwg");
  testing::internal::CaptureStderr();
  // The file exists, but no file object has it open, so there is no registered descriptor to lock.
  // That case answers 0 without a message, unlike a lock that is refused.
  EXPECT_EQ(CWyFile::lock(path), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(anotherProcessCanLock(path));
}

TEST_F(WyFileTest, LockAnswersTheRegisteredDescriptorAndHoldsAgainstOtherProcesses)
{
  const QString path = newFile("a.dwg");
  CWyFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  {
    // The scope ends the lock while the file object is still open, so the last check shows that
    // unlock releases the lock and not the closing of the file.
    const ScopedLock lock(path);
    EXPECT_EQ(lock.handle(), file.handle());
    EXPECT_FALSE(anotherProcessCanLock(path));
    // Spawned programs must not inherit the locked file: it would stay
    // locked for as long as they run.
    EXPECT_TRUE(::fcntl(file.handle(), F_GETFD) & FD_CLOEXEC);

    testing::internal::CaptureStderr();
    // A second lock of the same path in this process is refused by the library's own record, with
    // another message than the system's refusal. The failed try must not disturb the lock already
    // held.
    EXPECT_EQ(CWyFile::lock(path), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), lockMessage(path + " is already locked"));
    EXPECT_FALSE(anotherProcessCanLock(path));
  }
  EXPECT_TRUE(anotherProcessCanLock(path));
}

TEST_F(WyFileTest, AClosedLockerIsParkedWithTheLockUntilUnlock)
{
  const QString path = newFile("a.dwg");
  CWyFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const long handle = CWyFile::lock(path);
  ASSERT_NE(handle, 0);
  // From here the descriptor no longer belongs to the file object; only the handle can end the
  // lock.
  file.close();

  // The object has given its QFile away. It answers like an empty, closed file, and even open()
  // fails on it from now on.
  EXPECT_EQ(file.qfile(), nullptr);
  EXPECT_EQ(file.handle(), -1);
  EXPECT_EQ(file.size(), 0);
  EXPECT_EQ(file.pos(), 0);
  EXPECT_TRUE(file.atEnd());
  EXPECT_EQ(file.fileName(), QString());
  EXPECT_FALSE(file.open(QIODevice::ReadOnly));
  // The one descriptor left is the one that carries the lock. Closing it early would end the lock,
  // and losing track of it would leak it past unlock.
  EXPECT_EQ(openDescriptorsOf(path), 1);
  EXPECT_FALSE(anotherProcessCanLock(path));

  CWyFile::unlock(handle);
  EXPECT_EQ(openDescriptorsOf(path), 0);
  EXPECT_TRUE(anotherProcessCanLock(path));
}

TEST_F(WyFileTest, DestroyingTheLockersFileObjectKeepsTheLock)
{
  const QString path = newFile("a.dwg");
  // Declared outside the scope because the handle must outlive the file object that the lock was
  // taken through.
  long handle = 0;
  {
    CWyFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    handle = CWyFile::lock(path);
  }
  EXPECT_FALSE(anotherProcessCanLock(path));
  CWyFile::unlock(handle);
  EXPECT_EQ(openDescriptorsOf(path), 0);
  EXPECT_TRUE(anotherProcessCanLock(path));
}

TEST_F(WyFileTest, FileObjectsClosedOnALockedPathAreClosedAtUnlock)
{
  const QString path = newFile("a.dwg");
  CWyFile locker(path);
  ASSERT_TRUE(locker.open(QIODevice::ReadOnly));
  const long handle = CWyFile::lock(path);
  {
    CWyFile writeTest(path);
    ASSERT_TRUE(writeTest.open(QIODevice::ReadWrite));
    // This object never took the lock, yet its descriptor is kept open too, since its path is
    // locked. The object itself already answers -1.
    writeTest.close();
    EXPECT_EQ(writeTest.handle(), -1);
  }
  // One descriptor is the locker's, the other is the one writeTest left behind.
  EXPECT_EQ(openDescriptorsOf(path), 2);
  EXPECT_FALSE(anotherProcessCanLock(path));

  CWyFile::unlock(handle);
  // The locker was not parked: it stays with its file object.
  EXPECT_EQ(openDescriptorsOf(path), 1);
  EXPECT_EQ(locker.handle(), int(handle));
  EXPECT_TRUE(anotherProcessCanLock(path));
  locker.close();
  EXPECT_EQ(openDescriptorsOf(path), 0);
  // The locker was closed after the unlock, so it kept its QFile and can be opened again, unlike
  // an object closed under its lock.
  EXPECT_TRUE(locker.open(QIODevice::ReadOnly));
}

TEST_F(WyFileTest, OnlyTheFirstOpenerOfAPathIsRegistered)
{
  const QString path = newFile("a.dwg");
  CWyFile first(path), second(path);
  ASSERT_TRUE(first.open(QIODevice::ReadOnly));
  ASSERT_TRUE(second.open(QIODevice::ReadOnly));
  // Closing the object that is not registered must leave the registration of the first in place;
  // the lock below still answers the first one's descriptor.
  second.close();
  {
    const ScopedLock lock(path);
    EXPECT_EQ(lock.handle(), first.handle());
  }
  // Opening the second again does not register it either, because the first still holds the entry
  // for this path.
  ASSERT_TRUE(second.open(QIODevice::ReadOnly));
  first.close();
  // The registration went with the first opener; the second was never
  // registered.
  EXPECT_EQ(CWyFile::lock(path), 0);
}

TEST_F(WyFileTest, UnlockOfAnUnknownHandleDoesNothing)
{
  const QString path = newFile("a.dwg");
  CWyFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const ScopedLock lock(path);
  // Neither number is a lock's handle: the first is 100 above the real one, and 0 is what a
  // refused lock answers. The real lock must survive both calls.
  CWyFile::unlock(lock.handle() + 100);
  CWyFile::unlock(0);
  EXPECT_FALSE(anotherProcessCanLock(path));
}

TEST_F(WyFileTest, LockKeepsWhereTheStreamWas)
{
  const QString path = newFile("a.dwg", "0123456789");
  {
    CWyFile reader(path);
    ASSERT_TRUE(reader.open(QIODevice::ReadOnly));
    char bytes[4] = {};
    ASSERT_EQ(reader.read(bytes, 3), 3);
    // Three bytes are consumed when the lock is taken, so the next read has to give bytes 3 to 5,
    // "345". A lock that moved the stream would give others.
    const ScopedLock lock(path);
    ASSERT_EQ(reader.read(bytes, 3), 3);
    EXPECT_EQ(QByteArray(bytes, 3), "345");
  }
  {
    CWyFile writer(path);
    ASSERT_TRUE(writer.open(QIODevice::ReadWrite | QIODevice::Truncate));
    writer.write("abc", 3);
    // Puts "abc" into the file, while "def" is still in QFile's buffer when the lock is taken. If
    // locking moved the descriptor's offset, the later writes would land in the wrong place.
    ASSERT_TRUE(writer.qfile()->flush());
    writer.write("def", 3);
    const ScopedLock lock(path);
    writer.write("ghi", 3);
    // Closes under the lock, so the content is compared only after the scope has also released the
    // lock.
    writer.close();
  }
  EXPECT_EQ(contentOf(path), "abcdefghi");
}

// The lock is taken on the file the file object opened, whatever stands at
// its path now: a link swapped in there, or nothing at all.
TEST_F(WyFileTest, LockHoldsTheFileThatWasOpenedWhateverNowStandsAtItsPath)
{
  const QString path = newFile("a.dwg"), other = newFile("other.dwg"), moved = pathOf("moved.dwg");
  CWyFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The open descriptor follows the file to its new name, while the path becomes a link to another
  // file.
  ASSERT_TRUE(QFile::rename(path, moved));
  ASSERT_TRUE(QFile::link(other, path));
  {
    const ScopedLock lock(path);
    ASSERT_EQ(lock.handle(), file.handle());
    // The lock must be seen on the renamed file and not on the one the link names. Opening the
    // path anew to lock it would turn both answers round.
    EXPECT_FALSE(anotherProcessCanLock(moved));
    EXPECT_TRUE(anotherProcessCanLock(other));
  }
  // Removes only the link. The path now names nothing, yet the lock still works, since it needs
  // just the path's text and the registered descriptor.
  ASSERT_TRUE(QFile::remove(path));
  const ScopedLock lock(path);
  ASSERT_EQ(lock.handle(), file.handle());
  EXPECT_FALSE(anotherProcessCanLock(moved));
}

// A FIFO named like a drawing would hold the open until some writer came.
TEST_F(WyFileTest, AFifoIsNeitherAccessibleNorOpenedForReading)
{
  const QString fifo = pathOf("plan.dwg");
  ASSERT_TRUE(MakeFifo(fifo));
  for (const QIODevice::OpenMode mode : {QIODevice::ReadOnly, QIODevice::ReadWrite})
  {
    // Both start as true, so a call that never assigns its answer fails the checks below.
    bool accessible = true, opened = true;
    EXPECT_TRUE(ReturnsDespiteFifoToRead(fifo, [&] { accessible = CWyFile::access(fifo, mode); }));
    EXPECT_TRUE(ReturnsDespiteFifoToRead(fifo, [&] { opened = CWyFile(fifo).open(mode); }));
    EXPECT_FALSE(accessible) << mode;
    EXPECT_FALSE(opened) << mode;
  }
}

TEST_F(WyFileTest, ALockThatAnotherProcessHoldsIsRefused)
{
  const QString path = newFile("a.dwg");
  CWyFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  {
    // The other process holds the lock until the scope ends.
    const LockHoldingProcess other(path);
    ASSERT_TRUE(other.locked());
    testing::internal::CaptureStderr();
    EXPECT_EQ(CWyFile::lock(path), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              lockRefused(path, file.handle()));
    // A lock held elsewhere refuses access for writing, but not for reading.
    EXPECT_FALSE(CWyFile::access(path, QIODevice::WriteOnly));
    EXPECT_FALSE(CWyFile::access(path, QIODevice::ReadWrite));
    EXPECT_TRUE(CWyFile::access(path, QIODevice::ReadOnly));
  }
  EXPECT_TRUE(CWyFile::access(path, QIODevice::WriteOnly));
  const ScopedLock lock(path);
  EXPECT_EQ(lock.handle(), file.handle());
}

// The file object as another instance of the application uses it: a child
// process, which has the path neither open nor locked under the spelling it
// uses.
TEST_F(WyFileTest, AnotherProcessCannotLockOrWriteTheLockedFile)
{
  const QString path = newFile("a.dwg");
  const QString otherSpelling = m_dir.path() + "/./a.dwg";
  // The exit code carries two bits: 1 for a lock taken and 2 for write access. While the parent
  // holds the lock the child must answer 0, afterwards 1 | 2, which is 3.
  const auto lockInChild = [&] {
    return exitCodeInChild([&] {
      const bool writable = CWyFile::access(otherSpelling, QIODevice::WriteOnly);
      CWyFile file(otherSpelling);
      // The order matters: lock() finds only a path that a file object has open, so open() has to
      // come first.
      const bool locked = file.open(QIODevice::ReadOnly) && CWyFile::lock(otherSpelling) != 0;
      return (locked ? 1 : 0) | (writable ? 2 : 0);
    });
  };
  CWyFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const long handle = CWyFile::lock(path);
  // Only the parked descriptor holds the lock while the child tries.
  file.close();

  testing::internal::CaptureStderr();
  EXPECT_EQ(lockInChild(), 0);
  const std::string message = testing::internal::GetCapturedStderr();
  EXPECT_THAT(message, testing::StartsWith(lockFailurePrefix(otherSpelling)));

  CWyFile::unlock(handle);
  EXPECT_EQ(lockInChild(), 1 | 2);
}

TEST_F(WyFileTest, AccessOnAPathThisProcessHasLockedOpensNothing)
{
  const QString path = newFile("a.dwg");
  CWyFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const ScopedLock lock(path);
  // The process's own lock refuses writing as another's would. The descriptor count below stays at
  // 1, so the probe left nothing open.
  EXPECT_FALSE(CWyFile::access(path, QIODevice::WriteOnly));
  EXPECT_TRUE(CWyFile::access(path, QIODevice::ReadOnly));
  EXPECT_EQ(openDescriptorsOf(path), 1);
  EXPECT_FALSE(anotherProcessCanLock(path));
}

// The kernel's rule for classic locks, which this library's locks must not
// follow: closing any descriptor of the file ends the process's lock. This
// also shows that the probe of the tests sees a lock that was lost.
TEST_F(WyFileTest, AClassicLockEndsWhenAnyDescriptorOfTheFileCloses)
{
  const QString path = newFile("a.dwg");
  ASSERT_TRUE(QFile::link(path, pathOf("link.dwg")));
  // Opened for writing because lockf refuses a descriptor that is only readable.
  const int locker = ::open(QFile::encodeName(path).constData(), O_RDWR);
  // F_TLOCK returns at once instead of waiting, and length 0 reaches to the end of the file
  // however far it grows.
  ASSERT_EQ(::lockf(locker, F_TLOCK, 0), 0);
  EXPECT_FALSE(anotherProcessCanLock(path));
  ::close(::open(QFile::encodeName(pathOf("link.dwg")).constData(), O_RDONLY));
  // The locker's own descriptor is still open here; closing the one opened through the link was
  // enough to end the lock.
  EXPECT_TRUE(anotherProcessCanLock(path));
  ::close(locker);
}

// Other spellings of a locked drawing, and readers that are no file objects
// of this library, close their own descriptors of it; the lock stays.
TEST_F(WyFileTest, ClosingTheFileUnderAnotherSpellingKeepsTheLock)
{
  const QString path = newFile("a.dwg");
  ASSERT_TRUE(QFile::link(path, pathOf("link.dwg")));
  // Three names for one file: a "." component, a doubled slash and a symbolic link. As text none
  // of them equals the locked path.
  const QString spellings[] = {m_dir.path() + "/./a.dwg", m_dir.path() + "//a.dwg",
                               pathOf("link.dwg")};
  for (const QString& spelling : spellings)
  {
    SCOPED_TRACE(spelling.toStdString());
    CWyFile locker(path);
    ASSERT_TRUE(locker.open(QIODevice::ReadOnly));
    const long handle = CWyFile::lock(path);
    ASSERT_NE(handle, 0);
    locker.close();

    CWyFile other(spelling);
    ASSERT_TRUE(other.open(QIODevice::ReadOnly));
    char bytes[4];
    EXPECT_EQ(other.read(bytes, 4), 4);
    testing::internal::CaptureStderr();
    // The spelling is registered as a path of its own, so the refusal comes from the system and
    // names the other object's descriptor. The message is therefore not the one for a path already
    // locked.
    EXPECT_EQ(CWyFile::lock(spelling), 0);
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_EQ(message, lockRefused(spelling, other.handle()));
    other.close();
    {
      // A plain QFile closes its descriptor for real at the end of this scope, which would end a
      // classic lock.
      QFile reader(spelling);
      EXPECT_TRUE(reader.open(QIODevice::ReadOnly));
    }
    // This probe too must leave the lock in place, as the next check from another process shows.
    EXPECT_FALSE(CWyFile::access(spelling, QIODevice::WriteOnly));
    EXPECT_TRUE(CWyFile::access(spelling, QIODevice::ReadOnly));
    EXPECT_FALSE(anotherProcessCanLock(path));

    CWyFile::unlock(handle);
    EXPECT_TRUE(anotherProcessCanLock(path));
  }
}

TEST_F(WyFileTest, AccessNeitherCreatesNorEmptiesTheFile)
{
  struct Case
  {
    const char* name;
    QByteArray bytes; // null: no file
    QIODevice::OpenMode mode;
    bool accessible;
  };
  // Fewer than 4 bytes are not accessible: "abc" fails and "abcd" passes. NewOnly is refused
  // whether the file exists or not, and a missing file is refused in every mode listed.
  const Case cases[] = {
    {"missing, read", QByteArray(), QIODevice::ReadOnly, false},
    {"missing, write", QByteArray(), QIODevice::WriteOnly, false},
    {"missing, read-write", QByteArray(), QIODevice::ReadWrite, false},
    {"3 bytes, read", "abc", QIODevice::ReadOnly, false},
    {"3 bytes, write", "abc", QIODevice::WriteOnly, false},
    {"4 bytes, read", "abcd", QIODevice::ReadOnly, true},
    {"4 bytes, write", "abcd", QIODevice::WriteOnly, true},
    {"write and truncate", "abcdef", QIODevice::WriteOnly | QIODevice::Truncate, true},
    {"read, write and truncate", "abcdef", QIODevice::ReadWrite | QIODevice::Truncate, true},
    {"new only", "abcdef", QIODevice::WriteOnly | QIODevice::NewOnly, false},
    {"new only, missing", QByteArray(), QIODevice::WriteOnly | QIODevice::NewOnly, false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const QString path = pathOf("probe.dwg");
    QFile::remove(path);
    // A null array means no file, which is why isNull() is asked and not isEmpty().
    if (!c.bytes.isNull())
      newFile("probe.dwg", c.bytes);
    EXPECT_EQ(CWyFile::access(path, c.mode), c.accessible);
    // The file must exist afterwards exactly when it did before, so a write probe may not create
    // it; with Truncate the content must also stay as it was.
    EXPECT_EQ(QFile::exists(path), !c.bytes.isNull());
    if (!c.bytes.isNull())
    {
      EXPECT_EQ(contentOf(path), c.bytes);
    }
  }
}

TEST_F(WyFileTest, AccessOfAQtResourceAsksOnlyTheResourceSystem)
{
  ASSERT_TRUE(QResource::registerResource(RccFixtures::kFirstRcc));
  EXPECT_TRUE(CWyFile::access(L":/fixture/first/greeting.txt", QIODevice::ReadOnly));
  EXPECT_FALSE(CWyFile::access(L":/fixture/first/greeting.txt", QIODevice::WriteOnly));
  EXPECT_FALSE(CWyFile::access(L":/fixture/first/none.txt", QIODevice::ReadOnly));
  // A real file of that name in the working folder does not count.
  const QString current = QDir::currentPath();
  // The name starts with a colon, so Qt takes it for a resource although a file called ":x.dwg"
  // now lies in the working folder.
  ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
  newFile(":x.dwg");
  EXPECT_FALSE(CWyFile::access(L":x.dwg", QIODevice::ReadOnly));
  // Restored before the fixture removes the folder. The check above is an EXPECT, so this line
  // runs even when that fails.
  QDir::setCurrent(current);
  QResource::unregisterResource(RccFixtures::kFirstRcc);
}

TEST_F(WyFileTest, OpeningNotesRecentDocumentsOnlyWithBookmarksOn)
{
  const ScopedSettingsFolder settings;
  ASSERT_TRUE(settings.isValid());
  // Emptied first, because the list is compared as a whole at the end.
  WyMacDocumentController::sharedDocumentController()->clearRecentDocuments();
  const QString quiet = newFile("quiet.dwg"), noted = newFile("noted.dwg");
  {
    CWyFile file(quiet);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  }
  SetSecurityScopedBookmarksEnabled(true);
  {
    CWyFile file(noted);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  }
  // The switch outlasts the file objects, so it is turned off again for the tests that follow.
  SetSecurityScopedBookmarksEnabled(false);
  EXPECT_EQ(WyMacRecentDocuments(), QStringList{noted});
  WyMacDocumentController::sharedDocumentController()->clearRecentDocuments();
}

TEST_F(WyFileTest, EnsureAccessibleCopiesFilesFromOutsideTheHomeFolder)
{
  const QString home = pathOf("home");
  ASSERT_TRUE(QDir().mkpath(home + "/inside"));
  // Makes a folder inside the temporary one the home folder, so that both sides of its border can
  // be tested.
  const ScopedEnvironment environment("HOME", QFile::encodeName(home));
  const QString outside = newFile("outside.dwg", "outside bytes");
  const QString inside = newFile("home/inside/inside.dwg");
  // A folder whose name only begins like the home folder is outside it.
  ASSERT_TRUE(QDir().mkpath(home + "2"));
  // Comparing the paths by prefix alone would take home2 for a part of home and leave this file
  // uncopied.
  const QString neighbour = newFile("home2/neighbour.dwg", "neighbour bytes");
  // Leaves the source without write permission; the copy must still be writable by its owner.
  QFile::setPermissions(outside, QFile::ReadOwner | QFile::ReadUser);

  // A marker that shows whether the call wrote a new path. It stays when no copy is needed and
  // also when the call fails.
  CWyString result(L"unchanged");
  // With bookmarks off the file outside the home folder is accepted where it is.
  EXPECT_TRUE(CWyFile::ensureAccessible(outside, L"Copies", result));
  EXPECT_EQ(QString(result), "unchanged");

  SetSecurityScopedBookmarksEnabled(true);
  EXPECT_TRUE(CWyFile::ensureAccessible(inside, L"Copies", result));
  EXPECT_EQ(QString(result), "unchanged");
  EXPECT_FALSE(CWyFile::ensureAccessible(pathOf("missing.dwg"), L"Copies", result));
  EXPECT_EQ(QString(result), "unchanged");

  ASSERT_TRUE(QDir().mkpath(home + "/Copies"));
  // An older copy of the same name has to be replaced; keeping it would leave "stale copy" in the
  // result.
  newFile("home/Copies/outside.dwg", "stale copy");
  EXPECT_TRUE(CWyFile::ensureAccessible(outside, L"Copies", result));
  EXPECT_EQ(QString(result), home + "/Copies/outside.dwg");
  EXPECT_EQ(contentOf(result), "outside bytes");
  EXPECT_TRUE(QFile::permissions(result) & QFile::WriteOwner);
  EXPECT_TRUE(CWyFile::ensureAccessible(neighbour, L"Copies", result));
  EXPECT_EQ(QString(result), home + "/Copies/neighbour.dwg");
  SetSecurityScopedBookmarksEnabled(false);
}

// Each stdio mode shows in what the stream does with the 4 bytes there: whether
// it reads the first one, and what the file holds after an "X" written at the
// start.
TEST_F(WyFileTest, WyOpenTakesTheStdioModeOfTheQtFlags)
{
  typedef QIODevice Io;
  struct Case
  {
    QIODevice::OpenMode mode;
    const char* stdio; // null: no stream
    bool reads;
    QByteArray afterWrite;
  };
  // Append alone counts as writing, and Truncate without a writing flag gives no stream and leaves
  // the file as it was. ReadOnly with WriteOnly opens without emptying, so "X" replaces just the
  // first byte: "X123".
  const Case cases[] = {
    {Io::ReadOnly, "rb", true, "0123"},
    {Io::ReadOnly | Io::WriteOnly, "rb+", true, "X123"},
    {Io::WriteOnly, "wb", false, "X"},
    {Io::WriteOnly | Io::Truncate, "wb", false, "X"},
    {Io::ReadOnly | Io::WriteOnly | Io::Truncate, "wb+", false, "X"},
    {Io::WriteOnly | Io::Append, "ab", false, "0123X"},
    {Io::Append, "ab", false, "0123X"},
    {Io::ReadOnly | Io::WriteOnly | Io::Append, "ab+", true, "0123X"},
    {Io::ReadOnly | Io::Append, "ab+", true, "0123X"},
    {Io::ReadOnly | Io::Truncate, nullptr, false, "0123"},
    {Io::Truncate, nullptr, false, "0123"},
    {Io::NotOpen, nullptr, false, "0123"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.stdio ? c.stdio : "none");
    const QString path = newFile("stdio.dwg", "0123");
    FILE* pFile = wy_open(path, c.mode);
    ASSERT_EQ(pFile != nullptr, c.stdio != nullptr);
    if (pFile)
    {
      // A stream that is only written answers EOF here. So does "wb+", whose file was emptied on
      // opening, hence its false.
      EXPECT_EQ(std::fgetc(pFile) == '0', c.reads);
      // A stream open for both needs a seek between reading and writing. In the append modes the
      // "X" still goes to the end, which gives "0123X".
      std::fseek(pFile, 0, SEEK_SET);
      std::fputs("X", pFile);
      // Flushes the stream, so the content is read only after this.
      std::fclose(pFile);
    }
    EXPECT_EQ(contentOf(path), c.afterWrite);
  }
}
} // namespace
