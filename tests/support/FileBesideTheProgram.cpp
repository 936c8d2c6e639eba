/*
 * Creates the file only when none of that name exists; the destructor removes only what the
 * constructor created, even when the bytes did not all get written.
 */
#include "support/FileBesideTheProgram.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>

FileBesideTheProgram::FileBesideTheProgram(const QString& name, const QByteArray& bytes)
  : m_path(QCoreApplication::applicationDirPath() + QDir::separator() + name)
{
  if (QFile::exists(m_path))
    return;
  QFile file(m_path);
  m_bCreated = file.open(QIODevice::WriteOnly);
  m_bWritten = m_bCreated && file.write(bytes) == bytes.size();
}

FileBesideTheProgram::~FileBesideTheProgram()
{
  if (m_bCreated)
    QFile::remove(m_path);
}
