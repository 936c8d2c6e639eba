#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include "platform/WyFileSystemWatcher.h"
#include "support/FileContent.h"
#include "support/GuiPump.h"

namespace
{
CWyDocument* document(std::uintptr_t n)
{
  return reinterpret_cast<CWyDocument*>(n);
}

// The document's watcher with every xrefSignal kept, for one test.
class WyFileSystemWatcherTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    m_pWatcher = CWyFileSystemWatcher::getWatcher(document(1));
    QObject::connect(m_pWatcher, &CWyFileSystemWatcher::xrefSignal,
                     [this](const QString& path) { m_signals.append(path); });
  }
  void TearDown() override { CWyFileSystemWatcher::removeWatcher(document(1)); }

  QString fileWith(const char* name, const QByteArray& bytes)
  {
    const QString path = m_dir.filePath(name);
    EXPECT_TRUE(writeFile(path, bytes));
    return path;
  }

  static void append(const QString& path, const QByteArray& bytes)
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write(bytes);
  }

  // Lets the system's change notices arrive for a while.
  static void settle(int ms = 200)
  {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }

  bool signalsReach(int count)
  {
    return pumpUntil([&] { return m_signals.size() >= count; });
  }

  QTemporaryDir m_dir;
  CWyFileSystemWatcher* m_pWatcher = nullptr;
  QStringList m_signals;
};

TEST_F(WyFileSystemWatcherTest, EachDocumentHasItsOwnWatcher)
{
  EXPECT_EQ(CWyFileSystemWatcher::getWatcher(document(1)), m_pWatcher);
  CWyFileSystemWatcher* pOther = CWyFileSystemWatcher::getWatcher(document(2));
  EXPECT_NE(pOther, m_pWatcher);
  CWyFileSystemWatcher* pNull = CWyFileSystemWatcher::getWatcher(nullptr);
  EXPECT_EQ(CWyFileSystemWatcher::getWatcher(nullptr), pNull);
  EXPECT_EQ(pNull->parent(), nullptr);
  CWyFileSystemWatcher::removeWatcher(document(2));
  CWyFileSystemWatcher::removeWatcher(nullptr);
  CWyFileSystemWatcher::removeWatcher(document(3));
  EXPECT_EQ(CWyFileSystemWatcher::getWatcher(document(1)), m_pWatcher);
}

TEST_F(WyFileSystemWatcherTest, AddingFilesAgainKeepsOneConnection)
{
  const QString path = fileWith("ref.dwg", "v1");
  for (int i = 0; i < 3; ++i)
    m_pWatcher->addFilesToWatcher({path, m_dir.filePath("missing.dwg")});
  EXPECT_EQ(m_pWatcher->files(), QStringList{path});
  append(path, "v2");
  ASSERT_TRUE(signalsReach(1));
  settle();
  EXPECT_EQ(m_signals, QStringList{path});
  EXPECT_TRUE(m_pWatcher->isFileModified());
  EXPECT_EQ(m_pWatcher->getModifiedFilesList(), QStringList{path});
}

TEST_F(WyFileSystemWatcherTest, AChangedPathIsListedOnce)
{
  m_pWatcher->fileModified("/refs/a.dwg");
  m_pWatcher->fileModified("/refs/a.dwg");
  m_pWatcher->fileModified("/refs/b.dwg");
  EXPECT_EQ(m_pWatcher->getModifiedFilesList(), (QStringList{"/refs/a.dwg", "/refs/b.dwg"}));
  EXPECT_EQ(m_signals, (QStringList{"/refs/a.dwg", "/refs/a.dwg", "/refs/b.dwg"}));
  m_pWatcher->removeFileFromWatcher("/refs/A.dwg", false);
  m_pWatcher->removeFileFromWatcher("/refs/a.dwg", false);
  EXPECT_TRUE(m_pWatcher->isFileModified());
  m_pWatcher->removeFileFromWatcher("/refs/b.dwg", false);
  EXPECT_FALSE(m_pWatcher->isFileModified());
  EXPECT_TRUE(m_pWatcher->getModifiedFilesList().isEmpty());
}

TEST_F(WyFileSystemWatcherTest, RemovingAFileStopsWatchingItOnlyWhenAsked)
{
  const QString path = fileWith("ref.dwg", "v1");
  m_pWatcher->addFilesToWatcher({path});
  m_pWatcher->removeFileFromWatcher(path, false);
  EXPECT_EQ(m_pWatcher->files(), QStringList{path});
  m_pWatcher->removeFileFromWatcher(path, true);
  EXPECT_TRUE(m_pWatcher->files().isEmpty());
  append(path, "v2");
  settle();
  EXPECT_TRUE(m_signals.isEmpty());
}

// Editors save by writing a new file and renaming it over the old one; the
// watch must follow the path, not the file it first named.
TEST_F(WyFileSystemWatcherTest, APathReplacedByRenameIsStillWatched)
{
  const QString path = fileWith("ref.dwg", "v1");
  m_pWatcher->addFilesToWatcher({path});
  for (int save = 1; save <= 3; ++save)
  {
    SCOPED_TRACE(save);
    const QString saved = fileWith("ref.dwg.tmp", QByteArray("v") + QByteArray::number(save + 1));
    ASSERT_EQ(std::rename(QFile::encodeName(saved).constData(), QFile::encodeName(path).constData()), 0);
    ASSERT_TRUE(signalsReach(1));
    settle();
    EXPECT_EQ(m_pWatcher->files(), QStringList{path});
    m_signals.clear();
  }
  append(path, "more");
  EXPECT_TRUE(signalsReach(1));
  EXPECT_EQ(m_pWatcher->getModifiedFilesList(), QStringList{path});
}

TEST_F(WyFileSystemWatcherTest, ARefEditBlocksForTwoSecondsThenAnnouncesOnce)
{
  const QString path = fileWith("ref.dwg", "v1");
  m_pWatcher->addFilesToWatcher({path});
  QElapsedTimer timer;
  timer.start();
  m_pWatcher->blockSignalsWithRefEdit();
  append(path, "own write");
  ASSERT_TRUE(signalsReach(1));
  EXPECT_GE(timer.elapsed(), 2000);
  EXPECT_EQ(m_signals, QStringList{QString()});
  // The change during the block was not recorded.
  EXPECT_FALSE(m_pWatcher->isFileModified());
  settle();
  EXPECT_EQ(m_signals.size(), 1);
}

TEST_F(WyFileSystemWatcherTest, TheFirstOfTwoRefEditTimersLiftsTheBlock)
{
  QElapsedTimer timer;
  timer.start();
  m_pWatcher->blockSignalsWithRefEdit();
  settle(500);
  m_pWatcher->blockSignalsWithRefEdit();
  ASSERT_TRUE(signalsReach(1));
  const qint64 first = timer.elapsed();
  EXPECT_GE(first, 2000);
  EXPECT_LT(first, 2450);
  ASSERT_TRUE(signalsReach(2));
  EXPECT_GE(timer.elapsed(), 2500);
  EXPECT_EQ(m_signals, (QStringList{QString(), QString()}));
}

TEST_F(WyFileSystemWatcherTest, AClearedWatcherAnnouncesNothing)
{
  const QString path = fileWith("ref.dwg", "v1");
  m_pWatcher->addFilesToWatcher({path});
  m_pWatcher->fileModified(path);
  m_signals.clear();
  m_pWatcher->clearWatcher();
  EXPECT_TRUE(m_pWatcher->files().isEmpty());
  EXPECT_FALSE(m_pWatcher->isFileModified());
  EXPECT_TRUE(m_pWatcher->getModifiedFilesList().isEmpty());
  append(path, "v2");
  settle();
  EXPECT_TRUE(m_signals.isEmpty());
  // The flag is the host's to set as well.
  m_pWatcher->setFileModified(true);
  EXPECT_TRUE(m_pWatcher->isFileModified());
}
} // namespace
