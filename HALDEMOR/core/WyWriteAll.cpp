/*
 * Advances through the caller's buffer by the count each call returns, so a failure can come after
 * a leading part has gone out.
 */
#include "core/WyWriteAll.h"

#include <cerrno>

#include <sys/socket.h>
#include <unistd.h>

bool WyDescriptor::WriteAll(int descriptor, const char* data, std::size_t size, Kind kind)
{
  while (size > 0)
  {
    const ssize_t written =
      kind == Kind::kSocket ? ::send(descriptor, data, size, MSG_NOSIGNAL) : ::write(descriptor, data, size);
    if (written < 0 && errno == EINTR)
      continue;
    if (written <= 0)
      return false;
    data += written;
    size -= std::size_t(written);
  }
  return true;
}
