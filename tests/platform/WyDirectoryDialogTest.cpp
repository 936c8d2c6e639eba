/*
 * Tests the modal folder chooser without a user: a timer queued beforehand fires in the chooser's
 * own event loop and passes the open dialog to a callback, which checks and closes it.
 */
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>

#include "platform/WyDirectoryDialog.h"

namespace
{
// Runs the chooser and, once it shows, hands it to answer.
template <class Answer>
QString choose(const QString& start, Answer answer)
{
  // Must be queued before the call below, which blocks until the dialog closes. If no QFileDialog
  // is active, answer is not run and the caller's seen flag stays false.
  QTimer::singleShot(0, [answer] {
    if (QFileDialog* pDialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
      answer(*pDialog);
  });
  return CWyDirectoryDialog::getExistingDirectory(nullptr, "Pick a folder", start,
                                                  QFileDialog::Options());
}

TEST(WyDirectoryDialog, ChoosesFoldersFromTheStartFolder)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
  bool seen = false;
  const QString chosen = choose(dir.path(), [&](QFileDialog& dialog) {
    seen = true;
    EXPECT_EQ(dialog.windowTitle(), "Pick a folder");
    EXPECT_EQ(dialog.directory().absolutePath(), dir.path());
    EXPECT_TRUE(dialog.testOption(QFileDialog::ShowDirsOnly));
    dialog.selectFile(dir.path() + "/sub");
    // accept() is protected in QFileDialog, so it is invoked by name as a slot.
    QMetaObject::invokeMethod(&dialog, "accept");
  });
  EXPECT_TRUE(seen);
  EXPECT_EQ(chosen, dir.path() + "/sub");
}

TEST(WyDirectoryDialog, StartsAtHomeAndCancelsToNothing)
{
  bool seen = false;
  // A null start folder opens the home folder.
  const QString chosen = choose(QString(), [&](QFileDialog& dialog) {
    seen = true;
    EXPECT_EQ(dialog.directory().absolutePath(), QDir::homePath());
    dialog.reject();
  });
  EXPECT_TRUE(seen);
  EXPECT_EQ(chosen, QString());
}
} // namespace
