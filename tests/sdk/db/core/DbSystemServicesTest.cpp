// The SDK's system services: files opened as streams,
// the system code page and the services a host installs.
#include "db/core/DbSystemServices.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include "support/DbTestUtil.h"
#include "support/ErrorOf.h"
#include "support/FileContent.h"
#include "support/ForkedChild.h"
#include "support/MemoryStream.h"
#include "support/RecordingSystemServices.h"
#include "support/ScopedSystemServices.h"

namespace
{
// Opens real files in a temporary folder through createFile, then swaps the services object that
// odSystemServices returns. The fixture's newFile puts bytes on disk, open asks the services for a
// stream, and the tests compare what the stream says (position, length, modes) with what contentOf
// finds in the file. Failures arrive as OdError; errorOf turns them into a result code, with eOk
// for none, so success and failure fit in one table. The services pointer is shared by the whole
// process, so the last two tests put the earlier services back before they end.
const Oda::FileAccessMode kRead = Oda::kFileRead;
const Oda::FileAccessMode kWrite = Oda::kFileWrite;
// The cast is needed because or-ing two enumerators gives an integer, which C++ does not turn back
// into the enumeration by itself.
const Oda::FileAccessMode kReadWrite = Oda::FileAccessMode(Oda::kFileRead | Oda::kFileWrite);
const Oda::FileCreationDisposition kDispositions[] = {Oda::kCreateNew, Oda::kCreateAlways, Oda::kOpenExisting,
                                                      Oda::kOpenAlways, Oda::kTruncateExisting};

OdString odPath(const QString& path)
{
  return OdString(path.toStdWString().c_str());
}

class DbSystemServicesTest : public ::testing::Test
{
protected:
  // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test works with a
  // folder that could not be made.
  void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

  // The path of a file in the folder holding the bytes.
  QString newFile(const char* name, const QByteArray& bytes)
  {
    const QString path = m_dir.filePath(QString::fromLatin1(name));
    // EXPECT and not ASSERT, since a fatal assertion can only be used in a function that returns
    // void. After a failed write the path is still returned and the test goes on.
    EXPECT_TRUE(writeFile(path, bytes));
    return path;
  }
  // The defaults suit plain reading of a file that is there. Nothing is caught here, so an OdError
  // from createFile reaches the caller.
  static OdStreamBufPtr open(const QString& path, Oda::FileAccessMode access,
                             Oda::FileCreationDisposition creation = Oda::kOpenExisting)
  {
    return odSystemServices()->createFile(odPath(path), access, Oda::kShareDenyNo, creation);
  }

  QTemporaryDir m_dir;
};

// With write access the disposition decides, for a file holding "old" and
// for a missing one; "-" is no file.
TEST_F(DbSystemServicesTest, WritesFollowTheDisposition)
{
  // One row covers both files. For kTruncateExisting the file holding "old" opens and is then
  // empty, while the missing one gives eCantOpenFile and must not have been made.
  const struct
  {
    Oda::FileCreationDisposition creation;
    bool opensExisting;
    const char* existingAfter;
    bool opensMissing;
    const char* missingAfter;
  } cases[] = {
      {Oda::kCreateNew, false, "old", true, ""},
      {Oda::kCreateAlways, true, "", true, ""},
      {Oda::kOpenExisting, true, "old", false, "-"},
      {Oda::kOpenAlways, true, "old", true, ""},
      {Oda::kTruncateExisting, true, "", false, "-"},
  };
  int n = 0;
  // The same table holds for writing alone and for reading with writing, which makes ten cases.
  for (const Oda::FileAccessMode access : {kWrite, kReadWrite})
    for (const auto& c : cases)
    {
      SCOPED_TRACE(testing::Message() << "access " << std::hex << unsigned(access) << ", disposition "
                                      << int(c.creation));
      // The counter runs on through both loops, giving e1 and m1 up to e10 and m10. With names
      // used twice, a "missing" file could be one that an earlier case had made.
      const QString existing = newFile(("e" + std::to_string(++n)).c_str(), "old");
      const QString missing = m_dir.filePath(QString("m%1").arg(n));
      // The returned stream is not kept, so the content is checked with no stream of this case
      // still held.
      EXPECT_EQ(errorOf([&] { open(existing, access, c.creation); }), c.opensExisting ? eOk : eCantOpenFile);
      EXPECT_EQ(contentOf(existing), c.existingAfter);
      EXPECT_EQ(errorOf([&] { open(missing, access, c.creation); }), c.opensMissing ? eOk : eCantOpenFile);
      EXPECT_EQ(QFile::exists(missing) ? contentOf(missing) : QByteArray("-"), c.missingAfter);
    }
}

// Reading never makes or empties a file, whatever the disposition.
TEST_F(DbSystemServicesTest, ReadsOnlyOpenExistingFiles)
{
  const QString existing = newFile("a.shx", "old");
  const QString missing = m_dir.filePath("none.shx");
  // Both names are used again in each pass, so a disposition that emptied the one file or made the
  // other would also spoil the passes after it.
  for (const Oda::FileCreationDisposition creation : kDispositions)
  {
    SCOPED_TRACE(int(creation));
    const OdStreamBufPtr pFile = open(existing, kRead, creation);
    EXPECT_EQ(pFile->length(), 3u);
    EXPECT_EQ(contentOf(existing), "old");
    EXPECT_EQ(errorOf([&] { open(missing, kRead, creation); }), eCantOpenFile);
    EXPECT_FALSE(QFile::exists(missing));
  }
}

TEST_F(DbSystemServicesTest, RefusesWhatIsNoRegularFileOrNoRequest)
{
  const QString file = newFile("a.dxf", "0123");
  const QString fifo = m_dir.filePath("pipe");
  // A plain open of a FIFO blocks until the other end is opened too. Nothing opens that end here,
  // so a createFile that waited would hang the test instead of failing it.
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const struct
  {
    const char* label;
    QString path;
    Oda::FileAccessMode access;
    Oda::FileCreationDisposition creation;
  } cases[] = {
      {"a folder", m_dir.path(), kRead, Oda::kOpenExisting},
      {"a folder for writing", m_dir.path(), kReadWrite, Oda::kOpenAlways},
      // Neither waits for the other end of the pipe.
      {"a pipe for reading", fifo, kRead, Oda::kOpenExisting},
      {"a pipe for writing", fifo, kWrite, Oda::kOpenExisting},
      {"no name", QString(), kRead, Oda::kOpenExisting},
      {"no access", file, Oda::FileAccessMode(0), Oda::kOpenExisting},
      {"disposition 0", file, kReadWrite, Oda::FileCreationDisposition(0)},
      {"disposition 6", file, kRead, Oda::FileCreationDisposition(6)},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.label);
    try
    {
      open(c.path, c.access, c.creation);
      ADD_FAILURE() << "opened";
    }
    catch (const OdError& error)
    {
      EXPECT_EQ(error.code(), eCantOpenFile);
      // find gives -1 for no match, so the description has to contain the path that was asked for.
      EXPECT_NE(error.description().find(odPath(c.path).c_str()), -1);
    }
  }
  // Three of the refused requests name this file, two of them without a usable disposition; none
  // may have changed its bytes.
  EXPECT_EQ(contentOf(file), "0123");
}

TEST_F(DbSystemServicesTest, StreamsReportTheirNameAndModes)
{
  const QString path = newFile("a.dwg", "0123456789");
  const Oda::FileShareMode shares[] = {Oda::kShareDenyReadWrite, Oda::kShareDenyWrite, Oda::kShareDenyRead,
                                       Oda::kShareDenyNo};
  // Twelve combinations open the same file. kOpenExisting keeps the content even with write
  // access, so the length is still 10 in the last pass.
  for (const Oda::FileAccessMode access : {kRead, kWrite, kReadWrite})
    for (const Oda::FileShareMode share : shares)
    {
      const OdStreamBufPtr pFile = odSystemServices()->createFile(odPath(path), access, share, Oda::kOpenExisting);
      EXPECT_EQ(pFile->getAccessMode(), OdUInt32(access));
      EXPECT_EQ(pFile->getShareMode(), OdUInt32(share));
      EXPECT_EQ(pFile->fileName(), odPath(path));
      EXPECT_EQ(pFile->tell(), 0u);
      EXPECT_EQ(pFile->length(), 10u);
      EXPECT_FALSE(pFile->isEof());
    }
  // Share modes are kept, not enforced: both streams read.
  const OdStreamBufPtr pFirst = odSystemServices()->createFile(odPath(path), kReadWrite,
                                                               Oda::kShareDenyReadWrite, Oda::kOpenExisting);
  // pFirst is still held at this point, although its share mode denies others both reading and
  // writing.
  EXPECT_EQ(open(path, kRead)->getByte(), '0');
}

TEST_F(DbSystemServicesTest, ReadsAndSeeksWithinTheFile)
{
  const OdStreamBufPtr pFile = open(newFile("a.dwg", "0123456789"), kRead);
  // Sized for the longest read below, which asks for 10 bytes, and filled with dots so that bytes
  // never delivered can be told from digits.
  std::string bytes(10, '.');
  pFile->getBytes(&bytes[0], 4);
  EXPECT_EQ(bytes.substr(0, 4), "0123");
  EXPECT_EQ(pFile->getByte(), '4');
  // The rows depend on their order, as each starts where the one before ended; the reads above
  // leave the stream at 5. From the end an offset counts backwards: 3 gives 10 - 3 = 7, and -1
  // would be 11, past the end. From 7, -2 gives 5; from 2, 9 gives 11 and fails. Position 10
  // itself is allowed, and a failed seek leaves the position alone.
  const struct
  {
    OdInt64 offset;
    OdDb::FilerSeekType from;
    OdResult result;
    OdUInt64 position; // afterwards
  } seeks[] = {
      {0, OdDb::kSeekFromEnd, eOk, 10},         {3, OdDb::kSeekFromEnd, eOk, 7},
      {-2, OdDb::kSeekFromCurrent, eOk, 5},     {10, OdDb::kSeekFromStart, eOk, 10},
      {11, OdDb::kSeekFromStart, eEndOfFile, 10}, {-1, OdDb::kSeekFromStart, eEndOfFile, 10},
      {-1, OdDb::kSeekFromEnd, eEndOfFile, 10}, {-11, OdDb::kSeekFromCurrent, eEndOfFile, 10},
      {2, OdDb::kSeekFromStart, eOk, 2},        {9, OdDb::kSeekFromCurrent, eEndOfFile, 2},
  };
  for (const auto& s : seeks)
  {
    SCOPED_TRACE(testing::Message() << s.offset << " from " << int(s.from));
    // When seek throws, the inner comparison is not reached; the tell after it then shows that the
    // position was kept.
    EXPECT_EQ(errorOf([&] { EXPECT_EQ(pFile->seek(s.offset, s.from), s.position); }), s.result);
    EXPECT_EQ(pFile->tell(), s.position);
  }
  // Four bytes left: they arrive, then the read fails at the end.
  pFile->seek(6, OdDb::kSeekFromStart);
  EXPECT_EQ(errorOf([&] { pFile->getBytes(&bytes[0], 10); }), eReadError);
  EXPECT_EQ(bytes.substr(0, 4), "6789");
  EXPECT_EQ(pFile->tell(), 10u);
  EXPECT_TRUE(pFile->isEof());
  EXPECT_EQ(errorOf([&] { pFile->getByte(); }), eReadError);
}

TEST_F(DbSystemServicesTest, WritesWhereTheStreamIsAndRefusesWhatItsModeForbids)
{
  const QString path = newFile("a.dwg", "0123456789");
  {
    const OdStreamBufPtr pReader = open(path, kRead);
    EXPECT_EQ(errorOf([&] { pReader->putBytes("ab", 2); }), eFileWriteError);
    EXPECT_EQ(errorOf([&] { pReader->truncate(); }), eFileWriteError);
    // The refused write and truncate must not have moved the stream.
    EXPECT_EQ(pReader->tell(), 0u);
    char byte = 0;
    // The file has ten bytes to give, so the access mode is the reason for this failure, not the
    // end of the file.
    EXPECT_EQ(errorOf([&] { open(path, kWrite)->getBytes(&byte, 1); }), eReadError);
  }
  EXPECT_EQ(contentOf(path), "0123456789");

  const OdStreamBufPtr pFile = open(path, kReadWrite);
  pFile->seek(4, OdDb::kSeekFromStart);
  pFile->putBytes("ab", 2);
  // The two bytes replace those at 4 and 5: the position becomes 6 and the length stays 10.
  EXPECT_EQ(pFile->tell(), 6u);
  EXPECT_EQ(pFile->length(), 10u);
  // pFile is still open, so written bytes must be in the file without waiting for the stream to be
  // released.
  EXPECT_EQ(contentOf(path), "0123ab6789");
  pFile->seek(0, OdDb::kSeekFromEnd);
  // A write at the end, position 10, makes the file longer instead of failing as a read there
  // would.
  pFile->putByte('x');
  EXPECT_EQ(pFile->length(), 11u);
  pFile->rewind();
  EXPECT_EQ(pFile->getByte(), '0');
  // The stream stands at 1 after the getByte, yet truncate drops the whole content and goes back
  // to 0; it does not cut at the position.
  pFile->truncate();
  EXPECT_EQ(pFile->length(), 0u);
  EXPECT_EQ(pFile->tell(), 0u);
  EXPECT_TRUE(pFile->isEof());
  EXPECT_EQ(contentOf(path), "");
}

TEST_F(DbSystemServicesTest, CopiesBetweenFileStreams)
{
  const OdStreamBufPtr pSource = open(newFile("a.dxf", "0123456789"), kRead);
  const QString target = m_dir.filePath("b.dxf");
  {
    const OdStreamBufPtr pTarget = open(target, kWrite, Oda::kCreateNew);
    // 2 and 8 are the first position and the one after the last, not a start and a count: six
    // bytes are copied and the source ends at 8.
    pSource->copyDataTo(pTarget.get(), 2, 8);
  }
  EXPECT_EQ(pSource->tell(), 8u);
  EXPECT_EQ(contentOf(target), "234567");
}

// A file that may grow by 4 bytes takes 4 of the 10 written; the rest fails.
TEST_F(DbSystemServicesTest, AShortWriteFails)
{
  const QString path = m_dir.filePath("full.dwg");
  // The size limit binds the whole process, and an ordinary user cannot raise a lowered hard limit
  // again, so this runs in a child. Its exit code tells which step went wrong: 10 the limit, 11
  // the error code, 12 the position.
  const int result = exitCodeInChild([&] {
    // The signal sent for passing the limit ends a process by default. When it is ignored, the
    // write returns an error, which the stream can report.
    std::signal(SIGXFSZ, SIG_IGN);
    const struct rlimit limit = {4, 4};
    if (::setrlimit(RLIMIT_FSIZE, &limit))
      return 10;
    const OdStreamBufPtr pFile = open(path, kWrite, Oda::kCreateAlways);
    if (errorOf([&] { pFile->putBytes("0123456789", 10); }) != eFileWriteError)
      return 11;
    return pFile->tell() == 4 ? 0 : 12;
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(contentOf(path), "0123");
}

TEST(DbSystemServices, TheSystemCodePageIsAnsi1252)
{
  EXPECT_EQ(odSystemServices()->systemCodePage(), CP_ANSI_1252);
}

TEST(DbSystemServices, AHostInstallsItsServicesAndPutsBackTheOnesBefore)
{
  // Kept for the last check, which must find this same object in force again.
  OdDbSystemServices* const pOwnServices = odSystemServices();
  ASSERT_NE(pOwnServices, nullptr);
  RecordingServices first, second;
  EXPECT_EQ(odSdkSetSystemServices(&first), pOwnServices);
  EXPECT_EQ(odSystemServices(), &first);
  // The test above expects 1252 from the SDK's own services, so 1255 shows that the call reached
  // the installed object.
  EXPECT_EQ(odSystemServices()->systemCodePage(), CP_ANSI_1255);
  {
    const ScopedSystemServices scope(&second);
    EXPECT_EQ(odSystemServices(), &second);
  }
  EXPECT_EQ(odSystemServices(), &first);
  // Null does not leave the SDK without services; its own come back into force. first is a local
  // object, so it has to be out of use before the test returns.
  EXPECT_EQ(odSdkSetSystemServices(nullptr), &first);
  EXPECT_EQ(odSystemServices(), pOwnServices);
}

// readFile opens its file through the installed services, with the share
// mode it is given, and keeps its reasons when they fail.
TEST(DbSystemServices, ReadFileOpensThroughTheInstalledServices)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("a.dxf");
  ASSERT_TRUE(writeFile(path, "0\nSECTION\n2\nHEADER\n0\nENDSEC\n0\nEOF\n"));
  RecordingServices services;
  const ScopedSystemServices scope(&services);
  OdStaticRxObject<DbTest::Services> host;
  EXPECT_EQ(host.readFile(odPath(path), false, false, 0x20)->getFilename(), odPath(path));
  // Fatal, because the lines below index the first request.
  ASSERT_EQ(services.requests.size(), 1u);
  EXPECT_EQ(services.requests[0].fileName, odPath(path));
  EXPECT_EQ(services.requests[0].access, 0x80000000u);
  EXPECT_EQ(services.requests[0].share, 0x20u);
  EXPECT_EQ(services.requests[0].creation, 3);

  // A stream whose reads fail, as a file on a failing disk.
  class FailingStream : public MemoryStream
  {
  public:
    // A length above zero promises data, so the failure has to come from reading and not from an
    // empty file.
    OdUInt64 length() override { return 10; }
    void getBytes(void*, OdUInt32) override { throw OdError(eReadError); }
  };
  // From here the recording services answer with this stream instead of the file on disk.
  // kOdRxObjAttach lets the smart pointer take over the reference that the new object starts with.
  services.pStream = OdStreamBufPtr(new OdRxObjectImpl<FailingStream>, kOdRxObjAttach);
  try
  {
    host.readFile(odPath(path));
    ADD_FAILURE() << "read";
  }
  catch (const OdError& error)
  {
    // The stream's code comes through, while the description adds that the file was not read to
    // its end.
    EXPECT_EQ(error.code(), eReadError);
    EXPECT_NE(error.description().find(L"could not be read to its end"), -1);
  }
}
} // namespace
