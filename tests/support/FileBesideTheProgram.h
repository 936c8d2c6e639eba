// A file in the program's folder, where the code under test looks for its
// own files, for as long as the object lives. A file of that name that is
// there already is neither overwritten nor removed.
#pragma once
#include <QtCore/QByteArray>
#include <QtCore/QString>

class FileBesideTheProgram
{
public:
  FileBesideTheProgram(const QString& name, const QByteArray& bytes);
  ~FileBesideTheProgram();
  FileBesideTheProgram(const FileBesideTheProgram&) = delete;
  FileBesideTheProgram& operator=(const FileBesideTheProgram&) = delete;

  // False when a file of that name was there or the bytes could not be
  // written.
  bool written() const { return m_bWritten; }

private:
  QString m_path;
  bool m_bCreated = false;
  bool m_bWritten = false;
};
