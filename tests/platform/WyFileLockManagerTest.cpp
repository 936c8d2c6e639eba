#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <dlfcn.h>
#include <functional>
#include <map>
#include <memory>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>

#include "platform/WyFileLockManager.h"
#include "support/ForkedChild.h"
#include "support/ScopedEnvironment.h"

namespace
{
// Run once, just before the next shmget that may create a segment.
std::function<void(key_t)>& beforeNextCreate()
{
  static std::function<void(key_t)> s_hook;
  return s_hook;
}
} // namespace

// The table creates and finds its segment with shmget; this definition
// stands in front of the C library's so that a test can let another
// instance, or another program, create a segment under the key just before
// our create, which is otherwise a race no test can time.
extern "C" int shmget(key_t key, size_t size, int flags)
{
  using Real = int (*)(key_t, size_t, int);
  static const Real real = Real(::dlsym(RTLD_NEXT, "shmget"));
  if ((flags & IPC_CREAT) && beforeNextCreate())
  {
    const std::function<void(key_t)> hook = std::move(beforeNextCreate());
    beforeNextCreate() = nullptr;
    hook(key);
  }
  return real(key, size, flags);
}

namespace
{
const int kSegmentSize = 205620;

CWyFileLockManager& manager()
{
  return *CWyFileLockManager::Instance();
}

// What ipcs(1) lists of a shared-memory segment.
struct Segment
{
  int shmid = -1;
  int creator = 0;
  long bytes = 0;
  int attached = 0;
};

QStringList ipcsLines(const QStringList& arguments)
{
  QProcess ipcs;
  ipcs.start("ipcs", arguments);
  ipcs.waitForFinished();
  return QString::fromLocal8Bit(ipcs.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

// The segments that the process created, as ipcs -m and ipcs -m -p list
// them (columns: key shmid owner perms bytes nattch; shmid owner cpid lpid).
std::vector<Segment> segmentsCreatedBy(int pid)
{
  std::map<int, Segment> byId;
  for (const QString& line : ipcsLines({"-m", "-p"}))
  {
    const QStringList columns = line.simplified().split(' ');
    bool isNumber = false;
    const int shmid = columns.value(0).toInt(&isNumber);
    if (isNumber && columns.size() >= 4 && columns[2].toInt() == pid)
      byId[shmid] = Segment{shmid, pid};
  }
  for (const QString& line : ipcsLines({"-m"}))
  {
    const QStringList columns = line.simplified().split(' ');
    bool isNumber = false;
    const int shmid = columns.value(1).toInt(&isNumber);
    if (isNumber && columns.size() >= 6 && byId.count(shmid))
    {
      byId[shmid].bytes = columns[4].toLong();
      byId[shmid].attached = columns[5].toInt();
    }
  }
  std::vector<Segment> segments;
  for (const auto& entry : byId)
    segments.push_back(entry.second);
  return segments;
}

// The segment's bytes, read through a mapping of our own.
QByteArray bytesOfSegment(int shmid)
{
  void* pData = ::shmat(shmid, nullptr, SHM_RDONLY);
  if (pData == reinterpret_cast<void*>(-1))
    return QByteArray();
  const QByteArray bytes(static_cast<const char*>(pData), kSegmentSize);
  ::shmdt(pData);
  return bytes;
}

quint32 wordAt(const QByteArray& bytes, int offset)
{
  quint32 word = 0;
  std::memcpy(&word, bytes.constData() + offset, 4);
  return word;
}

// A second instance of the application, started while this one is not
// attached: it starts its own manager and locks the paths.
std::unique_ptr<ChildProcess> otherInstance(const QStringList& paths)
{
  return std::make_unique<ChildProcess>(
    [paths] {
      beforeNextCreate() = nullptr;
      bool ok = manager().initialize();
      for (const QString& path : paths)
        ok = manager().lockFile(path) && ok;
      return ok;
    },
    [] { manager().uninitialize(); });
}

// Another instance that wins the race to create the segment under the key,
// written here from the layout alone: set up, with one record of its own.
std::unique_ptr<ChildProcess> rawCreator(key_t key, const char* path)
{
  return std::make_unique<ChildProcess>(
    [key, path] {
      beforeNextCreate() = nullptr;
      const int shmid = ::shmget(key, kSegmentSize, IPC_CREAT | IPC_EXCL | 0600);
      char* pData = shmid < 0 ? nullptr : static_cast<char*>(::shmat(shmid, nullptr, 0));
      if (!pData || pData == reinterpret_cast<char*>(-1))
        return false;
      const quint32 header[] = {205620, 1, 100, 2048, 0};
      std::memcpy(pData, header, sizeof(header));
      for (int record = 0; record < 100; ++record)
        pData[20 + 2056 * record + 2052] = 1;
      const qint32 pid = qint32(::getpid());
      std::memcpy(pData + 20, &pid, 4);
      std::strcpy(pData + 24, path);
      pData[20 + 2052] = 0;
      return true;
    },
    [] {});
}

// The segment's system key comes from the table's lock file in the temporary
// folder: a folder of each test's own keeps the tests, and the instances of
// the application on this machine, apart.
class WyFileLockManagerTest : public ::testing::Test
{
protected:
  void TearDown() override { manager().uninitialize(); }

  QTemporaryDir m_dir;
  ScopedEnvironment m_tmpdir{"TMPDIR", QFile::encodeName(m_dir.path())};
};

TEST_F(WyFileLockManagerTest, TheFirstInstanceCreatesAndSetsUpTheSegment)
{
  ASSERT_TRUE(manager().initialize());
  const std::vector<Segment> segments = segmentsCreatedBy(CWyFileLockManager::pid());
  ASSERT_EQ(segments.size(), 1u);
  EXPECT_EQ(segments[0].bytes, kSegmentSize);
  EXPECT_EQ(segments[0].attached, 1);
  const QByteArray bytes = bytesOfSegment(segments[0].shmid);
  ASSERT_EQ(bytes.size(), kSegmentSize);
  const quint32 header[] = {205620, 1, 100, 2048, 0};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(wordAt(bytes, 4 * i), header[i]) << i;
  for (int record = 0; record < 100; ++record)
  {
    const int at = 20 + 2056 * record;
    EXPECT_EQ(bytes.mid(at, 2052), QByteArray(2052, '\0')) << record;
    EXPECT_EQ(bytes[at + 2052], '\x01') << record;
  }
}

TEST_F(WyFileLockManagerTest, APathIsHeldOnceAndSeenByTheOtherInstance)
{
  const std::unique_ptr<ChildProcess> pOther = otherInstance({"/d/b.dwg"});
  ASSERT_TRUE(pOther->ready());
  // This instance attaches to the other's segment and leaves its records
  // alone.
  ASSERT_TRUE(manager().initialize());
  const std::vector<Segment> segments = segmentsCreatedBy(pOther->pid());
  ASSERT_EQ(segments.size(), 1u);
  EXPECT_EQ(segments[0].attached, 2);
  EXPECT_TRUE(manager().fileIsLocked("/d/b.dwg"));
  EXPECT_TRUE(manager().fileIsLockedFromAnotherProcess("/d/b.dwg"));
  EXPECT_FALSE(manager().unlockFile("/d/b.dwg"));
  EXPECT_FALSE(manager().lockFile("/d/b.dwg"));
  EXPECT_TRUE(manager().fileIsLockedFromAnotherProcess("/d/b.dwg"));

  EXPECT_TRUE(manager().lockFile("/d/a.dwg"));
  EXPECT_FALSE(manager().lockFile("/d/a.dwg"));
  EXPECT_TRUE(manager().fileIsLocked("/d/a.dwg"));
  EXPECT_FALSE(manager().fileIsLockedFromAnotherProcess("/d/a.dwg"));
  // Case matters.
  EXPECT_FALSE(manager().fileIsLocked("/d/A.dwg"));

  EXPECT_TRUE(manager().unlockFile("/d/a.dwg"));
  EXPECT_FALSE(manager().unlockFile("/d/a.dwg"));
  EXPECT_FALSE(manager().fileIsLocked("/d/a.dwg"));
}

TEST_F(WyFileLockManagerTest, TheHundredAndFirstPathFindsNoRecord)
{
  ASSERT_TRUE(manager().initialize());
  for (int i = 0; i < 100; ++i)
    EXPECT_TRUE(manager().lockFile(QString("/d/%1.dwg").arg(i))) << i;
  EXPECT_FALSE(manager().lockFile("/d/100.dwg"));
  EXPECT_TRUE(manager().unlockFile("/d/50.dwg"));
  EXPECT_TRUE(manager().lockFile("/d/100.dwg"));
  // uninitialize frees them all for the next instance.
  EXPECT_TRUE(manager().uninitialize());
  ASSERT_TRUE(manager().initialize());
  EXPECT_FALSE(manager().fileIsLocked("/d/7.dwg"));
}

TEST_F(WyFileLockManagerTest, AKilledInstancesRecordsAreFree)
{
  const std::unique_ptr<ChildProcess> pOther = otherInstance({"/d/a.dwg", "/d/b.dwg"});
  ASSERT_TRUE(pOther->ready());
  const int creator = pOther->pid();
  std::vector<Segment> segments = segmentsCreatedBy(creator);
  ASSERT_EQ(segments.size(), 1u);
  EXPECT_EQ(segments[0].bytes, kSegmentSize);

  ASSERT_TRUE(manager().initialize());
  EXPECT_TRUE(manager().fileIsLockedFromAnotherProcess("/d/a.dwg"));
  pOther->kill();
  // The segment outlives its creator while we are attached.
  segments = segmentsCreatedBy(creator);
  ASSERT_EQ(segments.size(), 1u);
  EXPECT_EQ(segments[0].attached, 1);
  // A dead holder's records count as free at once.
  EXPECT_FALSE(manager().fileIsLockedFromAnotherProcess("/d/a.dwg"));
  ASSERT_TRUE(manager().initialize());
  EXPECT_FALSE(manager().fileIsLocked("/d/a.dwg"));
  EXPECT_FALSE(manager().fileIsLocked("/d/b.dwg"));
  EXPECT_TRUE(manager().lockFile("/d/a.dwg"));
}

// The other instance creates the segment just before our create: our
// exclusive create then fails, and we must attach to its segment instead of
// going without the table.
TEST_F(WyFileLockManagerTest, LosingTheRaceToCreateAttachesToTheWinner)
{
  std::unique_ptr<ChildProcess> pOther;
  beforeNextCreate() = [&](key_t key) { pOther = rawCreator(key, "/d/theirs.dwg"); };
  ASSERT_TRUE(manager().initialize());
  ASSERT_TRUE(pOther) << "the create was not seen";
  ASSERT_TRUE(pOther->ready());
  EXPECT_EQ(segmentsCreatedBy(pOther->pid()).size(), 1u);
  EXPECT_TRUE(segmentsCreatedBy(CWyFileLockManager::pid()).empty());
  EXPECT_TRUE(manager().fileIsLockedFromAnotherProcess("/d/theirs.dwg"));
  EXPECT_TRUE(manager().lockFile("/d/ours.dwg"));
}

TEST_F(WyFileLockManagerTest, PathsAreStoredUpTo2047Bytes)
{
  ASSERT_TRUE(manager().initialize());
  const QString longest = "/" + QString(2046, 'a');
  EXPECT_TRUE(manager().lockFile(longest));
  EXPECT_TRUE(manager().fileIsLocked(longest));
  EXPECT_FALSE(manager().lockFile(longest + "a"));
  // 900 ASCII characters and 600 of three bytes each: 2700 bytes.
  const QString wide = QString(900, 'b') + QString(600, QChar(0x20AC));
  ASSERT_EQ(QFile::encodeName(wide).size(), 2700);
  EXPECT_FALSE(manager().lockFile(wide));
  EXPECT_FALSE(manager().fileIsLocked(wide));
  const QString euro = "/d/" + QString(3, QChar(0x20AC)) + ".dwg";
  EXPECT_TRUE(manager().lockFile(euro));
  EXPECT_TRUE(manager().fileIsLocked(euro));
}

TEST_F(WyFileLockManagerTest, WithoutTheSegmentEveryOperationFails)
{
  EXPECT_FALSE(manager().lockFile("/d/a.dwg"));
  EXPECT_FALSE(manager().unlockFile("/d/a.dwg"));
  EXPECT_FALSE(manager().fileIsLocked("/d/a.dwg"));
  EXPECT_FALSE(manager().fileIsLockedFromAnotherProcess("/d/a.dwg"));
  EXPECT_FALSE(manager().clean());
  EXPECT_FALSE(manager().unlockAllOwn());
  EXPECT_EQ(manager().findLockRecord("/d/a.dwg"), nullptr);
  EXPECT_EQ(manager().getFreeLockRecord(), nullptr);
  EXPECT_FALSE(manager().uninitializeSharedMemory());
  EXPECT_FALSE(manager().uninitialize());
}

TEST_F(WyFileLockManagerTest, ProcessesAreAliveUntilTheyAreGone)
{
  EXPECT_TRUE(CWyFileLockManager::pidIsAlive(CWyFileLockManager::pid()));
  // Process 1 exists, though we may not signal it.
  EXPECT_TRUE(CWyFileLockManager::pidIsAlive(1));
  const pid_t child = ::fork();
  if (child == 0)
    ::_exit(0);
  ::waitpid(child, nullptr, 0);
  EXPECT_FALSE(CWyFileLockManager::pidIsAlive(int(child)));
  EXPECT_EQ(CWyFileLockManager::SharedMemoryKey(), "ostrel_shared_memory_key");
  EXPECT_EQ(CWyFileLockManager::sharedMemorySegmentSize(), kSegmentSize);
}
// Under the table's key stands a segment of another program: another size,
// or the size with another header. The table refuses it rather than read
// records that are not there, and takes its place once it is gone.
TEST_F(WyFileLockManagerTest, ASegmentThatIsNoTableIsRefused)
{
  struct Case
  {
    const char* name;
    size_t bytes;
    quint32 firstWord;
  };
  const Case cases[] = {{"64 bytes", 64, 0}, {"one page", 4096, 0}, {"its size, another header", 205620, 7}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    int planted = -1;
    beforeNextCreate() = [&](key_t key) {
      planted = ::shmget(key, c.bytes, IPC_CREAT | IPC_EXCL | 0600);
      void* pData = planted < 0 ? nullptr : ::shmat(planted, nullptr, 0);
      if (pData && pData != reinterpret_cast<void*>(-1))
      {
        std::memcpy(pData, &c.firstWord, 4);
        ::shmdt(pData);
      }
    };
    EXPECT_FALSE(manager().initialize());
    ASSERT_GE(planted, 0);
    EXPECT_FALSE(manager().lockFile("/d/a.dwg"));
    ::shmctl(planted, IPC_RMID, nullptr);
    ASSERT_TRUE(manager().initialize());
    EXPECT_TRUE(manager().lockFile("/d/a.dwg"));
    EXPECT_TRUE(manager().uninitialize());
  }
}

// A record whose process id now names another process than the one that
// took it (started at another time, as the lock file records) is free.
TEST_F(WyFileLockManagerTest, AProcessIdUsedAgainHoldsNothing)
{
  ASSERT_TRUE(manager().initialize());
  ASSERT_TRUE(manager().lockFile("/d/a.dwg"));
  CWyFileLockManager::LockRecord* pRecord = manager().findLockRecord("/d/a.dwg");
  ASSERT_NE(pRecord, nullptr);
  const auto recordStart = [&](quint64 start) {
    QFile lockFile(m_dir.filePath("haldemor_ostrel_shared_memory_key.lock"));
    return lockFile.open(QIODevice::ReadWrite) && lockFile.write(reinterpret_cast<const char*>(&start), 8) == 8;
  };
  // Process 1 is alive; with no start time known the record is its own.
  pRecord->pid = 1;
  ASSERT_TRUE(recordStart(0));
  EXPECT_TRUE(manager().fileIsLockedFromAnotherProcess("/d/a.dwg"));
  // Process 1 started at boot, long before the record's holder.
  ASSERT_TRUE(recordStart(~0ull));
  EXPECT_FALSE(manager().fileIsLockedFromAnotherProcess("/d/a.dwg"));
  EXPECT_TRUE(manager().lockFile("/d/a.dwg"));
}

// Two instances start at once and lock the same path: in every round exactly
// one of them holds it. Each is a real process; the segment goes with the
// last of them, so every round creates it anew.
TEST_F(WyFileLockManagerTest, TwoInstancesStartingAtOnceNeverBothHoldAPath)
{
  const int kRounds = 200;
  int bothEntered = 0, noneEntered = 0;
  for (int round = 0; round < kRounds; ++round)
  {
    int start[2], results[2], release[2];
    ASSERT_EQ(::pipe(start), 0);
    ASSERT_EQ(::pipe(results), 0);
    ASSERT_EQ(::pipe(release), 0);
    std::fflush(stdout);
    std::fflush(stderr);
    pid_t children[2];
    for (pid_t& child : children)
    {
      child = ::fork();
      if (child != 0)
        continue;
      ::close(start[1]);
      ::close(release[1]);
      char go;
      if (::read(start[0], &go, 1) != 1)
        ::_exit(1);
      // A little jitter before the create widens the window a creation
      // protocol must close.
      beforeNextCreate() = [round](key_t) { ::usleep(useconds_t((::getpid() * 7919 + round) % 500)); };
      const char entered = manager().initialize() && manager().lockFile("/d/same.dwg") ? '1' : '0';
      if (::write(results[1], &entered, 1) != 1)
        ::_exit(1);
      while (::read(release[0], &go, 1) > 0)
        ;
      manager().uninitialize();
      ::_exit(0);
    }
    ::close(start[0]);
    ::close(release[0]);
    ASSERT_EQ(::write(start[1], "gg", 2), 2);
    char answers[2] = {};
    for (char& answer : answers)
      ASSERT_EQ(::read(results[0], &answer, 1), 1);
    ::close(release[1]);
    for (const pid_t child : children)
      ::waitpid(child, nullptr, 0);
    for (const int descriptor : {start[1], results[0], results[1]})
      ::close(descriptor);
    const int entered = (answers[0] == '1') + (answers[1] == '1');
    bothEntered += entered == 2;
    noneEntered += entered == 0;
  }
  EXPECT_EQ(bothEntered, 0) << "of " << kRounds << " rounds";
  EXPECT_EQ(noneEntered, 0) << "of " << kRounds << " rounds";
}
} // namespace
