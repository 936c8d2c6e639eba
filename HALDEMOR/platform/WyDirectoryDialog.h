// CWyDirectoryDialog: the folder chooser of the platform.
#pragma once
#include <QtWidgets/QFileDialog>

#include "HaldemorExport.h"

class HALDEMOR_EXPORT CWyDirectoryDialog
{
public:
  // A modal chooser of folders titled with the caption, which can make new
  // folders, starting in startFolder or, when that is empty, in the home
  // folder. The chosen folder, or empty when the user cancels. The parent and
  // the options are not used: the chooser is the same everywhere.
  static QString getExistingDirectory(QWidget* parent, const QString& caption,
                                      const QString& startFolder, QFileDialog::Options options);
};
