// Drawings of data/dxf read through the SDK's host services, and the
// golden-file comparison of written drawings.
#pragma once
#include <string>

#include <QtCore/QFile>
#include <QtCore/QString>

#include "db/core/DbDatabase.h"
#include "support/DbTestUtil.h"

namespace DbTest
{
inline OdString fixturePath(const char* relative)
{
  return OdString((QStringLiteral(HALDEMOR_TEST_DATA_DIR "/dxf/") + QString::fromUtf8(relative)).toStdWString().c_str());
}

// The drawing, with its file name, so that references attached by a
// relative path are found beside it.
inline OdDbDatabasePtr readFixture(const char* relative)
{
  static OdStaticRxObject<Services> s_services;
  return s_services.readFile(fixturePath(relative));
}

// Whether the text is the checked-in file's; when it is not, the text goes
// into the working folder under the file's name for the oracle to check.
inline bool sameAsGolden(const char* relative, const std::string& written)
{
  QFile golden(QString::fromWCharArray(fixturePath(relative).c_str()));
  const bool same = golden.open(QIODevice::ReadOnly) && golden.readAll().toStdString() == written;
  if (!same)
  {
    QFile out(QString::fromUtf8(relative).section(QLatin1Char('/'), -1));
    if (out.open(QIODevice::WriteOnly))
      out.write(written.data(), qint64(written.size()));
  }
  return same;
}
} // namespace DbTest
