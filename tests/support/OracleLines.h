// The lines of a file that an oracle script wrote into data/text/, UTF-8,
// one record a line (blanks inside a line kept); empty when it does not open.
#pragma once
#include <QtCore/QFile>
#include <QtCore/QString>
#include <QtCore/QStringList>

inline QStringList oracleLines(const char* name)
{
  QFile file(QStringLiteral(HALDEMOR_TEST_DATA_DIR "/text/") + QString::fromLatin1(name));
  if (!file.open(QIODevice::ReadOnly))
    return QStringList();
  QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
  if (!lines.isEmpty() && lines.last().isEmpty())
    lines.removeLast();
  return lines;
}
