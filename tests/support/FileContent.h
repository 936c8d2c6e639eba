// Whole files as bytes, for tests that check what code wrote or give it what
// to read.
#pragma once
#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QString>

// The file's bytes; "<unreadable>" when it does not open.
inline QByteArray contentOf(const QString& path)
{
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Makes or replaces the file with the bytes; false when that failed.
inline bool writeFile(const QString& path, const QByteArray& bytes)
{
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
