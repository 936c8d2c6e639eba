#include <memory>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include "documents/OtherProcess.h"
#include "documents/files/WyFile.h"
#include "documents/WyFileData.h"
#include "host/FakeHost.h"

namespace
{
std::unique_ptr<CWyFileData> recordFor(const QString& path)
{
  return std::unique_ptr<CWyFileData>(CWyFileData::Create(path));
}

// A drawing that a file object keeps open, as the application's stream does
// while it reads, so that a record can lock it.
class FileDataLockTest : public ::testing::Test
{
protected:
  FileDataLockTest() : m_path(m_folder.filePath(QStringLiteral("plan.dwg"))), m_file(m_path)
  {
    QFile file(m_path);
    if (file.open(QIODevice::WriteOnly))
      file.write("AC1032 drawing");
    file.close();
    m_file.open(QIODevice::ReadOnly);
  }

  QTemporaryDir m_folder;
  QString m_path;
  CWyFile m_file;
};
} // namespace

TEST(WyFileData, TypeFollowsTheLastSuffixInAnyCase)
{
  const struct
  {
    const char* path;
    CWyFileData::FileType type;
  } cases[] = {
    {"/d/x.DwG", CWyFileData::kDwg}, {"/d/x.dxf", CWyFileData::kDxf}, {"/d/x.zor", CWyFileData::kZor},
    {"/d/x.KMB", CWyFileData::kZor}, {"/d/x.ylp", CWyFileData::kZor}, {"/d/x.dwf", CWyFileData::kDwf},
    {"/d/x.dws", CWyFileData::kDws}, {"/d/x.dae", CWyFileData::kDae}, {"/d/x.txt", CWyFileData::kNoFile},
    {"/d/x", CWyFileData::kNoFile},  {"/d/x.dwg.bak", CWyFileData::kNoFile},
    {"/d/x.bak.dxf", CWyFileData::kDxf},
  };
  for (const auto& c : cases)
  {
    const auto pRecord = recordFor(QString::fromLatin1(c.path));
    EXPECT_EQ(pRecord->GetType(), c.type) << c.path;
    EXPECT_EQ(pRecord->IsNewFile(), c.type == CWyFileData::kNoFile) << c.path;
    EXPECT_EQ(pRecord->GetDwgVersion(), OdDb::vAC32) << c.path;
    EXPECT_EQ(QString(pRecord->GetFilename()), QString::fromLatin1(c.path));
  }
  const auto pEmpty = recordFor(QString());
  EXPECT_TRUE(pEmpty->IsNewFile());
  EXPECT_EQ(pEmpty->GetZorVersion(), CWyFileData::kZorCurrent);
  EXPECT_FALSE(pEmpty->IsReadOnly());
}

TEST(WyFileData, AutomaticNamesCountFromZero)
{
  CWyFakeHost host;
  host.hostAppServices.m_newDrawingBaseName = L"Drawing";
  host.services.m_newDrawingNameSuffix = CWyString(L".dwg");
  EXPECT_EQ(QString(CWyFileData::GetAutoName()), QStringLiteral("Drawing0.dwg"));
  EXPECT_EQ(QString(CWyFileData::GetAutoName()), QStringLiteral("Drawing1.dwg"));
}

TEST(WyFileData, CloudDataBeyondSavedLocallyMakeACloudFile)
{
  const struct
  {
    QStringList keys;
    bool cloud;
  } cases[] = {{{}, false},
               {{"savedLocally"}, false},
               {{"savedLocally", "id"}, true},
               {{"id"}, true}};
  const auto pRecord = recordFor(QStringLiteral("/d/plan.dwg"));
  pRecord->SetPrettyFilename(QStringLiteral("Plan (cloud)"));
  for (const auto& c : cases)
  {
    QMap<QString, QVariant> data;
    for (const QString& key : c.keys)
      data.insert(key, 1);
    pRecord->SetCloudStorageData(data);
    EXPECT_EQ(pRecord->IsCloudStorageFile(), c.cloud) << c.keys.join(',').toStdString();
    // The pretty name needs cloud data.
    EXPECT_EQ(QString(pRecord->GetPrettyFilename()),
              c.keys.isEmpty() ? QStringLiteral("/d/plan.dwg") : QStringLiteral("Plan (cloud)"));
  }
}

TEST(WyFileData, CopiesTakeTheValuesButNotTheLock)
{
  auto* pSource = new CWyFileDataImpl(CWyString(L"/d/plan.dxf"));
  pSource->SetReadOnly(true);
  pSource->SetTemplateFileName(CWyString(L"/t/a.dwt"));
  pSource->SetCloudStorageData({{QStringLiteral("id"), 1}});
  pSource->SetPrettyFilename(QStringLiteral("Plan"));
  const std::unique_ptr<CWyFileData> pSourceRecord(pSource);
  const std::unique_ptr<CWyFileData> pCopy(CWyFileData::Create(*pSourceRecord));
  const auto& copy = dynamic_cast<const CWyFileDataImpl&>(*pCopy);
  EXPECT_EQ(copy.GetType(), CWyFileData::kDxf);
  EXPECT_TRUE(copy.IsReadOnly());
  EXPECT_TRUE(copy.IsCloudStorageFile());
  EXPECT_EQ(QString(copy.GetPrettyFilename()), QStringLiteral("Plan"));
  EXPECT_EQ(QString(copy.TemplateFileName()), QStringLiteral("/t/a.dwt"));
  EXPECT_FALSE(copy.IsLocked());
  EXPECT_EQ(copy.GetFile(), nullptr);
}

TEST_F(FileDataLockTest, ARecordLocksTheDrawingAgainstOtherProcessesUntilItGoes)
{
  auto pRecord = recordFor(m_path);
  pRecord->Lock(true);
  ASSERT_TRUE(pRecord->IsLocked());
  EXPECT_FALSE(anotherProcessCanLock(m_path));
  {
    const std::unique_ptr<CWyFileData> pCopy(CWyFileData::Create(*pRecord));
    EXPECT_FALSE(pCopy->IsLocked());
  }
  EXPECT_FALSE(anotherProcessCanLock(m_path)) << "the copy held no lock to release";
  // Assigning to a locked record: the target lets its own lock go.
  auto pTarget = recordFor(m_path);
  *pTarget = *pRecord;
  EXPECT_FALSE(pTarget->IsLocked());
  EXPECT_TRUE(pRecord->IsLocked());
  pRecord->Lock(true); // a second take keeps the lock
  EXPECT_TRUE(pRecord->IsLocked());
  pRecord.reset();
  EXPECT_TRUE(anotherProcessCanLock(m_path));
}

// The lock is released by its handle: a drawing renamed or deleted while
// open does not stay locked, and its path can be locked again.
TEST_F(FileDataLockTest, ALockIsReleasedAfterTheFileWentAway)
{
  const QString moved = m_folder.filePath(QStringLiteral("moved.dwg"));
  for (const bool byDestructor : {false, true})
  {
    auto pRecord = recordFor(m_path);
    pRecord->Lock(true);
    ASSERT_TRUE(pRecord->IsLocked());
    ASSERT_TRUE(QFile::rename(m_path, moved));
    EXPECT_FALSE(anotherProcessCanLock(moved));
    if (byDestructor)
      pRecord.reset();
    else
    {
      pRecord->Lock(false);
      EXPECT_FALSE(pRecord->IsLocked());
    }
    EXPECT_TRUE(anotherProcessCanLock(moved));
    ASSERT_TRUE(QFile::rename(moved, m_path));
    m_file.close();
    m_file.open(QIODevice::ReadOnly);
  }
  auto pAgain = recordFor(m_path);
  pAgain->Lock(true);
  EXPECT_TRUE(pAgain->IsLocked());
}

// Appending opens whatever advisory locks others hold; the record asks for
// the lock itself.
TEST_F(FileDataLockTest, LockedGlobalSeesAnotherProcesssLock)
{
  const auto pRecord = recordFor(m_path);
  EXPECT_FALSE(pRecord->IsLockedGlobal());
  {
    const LockHoldingProcess other(m_path);
    ASSERT_TRUE(other.locked());
    EXPECT_TRUE(pRecord->IsLockedGlobal());
  }
  EXPECT_FALSE(pRecord->IsLockedGlobal());
  pRecord->Lock(true);
  EXPECT_FALSE(pRecord->IsLockedGlobal()) << "its own lock keeps nobody else out";
  EXPECT_FALSE(recordFor(m_folder.filePath(QStringLiteral("missing.dwg")))->IsLockedGlobal());
}
