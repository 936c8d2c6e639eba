/*
 * Swaps two names in one system call where that is offered and by three renames through a parked
 * name elsewhere.
 */
#include "platform/WyExchangePaths.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include <QtCore/QFile>

namespace
{
bool renamed(const QByteArray& from, const QByteArray& to)
{
  return std::rename(from.constData(), to.constData()) == 0;
}

bool exchangeByRenames(const QByteArray& first, const QByteArray& second)
{
  // With second "/d/new" and process 412 this is "/d/new.exchange-412": the same folder, so
  // parking does not cross file systems.
  const QByteArray parked = second + ".exchange-" + QByteArray::number(::getpid());
  if (!renamed(second, parked))
    return false;
  if (!renamed(first, second))
  {
    renamed(parked, second);
    return false;
  }
  if (renamed(parked, first))
    return true;
  // Put both back where they were.
  renamed(second, first);
  renamed(parked, second);
  return false;
}
} // namespace

bool WyExchangePaths(const QString& first, const QString& second)
{
  const QByteArray a = QFile::encodeName(first);
  const QByteArray b = QFile::encodeName(second);
  if (::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_EXCHANGE) == 0)
    return true;
  // These errors are taken to mean that the exchange is not offered; any other, such as a missing
  // path, is final.
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
    return false;
  return exchangeByRenames(a, b);
}
