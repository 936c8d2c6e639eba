/*
 * Opens Qt's folder chooser without a parent, shows folders only and falls back to the home folder
 * when no start is given.
 */
#include "platform/WyDirectoryDialog.h"

#include <QtCore/QDir>

QString CWyDirectoryDialog::getExistingDirectory(QWidget*, const QString& caption,
                                                 const QString& startFolder, QFileDialog::Options)
{
  return QFileDialog::getExistingDirectory(nullptr, caption,
                                           startFolder.isEmpty() ? QDir::homePath() : startFolder,
                                           QFileDialog::ShowDirsOnly);
}
