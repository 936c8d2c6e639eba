/*
 * Reads environment variables, the login name and the processor clock, and hands the texts out as
 * CWyString. A null from the system calls becomes an empty string in the Qt conversions.
 */
#include "core/WyUtilsBase.h"

#include <cstdlib>
#include <ctime>
#include <unistd.h>

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace
{
// The value of the variable, or null when it is not set.
const char* lookUp(const QByteArray& name, bool* found)
{
  const char* value = std::getenv(name.constData());
  if (found)
    *found = value != nullptr;
  return value;
}

OdInt64 processCpuMilliseconds()
{
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  // Seconds are widened before multiplying, and the nanoseconds are cut to whole milliseconds: 2 s
  // and 345678901 ns give 2345.
  return OdInt64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}
} // namespace

CWyString CWyUtilsBase::getenvW(CWyString const& name, bool* found)
{
  const QString& text = name;
  // The encoded name lives until the statement ends, long enough for lookUp.
  return QString::fromLocal8Bit(lookUp(text.toLocal8Bit(), found));
}

CWyString CWyUtilsBase::getenv(CWyString const& name, bool* found)
{
  return getenvW(name, found);
}

CWyString CWyUtilsBase::getenvA(CWyString const& name, bool* found)
{
  return QString::fromLatin1(lookUp(QByteArray(name.ansi_str()), found));
}

CWyString CWyUtilsBase::getUserName()
{
  return QString::fromLocal8Bit(getlogin());
}

OdInt64 wyGetTickCount()
{
  return processCpuMilliseconds();
}
